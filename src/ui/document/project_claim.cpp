/*
 * Wraps the lock attempt with the prompt each caller needs when another editor holds the file:
 * opening offers read-only, and saving refuses with a message.
 */
#include "ui/document/project_claim.h"

#include "app/document_rules.h"
#include "support/prompter.h"

namespace kelvo::ui {

std::optional<ProjectClaim> ClaimForOpen(const std::string& path, Prompter& prompter) {
    ProjectClaim claim{CProjectLock(path), false};
    // NotPossible also returns the claim, so a file whose lock cannot be made is still opened or
    // saved, only without a lock.
    if (claim.lock.TryTake() != CProjectLock::Outcome::HeldByOther) return claim;
    const Answer answer = prompter.QuestionWithDefault(DocumentRules::LockedQuestion(path, claim.lock.Holder()),
                                                       DocumentRules::kAppTitle, QuestionButtons::YesNo, Answer::No);
    if (answer != Answer::Yes) return std::nullopt;
    // The lock stays untaken; readOnly sends later saves to save-as.
    claim.readOnly = true;
    return claim;
}

std::optional<ProjectClaim> ClaimForSave(const std::string& path, Prompter& prompter) {
    ProjectClaim claim{CProjectLock(path), false};
    if (claim.lock.TryTake() != CProjectLock::Outcome::HeldByOther) return claim;
    prompter.Message(DocumentRules::LockedRefusal(path, claim.lock.Holder()), DocumentRules::kAppTitle,
                     MessageIcon::Error);
    return std::nullopt;
}

}  // namespace kelvo::ui
