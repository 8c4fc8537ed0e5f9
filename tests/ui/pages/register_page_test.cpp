// The register page: the digits and decimals fix-up, the limit boxes of signed and unsigned 16- and
// 32-bit areas, the enabling chain of the check boxes, and undo restoring the element's bytes.
#include <QCheckBox>
#include <QRadioButton>

#include "elements/register.h"
#include "page_harness.h"
#include "ui/pages/register_page.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

namespace {

using Limit = ui::CRegisterPage::Limit;

// SelectNew turns x and y from dots into pixels with DotsToPixels when it places the element, so 8
// and 16 here are dots.
std::unique_ptr<CRegister> Register(int protocol, std::uint8_t area = 0) {
    auto e = std::make_unique<CRegister>(protocol);
    e->area = area;
    e->x = 8;
    e->y = 16;
    return e;
}

// Goes through Selected on every call, because an undo step replaces the element, and a reference
// kept from before an edit would point at the old one.
const CRegister& Reg(FrameHarness& h) { return static_cast<const CRegister&>(Selected(h)); }

}  // namespace

class RegisterPageTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gets its own harness, so no edit or undo step carries over. Tracing the first row:
    // with 5 digits and 2 decimals, Ctrl+A and "1" in the digits box give 1 digit, and decimals
    // drop from 2 to 1. In the last row "10" arrives as "1" and then "10"; after the first key
    // decimals are already 0, so the end is 10 and 0.
    void decimalsNeverExceedDigits() {
        const struct {
            int digits, decimals;
            bool typeDigits;  // else the decimals box
            QString typed;
            int wantDigits, wantDecimals;
        } cases[] = {
            {5, 2, true, QStringLiteral("1"), 1, 1},    // fewer digits pull the decimals down
            {5, 2, false, QStringLiteral("8"), 8, 8},   // more decimals push the digits up
            {5, 2, false, QStringLiteral("5"), 5, 5},   // as many decimals as digits: "0.12345"
            {3, 0, true, QStringLiteral("10"), 10, 0},  // two keystrokes, one value
        };
        for (const auto& c : cases) {
            FrameHarness h;
            NewProjectShown(h, 3);
            auto start = Register(3);
            start->digits = static_cast<std::uint8_t>(c.digits);
            start->decimals = static_cast<std::uint8_t>(c.decimals);
            auto& page = SelectNew<ui::CRegisterPage>(h, std::move(start));
            // The typed box is chosen by typeDigits, but both boxes and both element fields are
            // checked, since each side can move the other.
            TypeInto(c.typeDigits ? page.digitsEdit() : page.decimalsEdit(), c.typed);
            QCOMPARE(Reg(h).digits, c.wantDigits);
            QCOMPARE(Reg(h).decimals, c.wantDecimals);
            QCOMPARE(page.digitsEdit().text().toInt(), c.wantDigits);
            QCOMPARE(page.decimalsEdit().text().toInt(), c.wantDecimals);
            // The element is resized to the new width (one cell per character).
            QCOMPARE(Selected(h).rect.right - Selected(h).rect.left, Reg(h).CanvasWidthChars() * 18);
        }
    }

    // The upper limit box's range follows the area's width and sign. In the third row the typed
    // 4294967295 is 2^32 - 1, whose 32 bits are all ones, so the int32_t field reads it back as
    // -1.
    void limitBoxesBySignAndWidth() {
        const struct {
            int protocol;
            std::uint8_t area;  // 4x (16 bits) under 3, VD (32 bits) under 2
            bool isSigned;
            double min, max;
            QString typed;
            std::int32_t stored;  // what the typed upper limit leaves in the element
        } cases[] = {
            {3, 0, false, 0, 65535, QStringLiteral("65535"), 65535},
            {3, 0, true, -32768, 32767, QStringLiteral("-32768"), -32768},
            {2, 1, false, 0, 4294967295.0, QStringLiteral("4294967295"), -1},
            {2, 1, true, -2147483648.0, 2147483647, QStringLiteral("-2147483647"), -2147483647},
        };
        for (const auto& c : cases) {
            FrameHarness h;
            NewProjectShown(h, c.protocol);
            auto start = Register(c.protocol, c.area);
            start->signedValue = c.isSigned ? 1 : 0;
            start->limitsOn = 1;
            auto& page = SelectNew<ui::CRegisterPage>(h, std::move(start));
            CNumEdit& upper = page.limitEdit(Limit::InputUpper);
            QCOMPARE(upper.rules().minimum(), c.min);
            QCOMPARE(upper.rules().maximum(), c.max);
            TypeInto(upper, c.typed);
            QCOMPARE(Reg(h).inputUpper, c.stored);
            QCOMPARE(upper.text(), c.typed);
            // A digit more leaves the range: refused, the element keeps what it had.
            QTest::keyClicks(&upper, QStringLiteral("0"));
            QCOMPARE(Reg(h).inputUpper, c.stored);
            QCOMPARE(h.doc().undoStack().count(), 1);
        }
    }

    void signedTurnsOffWithHexAndRefitsTheLimits() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto start = Register(3);
        start->signedValue = 1;
        start->limitsOn = 1;
        start->inputLower = -5;
        auto& page = SelectNew<ui::CRegisterPage>(h, std::move(start));
        QVERIFY(page.signedBox().isEnabled());
        // Hex mode turns the sign off, raises the lower limit from -5 to 0 and makes 0 the upper
        // box's minimum, so no limit stays negative.
        page.hexButton().click();
        QCOMPARE(Reg(h).mode, 0);
        QCOMPARE(Reg(h).signedValue, 0);
        QCOMPARE(Reg(h).inputLower, 0);  // no negative limits without a sign
        QVERIFY(!page.signedBox().isEnabled());
        QVERIFY(!page.signedBox().isChecked());
        QCOMPARE(page.limitEdit(Limit::InputUpper).rules().minimum(), 0.0);
    }

    // The four flags are, in order: the input upper limit, the data mode combo, the engineering
    // upper limit and the password box. The limits box enables the first two, data mode 1 enables
    // the engineering limit, and the entry box enables the password.
    void theEnablingChain() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CRegisterPage>(h, Register(3));
        const auto state = [&] {
            return QList<bool>{page.limitEdit(Limit::InputUpper).isEnabled(), page.dataModeCombo().isEnabled(),
                               page.limitEdit(Limit::EngUpper).isEnabled(), page.passwordBox().isEnabled()};
        };
        QCOMPARE(state(), (QList<bool>{false, false, false, false}));
        page.limitsBox().click();
        QCOMPARE(state(), (QList<bool>{true, true, false, false}));
        page.dataModeCombo().setCurrentIndex(1);
        // QComboBox::setCurrentIndex does not emit activated, which Qt sends only for user
        // choices, so the test emits it itself to reach the page's handler.
        emit page.dataModeCombo().activated(1);
        QCOMPARE(Reg(h).dataMode, 1);
        QCOMPARE(state(), (QList<bool>{true, true, true, false}));
        page.entryBox().click();
        QCOMPARE(state(), (QList<bool>{true, true, true, true}));
        page.passwordBox().click();
        QCOMPARE(Reg(h).password, 1);
        page.entryBox().click();  // no entry, no password
        QCOMPARE(Reg(h).password, 0);
        QVERIFY(!page.passwordBox().isChecked());
        QCOMPARE(state(), (QList<bool>{true, true, true, false}));
        // Turning the limits off disables all four flags, including those enabled further down the
        // chain.
        page.limitsBox().click();
        QCOMPARE(state(), (QList<bool>{false, false, false, false}));
    }

    void undoRestoresTheExactBytes() {
        FrameHarness h;
        NewProjectShown(h, 3);
        auto& page = SelectNew<ui::CRegisterPage>(h, Register(3));
        // The baseline is taken after SelectNew, which inserts the element directly into the list
        // without an undo step, so undoing every step returns to a project that still holds the
        // element.
        const Bytes start = h.ProjectBytes();
        page.limitsBox().click();
        TypeInto(page.limitEdit(Limit::InputUpper), QStringLiteral("1000"));
        TypeInto(page.digitsEdit(), QStringLiteral("3"));
        page.doubleSizeBox().click();
        // Four steps: the limits box, the typed upper limit, the typed digits and the double size
        // box, each typed value counting as one step.
        QCOMPARE(h.doc().undoStack().count(), 4);
        QCOMPARE(Reg(h).inputUpper, 1000);
        while (h.doc().undoStack().canUndo()) h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), start);
        // The page follows the undo as well: the upper box shows 65535 again, the value it held
        // before the limit was typed.
        QCOMPARE(page.limitEdit(Limit::InputUpper).text(), QStringLiteral("65535"));
        QVERIFY(!page.limitsBox().isChecked());
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::RegisterPageTest)
#include "register_page_test.moc"
