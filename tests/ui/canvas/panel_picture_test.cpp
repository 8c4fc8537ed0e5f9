#include <QDir>
#include <QImage>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "elements/bar.h"
#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "elements/tide.h"
#include "fixtures/raster_painter.h"
#include "ui/drawing/panel_picture.h"
#include "ui_test_paths.h"

namespace kelvo {
namespace {

constexpr int kProtocol = 46;

std::optional<Bytes> ReadFont(const char* name) {
    std::ifstream in((test_paths::ProgramDir() / name).string(), std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Adds an element at (x, y) dots after `set` has given it its fields.
template <class T, class Set>
void Add(std::vector<std::unique_ptr<CBase>>& all, std::unique_ptr<T> e, int x, int y, Set set) {
    set(*e);
    e->x = x;
    e->y = y;
    e->Place(DotsToPixels(x), DotsToPixels(y));
    all.push_back(std::move(e));
}

MonoBitmap Ring(int size) {
    MonoBitmap image{size, size, Bytes(MonoStride(size) * static_cast<std::size_t>(size), 0)};
    const int c = size / 2;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const int d2 = (row - c) * (row - c) + (column - c) * (column - c);
            if (d2 < 64 || d2 > 121) continue;
            image.bits[static_cast<std::size_t>(size - 1 - row) * MonoStride(size) +
                       static_cast<std::size_t>(column / 8)] |= static_cast<std::uint8_t>(0x80u >> (column % 8));
        }
    }
    return image;
}

// One screen with every kind, in the states that look different.
std::vector<std::unique_ptr<CBase>> EveryKind() {
    std::vector<std::unique_ptr<CBase>> all;
    const auto keep = [](auto&) {};
    Add(all, std::make_unique<CChars>(kProtocol, Point{}, std::string(CChars::kNewText)), 0, 0, keep);
    Add(all, std::make_unique<CChars>(kProtocol, Point{}, "Ab"), 0, 20, [](CChars& e) {
        e.doubleSize = 1;
        e.inverse = 1;
    });
    Add(all, std::make_unique<CRegister>(kProtocol), 52, 0, [](CRegister& e) {
        e.decimals = 2;
        e.signedValue = 1;
    });
    Add(all, std::make_unique<CDynamic>(kProtocol), 112, 0, [](CDynamic& e) {
        e.texts.assign(64, "");
        e.texts[0] =
            "\xB6\xAF\xCC\xAC"
            "abc";  // "动态abc"
    });
    for (int i = 0; i < 4; ++i) {
        Add(all, std::make_unique<CLight>(kProtocol), 36 + 18 * (i % 2), 20 + 18 * (i / 2), [i](CLight& e) {
            e.symbol = static_cast<std::uint8_t>(i / 2);
            e.inverse = static_cast<std::uint8_t>(i % 2);
        });
    }
    Add(all, std::make_unique<CFunction>(kProtocol), 74, 20, [](CFunction& e) {
        e.symbol = 6;
        e.hand = 1;
    });
    Add(all, std::make_unique<CFunction>(kProtocol), 108, 20, [](CFunction& e) {
        e.symbol = 8;
        e.inverse = 1;
    });
    Add(all, std::make_unique<CFunction>(kProtocol), 126, 20, [](CFunction& e) { e.invisible = 1; });
    Add(all, std::make_unique<CDoVuzaPic>(kProtocol, Point{}, Ring(24)), 146, 18, keep);
    Add(all, std::make_unique<CBar>(kProtocol), 174, 18, [](CBar& e) { e.height = 44; });
    Add(all, std::make_unique<CBar>(kProtocol), 74, 44, [](CBar& e) {
        e.direction = CBar::kRight;
        e.width = 40;
        e.height = 16;
    });
    Add(all, std::make_unique<CTide>(kProtocol), 120, 44, [](CTide& e) {
        e.width = 50;
        e.height = 20;
    });
    return all;
}

// The dot whose cell holds the centre of pixel `p` (p >= 0).
int DotOf(int p) { return (4 * p + 2) / 9; }

}  // namespace
}  // namespace kelvo

using namespace kelvo;
using namespace kelvo::ui;

class PanelPictureTest : public QObject {
    Q_OBJECT
private slots:
    // The canvas's picture at a whole zoom: every dot an even block in the palette's colour of the
    // raster painter's dot, whatever the gap and grid lines on its first row and column.
    void panelPictureShowsTheRasterDotsAtEveryWholeZoom() {
        const auto elements = EveryKind();
        RasterPainter raster({0, 0, 192, 64});
        ui::DotRaster dots(192, 64);
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            (*it)->Draw(raster, {});
            (*it)->Draw(dots, {});
        }
        for (int z = ui::CanvasZoom::kMinWhole; z <= ui::CanvasZoom::kMaxWhole; ++z) {
            for (const ui::PanelPalette* palette : {&ui::PanelPalette::Standard(), &ui::PanelPalette::HighContrast()}) {
                // At one pixel a dot a grid line is the dot's only pixel.
                const QImage picture = ui::PanelPicture(dots, {ui::CanvasZoom::Whole(z), palette, z > 1});
                QCOMPARE(picture.size(), QSize(192 * z, 64 * z));
                int mismatches = 0;
                for (int y = 0; y < 64; ++y) {
                    for (int x = 0; x < 192; ++x) {
                        const Color dot = raster.At(x, y);
                        const QRgb expected = palette->Of(dot == RasterPainter::kUnpainted ? kDotOff : dot);
                        // The last pixel of a dot is never a gap or grid line.
                        if (picture.pixel(x * z + z - 1, y * z + z - 1) != expected) ++mismatches;
                    }
                }
                QCOMPARE(mismatches, 0);
            }
        }
    }

    // At the original 2.25 pixels a dot every pixel shows the colour of the dot its centre lies
    // in, as the raster painter has it; the picture is left in the build folder to look at.
    void showsTheRasterDotsAtTwoAndAQuarterPixels() {
        const auto doubleByte = ReadFont("QeRovakCh.dll");
        const auto singleByte = ReadFont("QeRovakEn.dll");
        DrawContext ctx;
        if (doubleByte) ctx.doubleByteFont = std::span<const std::uint8_t>(*doubleByte);
        if (singleByte) ctx.singleByteFont = std::span<const std::uint8_t>(*singleByte);
        const auto elements = EveryKind();

        RasterPainter raster({0, 0, 192, 64});
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) (*it)->Draw(raster, ctx);
        QCOMPARE(raster.StrayDots(), 0);
        const QImage image = ui::PanelPicture(192, 64, {}, [&](Painter& dots) {
            for (auto it = elements.rbegin(); it != elements.rend(); ++it) (*it)->Draw(dots, ctx);
        });
        QCOMPARE(image.size(), QSize(432, 144));

        int mismatches = 0;
        for (int py = 0; py < image.height(); ++py) {
            for (int px = 0; px < image.width(); ++px) {
                const Color dot = raster.At(DotOf(px), DotOf(py));
                const QColor expected(
                    ui::PanelPalette::Standard().Of(dot == RasterPainter::kUnpainted ? kDotOff : dot));
                if (image.pixelColor(px, py) != expected) ++mismatches;
            }
        }
        QCOMPARE(mismatches, 0);

        QDir().mkpath(kelvo::ui_test::QBinary("pictures"));
        const QString path = kelvo::ui_test::QBinary("pictures/panel_picture.png");
        QVERIFY(image.scaled(image.size() * 2).save(path));
        qInfo("every element kind drawn: %s", qPrintable(path));
    }
};

QTEST_MAIN(PanelPictureTest)
#include "panel_picture_test.moc"
