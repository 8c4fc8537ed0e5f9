/*
 * Holds the editor's fixed command data: table entries pairing commands with a caption, a
 * status-bar tip and optional shortcut text, the menu bar's layout, a separate short menu and the
 * toolbar's order. Captions are stored as untranslated Chinese source text and go through
 * CommandText, in the "Commands" context, when shown. Menus and the toolbar refer to commands by
 * integer id so that separator and recent-files markers fit in the same lists. EntryOf maps an id
 * back to its table entry.
 */
#include "ui/app/command_table.h"

#include <QCoreApplication>
#include <stdexcept>

namespace kelvo::ui {
namespace {

// Converts a CommandId to the int form that menu and toolbar lists store alongside marker values
// such as kSep.
constexpr int Id(CommandId id) { return static_cast<int>(id); }
constexpr int kSep = MenuEntry::kSeparator;

}  // namespace

// Built once on the first call and kept until the program ends, so callers may hold the returned
// reference. C++ makes the initialization of a function-local static thread-safe.
const std::vector<CommandEntry>& CommandEntries() {
    // Each entry is an id, a caption, a tip and, when present, shortcut text; entries with three
    // values leave the shortcut at its default. QT_TRANSLATE_NOOP only marks a literal for
    // extraction into the "Commands" context and yields it unchanged. A '&' in a caption marks its
    // mnemonic letter. Some shortcut texts hold two key sequences, as in Ctrl+X; Shift+Del.
    static const std::vector<CommandEntry> entries = {
        {CommandId::NewProject, QT_TRANSLATE_NOOP("Commands", "新建工程(&N)"),
         QT_TRANSLATE_NOOP("Commands", "创建新工程文档")},
        {CommandId::FileNew, QT_TRANSLATE_NOOP("Commands", "新建"), QT_TRANSLATE_NOOP("Commands", "创建新工程文档"),
         "Ctrl+N"},
        {CommandId::Open, QT_TRANSLATE_NOOP("Commands", "打开工程(&O)..."),
         QT_TRANSLATE_NOOP("Commands", "打开一个现有工程文档"), "Ctrl+O"},
        {CommandId::Save, QT_TRANSLATE_NOOP("Commands", "保存工程(&S)"),
         QT_TRANSLATE_NOOP("Commands", "保存当前工程文档"), "Ctrl+S"},
        {CommandId::SaveAs, QT_TRANSLATE_NOOP("Commands", "工程另存为(&A)..."),
         QT_TRANSLATE_NOOP("Commands", "用新名称保存当前工程文档")},
        {CommandId::PlcSelection, QT_TRANSLATE_NOOP("Commands", "PLC选择(P)..."),
         QT_TRANSLATE_NOOP("Commands", "选择PLC协议和通信参数")},
        {CommandId::ComPort, QT_TRANSLATE_NOOP("Commands", "选择通信口(C)..."),
         QT_TRANSLATE_NOOP("Commands", "选择下载用的通信口")},
        {CommandId::Download, QT_TRANSLATE_NOOP("Commands", "下载数据(D)"),
         QT_TRANSLATE_NOOP("Commands", "下载画面数据至Tarvex"), "Ctrl+D"},
        {CommandId::ImportOld, QT_TRANSLATE_NOOP("Commands", "导入旧工程"),
         QT_TRANSLATE_NOOP("Commands", "导入一个旧工程文档")},
        {CommandId::Exit, QT_TRANSLATE_NOOP("Commands", "退出(&X)"),
         QT_TRANSLATE_NOOP("Commands", "退出程序；提示保存工程文档")},
        {CommandId::DeleteElement, QT_TRANSLATE_NOOP("Commands", "删除部件(&P)"),
         QT_TRANSLATE_NOOP("Commands", "删除选中的部件")},
        {CommandId::Cut, QT_TRANSLATE_NOOP("Commands", "剪切(&T)"), QT_TRANSLATE_NOOP("Commands", "剪切选中的部件"),
         "Ctrl+X; Shift+Del"},
        {CommandId::Copy, QT_TRANSLATE_NOOP("Commands", "复制(&C)"), QT_TRANSLATE_NOOP("Commands", "复制选中的部件"),
         "Ctrl+C; Ctrl+Ins"},
        {CommandId::Paste, QT_TRANSLATE_NOOP("Commands", "粘贴(&P)"), QT_TRANSLATE_NOOP("Commands", "粘贴部件"),
         "Ctrl+V; Shift+Ins"},
        {CommandId::SelectAll, QT_TRANSLATE_NOOP("Commands", "全选(&A)"),
         QT_TRANSLATE_NOOP("Commands", "选中当前画面的所有部件"), "Ctrl+A"},
        {CommandId::ViewToolbar, QT_TRANSLATE_NOOP("Commands", "工具栏(&T)"),
         QT_TRANSLATE_NOOP("Commands", "显示或隐藏工具栏")},
        {CommandId::ViewStatusBar, QT_TRANSLATE_NOOP("Commands", "状态栏(&S)"),
         QT_TRANSLATE_NOOP("Commands", "显示或隐藏状态栏")},
        {CommandId::NewScreen, QT_TRANSLATE_NOOP("Commands", "新建画面"), QT_TRANSLATE_NOOP("Commands", "创建新画面")},
        {CommandId::CopyScreen, QT_TRANSLATE_NOOP("Commands", "复制画面(&C)"),
         QT_TRANSLATE_NOOP("Commands", "复制当前画面到新画面")},
        {CommandId::DeleteScreen, QT_TRANSLATE_NOOP("Commands", "删除画面(&D)"),
         QT_TRANSLATE_NOOP("Commands", "删除当前画面")},
        {CommandId::PanelSettings, QT_TRANSLATE_NOOP("Commands", "设置Tarvex(&S)"),
         QT_TRANSLATE_NOOP("Commands", "设置Tarvex初始画面号,口令等")},
        {CommandId::AlarmList, QT_TRANSLATE_NOOP("Commands", "报警列表(&L)"),
         QT_TRANSLATE_NOOP("Commands", "设置报警列表内容")},
        {CommandId::InsertLight, QT_TRANSLATE_NOOP("Commands", "指示灯"), QT_TRANSLATE_NOOP("Commands", "指示灯")},
        {CommandId::InsertFunctionKey, QT_TRANSLATE_NOOP("Commands", "功能键"),
         QT_TRANSLATE_NOOP("Commands", "功能键")},
        {CommandId::InsertText, QT_TRANSLATE_NOOP("Commands", "文本"), QT_TRANSLATE_NOOP("Commands", "文本")},
        {CommandId::InsertDynamic, QT_TRANSLATE_NOOP("Commands", "动态文本"),
         QT_TRANSLATE_NOOP("Commands", "动态文本")},
        {CommandId::InsertRegister, QT_TRANSLATE_NOOP("Commands", "寄存器"), QT_TRANSLATE_NOOP("Commands", "寄存器")},
        {CommandId::InsertBar, QT_TRANSLATE_NOOP("Commands", "棒状图"), QT_TRANSLATE_NOOP("Commands", "棒状图")},
        {CommandId::InsertTrend, QT_TRANSLATE_NOOP("Commands", "趋势图"), QT_TRANSLATE_NOOP("Commands", "趋势图")},
        {CommandId::InsertPicture, QT_TRANSLATE_NOOP("Commands", "图片"), QT_TRANSLATE_NOOP("Commands", "图片")},
        {CommandId::HelpDocument, QT_TRANSLATE_NOOP("Commands", "帮助文档(&P)"),
         QT_TRANSLATE_NOOP("Commands", "打开帮助文档")},
        {CommandId::About, QT_TRANSLATE_NOOP("Commands", "关于我们(&A)..."),
         QT_TRANSLATE_NOOP("Commands", "显示程序信息和版本号")},
        {CommandId::ScreenProperties, QT_TRANSLATE_NOOP("Commands", "画面属性"),
         QT_TRANSLATE_NOOP("Commands", "修改当前画面属性")},
        {CommandId::Undo, QT_TRANSLATE_NOOP("Commands", "撤销(&U)"), QT_TRANSLATE_NOOP("Commands", "撤销上一步操作"),
         "Ctrl+Z; Alt+Backspace"},
        {CommandId::Redo, QT_TRANSLATE_NOOP("Commands", "重做(&R)"), QT_TRANSLATE_NOOP("Commands", "重做撤销的操作"),
         "Ctrl+Y; Ctrl+Shift+Z"},
        {CommandId::AlignLeft, QT_TRANSLATE_NOOP("Commands", "左对齐"),
         QT_TRANSLATE_NOOP("Commands", "选中的部件与主选部件左边对齐")},
        {CommandId::AlignRight, QT_TRANSLATE_NOOP("Commands", "右对齐"),
         QT_TRANSLATE_NOOP("Commands", "选中的部件与主选部件右边对齐")},
        {CommandId::AlignTop, QT_TRANSLATE_NOOP("Commands", "顶端对齐"),
         QT_TRANSLATE_NOOP("Commands", "选中的部件与主选部件顶端对齐")},
        {CommandId::AlignBottom, QT_TRANSLATE_NOOP("Commands", "底端对齐"),
         QT_TRANSLATE_NOOP("Commands", "选中的部件与主选部件底端对齐")},
        {CommandId::SpaceHorizontally, QT_TRANSLATE_NOOP("Commands", "水平等间距"),
         QT_TRANSLATE_NOOP("Commands", "三个及以上选中的部件水平方向间距相等")},
        {CommandId::SpaceVertically, QT_TRANSLATE_NOOP("Commands", "垂直等间距"),
         QT_TRANSLATE_NOOP("Commands", "三个及以上选中的部件垂直方向间距相等")},
    };
    return entries;
}

// Translates a caption or tip from these tables. The context must stay "Commands", matching the
// QT_TRANSLATE_NOOP marks; otherwise the lookup finds nothing and Qt returns the Chinese source
// text unchanged.
QString CommandText(const char* source) { return QCoreApplication::translate("Commands", source); }

// Linear search over the command table, where the first entry with a matching id wins. The table
// is built on the first lookup if no earlier call built it.
const CommandEntry& EntryOf(CommandId id) {
    for (const auto& entry : CommandEntries()) {
        if (entry.id == id) return entry;
    }
    // Reached when an id has no row in CommandEntries, for example a CommandId that appears in
    // MenuEntries or ToolbarOrder but was never added to the table, once it is looked up.
    throw std::logic_error("command without a table entry");
}

// The menu bar from left to right. Each MenuEntry is a title plus its items, and an item is a
// command id, kSep for a separator, or the MenuEntry::kRecentFiles marker. The order of items here
// is the order inside each menu.
const std::vector<MenuEntry>& MenuEntries() {
    static const std::vector<MenuEntry> menus = {
        {QT_TRANSLATE_NOOP("Commands", "文件(&F)"),
         {Id(CommandId::NewProject), Id(CommandId::Open), Id(CommandId::Save), Id(CommandId::SaveAs), kSep,
          Id(CommandId::ImportOld), kSep, Id(CommandId::PlcSelection), Id(CommandId::ComPort), Id(CommandId::Download),
          kSep, MenuEntry::kRecentFiles, kSep, Id(CommandId::Exit)}},
        {QT_TRANSLATE_NOOP("Commands", "编辑(&E)"),
         {Id(CommandId::Undo), Id(CommandId::Redo), kSep, Id(CommandId::Cut), Id(CommandId::Copy), Id(CommandId::Paste),
          Id(CommandId::DeleteElement), Id(CommandId::SelectAll), kSep, Id(CommandId::AlignLeft),
          Id(CommandId::AlignRight), Id(CommandId::AlignTop), Id(CommandId::AlignBottom), kSep,
          Id(CommandId::SpaceHorizontally), Id(CommandId::SpaceVertically)}},
        {QT_TRANSLATE_NOOP("Commands", "查看(&V)"), {Id(CommandId::ViewToolbar), Id(CommandId::ViewStatusBar)}},
        {QT_TRANSLATE_NOOP("Commands", "工具(&T)"),
         {Id(CommandId::NewScreen), Id(CommandId::CopyScreen), Id(CommandId::DeleteScreen), kSep,
          Id(CommandId::PanelSettings), Id(CommandId::AlarmList)}},
        {QT_TRANSLATE_NOOP("Commands", "部件(&P)"),
         {Id(CommandId::InsertLight), Id(CommandId::InsertFunctionKey), Id(CommandId::InsertText),
          Id(CommandId::InsertDynamic), Id(CommandId::InsertRegister), kSep, Id(CommandId::InsertBar),
          Id(CommandId::InsertTrend), Id(CommandId::InsertPicture)}},
        {QT_TRANSLATE_NOOP("Commands", "帮助(&H)"), {Id(CommandId::HelpDocument), Id(CommandId::About)}},
    };
    return menus;
}

// A menu of its own, outside the menu bar, holding only the delete-screen and copy-screen commands
// in that order. Like the other tables, it is built once on first use.
const MenuEntry& FunctionMenuEntry() {
    static const MenuEntry menu = {QT_TRANSLATE_NOOP("Commands", "功能"),
                                   {Id(CommandId::DeleteScreen), Id(CommandId::CopyScreen)}};
    return menu;
}

// The toolbar from left to right, in the same int form as menu items, with kSep between groups.
// Cut, Undo and Redo are not in it, and ScreenProperties appears here but in no menu of
// MenuEntries.
const std::vector<int>& ToolbarOrder() {
    static const std::vector<int> order = {
        Id(CommandId::NewProject),
        Id(CommandId::Open),
        Id(CommandId::Save),
        kSep,
        Id(CommandId::DeleteElement),
        Id(CommandId::Copy),
        Id(CommandId::Paste),
        kSep,
        Id(CommandId::About),
        kSep,
        Id(CommandId::InsertLight),
        Id(CommandId::InsertFunctionKey),
        Id(CommandId::InsertText),
        Id(CommandId::InsertDynamic),
        Id(CommandId::InsertRegister),
        kSep,
        Id(CommandId::InsertBar),
        Id(CommandId::InsertTrend),
        Id(CommandId::InsertPicture),
        kSep,
        Id(CommandId::NewScreen),
        Id(CommandId::CopyScreen),
        Id(CommandId::DeleteScreen),
        kSep,
        Id(CommandId::PanelSettings),
        Id(CommandId::AlarmList),
        Id(CommandId::Download),
        kSep,
        Id(CommandId::ScreenProperties),
        Id(CommandId::ScreenProperties),
    };
    return order;
}

}  // namespace kelvo::ui
