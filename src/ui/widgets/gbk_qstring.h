#pragma once
// The one bridge between the project's GBK texts and Qt's.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "support/gbk.h"

namespace kelvo::ui {

// A GBK text of the project as Qt shows it.
inline QString GbkToQString(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }

// Qt's text as GBK; nullopt when GBK cannot hold one of its characters.
inline std::optional<std::string> QStringToGbk(const QString& text) { return Utf8ToGbk(text.toStdString()); }

}  // namespace kelvo::ui
