/*
 * Checks the download dialog's texts. These are the message for each result code, whether
 * cancelling must ask first, and the messages that embed byte counts or a port path. The codes 1
 * to 7 and 9 each have their own text. Unknown codes such as 0, 8, 10 and -1 all share one
 * fallback.
 */
#include "serial/download_messages.h"

#include <gtest/gtest.h>

namespace kelvo {
namespace {

TEST(DownloadMessagesTest, ResultTextsForEveryCode) {
    const std::pair<int, const char*> cases[] = {
        {1, "执行完毕！"},
        {2, "通讯命令执行错误！"},
        {3, "通讯命令超时！"},
        {4, "通讯命令串口没有打开！"},
        {5, "校验密码执行错误！"},
        {6, "比较文件失败！"},
        {9, "程序更新完毕！"},
        {0, "未知错误！"},
        {7, "数据已发送，但面板未确认下载结束！"},
        {8, "未知错误！"},
        {10, "未知错误！"},
        {-1, "未知错误！"},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(ResultMessage(code), text) << code;
}

// The first argument is the total and the second is the number sent. A question is needed only
// while a total is known and not all of it has been sent, so 0 of 0 and 4096 of 4096 need none.
TEST(DownloadMessagesTest, CancelAsksOnlyWhileBytesAreOnTheWay) {
    EXPECT_FALSE(CancelNeedsQuestion(0, 0));        // nothing counted yet
    EXPECT_FALSE(CancelNeedsQuestion(4096, 4096));  // all sent
    EXPECT_TRUE(CancelNeedsQuestion(4096, 0));
    EXPECT_TRUE(CancelNeedsQuestion(4096, 32));
    EXPECT_EQ(CancelDownloadQuestion(), "是否取消下载？");
}

TEST(DownloadMessagesTest, TextsWithNumbersAndNames) {
    // The progress text takes the bytes done first and then the total, and the completion text
    // takes the final byte count.
    EXPECT_EQ(DownloadProgressText(64, 4096), "正在下载数据第64/4096字节...");
    EXPECT_EQ(DownloadCompleteMessage(8), "下载完成，共有8字节！");
    EXPECT_EQ(OpenPortFailedMessage("/dev/ttyUSB0"), "打开串口/dev/ttyUSB0失败，请检查是否占用！");
    EXPECT_EQ(DownloadDialogCaption(), "下载画面数据");
    EXPECT_EQ(DownloadStartText(), "正在下载画面数据......");
    EXPECT_EQ(DownloadPreparingText(), "准备下载.");
    EXPECT_EQ(ImageBuildFailedMessage(), "生成机器码文件出错！");
}

}  // namespace
}  // namespace kelvo
