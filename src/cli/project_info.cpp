/*
 * Describes a loaded project in two forms. ProjectInfoJson gathers the protocol, the panel and
 * comm settings, each screen's element counts by class, the alarm-list fields and the warnings
 * into one ordered JSON object. PrintProjectInfo builds that object and prints text, mostly from
 * it. ordered_json keeps keys in insertion order, so sections and fields print in the order they
 * were added. Descriptions and alarm texts are converted from GBK to UTF-8, and every text taken
 * from the file passes through TerminalSafe before it is printed.
 */
#include "cli/project_info.h"

#include <map>

#include "cli/project_warnings.h"
#include "json/json_field_writer.h"
#include "project/settings_fields.h"
#include "protocols/protocol_catalogue.h"
#include "support/gbk.h"
#include "support/terminal_text.h"

namespace kelvo::cli {
namespace {

using ordered_json = nlohmann::ordered_json;

// Counts a screen's elements by ClassName. The std::map keeps kinds sorted by name, so two of
// class B and one of A become {A: 1, B: 2}.
std::map<std::string, int> KindCounts(const CMainView& screen) {
    std::map<std::string, int> counts;
    for (const auto& e : screen.elements) ++counts[e->ClassName()];
    return counts;
}

void PrintSection(std::ostream& out, const char* title, const ordered_json& fields) {
    out << title << ":";
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // Each value prints as its JSON dump, so strings keep their quotes and numbers do not,
        // e.g. name="x" and baudIndex=3.
        out << " " << TerminalSafe(it.key()) << "=" << TerminalSafe(it.value().dump());
    }
    out << "\n";
}

}  // namespace

ordered_json ProjectInfoJson(const CProject& p, const std::string& path) {
    ordered_json out = ordered_json::object();
    out["file"] = path;
    out["protocol"] = p.protocol;
    out["protocolName"] = std::string(ProtocolCatalogue::Name(p.protocol));
    out["formatVersion"] = p.formatVersion;
    out["panel"] = FieldsToJson([&](ConstFieldVisitor& v) { VisitPanelFields(v, p.panel); });
    auto comm = FieldsToJson([&](ConstFieldVisitor& v) { VisitCommFields(v, p.comm); });
    // protocolSubCode is added on top of the fields the comm visitor writes.
    comm["protocolSubCode"] = p.comm.protocolSubCode;
    out["comm"] = std::move(comm);
    auto screens = ordered_json::array();
    for (const auto& s : p.screens) {
        ordered_json screen = ordered_json::object();
        screen["number"] = s->number;
        screen["description"] = GbkToUtf8(s->description);
        screen["elements"] = s->elements.size();
        // The map becomes a JSON object keyed by class name.
        screen["kinds"] = KindCounts(*s);
        screens.push_back(std::move(screen));
    }
    out["screens"] = std::move(screens);
    out["alarmList"] = FieldsToJson([&](ConstFieldVisitor& v) { p.alarmList.VisitFields(v); });
    out["warnings"] = ProjectWarnings(p);
    return out;
}

void PrintProjectInfo(std::ostream& out, const CProject& p, const std::string& path) {
    const auto info = ProjectInfoJson(p, path);
    // Texts come from the file: none of them may move the cursor or fake a line of their own.
    out << "Project: " << TerminalSafe(path) << " (format version " << int(p.formatVersion) << ")\n";
    out << "Protocol: " << int(p.protocol) << " " << ProtocolCatalogue::Name(p.protocol) << "\n";
    PrintSection(out, "Panel", info["panel"]);
    PrintSection(out, "Communication", info["comm"]);
    out << "Screens: " << p.screens.size() << "\n";
    // Screens are read back from the JSON object, so descriptions arrive already converted to
    // UTF-8.
    for (const auto& s : info["screens"]) {
        out << "  " << s["number"].get<int>() << " \"" << TerminalSafe(s["description"].get<std::string>())
            << "\": " << s["elements"].get<std::size_t>() << " elements";
        const char* sep = " (";
        for (auto it = s["kinds"].begin(); it != s["kinds"].end(); ++it) {
            out << sep << TerminalSafe(it.key()) << " " << it.value().get<int>();
            sep = ", ";
        }
        // The closing parenthesis prints only when the loop opened one; a screen with no elements
        // ends at " 0 elements".
        out << (s["kinds"].empty() ? "" : ")") << "\n";
    }
    const auto& alarm = p.alarmList;
    out << "Alarm list: station " << int(alarm.station) << ", address " << alarm.address << ", offset "
        << int(alarm.offset) << ", area " << int(alarm.areaIndex) << ", sub-type " << int(alarm.subType) << ", "
        << alarm.texts.size() << " texts\n";
    // Alarm texts are numbered from 0 by their position in the list.
    for (std::size_t i = 0; i < alarm.texts.size(); ++i)
        out << "  " << i << ": " << TerminalSafe(GbkToUtf8(alarm.texts[i])) << "\n";
    for (const auto& warning : info["warnings"]) out << "warning: " << TerminalSafe(warning.get<std::string>()) << "\n";
}

}  // namespace kelvo::cli
