/*
 * Lays the panel's keys out as a grid of buttons that never take focus, each turning its press and
 * release into keyPressed and keyReleased. KeyOf maps keys of the computer onto panel keys for
 * windows that take keyboard input, and KeyboardHelp states that same mapping as the buttons'
 * tooltip.
 */
#include "ui/download/panel_keypad.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace kelvo::ui {
namespace {

using K = PanelKey;

// Rows of the keypad: function and arrow keys, then the number block.
constexpr std::array<std::array<K, 5>, 4> kRows{{
    {K::Esc, K::Up, K::Set, K::Alm, K::Clr},
    {K::Left, K::Down, K::Right, K::Ent, K::PlusMinus},
    {K::D7, K::D8, K::D9, K::D0, K::D1},
    {K::D2, K::D3, K::D4, K::D5, K::D6},
}};

}  // namespace

CPanelKeypad::CPanelKeypad(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        for (std::size_t c = 0; c < kRows[r].size(); ++c) {
            const K key = kRows[r][c];
            const std::string_view caption = PanelKeyCaption(key);
            // The caption is UTF-8 text, converted with its explicit length.
            auto* b = new QPushButton(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), this);
            // Each button can be found by the object name "key_" followed by the key's name.
            b->setObjectName(
                QStringLiteral("key_%1").arg(QString::fromLatin1(PanelKeyName(key).data(), PanelKeyName(key).size())));
            b->setFocusPolicy(Qt::NoFocus);  // the computer's keys stay with the panel
            b->setMinimumSize(44, 32);
            b->setToolTip(KeyboardHelp());
            connect(b, &QPushButton::pressed, this, [this, key] { emit keyPressed(key); });
            connect(b, &QPushButton::released, this, [this, key] { emit keyReleased(key); });
            // Stored by the key's numeric value, which is how button(key) finds it; every key of
            // kRows fills its own slot.
            buttons_[static_cast<std::size_t>(key)] = b;
            grid->addWidget(b, static_cast<int>(r), static_cast<int>(c));
        }
    }
}

std::optional<PanelKey> CPanelKeypad::KeyOf(const QKeyEvent& event) {
    const int k = event.key();
    // Digits map by offset from D0, so Qt::Key_7 gives the key seven places after D0; this holds
    // only while D0 to D9 follow one another in PanelKey.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<K>(static_cast<int>(K::D0) + (k - Qt::Key_0));
    switch (k) {
        case Qt::Key_Escape: return K::Esc;
        case Qt::Key_Left: return K::Left;
        case Qt::Key_Right: return K::Right;
        case Qt::Key_Down: return K::Down;
        case Qt::Key_Up: return K::Up;
        case Qt::Key_F1: return K::Set;
        case Qt::Key_Return:
        case Qt::Key_Enter: return K::Ent;
        case Qt::Key_F2: return K::Alm;
        // Both sign keys stand for the single +/- key.
        case Qt::Key_Minus:
        case Qt::Key_Plus: return K::PlusMinus;
        case Qt::Key_Backspace:
        case Qt::Key_Delete: return K::Clr;
        // Any other key has no panel key, so callers pass it on to normal handling.
        default: return std::nullopt;
    }
}

QString CPanelKeypad::KeyboardHelp() {
    return QCoreApplication::translate("Download",
                                       "电脑按键：Esc = ESC，方向键 = ←→↑↓，F1 = SET，Enter = ENT，F2 = ALM，"
                                       "0–9 = 0–9，+ 或 - = +/-，Backspace 或 Delete = CLR（先点击显示屏）");
}

}  // namespace kelvo::ui
