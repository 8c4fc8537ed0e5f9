/*
 * Implements the JSON writer's non-numeric fields. GBK texts become UTF-8 strings, byte blobs
 * become lowercase hex strings, and record lists become arrays with one object per record, each
 * built by its own writer through FieldsToJson. Every method assigns by name into the shared
 * output object, so a repeated name replaces the earlier value.
 */
#include "json/json_field_writer.h"

#include "support/gbk.h"

namespace kelvo {

// Two lowercase hex digits per byte, high nibble first: bytes {0x0A, 0xFF} give "0aff", and an
// empty blob gives an empty string.
std::string ToHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

void JsonFieldWriter::Text(std::string_view name, const std::string& gbk) { out_[std::string(name)] = GbkToUtf8(gbk); }

void JsonFieldWriter::TextList(std::string_view name, const std::vector<std::string>& gbk) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& t : gbk) list.push_back(GbkToUtf8(t));
    out_[std::string(name)] = std::move(list);
}

void JsonFieldWriter::Blob(std::string_view name, const Bytes& bytes) { out_[std::string(name)] = ToHex(bytes); }

void JsonFieldWriter::Records(std::string_view name, const ConstRecordList& list) {
    auto records = nlohmann::ordered_json::array();
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Each record gets a fresh object: the lambda passes a new writer to list.visit for index
        // i.
        records.push_back(FieldsToJson([&](ConstFieldVisitor& v) { list.visit(i, v); }));
    }
    out_[std::string(name)] = std::move(records);
}

}  // namespace kelvo
