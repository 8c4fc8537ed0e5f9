/*
 * Builds the fixed download texts as fresh strings on each call; the ones that take arguments
 * splice decimal numbers or the port name into the text.
 */
#include "serial/download_messages.h"

namespace kelvo {

std::string MessageCaption() { return "提示"; }
std::string DownloadDialogCaption() { return "下载画面数据"; }
std::string DownloadStartText() { return "正在下载画面数据......"; }
std::string DownloadPreparingText() { return "准备下载."; }

// Example: done 4096 and total 10000 put "4096/10000" between the fixed words.
std::string DownloadProgressText(std::uint32_t done, std::uint32_t total) {
    return "正在下载数据第" + std::to_string(done) + "/" + std::to_string(total) + "字节...";
}

std::string CancelDownloadQuestion() { return "是否取消下载？"; }
std::string DownloadCancelledMessage() { return "下载已取消"; }

// A total of 0 means nothing is counted yet, so no question is asked; with total 10000 it asks at
// done 4096 but not at done 10000.
bool CancelNeedsQuestion(std::uint32_t total, std::uint32_t done) { return total != 0 && done != total; }

// Code 8, 0, kResultCancelled and any code above 9 all get the unknown-error text.
std::string ResultMessage(int code) {
    switch (code) {
        case 1: return "执行完毕！";
        case 2: return "通讯命令执行错误！";
        case 3: return "通讯命令超时！";
        case 4: return "通讯命令串口没有打开！";
        case 5: return "校验密码执行错误！";
        case 6: return "比较文件失败！";
        case 7: return "数据已发送，但面板未确认下载结束！";
        case 9: return "程序更新完毕！";
        default: return "未知错误！";
    }
}

std::string EmptyProjectMessage() { return "工程文件字节为空！"; }
std::string ImageBuildFailedMessage() { return "生成机器码文件出错！"; }

std::string OpenPortFailedMessage(const std::string& port) { return "打开串口" + port + "失败，请检查是否占用！"; }

std::string DownloadCompleteMessage(std::uint32_t bytes) { return "下载完成，共有" + std::to_string(bytes) + "字节！"; }

// Example: start 5 and end 3 end the text with "[5 - 3]".
std::string RangeWarningText(long long start, long long end) {
    // The program's own wording, kept as the panel's users know it.
    return "[download] The start step is less then the end ! Please try again ! [" + std::to_string(start) + " - " +
           std::to_string(end) + "]";
}

std::string RangeWarningCaption() { return "Warming"; }

std::string ChecksumNoEtxText() { return "检测到校验和数据出错！原因:结尾数不是03."; }
std::string ChecksumNoStxText() { return "没有开始符！"; }

}  // namespace kelvo
