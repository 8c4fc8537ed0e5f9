#include "app/document_rules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace kelvo {
namespace {

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    return std::equal(
        tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

}  // namespace

SaveChangesStep DocumentRules::DecideSaveChanges(Answer answer) {
    switch (answer) {
        case Answer::Yes: return SaveChangesStep::SaveThenProceed;
        case Answer::No: return SaveChangesStep::Proceed;
        default: return SaveChangesStep::Stop;
    }
}

std::string DocumentRules::SaveChangesQuestion(std::string_view title) {
    return "是否保存对 " + std::string(title) + " 的更改?";
}

EvpRename DocumentRules::PlanEvpRename(const std::string& path, const std::function<bool(const std::string&)>& exists) {
    const std::string name = std::filesystem::path(path).filename().string();
    // A file called just ".evp" has no stem to keep.
    if (name.size() <= kOldProjectExtension.size() || !EndsWithNoCase(path, kOldProjectExtension)) return {path, {}};
    std::string target = path.substr(0, path.size() - kOldProjectExtension.size()) + std::string(kProjectExtension);
    if (exists(target)) return {path, {}};
    return {std::move(target), path};
}

std::string DocumentRules::SaveAsPath(const std::string& path) {
    if (EndsWithNoCase(path, kProjectExtension)) return path;
    return path + std::string(kProjectExtension);
}

bool DocumentRules::ProtocolOffered(int protocol, std::span<const std::uint8_t> offered) {
    return std::find(offered.begin(), offered.end(), protocol) != offered.end();
}

std::string DocumentRules::DocumentTitle(const std::string& path) {
    if (path.empty()) return std::string(kUntitled);
    return std::filesystem::path(path).filename().string();
}

std::string DocumentRules::WindowTitle(const std::string& path) {
    return DocumentTitle(path) + "[*] - " + std::string(kAppTitle);
}

}  // namespace kelvo
