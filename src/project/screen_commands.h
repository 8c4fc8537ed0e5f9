#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kelvo {

class CMainView;
class CProject;

// The screen commands' changes to the project; their dialogs and questions are the editor's.
namespace screen_commands {

// Messages and questions of the screen commands (UTF-8, %d is the screen number).
inline constexpr std::string_view kScreenExists = "%d号画面已存在";
inline constexpr std::string_view kScreenExistsCaption = "画面已存在";
inline constexpr std::string_view kCopyToSelf = "复制画面号和当前画面号相同!!!";
inline constexpr std::string_view kCopyToSelfCaption = "画面号相同";
inline constexpr std::string_view kReplaceQuestion = "%d号画面已经存在，要替换吗?";
inline constexpr std::string_view kDeleteQuestion = "确实要删除%d号画面吗?";
inline constexpr std::string_view kDeleteCaption = "删除画面";

// The text with %d replaced by `number`.
std::string WithNumber(std::string_view text, int number);

// Puts `screen` into the list in number order and makes it current; returns its position.
std::size_t InsertScreen(CProject& project, std::unique_ptr<CMainView> screen);
// Takes `screen` out of the list (null when it is not there); the current position stays where
// it was, or moves to the new last screen.
std::unique_ptr<CMainView> TakeScreen(CProject& project, const CMainView& screen);
// A new screen `number` with copies of `source`'s elements and its description.
std::unique_ptr<CMainView> CopyOfScreen(const CMainView& source, std::uint16_t number);

// The current screen's elements and description copied into screen `number`, created when
// there is none, which becomes current. Copying a screen onto itself changes nothing.
void CopyCurrentScreenTo(CProject& project, std::uint16_t number);
// Removes the current screen; the screen after it (or the new last one) becomes current, and an
// emptied project gets a fresh screen 1.
void DeleteCurrentScreen(CProject& project);

}  // namespace screen_commands
}  // namespace kelvo
