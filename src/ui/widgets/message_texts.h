#pragma once
#include <QString>

#include "support/failure.h"

namespace kelvo::ui {

// The text of a core failure in the editor's language (the Chinese texts are the source), its
// arguments filled in; the editor's one table of them.
QString ChineseText(const Failure& failure);
// The pattern alone ("打开文件%1时出错! (%2)"); empty for an id without a text.
QString ChinesePattern(MessageId id);
// The system's reason for an error number ("文件不存在", "没有权限", …).
QString SystemReason(int error);

}  // namespace kelvo::ui
