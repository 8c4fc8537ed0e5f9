/*
 * Builds the main window around a document and its view and keeps every command's actions in step
 * with the editor state. Actions are created first, one or more per command id, and menus, the
 * toolbar and the function menu then look them up by id. Undo and Redo come from the undo stack.
 * RefreshCommands applies EnablingOf to every other action. The recent-file list is read from the
 * settings at construction and written back each time the recent actions are updated.
 */
#include "ui/app/main_frame.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

#include "app/document_rules.h"
#include "image/data_files.h"
#include "ui/app/command_table.h"
#include "ui/app/dorva_view.h"
#include "ui/document/dorva_doc.h"
#include "ui/widgets/command_icons.h"

namespace kelvo::ui {
namespace {

constexpr int kProtocolPaneWidth = 150;
const QString kIdleText = QStringLiteral("就绪");
const QString kNoProtocol = QStringLiteral("无协议");
// The settings key under which the recent-file paths are stored as a string list.
const QString kRecentKey = QStringLiteral("Recent File List/files");

QList<QKeySequence> KeysOf(const CommandEntry& entry) {
    QList<QKeySequence> keys;
    // Command entries list their keys separated by "; ". For example, "Ctrl+Z; Alt+Backspace"
    // gives two shortcuts, each read in Qt's portable text form.
    for (const QString& key : QString::fromUtf8(entry.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        keys.append(QKeySequence(key, QKeySequence::PortableText));
    }
    return keys;
}

QString ToolTipOf(const QString& text) {
    QString tip = text;
    tip.remove(QStringLiteral("..."));
    // The mnemonic part is cut at the first parenthesis after the dots are removed. For example,
    // "打开(&O)..." becomes "打开". A parenthesis at index 0 leaves the text whole.
    const qsizetype mnemonic = tip.indexOf(QLatin1Char('('));
    return mnemonic > 0 ? tip.left(mnemonic) : tip;
}

}  // namespace

// Members are built in declaration order: services_ first, then the document, which uses the moved
// services, then the view, which needs the document.
CMainFrame::CMainFrame(FrameServices services, QWidget* parent)
    : QMainWindow(parent),
      services_(std::move(services)),
      doc_(new CDorvaDoc(services_.prompter, services_.files, this)),
      view_(new CDorvaView(*doc_, this)) {
    setWindowIcon(ApplicationIcon());
    setCentralWidget(view_);
    view_->LoadFonts(services_.programDirectory / std::string(kDoubleByteFontName),
                     services_.programDirectory / std::string(kSingleByteFontName));
    setAcceptDrops(true);
    // The lambda is called immediately, so the recent list starts from the stored paths.
    recent_ = RecentFiles([this] {
        std::vector<std::string> stored;
        for (const QString& path : services_.settings.value(kRecentKey).toStringList())
            stored.push_back(path.toStdString());
        return stored;
    }());
    // Actions must exist before the menus, toolbar and commands look them up. Enabling and layout
    // come last, once all the widgets exist.
    CreateActions();
    CreateMenus();
    CreateViewCommands();
    CreateToolBar();
    CreateStatusBar();
    ConnectCommands();
    LoadProtocols();
    LoadDownloadPort();
    UpdateTitle();
    UpdateRecentFileActions();
    RefreshCommands();
    RestoreLayout();
}

CMainFrame::~CMainFrame() {
    // The undo stack announces its clean state once more as it goes; the frame is half gone then.
    disconnect(&doc_->undoStack(), nullptr, this, nullptr);
    disconnect(doc_, nullptr, this, nullptr);
}

QAction* CMainFrame::action(CommandId id) const {
    const auto found = actions_.find(id);
    // An unknown command, or one with no actions, gives null.
    return found == actions_.end() || found->second.empty() ? nullptr : found->second.front();
}

const std::vector<QAction*>& CMainFrame::actions(CommandId id) const {
    // The static empty vector lets an unknown id return a reference that stays valid.
    static const std::vector<QAction*> none;
    const auto found = actions_.find(id);
    return found == actions_.end() ? none : found->second;
}

QAction* CMainFrame::AddAction(CommandId id, const char* text) {
    const CommandEntry& entry = EntryOf(id);
    // A null text falls back to the command table's text; the tooltip always comes from the
    // table's text.
    auto* act = new QAction(QString::fromUtf8(text ? text : entry.text), this);
    act->setStatusTip(QString::fromUtf8(entry.prompt));
    act->setToolTip(ToolTipOf(QString::fromUtf8(entry.text)));
    act->setIcon(CommandIcon(id));
    // Only the first action of a command carries its accelerators.
    if (actions_[id].empty()) act->setShortcuts(KeysOf(entry));
    // Insert commands and the toolbar and status bar toggles show a checked state; RefreshCommands
    // sets it.
    act->setCheckable(InsertKindOf(id).has_value() || id == CommandId::ViewToolbar || id == CommandId::ViewStatusBar);
    actions_[id].push_back(act);
    return act;
}

void CMainFrame::CreateActions() {
    for (const CommandEntry& entry : CommandEntries()) {
        // Undo and Redo are skipped here because the undo stack creates them below and keeps their
        // enabled state and text current itself.
        if (entry.id == CommandId::Undo || entry.id == CommandId::Redo) continue;
        AddAction(entry.id);
    }
    // The toolbar's second ScreenProperties button takes this second action.
    AddAction(CommandId::ScreenProperties);  // the toolbar shows this command twice

    QUndoStack& stack = doc_->undoStack();
    for (CommandId id : {CommandId::Undo, CommandId::Redo}) {
        const CommandEntry& entry = EntryOf(id);
        QAction* act = id == CommandId::Undo ? stack.createUndoAction(this, QString::fromUtf8(entry.text))
                                             : stack.createRedoAction(this, QString::fromUtf8(entry.text));
        act->setShortcuts(KeysOf(entry));
        act->setStatusTip(QString::fromUtf8(entry.prompt));
        actions_[id].push_back(act);
    }
    // Accelerators without a menu item still need a home on the window.
    addAction(action(CommandId::FileNew));
}

void CMainFrame::CreateMenus() {
    const auto fill = [this](QMenu* menu, const MenuEntry& entry) {
        for (int item : entry.items) {
            // Menu items are separators, the recent-files placeholder or command ids cast from the
            // table.
            if (item == MenuEntry::kSeparator) {
                menu->addSeparator();
            } else if (item == MenuEntry::kRecentFiles) {
                CreateRecentFileActions(menu);
            } else {
                menu->addAction(action(static_cast<CommandId>(item)));
            }
        }
    };
    for (const MenuEntry& entry : MenuEntries()) fill(menuBar()->addMenu(QString::fromUtf8(entry.title)), entry);
    // The function menu is parented to the frame but not added to the menu bar.
    auto* functions = new QMenu(QString::fromUtf8(FunctionMenuEntry().title), this);
    functions->setObjectName(QStringLiteral("functionMenu"));
    fill(functions, FunctionMenuEntry());
}

void CMainFrame::CreateRecentFileActions(QMenu* menu) {
    // A fixed number of hidden recent actions is created. UpdateRecentFileActions shows only as
    // many as there are entries.
    for (std::size_t i = 0; i < RecentFiles::kMaxEntries; ++i) {
        auto* act = menu->addAction(QString());
        act->setVisible(false);
        act->setStatusTip(QStringLiteral("打开此工程文档"));
        connect(act, &QAction::triggered, this, [this, i] {
            // The list may have shrunk since the menu was built, so a slot past its end does
            // nothing.
            if (i >= recent_.entries().size()) return;
            const std::string path = recent_.entries()[i];
            std::error_code ec;
            // An entry whose file is gone leaves the list.
            if (!OpenFile(path) && !std::filesystem::exists(path, ec)) {
                recent_.Remove(path);
                UpdateRecentFileActions();
            }
        });
        recentActions_.push_back(act);
    }
}

void CMainFrame::CreateToolBar() {
    toolBar_ = addToolBar(QStringLiteral("工具栏"));
    toolBar_->setObjectName(QStringLiteral("mainToolBar"));
    toolBar_->setIconSize(QSize(16, 16));
    std::map<CommandId, std::size_t> used;
    for (int item : ToolbarOrder()) {
        if (item == MenuEntry::kSeparator) {
            toolBar_->addSeparator();
            continue;
        }
        const auto id = static_cast<CommandId>(item);
        // The n-th appearance of an id in the toolbar order takes that command's n-th action. For
        // ScreenProperties, the second appearance gets the action added in CreateActions.
        toolBar_->addAction(actions(id)[used[id]++]);
    }
}

void CMainFrame::CreateStatusBar() {
    CreateViewPanes();
    protocolPane_ = new QLabel(kNoProtocol, this);
    protocolPane_->setFixedWidth(kProtocolPaneWidth);
    statusBar()->addPermanentWidget(protocolPane_);
    // The message pane falls back to the idle text when a prompt goes away.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        // An emptied message is replaced by the idle text, so the pane never stays blank.
        if (message.isEmpty()) statusBar()->showMessage(kIdleText);
    });
    statusBar()->showMessage(kIdleText);
}

