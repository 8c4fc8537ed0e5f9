/*
 * Converts between GBK (CP936) and UTF-8 one character at a time through iconv. GbkToUtf8 copies
 * ASCII bytes as they are. It decodes a two-byte pair only when iconv turns it into UTF-8 and the
 * UTF-8 back into the very same two bytes; any other byte becomes the code point 0xF700 plus the
 * byte. Utf8ToGbk decodes UTF-8 itself and maps those code points back to their bytes, so an
 * escaped byte survives the round trip. GbkPrefixLength and CutGbkText shorten text without
 * looking up characters. Each conversion call opens its own iconv descriptors.
 */
#include "support/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace kelvo {
namespace {

// Escaped bytes are all 0x80 or higher, so escapes fall in U+F780 to U+F7FF.
constexpr char32_t kEscapeBase = 0xF700;

// One iconv descriptor per conversion call; iconv_t is not safe to share between threads.
class Iconv {
public:
    // iconv_open signals failure with (iconv_t)-1. A system without CP936 raises runtime_error,
    // not FormatError.
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert GBK on this system");
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts the whole input or returns false.
    bool Convert(std::string_view in, std::string& out) {
        // Resets the shift state so nothing from the previous call carries over.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Each call converts a single character, at most a few bytes. Output that does not fit in
        // 16 bytes makes iconv fail, and the call returns false.
        char buffer[16];
        // The POSIX iconv signature takes a non-const char**, but the input is only read.
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) || srcLeft != 0) return false;
        // The flush call writes any closing shift sequence into the same buffer.
        if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
        out.assign(buffer, dst);
        return true;
    }

private:
    iconv_t cd_;
};

// Standard UTF-8 encoding. For example, U+F781 becomes EF 9E 81.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Length of the UTF-8 sequence at `pos` and its code point; 0 when malformed.
size_t DecodeUtf8(std::string_view s, size_t pos, char32_t& c) {
    auto b = static_cast<std::uint8_t>(s[pos]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4. A stray continuation byte or a byte from 0xF8 up gives 0.
    size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || pos + len > s.size()) return 0;
    c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t i = 1; i < len; ++i) {
        auto cont = static_cast<std::uint8_t>(s[pos + i]);
        if ((cont >> 6) != 2) return 0;
        c = (c << 6) | (cont & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (C0 80 decodes to 0, below the 0x80 minimum for length 2), values
    // above U+10FFFF, and surrogates.
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

std::string GbkToUtf8(std::string_view gbk) {
    Iconv decode("UTF-8", "CP936");
    Iconv encode("CP936", "UTF-8");
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    std::string utf8, back;
    for (size_t i = 0; i < gbk.size();) {
        auto b = static_cast<std::uint8_t>(gbk[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // A high byte in the last position has no partner, so it is escaped.
        if (i + 1 < gbk.size()) {
            std::string_view pair = gbk.substr(i, 2);
            // The round-trip check accepts only pairs that Utf8ToGbk turns back into the same
            // bytes. When it fails, only the first byte is escaped, and the second is examined
            // again on the next pass.
            if (decode.Convert(pair, utf8) && encode.Convert(utf8, back) && back == pair) {
                out += utf8;
                i += 2;
                continue;
            }
        }
        // For example, a lone 0x81 becomes U+F781.
        AppendUtf8(out, kEscapeBase + b);
        ++i;
    }
    return out;
}

std::size_t GbkPrefixLength(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    while (end < text.size()) {
        // Any byte of 0x80 or more followed by another byte counts as a pair, valid GBK or not.
        // For example, "A\x81\x40B" with limit 2 stops at 1 because the pair would end at 3.
        const bool twoByte = static_cast<std::uint8_t>(text[end]) >= 0x80 && end + 1 < text.size();
        const std::size_t next = end + (twoByte ? 2 : 1);
        if (next > limit) break;
        end = next;
    }
    return end;
}

std::string_view CutGbkText(std::string_view text, std::size_t limit) {
    return text.substr(0, GbkPrefixLength(text, limit));
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
    Iconv encode("CP936", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    std::string gbk;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        size_t len = DecodeUtf8(utf8, i, c);
        if (len == 0) return std::nullopt;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c >= kEscapeBase + 0x80 && c <= kEscapeBase + 0xFF) {
            out += static_cast<char>(c - kEscapeBase);
        } else if (encode.Convert(utf8.substr(i, len), gbk)) {
            out += gbk;
        } else {
            return std::nullopt;
        }
        i += len;
    }
    return out;
}

}  // namespace kelvo
