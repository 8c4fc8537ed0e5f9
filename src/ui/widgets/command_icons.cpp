/*
 * Draws the toolbar icons, the window icon and the splash picture with QPainter at run time.
 * CommandIcon paints onto a transparent 16-pixel pixmap and passes it to four functions in turn,
 * for file, edit, element and tool commands. Each switches on the id and draws nothing for ids
 * outside its group, so at most one of them paints. Small helpers draw shared parts: a page, a
 * display with its stand, centred bold letters and a round badge in the lower-right corner. The
 * colours are shared constants at file scope.
 */
#include "ui/widgets/command_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace kelvo::ui {
namespace {

// The side of every command icon in pixels; Letters also centres its text in a square of this
// size.
constexpr int kSize = 16;
const QColor kInk(0x20, 0x30, 0x50);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kAccent(0x1e, 0x78, 0xc8);
const QColor kWarm(0xe0, 0x8a, 0x1e);
const QColor kRed(0xc8, 0x28, 0x28);
const QColor kGreen(0x2a, 0x9a, 0x3c);

// Callers pass rectangles at .5 offsets, such as (2.5, 1.5). With antialiasing on, the 1-pixel pen
// then falls on whole pixels instead of blurring across two.
void Page(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// A 13 by 9 display. The line at x 8 from y 11.5 to 14.5 is its neck, and the line at y 14.5 from
// x 5 to 11 is its foot.
void Screen(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xd8, 0xe8, 0xf4));
    p.drawRect(QRectF(1.5, 2.5, 13, 9));
    p.drawLine(QPointF(5, 14.5), QPointF(11, 14.5));
    p.drawLine(QPointF(8, 11.5), QPointF(8, 14.5));
}

// Changes the painter's font and pen and leaves them set, so anything drawn later in the same icon
// inherits them.
void Letters(QPainter& p, const QString& text, const QColor& color, int pixelSize = 9) {
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

// An 8-pixel disc filling the lower-right quarter from (8,8) to (16,16), with its sign centred at
// (12,12). Any sign other than "+" or "x" draws a single horizontal stroke.
void Badge(QPainter& p, const QColor& color, const QString& sign) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(QRectF(8, 8, 8, 8));
    p.setPen(QPen(Qt::white, 1.5));
    if (sign == "+") {
        p.drawLine(QPointF(10, 12), QPointF(14, 12));
        p.drawLine(QPointF(12, 10), QPointF(12, 14));
    } else if (sign == "x") {
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
        p.drawLine(QPointF(14, 10), QPointF(10, 14));
    } else {
        p.drawLine(QPointF(10, 12), QPointF(14, 12));
    }
}

// Paints only NewProject, Open and Save; every other id falls to default and leaves the pixmap
// untouched.
void DrawFile(QPainter& p, CommandId id) {
    switch (id) {
        case CommandId::NewProject:
            Page(p, QRectF(2.5, 1.5, 10, 13));
            // The badge is drawn after the page so that it covers the page's lower-right corner.
            Badge(p, kGreen, "+");
            break;
        case CommandId::Open:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xf0, 0xc8, 0x50));
            p.drawRect(QRectF(1.5, 4.5, 13, 9));
            p.setBrush(QColor(0xf8, 0xe0, 0x90));
            // The lighter four-sided shape is drawn over the darker rectangle and shifted right at
            // the top, at y 7.5, against the bottom, at y 13.5.
            p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
            break;
        case CommandId::Save:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kAccent);
            // A filled square with two paper rectangles, one against the top edge and one against
            // the bottom.
            p.drawRect(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(kPaper);
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.drawRect(QRectF(3.5, 9.5, 9, 5));
            break;
        default: break;
    }
}

