/*
 * Keeps one table that pairs each standard button with the text Qt's platform theme asks for and a
 * Chinese caption, and uses it in two ways. The ChineseButtonTexts helpers set the captions of an
 * existing box's buttons through the editor's StandardButtons translation context.
 * CStandardButtonTranslator answers Qt's own lookups in the QPlatformTheme context, and also
 * supplies a few file-dialog texts from a second table. For every other text it returns an empty
 * string, so Qt asks its other translators.
 */
#include "ui/app/standard_buttons.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstring>

#include "app/document_rules.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

// One row per button: the Qt enum value, the English text matched by strcmp in translate, and the
// Chinese text, which is also the key for the StandardButtons context.
struct ButtonText {
    QDialogButtonBox::StandardButton button;
    const char* source;   // the toolkit's own text, as its platform theme asks for it
    const char* chinese;  // the source of the editor's translations
};

// QT_TRANSLATE_NOOP only marks the texts for extraction and leaves them unchanged, so each entry
// holds the Chinese literal itself.
constexpr ButtonText kButtons[] = {
    {QDialogButtonBox::Ok, "OK", QT_TRANSLATE_NOOP("StandardButtons", "确定")},
    {QDialogButtonBox::Cancel, "Cancel", QT_TRANSLATE_NOOP("StandardButtons", "取消")},
    {QDialogButtonBox::Yes, "&Yes", QT_TRANSLATE_NOOP("StandardButtons", "是(&Y)")},
    {QDialogButtonBox::No, "&No", QT_TRANSLATE_NOOP("StandardButtons", "否(&N)")},
    {QDialogButtonBox::Open, "Open", QT_TRANSLATE_NOOP("StandardButtons", "打开")},
    {QDialogButtonBox::Save, "Save", QT_TRANSLATE_NOOP("StandardButtons", "保存")},
    {QDialogButtonBox::SaveAll, "Save All", QT_TRANSLATE_NOOP("StandardButtons", "全部保存")},
    {QDialogButtonBox::YesToAll, "Yes to &All", QT_TRANSLATE_NOOP("StandardButtons", "全部是(&A)")},
    {QDialogButtonBox::NoToAll, "N&o to All", QT_TRANSLATE_NOOP("StandardButtons", "全部否(&O)")},
    {QDialogButtonBox::Abort, "Abort", QT_TRANSLATE_NOOP("StandardButtons", "中止")},
    {QDialogButtonBox::Retry, "Retry", QT_TRANSLATE_NOOP("StandardButtons", "重试")},
    {QDialogButtonBox::Ignore, "Ignore", QT_TRANSLATE_NOOP("StandardButtons", "忽略")},
    {QDialogButtonBox::Close, "Close", QT_TRANSLATE_NOOP("StandardButtons", "关闭")},
    {QDialogButtonBox::Discard, "Discard", QT_TRANSLATE_NOOP("StandardButtons", "放弃")},
    {QDialogButtonBox::Help, "Help", QT_TRANSLATE_NOOP("StandardButtons", "帮助")},
    {QDialogButtonBox::Apply, "Apply", QT_TRANSLATE_NOOP("StandardButtons", "应用")},
    {QDialogButtonBox::Reset, "Reset", QT_TRANSLATE_NOOP("StandardButtons", "重置")},
    {QDialogButtonBox::RestoreDefaults, "Restore Defaults", QT_TRANSLATE_NOOP("StandardButtons", "恢复默认值")},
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

// Box is QMessageBox or QDialogButtonBox, and the cast turns the button-box enum into the box's
// own, whose values Qt keeps equal. A button the box lacks yields null and is skipped.
template <typename Box>
void SetTexts(Box& box) {
    for (const ButtonText& entry : kButtons) {
        if (QAbstractButton* button = box.button(static_cast<typename Box::StandardButton>(entry.button))) {
            // Looked up in the StandardButtons context, so a loaded translation of that context
            // replaces the Chinese text.
            button->setText(QCoreApplication::translate("StandardButtons", entry.chinese));
        }
    }
}

}  // namespace

QString AppCaption() { return CoreText(DocumentRules::kAppTitle); }

QString ChineseButtonText(QDialogButtonBox::StandardButton button) {
    for (const ButtonText& entry : kButtons) {
        if (entry.button == button) return QCoreApplication::translate("StandardButtons", entry.chinese);
    }
    // A button missing from the table gives an empty string.
    return {};
}

void ChineseButtonTexts(QMessageBox& box) { SetTexts(box); }

void ChineseButtonTexts(QDialogButtonBox& box) { SetTexts(box); }

QString CStandardButtonTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    // A null context or text gets an empty answer, so no translation comes from here.
    if (context == nullptr || sourceText == nullptr) return {};
    // Button texts match only in the QPlatformTheme context and only by exact text: "&Yes"
    // matches, but "Yes" does not.
    if (std::strcmp(context, "QPlatformTheme") == 0) {
        for (const ButtonText& entry : kButtons) {
            // The Chinese literal is returned as is, without going through the StandardButtons
            // translation.
            if (std::strcmp(entry.source, sourceText) == 0) return QString::fromUtf8(entry.chinese);
        }
    }
    // A file-dialog text needs both its context and its source to match.
    for (const ToolkitText& entry : kMissing) {
        if (std::strcmp(entry.context, context) == 0 && std::strcmp(entry.source, sourceText) == 0) {
            return QString::fromUtf8(entry.chinese);
        }
    }
    return {};
}

}  // namespace kelvo::ui
