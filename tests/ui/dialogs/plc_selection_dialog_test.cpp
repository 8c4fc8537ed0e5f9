/*
 * Tests CPlcSelectionDialog against a driver file written into a temporary folder from a list of
 * protocol numbers, with a RecordingPrompter collecting every message. Setup writes one record per
 * protocol, sets its version to the record's 1-based position, and fills a DriverSelection that
 * names that file. The tests pick entries by object name and press OK or Cancel. They then read
 * choice(), drivers(), statusText() and driverFound(), and check the settings file that OK writes.
 * The selector test runs the dialog modally through DialogPlcSelector and answers it from a
 * zero-delay timer.
 */
#include "ui/dialogs/plc_selection_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "fixtures/recording_prompter.h"
#include "fixtures/temp_dir.h"
#include "image/settings_file.h"
#include "protocols/protocol_catalogue.h"
#include "ui/dialogs/plc_selector.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui_test_paths.h"

using namespace kelvo::ui;

using kelvo::image_test::TempDir;

// The PLC selection dialog over a driver file of our own, as the user chooses and confirms.
class PlcSelectionDialogTest : public QObject {
    Q_OBJECT

    // The shipped order: protocols 1 to 43, then 45, 46 and 44; versions 1, 2, ... in record order.
    static std::vector<std::uint8_t> ShippedOrder() {
        // This gives 46 entries in which 44 comes last, so positions differ from protocol numbers:
        // protocol 3 sits at index 2, protocol 45 at index 43 and protocol 46 at index 44.
        std::vector<std::uint8_t> protocols;
        for (int p = 1; p <= 43; ++p) protocols.push_back(static_cast<std::uint8_t>(p));
        for (int p : {45, 46, 44}) protocols.push_back(static_cast<std::uint8_t>(p));
        return protocols;
    }

    struct Setup {
        TempDir dir;
        kelvo::RecordingPrompter prompter;
        // Both data folders are the temporary folder here; the write-failure test swaps the second
        // one for a folder that does not exist.
        kelvo::DriverSelection drivers{kelvo::DataFiles(dir.path(), dir.path())};

        explicit Setup(const std::vector<std::uint8_t>& protocols = ShippedOrder()) {
            std::vector<kelvo::DriverRecordInfo> records;
            for (std::uint8_t p : protocols) {
                // The version is the 1-based record position, so protocol 46 at index 44 gets
                // version 45, which the selector test checks.
                records.push_back({p, static_cast<std::uint8_t>(records.size() + 1), 0});
            }
            // The driver file is written before the dialog opens, and driverFileName is how the
            // selection finds it.
            dir.Write("drivers.dll", kelvo::WriteDriverFile(records));
            drivers.driverFileName = "drivers.dll";
            // The available list matches the file's records unless a test passes a shorter list.
            drivers.availableProtocols = protocols;
            drivers.comPort = 3;
        }
    };

    static PlcChoice ChoiceOf(int protocol, std::uint8_t baudIndex = 0, std::uint8_t station = 0) {
        PlcChoice choice;
        choice.protocol = static_cast<std::uint8_t>(protocol);
        choice.comm.baudIndex = baudIndex;
        choice.comm.commStation = station;
        return choice;
    }

    template <typename T>
    static T* Find(QDialog& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(name);
        if (!widget) qFatal("no %s in the dialog", name);
        return widget;
    }

    // What the user does to choose an entry: the selection changes and the combo reports it.
    static void Choose(QComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which is what a user's pick emits, so the
        // signal is emitted by hand to reach handlers bound to it.
        emit combo->activated(index);
    }

    static QString NameOf(int protocol) {
        const std::string_view name = kelvo::ProtocolCatalogue::Name(protocol);
        // A string_view need not end in a null character, so its size is passed explicitly.
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }

