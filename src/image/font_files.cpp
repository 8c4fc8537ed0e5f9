/*
 * Reads the two font files that DataFiles names, once per build. A file that cannot be read stays
 * absent instead of raising, so the glyph pass can name it by path.
 */
#include "image/font_files.h"

#include "support/file_io.h"

namespace kelvo {
namespace {

std::optional<Bytes> ReadIfPresent(const std::string& path) {
    try {
        return ReadFileBytes(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

FontFiles FontFiles::Read(const DataFiles& files) {
    FontFiles f;
    f.doubleBytePath_ = files.DoubleByteFont().string();
    f.singleBytePath_ = files.SingleByteFont().string();
    f.doubleByte_ = ReadIfPresent(f.doubleBytePath_);
    f.singleByte_ = ReadIfPresent(f.singleBytePath_);
    return f;
}

// The span points into this object's stored bytes, so the FontFiles must outlive the FontInput it
// returns.
FontInput FontFiles::Input(const std::string& path, const std::optional<Bytes>& bytes) {
    FontInput in{path, std::nullopt};
    if (bytes) in.bytes = std::span<const std::uint8_t>(*bytes);
    return in;
}

}  // namespace kelvo
