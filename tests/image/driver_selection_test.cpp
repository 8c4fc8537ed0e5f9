// The editor's use of the model, driver and settings files.
#include "image/driver_selection.h"

#include <gtest/gtest.h>

#include "driver_file_fixture.h"
#include "fixtures/recording_prompter.h"
#include "fixtures/temp_dir.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

using image_test::DriverFileOf;
using image_test::TempDir;

// A program folder with a model file, a driver file and a settings file.
struct Install {
    TempDir dir;
    // Both file locations point at the temporary folder, so the model, driver and settings files
    // are all read from there.
    DataFiles files{dir.path(), dir.path()};

    explicit Install(const Bytes& driver, Bytes settings = {}) {
        // The model file's default section names drv.dll as the driver file.
        dir.Write("QeVersion.dll", "[default]\nName=Kelvo\nPTC=drv.dll\n");
        dir.Write("drv.dll", driver);
        // In the settings file, byte 0 is the stored record position and byte 1 the COM port, as
        // ReadSettings shows.
        dir.Write("QeRovakIn.dll", settings);
    }
};

TEST(DriverSelection, StartUpReadsNameSettingsAndProtocolsAndClampsThePosition) {
    Install install(DriverFileOf({1, 2, 3}), Bytes{7, 4});
    DriverSelection sel(install.files);
    // The driver file name is needed until LookUpDriverFileName finds it in the model file.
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
    // The stored position 7 is past the three records, so it is clamped to 2. The protocol is set
    // to that record's protocol, 3, and no prompt is shown.
    EXPECT_EQ(sel.position, 2);
    EXPECT_EQ(protocol, 3);
    EXPECT_TRUE(prompter.prompts().empty());
}

TEST(DriverSelection, AnEmptyDriverFileLeavesTheProtocolAlone) {
    // A driver file of a single zero byte holds no records.
    Install install(Bytes{0});
    DriverSelection sel(install.files);
    sel.LookUpDriverFileName();
    std::uint8_t protocol = 17;
    RecordingPrompter prompter;
    sel.LoadAvailableProtocols(protocol, prompter);
    EXPECT_TRUE(sel.availableProtocols.empty());
    // With no records there is nothing to select, so the caller's protocol 17 is kept.
    EXPECT_EQ(protocol, 17);
}

TEST(DriverSelection, LookupStoresTheFirstPositionAndWritesOnlyByteZero) {
    Install install(DriverFileOf({1, 3, 2, 5, 3}), Bytes{0, 9});
    DriverSelection sel(install.files);
    sel.LookUpDriverFileName();
    RecordingPrompter prompter;
    ASSERT_TRUE(sel.LookUpDriverRecord(3, prompter));
    // Protocol 3 sits at positions 1 and 4, and the first is stored. Its version is 10 + 1,
    // because DriverFileOf numbers versions from 10 in record order.
    EXPECT_EQ(sel.position, 1);
    EXPECT_EQ(sel.driverVersion, 11);
    // Only byte 0 of the settings file is rewritten with the position, and the COM port byte 9
    // stays.
    EXPECT_EQ(install.dir.Read("QeRovakIn.dll"), (Bytes{1, 9}));
    // Asking for protocol 5 moves the position to 3 with version 13 and rewrites byte 0 again.
    EXPECT_EQ(sel.DriverVersion(5, prompter), 13);
    EXPECT_EQ(install.dir.Read("QeRovakIn.dll"), (Bytes{3, 9}));
    // Looking up protocol 3 again puts byte 0 back to 1, which the read-only check below compares
    // against.
    ASSERT_TRUE(sel.LookUpDriverRecord(3, prompter));

    EXPECT_FALSE(sel.LookUpDriverRecord(44, prompter));
    // An unknown protocol fails and shows one message.
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"此协议不存在!"});

    // With settings writes off, the lookup still moves the position to 2 but leaves the settings
    // file at {1, 9}.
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
    // Without the model file no driver file name is found, and the name is needed again.
    EXPECT_FALSE(sel.LookUpDriverFileName());
    EXPECT_TRUE(sel.DriverFileNameNeeded());
    sel.LoadAvailableProtocols(protocol, prompter);
    // With no driver file name, the loader reports a path in the program folder built from a fixed
    // placeholder name.
    const std::string unknown = (install.dir / "未知型号.").string();
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"文件" + unknown + "不存在!"});

    // The driver file now claims two records but holds only two bytes, and the model section has
    // no Name key.
    install.dir.Write("drv.dll", Bytes{2, 1});
    install.dir.Write("QeVersion.dll", "[default]\nPTC=drv.dll\n");
    EXPECT_TRUE(sel.LookUpDriverFileName());
    // The short file fails the record lookup and is reported as broken.
    EXPECT_FALSE(sel.LookUpDriverRecord(1, prompter));
    const std::string driver = (install.dir / "drv.dll").string();
    EXPECT_EQ(prompter.Texts().back(), "文件" + driver + "出错!!!");
    // The editor's text comes from the id, which names the file and what is wrong with it.
    EXPECT_EQ(prompter.prompts().back().failure, (Failure{MessageId::DriverFileShort, {driver, "2", "2"}}));

    install.dir.Write("drv.dll", Bytes{});
    // An empty driver file fails with its own id, which carries only the path.
    EXPECT_FALSE(sel.LookUpDriverRecord(1, prompter));
    EXPECT_EQ(prompter.prompts().back().failure, (Failure{MessageId::DriverFileEmpty, {driver}}));
}

}  // namespace
}  // namespace kelvo
