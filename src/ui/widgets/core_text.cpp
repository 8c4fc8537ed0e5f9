// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/core_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstring>
#include <vector>

namespace kelvo::ui {
namespace {

// The core's texts as the editor shows them, for lupdate; %1, %2, … stand for the values the core
// puts in.
[[maybe_unused]] constexpr const char* kFixedTexts[] = {
    // Element kinds.
    QT_TRANSLATE_NOOP("Core", "文本"),
    QT_TRANSLATE_NOOP("Core", "寄存器"),
    QT_TRANSLATE_NOOP("Core", "指示灯"),
    QT_TRANSLATE_NOOP("Core", "功能键"),
    QT_TRANSLATE_NOOP("Core", "图片"),
    QT_TRANSLATE_NOOP("Core", "棒状图"),
    QT_TRANSLATE_NOOP("Core", "趋势图"),
    QT_TRANSLATE_NOOP("Core", "动态文本"),
    QT_TRANSLATE_NOOP("Core", "元件"),
    // The panel's keys.
    QT_TRANSLATE_NOOP("Core", "‘ESC’键"),
    QT_TRANSLATE_NOOP("Core", "‘←’键"),
    QT_TRANSLATE_NOOP("Core", "‘→’键"),
    QT_TRANSLATE_NOOP("Core", "‘↓’键"),
    QT_TRANSLATE_NOOP("Core", "‘↑’键"),
    QT_TRANSLATE_NOOP("Core", "‘SET’键"),
    QT_TRANSLATE_NOOP("Core", "‘ENT’键"),
    QT_TRANSLATE_NOOP("Core", "‘ALM’键"),
    QT_TRANSLATE_NOOP("Core", "‘0’键"),
    QT_TRANSLATE_NOOP("Core", "‘1’键"),
    QT_TRANSLATE_NOOP("Core", "‘2’键"),
    QT_TRANSLATE_NOOP("Core", "‘3’键"),
    QT_TRANSLATE_NOOP("Core", "‘4’键"),
    QT_TRANSLATE_NOOP("Core", "‘5’键"),
    QT_TRANSLATE_NOOP("Core", "‘6’键"),
    QT_TRANSLATE_NOOP("Core", "‘7’键"),
    QT_TRANSLATE_NOOP("Core", "‘8’键"),
    QT_TRANSLATE_NOOP("Core", "‘9’键"),
    QT_TRANSLATE_NOOP("Core", "‘+/-’键"),
    QT_TRANSLATE_NOOP("Core", "‘CLR’键"),
    // Protocol names.
    QT_TRANSLATE_NOOP("Core", "西门子S7-200 系列"),
    QT_TRANSLATE_NOOP("Core", "三菱(FX 1S系列)"),
    QT_TRANSLATE_NOOP("Core", "欧姆龙(CPM/CQM系列)"),
    QT_TRANSLATE_NOOP("Core", "松下(FPM/FP1/FP0)"),
    QT_TRANSLATE_NOOP("Core", "光洋S系列"),
    QT_TRANSLATE_NOOP("Core", "施耐德(Micro/Neza/Twido)"),
    QT_TRANSLATE_NOOP("Core", "宇电 (AI)"),
    QT_TRANSLATE_NOOP("Core", "永宏(MU/MA)"),
    QT_TRANSLATE_NOOP("Core", "台达 (DVP)"),
    QT_TRANSLATE_NOOP("Core", "自由机型"),
    QT_TRANSLATE_NOOP("Core", "和利时(G3系列)"),
    QT_TRANSLATE_NOOP("Core", "日立(HITACHI)"),
    QT_TRANSLATE_NOOP("Core", "欧姆龙(CP1H)"),
    QT_TRANSLATE_NOOP("Core", "台安(TP03)"),
    QT_TRANSLATE_NOOP("Core", "德维森V80"),
    QT_TRANSLATE_NOOP("Core", "三菱(FX 2N系列)"),
    QT_TRANSLATE_NOOP("Core", "三菱(FX 3U系列)"),
    QT_TRANSLATE_NOOP("Core", "嘉泰"),
    QT_TRANSLATE_NOOP("Core", "QZ一体机128"),
    QT_TRANSLATE_NOOP("Core", "QZ一体机192"),
    // Line settings and number formats.
    QT_TRANSLATE_NOOP("Core", "7位"),
    QT_TRANSLATE_NOOP("Core", "8位"),
    QT_TRANSLATE_NOOP("Core", "1位"),
    QT_TRANSLATE_NOOP("Core", "2位"),
    QT_TRANSLATE_NOOP("Core", "无校验"),
    QT_TRANSLATE_NOOP("Core", "奇校验"),
    QT_TRANSLATE_NOOP("Core", "偶校验"),
    QT_TRANSLATE_NOOP("Core", "波特率"),
    QT_TRANSLATE_NOOP("Core", "数据位"),
    QT_TRANSLATE_NOOP("Core", "停止位"),
    QT_TRANSLATE_NOOP("Core", "校验位"),
    QT_TRANSLATE_NOOP("Core", "选项"),
    QT_TRANSLATE_NOOP("Core", "无符号"),
    QT_TRANSLATE_NOOP("Core", "有符号"),
    // Panel settings: screen-saver delays.
    QT_TRANSLATE_NOOP("Core", "从不"),
    QT_TRANSLATE_NOOP("Core", "1分钟后"),
    QT_TRANSLATE_NOOP("Core", "2分钟后"),
    QT_TRANSLATE_NOOP("Core", "3分钟后"),
    QT_TRANSLATE_NOOP("Core", "5分钟后"),
    QT_TRANSLATE_NOOP("Core", "10分钟后"),
    QT_TRANSLATE_NOOP("Core", "15分钟后"),
    QT_TRANSLATE_NOOP("Core", "20分钟后"),
    QT_TRANSLATE_NOOP("Core", "30分钟后"),
    QT_TRANSLATE_NOOP("Core", "45分钟后"),
    QT_TRANSLATE_NOOP("Core", "1小时后"),
    // Messages and captions.
    QT_TRANSLATE_NOOP("Core", "Kelvo画面设置工具"),
    QT_TRANSLATE_NOOP("Core", "无标题"),
    QT_TRANSLATE_NOOP("Core", "协议号错误!!!"),
    QT_TRANSLATE_NOOP("Core", "请输入工程名"),
    QT_TRANSLATE_NOOP("Core", "打开位图出错!!!"),
    QT_TRANSLATE_NOOP("Core", "打开位图"),
    QT_TRANSLATE_NOOP("Core", "寄存器出现错误"),
    QT_TRANSLATE_NOOP("Core", "排序出错"),
    QT_TRANSLATE_NOOP("Core", "下载画面数据"),
    QT_TRANSLATE_NOOP("Core", "画面数据容量超过上限！"),
    QT_TRANSLATE_NOOP("Core", "寄存器原始数据上下限输入有误，取消下载吗?"),
    QT_TRANSLATE_NOOP("Core", "错误！"),
    QT_TRANSLATE_NOOP("Core", "此协议不存在!"),
    QT_TRANSLATE_NOOP("Core", "未知型号."),
    QT_TRANSLATE_NOOP("Core", "单字节字符超过128种，无法下载！"),
    QT_TRANSLATE_NOOP("Core", "画面已存在"),
    QT_TRANSLATE_NOOP("Core", "复制画面号和当前画面号相同!!!"),
    QT_TRANSLATE_NOOP("Core", "画面号相同"),
    QT_TRANSLATE_NOOP("Core", "删除画面"),
    QT_TRANSLATE_NOOP("Core", "文件打开错误!"),
    QT_TRANSLATE_NOOP("Core", "文件格式非法!"),
    QT_TRANSLATE_NOOP("Core", "旧工程导入成功!"),
    QT_TRANSLATE_NOOP("Core", "提示"),
    QT_TRANSLATE_NOOP("Core", "正在下载画面数据......"),
    QT_TRANSLATE_NOOP("Core", "准备下载."),
    QT_TRANSLATE_NOOP("Core", "是否取消下载？"),
    QT_TRANSLATE_NOOP("Core", "下载已取消"),
    QT_TRANSLATE_NOOP("Core", "执行完毕！"),
    QT_TRANSLATE_NOOP("Core", "通讯命令执行错误！"),
    QT_TRANSLATE_NOOP("Core", "通讯命令超时！"),
    QT_TRANSLATE_NOOP("Core", "通讯命令串口没有打开！"),
    QT_TRANSLATE_NOOP("Core", "校验密码执行错误！"),
    QT_TRANSLATE_NOOP("Core", "比较文件失败！"),
    QT_TRANSLATE_NOOP("Core", "数据已发送，但面板未确认下载结束！"),
    QT_TRANSLATE_NOOP("Core", "程序更新完毕！"),
    QT_TRANSLATE_NOOP("Core", "未知错误！"),
    QT_TRANSLATE_NOOP("Core", "工程文件字节为空！"),
    QT_TRANSLATE_NOOP("Core", "生成机器码文件出错！"),
    QT_TRANSLATE_NOOP("Core", "检测到校验和数据出错！原因:结尾数不是03."),
    QT_TRANSLATE_NOOP("Core", "没有开始符！"),
};

// Texts the core builds with values in them. Compile turns each into an expression, so that
// CoreText can find which one produced a given text and take the values back out. When several
// match, the longer source wins, so a bare pattern such as "%1.%2" only applies when nothing
// longer fits.
constexpr const char* kPatterns[] = {
    QT_TRANSLATE_NOOP("Core", "%1[*] - Kelvo画面设置工具"),
    QT_TRANSLATE_NOOP("Core", "%1 [只读][*] - Kelvo画面设置工具"),
    QT_TRANSLATE_NOOP("Core", "是否保存对 %1 的更改?"),
    QT_TRANSLATE_NOOP("Core", "%1 已存在, 是否替换?"),
    QT_TRANSLATE_NOOP("Core", "文件 %1 在打开后已被其他程序修改。\n保存将覆盖那些修改, 是否仍然保存?"),
    QT_TRANSLATE_NOOP("Core", "文件 %1 已被其他程序修改, 是否重新载入?"),
    QT_TRANSLATE_NOOP("Core", "文件 %1 已被其他程序修改, 是否重新载入?\n重新载入将丢失未保存的更改。"),
    QT_TRANSLATE_NOOP("Core", "工程 %1 正在被另一个编辑器使用:\n%2\n\n是: 以只读方式打开\n否: 不打开"),
    QT_TRANSLATE_NOOP("Core", "工程 %1 正在被另一个编辑器使用:\n%2\n无法保存到该文件。"),
    QT_TRANSLATE_NOOP("Core", "上次运行异常结束，错误报告已保存在 %1"),
    QT_TRANSLATE_NOOP("Core", "位图尺寸太大!!!(最大象素范围：%1 X %2)"),
    QT_TRANSLATE_NOOP("Core", "请确认文件%1是否存在!"),
    QT_TRANSLATE_NOOP("Core", "文件%1不存在!"),
    QT_TRANSLATE_NOOP("Core", "文件%1出错!!!"),
    QT_TRANSLATE_NOOP("Core", "文件%1写入失败!"),
    QT_TRANSLATE_NOOP("Core", "画面%1有元件位置超出屏幕，无法下载！"),
    QT_TRANSLATE_NOOP("Core", "画面%1的元件超过255个，无法下载！"),
    QT_TRANSLATE_NOOP("Core", "%1的设置不在本协议的可选范围内(%2)，无法下载！"),
    QT_TRANSLATE_NOOP("Core", "报警列表的文本超过%1条，无法下载！"),
    QT_TRANSLATE_NOOP("Core", "画面%1的第%2个元件(%3，X=%4，Y=%5)的%6无效，无法下载！"),
    QT_TRANSLATE_NOOP("Core", "键号%1"),  // the value above: a caption with its number
    QT_TRANSLATE_NOOP("Core", "无法粘贴部件: %1"),
    QT_TRANSLATE_NOOP("Core", "粘贴的%1的区域“%2”在协议%3中没有，已改用“%4”"),
    QT_TRANSLATE_NOOP("Core", "对应%1"),
    QT_TRANSLATE_NOOP("Core", "%1号画面已存在"),
    QT_TRANSLATE_NOOP("Core", "%1号画面已经存在，要替换吗?"),
    QT_TRANSLATE_NOOP("Core", "确实要删除%1号画面吗?"),
    QT_TRANSLATE_NOOP("Core", "“%1”超出范围 %2~%3，已恢复为 %4"),
    QT_TRANSLATE_NOOP("Core", "数值不能为空，已恢复为 %1"),
    QT_TRANSLATE_NOOP("Core", "“%1”不是有效的数值，已恢复为 %2"),
    QT_TRANSLATE_NOOP("Core", "正在下载数据第%1/%2字节..."),
    QT_TRANSLATE_NOOP("Core", "打开串口%1失败，请检查是否占用！"),
    QT_TRANSLATE_NOOP("Core", "下载完成，共有%1字节！"),
    // The status bar's protocol: its name and the driver's version.
    QT_TRANSLATE_NOOP("Core", "%1.%2"),
};

// QCoreApplication::translate returns the source itself when it has no translation, and CoreText
// uses that to detect a miss.
QString Translated(const char* source) { return QCoreApplication::translate(kCoreTextContext, source); }

// A pattern as a whole-text expression, one group per %N in the order they stand.
struct CompiledPattern {
    // The untranslated pattern. Its length ranks matches, and it is translated again once chosen.
    const char* source;
    // Anchored at both ends and run with DotMatchesEverythingOption, so a value may span the line
    // breaks some patterns contain.
    QRegularExpression expression;
    // The digit of each %N in order of appearance; capture group i+1 holds value numbers[i].
    std::vector<int> numbers;
};

// For example, "文件%1不存在!" becomes ^, the escaped "文件", (.*?), the escaped "不存在!" and $, with
// numbers {1}.
std::vector<CompiledPattern> Compile() {
    // Only one digit is read, so places run %1 to %9; "%10" would read as %1 followed by 0.
    static const QRegularExpression place(QStringLiteral("%(\\d)"));
    std::vector<CompiledPattern> compiled;
    for (const char* source : kPatterns) {
        const QString pattern = QString::fromUtf8(source);
        QString expression = QStringLiteral("^");
        std::vector<int> numbers;
        qsizetype at = 0;
        for (auto it = place.globalMatch(pattern); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // Text between places is escaped, so characters such as "[", "*" and "?" in a pattern
            // match literally. Lazy groups end at the earliest point that still lets the whole
            // text match.
            expression += QRegularExpression::escape(pattern.mid(at, m.capturedStart() - at)) + QStringLiteral("(.*?)");
            numbers.push_back(m.captured(1).toInt());
            at = m.capturedEnd();
        }
        // The fixed text after the last place and the end anchor make the match cover the whole
        // text.
        expression += QRegularExpression::escape(pattern.mid(at)) + QStringLiteral("$");
        compiled.push_back(
            {source, QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption), numbers});
    }
    return compiled;
}

// Fills %N in one pass, so that a value holding "%2" (a file name may) stays as it is.
QString Fill(const QString& pattern, const std::vector<QString>& values) {
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // A % followed by a digit from 1 up to the number of values is replaced. %0, a trailing %,
        // or a %N with no value is copied as is. For example, "%1 X %2" with {"320","240"} gives
        // "320 X 240".
        const int number = i + 1 < pattern.size() && pattern[i] == u'%' ? pattern[i + 1].digitValue() : -1;
        if (number >= 1 && static_cast<std::size_t>(number) <= values.size()) {
            text += values[static_cast<std::size_t>(number) - 1];
            // Skips the digit just consumed.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Every byte of a multi-byte UTF-8 character is 0x80 or above, so any Chinese character makes this
// return false.
bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

// Translates a text the core produced. An ASCII text passes through, and a whole text is looked up
// directly. Otherwise the best-matching pattern is found, its values are translated in turn and
// put into the translated pattern. A text that matches nothing comes back unchanged.
QString CoreText(std::string_view text) {
    const QString source = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // The core's own texts are Chinese; ASCII ones (area names, numbers) are data.
    if (IsAscii(text)) return source;
    // translate takes a NUL-terminated string, which a string_view does not guarantee, so the text
    // is copied.
    const std::string key(text);
    const QString exact = Translated(key.c_str());
    // A different result means a translation exists. A text whose translation equals itself goes
    // on to the patterns.
    if (exact != source) return exact;
    // Compiled once, on the first call that gets this far.
    static const std::vector<CompiledPattern> patterns = Compile();
    // Of the patterns that match, the one with the most fixed text ("%1 [只读][*] - …" before
    // "%1[*] - …").
    const CompiledPattern* best = nullptr;
    QRegularExpressionMatch match;
    for (const CompiledPattern& pattern : patterns) {
        // A pattern no longer than the current best is skipped, so among equal lengths the first
        // in kPatterns wins. "a [只读][*] - …" matches both title patterns. The shorter gives %1 =
        // "a [只读]", the longer gives %1 = "a", and the longer is kept.
        if (best && std::strlen(best->source) >= std::strlen(pattern.source)) continue;
        QRegularExpressionMatch m = pattern.expression.match(source);
        if (!m.hasMatch()) continue;
        best = &pattern;
        // The match is kept with its pattern so its groups can be read below.
        match = std::move(m);
    }
    // With no match the text is returned as the core wrote it.
    if (!best) return source;
    // The values are translated too: a kind, a protocol, "无标题" or a caption with its number inside
    // a sentence. Every pattern has fixed text, so each value is shorter than the text and this ends.
    std::vector<QString> values(best->numbers.size());
    for (std::size_t i = 0; i < best->numbers.size(); ++i) {
        // toStdString gives UTF-8, the encoding CoreText reads its input in.
        const std::string value = match.captured(static_cast<int>(i) + 1).toStdString();
        const auto number = static_cast<std::size_t>(best->numbers[i]);
        if (number >= 1 && number <= values.size()) values[number - 1] = CoreText(value);
    }
    // The translated pattern is filled, so where the translation puts each %N decides where each
    // value lands.
    return Fill(Translated(best->source), values);
}

}  // namespace kelvo::ui
