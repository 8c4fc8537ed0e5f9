/*
 * Reads and edits a private-profile text while keeping every line as it was. Parsing splits the
 * text into lines, each tagged with the section it falls under. Get and Set find a key by scanning
 * those lines in order, and Set rewrites or inserts a single line. Text joins the lines again, so
 * comments, blank lines and unknown entries survive a read-modify-write.
 */
#include "image/ini_file.h"

#include <algorithm>

#include "support/format_error.h"

namespace kelvo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    // Only ASCII letters fold; other bytes, UTF-8 included, must match exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The name inside "[name]", or nothing for a line that is not a section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view t = Trim(line);
    // Anything after the first ']' is ignored, so "[ Port ] ; note" names Port and "[]" names the
    // empty section.
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> SplitKeyValue(std::string_view line) {
    const std::string_view t = Trim(line);
    // Lines starting with ';' are comments, and lines without '=' carry no key. The split is at
    // the first '=', so "a=b=c" gives key a and value b=c.
    if (t.empty() || t.front() == ';') return std::nullopt;
    const auto eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyValue{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

std::string_view Unquote(std::string_view v) {
    // Only a matching pair is removed: "x" gives x, while "x' stays whole.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

IniFile IniFile::Parse(std::span<const std::uint8_t> bytes) {
    // A NUL cannot occur in profile text, so its presence is reported as a file that is not text.
    if (std::find(bytes.begin(), bytes.end(), 0) != bytes.end()) {
        throw FormatError("the profile file holds a NUL byte; it is not a text file", {MessageId::ProfileNotText, {}});
    }
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

IniFile IniFile::Parse(std::string_view text) {
    IniFile ini;
    // A byte-order mark is no part of the first line, but writing the file back keeps it, so that
    // reading the written text gives the same lines again.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
        ini.byteOrderMark_ = true;
    }
    std::string section;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line needs no newline, and a text ending in a newline adds no empty line after
        // it. A CR before the LF is dropped, so CRLF and LF files read alike.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const auto name = SectionName(line);
        if (name) section = std::string(*name);
        ini.lines_.push_back({std::string(line), section, name.has_value()});
    }
    return ini;
}

std::optional<std::size_t> IniFile::FindKey(std::string_view section, std::string_view key) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        // Header lines are skipped, so a header such as "[a=b]" is never read as a key.
        if (line.header || !SameName(line.section, section)) continue;
        const auto kv = SplitKeyValue(line.text);
        if (kv && SameName(kv->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
    const auto at = FindKey(section, key);
    if (!at) return std::nullopt;
    const std::string_view value = Unquote(SplitKeyValue(lines_[*at].text)->value);
    // The cut is counted in bytes, after the quotes are removed.
    return std::string(value.substr(0, kMaxValueBytes));
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string text = std::string(key) + "=" + std::string(value);
    if (const auto at = FindKey(section, key)) {
        // The whole line is replaced, so the key takes the caller's spelling and case.
        lines_[*at].text = std::move(text);
        return;
    }
    // After the section's last key line, or a new section at the end.
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!SameName(lines_[i].section, section)) continue;
        // Comment and blank lines after the section's last key are not counted. The new key
        // therefore goes right after that key, or after the header of a section with no keys, and
        // trailing comments stay below it.
        if (lines_[i].header || SplitKeyValue(lines_[i].text)) last = i;
    }
    const std::string owner(section);
    if (last) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*last + 1), Line{std::move(text), owner, false});
        return;
    }
    // Reached only when no line belongs to the section under any case, so the new header uses the
    // caller's spelling.
    lines_.push_back({"[" + owner + "]", owner, true});
    lines_.push_back({std::move(text), owner, false});
}

std::string IniFile::Text() const {
    std::string out(byteOrderMark_ ? kByteOrderMark : std::string_view());
    // Every line, the last one included, ends in "\r\n", so "a\n" is written back as "a\r\n".
    for (const Line& line : lines_) out += line.text + "\r\n";
    return out;
}

}  // namespace kelvo
