#pragma once
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "elements/field_visitor.h"

namespace kelvo {

// Takes visited fields from a JSON object. A field that is absent keeps its value (the
// constructor's default); a value of the wrong type or out of the field's range, or a text GBK
// cannot hold, is a JsonError naming the JSON path.
class JsonFieldReader : public FieldVisitor {
public:
    JsonFieldReader(const nlohmann::json& in, std::string path) : in_(in), path_(std::move(path)) {}

    void Field(std::string_view name, std::uint8_t& v) override { Number(name, v); }
    void Field(std::string_view name, std::int8_t& v) override { Number(name, v); }
    void Field(std::string_view name, std::uint16_t& v) override { Number(name, v); }
    void Field(std::string_view name, std::int16_t& v) override { Number(name, v); }
    void Field(std::string_view name, std::uint32_t& v) override { Number(name, v); }
    void Field(std::string_view name, std::int32_t& v) override { Number(name, v); }
    void Text(std::string_view name, std::string& gbk) override;
    void TextList(std::string_view name, std::vector<std::string>& gbk) override;
    void Blob(std::string_view name, Bytes& bytes) override;
    void Records(std::string_view name, const RecordList& list) override;

    // Raises for the first key that no visit asked for (besides `allowed`).
    void RejectUnknownKeys(std::initializer_list<std::string_view> allowed = {}) const;
    std::string PathOf(std::string_view name) const;

private:
    const nlohmann::json* Find(std::string_view name);
    void Integer(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t& out, bool& present);
    template <class T>
    void Number(std::string_view name, T& v) {
        std::int64_t value = 0;
        bool present = false;
        Integer(name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), value, present);
        if (present) v = static_cast<T>(value);
    }

    const nlohmann::json& in_;
    std::string path_;
    std::set<std::string, std::less<>> seen_;
};

// GBK text of a UTF-8 JSON string, or JsonError naming `path`.
std::string GbkFromJson(const nlohmann::json& value, const std::string& path);

}  // namespace kelvo
