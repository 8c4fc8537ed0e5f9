#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/bytes.h"

namespace kelvo {

class ArchiveWriter;
class ArchiveReader;

// An object stored in the project file by class name: screens and elements.
class CObject {
public:
    virtual ~CObject() = default;
    virtual const char* ClassName() const = 0;
    virtual std::uint16_t Schema() const { return 1; }
    virtual void Store(ArchiveWriter& ar) const = 0;
    virtual void Load(ArchiveReader& ar) = 0;
};

// Creates an empty object of a stored class; null for a name it does not know.
using ClassFactory = std::function<std::unique_ptr<CObject>(std::string_view className)>;

// Writes the object archive: little-endian numbers, length-prefixed strings, counts and object
// tags with one running index for classes and objects.
class ArchiveWriter {
public:
    void U8(std::uint8_t v) { out_.U8(v); }
    void U16(std::uint16_t v) { out_.U16LE(v); }
    void U32(std::uint32_t v) { out_.U32LE(v); }
    void I16(std::int16_t v) { out_.U16LE(static_cast<std::uint16_t>(v)); }
    void I32(std::int32_t v) { out_.U32LE(static_cast<std::uint32_t>(v)); }
    void Raw(std::span<const std::uint8_t> data) { out_.Raw(data); }
    void Zeros(std::size_t count) { out_.Zeros(count); }
    void String(std::string_view s);
    void Count(std::uint32_t n);
    // Tag (and class header the first time a class is seen), then the object's record.
    void Object(const CObject& object);

    const Bytes& bytes() const { return out_.bytes(); }
    Bytes Take() { return out_.Take(); }

private:
    void BigIndexTag(std::uint32_t value);

    ByteWriter out_;
    std::map<std::string, std::uint32_t, std::less<>> classIndex_;
    std::uint32_t nextIndex_ = 1;
};

// Reads the object archive. Never trusts a length or count: one larger than the bytes left is
// a FormatError before anything is allocated.
class ArchiveReader {
public:
    ArchiveReader(std::span<const std::uint8_t> data, ClassFactory factory);

    std::uint8_t U8() { return in_.U8(); }
    std::uint16_t U16() { return in_.U16LE(); }
    std::uint32_t U32() { return in_.U32LE(); }
    std::int16_t I16() { return static_cast<std::int16_t>(in_.U16LE()); }
    std::int32_t I32() { return static_cast<std::int32_t>(in_.U32LE()); }
    void Skip(std::size_t count) { in_.Skip(count); }
    std::span<const std::uint8_t> Raw(std::size_t count) { return in_.Raw(count); }
    std::string String();
    // A list count, checked against the bytes left assuming each entry takes `minEntrySize` bytes.
    std::uint32_t Count(std::size_t minEntrySize);
    // Reads one object of class T (checked before its record is read, so a misplaced object
    // cannot nest further objects).
    template <class T>
    std::unique_ptr<T> ObjectOf(std::string_view expected) {
        auto object = Object([](const CObject& o) { return dynamic_cast<const T*>(&o) != nullptr; }, expected);
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

    // The format version of the file being read; element readers use it for older records.
    int formatVersion() const { return formatVersion_; }
    void setFormatVersion(int v) { formatVersion_ = v; }
    std::size_t position() const { return in_.position(); }
    std::size_t remaining() const { return in_.remaining(); }
    bool AtEnd() const { return in_.AtEnd(); }

private:
    struct Entry {
        bool isClass = false;
        std::string className;
    };
    using Accepts = std::function<bool(const CObject&)>;
    std::unique_ptr<CObject> Object(const Accepts& accepts, std::string_view expected);
    std::unique_ptr<CObject> NewObjectOfClass(std::uint32_t classIndex, const Accepts& accepts,
                                              std::string_view expected);
    std::unique_ptr<CObject> NewClassAndObject(const Accepts& accepts, std::string_view expected);
    void LoadChecked(CObject& object, const Accepts& accepts, std::string_view expected);
    [[noreturn]] void ThrowReference(std::uint32_t index) const;
    [[noreturn]] static void ThrowWrongClass(std::string_view found, std::string_view expected);

    ByteReader in_;
    ClassFactory factory_;
    std::vector<Entry> entries_;  // by running index - 1
    int formatVersion_ = 13;
};

}  // namespace kelvo
