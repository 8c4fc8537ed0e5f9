/*
 * Converts projects to and from their JSON form. Export walks each settings section and screen
 * through JsonFieldWriter, and writes each element as its class name plus its visited fields.
 * Import parses with a nesting limit and reads the protocol first, because element defaults and
 * area lists depend on it. It then resets the project for that protocol and reads the settings
 * sections, then the screens and their elements, refusing unknown keys and naming the JSON path of
 * the first fault. Each element, and finally the whole project, is round-tripped through the
 * binary archive, so what is returned is what the project file would hold.
 */
#include "json/project_json.h"

#include "elements/element_registry.h"
#include "json/json_error.h"
#include "json/json_field_reader.h"
#include "json/json_field_writer.h"
#include "project/project_file.h"
#include "project/settings_fields.h"
#include "protocols/protocol_catalogue.h"
#include "support/archive.h"
#include "support/format_error.h"
#include "support/terminal_text.h"

namespace kelvo {
namespace {

using ordered_json = nlohmann::ordered_json;

// The screen's own fields come first and "elements" last, in list order, so the key order of the
// output is fixed.
ordered_json ScreenToJson(const CMainView& screen) {
    ordered_json out = FieldsToJson([&](ConstFieldVisitor& v) { VisitScreenFields(v, screen); });
    auto elements = ordered_json::array();
    for (const auto& e : screen.elements) elements.push_back(ElementToJson(*e));
    out["elements"] = std::move(elements);
    return out;
}

// Returns the member or throws JsonError at `path`; the member's type is left for the caller to
// check.
const nlohmann::json& Member(const nlohmann::json& object, const char* key, const std::string& path) {
    auto it = object.find(key);
    if (it == object.end()) throw JsonError(path, std::string("\"") + key + "\" is missing");
    return *it;
}

// Reads the object at `key` (when present) through `visit`, refusing unknown keys.
template <class Visit>
void SectionFromJson(const nlohmann::json& root, const char* key, Visit visit) {
    auto it = root.find(key);
    if (it == root.end()) return;
    // A section that is present but not an object is an error, while a missing one keeps the
    // values set before the call.
    if (!it->is_object()) throw JsonError(key, "expected an object");
    JsonFieldReader reader(*it, key);
    visit(reader);
    reader.RejectUnknownKeys();
}

// The element's record must read back: the file reader's checks (a bar direction, a key number,
// a picture's sizes) are the ones a JSON element passes too, so from-json never writes a project
// that will not open.
void CheckAsStored(const CBase& element, int protocol, const std::string& path) {
    // Stores the element into a fresh archive and loads those bytes into a new element of the same
    // class and protocol, which is then discarded. A FormatError or logic_error from either step
    // is rethrown as JsonError at the element's path.
    try {
        ArchiveWriter writer;
        element.Store(writer);
        // No class factory is passed because the record is loaded straight into an element created
        // here by class name.
        ArchiveReader reader(writer.bytes(), nullptr);
        CreateElement(element.ClassName(), protocol)->Load(reader);
    } catch (const FormatError& e) {
        throw JsonError(path, e.what());
    } catch (const std::logic_error& e) {
        throw JsonError(path, e.what());
    }
}

// "class" is read first because it picks the element type and its defaults for the protocol;
// fields the JSON leaves out keep those defaults.
std::unique_ptr<CBase> ElementFromJson(const nlohmann::json& json, int protocol, const std::string& path) {
    if (!json.is_object()) throw JsonError(path, "expected an object");
    const auto& cls = Member(json, "class", path);
    if (!cls.is_string()) throw JsonError(path + ".class", "expected a class name");
    auto element = CreateElement(cls.get<std::string>(), protocol);
    if (!element)
        throw JsonError(path + ".class", "unknown element class \"" + EchoName(cls.get<std::string>()) + "\"");
    JsonFieldReader reader(json, path);
    try {
        element->VisitFields(reader);
    } catch (const FormatError& e) {  // a kind's own check of what it was given
        throw JsonError(path, e.what());
    }
    // "class" is exempt from the unknown-key check because the element's field visit never reads
    // it.
    reader.RejectUnknownKeys({"class"});
    CheckAsStored(*element, protocol, path);
    // Place receives the element's x and y converted from dots to pixels, so its pixel rectangle
    // matches the position that was read.
    element->Place(DotsToPixels(element->x), DotsToPixels(element->y));
    return element;
}

std::unique_ptr<CMainView> ScreenFromJson(const nlohmann::json& json, int protocol, const std::string& path) {
    if (!json.is_object()) throw JsonError(path, "expected an object");
    JsonFieldReader reader(json, path);
    auto screen = std::make_unique<CMainView>();
    std::uint16_t number = 0;
    // The number is read first so the screen can be rebuilt with it. An absent key leaves 0 and is
    // reported as missing just below.
    reader.Field("number", number);
    if (!json.contains("number")) throw JsonError(path, "\"number\" is missing");
    if (number < CMainView::kMinNumber) throw JsonError(path + ".number", "screen numbers are 1 to 65535");
    *screen = CMainView(number, "");
    // The fields are visited after the screen has been rebuilt with its number, so any field the
    // JSON omits keeps the value that constructor gave.
    VisitScreenFields(reader, *screen);
    // The description's byte length can only be checked after the visit has filled it.
    if (screen->description.size() > CMainView::kMaxDescriptionBytes) {
        throw JsonError(path + ".description",
                        "longer than " + std::to_string(CMainView::kMaxDescriptionBytes) + " bytes");
    }
    // "elements" is optional: without it the screen has no elements. Each element's path carries
    // its index, for example screens[0].elements[2].
    if (const auto* elements = json.contains("elements") ? &json["elements"] : nullptr) {
        if (!elements->is_array()) throw JsonError(path + ".elements", "expected a list");
        for (std::size_t i = 0; i < elements->size(); ++i) {
            screen->elements.push_back(
                ElementFromJson((*elements)[i], protocol, path + ".elements[" + std::to_string(i) + "]"));
        }
    }
    // "elements" is exempt here because it was read by hand above rather than through the reader.
    reader.RejectUnknownKeys({"elements"});
    return screen;
}

void ScreensFromJson(const nlohmann::json& root, CProject& p) {
    const auto& screens = Member(root, "screens", "");
    // A missing, non-array or empty "screens" is refused, so every imported project has at least
    // one screen.
    if (!screens.is_array() || screens.empty()) throw JsonError("screens", "expected a list of at least one screen");
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const std::string path = "screens[" + std::to_string(i) + "]";
        auto screen = ScreenFromJson(screens[i], p.protocol, path);
        // Comparing each number with the last kept screen enforces strictly ascending numbers,
        // which also rules out duplicates: the numbers 1, 3, 3 fail at screens[2].number.
        if (!p.screens.empty() && screen->number <= p.screens.back()->number) {
            throw JsonError(path + ".number", "screen numbers must be unique and ascending");
        }
        p.screens.push_back(std::move(screen));
    }
}

}  // namespace

