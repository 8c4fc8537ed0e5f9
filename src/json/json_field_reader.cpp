/*
 * Fills visited fields from a JSON object for a FieldVisitor. Each visit looks up its name, marks
 * it seen, and converts the value to a range-checked integer, a GBK text, a text list, hex bytes
 * or nested records. A mismatch raises JsonError naming the dotted JSON path. Each nested record
 * gets its own reader with a path such as list[2] and has its unknown keys rejected right after
 * its visit; the top-level caller calls RejectUnknownKeys after visiting.
 */
#include "json/json_field_reader.h"

#include "json/json_error.h"
#include "support/format_error.h"
#include "support/gbk.h"
#include "support/terminal_text.h"

namespace kelvo {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string GbkFromJson(const nlohmann::json& value, const std::string& path) {
    if (!value.is_string()) throw JsonError(path, "expected a text");
    auto gbk = Utf8ToGbk(value.get_ref<const std::string&>());
    if (!gbk) throw JsonError(path, "the text has a character that GBK cannot hold");
    return *gbk;
}

std::string JsonFieldReader::PathOf(std::string_view name) const {
    return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
}

const nlohmann::json* JsonFieldReader::Find(std::string_view name) {
    // The name is marked seen before the lookup; only keys the object actually holds are later
    // checked against this set.
    seen_.emplace(name);
    auto it = in_.find(std::string(name));
    return it == in_.end() ? nullptr : &*it;
}

void JsonFieldReader::Integer(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& out,
                              bool& present) {
    const auto* value = Find(name);
    present = value != nullptr;
    if (!value) return;
    const std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
    // Unsigned numbers are compared with max before the cast, so a value above the int64 range
    // cannot wrap to a negative that passes.
    if (value->is_number_unsigned()) {
        auto u = value->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) throw JsonError(PathOf(name), "expected a whole number" + range);
        out = static_cast<std::int64_t>(u);
    } else if (value->is_number_integer()) {
        out = value->get<std::int64_t>();
    } else {
        throw JsonError(PathOf(name), "expected a whole number" + range);
    }
    // The common range check for both paths: -1 for a uint8_t field fails against min 0.
    if (out < min || out > max) throw JsonError(PathOf(name), "expected a whole number" + range);
}

void JsonFieldReader::Text(std::string_view name, std::string& gbk) {
    // An absent name leaves gbk untouched, keeping the constructor's default.
    if (const auto* value = Find(name)) gbk = GbkFromJson(*value, PathOf(name));
}

void JsonFieldReader::TextList(std::string_view name, std::vector<std::string>& gbk) {
    const auto* value = Find(name);
    if (!value) return;
    if (!value->is_array()) throw JsonError(PathOf(name), "expected a list of texts");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < value->size(); ++i) {
        out.push_back(GbkFromJson((*value)[i], PathOf(name) + "[" + std::to_string(i) + "]"));
    }
    // The field is replaced only after every item converts, so a bad item leaves it as it was.
    gbk = std::move(out);
}

void JsonFieldReader::Blob(std::string_view name, Bytes& bytes) {
    const auto* value = Find(name);
    if (!value) return;
    if (!value->is_string() || value->get_ref<const std::string&>().size() % 2 != 0) {
        throw JsonError(PathOf(name), "expected bytes as an even number of hex digits");
    }
    const auto& hex = value->get_ref<const std::string&>();
    Bytes out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        // Each pair of digits, high digit first, makes one byte: "0aFF" gives 0x0A 0xFF, in either
        // case.
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) throw JsonError(PathOf(name), "expected bytes as hex digits");
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    bytes = std::move(out);
}

void JsonFieldReader::Records(std::string_view name, const RecordList& list) {
    const auto* value = Find(name);
    if (!value) return;
    if (!value->is_array()) throw JsonError(PathOf(name), "expected a list");
    try {
        // A FormatError from resizing the list is rethrown as a JsonError at the list's path.
        list.resize(value->size());
    } catch (const FormatError& e) {
        throw JsonError(PathOf(name), e.what());
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const std::string path = PathOf(name) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) throw JsonError(path, "expected an object");
        JsonFieldReader reader((*value)[i], path);
        list.visit(i, reader);
        reader.RejectUnknownKeys();
    }
}

void JsonFieldReader::RejectUnknownKeys(std::initializer_list<std::string_view> allowed) const {
    for (auto it = in_.begin(); it != in_.end(); ++it) {
        const std::string& key = it.key();
        // A key is known if some visit asked for it or it appears in `allowed`.
        bool known = seen_.count(key) > 0;
        for (auto a : allowed) known = known || key == a;
        if (!known) throw JsonError(PathOf(EchoName(key)), "unknown key");
    }
}

}  // namespace kelvo
