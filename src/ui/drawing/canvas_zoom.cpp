#include "ui/drawing/canvas_zoom.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kelvo::ui {
namespace {

int FloorDiv(long long a, long long b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// A screen's ratio as a fraction over 120 (1.25, 1.5, 4/3, 1.75 and every whole one exactly).
constexpr int kRatioDen = 120;
int RatioNum(double deviceRatio) { return std::max(kRatioDen, static_cast<int>(std::lround(deviceRatio * kRatioDen))); }

}  // namespace

CanvasZoom CanvasZoom::Whole(int pixelsPerDot) { return CanvasZoom(std::clamp(pixelsPerDot, kMinWhole, kMaxWhole), 1); }

CanvasZoom CanvasZoom::Fit(QSize area, QSize dots) {
    if (dots.width() <= 0 || dots.height() <= 0) return Whole(kMinWhole);
    return Whole(std::min(area.width() / dots.width(), area.height() / dots.height()));
}

CanvasZoom CanvasZoom::In() const {
    if (IsOriginal()) return Whole(3);
    if (num_ == 2) return Original();
    return Whole(num_ + 1);
}

CanvasZoom CanvasZoom::Out() const {
    if (IsOriginal()) return Whole(2);
    if (num_ == 3) return Original();
    return Whole(num_ - 1);
}

CanvasZoom CanvasZoom::OnDevice(double deviceRatio) const {
    const int ratio = RatioNum(deviceRatio);
    if (original_) {
        const int g = std::gcd(num_ * ratio, den_ * kRatioDen);
        return CanvasZoom(num_ * ratio / g, den_ * kRatioDen / g, true);
    }
    const long long device = (2LL * num_ * ratio + kRatioDen) / (2LL * kRatioDen);
    return CanvasZoom(std::max(1, static_cast<int>(device)), 1);
}

CanvasZoom CanvasZoom::OnScreen(double deviceRatio) const {
    if (original_) return *this;
    const int ratio = RatioNum(deviceRatio);
    const int device = OnDevice(deviceRatio).num_;
    const int g = std::gcd(device * kRatioDen, ratio);
    return CanvasZoom(device * kRatioDen / g, ratio / g);
}

QString CanvasZoom::Label() const {
    if (IsOriginal()) return QStringLiteral("原始大小");
    return QStringLiteral("%1%").arg(num_ * 100);
}

int CanvasZoom::DotEdge(int dot) const {
    // The first pixel p whose centre p + 0.5 reaches dot * num / den.
    return -FloorDiv(-(2LL * num_ * dot - den_), 2LL * den_);
}

int CanvasZoom::DotOfPixel(int pixel) const { return FloorDiv((2LL * pixel + 1) * den_, 2LL * num_); }

QRect CanvasZoom::PixelsOf(const Rect& dots) const {
    const int left = DotEdge(dots.left);
    const int top = DotEdge(dots.top);
    return QRect(left, top, DotEdge(dots.right) - left, DotEdge(dots.bottom) - top);
}

Point CanvasZoom::ToDots(QPointF pixel) const {
    if (original_) {
        return {DotOfPixel(static_cast<int>(std::floor(pixel.x()))),
                DotOfPixel(static_cast<int>(std::floor(pixel.y())))};
    }
    // On a scaled screen a pixel may hold less than a dot, so the pointer's fraction counts.
    const auto dot = [this](double p) { return static_cast<int>(std::floor(p * den_ / num_)); };
    return {dot(pixel.x()), dot(pixel.y())};
}

Point CanvasZoom::ToCanvasPixels(QPointF pixel) const {
    const auto whole = [](double p) { return static_cast<int>(std::floor(p)); };
    if (IsOriginal()) return {whole(pixel.x()), whole(pixel.y())};
    // The first rules' pixel of the dot under the pointer: a move of n dots is a move of exactly
    // as many rules' pixels as n dots take, so the grid and the threshold count whole dots.
    const Point dot = ToDots(pixel);
    return {DotsToPixels(dot.x), DotsToPixels(dot.y)};
}

}  // namespace kelvo::ui
