// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLocale>
#include <QMenu>
#include <QSettings>

#include "support/prompter.h"
#include "ui/app/ui_language.h"

namespace kelvo::ui {

void AddLanguageMenu(QMenu& menu, QSettings& settings, Prompter& prompter) {
    QMenu* languages = menu.addMenu(QStringLiteral("语言 / Language"));
    languages->setObjectName(QStringLiteral("languageMenu"));
    // The property marks the submenu's title as a language's own name, which is the same in every
    // language.
    languages->menuAction()->setProperty(kLanguageNameProperty, true);
    auto* group = new QActionGroup(languages);
    // current is the language the running editor shows, because a choice takes effect only on the
    // next start.
    const UiLanguage current = ChooseLanguage(settings, QLocale::system());
    const auto add = [&](const QString& name, UiLanguage language) {
        QAction* act = languages->addAction(name);
        act->setObjectName(QStringLiteral("language_") + LanguageCode(language));
        act->setProperty(kLanguageNameProperty, true);
        act->setCheckable(true);
        act->setChecked(language == current);
        group->addAction(act);
        // The lambda keeps settings and prompter by reference, so both must outlive the menu.
        // Choosing the shown language again still stores it but shows no message.
        QObject::connect(act, &QAction::triggered, languages, [&settings, &prompter, language, current] {
            RememberLanguage(settings, language);
            if (language == current) return;  // back to the language shown: nothing to wait for
            prompter.Message(QCoreApplication::translate("MainFrame", "界面语言将在下次启动时更改。").toStdString(), "",
                             MessageIcon::Information);
        });
    };
    add(QStringLiteral("中文"), UiLanguage::Chinese);
    add(QStringLiteral("English"), UiLanguage::English);
}

}  // namespace kelvo::ui
