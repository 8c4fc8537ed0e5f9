#pragma once
// A main frame over fakes: a recording prompter, file names and PLC choices given by the test,
// and data files (model file, driver file) in a fresh folder.
#include <QLabel>
#include <QSettings>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "fixtures/recording_prompter.h"
#include "fixtures/temp_dir.h"
#include "image/driver_file.h"
#include "image/driver_selection.h"
#include "project/project_file.h"
#include "protocols/protocol_catalogue.h"
#include "ui/app/main_frame.h"
#include "ui/dialogs/plc_selector.h"
#include "ui/document/dorva_doc.h"
#include "ui/document/file_chooser.h"

namespace kelvo::ui_test {

using namespace kelvo::ui;

using image_test::TempDir;

// Answers the file dialogs from queues; nullopt (cancel) when a queue runs dry.
class FakeFiles : public ui::FileChooser {
public:
    std::optional<std::string> OpenProjectName() override { return Next(opens); }
    std::optional<std::string> SaveProjectName() override { return Next(saves); }
    std::optional<std::string> OldProjectName() override { return Next(olds); }
    std::optional<std::string> PictureName() override { return Next(pictures); }
    std::deque<std::string> opens;
    std::deque<std::string> saves;
    std::deque<std::string> olds;
    std::deque<std::string> pictures;

private:
    static std::optional<std::string> Next(std::deque<std::string>& queue) {
        if (queue.empty()) return std::nullopt;
        std::string name = queue.front();
        queue.pop_front();
        return name;
    }
};

// Confirms the current settings, or what the test set; cancels when `cancel` is set.
class FakePlc : public ui::PlcSelector {
public:
    std::optional<ui::PlcChoice> Choose(const ui::PlcChoice& current) override {
        ++calls;
        if (cancel) return std::nullopt;
        return answer.value_or(current);
    }
    std::optional<ui::PlcChoice> answer;
    bool cancel = false;
    int calls = 0;
};

// Protocols the test driver file offers.
inline constexpr std::uint8_t kOffered[] = {2, 3, 5, 21, 45, 46};

struct FrameHarness {
    explicit FrameHarness(bool withDriverFile = true) {
        dir.Write("QeVersion.dll", "[default]\r\nName=Test\r\nPTC=Driver.dll\r\n");
        if (withDriverFile) {
            std::vector<DriverRecordInfo> records;
            for (std::uint8_t p : kOffered) records.push_back({p, static_cast<std::uint8_t>(p + 100), 0});
            dir.Write("Driver.dll", WriteDriverFile(records));
        }
        frame = std::make_unique<ui::CMainFrame>(
            ui::FrameServices{prompter, files, plc, drivers, settings, dir.path(), dir.path()});
    }

    ui::CDorvaDoc& doc() { return frame->document(); }
    CProject& project() { return frame->document().project(); }
    std::string Path(std::string_view name) const { return (dir / name).string(); }
    // A project file of `protocol` with `screens` screens, written into the folder.
    std::string WriteProjectFile(std::string_view name, int protocol = 3, int screens = 2) {
        CProject p;
        p.ResetForNewProject(protocol);
        for (int s = 2; s <= screens; ++s) p.AddScreen(static_cast<std::uint16_t>(s), "");
        dir.Write(name, WriteProject(p));
        return Path(name);
    }
    Bytes ProjectBytes() { return WriteProject(project()); }
    // A change through the undo stack, so that the document is modified.
    void MakeModified() {
        PlcChoice choice{project().protocol, project().comm};
        choice.comm.baudIndex = static_cast<std::uint8_t>(choice.comm.baudIndex == 1 ? 2 : 1);
        plc.answer = choice;
        frame->ChoosePlc();
        plc.answer.reset();
    }

    TempDir dir;
    RecordingPrompter prompter;
    FakeFiles files;
    FakePlc plc;
    DriverSelection drivers{DataFiles(dir.path(), dir.path()), SettingsWrites::Off};
    QSettings settings{QString::fromStdString((dir / "settings.ini").string()), QSettings::IniFormat};
    std::unique_ptr<ui::CMainFrame> frame;
};

}  // namespace kelvo::ui_test
