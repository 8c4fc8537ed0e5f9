#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <string_view>

namespace kelvo::ui {

// A text the Qt-free core made (UTF-8, Chinese: element kinds, protocol names, line settings,
// messages) in the editor's language. A fixed text is translated as it is; a text the core put
// together with values ("文件 … 已被其他程序修改, …") is matched against the patterns listed in
// core_text.cpp and translated with its values. Anything else, such as area names or a project's
// own texts, comes back unchanged.
QString CoreText(std::string_view text);

// The translation context of those texts, for lists of them elsewhere in the editor.
inline constexpr const char* kCoreTextContext = "Core";

}  // namespace kelvo::ui
