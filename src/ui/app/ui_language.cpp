// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/ui_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <cstdio>

#include "ui/app/chinese_translations.h"

namespace kelvo::ui {

QString LanguageCode(UiLanguage language) {
    // Any language other than English gives "zh".
    return language == UiLanguage::English ? QStringLiteral("en") : QStringLiteral("zh");
}

UiLanguage ChooseLanguage(const QSettings& settings, const QLocale& system) {
    // A stored value matching neither code, such as "fr", falls through to the system locale.
    const QString chosen = settings.value(QLatin1String(kLanguageKey)).toString();
    if (chosen == LanguageCode(UiLanguage::English)) return UiLanguage::English;
    if (chosen == LanguageCode(UiLanguage::Chinese)) return UiLanguage::Chinese;
    const QLocale::Language language = system.language();
    // The C locale counts as Chinese, so a system without a language setting gets the source
    // texts.
    return language == QLocale::Chinese || language == QLocale::C ? UiLanguage::Chinese : UiLanguage::English;
}

void RememberLanguage(QSettings& settings, UiLanguage language) {
    settings.setValue(QLatin1String(kLanguageKey), LanguageCode(language));
}

bool LoadTranslations(QCoreApplication& app, UiLanguage language, const std::filesystem::path& programDirectory) {
    // Chinese needs no file from the program directory, so this branch always reports success.
    if (language == UiLanguage::Chinese) {
        LoadChineseTranslations(app);
        return true;
    }
    // Qt's own texts are English already.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString folder = QString::fromStdString((programDirectory / "translations").string());
    // Parented to the app, so once installed it lives as long as the application.
    auto* english = new QTranslator(&app);
    // On failure the translator is deleted and nothing is installed, so the Chinese texts show;
    // the default locale has already been set to English.
    if (!english->load(QStringLiteral("kelvo_en"), folder)) {
        std::fprintf(stderr, "kelvo: cannot load the English translation from %s\n", qPrintable(folder));
        delete english;
        return false;
    }
    QCoreApplication::installTranslator(english);
    return true;
}

}  // namespace kelvo::ui
