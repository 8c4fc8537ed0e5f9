#pragma once
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command_set.h"
#include "app/recent_files.h"
#include "serial/port_list.h"
#include "ui/dialogs/com_port_dialog.h"

class QLabel;
class QMimeData;
class QSettings;
class QToolBar;

namespace kelvo {
class DriverSelection;
class Prompter;
}  // namespace kelvo

namespace kelvo::ui {

class CCapacityMeter;
class CDorvaDoc;
class CDorvaView;
class FileChooser;
class PlcSelector;
struct PlcChoice;
}  // namespace kelvo::ui

namespace kelvo::ui {

// What the frame works with; the program passes the real ones, tests pass fakes.
struct FrameServices {
    Prompter& prompter;
    FileChooser& files;
    PlcSelector& plc;
    DriverSelection& drivers;
    QSettings& settings;  // recent-file list
    std::filesystem::path programDirectory;
    std::filesystem::path writableDirectory;
    // The serial ports offered for downloads; tests pass a fixed list.
    std::function<std::vector<SerialPortInfo>()> listPorts = [] { return ListSerialPorts(); };
};

// The editor's window: menus, toolbar and status bar around the view; routes every command.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(FrameServices services, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CDorvaDoc& document() { return *doc_; }
    CDorvaView& view() { return *view_; }
    // The command's actions (menu item, toolbar button); the first one when there are several.
    QAction* action(CommandId id) const;
    const std::vector<QAction*>& actions(CommandId id) const;
    QToolBar& toolBar() { return *toolBar_; }
    QLabel& protocolPane() { return *protocolPane_; }
    // The status panes: the pointer in dots, the selected element, the image size, the zoom.
    QLabel& pointerPane() { return *pointerPane_; }
    QLabel& selectionPane() { return *selectionPane_; }
    CCapacityMeter& capacityPane() { return *capacityPane_; }
    QLabel& zoomPane() { return *zoomPane_; }
    // The view settings' actions in "查看": zoom in, out, fit, the original size, high contrast,
    // the character grid; and the F6 pair.
    QAction* viewAction(const QString& name) const;
    const RecentFiles& recentFiles() const { return recent_; }

    // Pane 1 shows the panel model: 2 "Tarvex V4.5", 4 "Solvan V1", anything else "Tarvex V4".
    void ShowModelMessage(int model);

    // Document commands.
    void NewProject();
    void OpenProject();
    // Opens a recent, dropped or command-line file as it is (no ".evp" rename).
    bool OpenFile(const std::string& path);
    // A file dropped on the window opens like a recent file; true when the data named one.
    bool OpenDropped(const QMimeData& data);
    bool Save();
    bool SaveAs();
    // Converts an old project into a ".wsw" beside it and opens that.
    void ImportOld();
    void ChoosePlc();
    // Picture insert mode with a bitmap the user picks; the command again leaves the mode.
    void InsertPicture();
    // Download commands.
    void ChooseComPort();
    void Download();
    const DownloadPort& downloadPort() const { return downloadPort_; }
    // "报警列表": OK stores the edited list as one undo step.
    void EditAlarmList();
    void ShowAbout();
    void OpenHelp();
    void RefreshCommands();
    // Inserts the picture in `path` with its corner at the grid point under `canvasPixels`, as
    // the insert-picture command would: one undo step.
    void InsertPictureAt(const QString& path, QPoint canvasPixels);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    QAction* AddAction(CommandId id, const char* text = nullptr);
    void CreateMenus();
    void CreateRecentFileActions(QMenu* menu);
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectCommands();
    // The window's size and the panes' sizes: from the last session, within the screen.
    void RestoreLayout();
    void PlaceOnScreens(bool restored);
    void SaveLayout();
    void CreateViewCommands();
    void CreateViewPanes();
    void UpdateSelectionPane();
    void UpdateZoomPane();
    void LoadProtocols();
    void LoadDownloadPort();

    bool ReadIntoDocument(const std::string& path);
    void CheckProtocolAfterOpen();
    void UpdateProtocolPane();
    void UpdateTitle();
    void RememberFile(const QString& path);
    void UpdateRecentFileActions();
    PlcChoice CurrentPlcChoice() const;

    FrameServices services_;
    CDorvaDoc* doc_;
    CDorvaView* view_;
    QToolBar* toolBar_ = nullptr;
    QLabel* protocolPane_ = nullptr;
    QLabel* pointerPane_ = nullptr;
    QLabel* selectionPane_ = nullptr;
    CCapacityMeter* capacityPane_ = nullptr;
    QLabel* zoomPane_ = nullptr;
    std::map<QString, QAction*> viewActions_;
    std::map<CommandId, std::vector<QAction*>> actions_;
    std::vector<QAction*> recentActions_;
    RecentFiles recent_;
    std::uint8_t currentProtocol_ = 0;  // the protocol the editor has selected, for new projects
    int paneProtocol_ = -1;             // protocol whose status text pane 1 shows
    DownloadPort downloadPort_;
};

}  // namespace kelvo::ui
