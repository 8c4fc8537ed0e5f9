#pragma once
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

}  // namespace kelvo::image_messages
