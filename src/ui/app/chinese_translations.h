#pragma once

class QCoreApplication;

namespace kelvo::ui {

// Puts the toolkit's own texts (file dialogs, context menus of text boxes, standard buttons) into
// Chinese: Qt's translation "qtbase_zh_CN" where it is installed, the editor's table of button
// captions over it, and Chinese as the default locale. False when Qt's translation is missing
// (the buttons are Chinese all the same).
bool LoadChineseTranslations(QCoreApplication& app);

}  // namespace kelvo::ui
