#pragma once
class CNumEdit;
class CNumSpinCtrl;
class QGridLayout;
class QWidget;

// The width of the number boxes of the property pages: five digits and a sign.
inline constexpr int kNumberBoxWidth = 64;

// A number box of `width` pixels with its spin arrows right beside it, put in one grid cell.
// The arrows are returned through `spin` when it is given.
CNumEdit* AddNumberPair(QGridLayout& grid, int row, int column, QWidget* parent, int width,
                        CNumSpinCtrl** spin = nullptr);
