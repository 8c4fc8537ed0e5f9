/*
 * Writes and reads an object archive in which each object is preceded by a 16-bit tag. The tag is
 * a new-class marker followed by schema and name the first time a class appears, and otherwise a
 * reference to that class's running index. Writer and reader share one numbering from 1: each new
 * class takes an index and each object takes the next. The reader's entries_ list therefore
 * mirrors the writer's counter. Strings and counts use an escalating 8-, 16- and 32-bit length
 * prefix. The reader checks class name, schema, index and expected type before an object's Load
 * runs.
 */
#include "support/archive.h"

#include "support/format_error.h"

namespace kelvo {
namespace {
constexpr std::uint16_t kNullTag = 0x0000;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kBigIndexTag = 0x7FFF;
// Marks a class reference in a 16-bit tag; kBigClassBit does the same inside the 32-bit escape
// value.
constexpr std::uint16_t kClassTagBit = 0x8000;
constexpr std::uint32_t kBigClassBit = 0x80000000u;
constexpr std::size_t kMaxClassName = 64;
}  // namespace

void ArchiveWriter::String(std::string_view s) {
    // Lengths below 0xFF take one byte. Otherwise 0xFF is followed by a 16-bit length, for example
    // 300 becomes FF 2C 01. 0xFFFE is reserved, and 0xFFFF escapes to 32 bits.
    if (s.size() < 0xFF) {
        U8(static_cast<std::uint8_t>(s.size()));
    } else if (s.size() < 0xFFFE) {
        U8(0xFF);
        U16(static_cast<std::uint16_t>(s.size()));
    } else {
        U8(0xFF);
        U16(0xFFFF);
        U32(static_cast<std::uint32_t>(s.size()));
    }
    out_.Raw(s);
}

void ArchiveWriter::Count(std::uint32_t n) {
    if (n < 0xFFFF) {
        U16(static_cast<std::uint16_t>(n));
    } else {
        U16(0xFFFF);
        U32(n);
    }
}

void ArchiveWriter::BigIndexTag(std::uint32_t value) {
    U16(kBigIndexTag);
    U32(value);
}

void ArchiveWriter::Object(const CObject& object) {
    std::string_view name = object.ClassName();
    auto it = classIndex_.find(name);
    // A new class takes nextIndex_, and the increment below gives the object the next index: the
    // first object gets class 1 and object 2. A second object of that class is tagged 0x8001 and
    // takes index 3.
    if (it == classIndex_.end()) {
        U16(kNewClassTag);
        U16(object.Schema());
        U16(static_cast<std::uint16_t>(name.size()));
        out_.Raw(name);
        classIndex_.emplace(std::string(name), nextIndex_++);
    } else if (it->second < kBigIndexTag) {
        U16(static_cast<std::uint16_t>(kClassTagBit | it->second));
    } else {
        BigIndexTag(kBigClassBit | it->second);
    }
    ++nextIndex_;  // the object's own index
    object.Store(*this);
}

ArchiveReader::ArchiveReader(std::span<const std::uint8_t> data, ClassFactory factory)
    : in_(data), factory_(std::move(factory)) {}

std::string ArchiveReader::String() {
    std::uint32_t length = U8();
    if (length == 0xFF) {
        length = U16();
        if (length == 0xFFFE) throw FormatError("wide-character strings are not supported in a project file");
        if (length == 0xFFFF) length = U32();
    }
    // The length is checked against the remaining bytes before the string is built, so an
    // oversized length fails without allocating.
    in_.Require(length, "a text");
    return in_.String(length);
}

std::uint32_t ArchiveReader::Count(std::size_t minEntrySize) {
    std::uint32_t n = U16();
    if (n == 0xFFFF) n = U32();
    // Dividing the remaining bytes avoids overflowing n × minEntrySize; a minEntrySize of 0 skips
    // the check.
    if (minEntrySize > 0 && n > in_.remaining() / minEntrySize) {
        throw FormatError("a list of " + std::to_string(n) + " entries at byte " + std::to_string(in_.position()) +
                          " is longer than the rest of the file");
    }
    return n;
}

std::unique_ptr<CObject> ArchiveReader::Object(const Accepts& accepts, std::string_view expected) {
    std::uint16_t tag = U16();
    if (tag == kNullTag) throw FormatError("an empty object reference where an object was expected");
    if (tag == kNewClassTag) return NewClassAndObject(accepts, expected);
    if (tag == kBigIndexTag) {
        std::uint32_t value = U32();
        // A 32-bit value without the class bit names an object, which the archive never references
        // twice.
        if (value & kBigClassBit) return NewObjectOfClass(value & ~kBigClassBit, accepts, expected);
        ThrowReference(value);
    }
    if (tag & kClassTagBit) return NewObjectOfClass(tag & ~kClassTagBit, accepts, expected);
    // A 16-bit tag without the class bit is an object reference; ThrowReference always throws.
    ThrowReference(tag);
}

void ArchiveReader::LoadChecked(CObject& object, const Accepts& accepts, std::string_view expected) {
    // The type is checked before Load, so a misplaced object never reads nested data.
    if (!accepts(object)) ThrowWrongClass(object.ClassName(), expected);
    object.Load(*this);
}

std::unique_ptr<CObject> ArchiveReader::NewClassAndObject(const Accepts& accepts, std::string_view expected) {
    std::uint16_t schema = U16();
    std::uint16_t length = U16();
    // Class names must be 1 to 64 bytes.
    if (length == 0 || length > kMaxClassName)
        throw FormatError("a class name of " + std::to_string(length) + " bytes");
    std::string name = in_.String(length);
    auto object = factory_ ? factory_(name) : nullptr;
    if (!object) throw FormatError("unknown class \"" + name + "\"");
    if (schema != object->Schema()) {
        throw FormatError("class " + name + " has schema " + std::to_string(schema) + ", expected " +
                          std::to_string(object->Schema()));
    }
    // Pushes two entries, the class and then the object, matching the writer's two increments.
    entries_.push_back({true, name});
    entries_.push_back({false, name});
    LoadChecked(*object, accepts, expected);
    return object;
}

std::unique_ptr<CObject> ArchiveReader::NewObjectOfClass(std::uint32_t classIndex, const Accepts& accepts,
                                                         std::string_view expected) {
    // The index is 1-based and must name a class entry that has already been read.
    if (classIndex == 0 || classIndex > entries_.size() || !entries_[classIndex - 1].isClass) {
        throw FormatError("an object of unknown class index " + std::to_string(classIndex));
    }
    std::string name = entries_[classIndex - 1].className;
    auto object = factory_(name);
    entries_.push_back({false, name});
    LoadChecked(*object, accepts, expected);
    return object;
}

void ArchiveReader::ThrowReference(std::uint32_t index) const {
    // An index that names a known object means that object is being stored a second time.
    if (index == 0 || index > entries_.size() || entries_[index - 1].isClass) {
        throw FormatError("a reference to unknown object " + std::to_string(index));
    }
    // Every list of a project owns its objects, so one object cannot stand in two places.
    throw FormatError("object " + std::to_string(index) + " (" + entries_[index - 1].className +
                      ") is stored a second time");
}

void ArchiveReader::ThrowWrongClass(std::string_view found, std::string_view expected) {
    throw FormatError("found a " + std::string(found) + " where a " + std::string(expected) + " was expected");
}

}  // namespace kelvo
