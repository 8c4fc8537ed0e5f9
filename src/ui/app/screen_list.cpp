#include "ui/app/screen_list.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kelvo::ui {
namespace {

// Room for the widest number and the cell's padding.
int NumberColumnWidth(const QFontMetrics& metrics) { return metrics.horizontalAdvance(QStringLiteral(" 65535")) + 16; }

}  // namespace

CScreenList::CScreenList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderLabels({QStringLiteral("画面"), QStringLiteral("描述")});
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    header()->resizeSection(0, NumberColumnWidth(fontMetrics()));
    setMinimumWidth(NumberColumnWidth(fontMetrics()) + fontMetrics().horizontalAdvance(QStringLiteral("描述描述")));
    // An item rule replaces the style's selection painting: name the selected colours too, or the
    // current screen's row shows white text on white.
    setStyleSheet(QStringLiteral(
        "QTreeView::item { border: 1px solid #d0d0d0; }"
        "QTreeView::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
}

QSize CScreenList::sizeHint() const {
    // The number and a description of some ten characters.
    const int width = NumberColumnWidth(fontMetrics()) + fontMetrics().horizontalAdvance(QStringLiteral("描述")) * 6;
    return {width, QTreeWidget::sizeHint().height()};
}

void CScreenList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deleteRequested();
        return;
    }
    const int before = indexOfTopLevelItem(currentItem());
    QTreeWidget::keyPressEvent(event);
    const int after = indexOfTopLevelItem(currentItem());
    if (after >= 0 && after != before) emit rowChosen(after);
}

}  // namespace kelvo::ui
