// What the builder refuses before it compiles: settings and values whose image would be wrong.
#include <gtest/gtest.h>

#include <functional>

#include "elements/bar.h"
#include "image/image_format.h"
#include "image_test_support.h"
#include "project/project_file.h"

namespace kelvo {
namespace {

using namespace image_test;
namespace h = image_format::header;

// A refused build shows one message and makes no image.
void ExpectRefused(CProject& project, ImageBuildStatus status, const std::string& message) {
    RecordingPrompter prompter;
    const ImageBuildResult r = Build(project, prompter);
    EXPECT_EQ(r.status, status);
    EXPECT_TRUE(r.image.bytes.empty());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{message});
}

TEST(BuildChecks, SerialSettingsOutsideTheProtocolsListsAreRefusedByName) {
    struct Case {
        int protocol;
        std::function<void(CommSettings&)> change;
        std::string message;  // empty: built
    };
    const Case cases[] = {
        {2, [](CommSettings& c) { c.baudIndex = 1; }, ""},
        {2, [](CommSettings& c) { c.baudIndex = 3; }, "波特率的设置不在本协议的可选范围内(9600、19200)，无法下载！"},
        {5, [](CommSettings& c) { c.baudIndex = 5; },
         "波特率的设置不在本协议的可选范围内(1200、2400、4800、9600、19200)，无法下载！"},
        {3, [](CommSettings& c) { c.baudIndex = 6; }, ""},
        {3, [](CommSettings& c) { c.dataBitsIndex = 2; }, "数据位的设置不在本协议的可选范围内(7位、8位)，无法下载！"},
        {3, [](CommSettings& c) { c.stopBitsIndex = 2; }, "停止位的设置不在本协议的可选范围内(1位、2位)，无法下载！"},
        {3, [](CommSettings& c) { c.parityIndex = 3; },
         "校验位的设置不在本协议的可选范围内(无校验、奇校验、偶校验)，无法下载！"},
        {3, [](CommSettings& c) { c.commOption = 2; }, "选项的设置不在本协议的可选范围内(232、485)，无法下载！"},
    };
    for (const Case& c : cases) {
        auto p = NewProject(c.protocol);
        c.change(p->comm);
        SCOPED_TRACE("protocol " + std::to_string(c.protocol) + ": " + c.message);
        if (c.message.empty()) {
            EXPECT_TRUE(Build(*p).built());
        } else {
            ExpectRefused(*p, ImageBuildStatus::CommSettingOutsideList, c.message);
        }
    }
}

TEST(BuildChecks, TheBaudCodeIsThePositionInTheProtocolsList) {
    for (const auto& [protocol, index, code] : {std::tuple{2, 0, 3}, {2, 1, 4}, {5, 4, 4}, {3, 6, 6}}) {
        auto p = NewProject(protocol);
        p->comm.baudIndex = static_cast<std::uint8_t>(index);
        const ImageBuildResult r = Build(*p);
        ASSERT_TRUE(r.built()) << protocol;
        EXPECT_EQ(r.image.bytes[h::kBaudCode], code) << protocol;
    }
}

// A file may hold a lamp shape, a bar direction or a key number that the pages do not offer. The
// project opens and saves back unchanged; only the key number, which has no key code, stops the
// build, naming its screen and element.
TEST(BuildChecks, ValuesPastThePagesOpenAndOnlyAKeyWithoutCodeIsRefused) {
    auto p = NewProject();
    p->screens[0]->number = 4;
    CLight& lamp = AddLight(*p->screens[0]);
    lamp.symbol = 3;
    auto bar = std::make_unique<CBar>(3);
    bar->direction = 5;
    Add(*p->screens[0], std::move(bar));
    CFunction& key = AddKey(*p->screens[0], 25);
    key.x = 16;
    key.y = 32;

    const Bytes file = WriteProject(*p);
    auto opened = ReadProject(file);
    EXPECT_EQ(WriteProject(*opened), file);
    ExpectRefused(*opened, ImageBuildStatus::ElementValueRefused,
                  "画面4的第3个元件(功能键，X=16，Y=32)的键号25无效，无法下载！");

    static_cast<CFunction&>(*opened->screens[0]->elements[2]).symbol = 19;
    const ImageBuildResult r = Build(*opened);
    ASSERT_TRUE(r.built());
    const Bytes& image = r.image.bytes;
    const std::size_t directory = r.image.layout.directory.offset;
    const std::size_t lampRecord = U16At(image, directory + 1);
    const std::size_t barRecord = U16At(image, directory + 3 + 1);
    EXPECT_EQ(image[lampRecord + 10], 2);  // the square lamp's glyphs: the safe form of shape 3
    EXPECT_EQ(image[lampRecord + 11], 3);
    EXPECT_EQ(image[barRecord + 19], 1 << 5);  // compiled as stored

    static_cast<CBar&>(*opened->screens[0]->elements[1]).direction = 8;  // 2^8 does not fit the byte
    ExpectRefused(*opened, ImageBuildStatus::ElementValueRefused,
                  "画面4的第2个元件(棒状图，X=0，Y=0)的方向8无效，无法下载！");
}

TEST(BuildChecks, AnAlarmListOfMoreTextsThanItsCountByteHoldsIsRefused) {
    auto p = NewProject();
    p->alarmList.texts.assign(255, "A");
    const ImageBuildResult r = Build(*p);
    ASSERT_TRUE(r.built());
    EXPECT_EQ(r.image.bytes[r.image.layout.alarmList.offset], 255);

    p->alarmList.texts.push_back("B");
    ExpectRefused(*p, ImageBuildStatus::TooManyAlarmTexts, "报警列表的文本超过255条，无法下载！");
}

}  // namespace
}  // namespace kelvo
