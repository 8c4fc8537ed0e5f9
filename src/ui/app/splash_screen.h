#pragma once
#include <QSplashScreen>

namespace kelvo::ui {

// The start-up picture: closes after 1500 ms, or at the first key or mouse press anywhere in
// the program, which it swallows.
class CSplashScreen : public QSplashScreen {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 1500;
    CSplashScreen();
    ~CSplashScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kelvo::ui
