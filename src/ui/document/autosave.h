#pragma once
#include <QObject>
#include <QTimer>
#include <filesystem>

namespace kelvo::ui {

class CDorvaDoc;

// Keeps the open project's bytes in a recovery file while it is modified: the first change
// starts the timer and the file is written when it fires, so writes come at most once per
// interval and never in the user's way. A clean document (saved, opened, new) and a clean end
// of the editor remove the file; after a crash it stays for the next start to offer.
class CAutosave : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 5000;

    CAutosave(CDorvaDoc& doc, std::filesystem::path file, int intervalMs = kIntervalMs, QObject* parent = nullptr);
    ~CAutosave() override;

    const std::filesystem::path& file() const { return file_; }
    bool Pending() const { return timer_.isActive(); }
    // Writes the recovery file at once; false (and a warning on the console) when it fails.
    bool WriteNow();

signals:
    // The recovery file now holds the project.
    void written();

private:
    void OnStackChanged();

    CDorvaDoc& doc_;
    std::filesystem::path file_;
    QTimer timer_;
};

}  // namespace kelvo::ui
