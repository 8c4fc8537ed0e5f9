#include "ui/document/recovery_offer.h"

#include <QCoreApplication>

#include "app/document_rules.h"
#include "app/recovery_file.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "support/file_stamp.h"
#include "support/prompter.h"
#include "ui/document/autosave.h"
#include "ui/document/dorva_doc.h"

namespace kelvo::ui {
namespace {

std::string Failed(const char* why) {
    return QCoreApplication::translate("Document", "恢复失败: %1").arg(QString::fromUtf8(why)).toStdString();
}

// Restores one file; the message names the reason when it cannot be read.
bool Restore(const std::filesystem::path& file, CDorvaDoc& doc, CAutosave& autosave, Prompter& prompter) {
    try {
        RecoveryRecord record = ReadRecoveryFile(file);
        doc.Replace(ReadProject(record.project), record.originalPath);
        // A save asks when another program wrote the file since the crashed editor read it; a
        // file of an older editor carries no stamp, so the file as it is now stands for it.
        if (!record.originalPath.empty()) {
            doc.fileWatch().Watch(record.originalPath, record.diskStamp.value_or(StampFile(record.originalPath)));
        }
    } catch (const FileError& e) {
        prompter.Fail(e.failure(), Failed(e.what()));
        return false;
    } catch (const std::exception& e) {
        prompter.Fail({MessageId::RecoveryDamaged, {file.string()}}, Failed(e.what()));
        return false;
    }
    doc.MarkModified();
    // The left file stays until the work is safe in this editor's own file.
    if (autosave.WriteNow()) RemoveRecoveryFile(file);
    return true;
}

}  // namespace

std::string RecoveryQuestion(const std::string& originalPath) {
    const QString name = originalPath.empty() ? QCoreApplication::translate("Document", "未命名的工程")
                                              : QString::fromStdString(originalPath);
    return QCoreApplication::translate("Document",
                                       "发现未保存的工程: %1\n上次程序未正常退出, 是否恢复该工程?\n\n"
                                       "是: 恢复\n否: 丢弃\n取消: 下次启动时再询问")
        .arg(name)
        .toStdString();
}

bool OfferRecovery(const std::vector<std::filesystem::path>& leftFiles, CDorvaDoc& doc, CAutosave& autosave,
                   Prompter& prompter) {
    for (const std::filesystem::path& file : leftFiles) {
        std::string originalPath;
        try {
            originalPath = ReadRecoveryFile(file).originalPath;
        } catch (const std::exception&) {
            continue;  // damaged or gone: nothing to offer, and not ours to delete
        }
        switch (
            prompter.Question(RecoveryQuestion(originalPath), DocumentRules::kAppTitle, QuestionButtons::YesNoCancel)) {
            case Answer::Yes:
                if (Restore(file, doc, autosave, prompter)) return true;
                break;
            case Answer::No: RemoveRecoveryFile(file); break;
            default: break;
        }
    }
    return false;
}

}  // namespace kelvo::ui