void CMainFrame::ShowModelMessage(int model) {
    switch (model) {
        case 2: protocolPane_->setText(QStringLiteral("Tarvex V4.5")); break;
        case 4: protocolPane_->setText(QStringLiteral("Solvan V1")); break;
        default: protocolPane_->setText(QStringLiteral("Tarvex V4")); break;
    }
}

void CMainFrame::RefreshCommands() {
    EditorState state = view_->State();
    // isVisibleTo reports whether the bar would be visible with the window, even while the window
    // itself is hidden.
    state.toolbarVisible = toolBar_->isVisibleTo(this);
    state.statusBarVisible = statusBar()->isVisibleTo(this);
    for (auto& [id, list] : actions_) {
        // The undo stack manages the enabled state of Undo and Redo itself.
        if (id == CommandId::Undo || id == CommandId::Redo) continue;
        const CommandEnabling e = EnablingOf(id, state);
        for (QAction* act : list) {
            act->setEnabled(e.enabled);
            // Only checkable actions take the checked state; the rest only change their enabled
            // state.
            if (act->isCheckable()) act->setChecked(e.checked);
        }
    }
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(QString::fromStdString(DocumentRules::WindowTitle(doc_->path(), doc_->readOnly())));
    setWindowModified(doc_->IsModified());
}

void CMainFrame::RememberFile(const QString& path) {
    recent_.Add(path.toStdString());
    UpdateRecentFileActions();
}

void CMainFrame::UpdateRecentFileActions() {
    QStringList stored;
    for (std::size_t i = 0; i < recentActions_.size(); ++i) {
        // Slots past the list's length are hidden. Each shown one gets a numbered mnemonic; for
        // example, the first entry reads "&1 path".
        const bool used = i < recent_.entries().size();
        recentActions_[i]->setVisible(used);
        if (!used) continue;
        const QString path = QString::fromStdString(recent_.entries()[i]);
        stored.append(path);
        recentActions_[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
    }
    // The shown paths are written back to the settings on every update, so the stored list always
    // matches the menu.
    services_.settings.setValue(kRecentKey, stored);
}

}  // namespace kelvo::ui
