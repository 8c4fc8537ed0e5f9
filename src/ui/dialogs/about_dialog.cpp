/*
 * Builds a fixed dialog: the application icon at 48 by 48 pixels beside the program's name and the
 * given version text, with a single OK button that accepts.
 */
#include "ui/dialogs/about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/widgets/command_icons.h"

namespace kelvo::ui {

CAboutDialog::CAboutDialog(const QString& version, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("关于 Kelvo"));
    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIcon().pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("Kelvo 上位机画面设置工具"), this);
    auto* versionLabel = new QLabel(QStringLiteral("版本号：") + version, this);
    // The object name lets the version label be found by name without a stored pointer.
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(versionLabel);
    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    // Stretch factor 1 gives the two texts all the width left beside the icon.
    row->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

}  // namespace kelvo::ui
