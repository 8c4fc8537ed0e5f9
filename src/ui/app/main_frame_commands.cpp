// The frame's command handlers: document commands, PLC selection, panel settings, about and help.
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDropEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <filesystem>
#include <vector>

#include "app/about_version.h"
#include "app/document_rules.h"
#include "image/driver_selection.h"
#include "image/image_messages.h"
#include "project/canvas_edit.h"
#include "project/comm_settings_rules.h"
#include "protocols/protocol_catalogue.h"
#include "support/prompter.h"
#include "ui/app/dorva_view.h"
#include "ui/app/main_frame.h"
#include "ui/canvas/picture_file.h"
#include "ui/commands/group_commands.h"
#include "ui/commands/snapshot_command.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/alarm_list_dialog.h"
#include "ui/dialogs/panel_settings_dialog.h"
#include "ui/dialogs/plc_selector.h"
#include "ui/document/dorva_doc.h"
#include "ui/document/file_chooser.h"
#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

// The full manual, which OpenHelp tries in every language and tries last when the English summary
// comes first.
constexpr std::string_view kHelpFileName = "帮助文档Brenta.pdf";
constexpr std::string_view kEnglishHelpFileName = "kelvo-manual-en.pdf";
// QT_TRANSLATE_NOOP only marks these texts. They are translated when shown, through
// QCoreApplication::translate with the same "MainFrame" context, so the context strings must match
// for a translation to be found.
constexpr const char* kHelpMissing = QT_TRANSLATE_NOOP("MainFrame", "找不到帮助文档，请重新安装本软件！");
constexpr const char* kNotice = QT_TRANSLATE_NOOP("MainFrame", "提示");
// Without a program for PDF files the desktop cannot open it: say where it is.
constexpr const char* kHelpNotOpened = QT_TRANSLATE_NOOP("MainFrame", "无法打开帮助文档, 请用PDF阅读器打开:\n%1");

}  // namespace

