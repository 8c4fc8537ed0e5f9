#pragma once
#include <QDialog>

namespace kelvo::ui {

// "关于 Kelvo": the program's name and the version text from "config.ini".
class CAboutDialog : public QDialog {
    Q_OBJECT
public:
    CAboutDialog(const QString& version, QWidget* parent = nullptr);
};

}  // namespace kelvo::ui
