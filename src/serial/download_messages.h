#pragma once
#include <cstdint>
#include <string>

namespace kelvo {

// The fixed texts of the download (UTF-8), shared by the editor's dialogs and the command line.

// Caption of the result and question boxes, and of the checksum messages.
std::string MessageCaption();         // 提示
std::string DownloadDialogCaption();  // 下载画面数据
std::string DownloadStartText();      // the status text while the dialog opens
std::string DownloadPreparingText();  // after the block-count notification
std::string DownloadProgressText(std::uint32_t done, std::uint32_t total);
std::string CancelDownloadQuestion();    // asked under MessageCaption() with Yes / No
std::string DownloadCancelledMessage();  // a download stopped by the user, under MessageCaption()
// Cancel asks the question only while bytes are counted and not all are sent.
bool CancelNeedsQuestion(std::uint32_t total, std::uint32_t done);

// The result box for a transfer or panel result code (1–7, 9; anything else is unknown).
std::string ResultMessage(int code);

// The worker's own messages (shown with the system's default caption).
std::string EmptyProjectMessage();      // the image has no bytes
std::string ImageBuildFailedMessage();  // the dialog got an empty image
std::string OpenPortFailedMessage(const std::string& port);
std::string DownloadCompleteMessage(std::uint32_t bytes);

// The transfer's warning for an empty range, under RangeWarningCaption().
std::string RangeWarningText(long long start, long long end);
std::string RangeWarningCaption();

// The checksum routine's two messages, under MessageCaption().
std::string ChecksumNoEtxText();
std::string ChecksumNoStxText();

}  // namespace kelvo