// Each command id is wired to all of its registered actions, so a menu item and a toolbar button
// with the same id share one handler. view_, doc_ and toolBar_ are used directly here, so they
// must exist before this runs. An id with no actions connects nothing.
void CMainFrame::ConnectCommands() {
    // The generic lambda takes the handler by value. Handlers that take a bool get the action's
    // checked state from triggered.
    const auto on = [this](CommandId id, auto handler) {
        for (QAction* act : actions(id)) connect(act, &QAction::triggered, this, handler);
    };
    on(CommandId::NewProject, [this] { NewProject(); });
    on(CommandId::FileNew, [this] { NewProject(); });
    on(CommandId::Open, [this] { OpenProject(); });
    on(CommandId::Save, [this] { Save(); });
    on(CommandId::SaveAs, [this] { SaveAs(); });
    on(CommandId::ImportOld, [this] { ImportOld(); });
    on(CommandId::PlcSelection, [this] { ChoosePlc(); });
    on(CommandId::ComPort, [this] { ChooseComPort(); });
    on(CommandId::Download, [this] { Download(); });
    // Panel settings are edited straight against the document, with the frame as the dialog's
    // parent.
    on(CommandId::PanelSettings, [this] { EditPanelSettings(*doc_, this); });
    on(CommandId::Exit, [this] { close(); });
    on(CommandId::AlarmList, [this] { EditAlarmList(); });
    on(CommandId::About, [this] { ShowAbout(); });
    on(CommandId::HelpDocument, [this] { OpenHelp(); });
    on(CommandId::DeleteElement, [this] { view_->DeleteSelected(); });
    on(CommandId::Cut, [this] { view_->CutSelected(); });
    on(CommandId::Copy, [this] { view_->CopySelected(); });
    on(CommandId::Paste, [this] { view_->PasteElement(); });
    // Select All works on the document's session, not on the view.
    on(CommandId::SelectAll, [this] { doc_->session().SelectAll(); });
    using group_edit::Edge;
    on(CommandId::AlignLeft, [this] { AlignSelection(*doc_, Edge::Left); });
    on(CommandId::AlignRight, [this] { AlignSelection(*doc_, Edge::Right); });
    on(CommandId::AlignTop, [this] { AlignSelection(*doc_, Edge::Top); });
    on(CommandId::AlignBottom, [this] { AlignSelection(*doc_, Edge::Bottom); });
    on(CommandId::SpaceHorizontally, [this] { SpaceSelection(*doc_, group_edit::Axis::Horizontal); });
    on(CommandId::SpaceVertically, [this] { SpaceSelection(*doc_, group_edit::Axis::Vertical); });
    on(CommandId::InsertPicture, [this] { InsertPicture(); });
    on(CommandId::NewScreen, [this] { view_->NewScreen(); });
    on(CommandId::CopyScreen, [this] { view_->CopyScreen(); });
    on(CommandId::DeleteScreen, [this] { view_->DeleteScreen(); });
    // The view gets the prompter before any user command can reach it.
    view_->SetPrompter(services_.prompter);
    // The screen menu is found by its object name on each request. If no child has that name, the
    // request is ignored.
    connect(view_, &CDorvaView::screenMenuRequested, this, [this](QPoint at) {
        if (auto* menu = findChild<QMenu*>(QStringLiteral("functionMenu"))) menu->popup(at);
    });
    // These two actions are checkable. The new checked state becomes the visibility of the toolbar
    // or status bar.
    on(CommandId::ViewToolbar, [this](bool shown) { toolBar_->setVisible(shown); });
    on(CommandId::ViewStatusBar, [this](bool shown) { statusBar()->setVisible(shown); });
    // Every id that maps to an insert kind becomes a toggle of the view's insert mode: checking
    // sets that kind and unchecking clears it. The picture kind is left out because InsertPicture
    // needs a file chosen first.
    for (const auto& [id, list] : actions_) {
        const auto kind = InsertKindOf(id);
        if (!kind || kind == ElementKind::DoVuzaPic) continue;
        on(id, [this, kind](bool checked) { view_->SetInsertKind(checked ? kind : std::nullopt); });
    }
    // The toolbar's visibility can change without its command, for example when it is closed. This
    // keeps the command states in step with it, and with the view's state.
    connect(toolBar_, &QToolBar::visibilityChanged, this, [this] { RefreshCommands(); });
    connect(view_, &CDorvaView::stateChanged, this, [this] { RefreshCommands(); });
    // cleanChanged fires when the undo stack reaches or leaves its clean index, so the title
    // follows saves, undos and redos.
    connect(&doc_->undoStack(), &QUndoStack::cleanChanged, this, [this] { UpdateTitle(); });
    connect(doc_, &CDorvaDoc::fileUsed, this, &CMainFrame::RememberFile);
    // A new path only retitles the window. Project and settings changes can switch the protocol,
    // so they refresh the protocol pane. Other kinds of change are ignored here.
    connect(doc_, &CDorvaDoc::changed, this, [this](const DocumentChange& change) {
        if (change.kind == DocumentChange::Kind::Path) UpdateTitle();
        if (change.kind == DocumentChange::Kind::Project || change.kind == DocumentChange::Kind::Settings) {
            UpdateProtocolPane();
        }
    });
}

void CMainFrame::LoadProtocols() {
    DriverSelection& drivers = services_.drivers;
    // The driver file name is looked up only when the selection needs it. It comes before reading
    // the settings and loading the protocol list.
    if (drivers.DriverFileNameNeeded()) drivers.LookUpDriverFileName();
    drivers.ReadSettings();
    drivers.LoadAvailableProtocols(currentProtocol_, services_.prompter);
}

// With a project open, its own protocol and comm settings are returned. Otherwise the last chosen
// protocol is returned, with that protocol's comm defaults, so the PLC dialog always starts from a
// full choice.
PlcChoice CMainFrame::CurrentPlcChoice() const {
    const CProject& project = doc_->project();
    if (project.projectOpen) return {project.protocol, project.comm};
    PlcChoice choice{currentProtocol_, {}};
    ApplyCommDefaults(choice.comm, currentProtocol_);
    return choice;
}

