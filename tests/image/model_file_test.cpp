/*
 * LookUpDriverFileName returns the PTC value of the named section with found set. An empty value,
 * a missing section and a missing file all give found false and the same fixed name.
 */
#include "image/model_file.h"

#include <gtest/gtest.h>

#include "fixtures/temp_dir.h"

namespace kelvo {
namespace {

using image_test::TempDir;

TEST(ModelFile, NamesTheDriverFileOrTheUnknownModel) {
    TempDir dir;
    dir.Write("QeVersion.dll", "[default]\r\nName=Kelvo\r\nPTC=KelvoPTC.dll\r\n[empty]\r\nPTC=\r\n");
    const auto found = LookUpDriverFileName(dir / "QeVersion.dll", "default");
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.name, "KelvoPTC.dll");
    for (const auto& [file, section] : {std::pair{"QeVersion.dll", "empty"}, std::pair{"QeVersion.dll", "none"},
                                        std::pair{"missing.dll", "default"}}) {
        const auto missing = LookUpDriverFileName(dir / file, section);
        EXPECT_FALSE(missing.found);
        EXPECT_EQ(missing.name, "未知型号.");
    }
}

}  // namespace
}  // namespace kelvo
