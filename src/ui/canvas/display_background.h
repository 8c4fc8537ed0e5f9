#pragma once
#include <QImage>

#include "elements/geometry.h"

namespace kelvo::ui {

// Our picture of the panel's blank display: the greenish-grey glass, a little lighter towards the
// top, with the faint grid of its dots. Drawn by code, once per canvas size.
QImage DisplayBackground(CanvasSize canvas);

}  // namespace kelvo::ui
