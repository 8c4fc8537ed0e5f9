#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <filesystem>

class QCoreApplication;
class QLocale;
class QSettings;

namespace kelvo::ui {

// The language of the editor's texts. The Chinese texts are the source; English comes from
// translations/kelvo_en.qm in the program directory.
enum class UiLanguage { Chinese, English };

// The user's choice in 查看 → 语言 / Language, kept in the settings; read at start-up only.
inline constexpr const char* kLanguageKey = "View/language";
QString LanguageCode(UiLanguage language);  // "zh", "en"

// The remembered choice; without one the system locale: Chinese for a Chinese locale and for the
// bare C/POSIX locale (no language set), English for any other.
UiLanguage ChooseLanguage(const QSettings& settings, const QLocale& system);
void RememberLanguage(QSettings& settings, UiLanguage language);

// Installs the texts of `language` for the editor and for Qt's own widgets, and makes it the
// default locale. False (with a line on stderr) when the English file cannot be loaded; the
// editor then shows its Chinese source texts.
bool LoadTranslations(QCoreApplication& app, UiLanguage language, const std::filesystem::path& programDirectory);

}  // namespace kelvo::ui
