// The driver file, the model file that names it, the settings file and the editor's use of
// them.
#include "image/driver_file.h"

#include <gtest/gtest.h>

#include "image/driver_selection.h"
#include "image/model_file.h"
#include "image/settings_file.h"
#include "support/format_error.h"
#include "support/prompter.h"
#include "temp_dir.h"

namespace kelvo {
namespace {

using image_test::TempDir;

Bytes DriverFileOf(std::initializer_list<std::uint8_t> protocols) {
    std::vector<DriverRecordInfo> records;
    std::uint8_t version = 10;
    for (const auto p : protocols) records.push_back({p, version++, 0});
    return WriteDriverFile(records);
}

TEST(DriverFile, RecordsAreReadAtTheirFixedPositions) {
    Bytes bytes = DriverFileOf({3, 45, 46});
    ASSERT_EQ(bytes.size(), 1 + 3 * 32788u);
    bytes[1 + 32788 + 2] = 0x34;  // block length of record 1, little-endian
    bytes[1 + 32788 + 3] = 0x12;
    const auto records = ParseDriverFile(bytes);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1], (DriverRecordInfo{45, 11, 0x1234}));
    EXPECT_EQ(ProtocolsOf(records), (std::vector<std::uint8_t>{3, 45, 46}));
    EXPECT_TRUE(ParseDriverFile(Bytes{0}).empty());
}

TEST(DriverFile, ShortFilesAreRefused) {
    EXPECT_THROW(ParseDriverFile(Bytes{}), FormatError);
    Bytes bytes = DriverFileOf({3, 4});
    bytes.pop_back();
    EXPECT_THROW(ParseDriverFile(bytes), FormatError);
    EXPECT_THROW(ParseDriverFile(Bytes{255, 1, 2, 3}), FormatError);
}

TEST(DriverFile, LookupTakesTheFirstMatchAndPositionsAreClamped) {
    const auto records = ParseDriverFile(DriverFileOf({1, 3, 2, 4, 3}));
    EXPECT_EQ(FindDriverRecord(records, 3), 1u);
    EXPECT_EQ(FindDriverRecord(records, 9), std::nullopt);
    const std::tuple<int, int, int> clamps[] = {{7, 3, 2}, {2, 3, 2}, {0, 3, 0}, {5, 0, 5}, {255, 255, 254}};
    for (const auto& [stored, count, expected] : clamps) {
        EXPECT_EQ(ClampProtocolPosition(static_cast<std::uint8_t>(stored), static_cast<std::size_t>(count)), expected);
    }
}

TEST(SettingsFile, ReadCreateAndWriteKeepTheOtherByte) {
    TempDir dir;
    const auto path = dir / "QeRovakIn.dll";
    EXPECT_EQ(ReadSettingsFile(path), SettingsBytes{});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(std::filesystem::file_size(path), 0u);

    ASSERT_TRUE(WriteSettingsFile(path, 4, 9));
    ASSERT_TRUE(WriteSettingsPosition(path, 6));
    EXPECT_EQ(dir.Read("QeRovakIn.dll"), (Bytes{6, 9}));
    EXPECT_EQ(ReadSettingsFile(path), (SettingsBytes{6, 9}));

    EXPECT_EQ(ParseSettingsFile(Bytes{5}), (SettingsBytes{5, std::nullopt}));
    EXPECT_THROW(ParseSettingsFile(Bytes{1, 2, 3}), FormatError);
    EXPECT_FALSE(WriteSettingsPosition(dir / "no-such-folder" / "QeRovakIn.dll", 1));
}

TEST(ModelFile, NamesTheDriverFileOrTheUnknownModel) {
    TempDir dir;
    dir.Write("QeVersion.dll", "[default]\r\nName=Kelvo\r\nPTC=KelvoPTC.dll\r\n[empty]\r\nPTC=\r\n");
    const auto found = LookUpDriverFileName(dir / "QeVersion.dll", "default");
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.name, "KelvoPTC.dll");
    for (const auto& [file, section] : {std::pair{"QeVersion.dll", "empty"}, std::pair{"QeVersion.dll", "none"},
                                        std::pair{"missing.dll", "default"}}) {
        const auto missing = LookUpDriverFileName(dir / file, section);
        EXPECT_FALSE(missing.found);
        EXPECT_EQ(missing.name, "未知型号.");
    }
}