    static void ClickOk(QDialog& dialog) {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

private slots:
    void protocolTwoShowsTheTimeOutAndTwoBaudRates() {
        Setup setup;
        PlcChoice current = ChoiceOf(2, 1);
        current.comm.replyTimeout = 7000;
        CPlcSelectionDialog dialog(current, setup.drivers, setup.prompter);
        dialog.show();
        auto* baud = Find<QComboBox>(dialog, "baudCombo");
        QCOMPARE(baud->count(), 2);
        // Protocol 2 offers two baud rates, and stored index 1 shows "19200".
        QCOMPARE(baud->currentText(), QString("19200"));
        QVERIFY(Find<CNumEdit>(dialog, "timeoutEdit")->isVisible());
        QVERIFY(!Find<CNumEdit>(dialog, "stationEdit")->isVisible());
        // Not one of the two panels: the full list shows it.
        QVERIFY(Find<QComboBox>(dialog, "protocolList")->isVisible());
        // Protocol 2 is at index 1 in the shipped order; it is not a panel model, so the model
        // combo has no selection.
        QCOMPARE(Find<QComboBox>(dialog, "protocolList")->currentIndex(), 1);
        QCOMPARE(Find<QComboBox>(dialog, "modelCombo")->currentIndex(), -1);
        QCOMPARE(Find<CNumEdit>(dialog, "timeoutEdit")->text(), QString("7000"));
        // The up key steps the time-out from 7000 to 7001, which OK then stores.
        QTest::keyClick(Find<CNumEdit>(dialog, "timeoutEdit"), Qt::Key_Up);
        ClickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.choice().protocol, std::uint8_t{2});
        QCOMPARE(dialog.choice().comm.baudIndex, std::uint8_t{1});
        QCOMPARE(dialog.choice().comm.replyTimeout, std::uint16_t{7001});
        QCOMPARE(dialog.drivers().position, std::uint8_t{1});
        // The status text comes from the catalogue for protocol 2 and the version its record
        // carries, which is 2.
        QCOMPARE(dialog.statusText(), kelvo::ProtocolCatalogue::StatusText(2, 2));
    }

    void tooLargeStoredIndexesAreClampedOnOpen() {
        struct Case {
            int protocol;
            std::uint8_t baudIndex;
            int shownBaud;
        };
        // Each case gives the protocol, a stored baud index and the index expected on screen. An
        // index past a list's end is shown as that list's last index: 5 becomes 1 for protocol 2,
        // 9 becomes 4 for protocol 5 and 200 becomes 6 for protocol 3, while 2 is in range and
        // kept.
        for (const Case& c : {Case{2, 5, 1}, Case{5, 9, 4}, Case{3, 200, 6}, Case{3, 2, 2}}) {
            Setup setup;
            PlcChoice current = ChoiceOf(c.protocol, c.baudIndex);
            // A stored parity index of 7 is past the list for every case and opens as 2.
            current.comm.parityIndex = 7;
            CPlcSelectionDialog dialog(current, setup.drivers, setup.prompter);
            QCOMPARE(Find<QComboBox>(dialog, "baudCombo")->currentIndex(), c.shownBaud);
            QCOMPARE(Find<QComboBox>(dialog, "parityCombo")->currentIndex(), 2);
            ClickOk(dialog);
            // OK stores the clamped index that was shown, not the stored value.
            QCOMPARE(int(dialog.choice().comm.baudIndex), c.shownBaud);
            QCOMPARE(dialog.choice().comm.parityIndex, std::uint8_t{2});
        }
    }

