#pragma once
#include <QUndoCommand>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kelvo {
class CBase;
class CMainView;
}  // namespace kelvo

namespace kelvo::ui {

class CDorvaDoc;

// Puts a screen into the project's list or takes it out. The step holds the screen while it is
// out, so it costs that screen and its elements, never the rest of the project; undo also brings
// back which screen was current (a field the file keeps).
class CScreenPresenceCommand : public QUndoCommand {
public:
    static void Add(CDorvaDoc& doc, std::unique_ptr<CMainView> screen, QUndoCommand* parent);
    static void Remove(CDorvaDoc& doc, CMainView& screen, QUndoCommand* parent);

    void undo() override;
    void redo() override;

private:
    CScreenPresenceCommand(CDorvaDoc& doc, CMainView& screen, bool adds, QUndoCommand* parent);
    void PutIn();
    void TakeOut();
    void ShowCurrent(std::uint16_t index);

    CDorvaDoc& doc_;
    CMainView& screen_;
    std::unique_ptr<CMainView> held_;
    std::uint16_t currentBefore_ = 0;
    bool adds_;
};

// Replaces a screen's elements and description (copying a screen onto an existing number); the
// step holds the side that is not in the project.
class CScreenContentCommand : public QUndoCommand {
public:
    CScreenContentCommand(CDorvaDoc& doc, CMainView& target, std::unique_ptr<CMainView> content, const QString& text);
    void undo() override;
    void redo() override;

private:
    void Swap();

    CDorvaDoc& doc_;
    CMainView& target_;
    std::unique_ptr<CMainView> content_;
    std::uint16_t currentBefore_ = 0;
};

}  // namespace kelvo::ui
