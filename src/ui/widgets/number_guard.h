#pragma once
class QAbstractButton;
class QWidget;

namespace kelvo::ui {

// Keeps `ok` enabled only while every shown number box of `dialog` holds a valid text, so that a
// dialog never confirms a value other than the one its boxes show. Call once the boxes exist.
void KeepOkWithValidNumbers(QWidget& dialog, QAbstractButton& ok);

}  // namespace kelvo::ui