    void choosingThe192StoresProtocol46AndItsPosition() {
        Setup setup;
        PlcChoice current = ChoiceOf(45, 4);  // 19200
        current.comm.parityIndex = 0;
        current.comm.commOption = 1;
        CPlcSelectionDialog dialog(current, setup.drivers, setup.prompter);
        // Protocol 45 is the first panel model, so model index 0 is preselected.
        QCOMPARE(Find<QComboBox>(dialog, "modelCombo")->currentIndex(), 0);
        // Model 1 is protocol 46; choosing it resets the line settings to that model's defaults
        // and moves the list to 46's index, 44.
        Choose(Find<QComboBox>(dialog, "modelCombo"), 1);
        // Another model brings its line defaults: 9600, 7 data bits, 1 stop bit, even, "232".
        QCOMPARE(Find<QComboBox>(dialog, "baudCombo")->currentText(), QString("9600"));
        QCOMPARE(Find<QComboBox>(dialog, "dataBitsCombo")->currentText(), QString("7位"));
        QCOMPARE(Find<QComboBox>(dialog, "parityCombo")->currentText(), QString("偶校验"));
        QCOMPARE(Find<QComboBox>(dialog, "optionCombo")->currentText(), QString("232"));
        QCOMPARE(Find<QComboBox>(dialog, "protocolList")->currentIndex(), 44);
        Choose(Find<QComboBox>(dialog, "stopBitsCombo"), 1);
        ClickOk(dialog);
        QCOMPARE(dialog.choice().protocol, std::uint8_t{46});
        QCOMPARE(dialog.drivers().position, std::uint8_t{44});
        // In this model's list "9600" is baud index 3, so that is what OK stores.
        QCOMPARE(dialog.choice().comm.baudIndex, std::uint8_t{3});
        QCOMPARE(dialog.choice().comm.stopBitsIndex, std::uint8_t{1});
        QCOMPARE(dialog.statusText(), std::string("QZ一体机192.45"));
        // With the driver found and the settings written, the user is never asked anything.
        QVERIFY(setup.prompter.prompts().empty());
        // OK writes the settings file into the data folder with exactly these bytes.
        QCOMPARE(kelvo::ReadSettingsFile(setup.dir / "QeRovakIn.dll"),
                 (kelvo::SettingsBytes{std::uint8_t{44}, std::uint8_t{3}}));
    }

    void protocol21KeepsTheStationBetween1And247() {
        // Each pair is a stored station and the value shown and saved: 0 is raised to 1, 250 is
        // cut to 247, and 30 is kept.
        for (const auto& [stored, shown] : {std::pair{0, 1}, std::pair{250, 247}, std::pair{30, 30}}) {
            Setup setup;
            CPlcSelectionDialog dialog(ChoiceOf(21, 4, static_cast<std::uint8_t>(stored)), setup.drivers,
                                       setup.prompter);
            dialog.show();
            auto* station = Find<CNumEdit>(dialog, "stationEdit");
            QVERIFY(station->isVisible());
            // Protocol 21 shows the station and hides the time-out; protocol 2 above shows the
            // reverse.
            QVERIFY(!Find<CNumEdit>(dialog, "timeoutEdit")->isVisible());
            QCOMPARE(station->text(), QString::number(shown));
            ClickOk(dialog);
            QCOMPARE(int(dialog.choice().comm.commStation), shown);
        }
    }

    void stationAndTimeOutAreStoredOnlyForTheirProtocols() {
        Setup setup;
        PlcChoice current = ChoiceOf(21, 4, 0);
        current.comm.replyTimeout = 123;
        CPlcSelectionDialog dialog(current, setup.drivers, setup.prompter);
        // A value typed into the hidden time-out box must not be stored; the earlier 123 survives,
        // and station 0 is saved as 1.
        Find<CNumEdit>(dialog, "timeoutEdit")->SetValue(999);  // hidden under protocol 21
        ClickOk(dialog);
        QCOMPARE(dialog.choice().comm.replyTimeout, std::uint16_t{123});
        QCOMPARE(dialog.choice().comm.commStation, std::uint8_t{1});
    }

