/*
 * Tests CPanelSettingsDialog built directly from PanelSettings, a protocol number and a
 * ProtocolProfile, finding its widgets by object name and reading the result back through
 * settings(). Settings() fixes the panel flags and the control register address, and ProfileOf()
 * fills a profile for the same protocol the dialog is given. The last test instead drives the
 * dialog through the frame's PanelSettings action on a FrameHarness. There the modal dialog is
 * answered from a zero-delay timer so that trigger() can return, and the test then checks the
 * project bytes, the undo stack and the modified flag.
 */
#include "ui/dialogs/panel_settings_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "frame_harness.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/num_spin_ctrl.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// The panel settings dialog as the user sees it, and its command in the frame.
class PanelSettingsDialogTest : public QObject {
    Q_OBJECT

    static ProtocolProfile ProfileOf(int protocol) {
        ProtocolProfile profile;
        // The profile is filled for the same protocol number that each test also passes to the
        // dialog, so the two always agree.
        ApplyProtocolProfile(profile, protocol, 0);
        return profile;
    }

    // The default address of 100 is what every "VW100"-style label expectation below rests on.
    static PanelSettings Settings(std::uint8_t flags, std::uint16_t address = 100) {
        PanelSettings s;
        s.panelFlags = flags;
        s.controlRegisterAddress = address;
        return s;
    }

