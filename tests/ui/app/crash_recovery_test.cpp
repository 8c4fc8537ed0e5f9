// The editor as a real process: a change, the recovery file, a fault on purpose and its report,
// then the next start restores the work byte for byte.
#include <sys/resource.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/recovery_file.h"
#include "project/project_file.h"
#include "support/file_io.h"
#include "ui_test_paths.h"

namespace kelvo::ui_test {
namespace fs = std::filesystem;

// Runs the editor executable as a child process twice. The first run uses test switches to change
// the project, autosave it and fault on purpose. The second answers yes to the recovery offer and
// saves. The test checks the recovery file, the report's fixed line layout and the restored bytes.
// A third run checks that the crash notice is shown only once.
class CrashRecoveryTest : public QObject {
    Q_OBJECT
private:
    // Each child process gets sixty seconds before it is killed.
    static constexpr int kRunLimitMs = 60'000;

    // Removed together with its contents when the test object is destroyed.
    QTemporaryDir dir_;
    fs::path root_;

    static QString Program(const char* name) {
        return QString::fromStdString((test_paths::ProgramDir() / name).string());
    }

    // The editor's own folders all point into the test's folder; no core file is left behind.
    QProcessEnvironment Environment() const {
        // Starts from the test's own environment, so settings such as PATH carry over.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the editor's windows run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((root_ / "data").string()));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((root_ / "config").string()));
        // Leaks of the toolkit at exit are not this test's subject.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        // Any existing ASAN options are kept and the new one is appended after a colon. For
        // example, "halt_on_error=1" becomes "halt_on_error=1:detect_leaks=0".
        env.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        return env;
    }

    // ended is false when the child was killed after the time limit.
    struct Run {
        bool ended;
        QProcess::ExitStatus status;
        int exitCode;
        QString errors;
    };

