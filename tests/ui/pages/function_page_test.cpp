// The function key's page: the invisible key's interlocks, the action's sub-page, protocol 1.
#include <QCheckBox>
#include <QRadioButton>

#include "elements/function.h"
#include "page_harness.h"
#include "ui/pages/function_address_page.h"
#include "ui/pages/function_jump_page.h"
#include "ui/pages/function_page.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// Key casts the selected element to the function key that each test placed.
class FunctionPageTest : public QObject {
    Q_OBJECT

    static CFunction& Key(FrameHarness& h) { return static_cast<CFunction&>(Selected(h)); }

private slots:
    void invisibleClearsAndLocksHandInverseAndDoubleSize() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CFunctionPage>(h, std::make_unique<CFunction>(Point{0, 0}, 3));
        page.handBox().click();
        page.inverseBox().click();
        // With the hand and inverse set, the key is 72 pixels wide: two symbols.
        QCOMPARE(Key(h).rect.right - Key(h).rect.left, 72);  // two symbols wide with the hand
        page.invisibleBox().click();
        // Making the key invisible clears the hand, inverse and double size together and shrinks
        // it to one symbol, 36 pixels.
        QCOMPARE(Key(h).hand + Key(h).inverse + Key(h).doubleSize, 0);
        QCOMPARE(Key(h).rect.right - Key(h).rect.left, 36);
        for (QCheckBox* box : {&page.handBox(), &page.inverseBox(), &page.doubleSizeBox()}) {
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
        }
        // Turning invisible off unlocks the boxes but leaves them unchecked.
        page.invisibleBox().click();
        QVERIFY(page.handBox().isEnabled());
    }

    void theActionChoosesTheSubPage() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CFunctionPage>(h, std::make_unique<CFunction>(Point{0, 0}, 3));
        // A new key starts with the address sub-page shown, including operation button 0.
        QVERIFY(page.addressPage().isVisible());  // set coil
        QVERIFY(page.addressPage().operationButton(0).isVisible());
        page.actionButton(CFunction::kScreenJump).click();
        QCOMPARE(Key(h).action, CFunction::kScreenJump);
        QVERIFY(page.jumpPage().isVisible());
        QVERIFY(!page.addressPage().isVisible());
        // The jump page's screen edit starts at 1.
        QCOMPARE(page.jumpPage().screenEdit().text(), QStringLiteral("1"));
        page.jumpPage().kindButton(CFunction::kJumpToAlarmList).click();
        QCOMPARE(Key(h).jumpKind, CFunction::kJumpToAlarmList);
        // Jumping to the alarm list needs no screen number, so that edit is disabled.
        QVERIFY(!page.jumpPage().screenEdit().isEnabled());
        page.actionButton(CFunction::kSetRegister).click();
        QVERIFY(page.addressPage().isVisible());
        // Setting a register uses the address page but hides operation button 0.
        QVERIFY(!page.addressPage().operationButton(0).isVisible());
        // Three clicks, three undo steps: the jump action, the jump kind and the set-register
        // action.
        QCOMPARE(h.doc().undoStack().count(), 3);
    }

    // Protocol 1 has no coil to set and no time/date screen.
    void protocolOneOffersNeitherSetCoilNorTimeDate() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto key = std::make_unique<CFunction>(Point{0, 0}, 3);
        key->action = CFunction::kScreenJump;
        key->jumpKind = CFunction::kJumpToTimeDate;
        auto& page = SelectNew<ui::CFunctionPage>(h, std::move(key));
        // The protocol is changed after the page is shown, so the page refills while the key
        // already jumps to the time/date screen.
        ChooseProtocol(h, 1);
        QVERIFY(!page.actionButton(CFunction::kSetCoil).isEnabled());
        QVERIFY(!page.jumpPage().kindButton(CFunction::kJumpToTimeDate).isEnabled());
        // The kind that protocol 1 does not offer is replaced, and the plain screen jump is
        // checked instead.
        QVERIFY(page.jumpPage().kindButton(CFunction::kJumpToScreen).isChecked());
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::FunctionPageTest)
#include "function_page_test.moc"
