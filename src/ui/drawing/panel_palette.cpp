/*
 * Both palettes are function-local statics built once on first use, so the pointer a PanelLook
 * holds stays valid for the program's life.
 */
#include "ui/drawing/panel_palette.h"

namespace kelvo::ui {

const PanelPalette& PanelPalette::Standard() {
    static const PanelPalette palette{QColor(178, 196, 160), QColor(32, 42, 48), QColor(164, 182, 147),
                                      QColor(120, 150, 110), QColor(0, 96, 230)};
    return palette;
}

const PanelPalette& PanelPalette::HighContrast() {
    static const PanelPalette palette{QColor(255, 255, 255), QColor(0, 0, 0), QColor(225, 225, 225),
                                      QColor(150, 150, 220), QColor(230, 0, 120)};
    return palette;
}

}  // namespace kelvo::ui
