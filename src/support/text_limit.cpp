#include "support/text_limit.h"

#include "support/gbk.h"

namespace kelvo {
namespace {

// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte, which then fails to
// convert on its own).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The GBK bytes of every character of `utf8` that GBK can hold.
std::string ConvertibleGbk(std::string_view utf8) {
    if (auto whole = Utf8ToGbk(utf8)) return *whole;
    std::string gbk;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        if (auto one = Utf8ToGbk(utf8.substr(i, length))) gbk += *one;
        i += length;
    }
    return gbk;
}

}  // namespace

std::optional<std::string> TextLimit::Typed(std::string_view utf8) const {
    auto gbk = Utf8ToGbk(utf8);
    if (!gbk || gbk->size() > maxBytes_) return std::nullopt;
    return gbk;
}

std::string TextLimit::Limited(std::string_view utf8) const {
    return std::string(CutGbkText(ConvertibleGbk(utf8), maxBytes_));
}

}  // namespace kelvo
