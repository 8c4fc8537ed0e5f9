#pragma once
#include <QImage>
#include <functional>

#include "elements/painter.h"
#include "ui/drawing/canvas_zoom.h"
#include "ui/drawing/dot_raster.h"
#include "ui/drawing/panel_palette.h"

namespace kelvo::ui {

// How the panel's dots are shown: zoom, colours, and the character-cell grid.
struct PanelLook {
    CanvasZoom zoom = CanvasZoom::Original();
    const PanelPalette* palette = &PanelPalette::Standard();
    bool cellGrid = false;
};

// The dots at the look's zoom in its palette: each dot an even block of pixels at a whole zoom,
// a thin gap between neighbours from three pixels a dot up, the 8 x 16 cell grid (over clear dots)
// when asked for.
QImage PanelPicture(const DotRaster& dots, const PanelLook& look);

// What `draw` paints on a blank panel of `widthDots` x `heightDots`, as PanelPicture shows it.
// The one way the editor's windows picture the panel.
QImage PanelPicture(int widthDots, int heightDots, const PanelLook& look, const std::function<void(Painter&)>& draw);

}  // namespace kelvo::ui
