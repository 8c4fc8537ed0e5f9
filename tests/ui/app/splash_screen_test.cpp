#include <QLineEdit>
#include <QTest>

#include "ui/app/splash_screen.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

// While the splash is shown, the first key or mouse press closes it and goes nowhere else.
class SplashScreenTest : public QObject {
    Q_OBJECT
private slots:
    void firstPressClosesTheSplashAndIsSwallowed() {
        QLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        {
            ui::CSplashScreen splash;
            splash.show();
            QTest::keyClick(&edit, Qt::Key_A);
            QVERIFY(!splash.isVisible());
            QCOMPARE(edit.text(), QString());
            QTest::keyClick(&edit, Qt::Key_B);
            QCOMPARE(edit.text(), QStringLiteral("b"));
        }
        {
            ui::CSplashScreen splash;
            splash.show();
            QTest::mouseClick(&edit, Qt::LeftButton);
            QVERIFY(!splash.isVisible());
        }
        ui::CSplashScreen splash;
        splash.show();
        QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 5000);  // the 1500 ms timer
    }
};

}  // namespace kelvo::ui_test

QTEST_MAIN(kelvo::ui_test::SplashScreenTest)
#include "splash_screen_test.moc"
