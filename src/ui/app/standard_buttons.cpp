#include "ui/app/standard_buttons.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstring>

#include "app/document_rules.h"

namespace kelvo::ui {
namespace {

struct ButtonText {
    QDialogButtonBox::StandardButton button;
    const char* source;  // the toolkit's own text, as its platform theme asks for it
    const char* chinese;
};

constexpr ButtonText kButtons[] = {
    {QDialogButtonBox::Ok, "OK", "确定"},
    {QDialogButtonBox::Cancel, "Cancel", "取消"},
    {QDialogButtonBox::Yes, "&Yes", "是(&Y)"},
    {QDialogButtonBox::No, "&No", "否(&N)"},
    {QDialogButtonBox::Open, "Open", "打开"},
    {QDialogButtonBox::Save, "Save", "保存"},
    {QDialogButtonBox::SaveAll, "Save All", "全部保存"},
    {QDialogButtonBox::YesToAll, "Yes to &All", "全部是(&A)"},
    {QDialogButtonBox::NoToAll, "N&o to All", "全部否(&O)"},
    {QDialogButtonBox::Abort, "Abort", "中止"},
    {QDialogButtonBox::Retry, "Retry", "重试"},
    {QDialogButtonBox::Ignore, "Ignore", "忽略"},
    {QDialogButtonBox::Close, "Close", "关闭"},
    {QDialogButtonBox::Discard, "Discard", "放弃"},
    {QDialogButtonBox::Help, "Help", "帮助"},
    {QDialogButtonBox::Apply, "Apply", "应用"},
    {QDialogButtonBox::Reset, "Reset", "重置"},
    {QDialogButtonBox::RestoreDefaults, "Restore Defaults", "恢复默认值"},
};

// Texts of the file dialogs that Qt's own Chinese translation lacks.
struct ToolkitText {
    const char* context;
    const char* source;
    const char* chinese;
};

constexpr ToolkitText kMissing[] = {
    {"QAbstractFileIconProvider", "Folder", "文件夹"},
    {"QAbstractFileIconProvider", "File Folder", "文件夹"},
    {"QAbstractFileIconProvider", "Drive", "驱动器"},
    {"QAbstractFileIconProvider", "File", "文件"},
};

template <typename Box>
void SetTexts(Box& box) {
    for (const ButtonText& entry : kButtons) {
        if (QAbstractButton* button = box.button(static_cast<typename Box::StandardButton>(entry.button))) {
            button->setText(QString::fromUtf8(entry.chinese));
        }
    }
}

}  // namespace

QString AppCaption() {
    return QString::fromUtf8(DocumentRules::kAppTitle.data(), static_cast<qsizetype>(DocumentRules::kAppTitle.size()));
}

QString ChineseButtonText(QDialogButtonBox::StandardButton button) {
    for (const ButtonText& entry : kButtons) {
        if (entry.button == button) return QString::fromUtf8(entry.chinese);
    }
    return {};
}

void ChineseButtonTexts(QMessageBox& box) { SetTexts(box); }

void ChineseButtonTexts(QDialogButtonBox& box) { SetTexts(box); }

QString CStandardButtonTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (context == nullptr || sourceText == nullptr) return {};
    if (std::strcmp(context, "QPlatformTheme") == 0) {
        for (const ButtonText& entry : kButtons) {
            if (std::strcmp(entry.source, sourceText) == 0) return QString::fromUtf8(entry.chinese);
        }
    }
    for (const ToolkitText& entry : kMissing) {
        if (std::strcmp(entry.context, context) == 0 && std::strcmp(entry.source, sourceText) == 0) {
            return QString::fromUtf8(entry.chinese);
        }
    }
    return {};
}

}  // namespace kelvo::ui
