/*
 * Checks the recent-files list, built by Add or from a stored list: newest first, no repeats, at
 * most four entries, and empty paths dropped.
 */
#include "app/recent_files.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

using Paths = std::vector<std::string>;

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostFour) {
    RecentFiles recent;
    for (const char* p : {"/a", "/b", "/c", "/d", "/e"}) recent.Add(p);
    // Five adds into four places, so the oldest, "/a", falls off the end.
    EXPECT_EQ(recent.entries(), (Paths{"/e", "/d", "/c", "/b"}));
    recent.Add("/c");
    EXPECT_EQ(recent.entries(), (Paths{"/c", "/e", "/d", "/b"}));
    recent.Remove("/e");
    EXPECT_EQ(recent.entries(), (Paths{"/c", "/d", "/b"}));
    recent.Add("");
    EXPECT_EQ(recent.entries().size(), 3u);
}

TEST(RecentFiles, StoredListIsCleanedOnLoad) {
    const RecentFiles recent(Paths{"/a", "", "/b", "/a", "/c", "/d", "/e"});
    EXPECT_EQ(recent.entries(), (Paths{"/a", "/b", "/c", "/d"}));
}

}  // namespace
}  // namespace kelvo
