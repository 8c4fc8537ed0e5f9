#pragma once
#include <QWidget>
#include <cstdint>
#include <string>

class QLabel;

namespace kelvo {
class CMainView;
}

namespace kelvo::ui {
class CNumEdit;
class CTextLimitEdit;

// "画面属性": the current screen's description and its up-key and down-key targets. The boxes
// edit copies; `edited` tells the view, which makes the change an undo step.
class CScreenPage : public QWidget {
    Q_OBJECT
public:
    explicit CScreenPage(QWidget* parent = nullptr);

    void Fill(const CMainView& screen);
    // Writes the edited values into `screen`.
    void ApplyTo(CMainView& screen) const;

    CTextLimitEdit& descriptionEdit() { return *description_; }
    CNumEdit& upEdit() { return *up_; }
    CNumEdit& downEdit() { return *down_; }

signals:
    void edited();

private:
    QLabel* title_;
    CTextLimitEdit* description_;
    CNumEdit* up_;
    CNumEdit* down_;
    std::string descriptionValue_;
    std::uint16_t upValue_ = 0;
    std::uint16_t downValue_ = 0;
};

}  // namespace kelvo::ui
