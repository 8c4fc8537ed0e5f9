// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/import_notes_text.h"

#include <QCoreApplication>
#include <QStringList>

#include "ui/widgets/core_text.h"

namespace kelvo::ui {
namespace {

// A message box grows with its text: past this many lines the rest are counted, not listed.
constexpr qsizetype kListedLines = 20;

QString Caption(ElementKind kind) { return CoreText(ElementKindCaption(kind)); }

// Where the note applies: the screen and the element's kind, the screen alone (its description),
// or the alarm list.
QString Place(const OldImportNote& note) {
    if (note.field == OldTextField::AlarmText) return QCoreApplication::translate("ImportNotes", "报警列表");
    if (!note.kind) return QCoreApplication::translate("ImportNotes", "画面 %1").arg(note.screen);
    return QCoreApplication::translate("ImportNotes", "画面 %1 %2").arg(note.screen).arg(Caption(*note.kind));
}

QString TextCut(const OldImportNote& note) {
    switch (note.field) {
        case OldTextField::Description:
            return QCoreApplication::translate("ImportNotes", "画面描述由 %1 字节截短为 %2 字节")
                .arg(note.storedBytes)
                .arg(note.keptBytes);
        case OldTextField::StateText:
            return QCoreApplication::translate("ImportNotes", "状态 %1 的显示文本由 %2 字节截短为 %3 字节")
                .arg(note.index)
                .arg(note.storedBytes)
                .arg(note.keptBytes);
        case OldTextField::AlarmText:
            return QCoreApplication::translate("ImportNotes", "第 %1 条报警文本由 %2 字节截短为 %3 字节")
                .arg(note.index)
                .arg(note.storedBytes)
                .arg(note.keptBytes);
        case OldTextField::Text:
        case OldTextField::None: break;
    }
    return QCoreApplication::translate("ImportNotes", "文字串由 %1 字节截短为 %2 字节")
        .arg(note.storedBytes)
        .arg(note.keptBytes);
}

QString StatesLeftOut(const OldImportNote& note) {
    // Counted apart from the call: lupdate does not read a cast among its arguments.
    const int states = static_cast<int>(note.states);
    return QCoreApplication::translate("ImportNotes", "第 %1 个之后的 %n 个状态未导入", nullptr, states)
        .arg(kOldImportKeptStates);
}

// What was done; a left-out element's reason is the reader's technical detail, as it is.
QString What(const OldImportNote& note) {
    switch (note.change) {
        case OldImportChange::TextCut: return TextCut(note);
        case OldImportChange::KeyNumberKept:
            return QCoreApplication::translate("ImportNotes", "键号 %1 已保留, 选择按键之前无法下载")
                .arg(note.keyNumber);
        case OldImportChange::StatesLeftOut: return StatesLeftOut(note);
        case OldImportChange::LeftOut: break;
    }
    return QCoreApplication::translate("ImportNotes", "未导入 (%1)").arg(QString::fromStdString(note.reason));
}

QString NoteLine(const OldImportNote& note) { return Place(note) + QStringLiteral(": ") + What(note); }

}  // namespace

QString ImportNotesText(const OldImportSummary& summary) {
    QStringList lines;
    for (const OldImportNote& note : summary.notes) lines << NoteLine(note);
    if (lines.isEmpty()) return {};
    if (lines.size() > kListedLines) {
        const qsizetype more = lines.size() - (kListedLines - 1);
        lines.resize(kListedLines - 1);
        lines << QCoreApplication::translate("ImportNotes", "另有 %1 条未列出").arg(more);
    }
    lines.prepend(QCoreApplication::translate("ImportNotes", "以下内容未能按原样导入:"));
    return lines.join(u'\n');
}

}  // namespace kelvo::ui
