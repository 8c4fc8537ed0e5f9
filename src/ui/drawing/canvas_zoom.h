#pragma once
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include "elements/geometry.h"

namespace kelvo::ui {

// Screen pixels per panel dot on the canvas: a whole number from 1 to 8, or the original 2.25.
// Every conversion between the canvas widget's pixels and the panel's dots goes through here.
class CanvasZoom {
public:
    static constexpr int kMinWhole = 1;
    static constexpr int kMaxWhole = 8;

    static CanvasZoom Whole(int pixelsPerDot);
    static CanvasZoom Original() { return CanvasZoom(9, 4, true); }
    // The largest whole zoom at which `dots` fit `area` (at least the smallest one).
    static CanvasZoom Fit(QSize area, QSize dots);

    bool IsOriginal() const { return original_; }
    // Pixels per dot as a number, for labels and scaling.
    double PixelsPerDot() const { return static_cast<double>(num_) / den_; }
    // The next zoom in or out: whole steps, the original between 2 and 3.
    CanvasZoom In() const;
    CanvasZoom Out() const;
    // Device pixels per dot on a screen of `deviceRatio` device pixels per pixel, for drawing: a
    // whole zoom gives every dot the same whole number of device pixels, also at 1.25 or 1.5.
    CanvasZoom OnDevice(double deviceRatio) const;
    // Pixels per dot on that screen, for placing and for the pointer: the device zoom seen back in
    // pixels, so what is drawn and what is hit stay the same dots. The zoom itself at whole ratios.
    CanvasZoom OnScreen(double deviceRatio) const;
    // "400%", or "原始大小" for the original.
    QString Label() const;

    // The first pixel of the dot at `dot` along one axis: at 2.25 the pixels whose centres lie in
    // the dot's span, so four dots take nine pixels without overlap or gap.
    int DotEdge(int dot) const;
    // The dot whose span holds the centre of pixel `pixel`.
    int DotOfPixel(int pixel) const;
    // The pixels `dots` cover.
    QRect PixelsOf(const Rect& dots) const;
    // A point on the panel (pixels from its top-left corner) in dots.
    Point ToDots(QPointF pixel) const;
    // The same point in the editing rules' canvas pixels (2.25 a dot): at a whole zoom the first
    // of the dot's, so that the rules' grid and threshold keep their size in dots at every zoom.
    Point ToCanvasPixels(QPointF pixel) const;

    bool operator==(const CanvasZoom&) const = default;

private:
    constexpr CanvasZoom(int num, int den, bool original = false) : num_(num), den_(den), original_(original) {}
    int num_;  // pixels per dot = num_ / den_
    int den_;
    bool original_;
};

}  // namespace kelvo::ui
