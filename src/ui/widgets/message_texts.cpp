/*
 * Turns a core failure into the editor's text: each MessageId has a Chinese pattern in kTexts, and
 * ChineseText fills that pattern with the failure's arguments. The patterns are marked with
 * QT_TRANSLATE_NOOP under the "MainFrame" context, so the translation tools collect them.
 * ChinesePattern looks the id up and translates the pattern when it is called. ChineseText then
 * walks the translated pattern once, putting an argument in place of each %1…%9. An argument that
 * IsErrorNumber marks is read as an integer and replaced by SystemReason's text for that error
 * number.
 */
#include "ui/widgets/message_texts.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdlib>

namespace kelvo::ui {
namespace {

// One row of the table: a failure id and the source text of its pattern.
struct MessageText {
    MessageId id;
    const char* pattern;  // %1, %2, … are the failure's arguments; "errno" arguments become reasons
};

// The table is searched from the top for the first row with the id. An id with no row gets an
// empty pattern, so ChineseText returns an empty text for it.
constexpr MessageText kTexts[] = {
    {MessageId::FileOpenFailed, QT_TRANSLATE_NOOP("MainFrame", "打开文件%1时出错! (%2)")},
    {MessageId::FileReadFailed, QT_TRANSLATE_NOOP("MainFrame", "读取文件%1时出错! (%2)")},
    {MessageId::FileIsFolder, QT_TRANSLATE_NOOP("MainFrame", "%1 是文件夹, 不是文件!")},
    {MessageId::FileTooLarge, QT_TRANSLATE_NOOP("MainFrame", "文件%1太大 (超过%2字节), 不是本软件的文件!")},
    {MessageId::FileEmpty, QT_TRANSLATE_NOOP("MainFrame", "文件%1是空的 (0字节), 不是本软件的文件!")},
    {MessageId::FileNotAName, QT_TRANSLATE_NOOP("MainFrame", "\"%1\" 不是有效的文件名!")},
    {MessageId::FileTooManyLinks, QT_TRANSLATE_NOOP("MainFrame", "%1 的符号链接层数过多!")},
    {MessageId::FileWriteFailed, QT_TRANSLATE_NOOP("MainFrame", "写入文件%1时出错! (%2)")},
    {MessageId::FileReadOnly, QT_TRANSLATE_NOOP("MainFrame", "无法替换%1: 文件是只读的!")},
    {MessageId::FileReplaceFailed, QT_TRANSLATE_NOOP("MainFrame", "无法替换%1! (%2)")},
    {MessageId::TemporaryFileFailed, QT_TRANSLATE_NOOP("MainFrame", "无法在文件夹%1中创建临时文件! (%2)")},
    {MessageId::FolderOpenFailed, QT_TRANSLATE_NOOP("MainFrame", "无法打开文件夹%1! (%2)")},
    {MessageId::FolderCreateFailed, QT_TRANSLATE_NOOP("MainFrame", "无法创建文件夹%1! (%2)")},
    {MessageId::PermissionsNotSet, QT_TRANSLATE_NOOP("MainFrame", "无法设置文件夹%1中新文件的权限! (%2)")},
    {MessageId::ProjectNotKelvo, QT_TRANSLATE_NOOP("MainFrame", "%1: 请确认是否为wsw文件!")},
    {MessageId::ProjectVersionMismatch, QT_TRANSLATE_NOOP("MainFrame", "%1: 软件版本不匹配!")},
    {MessageId::ProjectFormatMarker, QT_TRANSLATE_NOOP("MainFrame", "%1: 文件格式标记为%2, 软件版本不匹配!")},
    {MessageId::ProjectNoScreen, QT_TRANSLATE_NOOP("MainFrame", "工程文件%1中没有画面, 无法打开!")},
    {MessageId::ProjectDamaged, QT_TRANSLATE_NOOP("MainFrame", "工程文件%1已损坏或不完整, 无法读取!")},
    {MessageId::PasteTooLarge, QT_TRANSLATE_NOOP("MainFrame", "无法粘贴部件: 剪贴板中的数据超过%1字节!")},
    {MessageId::PasteNotAnElement, QT_TRANSLATE_NOOP("MainFrame", "无法粘贴部件: 剪贴板中没有本软件的部件!")},
    {MessageId::PasteDamaged,
     QT_TRANSLATE_NOOP("MainFrame", "无法粘贴部件: 剪贴板中的部件数据已损坏 (复制自协议%1的工程)!")},
    {MessageId::PasteLargerThanPanel,
     QT_TRANSLATE_NOOP("MainFrame", "无法粘贴部件: 部件大小%1 x %2点, 超过屏幕的%3 x %4点!")},
    {MessageId::OldImportNotOld, QT_TRANSLATE_NOOP("MainFrame", "%1: 文件格式非法!")},
    {MessageId::OldImportOntoItself, QT_TRANSLATE_NOOP("MainFrame", "%1 就是旧工程文件本身, 新工程需要另一个文件名!")},
    {MessageId::RecoveryDamaged, QT_TRANSLATE_NOOP("MainFrame", "恢复文件%1已损坏!")},
    {MessageId::DriverFileEmpty, QT_TRANSLATE_NOOP("MainFrame", "文件%1出错!!! (文件是空的, 没有记录数)")},
    {MessageId::DriverFileShort, QT_TRANSLATE_NOOP("MainFrame", "文件%1出错!!! (声明%2条记录, 但只有%3字节)")},
    {MessageId::SettingsFileTooLong, QT_TRANSLATE_NOOP("MainFrame", "设置文件%1有%2字节, 最多应为2字节!")},
    {MessageId::ProfileNotText, QT_TRANSLATE_NOOP("MainFrame", "文件%1含有空字节, 不是文本文件!")},
    {MessageId::ImageDamaged, QT_TRANSLATE_NOOP("MainFrame", "下载数据已损坏!")},
    {MessageId::DataDamaged, QT_TRANSLATE_NOOP("MainFrame", "数据已损坏!")},
};

// Which arguments of an id are error numbers, named by their reason.
bool IsErrorNumber(MessageId id, std::size_t index) {
    // For each id listed here, the second argument (%2, index 1) holds an errno value. For
    // example, FileOpenFailed with arguments {"a.wsw", std::to_string(ENOENT)} gives
    // "打开文件a.wsw时出错! (文件不存在)".
    switch (id) {
        case MessageId::FileOpenFailed:
        case MessageId::FileReadFailed:
        case MessageId::FileWriteFailed:
        case MessageId::FileReplaceFailed:
        case MessageId::TemporaryFileFailed:
        case MessageId::FolderOpenFailed:
        case MessageId::FolderCreateFailed:
        // Index 0, the file or folder name, is always shown as it is.
        case MessageId::PermissionsNotSet: return index == 1;
        default: return false;
    }
}

}  // namespace

// Several error numbers share one reason (EACCES and EPERM, EMFILE and ENFILE, EBUSY and ETXTBSY).
QString SystemReason(int error) {
    switch (error) {
        case ENOENT: return QCoreApplication::translate("MainFrame", "文件不存在");
        case EACCES:
        case EPERM: return QCoreApplication::translate("MainFrame", "没有权限");
        case ENOSPC: return QCoreApplication::translate("MainFrame", "磁盘空间不足");
        case EDQUOT: return QCoreApplication::translate("MainFrame", "超出磁盘配额");
        case EROFS: return QCoreApplication::translate("MainFrame", "只读文件系统");
        case EISDIR: return QCoreApplication::translate("MainFrame", "是文件夹");
        case ENOTDIR: return QCoreApplication::translate("MainFrame", "路径中有一部分不是文件夹");
        case ENAMETOOLONG: return QCoreApplication::translate("MainFrame", "文件名太长");
        case EEXIST: return QCoreApplication::translate("MainFrame", "文件已存在");
        case EIO: return QCoreApplication::translate("MainFrame", "输入/输出错误");
        case EMFILE:
        case ENFILE: return QCoreApplication::translate("MainFrame", "打开的文件过多");
        case EBUSY:
        case ETXTBSY: return QCoreApplication::translate("MainFrame", "文件正被使用");
        case ELOOP: return QCoreApplication::translate("MainFrame", "符号链接层数过多");
        // Any other number is shown as it is, so a reason is never lost.
        default: return QCoreApplication::translate("MainFrame", "系统错误 %1").arg(error);
    }
}

// translate() gets the same source text the NOOP marker recorded, so the lookup finds the
// translation.
QString ChinesePattern(MessageId id) {
    for (const MessageText& text : kTexts) {
        if (text.id == id) return QCoreApplication::translate("MainFrame", text.pattern);
    }
    // An empty result tells the caller that the id has no text.
    return {};
}

// Arguments are std::string and are turned into text with QString::fromStdString, so they are read
// as UTF-8.
QString ChineseText(const Failure& failure) {
    const QString pattern = ChinesePattern(failure.id);
    QString text;
    // One pass, so that an argument holding "%2" (a file name may) stays as it is.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A placeholder is '%' followed by one digit, and only a single digit. "%10" is argument 1
        // followed by "0". A '%' at the end, a "%0" or a '%' before a non-digit is copied as plain
        // text.
        const qsizetype number = i + 1 < pattern.size() && pattern[i] == u'%' ? pattern[i + 1].digitValue() : -1;
        if (number < 1) {
            text += pattern[i];
            continue;
        }
        // %1 maps to index 0.
        const auto index = static_cast<std::size_t>(number - 1);
        // A placeholder with no argument behind it is dropped from the text, not shown as "%3".
        if (index < failure.args.size()) {
            const std::string& arg = failure.args[index];
            text +=
                IsErrorNumber(failure.id, index) ? SystemReason(std::atoi(arg.c_str())) : QString::fromStdString(arg);
        }
        // Skips the digit just used, so the arguments already added are never scanned again.
        ++i;
    }
    return text;
}

}  // namespace kelvo::ui