// Covers DeleteElement, Copy, Paste and About.
void DrawEdit(QPainter& p, CommandId id) {
    switch (id) {
        case CommandId::DeleteElement:
            // A 2.5-wide pen with round caps draws the cross without a box behind it.
            p.setPen(QPen(kRed, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case CommandId::Copy:
            Page(p, QRectF(1.5, 1.5, 8, 10));
            // The second page is drawn last, so it covers part of the first.
            Page(p, QRectF(6.5, 4.5, 8, 10));
            break;
        case CommandId::Paste:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xc0, 0x90, 0x50));
            p.drawRect(QRectF(2.5, 2.5, 10, 12));
            Page(p, QRectF(5.5, 5.5, 8, 9));
            p.setBrush(kInk);
            // The dark block straddles the board's top edge and is drawn last so it lies over both
            // the board and the page.
            p.drawRect(QRectF(5.5, 1.5, 4, 2));
            break;
        case CommandId::About:
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            // A white "?" at 11 pixels, centred over the 14-pixel disc.
            Letters(p, QStringLiteral("?"), Qt::white, 11);
            break;
        default: break;
    }
}

// Covers only the insert commands it lists; any other insert kind gets a transparent icon.
void DrawElement(QPainter& p, CommandId id) {
    switch (id) {
        case CommandId::InsertLight:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xf8, 0xd0, 0x30));
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
            break;
        case CommandId::InsertFunctionKey:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xe4, 0xe4, 0xe4));
            p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 2, 2);
            Letters(p, QStringLiteral("F"), kInk);
            break;
        // InsertText draws a single large letter and nothing else.
        case CommandId::InsertText: Letters(p, QStringLiteral("A"), kInk, 14); break;
        case CommandId::InsertDynamic:
            Letters(p, QStringLiteral("A"), kAccent, 12);
            p.setPen(QPen(kWarm, 1.5));
            p.drawLine(QPointF(1, 14), QPointF(15, 14));
            break;
        case CommandId::InsertRegister:
            p.setPen(QPen(kInk, 1));
            p.setBrush(kPaper);
            p.drawRect(QRectF(0.5, 3.5, 15, 9));
            // At 8 pixels, two digits fit inside the 15-pixel-wide box.
            Letters(p, QStringLiteral("12"), kInk, 8);
            break;
        case CommandId::InsertBar:
            p.setPen(Qt::NoPen);
            p.setBrush(kAccent);
            // Three bars share a baseline at y 14, with heights 6, 10 and 8.
            p.drawRect(QRectF(2, 8, 3, 6));
            p.drawRect(QRectF(6.5, 4, 3, 10));
            p.drawRect(QRectF(11, 6, 3, 8));
            break;
        case CommandId::InsertTrend:
            p.setPen(QPen(kInk, 1));
            p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
            p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
            p.setPen(QPen(kRed, 1.5));
            // The axes are drawn first in ink, then the red line over them.
            p.drawPolyline(QPolygonF({QPointF(3, 11), QPointF(6, 6), QPointF(9, 9), QPointF(14, 3)}));
            break;
        case CommandId::InsertPicture:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xd0, 0xe8, 0xff));
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            // The ground shape and the small disc are drawn without a pen over the framed sky.
            p.drawPolygon(QPolygonF({QPointF(2, 13), QPointF(7, 7), QPointF(10, 10), QPointF(12, 8), QPointF(14, 13)}));
            p.setBrush(kWarm);
            p.drawEllipse(QRectF(10, 4, 3, 3));
            break;
        default: break;
    }
}

// Covers the screen commands, panel settings, the alarm list and download.
void DrawTool(QPainter& p, CommandId id) {
    switch (id) {
        case CommandId::NewScreen:
            Screen(p);
            Badge(p, kGreen, "+");
            break;
        case CommandId::CopyScreen:
            Screen(p);
            Badge(p, kAccent, "+");
            p.setPen(QPen(Qt::white, 1));
            break;
        case CommandId::DeleteScreen:
            Screen(p);
            Badge(p, kRed, "x");
            break;
        case CommandId::ScreenProperties:
            Screen(p);
            Letters(p, QStringLiteral("i"), kAccent, 8);
            break;
        case CommandId::PanelSettings:
            p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
            // Four 14-pixel strokes turned by 0, 45, 90 and 135 degrees about (8,8) form eight
            // spokes; save and restore undo each turn. The paper disc drawn after them covers the
            // hub.
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.translate(8, 8);
                p.rotate(45.0 * i);
                p.drawLine(QPointF(-7, 0), QPointF(7, 0));
                p.restore();
            }
            p.setPen(QPen(kInk, 1));
            p.setBrush(kPaper);
            p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
            break;
        case CommandId::AlarmList:
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xf8, 0xd0, 0x30));
            // The "!" is centred in the 16-pixel square, inside the triangle.
            p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(15, 14.5), QPointF(1, 14.5)}));
            Letters(p, QStringLiteral("!"), kInk, 9);
            break;
        case CommandId::Download:
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            // An arrow pointing down to (8,13), with a bar below it at y 14.
            p.drawPolygon(QPolygonF({QPointF(5, 1), QPointF(11, 1), QPointF(11, 7), QPointF(14, 7), QPointF(8, 13),
                                     QPointF(2, 7), QPointF(5, 7)}));
            p.setBrush(kInk);
            p.drawRect(QRectF(2, 14, 12, 2));
            break;
        default: break;
    }
}

