#include "elements/painter.h"

namespace kelvo {

void DrawDottedFrame(Painter& painter, int left, int top, int right, int bottom) {
    constexpr Color kGrey{192, 192, 192};
    painter.Line({left, top}, {right, top}, kGrey, PenStyle::Dotted);
    painter.Line({right, top}, {right, bottom}, kGrey, PenStyle::Dotted);
    painter.Line({right, bottom}, {left, bottom}, kGrey, PenStyle::Dotted);
    painter.Line({left, bottom}, {left, top}, kGrey, PenStyle::Dotted);
}

void DrawFrame(Painter& painter, int left, int top, int right, int bottom) {
    constexpr Color kDark{64, 64, 64};
    painter.Line({left, top}, {right - 1, top}, kDark, PenStyle::Solid);
    painter.Line({right - 1, top}, {right - 1, bottom - 1}, kDark, PenStyle::Solid);
    painter.Line({right - 1, bottom - 1}, {left, bottom - 1}, kDark, PenStyle::Solid);
    painter.Line({left, bottom - 1}, {left, top}, kDark, PenStyle::Solid);
}

}  // namespace kelvo
