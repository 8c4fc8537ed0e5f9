/*
 * Drives the main frame's open paths through a FrameHarness. The tests check that a failed open
 * leaves whatever was open before, and that a project picked in the open dialog with an .evp
 * extension is renamed to .wsw unless that file already exists. They also check that an unoffered
 * protocol number is reported, and how the recent-files list orders, caps and keeps its entries.
 * Failures are seen through the harness's recording prompter, which tests reset with `h.prompter =
 * {}` so later counts only see later prompts.
 */
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "frame_harness.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// Opening: failures keep the open project, the ".evp" rename, the protocol check, recent files.
class OpenTest : public QObject {
    Q_OBJECT
private slots:
    void truncatedFileKeepsTheOpenProject() {
        FrameHarness h;
        // The first number given to WriteProjectFile is the protocol and the second the screen
        // count, as the checks in the later tests bear out.
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("good.wsw", 3, 2)));
        const Bytes before = h.ProjectBytes();
        // The copy loses its last 40 bytes, so it looks like a project file but cannot be opened.
        Bytes cut = h.dir.Read("good.wsw");
        cut.resize(cut.size() - 40);
        h.dir.Write("cut.wsw", cut);
        // Clearing the prompter drops any message from the first open, so the count below sees
        // only the failed open.
        h.prompter = {};
        QVERIFY(!h.frame->OpenFile(h.Path("cut.wsw")));
        // Both the bytes and the path of the open document are unchanged, so the failed read did
        // not replace the document.
        QCOMPARE(h.ProjectBytes(), before);
        QCOMPARE(h.doc().path(), h.Path("good.wsw"));
        QCOMPARE(h.prompter.prompts().size(), 1u);
        // The error text must name the file that failed.
        QVERIFY(h.prompter.prompts()[0].text.find("cut.wsw") != std::string::npos);
        QCOMPARE(h.prompter.prompts()[0].icon, MessageIcon::Error);
    }

    // As from the command line: a file that fails its pre-check leaves the empty editor.
    void failedPreCheckLeavesTheEmptyProject() {
        FrameHarness h;
        // The content is not a project at all, and the failure record carries the message id with
        // the path as its argument.
        h.dir.Write("wrong.wsw", "not a project");
        QVERIFY(!h.frame->OpenFile(h.Path("wrong.wsw")));
        // Nothing was open before, so the frame stays without a project.
        QVERIFY(!h.project().projectOpen);
        QCOMPARE(h.prompter.prompts().size(), 1u);
        QCOMPARE(h.prompter.prompts()[0].failure,
                 std::optional<Failure>({MessageId::ProjectNotKelvo, {h.Path("wrong.wsw")}}));
    }

    void evpFileIsRenamedUnlessTheWswExists() {
        {
            FrameHarness h;
            h.WriteProjectFile("Old.EVP");
            // `files.opens` queues the path the open dialog returns, so OpenProject takes Old.EVP
            // as if the user had picked it.
            h.files.opens.push_back(h.Path("Old.EVP"));
            h.frame->OpenProject();
            // The upper-case extension still counts: the file now lives under Old.wsw and the old
            // name is gone.
            QCOMPARE(h.doc().path(), h.Path("Old.wsw"));
            QVERIFY(!std::filesystem::exists(h.dir / "Old.EVP"));
        }
        {
            FrameHarness h;
            h.WriteProjectFile("two.evp", 3, 3);
            // The two files have different screen counts (3 and 1), so the loaded screens tell
            // which file was read.
            h.WriteProjectFile("two.wsw", 3, 1);
            h.files.opens.push_back(h.Path("two.evp"));
            h.frame->OpenProject();
            // two.wsw already exists, so the .evp is opened under its own name, and two.wsw keeps
            // its single screen on disk.
            QCOMPARE(h.doc().path(), h.Path("two.evp"));
            QCOMPARE(h.project().screens.size(), 3u);
            QCOMPARE(ReadProject(h.dir.Read("two.wsw"))->screens.size(), 1u);
        }
        {
            // Recent and command-line files are used as they are.
            FrameHarness h;
            h.WriteProjectFile("keep.evp");
            QVERIFY(h.frame->OpenFile(h.Path("keep.evp")));
            QVERIFY(std::filesystem::exists(h.dir / "keep.evp"));
        }
    }

    void protocolNotOfferedIsReported() {
        FrameHarness h;
        // Protocol 7 still opens, so OpenFile returns true, but it raises the single protocol
        // message and the pane shows the no-protocol text.
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("p7.wsw", 7)));
        QCOMPARE(h.prompter.Texts(), (std::vector<std::string>{"协议号错误!!!"}));
        QCOMPARE(h.frame->protocolPane().text(), QStringLiteral("无协议"));
        // Resetting the prompter lets the next open be checked for having raised no message.
        h.prompter = {};
        QVERIFY(h.frame->OpenFile(h.WriteProjectFile("p3.wsw", 3)));
        QVERIFY(h.prompter.Texts().empty());
        QCOMPARE(h.frame->protocolPane().text(), QString::fromStdString(ProtocolCatalogue::StatusText(3, 103)));
        // `[*]` is Qt's placeholder for the window-modified marker, which follows the file name in
        // the title.
        QVERIFY(h.frame->windowTitle().startsWith(QStringLiteral("p3.wsw[*] - Kelvo画面设置工具")));
    }

    void droppedFileOpensAsItIs() {
        FrameHarness h;
        const std::string path = h.WriteProjectFile("dropped.evp", 3, 3);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        // A dropped file is not renamed: the document keeps the .evp path and reads all three
        // screens.
        QVERIFY(h.frame->OpenDropped(data));
        QCOMPARE(h.doc().path(), path);
        QCOMPARE(h.project().screens.size(), 3u);
    }

    void recentFilesNewestFirstAtMostFourAndKept() {
        std::vector<std::string> paths;
        QString settingsFile;
        {
            FrameHarness h;
            // Five files are opened in order into a list that holds four, so 1.wsw falls off the
            // end.
            for (const char* name : {"1.wsw", "2.wsw", "3.wsw", "4.wsw", "5.wsw"}) {
                paths.push_back(h.WriteProjectFile(name));
                QVERIFY(h.frame->OpenFile(paths.back()));
            }
            // Reopening 3.wsw moves it to the front instead of adding it twice: the list 5,4,3,2
            // becomes 3,5,4,2.
            QVERIFY(h.frame->OpenFile(paths[2]));
            QCOMPARE(h.frame->recentFiles().entries(),
                     (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));
            // The save dialog returns a name without an extension, and SaveAs appends .wsw.
            h.files.saves.push_back(h.Path("saved"));
            QVERIFY(h.frame->SaveAs());
            QCOMPARE(h.frame->recentFiles().entries().front(), h.Path("saved.wsw"));
            // After the save the list is saved,3,5,4, still capped at four.
            QCOMPARE(h.frame->recentFiles().entries().size(), 4u);
            // A second window over the same settings starts with the same list.
            ui::CMainFrame again({h.prompter, h.files, h.plc, h.drivers, h.settings, h.dir.path(), h.dir.path()});
            QCOMPARE(again.recentFiles().entries(), h.frame->recentFiles().entries());
        }
    }
};

}  // namespace kelvo::ui_test

// QTEST_MAIN supplies main() and runs each private slot. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(kelvo::ui_test::OpenTest)
#include "open_test.moc"