    void cancelWritesNothing() {
        Setup setup;
        CPlcSelectionDialog dialog(ChoiceOf(45), setup.drivers, setup.prompter);
        Choose(Find<QComboBox>(dialog, "modelCombo"), 1);
        // Cancel comes after a model change, yet it must write no settings file and raise no
        // prompt.
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!std::filesystem::exists(setup.dir / "QeRovakIn.dll"));
        QVERIFY(setup.prompter.prompts().empty());
    }

    void protocolWithoutDriverRecordIsReportedAndTheRestKept() {
        // The driver file holds only protocols 1, 2, 3 and 45, so choosing model 1, protocol 46,
        // finds no record.
        Setup setup({1, 2, 3, 45});
        CPlcSelectionDialog dialog(ChoiceOf(45), setup.drivers, setup.prompter);
        Choose(Find<QComboBox>(dialog, "modelCombo"), 1);
        Choose(Find<QComboBox>(dialog, "parityCombo"), 1);
        ClickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The missing record is reported once, but the dialog still accepts and keeps the protocol
        // and parity the user chose.
        QCOMPARE(setup.prompter.Texts(), std::vector<std::string>{"此协议不存在!"});
        QVERIFY(!dialog.driverFound());
        QCOMPARE(dialog.choice().protocol, std::uint8_t{46});
        QCOMPARE(dialog.choice().comm.parityIndex, std::uint8_t{1});
        // With no record found, the status text has no version suffix, unlike the found case
        // above.
        QCOMPARE(dialog.statusText(), std::string("QZ一体机192"));
    }

    void settingsFileThatCannotBeWrittenIsReported() {
        Setup setup;
        // The settings folder does not exist, so writing the settings file fails.
        setup.drivers = kelvo::DriverSelection(kelvo::DataFiles(setup.dir.path(), setup.dir / "missing"));
        setup.drivers.driverFileName = "drivers.dll";
        setup.drivers.availableProtocols = ShippedOrder();
        CPlcSelectionDialog dialog(ChoiceOf(46), setup.drivers, setup.prompter);
        ClickOk(dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(setup.prompter.prompts().size(), std::size_t{1});
        // The one prompt names the settings file; the driver itself is still found and the dialog
        // still accepts.
        QVERIFY(setup.prompter.prompts()[0].text.find("QeRovakIn.dll") != std::string::npos);
        QVERIFY(dialog.driverFound());
    }

    // Pictures of the dialog in the build folder, for a person to look at.
    void leavesPicturesOfTheDialog() {
        for (int protocol : {21, 2, 46}) {
            Setup setup;
            CPlcSelectionDialog dialog(ChoiceOf(protocol, 1, 5), setup.drivers, setup.prompter);
            dialog.show();
            // Waiting for exposure makes sure the grab renders the laid-out dialog.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            const QString path = kelvo::ui_test::QBinary("plc_selection_dialog_%1.png").arg(protocol);
            QVERIFY(dialog.grab().save(path));
        }
    }

    // The editor's selector runs the dialog modally and hands back what OK stored.
    void selectorReturnsTheChoiceAndTheDriverPosition() {
        for (const auto button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
            Setup setup;
            // Position 0 differs from what OK stores, so a change is visible and Cancel can be
            // shown to leave it alone.
            setup.drivers.position = 0;
            kelvo::ui::DialogPlcSelector selector(setup.drivers, setup.prompter);
            QTimer::singleShot(0, [button] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                Choose(dialog->findChild<QComboBox*>("modelCombo"), 1);
                dialog->findChild<QDialogButtonBox*>()->button(button)->click();
            });
            // Choose blocks in the modal loop until the timer's clicks close the dialog; it
            // returns an empty result on Cancel.
            const auto chosen = selector.Choose(ChoiceOf(45));
            if (button == QDialogButtonBox::Cancel) {
                QVERIFY(!chosen);
                QCOMPARE(setup.drivers.position, std::uint8_t{0});
                continue;
            }
            QVERIFY(chosen);
            QCOMPARE(chosen->protocol, std::uint8_t{46});
            QCOMPARE(setup.drivers.position, std::uint8_t{44});
            // OK copies the new position and the record's version, 45, back into the caller's
            // selection.
            QCOMPARE(setup.drivers.driverVersion, std::uint8_t{45});
        }
    }

    // The two panels stay first and preselected; "显示全部协议" shows the driver file's whole list,
    // and choosing protocol 3 there applies its line defaults.
    void showingAllProtocolsPicksProtocol3WithItsDefaults() {
        Setup setup;
        // Protocol 45 preselects model 0, and the full list starts unchecked and hidden.
        CPlcSelectionDialog dialog(ChoiceOf(45, 0), setup.drivers, setup.prompter);
        dialog.show();
        auto* all = Find<QCheckBox>(dialog, "allProtocolsCheck");
        auto* list = Find<QComboBox>(dialog, "protocolList");
        QCOMPARE(all->text(), QStringLiteral("显示全部协议"));
        QCOMPARE(Find<QComboBox>(dialog, "modelCombo")->currentIndex(), 0);
        QVERIFY(!all->isChecked());
        QVERIFY(!list->isVisible());
        all->click();
        QVERIFY(list->isVisible());
        // Ticking the box shows the whole driver list, all 46 entries, where protocol 3 is at
        // index 2.
        QCOMPARE(list->count(), 46);
        QCOMPARE(list->itemText(2), NameOf(3));
        Choose(list, 2);
        // A protocol that is not a panel model clears the model selection.
        QCOMPARE(Find<QComboBox>(dialog, "modelCombo")->currentIndex(), -1);
        // Protocol 3: 19200, 8 data bits, 1 stop bit, even, "232", time-out 500.
        QCOMPARE(Find<QComboBox>(dialog, "baudCombo")->currentText(), QString("19200"));
        QCOMPARE(Find<QComboBox>(dialog, "dataBitsCombo")->currentText(), QString("8位"));
        QCOMPARE(Find<QComboBox>(dialog, "parityCombo")->currentText(), QString("偶校验"));
        QCOMPARE(Find<CNumEdit>(dialog, "timeoutEdit")->text(), QString("500"));
        QVERIFY(Find<CNumEdit>(dialog, "timeoutEdit")->isVisible());
        // The full list cannot be hidden while it shows the protocol in use.
        QVERIFY(!all->isEnabled());
        ClickOk(dialog);
        QCOMPARE(dialog.choice().protocol, std::uint8_t{3});
        QCOMPARE(dialog.choice().comm.replyTimeout, std::uint16_t{500});
        // OK stores protocol 3, its default time-out and its driver position, 2.
        QCOMPARE(dialog.drivers().position, std::uint8_t{2});
    }

    // A project on a protocol other than the two panels opens with that protocol shown.
    void aProjectOnModbusShowsItsProtocol() {
        Setup setup;
        CPlcSelectionDialog dialog(ChoiceOf(3, 4), setup.drivers, setup.prompter);
        dialog.show();
        // A stored protocol outside the two models opens with the full list ticked and showing it.
        QVERIFY(Find<QCheckBox>(dialog, "allProtocolsCheck")->isChecked());
        QVERIFY(Find<QComboBox>(dialog, "protocolList")->isVisible());
        QCOMPARE(Find<QComboBox>(dialog, "protocolList")->currentText(), NameOf(3));
        // Choosing a panel model gives the list back to the user's choice.
        Choose(Find<QComboBox>(dialog, "modelCombo"), 1);
        // Once a model is chosen the box can be unticked again, and the list follows to the
        // model's index, 44.
        QVERIFY(Find<QCheckBox>(dialog, "allProtocolsCheck")->isEnabled());
        QCOMPARE(Find<QComboBox>(dialog, "protocolList")->currentIndex(), 44);
    }

    void openingNeverChangesTheProjectsProtocol() {
        // The stored position may name another protocol; the project's own decides.
        Setup setup;
        // Position 43 belongs to protocol 45; the dialog must ignore it and open on the project's
        // protocol 3, index 2.
        setup.drivers.position = 43;
        CPlcSelectionDialog dialog(ChoiceOf(3, 4), setup.drivers, setup.prompter);
        QCOMPARE(Find<QComboBox>(dialog, "protocolList")->currentIndex(), 2);
        ClickOk(dialog);
        QCOMPARE(dialog.choice().protocol, std::uint8_t{3});
        QCOMPARE(dialog.drivers().position, std::uint8_t{2});
        QCOMPARE(dialog.choice().comm.baudIndex, std::uint8_t{4});
    }
};

QTEST_MAIN(PlcSelectionDialogTest)
#include "plc_selection_dialog_test.moc"
