#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"

namespace kelvo {

class FieldVisitor;

// A list of records inside an element (for example the states of a dynamic text).
struct RecordList {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    std::function<void(std::size_t index, FieldVisitor& visitor)> visit;
};

// Walks the stored fields of an element by their code names; the JSON form reads and writes
// projects through it. Each kind lists exactly the fields its file record stores.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(std::string_view name, std::uint8_t& value) = 0;
    virtual void Field(std::string_view name, std::int8_t& value) = 0;
    virtual void Field(std::string_view name, std::uint16_t& value) = 0;
    virtual void Field(std::string_view name, std::int16_t& value) = 0;
    virtual void Field(std::string_view name, std::uint32_t& value) = 0;
    virtual void Field(std::string_view name, std::int32_t& value) = 0;
    // GBK text (UTF-8 in the JSON form).
    virtual void Text(std::string_view name, std::string& gbk) = 0;
    virtual void TextList(std::string_view name, std::vector<std::string>& gbk) = 0;
    // Raw bytes such as bitmaps (hex in the JSON form).
    virtual void Blob(std::string_view name, Bytes& bytes) = 0;
    virtual void Records(std::string_view name, const RecordList& list) = 0;
};

}  // namespace kelvo