// Steps run in order: driver check, save prompt, PLC dialog. Refusing or cancelling at any step
// leaves the current document untouched.
void CMainFrame::NewProject() {
    DriverSelection& drivers = services_.drivers;
    if (!DocumentRules::DriverAvailableForNew(drivers.availableProtocols)) {
        services_.prompter.Message(image_messages::FileFaulty(drivers.driverFileName), "", MessageIcon::Error);
        return;
    }
    // False means the user cancelled, or the save did not go through.
    if (!doc_->SaveModified()) return;
    const auto choice = services_.plc.Choose(CurrentPlcChoice());
    if (!choice) return;
    auto project = std::make_unique<CProject>();
    // The chosen comm settings are set before ResetForNewProject is given the chosen protocol. The
    // document then takes the project with an empty path.
    project->comm = choice->comm;
    project->ResetForNewProject(choice->protocol);
    // Remembered so that the next PLC dialog without an open project starts from this protocol.
    currentProtocol_ = choice->protocol;
    doc_->Replace(std::move(project), "");
}

void CMainFrame::OpenProject() {
    const auto chosen = services_.files.OpenProjectName();
    // The file is chosen before the save prompt. Cancelling either step leaves the open project as
    // it is.
    if (!chosen || !doc_->SaveModified()) return;
    // Existence is checked through the error_code overload, so a failed check counts as "not
    // there" instead of throwing.
    const EvpRename plan = DocumentRules::PlanEvpRename(*chosen, [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    });
    std::string path = plan.openPath;
    // When the plan asks for a rename, the file is moved to openPath before it is read.
    if (plan.renamedFrom) {
        std::error_code ec;
        std::filesystem::rename(*plan.renamedFrom, plan.openPath, ec);
        // A file that cannot be moved is opened where it is.
        if (ec) path = *plan.renamedFrom;
    }
    ReadIntoDocument(path);
}

// Used for dropped files. The unsaved-changes prompt comes first; false means it was cancelled or
// the read failed.
bool CMainFrame::OpenFile(const std::string& path) { return doc_->SaveModified() && ReadIntoDocument(path); }

bool CMainFrame::ReadIntoDocument(const std::string& path) {
    // The protocol check runs only after a successful open. A protocol error still returns true,
    // with the project left open.
    if (!doc_->Open(path)) return false;
    CheckProtocolAfterOpen();
    return true;
}

// An unknown protocol number only gets an error message. currentProtocol_ and the status pane keep
// their old values.
void CMainFrame::CheckProtocolAfterOpen() {
    const int protocol = doc_->project().protocol;
    if (!DocumentRules::ProtocolOffered(protocol, services_.drivers.availableProtocols)) {
        services_.prompter.Message(DocumentRules::kProtocolNumberError, "", MessageIcon::Error);
        return;
    }
    // Narrowed to a byte only after the number is found among the offered protocols.
    currentProtocol_ = static_cast<std::uint8_t>(protocol);
    UpdateProtocolPane();
}

void CMainFrame::UpdateProtocolPane() {
    const CProject& project = doc_->project();
    // paneProtocol_ caches what the pane shows, so the driver record is looked up only when the
    // protocol changes.
    if (!project.projectOpen || project.protocol == paneProtocol_) return;
    DriverSelection& drivers = services_.drivers;
    // On either failure the cache and the text stay as they were, so a later change notice tries
    // again.
    if (!DocumentRules::ProtocolOffered(project.protocol, drivers.availableProtocols)) return;
    if (!drivers.LookUpDriverRecord(project.protocol, services_.prompter)) return;
    paneProtocol_ = project.protocol;
    // driverVersion is filled by LookUpDriverRecord just above, so the lookup must come first.
    protocolPane_->setText(CoreText(ProtocolCatalogue::StatusText(project.protocol, drivers.driverVersion)));
}

bool CMainFrame::Save() { return doc_->Save(); }

bool CMainFrame::SaveAs() { return doc_->SaveAs(); }

void CMainFrame::ChoosePlc() {
    const auto choice = services_.plc.Choose(CurrentPlcChoice());
    if (!choice) return;
    // A whole-project snapshot is recorded as a settings change, so one undo restores protocol,
    // comm, profile and element positions together. The edit sets the protocol and comm, applies
    // the profile, then pulls elements inside.
    auto command = CSnapshotCommand::Record(*doc_, WholeProjectScope(DocumentChange::Kind::Settings),
                                            QCoreApplication::translate("MainFrame", "PLC选择"), [&](CProject& p) {
                                                p.protocol = choice->protocol;
                                                p.comm = choice->comm;
                                                p.ApplyProfile();
                                                canvas_edit::PullElementsInside(p);
                                            });
    // Updated even when no command is returned.
    currentProtocol_ = choice->protocol;
    // release hands the command's ownership to the document's push.
    if (command) doc_->Push(command.release());
}

