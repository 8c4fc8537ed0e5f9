// The address controls under the protocols with special cases: octal addresses (7), sub-address
// by area (19), a fixed station (21) and named variables (31).
#include <QSignalSpy>
#include <QTest>

#include "protocols/protocol_profile.h"
#include "ui/widgets/address_controls.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"

using namespace kelvo::ui;

using kelvo::AddressUse;

namespace {

// Bound hands the controls pointers to these members, so every edit in the controls lands in this
// struct, and the tests read their results from s.fields.
struct Fields {
    std::uint8_t station = 1, area = 0, subAddress = 0, subType = 0, registerCount = 1, offset = 0;
    std::uint16_t address = 0;
    AddressFields Bound() { return {&station, &area, &address, &subAddress, &subType, &registerCount, &offset}; }
};

struct Setup {
    // The profile is filled for the protocol and the communication station before anything is
    // drawn. The window must be active, because the tests type keys into the boxes and keys only
    // reach a focused widget.
    explicit Setup(int protocol, std::uint8_t commStation = 1) : protocol(protocol) {
        kelvo::ApplyProtocolProfile(profile, protocol, commStation);
        controls.show();
        controls.activateWindow();
        if (!QTest::qWaitForWindowActive(&controls)) qFatal("the controls' window does not become active");
    }
    kelvo::ProtocolContext ctx() const { return {protocol, profile}; }
    // Can be called again after a field changes, to refill the controls from the new values.
    void Fill(AddressUse use) { controls.Fill(ctx(), use, fields.Bound(), {0, 15}); }

    int protocol;
    kelvo::ProtocolProfile profile;
    Fields fields;
    CAddressControls controls;
};

void Type(CNumEdit& edit, const QString& text) {
    edit.setFocus();
    // Ctrl+A selects the whole text, so the typed keys replace it instead of adding to it.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, text);
}

// Uses isHidden rather than isVisible, so the answer is the widget's own hidden flag, whatever its
// parent's state.
bool Shown(QWidget& w) { return !w.isHidden(); }

}  // namespace

class AddressControlsTest : public QObject {
    Q_OBJECT
private slots:
    // 1024 is shown in octal as 2000 (2 × 512). Typing "17" stores 1 × 8 + 7 = 15. The "8" that
    // follows is no octal digit, so the field stays 15 and the box keeps "178" selected.
    void protocol7ShowsAndTakesOctalAddresses() {
        Setup s(7);
        s.fields.address = 1024;
        s.Fill(AddressUse::Register);
        QCOMPARE(s.controls.addressEdit().text(), QStringLiteral("2000"));
        QVERIFY(!s.controls.stationEdit().isEnabled());  // station range 1..1
        Type(s.controls.addressEdit(), QStringLiteral("17"));
        QCOMPARE(s.fields.address, 15);
        QTest::keyClicks(&s.controls.addressEdit(), QStringLiteral("8"));  // no octal digit
        QCOMPARE(s.fields.address, 15);
        QCOMPARE(s.controls.addressEdit().selectedText(), QStringLiteral("178"));  // marked as refused
    }

    void protocol19ShowsTheBitNumberForRegisterAreasOnly() {
        Setup s(19);
        const struct {
            std::uint8_t area;  // in 0x, 1x, 3x, 4x
            bool bitNumber;
        } cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
        // One Setup is refilled for each area, so only the area changes between rows.
        for (const auto& c : cases) {
            s.fields.area = c.area;
            s.Fill(AddressUse::Light);
            QCOMPARE(Shown(s.controls.subAddressEdit()), c.bitNumber);
            QCOMPARE(s.controls.addressEdit().rules().minimum(), 1.0);
            QVERIFY(Shown(s.controls.offsetEdit()) == false);  // show entry 5 is off
        }
        QSignalSpy edited(&s.controls, &CAddressControls::edited);
        // Emitting activated stands in for a user's choice; it must write area 1 into the fields
        // and send edited exactly once.
        emit s.controls.areaCombo().activated(1);
        QCOMPARE(s.fields.area, 1);
        QCOMPARE(edited.count(), 1);
    }

    void protocol21HoldsTheStationAtTheCommunicationStation() {
        // The communication station is 5, and Fill overrides the field's station 1 with it and
        // disables the station box.
        Setup s(21, 5);
        s.fields.station = 1;
        s.Fill(AddressUse::Register);
        QCOMPARE(s.fields.station, 5);
        QCOMPARE(s.controls.stationEdit().text(), QStringLiteral("5"));
        QVERIFY(!s.controls.stationEdit().isEnabled());
        QVERIFY(Shown(s.controls.registerCountEdit()));
    }

    // The sub-type combo replaces both the register count and the sub-address, and its items
    // depend on the area and on the use: area 1 gives 20 items starting with "Value", and a light
    // use gives 3.
    void protocol31OffersTheModulesVariablesInsteadOfACount() {
        Setup s(31);
        s.fields.area = 0;  // RC
        s.fields.address = 1;
        s.Fill(AddressUse::Register);
        QVERIFY(Shown(s.controls.subTypeCombo()));
        QVERIFY(!Shown(s.controls.registerCountEdit()));
        QVERIFY(!Shown(s.controls.subAddressEdit()));
        QCOMPARE(s.controls.subTypeCombo().itemText(0), QStringLiteral("Itime"));
        s.fields.area = 1;  // KV
        s.Fill(AddressUse::Register);
        QCOMPARE(s.controls.subTypeCombo().count(), 20);
        QCOMPARE(s.controls.subTypeCombo().itemText(0), QStringLiteral("Value"));
        s.Fill(AddressUse::Light);  // the bit areas' second module is AI; bit parameters, set B
        QCOMPARE(s.controls.subTypeCombo().count(), 3);
        QCOMPARE(s.controls.subTypeCombo().itemText(1), QStringLiteral("SensorError"));
    }
};

QTEST_MAIN(AddressControlsTest)
#include "address_controls_test.moc"
