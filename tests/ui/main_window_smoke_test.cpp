#include <QMainWindow>
#include <QTest>

// The Qt test set-up itself: a window can be built and shown on the offscreen platform.
class MainWindowSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void showsAWindow() {
        QMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

QTEST_MAIN(MainWindowSmokeTest)
#include "main_window_smoke_test.moc"
