#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "support/prompter.h"

namespace kelvo {

// What the document does after the save-changes question.
enum class SaveChangesStep { Proceed, SaveThenProceed, Stop };

// Where an open reads from, and the rename of an ".evp" file that comes first.
struct EvpRename {
    std::string openPath;                    // the file to read
    std::optional<std::string> renamedFrom;  // set when the file is to be moved to openPath first
};

// The document's rules that are not about widgets.
class DocumentRules {
public:
    static constexpr std::string_view kAppTitle = "Kelvo画面设置工具";
    static constexpr std::string_view kUntitled = "无标题";
    static constexpr std::string_view kProjectExtension = ".wsw";
    static constexpr std::string_view kOldProjectExtension = ".evp";
    static constexpr std::string_view kProtocolNumberError = "协议号错误!!!";
    static constexpr std::string_view kSaveAsCaption = "请输入工程名";

    // Yes saves first, No goes on without saving, anything else stops.
    static SaveChangesStep DecideSaveChanges(Answer answer);
    static std::string SaveChangesQuestion(std::string_view title);

    // Only a trailing ".evp" (any case) becomes ".wsw"; the rest of the path keeps its case. An
    // existing ".wsw" is never replaced: the chosen file is then opened as it is.
    static EvpRename PlanEvpRename(const std::string& path, const std::function<bool(const std::string&)>& exists);

    // ".wsw" is added when the name does not end in it (any case).
    static std::string SaveAsPath(const std::string& path);
    // Asked (default No) before a save or an import replaces an existing file.
    static std::string ReplaceQuestion(const std::string& path);
    // Asked (default No) before a save replaces a file another program wrote since it was read.
    static std::string ChangedOnDiskQuestion(const std::string& path);
    // Offered when another program wrote the open project's file; `modified` adds that the
    // unsaved changes would be lost.
    static std::string ReloadQuestion(const std::string& path, bool modified);
    // Another editor holds the project: who, and the choice of read-only (Yes) or not at all (No).
    static std::string LockedQuestion(const std::string& path, const std::string& holder);
    // Save as onto a project another editor holds.
    static std::string LockedRefusal(const std::string& path, const std::string& holder);

    // A project's protocol must be one the driver file offers.
    static bool ProtocolOffered(int protocol, std::span<const std::uint8_t> offered);
    // A new project needs at least one protocol from the driver file.
    static bool DriverAvailableForNew(std::span<const std::uint8_t> offered) { return !offered.empty(); }

    // The file name of the path, or the untitled name.
    static std::string DocumentTitle(const std::string& path);
    // "<file name>[*] - Kelvo画面设置工具"; "[*]" is where the modified marker goes. A project
    // opened read-only says so after its name.
    static std::string WindowTitle(const std::string& path, bool readOnly = false);
};

}  // namespace kelvo
