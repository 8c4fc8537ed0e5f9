#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>

#include "project/old_import.h"

namespace kelvo::ui {

// What an old project's import could not carry over as it was, in the editor's language: a
// heading, then one line per note naming the screen and the element by its kind ("画面 3 文本:
// 文字串由 40 字节截短为 32 字节"). Empty when everything came across.
QString ImportNotesText(const OldImportSummary& summary);

}  // namespace kelvo::ui
