/*
 * Holds the document's rules that involve no widgets. It maps the save-changes answer to a next
 * step, builds prompt and title texts by joining strings, plans the move of an ".evp" project to
 * ".wsw", and checks protocol lists. No function keeps state. The one outside effect is the
 * `exists` callback that PlanEvpRename calls, so the caller decides what counts as an existing
 * file.
 */
#include "app/document_rules.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace kelvo {
namespace {

// Compares the last tail.size() bytes after std::tolower, so only ASCII letters fold case. A tail
// longer than the text never matches, and an empty tail always matches.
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
        // Every Answer value other than Yes and No lands here and stops the action.
        default: return SaveChangesStep::Stop;
    }
}

std::string DocumentRules::SaveChangesQuestion(std::string_view title) {
    return "是否保存对 " + std::string(title) + " 的更改?";
}

EvpRename DocumentRules::PlanEvpRename(const std::string& path, const std::function<bool(const std::string&)>& exists) {
    // The length test uses the file name, not the whole path: in "/a/.evp" the name is exactly as
    // long as ".evp", so that path is opened unchanged.
    const std::string name = std::filesystem::path(path).filename().string();
    // A file called just ".evp" has no stem to keep.
    if (name.size() <= kOldProjectExtension.size() || !EndsWithNoCase(path, kOldProjectExtension)) return {path, {}};
    // Cuts the old extension's bytes and appends the new one, so "Dir/Proj.EVP" becomes
    // "Dir/Proj.wsw" and the rest keeps its case.
    std::string target = path.substr(0, path.size() - kOldProjectExtension.size()) + std::string(kProjectExtension);
    // An existing target wins: the chosen file is opened where it is and renamedFrom stays empty,
    // so nothing is moved.
    if (exists(target)) return {path, {}};
    return {std::move(target), path};
}

std::string DocumentRules::SaveAsPath(const std::string& path) {
    // A name already ending in ".WSW" is returned as typed, not lowercased.
    if (EndsWithNoCase(path, kProjectExtension)) return path;
    return path + std::string(kProjectExtension);
}

std::string DocumentRules::ReplaceQuestion(const std::string& path) { return path + " 已存在, 是否替换?"; }

std::string DocumentRules::ChangedOnDiskQuestion(const std::string& path) {
    return "文件 " + path + " 在打开后已被其他程序修改。\n保存将覆盖那些修改, 是否仍然保存?";
}

std::string DocumentRules::ReloadQuestion(const std::string& path, bool modified) {
    std::string text = "文件 " + path + " 已被其他程序修改, 是否重新载入?";
    if (modified) text += "\n重新载入将丢失未保存的更改。";
    return text;
}

std::string DocumentRules::LockedQuestion(const std::string& path, const std::string& holder) {
    return "工程 " + path + " 正在被另一个编辑器使用:\n" + holder + "\n\n是: 以只读方式打开\n否: 不打开";
}

std::string DocumentRules::LockedRefusal(const std::string& path, const std::string& holder) {
    return "工程 " + path + " 正在被另一个编辑器使用:\n" + holder + "\n无法保存到该文件。";
}

bool DocumentRules::ProtocolOffered(int protocol, std::span<const std::uint8_t> offered) {
    return std::find(offered.begin(), offered.end(), protocol) != offered.end();
}

std::string DocumentRules::DocumentTitle(const std::string& path) {
    if (path.empty()) return std::string(kUntitled);
    return std::filesystem::path(path).filename().string();
}

std::string DocumentRules::WindowTitle(const std::string& path, bool readOnly) {
    // The "[*]" marker is always present, and the read-only tag sits between the file name and the
    // marker.
    return DocumentTitle(path) + (readOnly ? " [只读]" : "") + "[*] - " + std::string(kAppTitle);
}

}  // namespace kelvo
