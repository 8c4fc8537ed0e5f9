/*
 * Wrapping each built image with PadImage and passing it to WithoutTransferPadding must return
 * exactly the built bytes. Data that was never padded, ten 0xFF bytes or nothing at all, keeps its
 * full length.
 */
#include "image/received_image.h"

#include <gtest/gtest.h>

#include "image/image_test_support.h"
#include "serial/download_worker.h"

namespace kelvo {
namespace {

TEST(ReceivedImageTest, PaddingIsDroppedAndNothingElse) {
    for (int texts = 0; texts < 4; ++texts) {  // image lengths with every remainder of 4
        auto project = image_test::NewProject(3);
        // Each text sits 16 dots below the one before it.
        for (int i = 0; i < texts; ++i) image_test::AddText(*project->screens[0], "A", 0, 16 * i);
        const Bytes image = image_test::Build(*project).image.bytes;
        const Bytes padded = PadImage(image);
        const auto stripped = WithoutTransferPadding(padded);
        EXPECT_EQ(Bytes(stripped.begin(), stripped.end()), image) << texts;
    }
    const Bytes garbage(10, 0xFF);
    EXPECT_EQ(WithoutTransferPadding(garbage).size(), garbage.size());
    EXPECT_TRUE(WithoutTransferPadding({}).empty());
}

}  // namespace
}  // namespace kelvo
