// Bad project files end in a clear error or a valid project, never a crash or a hang.
#include <gtest/gtest.h>

#include <random>

#include "fixtures/sample_project.h"
#include "project/project_file.h"
#include "support/format_error.h"

namespace kelvo {
namespace {

// FirstDifference gives -1 when the two byte strings match; the third screen holds one element for
// each registered element class.
TEST(ProjectRobustnessTest, SampleProjectRoundTripsByteForByte) {
    auto project = testing::SampleProject();
    const Bytes first = WriteProject(*project);
    auto back = ReadProject(first);
    EXPECT_EQ(testing::FirstDifference(WriteProject(*back), first), -1);
    ASSERT_EQ(back->screens.size(), 3u);
    EXPECT_EQ(back->screens[2]->elements.size(), static_cast<std::size_t>(testing::RegisteredElementClasses()));
}

TEST(ProjectRobustnessTest, EveryTruncationIsAFormatError) {
    const Bytes file = WriteProject(*testing::SampleProject());
    // Every proper prefix, the empty one included, must throw FormatError rather than return a
    // partial project.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const Bytes cut(file.begin(), file.begin() + static_cast<long>(length));
        EXPECT_THROW(ReadProject(cut), FormatError) << "length " << length;
    }
}

TEST(ProjectRobustnessTest, CorruptedFilesEndInAnErrorOrAValidProject) {
    const Bytes file = WriteProject(*testing::SampleProject());
    // A fixed seed makes each run flip the same bytes.
    std::mt19937 random(20261212);
    for (int round = 0; round < 400; ++round) {
        Bytes bad = file;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            const std::size_t at = random() % bad.size();
            // Every third round writes 0xFF, the byte that announces a long length, and the others
            // write random values.
            bad[at] = static_cast<std::uint8_t>(round % 3 == 0 ? 0xFF : random());
        }
        try {
            auto project = ReadProject(bad);
            // A project that is accepted still has a screen, a current index inside the list, and
            // can be written again. Any exception other than FormatError fails the test.
            ASSERT_FALSE(project->screens.empty());
            EXPECT_LT(project->currentScreenIndex, project->screens.size());
            WriteProject(*project);  // whatever was read can be written again
        } catch (const FormatError&) {
        }
    }
}

}  // namespace
}  // namespace kelvo
