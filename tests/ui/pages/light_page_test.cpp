// The indicator light page: shape and logic, the coil's address with its bit offset, protocol 31's
// variables, and undo restoring the bytes.
#include <QCheckBox>

#include "elements/light.h"
#include "page_harness.h"
#include "ui/pages/light_page.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

namespace {

// A light for the given protocol, placed at dot x with the default y.
std::unique_ptr<CLight> Light(int protocol, int x = 0) {
    auto e = std::make_unique<CLight>(protocol);
    e->x = x;
    return e;
}

// The selected element as a light; valid only after a light has been selected.
const CLight& Lamp(FrameHarness& h) { return static_cast<const CLight&>(Selected(h)); }

// setCurrentIndex never emits activated, so it is emitted by hand, as a user's pick would.
void Choose(CBoundIndexCombo& combo, int index) {
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

}  // namespace

// Each test starts a new project in a fresh harness and selects one new light on the page.
class LightPageTest : public QObject {
    Q_OBJECT
private slots:
    void shapeAndLogicChooseTheLampGlyphs() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CLightPage>(h, Light(3));
        QCOMPARE(page.shapeCombo().itemText(1), QStringLiteral("方形"));
        QCOMPARE(page.logicCombo().itemText(1), QStringLiteral("负逻辑"));
        Choose(page.shapeCombo(), 1);
        Choose(page.logicCombo(), 1);
        QCOMPARE(Lamp(h).symbol, 1);
        QCOMPARE(Lamp(h).inverse, 1);
        // With a square shape and negative logic, state 0 draws glyph 3 and state 1 draws glyph 2.
        QCOMPARE(Lamp(h).LampGlyph(0), 3);
        QCOMPARE(Lamp(h).LampGlyph(1), 2);
        // The shape and logic choices are two separate undo steps.
        QCOMPARE(h.doc().undoStack().count(), 2);
    }

    void doubleSizeAtTheEdgeMovesTheLampBack() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CLightPage>(h, Light(3, 176));
        // A 16-dot lamp on the 192-dot panel may sit at x up to 176.
        QCOMPARE(page.xEdit().rules().maximum(), 176.0);
        page.doubleSizeBox().click();
        // Double size makes the lamp 32 dots wide, so x is pulled back from 176 to 160, leaving
        // the right edge on dot 192, which is 432 canvas pixels.
        QCOMPARE(Lamp(h).x, 160);
        QCOMPARE(Lamp(h).rect.right, 432);
        QCOMPARE(page.xEdit().text(), QStringLiteral("160"));
    }

    void theOffsetFollowsTheArea() {
        FrameHarness h;
        NewProjectShown(h, 1);  // light areas B, W, D: 8, 16 and 32 bits
        auto start = Light(1);
        start->area = 2;
        start->bitOffset = 20;
        auto& page = SelectNew<ui::CLightPage>(h, std::move(start));
        CAddressControls& address = page.addressControls();
        QVERIFY(!address.offsetEdit().isHidden());
        // Area 2 holds 32 bits, so the offset may go up to 31, and 20 is accepted.
        QCOMPARE(address.offsetEdit().rules().maximum(), 31.0);
        Choose(address.areaCombo(), 0);
        QCOMPARE(Lamp(h).area, 0);
        // Switching to area 0, which holds 8 bits, clamps offset 20 down to 7, and the edit's
        // limit and text follow.
        QCOMPARE(Lamp(h).bitOffset, 7);
        QCOMPARE(address.offsetEdit().rules().maximum(), 7.0);
        QCOMPARE(address.offsetEdit().text(), QStringLiteral("7"));
    }

    void protocol31TakesTheModulesVariable() {
        FrameHarness h;
        NewProjectShown(h, 31);
        auto& page = SelectNew<ui::CLightPage>(h, Light(31));
        CAddressControls& address = page.addressControls();
        // Protocol 31 shows the sub-type combo, filled for the starting area.
        QVERIFY(!address.subTypeCombo().isHidden());
        QCOMPARE(address.subTypeCombo().itemText(0), QStringLiteral("Inv1"));
        Choose(address.areaCombo(), 4);  // DI
        // Choosing another area refills the sub-type list.
        QCOMPARE(address.subTypeCombo().itemText(0), QStringLiteral("AlarmAck"));
        Choose(address.subTypeCombo(), 2);  // Value: number 69, type 0x10
        QCOMPARE(Lamp(h).subAddress, 69);
        QCOMPARE(Lamp(h).namedRegisterType, 0x10);
        QCOMPARE(Lamp(h).namedRegisterCode, 0x0601);
        TypeInto(address.addressEdit(), QStringLiteral("3"));
        // Typing address 3 changes the code from 0x0601 to 0x0603, so its low byte follows the
        // address edit.
        QCOMPARE(Lamp(h).namedRegisterCode, 0x0603);
    }

    void undoRestoresTheExactBytes() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CLightPage>(h, Light(3));
        const Bytes start = h.ProjectBytes();
        TypeInto(page.addressControls().stationEdit(), QStringLiteral("17"));
        TypeInto(page.addressControls().addressEdit(), QStringLiteral("99"));
        Choose(page.shapeCombo(), 1);
        QCOMPARE(Lamp(h).station, 17);
        QCOMPARE(Lamp(h).address, 99);
        // The station, address and shape changes make three steps, one for each field.
        QCOMPARE(h.doc().undoStack().count(), 3);
        while (h.doc().undoStack().canUndo()) h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), start);
        // After the undos the station edit shows the element's value again, so the page refills on
        // undo.
        QCOMPARE(page.addressControls().stationEdit().text(), QString::number(Lamp(h).station));
    }
};

}  // namespace kelvo::ui_test

// Creates the application and runs each private slot as one test.
QTEST_MAIN(kelvo::ui_test::LightPageTest)
#include "light_page_test.moc"