    template <typename T>
    static T* Find(QWidget& dialog, const QString& name) {
        T* widget = dialog.findChild<T*>(name);
        // qFatal aborts the whole run rather than failing one slot, so a renamed widget shows up
        // at once as a message naming it.
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    static QString Label(CPanelSettingsDialog& d, int i) {
        QLabel* label = Find<QLabel>(d, QStringLiteral("registerLabel%1").arg(i));
        // A hidden label reads as an empty string, so QString() in a comparison means "not shown";
        // isVisibleTo works before the dialog is ever shown.
        return label->isVisibleTo(&d) ? label->text() : QString();
    }

private slots:
    void labelsFollowTheTickedFlags() {
        // All three flags ticked: the ticked flags take registers from the control address upward
        // in steps of two, giving VW100, VW102 and VW104.
        CPanelSettingsDialog all(Settings(0b111), 2, ProfileOf(2));
        QCOMPARE(Label(all, 0), QStringLiteral("对应VW100"));
        QCOMPARE(Label(all, 1), QStringLiteral("对应VW102"));
        QCOMPARE(Label(all, 2), QStringLiteral("对应VW104"));

        // Only bit 2 ticked: the clock is the first ticked flag, so it takes the base register
        // VW100 and the other two labels are hidden.
        CPanelSettingsDialog clock(Settings(0b100), 2, ProfileOf(2));
        QCOMPARE(Label(clock, 0), QString());
        QCOMPARE(Label(clock, 1), QString());
        QCOMPARE(Label(clock, 2), QStringLiteral("对应VW100"));

        // Ticking a flag moves the clock's register along at once.
        Find<QCheckBox>(clock, "switchScreenCheck")->click();
        // Clicking the first check sets bit 0, so flags become 0b101; that flag now takes VW100
        // and the clock moves one step to VW102.
        QCOMPARE(Label(clock, 0), QStringLiteral("对应VW100"));
        QCOMPARE(Label(clock, 2), QStringLiteral("对应VW102"));
        QCOMPARE(int(clock.settings().panelFlags), 0b101);

        // The picture goes into the build folder; mkpath creates the folder if it is not there
        // yet.
        QDir().mkpath(QBinary("pictures"));
        const QString path = QBinary("pictures/panel_settings_dialog.png");
        QVERIFY(all.grab().save(path));
        qInfo("panel settings dialog: %s", qPrintable(path));
    }

    void controlsWithoutAFlagAreDisabled() {
        ProtocolProfile profile = ProfileOf(3);
        // With this profile field set and no flags ticked, the register, area and station controls
        // have nothing to address, so all three start disabled.
        profile.panelFlagsRequireRegister = 1;
        CPanelSettingsDialog d(Settings(0), 3, profile);
        const auto enabled = [&] {
            return std::array{Find<CNumEdit>(d, "controlRegisterEdit")->isEnabled(),
                              Find<CBoundIndexCombo>(d, "areaCombo")->isEnabled(),
                              Find<CNumEdit>(d, "stationEdit")->isEnabled()};
        };
        QCOMPARE(enabled(), (std::array{false, false, false}));
        Find<QCheckBox>(d, "reportScreenCheck")->click();
        QCOMPARE(enabled(), (std::array{true, true, true}));

        // The screen saver's screen number is only editable once the "show screen" action is
        // chosen, which stores action 1.
        QVERIFY(!Find<CNumEdit>(d, "screenSaverScreenEdit")->isEnabled());
        Find<QAbstractButton>(d, "showScreenRadio")->click();
        QVERIFY(Find<CNumEdit>(d, "screenSaverScreenEdit")->isEnabled());
        QCOMPARE(int(d.settings().screenSaverAction), 1);
    }

    void passwordStopsAt9999() {
        PanelSettings s;
        s.password = 9998;
        CPanelSettingsDialog d(s, 2, ProfileOf(2));
        auto* spin = Find<CNumSpinCtrl>(d, "passwordEditSpin");
        // Three up clicks from 9998: the first reaches 9999 and the next two stay there, so the
        // box never passes 9999.
        for (int i = 0; i < 3; ++i) spin->upArrow()->click();
        QCOMPARE(Find<CNumEdit>(d, "passwordEdit")->text(), QStringLiteral("9999"));
        QCOMPARE(int(d.settings().password), 9999);
    }

    // "99999" typed as the password: OK waits for a valid box; leaving the box shows what is
    // stored, and OK then confirms exactly that.
    void okOnlyWithBoxesShowingWhatIsStored() {
        PanelSettings s;
        s.password = 1234;
        CPanelSettingsDialog d(s, 2, ProfileOf(2));
        // The dialog must be shown and active so that key clicks and focus changes reach the edit.
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        auto* password = Find<CNumEdit>(d, "passwordEdit");
        auto* ok = d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        password->setFocus();
        password->selectAll();
        QTest::keyClicks(password, "99999");
        QCOMPARE(password->text(), QStringLiteral("99999"));
        // While the box holds a value past its range, OK stays disabled.
        QVERIFY(!ok->isEnabled());
        QTest::keyClick(password, Qt::Key_Return);
        // Return does not accept the dialog while the value is invalid.
        QVERIFY(d.isVisible());
        // Losing focus replaces the typed 99999 with the clamped, stored 9999, and OK becomes
        // enabled again.
        password->clearFocus();
        QCOMPARE(password->text(), QStringLiteral("9999"));
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(int(d.settings().password), 9999);
    }

    // Protocol 7 shows and takes the control register in octal; protocol 3 starts it at 1.
    void controlRegisterFollowsTheProtocol() {
        CPanelSettingsDialog octal(Settings(0b001, 100), 7, ProfileOf(7));
        // 100 in decimal is 1×64 + 4×8 + 4, so it shows as "144" in octal.
        QCOMPARE(Find<CNumEdit>(octal, "controlRegisterEdit")->text(), QStringLiteral("144"));

        CPanelSettingsDialog fromOne(Settings(0b001, 1), 3, ProfileOf(3));
        // Under protocol 3 the lowest address is 1, so a down click from 1 leaves it at 1.
        Find<CNumSpinCtrl>(fromOne, "controlRegisterEditSpin")->downArrow()->click();
        QCOMPARE(int(fromOne.settings().controlRegisterAddress), 1);
    }

    // Values outside the boxes' ranges are shown clamped but kept unless the user changes them.
    void okKeepsStoredValuesTheUserLeftAlone() {
        PanelSettings s = Settings(0);
        s.screenSaverDelay = 15;  // past the list
        s.plcStation = 200;       // past the profile's stations
        s.password = 12345;
        CPanelSettingsDialog d(s, 2, ProfileOf(2));
        // Ticking one flag and stepping the initial screen are the only user edits; everything
        // else must come back as stored.
        Find<QCheckBox>(d, "switchScreenCheck")->click();
        Find<CNumSpinCtrl>(d, "initialScreenEditSpin")->upArrow()->click();
        // accept() is called directly, without showing the dialog, and stores the boxes into
        // settings().
        d.accept();
        // 15, 200 and 12345 are shown clamped in their boxes, yet they come back unchanged because
        // the user never touched those boxes.
        QCOMPARE(int(d.settings().screenSaverDelay), 15);
        QCOMPARE(int(d.settings().plcStation), 200);
        QCOMPARE(int(d.settings().password), 12345);
        QCOMPARE(int(d.settings().initialScreen), 2);
        QCOMPARE(int(d.settings().panelFlags), 0b001);
    }

    void okIsOneUndoStepAndCancelChangesNothing() {
        FrameHarness h;
        auto project = std::make_unique<CProject>();
        // A fresh project for protocol 2 is put into the document, so the bytes before the command
        // are known.
        project->ResetForNewProject(2);
        h.doc().Replace(std::move(project), "");
        const Bytes before = h.ProjectBytes();
        const auto answer = [](bool ok) {
            // The zero-delay timer fires inside the modal dialog's event loop, after trigger() has
            // opened the dialog and is blocking in it.
            QTimer::singleShot(0, [ok] {
                auto* d = qobject_cast<CPanelSettingsDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                // The new project starts with no flags, so this click leaves only bit 2 set, which
                // is 0b100 after OK.
                Find<QCheckBox>(*d, "clockCheck")->click();
                auto* buttons = d->findChild<QDialogButtonBox*>();
                buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            });
        };

        // Cancel must leave the project bytes identical and push no undo command.
        answer(false);
        h.frame->action(CommandId::PanelSettings)->trigger();
        QCOMPARE(h.ProjectBytes(), before);
        QCOMPARE(h.doc().undoStack().count(), 0);

        answer(true);
        h.frame->action(CommandId::PanelSettings)->trigger();
        QCOMPARE(int(h.project().panel.panelFlags), 0b100);
        QCOMPARE(h.doc().undoStack().count(), 1);
        QVERIFY(h.doc().IsModified());
        // Undoing the single command restores the exact bytes and clears the modified state.
        h.doc().undoStack().undo();
        QCOMPARE(h.ProjectBytes(), before);
        QVERIFY(!h.doc().IsModified());
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::PanelSettingsDialogTest)
#include "panel_settings_dialog_test.moc"
