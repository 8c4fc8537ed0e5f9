#include "ui/app/command_table.h"

#include <stdexcept>

namespace kelvo::ui {
namespace {

constexpr int Id(CommandId id) { return static_cast<int>(id); }
constexpr int kSep = MenuEntry::kSeparator;

}  // namespace

const std::vector<CommandEntry>& CommandEntries() {
    static const std::vector<CommandEntry> entries = {
        {CommandId::NewProject, "新建工程(&N)", "创建新工程文档"},
        {CommandId::FileNew, "新建", "创建新工程文档", "Ctrl+N"},
        {CommandId::Open, "打开工程(&O)...", "打开一个现有工程文档", "Ctrl+O"},
        {CommandId::Save, "保存工程(&S)", "保存当前工程文档", "Ctrl+S"},
        {CommandId::SaveAs, "工程另存为(&A)...", "用新名称保存当前工程文档"},
        {CommandId::PlcSelection, "PLC选择(P)...", "选择PLC协议和通信参数"},
        {CommandId::ComPort, "选择通信口(C)...", "选择下载用的通信口"},
        {CommandId::Download, "下载数据(D)", "下载画面数据至Tarvex", "Ctrl+D"},
        {CommandId::ImportOld, "导入旧工程", "导入一个旧工程文档"},
        {CommandId::Exit, "退出(&X)", "退出程序；提示保存工程文档"},
        {CommandId::DeleteElement, "删除部件(&P)", "删除选中的部件"},
        {CommandId::Cut, "剪切(&T)", "剪切选中的部件", "Ctrl+X; Shift+Del"},
        {CommandId::Copy, "复制(&C)", "复制选中的部件", "Ctrl+C; Ctrl+Ins"},
        {CommandId::Paste, "粘贴(&P)", "粘贴部件", "Ctrl+V; Shift+Ins"},
        {CommandId::ViewToolbar, "工具栏(&T)", "显示或隐藏工具栏"},
        {CommandId::ViewStatusBar, "状态栏(&S)", "显示或隐藏状态栏"},
        {CommandId::NewScreen, "新建画面", "创建新画面"},
        {CommandId::CopyScreen, "复制画面(&C)", "复制当前画面到新画面"},
        {CommandId::DeleteScreen, "删除画面(&D)", "删除当前画面"},
        {CommandId::PanelSettings, "设置Tarvex(&S)", "设置Tarvex初始画面号,口令等"},
        {CommandId::AlarmList, "报警列表(&L)", "设置报警列表内容"},
        {CommandId::InsertLight, "指示灯", "指示灯"},
        {CommandId::InsertFunctionKey, "功能键", "功能键"},
        {CommandId::InsertText, "文本", "文本"},
        {CommandId::InsertDynamic, "动态文本", "动态文本"},
        {CommandId::InsertRegister, "寄存器", "寄存器"},
        {CommandId::InsertBar, "棒状图", "棒状图"},
        {CommandId::InsertTrend, "趋势图", "趋势图"},
        {CommandId::InsertPicture, "图片", "图片"},
        {CommandId::HelpDocument, "帮助文档(&P)", "打开帮助文档"},
        {CommandId::About, "关于我们(&A)...", "显示程序信息和版本号"},
        {CommandId::ScreenProperties, "画面属性", "修改当前画面属性"},
        {CommandId::Undo, "撤销(&U)", "撤销上一步操作", "Ctrl+Z; Alt+Backspace"},
        {CommandId::Redo, "重做(&R)", "重做撤销的操作", "Ctrl+Y; Ctrl+Shift+Z"},
        {CommandId::AlignLeft, "左对齐", "选中的部件与主选部件左边对齐"},
        {CommandId::AlignRight, "右对齐", "选中的部件与主选部件右边对齐"},
        {CommandId::AlignTop, "顶端对齐", "选中的部件与主选部件顶端对齐"},
        {CommandId::AlignBottom, "底端对齐", "选中的部件与主选部件底端对齐"},
        {CommandId::SpaceHorizontally, "水平等间距", "三个及以上选中的部件水平方向间距相等"},
        {CommandId::SpaceVertically, "垂直等间距", "三个及以上选中的部件垂直方向间距相等"},
    };
    return entries;
}

const CommandEntry& EntryOf(CommandId id) {
    for (const auto& entry : CommandEntries()) {
        if (entry.id == id) return entry;
    }
    throw std::logic_error("command without a table entry");
}

const std::vector<MenuEntry>& MenuEntries() {
    static const std::vector<MenuEntry> menus = {
        {"文件(&F)",
         {Id(CommandId::NewProject), Id(CommandId::Open), Id(CommandId::Save), Id(CommandId::SaveAs), kSep,
          Id(CommandId::ImportOld), kSep, Id(CommandId::PlcSelection), Id(CommandId::ComPort), Id(CommandId::Download),
          kSep, MenuEntry::kRecentFiles, kSep, Id(CommandId::Exit)}},
        {"编辑(&E)",
         {Id(CommandId::Undo), Id(CommandId::Redo), kSep, Id(CommandId::Cut), Id(CommandId::Copy), Id(CommandId::Paste),
          Id(CommandId::DeleteElement), kSep, Id(CommandId::AlignLeft), Id(CommandId::AlignRight),
          Id(CommandId::AlignTop), Id(CommandId::AlignBottom), kSep, Id(CommandId::SpaceHorizontally),
          Id(CommandId::SpaceVertically)}},
        {"查看(&V)", {Id(CommandId::ViewToolbar), Id(CommandId::ViewStatusBar)}},
        {"工具(&T)",
         {Id(CommandId::NewScreen), Id(CommandId::CopyScreen), Id(CommandId::DeleteScreen), kSep,
          Id(CommandId::PanelSettings), Id(CommandId::AlarmList)}},
        {"部件(&P)",
         {Id(CommandId::InsertLight), Id(CommandId::InsertFunctionKey), Id(CommandId::InsertText),
          Id(CommandId::InsertDynamic), Id(CommandId::InsertRegister), kSep, Id(CommandId::InsertBar),
          Id(CommandId::InsertTrend), Id(CommandId::InsertPicture)}},
        {"帮助(&H)", {Id(CommandId::HelpDocument), Id(CommandId::About)}},
    };
    return menus;
}

const MenuEntry& FunctionMenuEntry() {
    static const MenuEntry menu = {"功能", {Id(CommandId::DeleteScreen), Id(CommandId::CopyScreen)}};
    return menu;
}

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
