/*
 * DocumentRules is checked as plain functions. They map a save-changes answer to a step, plan the
 * change from an .evp path to .wsw through an existence callback, add .wsw to a Save As path that
 * lacks it, look up protocols, and build window titles and the save-changes question.
 */
#include "app/document_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace kelvo {
namespace {

TEST(DocumentRules, SaveChangesAnswers) {
    // Yes saves before going on, No goes on without saving, and Cancel stops.
    EXPECT_EQ(DocumentRules::DecideSaveChanges(Answer::Yes), SaveChangesStep::SaveThenProceed);
    EXPECT_EQ(DocumentRules::DecideSaveChanges(Answer::No), SaveChangesStep::Proceed);
    EXPECT_EQ(DocumentRules::DecideSaveChanges(Answer::Cancel), SaveChangesStep::Stop);
}

TEST(DocumentRules, EvpRenameOnlyTouchesATrailingExtensionAndNeverReplacesAFile) {
    struct Case {
        std::string chosen;
        std::set<std::string> existing;
        std::string open;
        bool renamed;
    };
    // Only a final ".evp" in the file name is swapped, in any letter case, and only when the .wsw
    // path does not exist. renamedFrom then holds the chosen path. A name that is only ".evp"
    // stays as it is.
    const std::vector<Case> cases = {
        {"/Proj/A.EVP", {}, "/Proj/A.wsw", true},
        {"/Proj/a.evp", {}, "/Proj/a.wsw", true},
        {"/Proj/a.Evp", {"/Proj/a.wsw"}, "/Proj/a.Evp", false},  // the .wsw exists: open the chosen file
        {"/x.evp/b.wsw", {}, "/x.evp/b.wsw", false},             // ".evp" inside the path stays
        {"/x/b.evp.bak", {}, "/x/b.evp.bak", false},
        {"/x/B.WSW", {}, "/x/B.WSW", false},
        {"/x/.evp", {}, "/x/.evp", false},
    };
    for (const auto& c : cases) {
        // The callback answers existence from the case's set, so no file system is touched.
        const auto plan =
            DocumentRules::PlanEvpRename(c.chosen, [&](const std::string& p) { return c.existing.contains(p); });
        EXPECT_EQ(plan.openPath, c.open) << c.chosen;
        EXPECT_EQ(plan.renamedFrom.has_value(), c.renamed) << c.chosen;
        EXPECT_EQ(plan.renamedFrom.value_or(""), c.renamed ? c.chosen : "") << c.chosen;
    }
}

TEST(DocumentRules, SaveAsAddsTheExtensionOnlyWhenMissing) {
    EXPECT_EQ(DocumentRules::SaveAsPath("/d/x/proj.wsw"), "/d/x/proj.wsw");
    EXPECT_EQ(DocumentRules::SaveAsPath("/d/x/Proj.WSW"), "/d/x/Proj.WSW");
    EXPECT_EQ(DocumentRules::SaveAsPath("/d/x/proj"), "/d/x/proj.wsw");
    // Only the final name is checked for ".wsw", in any case, so a folder named x.wsw does not
    // count.
    EXPECT_EQ(DocumentRules::SaveAsPath("/d/x.wsw/Proj"), "/d/x.wsw/Proj.wsw");
}

TEST(DocumentRules, ProtocolAndDriverChecks) {
    const std::vector<std::uint8_t> offered = {45, 46};
    EXPECT_TRUE(DocumentRules::ProtocolOffered(46, offered));
    EXPECT_FALSE(DocumentRules::ProtocolOffered(2, offered));
    // A driver is available exactly when the offered list is non-empty, as far as these two cases
    // show.
    EXPECT_TRUE(DocumentRules::DriverAvailableForNew(offered));
    EXPECT_FALSE(DocumentRules::DriverAvailableForNew({}));
}

TEST(DocumentRules, Titles) {
    // An empty path gives a placeholder name. Otherwise the name after the last slash is followed
    // by "[*]" and a fixed suffix.
    EXPECT_EQ(DocumentRules::WindowTitle(""), "无标题[*] - Kelvo画面设置工具");
    EXPECT_EQ(DocumentRules::WindowTitle("/home/u/工程/a.wsw"), "a.wsw[*] - Kelvo画面设置工具");
    EXPECT_EQ(DocumentRules::SaveChangesQuestion("a.wsw"), "是否保存对 a.wsw 的更改?");
}

}  // namespace
}  // namespace kelvo