void CMainFrame::InsertPicture() {
    // Choosing the command again while a picture is being inserted cancels the insert.
    if (view_->insertKind() == ElementKind::DoVuzaPic) {
        view_->SetInsertKind(std::nullopt);
        return;
    }
    const auto path = services_.files.PictureName();
    auto image = path ? LoadPictureFile(*path, doc_->project().Canvas(), services_.prompter) : std::nullopt;
    // A cancelled chooser or a picture that fails to load clears the insert mode, so the command
    // does not stay checked.
    if (image) {
        view_->StartPictureInsert(std::move(*image));
    } else {
        view_->SetInsertKind(std::nullopt);
    }
}

void CMainFrame::EditAlarmList() {
    CProject& project = doc_->project();
    // Does nothing with no project open, or when the profile's alarm-list flag is 0.
    if (!project.projectOpen || project.profile.alarmListEnabled == 0) return;
    CAlarmListDialog dialog(project.alarmList, project.Context(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Copied out of the dialog before recording, because the edit lambda captures it by reference.
    const CAlarmList edited = dialog.list();
    auto command =
        CSnapshotCommand::Record(*doc_, AlarmListScope(), QCoreApplication::translate("MainFrame", "报警列表"),
                                 [&edited](CProject& p) { p.alarmList = edited; });
    // A cancelled dialog never gets here, so it leaves no undo step.
    if (command) doc_->Push(command.release());
}

void CMainFrame::ShowAbout() {
    const std::filesystem::path& program = services_.programDirectory;
    const std::filesystem::path& writable = services_.writableDirectory;
    // The version comes from the config file chosen between the program and writable directories.
    // The path of the writable copy is passed as well.
    const std::string version =
        LoadAboutVersion(ConfigFileToRead(program, writable), writable / std::string(kConfigFileName));
    CAboutDialog about(QString::fromStdString(version), this);
    about.exec();
}

void CMainFrame::OpenHelp() {
    // The English summary in an English editor; the full Chinese manual otherwise, and when the
    // summary is missing.
    std::vector<std::string_view> names{kHelpFileName};
    // In an English editor the list is the English summary, then the Chinese manual. Otherwise it
    // is the Chinese manual alone.
    if (QLocale().language() == QLocale::English) names.insert(names.begin(), kEnglishHelpFileName);
    for (const std::string_view name : names) {
        const std::filesystem::path manual = services_.programDirectory / std::string(name);
        std::error_code ec;
        if (std::filesystem::exists(manual, ec)) {
            const QString path = QString::fromStdString(manual.string());
            // openUrl returns false when the desktop has nothing to open the file with. The
            // message then shows the file's path.
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
                services_.prompter.Message(
                    QCoreApplication::translate("MainFrame", kHelpNotOpened).arg(path).toStdString(),
                    QCoreApplication::translate("MainFrame", kNotice).toStdString(), MessageIcon::Information);
            }
            // Stops at the first file that exists, even if it would not open, so the next
            // candidate is not tried.
            return;
        }
    }
    services_.prompter.Message(QCoreApplication::translate("MainFrame", kHelpMissing).toStdString(),
                               QCoreApplication::translate("MainFrame", kNotice).toStdString(),
                               MessageIcon::Information);
}

// The layout is saved only when the close goes ahead. A cancelled save prompt ignores the event
// and keeps the window open.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (doc_->SaveModified()) {
        SaveLayout();
        event->accept();
    } else {
        event->ignore();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Only the first URL is checked. A drag whose first item is not a local file is not accepted.
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().first().isLocalFile()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    // OpenDropped returns true once it has tried to open a file, even if the save prompt was
    // cancelled or the read failed.
    if (OpenDropped(*event->mimeData())) event->acceptProposedAction();
}

bool CMainFrame::OpenDropped(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    // Example: three local files dropped gives one notice and opens only the first.
    if (urls.isEmpty() || !urls.first().isLocalFile()) return false;
    if (urls.size() > 1) {
        services_.prompter.Message(
            QCoreApplication::translate("MainFrame", "一次只能打开一个工程，现在打开第一个。").toStdString(), "",
            MessageIcon::Information);
    }
    OpenFile(urls.first().toLocalFile().toStdString());
    return true;
}

}  // namespace kelvo::ui
