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
class ConstFieldVisitor;

// A list of records inside an element (for example the states of a dynamic text).
struct RecordList {
    std::function<std::size_t()> size;
    std::function<void(std::size_t)> resize;
    std::function<void(std::size_t index, FieldVisitor& visitor)> visit;
};

// The same list of a const element: it can only be read.
struct ConstRecordList {
    std::function<std::size_t()> size;
    std::function<void(std::size_t index, ConstFieldVisitor& visitor)> visit;
};

// Walks the stored fields of an element by their code names to set them (the JSON form's reader).
// Each kind lists exactly the fields its file record stores, once, for this visitor and the const
// one alike.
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

// Walks the same fields of a const element to read them (the JSON form's writer): it changes
// nothing, so writers need no copy of what they write.
class ConstFieldVisitor {
public:
    virtual ~ConstFieldVisitor() = default;
    virtual void Field(std::string_view name, std::uint8_t value) = 0;
    virtual void Field(std::string_view name, std::int8_t value) = 0;
    virtual void Field(std::string_view name, std::uint16_t value) = 0;
    virtual void Field(std::string_view name, std::int16_t value) = 0;
    virtual void Field(std::string_view name, std::uint32_t value) = 0;
    virtual void Field(std::string_view name, std::int32_t value) = 0;
    virtual void Text(std::string_view name, const std::string& gbk) = 0;
    virtual void TextList(std::string_view name, const std::vector<std::string>& gbk) = 0;
    virtual void Blob(std::string_view name, const Bytes& bytes) = 0;
    virtual void Records(std::string_view name, const ConstRecordList& list) = 0;
};

// The records of `items` for the visitor that sets them: each one visited by
// visitRecord(visitor, item).
template <class T, class VisitRecord>
RecordList RecordsOf(std::vector<T>& items, VisitRecord visitRecord) {
    return {[&items] { return items.size(); }, [&items](std::size_t n) { items.resize(n); },
            [&items, visitRecord](std::size_t i, FieldVisitor& v) { visitRecord(v, items[i]); }};
}

// The records of const `items` for the visitor that reads them.
template <class T, class VisitRecord>
ConstRecordList RecordsOf(const std::vector<T>& items, VisitRecord visitRecord) {
    return {[&items] { return items.size(); },
            [&items, visitRecord](std::size_t i, ConstFieldVisitor& v) { visitRecord(v, items[i]); }};
}

}  // namespace kelvo
