#pragma once
#include <QColor>

#include "elements/painter.h"

namespace kelvo::ui {

// The colours the panel is shown in, wherever the editor shows it: the canvas, the virtual
// panel window and pictures of both. Elements draw in set and clear dots; this says how they look.
struct PanelPalette {
    QColor ground;  // a clear dot: the panel's glass
    QColor dot;     // a set dot
    QColor gap;     // the thin line between neighbouring dots, seen from three pixels a dot up
    QColor cells;   // the faint grid of 8 x 16-dot character cells, when it is on
    QColor frame;   // the selection's outline, a colour the panel never shows

    // A green-grey glass with dark blue-black dots, like the panel's own display.
    static const PanelPalette& Standard();
    // Black dots on white, for poor screens and poor eyes.
    static const PanelPalette& HighContrast();

    // The colour of a dot an element drew in `color`: set dots in `dot`, everything else clear.
    QRgb Of(Color color) const { return color == kDotOn ? dot.rgb() : ground.rgb(); }
};

}  // namespace kelvo::ui
