#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace kelvo::image_messages {

// What the download build and the data-file lookups tell the user (UTF-8).
inline constexpr std::string_view kBuildCaption = "下载画面数据";
inline constexpr std::string_view kCapacityExceeded = "画面数据容量超过上限！";
inline constexpr std::string_view kRawDataQuestion = "寄存器原始数据上下限输入有误，取消下载吗?";
inline constexpr std::string_view kNotARegister = "错误！";
inline constexpr std::string_view kProtocolMissing = "此协议不存在!";
inline constexpr std::string_view kUnknownModel = "未知型号.";

inline std::string FontMissing(std::string_view path) { return "请确认文件" + std::string(path) + "是否存在!"; }
inline std::string FileMissing(std::string_view path) { return "文件" + std::string(path) + "不存在!"; }
inline std::string FileFaulty(std::string_view name) { return "文件" + std::string(name) + "出错!!!"; }
// The settings file keeps the last protocol and COM port; a failed write loses only that memory.
inline std::string FileNotWritten(std::string_view path) { return "文件" + std::string(path) + "写入失败!"; }
// A one-byte glyph index of 0x80 or more would read as the start of a two-byte reference.
inline constexpr std::string_view kTooManySingleByteChars = "单字节字符超过128种，无法下载！";
// A record keeps x and y in one byte each; such an element would show somewhere else.
inline std::string ElementOffPanel(unsigned screenNumber) {
    return "画面" + std::to_string(screenNumber) + "有元件位置超出屏幕，无法下载！";
}
// The screen table counts elements in one byte; a fuller screen cannot be sent.
inline std::string TooManyElements(unsigned screenNumber) {
    return "画面" + std::to_string(screenNumber) + "的元件超过255个，无法下载！";
}

// The header carries the serial settings as positions in the protocol's own lists.
inline std::string CommSettingOutsideList(std::string_view caption, std::string_view choices) {
    return std::string(caption) + "的设置不在本协议的可选范围内(" + std::string(choices) + ")，无法下载！";
}
// The alarm list counts its texts in one byte.
inline std::string TooManyAlarmTexts(std::size_t limit) {
    return "报警列表的文本超过" + std::to_string(limit) + "条，无法下载！";
}
// A stored value that no record can carry, with the element that holds it.
inline std::string ElementValueRefused(unsigned screenNumber, std::size_t position, std::string_view kind, int x, int y,
                                       std::string_view caption, int value) {
    return "画面" + std::to_string(screenNumber) + "的第" + std::to_string(position) + "个元件(" + std::string(kind) +
           "，X=" + std::to_string(x) + "，Y=" + std::to_string(y) + ")的" + std::string(caption) +
           std::to_string(value) + "无效，无法下载！";
}

}  // namespace kelvo::image_messages
