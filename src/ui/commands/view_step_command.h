#pragma once
#include <QUndoCommand>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/commands/snapshot_command.h"

namespace kelvo::ui {

// A snapshot of one screen that also brings back which screen was shown and which element was
// selected on either side of the step, so undo returns the view to where the edit happened.
class CViewStepCommand : public QUndoCommand {
public:
    using ShowFn = std::function<void(std::uint16_t screenNumber, int selection)>;

    CViewStepCommand(std::unique_ptr<CSnapshotCommand> snapshot, std::uint16_t screenNumber, int selectionBefore,
                     int selectionAfter, ShowFn show)
        : QUndoCommand(snapshot->text()),
          snapshot_(std::move(snapshot)),
          screenNumber_(screenNumber),
          before_(selectionBefore),
          after_(selectionAfter),
          show_(std::move(show)) {}

    void undo() override {
        snapshot_->undo();
        show_(screenNumber_, before_);
    }
    void redo() override {
        snapshot_->redo();
        show_(screenNumber_, after_);
    }

private:
    std::unique_ptr<CSnapshotCommand> snapshot_;
    std::uint16_t screenNumber_;
    int before_;
    int after_;
    ShowFn show_;
};

}  // namespace kelvo::ui