// A program folder with a model file, a driver file and a settings file.
struct Install {
    TempDir dir;
    DataFiles files{dir.path(), dir.path()};

    explicit Install(const Bytes& driver, Bytes settings = {}) {
        dir.Write("QeVersion.dll", "[default]\nName=Kelvo\nPTC=drv.dll\n");
        dir.Write("drv.dll", driver);
        dir.Write("QeRovakIn.dll", settings);
    }
};

TEST(DriverSelection, StartUpReadsNameSettingsAndProtocolsAndClampsThePosition) {
    Install install(DriverFileOf({1, 2, 3}), Bytes{7, 4});
    DriverSelection sel(install.files);
    EXPECT_TRUE(sel.DriverFileNameNeeded());
    EXPECT_TRUE(sel.LookUpDriverFileName());
    EXPECT_FALSE(sel.DriverFileNameNeeded());
    sel.ReadSettings();
    EXPECT_EQ(sel.position, 7);
    EXPECT_EQ(sel.comPort, 4);
    std::uint8_t protocol = 0;
    RecordingPrompter prompter;
    sel.LoadAvailableProtocols(protocol, prompter);
    EXPECT_EQ(sel.availableProtocols, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(sel.position, 2);
    EXPECT_EQ(protocol, 3);
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST(DriverSelection, AnEmptyDriverFileLeavesTheProtocolAlone) {
    Install install(Bytes{0});
    DriverSelection sel(install.files);
    sel.LookUpDriverFileName();
    std::uint8_t protocol = 17;
    RecordingPrompter prompter;
    sel.LoadAvailableProtocols(protocol, prompter);
    EXPECT_TRUE(sel.availableProtocols.empty());
    EXPECT_EQ(protocol, 17);
}

TEST(DriverSelection, LookupStoresTheFirstPositionAndWritesOnlyByteZero) {
    Install install(DriverFileOf({1, 3, 2, 5, 3}), Bytes{0, 9});
    DriverSelection sel(install.files);
    sel.LookUpDriverFileName();
    RecordingPrompter prompter;
    ASSERT_TRUE(sel.LookUpDriverRecord(3, prompter));
    EXPECT_EQ(sel.position, 1);
    EXPECT_EQ(sel.driverVersion, 11);
    EXPECT_EQ(install.dir.Read("QeRovakIn.dll"), (Bytes{1, 9}));
    EXPECT_EQ(sel.DriverVersion(5, prompter), 13);
    EXPECT_EQ(install.dir.Read("QeRovakIn.dll"), (Bytes{3, 9}));
    ASSERT_TRUE(sel.LookUpDriverRecord(3, prompter));

    EXPECT_FALSE(sel.LookUpDriverRecord(44, prompter));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"此协议不存在!"});

    DriverSelection readOnly(install.files, SettingsWrites::Off);
    readOnly.LookUpDriverFileName();
    ASSERT_TRUE(readOnly.LookUpDriverRecord(2, prompter));
    EXPECT_EQ(readOnly.position, 2);
    EXPECT_EQ(install.dir.Read("QeRovakIn.dll"), (Bytes{1, 9}));
}

TEST(DriverSelection, AMissingOrBrokenDriverFileIsReported) {
    Install install(DriverFileOf({1}));
    DriverSelection sel(install.files);
    RecordingPrompter prompter;
    std::uint8_t protocol = 1;
    std::filesystem::remove(install.dir / "QeVersion.dll");
    EXPECT_FALSE(sel.LookUpDriverFileName());
    EXPECT_TRUE(sel.DriverFileNameNeeded());
    sel.LoadAvailableProtocols(protocol, prompter);
    const std::string unknown = (install.dir / "未知型号.").string();
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"文件" + unknown + "不存在!"});

    install.dir.Write("drv.dll", Bytes{2, 1});
    install.dir.Write("QeVersion.dll", "[default]\nPTC=drv.dll\n");
    EXPECT_TRUE(sel.LookUpDriverFileName());
    EXPECT_FALSE(sel.LookUpDriverRecord(1, prompter));
    EXPECT_EQ(prompter.Texts().back(), "文件" + (install.dir / "drv.dll").string() + "出错!!!");
}

}  // namespace
}  // namespace kelvo
