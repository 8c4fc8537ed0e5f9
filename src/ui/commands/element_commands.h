#pragma once
#include <QUndoCommand>
#include <cstddef>
#include <memory>

namespace kelvo {
class CBase;
class CMainView;
}  // namespace kelvo

namespace kelvo::ui {

class CDorvaDoc;

// Adds an element to a screen or takes one away. The step holds the element while it is out of
// the project, so it is the same object after any number of undos and redos, and the step costs
// the element, not the screen.
class CElementPresenceCommand : public QUndoCommand {
public:
    // Adds `element` at `index` of `screen`, selected when it lands at the head. Undo brings
    // back the selection the step found. With a `parent` the step is one of several.
    static std::unique_ptr<CElementPresenceCommand> Add(CDorvaDoc& doc, CMainView& screen,
                                                        std::unique_ptr<CBase> element, std::size_t index,
                                                        const QString& text, QUndoCommand* parent = nullptr);
    // Takes `element` off `screen`.
    static std::unique_ptr<CElementPresenceCommand> Remove(CDorvaDoc& doc, CMainView& screen, CBase& element,
                                                           const QString& text, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    CElementPresenceCommand(CDorvaDoc& doc, CMainView& screen, CBase& element, bool adds, const QString& text,
                            QUndoCommand* parent);
    void PutIn();
    void TakeOut();
    void Announce();

    CDorvaDoc& doc_;
    CMainView& screen_;
    CBase& element_;
    std::unique_ptr<CBase> held_;  // the element while it is out of the screen
    std::size_t index_ = 0;
    CBase* selectedBefore_ = nullptr;  // brought back by undo
    bool adds_;
};

}  // namespace kelvo::ui
