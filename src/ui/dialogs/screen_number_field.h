#pragma once
#include <cstdint>

class QWidget;

namespace kelvo::ui {
class CNumEdit;

// The screen dialogs' number field: `box` with its spin arrows, bound to `number`, range 1 to
// 65535, showing `preset`. Returns the row holding both.
QWidget* ScreenNumberField(CNumEdit& box, std::uint16_t& number, int preset);

}  // namespace kelvo::ui
