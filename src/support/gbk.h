#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// GBK (code page 936) is the text encoding of projects, images and the panel; UTF-8 is used at
// the edges (widgets, JSON, terminal). The round trip GBK -> UTF-8 -> GBK is lossless for any
// bytes: a byte that does not start a convertible GBK character is carried as the private-use
// code point U+F700 + byte.

std::string GbkToUtf8(std::string_view gbk);

// nullopt when the text is not valid UTF-8 or holds a character GBK cannot express.
std::optional<std::string> Utf8ToGbk(std::string_view utf8);

// Length of the longest prefix of `text` of at most `limit` bytes that does not split a two-byte
// character (a byte >= 0x80 followed by another byte starts one, as in the text encoder).
std::size_t GbkPrefixLength(std::string_view text, std::size_t limit);
// `text` cut to at most `limit` bytes, never in the middle of a two-byte character.
std::string_view CutGbkText(std::string_view text, std::size_t limit);

}  // namespace kelvo
