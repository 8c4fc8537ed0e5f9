#pragma once
#include <QDialogButtonBox>
#include <QString>
#include <QTranslator>

class QMessageBox;

namespace kelvo::ui {

// The one caption of every message box of the editor.
QString AppCaption();

// The caption of a standard button in the editor's language ("确定", "取消", "是(&Y)", … in
// Chinese); one table for the whole editor, also where Qt's own translation lacks a text.
QString ChineseButtonText(QDialogButtonBox::StandardButton button);
// Sets every standard button of the box to its caption from that table.
void ChineseButtonTexts(QMessageBox& box);
void ChineseButtonTexts(QDialogButtonBox& box);

// Answers the toolkit's standard button texts (message boxes, button boxes, file dialogs)
// from the table above, and the few file-dialog texts Qt's translation lacks; every other text
// goes on to Qt's own translation.
class CStandardButtonTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};

}  // namespace kelvo::ui
