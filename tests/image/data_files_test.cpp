// The data files that the build generates beside the programs.
#include "image/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/version_text.h"
#include "fixtures/test_paths.h"
#include "image/driver_file.h"
#include "image/driver_selection.h"
#include "image/ini_file.h"
#include "image/model_file.h"
#include "support/file_io.h"
#include "support/prompter.h"

namespace kelvo {
namespace {

// The folder where the generated data files are read from.
const std::filesystem::path kProgramDir = test_paths::ProgramDir();

class GeneratedDataFiles : public ::testing::Test {
protected:
    // The tests are skipped, not failed, when the model file has not been generated.
    void SetUp() override {
        if (!std::filesystem::exists(kProgramDir / kModelFileName)) {
            GTEST_SKIP() << "the data files are made by the kelvo_data target";
        }
    }
};

TEST_F(GeneratedDataFiles, ModelFileNamesADriverFileThatOffersTheAllInOneVariantsAt43And44) {
    // The default section of the model file names the driver file, which is read from the same
    // folder.
    const DriverFileName name = LookUpDriverFileName(kProgramDir / kModelFileName, kDefaultModelSection);
    ASSERT_TRUE(name.found);
    EXPECT_NE(name.name.find(".dll"), std::string::npos);
    const auto records = ParseDriverFile(ReadFileBytes((kProgramDir / name.name).string()));
    // Records 43 and 44 must exist, so the file holds at least 45 records, and those two carry
    // protocols 45 and 46.
    ASSERT_GE(records.size(), 45u);
    EXPECT_EQ(records[43].protocol, 45);
    EXPECT_EQ(records[44].protocol, 46);
    // Every protocol from 1 to 46 must have a record somewhere in the file.
    for (int protocol = 1; protocol <= 46; ++protocol) EXPECT_TRUE(FindDriverRecord(records, protocol)) << protocol;
}

TEST_F(GeneratedDataFiles, FontsHaveTheFullLayoutAndTheGlyphsOfUnifont) {
    const Bytes ch = ReadFileBytes((kProgramDir / kDoubleByteFontName).string());
    const Bytes en = ReadFileBytes((kProgramDir / kSingleByteFontName).string());
    // The double-byte font has 94 rows of 94 cells of 32 bytes each, and the single-byte font has
    // 256 cells of 16 bytes.
    ASSERT_EQ(ch.size(), 94u * 94u * 32u);
    ASSERT_EQ(en.size(), 256u * 16u);
    // 0xB0A1 is U+554A; Unifont draws it as below, 16 rows of 2 bytes.
    const Bytes expected = {0x00, 0x00, 0x0E, 0xFC, 0xEA, 0x08, 0xAA, 0x08, 0xAA, 0xE8, 0xAA,
                            0xA8, 0xAC, 0xA8, 0xAA, 0xA8, 0xAA, 0xA8, 0xAA, 0xA8, 0xEA, 0xE8,
                            0xAA, 0xA8, 0x0C, 0x08, 0x08, 0x08, 0x08, 0x28, 0x08, 0x10};
    // 45120 is ((0xB0 - 0xA1) * 94 + (0xA1 - 0xA1)) * 32, which is the cell of 0xB0A1.
    EXPECT_EQ(Bytes(ch.begin() + 45120, ch.begin() + 45152), expected);
    // "A" is U+0041.
    const Bytes letterA = {0x00, 0x00, 0x00, 0x00, 0x18, 0x24, 0x24, 0x42,
                           0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x00, 0x00};
    // A single-byte glyph sits at its character code times 16.
    EXPECT_EQ(Bytes(en.begin() + 'A' * 16, en.begin() + 'A' * 16 + 16), letterA);
    // Cells outside the character set stay blank (row 0xAA is unassigned).
    const std::size_t unassigned = ((0xAA - 0xA1) * 94) * 32;
    // The whole row of 94 cells starting at that offset must be zero.
    EXPECT_TRUE(std::all_of(ch.begin() + unassigned, ch.begin() + unassigned + 94 * 32, [](auto b) { return b == 0; }));
}

TEST_F(GeneratedDataFiles, ConfigHoldsTheScrambledVersion) {
    const IniFile config = IniFile::Parse(ReadFileBytes((kProgramDir / kConfigFileName).string()));
    const auto stored = config.Get(kConfigSection, kConfigVersionKey);
    ASSERT_TRUE(stored);
    // The stored text must unscramble to a version that contains a dot.
    const auto version = UnscrambleVersionText(*stored);
    ASSERT_TRUE(version);
    EXPECT_NE(version->find('.'), std::string::npos) << *version;
}

}  // namespace
}  // namespace kelvo
