// The recovery file: what it holds, where it lives, and which ones a start offers.
#include "app/recovery_file.h"

#include <gtest/gtest.h>

#include "fixtures/temp_dir.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

using image_test::TempDir;

TEST(RecoveryFile, KeepsTheExactBytesAndPathThroughTheFile) {
    TempDir dir;
    const auto file = RecoveryFileFor(RecoveryFolder(dir.path() / "data"), 4242);
    EXPECT_EQ(file, dir.path() / "data" / "recovery" / "autosave-4242.kvr");
    // The non-ASCII path and the bytes 0xFF, 0x80 and zero check that nothing is converted as text
    // or cut at a zero byte.
    const RecoveryRecord record{"/home/u/工程/a.wsw", {0, 1, 2, 0xFF, 0x80, 0}, std::nullopt};
    WriteRecoveryFile(file, record);  // creates the folders
    const RecoveryRecord read = ReadRecoveryFile(file);
    EXPECT_EQ(read.originalPath, record.originalPath);
    EXPECT_EQ(read.project, record.project);

    RecoveryRecord stamped = record;
    // A negative middle field and a last field with its top bit set check that signed and unsigned
    // stamp fields both come back unchanged.
    stamped.diskStamp = FileStamp{true, 6, -1'000'000'123, 0xFEDCBA9876543210u};
    WriteRecoveryFile(file, stamped);
    EXPECT_EQ(ReadRecoveryFile(file).diskStamp, stamped.diskStamp);
    EXPECT_FALSE(DecodeRecovery(EncodeRecovery(record)).diskStamp);  // as older editors wrote it

    const RecoveryRecord unsaved{"", {}, std::nullopt};
    WriteRecoveryFile(file, unsaved);
    EXPECT_EQ(ReadRecoveryFile(file).originalPath, "");
    RemoveRecoveryFile(file);
    EXPECT_FALSE(std::filesystem::exists(file));
    RemoveRecoveryFile(file);  // already gone: nothing happens
}

TEST(RecoveryFile, DamagedRecordsAreRefused) {
    // Each variant below starts from one valid encoding and breaks a single thing, and each must
    // throw FormatError rather than read past the end or accept extra bytes.
    const Bytes good = EncodeRecovery({"/a.wsw", {1, 2, 3}, std::nullopt});
    const auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<long>(n)); };
    Bytes longer = good;
    longer.push_back(0);
    Bytes badMagic = good;
    badMagic[0] = 'X';
    Bytes hugeProject = good;
    hugeProject[8 + 4 + 6] = 0xFF;  // project length far past the end
    const Bytes stamped = EncodeRecovery({"/a.wsw", {1, 2, 3}, FileStamp{true, 3, 4, 5}});
    const Bytes cutStamp(stamped.begin(), stamped.end() - 1);
    Bytes badExists = stamped;
    // The byte at good.size() + 4 is set to 2, which the decoder must refuse as the stamp's exists
    // flag.
    badExists[good.size() + 4] = 2;
    for (const Bytes& bad :
         {Bytes{}, cut(5), cut(good.size() - 1), longer, badMagic, hugeProject, cutStamp, badExists}) {
        EXPECT_THROW(DecodeRecovery(bad), FormatError);
    }
    TempDir dir;
    // A missing file throws FileError, which is kept apart from FormatError for damaged contents.
    EXPECT_THROW(ReadRecoveryFile(dir / "missing.kvr"), FileError);
}

TEST(RecoveryFile, OffersOnlyFilesOfEditorsNoLongerRunningNewestFirst) {
    TempDir dir;
    const auto folder = dir.path();
    const auto old = RecoveryFileFor(folder, 100);
    const auto newer = RecoveryFileFor(folder, 101);
    WriteRecoveryFile(old, {"", {1}, std::nullopt});
    WriteRecoveryFile(newer, {"", {2}, std::nullopt});
    // Puts old an hour behind newer, so the expected newest-first order does not depend on how
    // quickly the two writes ran.
    std::filesystem::last_write_time(old, std::filesystem::last_write_time(newer) - std::chrono::hours(1));
    WriteRecoveryFile(RecoveryFileFor(folder, 200), {"", {3}, std::nullopt});  // still running
    WriteRecoveryFile(RecoveryFileFor(folder, 300), {"", {4}, std::nullopt});  // our own
    // A name without a numeric id and a file of another kind must both be skipped.
    dir.Write("autosave-x.kvr", "");
    dir.Write("notes.txt", "");
    const auto alive = [](pid_t pid) { return pid == 200; };
    // Only 100 and 101 are left: the given check reports 200 as alive, and 300 is the caller's own
    // id.
    EXPECT_EQ(LeftRecoveryFiles(folder, 300, alive), (std::vector<std::filesystem::path>{newer, old}));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(LeftRecoveryFiles(folder / "none", 300, alive).empty());
    EXPECT_TRUE(SystemProcessAlive(::getpid()));
}

}  // namespace
}  // namespace kelvo