// The fourteen listed commands, plus any command that InsertKindOf maps to an insert kind, get an
// icon.
bool HasButton(CommandId id) {
    switch (id) {
        case CommandId::NewProject:
        case CommandId::Open:
        case CommandId::Save:
        case CommandId::DeleteElement:
        case CommandId::Copy:
        case CommandId::Paste:
        case CommandId::About:
        case CommandId::NewScreen:
        case CommandId::CopyScreen:
        case CommandId::DeleteScreen:
        case CommandId::ScreenProperties:
        case CommandId::PanelSettings:
        case CommandId::AlarmList:
        case CommandId::Download: return true;
        default: return InsertKindOf(id).has_value();
    }
}

}  // namespace

QIcon CommandIcon(CommandId id) {
    // Commands without a button get a null QIcon.
    if (!HasButton(id)) return {};
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Antialiasing is what the half-pixel coordinates in the drawing functions rely on.
    p.setRenderHint(QPainter::Antialiasing);
    DrawFile(p, id);
    DrawEdit(p, id);
    DrawElement(p, id);
    DrawTool(p, id);
    // Painting is ended before the pixmap is wrapped in the icon.
    p.end();
    return QIcon(pixmap);
}

// A 48-pixel picture: a rounded case, a display window in it, and a row of round keys below.
QIcon ApplicationIcon() {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0x30, 0x38, 0x40));
    p.drawRoundedRect(QRectF(2, 8, 44, 32), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xd0, 0x5c));
    p.drawRect(QRectF(7, 13, 34, 16));
    p.setBrush(kWarm);
    // i from 0 to 3 places 5-pixel keys at x 8, 17, 26 and 35.
    for (int i = 0; i < 4; ++i) p.drawEllipse(QRectF(8 + 9 * i, 32, 5, 5));
    return QIcon(pixmap);
}

QPixmap SplashPicture() {
    QPixmap pixmap(420, 220);
    pixmap.fill(QColor(0x1c, 0x2c, 0x44));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The panel's display: a green field of dots.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xd0, 0x5c));
    p.drawRoundedRect(QRectF(30, 40, 192, 64), 3, 3);
    p.setBrush(QColor(0x2c, 0x44, 0x1c));
    // 24 columns and 8 rows of cells, spaced 7.8 and 7.3 apart. A cell gets a dot when 7x+3y is
    // divisible by 5, for example (0,0) and (1,1), where 7+3 is 10. The last cell ends at x 217.4
    // and y 99.1, inside the field.
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 8; ++y) {
            if ((x * 7 + y * 3) % 5 == 0) p.drawRect(QRectF(34 + x * 7.8, 44 + y * 7.3, 4, 4));
        }
    }
    QFont font = p.font();
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    // The name and subtitle sit to the right of the display, from x 240.
    p.drawText(QRect(240, 40, 170, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvo"));
    font.setPixelSize(16);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRect(240, 80, 170, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("画面设置工具"));
    // The caption line is drawn in a muted colour below the display.
    p.setPen(QColor(0xa0, 0xb0, 0xc8));
    p.drawText(QRect(30, 150, 360, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kelvo 上位机画面设置工具"));
    return pixmap;
}

}  // namespace kelvo::ui