    Run RunEditor(const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        // The modifier runs in the child before the program starts. The zero soft and hard core
        // limits therefore apply to the editor only, not to the test.
        process.setChildProcessModifier([] {
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
        });
        // --no-splash is put in front of every run's arguments.
        process.start(Program("kelvo"), QStringList{QStringLiteral("--no-splash")} + arguments);
        if (!process.waitForFinished(kRunLimitMs)) {
            process.kill();
            process.waitForFinished();
            // A timeout is reported as a crash with code -1 and a message, so the callers' checks
            // fail with that text.
            return {false, QProcess::CrashExit, -1, QStringLiteral("did not end in time")};
        }
        // Only standard error is kept; the editor's notices are checked there.
        return {true, process.exitStatus(), process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    static std::vector<fs::path> FilesIn(const fs::path& folder) {
        std::vector<fs::path> files;
        std::error_code ec;
        // The error_code overload makes a missing folder give an empty list instead of throwing.
        for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
        return files;
    }

    static std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // regex_match must cover the whole line. The index of the first matching line is returned, or
    // -1 if none matches.
    static int LineMatching(const std::vector<std::string>& lines, const std::string& pattern) {
        const std::regex re(pattern);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (std::regex_match(lines[i], re)) return static_cast<int>(i);
        }
        return -1;
    }

    static Bytes FileBytes(const fs::path& file) { return ReadFileBytes(file.string()); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        root_ = fs::path(dir_.path().toStdString());
        QProcess cli;
        cli.setProcessEnvironment(Environment());
        // kelvo-cli builds the project from the example JSON; the crash test needs this file to
        // exist.
        cli.start(Program("kelvo-cli"), {QStringLiteral("from-json"), QSource("examples/demo.json"),
                                         QStringLiteral("-o"), QString::fromStdString((root_ / "demo.wsw").string())});
        QVERIFY(cli.waitForFinished(kRunLimitMs));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    }

    void faultLeavesReportAndNextStartRestoresTheWork() {
        const fs::path project = root_ / "demo.wsw";
        QVERIFY2(fs::exists(project), "kelvo-cli could not write the example project");
        const Bytes original = FileBytes(project);
        const fs::path dump = root_ / "Dump";
        // This must match where the editor keeps recovery files once XDG_DATA_HOME points at
        // root_/data.
        const fs::path recovery = RecoveryFolder(root_ / "data" / "kelvo");

        // Autosave every 200 ms, apply one change, then fault after the autosave has written the
        // recovery file.
        const Run crashed =
            RunEditor({QStringLiteral("--test-dump-folder"), QString::fromStdString(dump.string()),
                       QStringLiteral("--test-autosave-ms"), QStringLiteral("200"), QStringLiteral("--test-change"),
                       QStringLiteral("--test-fault-after-autosave"), QString::fromStdString(project.string())});
        // The run must end by a crash, not by a timeout or a normal exit.
        QVERIFY2(crashed.ended && crashed.status == QProcess::CrashExit, qPrintable(crashed.errors));

        // The work is in the recovery file: the change, under the project's own path.
        const auto left = FilesIn(recovery);
        QCOMPARE(left.size(), std::size_t{1});
        const RecoveryRecord record = ReadRecoveryFile(left[0]);
        QCOMPARE(record.originalPath, project.string());
        QVERIFY(record.project != original);
        const int before = ReadProject(original)->panel.password;
        // The change swaps the panel password: an original of 1234 must be recovered as 4321, and
        // any other value as 1234.
        QCOMPARE(int{ReadProject(record.project)->panel.password}, before == 1234 ? 4321 : 1234);

        const auto reports = FilesIn(dump);
        QCOMPARE(reports.size(), std::size_t{1});
        // The report's name is a date and a six-digit time with a .txt extension.
        QVERIFY(std::regex_match(reports[0].filename().string(), std::regex(R"(\d{4}-\d\d-\d\d \d{6}\.txt)")));
        const auto lines = Lines(reports[0]);
        std::string all;
        for (const auto& line : lines) all += line + '\n';
        // The resolved path of the executable, which the Process, Module and frame lines must
        // hold.
        const std::string kelvo = fs::canonical(Program("kelvo").toStdString()).string();
        // Sixteen uppercase hex digits, one 64-bit register or address.
        const std::string hex16 = "[0-9A-F]{16}";
        const std::vector<std::string> expected = {
            "Linux:  .+, .+, .+",
            "Process:  " + kelvo,
            "Version:  V.+",
            "Module:  " + kelvo,
            R"(Date Modified:  \d\d/\d\d/\d{4})",
            R"(Exception Code:  SIGSEGV \(11\), SEGV_MAPERR \(1\))",
            "Write Address:  0000000000000010",
            "Instruction: ( [0-9A-F]{2}){16}",
            "Registers:",
            "RAX: " + hex16 + "  RBX: " + hex16 + "  RCX: " + hex16 + "  RDX: " + hex16,
            "RIP: " + hex16 + "  EFlags: " + hex16,
            "Call Stack:",
        };
        int at = -1;
        for (const std::string& pattern : expected) {
            const int found = LineMatching(lines, pattern);
            QVERIFY2(found > at, qPrintable(QString::fromStdString("no line " + pattern + " in order in\n" + all)));
            at = found;
        }
        // The fault's frame in the editor, then its callers.
        const std::vector<std::string> frames(lines.begin() + at + 1, lines.end());
        // Two to twenty frame lines: the fault's own frame and at least one caller.
        QVERIFY2(frames.size() >= 2 && frames.size() <= 20, all.c_str());
        QVERIFY2(
            std::regex_match(frames[0], std::regex(hex16 + "  " + kelvo + R"(  \+[0-9A-F]{8,}  Exception Offset)")),
            all.c_str());

        // The next start tells where the report is and offers the file; yes restores it and a
        // save writes exactly those bytes.
        const QStringList again = {QStringLiteral("--test-dump-folder"), QString::fromStdString(dump.string()),
                                   QStringLiteral("--test-answer"), QStringLiteral("yes"),
                                   QStringLiteral("--test-save-and-quit")};
        // No project is named: the editor must find the recovery file itself and answer yes to its
        // offer.
        const Run restored = RunEditor(again);
        QVERIFY2(restored.ended && restored.status == QProcess::NormalExit && restored.exitCode == 0,
                 qPrintable(restored.errors));
        // The notice includes the full path of the report written by the first run.
        const QString notice =
            QStringLiteral("上次运行异常结束，错误报告已保存在 ") + QString::fromStdString(reports[0].string());
        QVERIFY2(restored.errors.contains(notice), qPrintable(restored.errors));
        QVERIFY2(restored.errors.contains(QStringLiteral("发现未保存的工程")), qPrintable(restored.errors));
        // The saved project must equal the recovered bytes exactly.
        QCOMPARE(FileBytes(project), record.project);
        // Restoring consumes the recovery file.
        QVERIFY(FilesIn(recovery).empty());
        // The notice comes once.
        const Run later = RunEditor(again + QStringList{QString::fromStdString(project.string())});
        QVERIFY2(later.ended && !later.errors.contains(QStringLiteral("上次运行异常结束")), qPrintable(later.errors));
    }
};

}  // namespace kelvo::ui_test

// No QApplication is needed in the test process itself, since every window runs in the child
// processes.
QTEST_GUILESS_MAIN(kelvo::ui_test::CrashRecoveryTest)
#include "crash_recovery_test.moc"
