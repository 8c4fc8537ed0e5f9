#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {

class CAutosave;
class CDorvaDoc;

// The question a start asks for a recovery file left by an unclean end.
std::string RecoveryQuestion(const std::string& originalPath);

// Asks about each left file, newest first. Yes restores it into the document, marked modified,
// and hands it to `autosave` (the old file goes once the new one is written); No discards it;
// Cancel keeps it for the next start. True when a project was restored.
bool OfferRecovery(const std::vector<std::filesystem::path>& leftFiles, CDorvaDoc& doc, CAutosave& autosave,
                   Prompter& prompter);

}  // namespace kelvo::ui
