#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later

class QMenu;
class QSettings;

namespace kelvo {
class Prompter;
}

namespace kelvo::ui {

// Adds "语言 / Language" with "中文" and "English" to `menu`, each named in its own language so
// that a user who cannot read the current one finds it. A choice is remembered in the settings and
// takes effect on the next start; a message says so.
void AddLanguageMenu(QMenu& menu, QSettings& settings, Prompter& prompter);

// Marks a widget's or action's text as a language's own name, shown the same in every language.
inline constexpr const char* kLanguageNameProperty = "kelvoLanguageName";

}  // namespace kelvo::ui
