/*
 * Sets Chinese as the default locale even when Qt's own Chinese translation cannot be found,
 * installs that translation when it loads, and installs the editor's button translator on top.
 */
#include "ui/app/chinese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/app/standard_buttons.h"

namespace kelvo::ui {

bool LoadChineseTranslations(QCoreApplication& app) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    // Parented to the app, which deletes it, so it is freed even when loading fails and it is
    // never installed.
    auto* qt = new QTranslator(&app);
    const bool loaded = qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) QCoreApplication::installTranslator(qt);
    // Installed last, asked first: the editor's button captions win over Qt's.
    QCoreApplication::installTranslator(new CStandardButtonTranslator(&app));
    return loaded;
}

}  // namespace kelvo::ui
