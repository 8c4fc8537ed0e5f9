/*
 * Converts the version text to and from its stored form. Scrambling keeps printable ASCII and pads
 * with kFiller to a multiple of kBlock. It then rotates each character by kShift within the 95
 * printable codes, reverses each block, and appends the filler count. Unscrambling checks that
 * shape and undoes the steps in reverse order.
 */
#include "app/version_text.h"

#include <algorithm>

namespace kelvo {
namespace {

constexpr std::size_t kBlock = 4;
constexpr char kFiller = '~';
constexpr int kFirst = 0x20;
constexpr int kCount = 0x7F - 0x20;
constexpr int kShift = 7;

bool Printable(char c) { return c >= kFirst && c < kFirst + kCount; }

char Shift(char c, int by) {
    const int v = static_cast<unsigned char>(c) - kFirst;
    // Adding kCount before the modulo keeps a negative shift non-negative: '~' is 94, and 94 + 7
    // gives 101 % 95 = 6, which is '&'; shifting back gives (6 - 7 + 95) % 95 = 94.
    return static_cast<char>(kFirst + (v + by + kCount) % kCount);
}

void ReverseBlocks(std::string& s) {
    for (std::size_t at = 0; at + kBlock <= s.size(); at += kBlock) {
        std::reverse(s.begin() + static_cast<std::ptrdiff_t>(at), s.begin() + static_cast<std::ptrdiff_t>(at + kBlock));
    }
}

}  // namespace

std::string ScrambleVersionText(std::string_view text) {
    std::string s;
    for (char c : text) s += Printable(c) ? c : '?';
    // A 5-character text gets (4 - 1) % 4 = 3 fillers; a length already divisible by four gets 0,
    // not 4.
    const std::size_t filler = (kBlock - s.size() % kBlock) % kBlock;
    s.append(filler, kFiller);
    for (char& c : s) c = Shift(c, kShift);
    ReverseBlocks(s);
    s += static_cast<char>('0' + filler);
    return s;
}

std::optional<std::string> UnscrambleVersionText(std::string_view stored) {
    if (stored.empty()) return std::nullopt;
    const char digit = stored.back();
    if (digit < '0' || digit >= '0' + static_cast<int>(kBlock)) return std::nullopt;
    const auto filler = static_cast<std::size_t>(digit - '0');
    std::string s(stored.substr(0, stored.size() - 1));
    // The filler count may not exceed the body, so resizing below can never underflow.
    if (s.size() % kBlock != 0 || s.size() < filler) return std::nullopt;
    if (!std::all_of(s.begin(), s.end(), Printable)) return std::nullopt;
    ReverseBlocks(s);
    for (char& c : s) c = Shift(c, -kShift);
    s.resize(s.size() - filler);
    return s;
}

}  // namespace kelvo
