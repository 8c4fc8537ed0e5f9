// The bundled example project: it loads, survives the file and JSON round trips, and bad
// variants of its file end in a clear error.
#include <gtest/gtest.h>

#include <random>

#include "fixtures/sample_project.h"
#include "fixtures/test_paths.h"
#include "json/project_json.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// Reads the example project from the source tree through its JSON form, so each test starts from
// the same project.
std::unique_ptr<CProject> Demo() {
    const Bytes text = ReadFileBytes(test_paths::Source("examples/demo.json"));
    return ProjectFromJson(nlohmann::json::parse(text.begin(), text.end()));
}

TEST(DemoProjectTest, HoldsEveryElementKindAndRoundTrips) {
    auto demo = Demo();
    std::set<std::string> classes;
    // Gathers class names over all screens; a count equal to kElementClasses means each kind
    // appears, provided the demo holds no class outside that list.
    for (const auto& s : demo->screens) {
        for (const auto& e : s->elements) classes.insert(e->ClassName());
    }
    EXPECT_EQ(classes.size(), std::size(testing::kElementClasses));
    EXPECT_FALSE(demo->alarmList.texts.empty());

    const Bytes file = WriteProject(*demo);
    auto loaded = ReadProject(file);
    // A FirstDifference of -1 means the bytes are identical, so writing back what was read
    // reproduces the file exactly.
    EXPECT_EQ(testing::FirstDifference(WriteProject(*loaded), file), -1);
    // This round trip goes through dumped JSON text as well as the json value, so neither dumping
    // nor parsing may lose anything.
    auto again = ProjectFromJson(nlohmann::json::parse(ProjectToJson(*loaded).dump()));
    EXPECT_EQ(testing::FirstDifference(WriteProject(*again), file), -1);
}

TEST(DemoProjectTest, TruncatedAndCorruptedFilesNeverCrashTheReader) {
    const Bytes file = WriteProject(*Demo());
    // Every strict prefix, the empty one included, must be refused with FormatError and must never
    // be read past its end.
    for (std::size_t length = 0; length < file.size(); length += 1) {
        EXPECT_THROW(ReadProject(std::span(file.data(), length)), FormatError) << length;
    }
    // The fixed seed makes the 300 corrupted variants the same on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        Bytes bad = file;
        for (int i = 0; i < 3; ++i) bad[random() % bad.size()] = static_cast<std::uint8_t>(random());
        // A corrupted file may still parse, and then it is written back; only FormatError from
        // either step is caught, so any other exception fails the test.
        try {
            auto p = ReadProject(bad);
            WriteProject(*p);
        } catch (const FormatError&) {
        }
    }
}

}  // namespace
}  // namespace kelvo
