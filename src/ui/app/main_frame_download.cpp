// The frame's download commands: the COM port choice and compile-and-download.
#include <exception>
#include <memory>

#include "image/data_files.h"
#include "image/driver_selection.h"
#include "image/font_files.h"
#include "image/image_messages.h"
#include "serial/download_messages.h"
#include "serial/remembered_port.h"
#include "support/file_io.h"
#include "support/prompter.h"
#include "ui/app/dorva_view.h"
#include "ui/app/main_frame.h"
#include "ui/canvas/canvas_area.h"
#include "ui/dialogs/com_port_dialog.h"
#include "ui/document/dorva_doc.h"
#include "ui/download/download_compile.h"
#include "ui/download/download_dialog.h"
#include "ui/download/virtual_panel_link.h"
#include "ui/download/virtual_panel_window.h"

namespace kelvo::ui {

// If nothing is remembered, or reading throws, downloadPort_ keeps the path it already had.
void CMainFrame::LoadDownloadPort() {
    try {
        if (auto remembered = LoadRememberedPort(services_.writableDirectory.string()))
            downloadPort_.path = *remembered;
    } catch (const std::exception&) {
        // An unreadable note of the last port leaves the virtual panel chosen.
    }
}

void CMainFrame::ChooseComPort() {
    // The dialog starts from the listed ports and the current choice.
    CComPortDialog dialog(services_.listPorts(), downloadPort_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    downloadPort_ = dialog.Chosen();
    DriverSelection& drivers = services_.drivers;
    // The driver settings store a port byte. 0 stands for the virtual panel.
    drivers.comPort = downloadPort_.IsVirtual() ? 0 : PortByteFromName(downloadPort_.path);
    // A failed settings write only warns. The new choice stays in memory and is still remembered
    // below.
    if (!drivers.WriteSettings()) {
        services_.prompter.Message(image_messages::FileNotWritten(drivers.files().SettingsFile().string()), "",
                                   MessageIcon::Warning);
    }
    try {
        RememberPort(services_.writableDirectory.string(), downloadPort_.path);
    } catch (const FileError& e) {
        // A FileError carries its failure code to the prompter. Other exceptions pass only their
        // text.
        services_.prompter.Fail(e.failure(), e.what());
    } catch (const std::exception& e) {
        services_.prompter.Fail({}, e.what());
    }
}

// Does nothing without an open project. Compiling needs both font files and the driver selection.
void CMainFrame::Download() {
    if (!doc_->project().projectOpen) return;
    Prompter& prompter = services_.prompter;
    const FontFiles fonts = FontFiles::Read(DataFiles(services_.programDirectory, services_.writableDirectory));
    const ImageBuildResult built =
        CompileForDownload(*doc_, {fonts.DoubleByte(), fonts.SingleByte(), services_.drivers}, prompter);
    // A failed build stops here with no further message from this method.
    if (!built.built()) return;

    std::unique_ptr<CVirtualPanelLink> panel;
    std::string port = downloadPort_.path;
    // For the virtual panel, a link is created and its own port path replaces the chosen one. pace
    // is set when fast mode is off.
    if (downloadPort_.IsVirtual()) {
        try {
            PanelOptions options;
            options.pace = !downloadPort_.fast;
            panel = std::make_unique<CVirtualPanelLink>(options);
            port = panel->portPath();
        } catch (const std::exception&) {
            // The message names the chosen port path, since creating the link failed.
            prompter.Message(OpenPortFailedMessage(port), "", MessageIcon::Information);
            return;
        }
    }
    CDownloadDialog dialog(built.image.bytes, port, prompter, this);
    // The panel window opens only after a successful download to the virtual panel. The link stays
    // alive through the dialog, so it can receive the image.
    if (dialog.Run() != kResultOk || !panel) return;
    // What the built-in panel received, for a user without hardware to look at.
    if (const auto received = panel->LastImage()) {
        ShowVirtualPanelWindow(this, *received, {fonts.DoubleByte().bytes, fonts.SingleByte().bytes},
                               VirtualPanelLook(view_->canvasArea().look()));
    }
}

}  // namespace kelvo::ui
