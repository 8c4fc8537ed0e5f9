/*
 * Declares a field visitor that writes each visited field into a caller-owned ordered JSON object
 * under the field's name. FieldsToJson wraps that visitor so that any visit callback yields one
 * standalone object. Numeric fields go straight in as JSON numbers; texts, lists, blobs and nested
 * records are converted in the .cpp. Because the object keeps insertion order, keys come out in
 * the order the visitor calls them.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "elements/field_visitor.h"

namespace kelvo {

// Writes the visited fields into a JSON object: numbers, texts in UTF-8, blobs in hex.
class JsonFieldWriter : public ConstFieldVisitor {
public:
    explicit JsonFieldWriter(nlohmann::ordered_json& out) : out_(out) {}

    void Field(std::string_view name, std::uint8_t v) override { Put(name, v); }
    void Field(std::string_view name, std::int8_t v) override { Put(name, v); }
    void Field(std::string_view name, std::uint16_t v) override { Put(name, v); }
    void Field(std::string_view name, std::int16_t v) override { Put(name, v); }
    void Field(std::string_view name, std::uint32_t v) override { Put(name, v); }
    void Field(std::string_view name, std::int32_t v) override { Put(name, v); }
    void Text(std::string_view name, const std::string& gbk) override;
    void TextList(std::string_view name, const std::vector<std::string>& gbk) override;
    void Blob(std::string_view name, const Bytes& bytes) override;
    void Records(std::string_view name, const ConstRecordList& list) override;

private:
    template <class T>
    void Put(std::string_view name, T v) {
        // Assigning a name that is already present replaces its value but keeps its first position
        // in the ordered object.
        out_[std::string(name)] = v;
    }
    // This is a reference, not a copy, so the object must outlive the writer; FieldsToJson ensures
    // this by declaring the object before the writer on its stack.
    nlohmann::ordered_json& out_;
};

std::string ToHex(const Bytes& bytes);

// The fields `visit` walks with a JSON writer, as one object.
template <class Visit>
nlohmann::ordered_json FieldsToJson(Visit visit) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    JsonFieldWriter writer(out);
    visit(writer);
    return out;
}

}  // namespace kelvo
