#include "ui/app/dialog_screenshot.h"

#include <QLabel>
#include <QProgressBar>

#include <cstdio>
#include <memory>

#include "project/comm_settings_rules.h"
#include "project/project.h"
#include "serial/download_messages.h"
#include "ui/dialogs/com_port_dialog.h"
#include "ui/dialogs/plc_selection_dialog.h"
#include "ui/download/download_dialog.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

// The download dialog as a user sees it a third of the way through a 3 KB image.
std::unique_ptr<QDialog> DownloadPartWay(Prompter& prompter) {
    constexpr std::uint32_t kTotal = 3072, kDone = 1024;
    auto dialog = std::make_unique<CDownloadDialog>(Bytes{}, std::string(), prompter);
    dialog->statusText().setText(CoreText(DownloadProgressText(kDone, kTotal)));
    dialog->progressBar().setRange(0, static_cast<int>(kTotal));
    dialog->progressBar().setValue(static_cast<int>(kDone));
    return dialog;
}

// The project's own choice when it is a panel variant; otherwise the 192-dot panel as a user
// picks it for a new project, with that protocol's line defaults.
PlcChoice PanelChoice(const CProject& project) {
    PlcChoice choice = PlcChoice::Of(project);
    if (!PanelModelEntry(choice.protocol)) {
        choice.protocol = static_cast<std::uint8_t>(PanelModelProtocol(1));
        ApplyCommDefaults(choice.comm, choice.protocol);
    }
    return choice;
}

std::unique_ptr<QDialog> MakeDialog(const QString& name, const CProject& project, const DriverSelection& drivers,
                                    Prompter& prompter) {
    if (name == QLatin1String("plc-select")) {
        return std::make_unique<CPlcSelectionDialog>(PanelChoice(project), drivers, prompter);
    }
    // No serial ports listed: the picture must not depend on the machine that builds it.
    if (name == QLatin1String("com-port"))
        return std::make_unique<CComPortDialog>(std::vector<SerialPortInfo>{}, DownloadPort{});
    if (name == QLatin1String("download")) return DownloadPartWay(prompter);
    return nullptr;
}

}  // namespace

bool SaveDialogScreenshot(const QString& name, const QString& png, const CProject& project,
                          const DriverSelection& drivers, Prompter& prompter) {
    const std::unique_ptr<QDialog> dialog = MakeDialog(name, project, drivers, prompter);
    if (!dialog) {
        std::fprintf(stderr, "no dialog named %s\n", qPrintable(name));
        return false;
    }
    dialog->adjustSize();
    if (!dialog->grab().save(png)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(png));
        return false;
    }
    return true;
}

}  // namespace kelvo::ui
