#pragma once
#include <optional>
#include <string>

#include "image/data_files.h"
#include "image/image_builder.h"
#include "support/bytes.h"

namespace kelvo {

// The two font files, read once for a build; a file that cannot be read stays absent so that
// the build names it.
class FontFiles {
public:
    static FontFiles Read(const DataFiles& files);

    FontInput DoubleByte() const { return Input(doubleBytePath_, doubleByte_); }
    FontInput SingleByte() const { return Input(singleBytePath_, singleByte_); }

private:
    static FontInput Input(const std::string& path, const std::optional<Bytes>& bytes);

    std::string doubleBytePath_;
    std::string singleBytePath_;
    std::optional<Bytes> doubleByte_;
    std::optional<Bytes> singleByte_;
};

}  // namespace kelvo