// "class" is written first and the fields follow in visit order; ElementFromJson expects the same
// shape.
ordered_json ElementToJson(const CBase& element) {
    ordered_json out = ordered_json::object();
    out["class"] = element.ClassName();
    JsonFieldWriter writer(out);
    element.VisitFields(writer);
    return out;
}

nlohmann::json ParseProjectJson(std::span<const std::uint8_t> text) {
    // Deep nesting is refused before the parser builds it.
    const auto depthCheck = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth) {
            throw JsonError("", "the JSON nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        // Returning true keeps every value: the callback filters only by throwing.
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), depthCheck);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for any field (out_of_range) alike.
        throw JsonError("", std::string("not valid JSON: ") + e.what());
    }
}

// Sections are written in a fixed order: protocol, currentScreenIndex, panel, comm, screens,
// alarmList.
ordered_json ProjectToJson(const CProject& p) {
    ordered_json out = ordered_json::object();
    out["protocol"] = p.protocol;
    out["currentScreenIndex"] = p.currentScreenIndex;
    out["panel"] = FieldsToJson([&](ConstFieldVisitor& v) { VisitPanelFields(v, p.panel); });
    out["comm"] = FieldsToJson([&](ConstFieldVisitor& v) { VisitCommFields(v, p.comm); });
    auto screens = ordered_json::array();
    for (const auto& s : p.screens) screens.push_back(ScreenToJson(*s));
    out["screens"] = std::move(screens);
    out["alarmList"] = FieldsToJson([&](ConstFieldVisitor& v) { p.alarmList.VisitFields(v); });
    return out;
}

std::unique_ptr<CProject> ProjectFromJson(const nlohmann::json& root) {
    if (!root.is_object()) throw JsonError("", "a project must be a JSON object");
    auto p = std::make_unique<CProject>();
    JsonFieldReader top(root, "");
    std::uint8_t protocol = 0;
    // The protocol is read before anything else because the reset and every default below depend
    // on it.
    top.Field("protocol", protocol);
    if (!root.contains("protocol")) throw JsonError("protocol", "the protocol number is missing");
    // An empty catalogue name means the number is not a known protocol.
    if (ProtocolCatalogue::Name(protocol).empty()) {
        throw JsonError("protocol", "no protocol " + std::to_string(protocol) + " in the catalogue (1 to " +
                                        std::to_string(ProtocolCatalogue::kNamed) + ")");
    }
    // The reset runs before any section is read, so omitted fields take this protocol's defaults.
    // ClearScreens then empties the list so that only the JSON's screens are kept.
    p->ResetForNewProject(protocol);
    p->ClearScreens();
    top.Field("currentScreenIndex", p->currentScreenIndex);
    SectionFromJson(root, "panel", [&](FieldVisitor& v) { VisitPanelFields(v, p->panel); });
    // The password can only be range-checked after the panel section has been read into it.
    if (p->panel.password > PanelSettings::kMaxPassword) {
        throw JsonError("panel.password",
                        "expected a whole number from 0 to " + std::to_string(PanelSettings::kMaxPassword));
    }
    SectionFromJson(root, "comm", [&](FieldVisitor& v) { VisitCommFields(v, p->comm); });
    p->ApplyProfile();
    SectionFromJson(root, "alarmList", [&](FieldVisitor& v) { p->alarmList.VisitFields(v); });
    ScreensFromJson(root, *p);
    // These four keys are exempt because they are read outside `top`, by SectionFromJson and
    // ScreensFromJson.
    top.RejectUnknownKeys({"panel", "comm", "screens", "alarmList"});
    // The index is checked only once the screens are loaded: with two screens, an index of 2 is
    // refused.
    if (p->currentScreenIndex >= p->screens.size()) {
        throw JsonError("currentScreenIndex",
                        "there is no screen at position " + std::to_string(p->currentScreenIndex));
    }
    // The project is the one its file holds (the file reader fills up short lists, for example),
    // so what to-json writes of it reads back to the same bytes.
    try {
        // A FormatError from either direction of the round trip is reported at the root path.
        return ReadProject(WriteProject(*p));
    } catch (const FormatError& e) {
        throw JsonError("", e.what());
    }
}

}  // namespace kelvo
