#include "ui/dialogs/alarm_list_dialog.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <string>
#include <vector>

#include "frame_harness.h"
#include "ui/widgets/bound_index_combo.h"
#include "ui/widgets/num_edit.h"
#include "ui/widgets/text_limit_edit.h"

using kelvo::CAlarmList;
using kelvo::ProtocolProfile;
using kelvo::ui::CAlarmListDialog;
using Texts = std::vector<std::string>;

// The alarm-list dialog driven as the user does: clicks into the grid, types, Enter, Escape.
class AlarmListDialogTest : public QObject {
    Q_OBJECT

    static ProtocolProfile ProfileOf(int protocol) {
        ProtocolProfile profile;
        kelvo::ApplyProtocolProfile(profile, protocol, 1);
        return profile;
    }

    static CAlarmList ListOf(Texts texts) {
        CAlarmList list(3);
        list.texts = std::move(texts);
        return list;
    }

    static void Type(CAlarmListDialog& dialog, const char* text) {
        dialog.textEdit().clear();
        QTest::keyClicks(&dialog.textEdit(), QString::fromUtf8(text));
    }

private slots:
    // Leaving the edit box: append after the last text, replace, keep an empty text inside the
    // run, and drop trailing empty texts when the last non-empty one is cleared.
    void leavingTheEditBoxStoresByTheFourRules() {
        const ProtocolProfile profile = ProfileOf(3);
        struct Case {
            const char* what;
            Texts before;
            std::size_t row;
            const char* typed;
            Texts after;
        };
        const std::vector<Case> cases = {
            {"append", {"a", "b"}, 2, "c", {"a", "b", "c"}},
            {"replace", {"a", "b"}, 0, "x", {"x", "b"}},
            {"replace the last with empty", {"a", "b"}, 1, "", {"a", ""}},
            {"clear inside the run", {"a", "b", "c"}, 1, "", {"a", "", "c"}},
            {"clear before empty tails", {"a", "b", "", ""}, 1, "", {"a", ""}},
        };
        for (const Case& c : cases) {
            CAlarmListDialog dialog(ListOf(c.before), {3, profile});
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::mouseClick(dialog.grid().viewport(), Qt::LeftButton, {},
                              dialog.grid().visualItemRect(dialog.grid().item(int(c.row), 1)).center());
            QCOMPARE(dialog.editRow(), std::optional<std::size_t>(c.row));
            Type(dialog, c.typed);
            dialog.accept();
            QVERIFY2(dialog.list().texts == c.after, c.what);
            QCOMPARE(dialog.grid().rowCount(), int(c.after.size() + 1));
        }
    }

    // Enter moves to the next row; at the limit (protocol 1, area "B": 8 coils) back to the first
    // text; with an empty text it stays.
    void enterMovesDownAndWrapsAtTheLimit() {
        const ProtocolProfile profile = ProfileOf(1);
        CAlarmList list(1);
        list.texts = {"0", "1", "2", "3", "4", "5", "6"};
        CAlarmListDialog dialog(list, {1, profile});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.OpenEditor(5);
        QTest::keyClick(&dialog.textEdit(), Qt::Key_Return);
        QCOMPARE(dialog.editRow(), std::optional<std::size_t>(6));
        QCOMPARE(dialog.textEdit().text(), QStringLiteral("6"));
        QTest::keyClick(&dialog.textEdit(), Qt::Key_Return);
        Type(dialog, "seven");
        QTest::keyClick(&dialog.textEdit(), Qt::Key_Return);
        QCOMPARE(dialog.editRow(), std::optional<std::size_t>(0));
        QCOMPARE(dialog.textEdit().text(), QStringLiteral("0"));
        QCOMPARE(dialog.list().texts.size(), std::size_t(8));
        QCOMPARE(dialog.grid().rowCount(), 8);  // full: no append row
        Type(dialog, "");
        QTest::keyClick(&dialog.textEdit(), Qt::Key_Enter);
        QCOMPARE(dialog.editRow(), std::optional<std::size_t>(0));
        QVERIFY(dialog.isVisible());
    }

    // A smaller area under protocol 1 drops texts from the end, in the grid as in the list.
    void smallerAreaDropsTextsFromTheEnd() {
        const ProtocolProfile profile = ProfileOf(1);
        CAlarmList list(1);
        list.areaIndex = 2;
        for (int i = 0; i < 20; ++i) list.texts.push_back(std::to_string(i));
        CAlarmListDialog dialog(list, {1, profile});
        QCOMPARE(dialog.grid().rowCount(), 21);
        dialog.areaCombo().setCurrentIndex(0);
        emit dialog.areaCombo().activated(0);
        QCOMPARE(dialog.list().areaIndex, 0);
        QCOMPARE(dialog.list().texts, (Texts{"0", "1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(dialog.grid().rowCount(), 8);
    }

    // Escape in the edit box and the "取消" button both close with the texts of the opening.
    void cancelRestoresTheTexts() {
        const ProtocolProfile profile = ProfileOf(3);
        for (bool escape : {true, false}) {
            CAlarmListDialog dialog(ListOf({"a", "b"}), {3, profile});
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.OpenEditor(0);
            Type(dialog, "changed");
            QTest::keyClick(&dialog.textEdit(), Qt::Key_Return);
            Type(dialog, "");
            if (escape) {
                QTest::keyClick(&dialog.textEdit(), Qt::Key_Escape);
            } else {
                dialog.reject();
            }
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            QCOMPARE(dialog.list().texts, (Texts{"a", "b"}));
        }
    }

    // Protocols 19 and 25 have no offset in "0x"; "3x" and "4x" have one.
    void offsetFollowsTheAreaUnderModbusExtend() {
        for (int protocol : {19, 25}) {
            const ProtocolProfile profile = ProfileOf(protocol);
            CAlarmList list(protocol);
            CAlarmListDialog dialog(list, {protocol, profile});
            for (int i = 0; i < dialog.areaCombo().count(); ++i) {
                dialog.areaCombo().setCurrentIndex(i);
                emit dialog.areaCombo().activated(i);
                const bool zeroX = dialog.areaCombo().currentText() == QStringLiteral("0x");
                QCOMPARE(dialog.offsetEdit().isEnabled(), !zeroX);
            }
        }
    }

    // OK in the editor window is one undo step; undo gives back the exact record.
    void okIsOneUndoStep() {
        kelvo::ui_test::FrameHarness h;
        h.frame->NewProject();
        QVERIFY(h.project().projectOpen);
        const kelvo::Bytes before = h.ProjectBytes();
        const int steps = h.doc().undoStack().count();
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<CAlarmListDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->OpenEditor(0);
            dialog->textEdit().setText(QStringLiteral("高温"));
            dialog->accept();
        });
        h.frame->EditAlarmList();
        QCOMPARE(h.project().alarmList.texts, (Texts{"\xB8\xDF\xCE\xC2"}));
        QCOMPARE(h.doc().undoStack().count(), steps + 1);
        h.doc().undoStack().undo();
        QVERIFY(h.ProjectBytes() == before);
    }
};

QTEST_MAIN(AlarmListDialogTest)
#include "alarm_list_dialog_test.moc"
