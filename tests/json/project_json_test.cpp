/*
 * Tests conversion between JSON and the in-memory project. A project file taken to JSON and back
 * must write the same bytes, and fields left out take the protocol's defaults. Texts pass between
 * UTF-8 and GBK, and every refusal throws a JsonError whose message starts with the JSON path of
 * the fault. Limits on sizes, nesting depth and echoed keys are checked, and so is the keeping of
 * values outside a page's choices.
 */
#include "json/project_json.h"

#include <gtest/gtest.h>

#include "fixtures/sample_project.h"
#include "json/json_error.h"
#include "project/project_file.h"

namespace kelvo {
namespace {

using nlohmann::json;

TEST(ProjectJsonTest, FileToJsonAndBackIsByteForByte) {
    // Each protocol's sample project is written, read back, dumped to JSON text and parsed again
    // before ProjectFromJson, so the round trip goes through real JSON text.
    for (int protocol : {3, 2, 31, 45}) {
        auto project = testing::SampleProject(protocol);
        const Bytes file = WriteProject(*project);
        auto loaded = ReadProject(file);
        const json form = json::parse(ProjectToJson(*loaded).dump());
        auto back = ProjectFromJson(form);
        // This FirstDifference returns -1 when the two byte strings are equal.
        EXPECT_EQ(testing::FirstDifference(WriteProject(*back), file), -1) << "protocol " << protocol;
    }
}

TEST(ProjectJsonTest, LeftOutFieldsTakeTheDefaultsOfTheProtocol) {
    const json form = json::parse(R"({"protocol": 2, "screens": [{"number": 4, "elements": []}]})");
    auto p = ProjectFromJson(form);
    // Only protocol 2 and one screen are given. The station fields and the sub-code come out as 2,
    // and the screen's targets as 3 and 5.
    EXPECT_EQ(p->panel.plcStation, 2);
    EXPECT_EQ(p->alarmList.station, 2);
    EXPECT_EQ(p->comm.protocolSubCode, 2);
    ASSERT_EQ(p->screens.size(), 1u);
    EXPECT_EQ(p->screens[0]->upTarget, 3);
    EXPECT_EQ(p->screens[0]->downTarget, 5);
}

TEST(ProjectJsonTest, TextsAreUtf8InTheJsonAndGbkInTheProject) {
    const json form = json::parse(R"({"protocol": 3, "screens": [{"number": 1, "description": "泵站"}],
                                      "alarmList": {"texts": ["高温", ""]}})");
    auto p = ProjectFromJson(form);
    // The UTF-8 description is stored as GBK bytes, and ProjectToJson turns them back into the
    // same UTF-8 text.
    EXPECT_EQ(p->screens[0]->description, "\xB1\xC3\xD5\xBE");
    EXPECT_EQ(p->alarmList.texts, (std::vector<std::string>{"\xB8\xDF\xCE\xC2", ""}));
    EXPECT_EQ(ProjectToJson(*p)["screens"][0]["description"], "泵站");
}

TEST(ProjectJsonTest, FaultsNameTheirJsonPath) {
    struct Case {
        const char* json;
        const char* path;
    };
    // With two screens numbered 1, the fault is laid on screens[1].number, the later one.
    const Case cases[] = {
        {R"({"screens": [{"number": 1}]})", "protocol"},
        {R"({"protocol": 3, "screens": []})", "screens"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "colour": 1})", "colour"},
        {R"({"protocol": 3, "screens": [{"number": 1, "upTarget": "x"}]})", "screens[0].upTarget"},
        {R"({"protocol": 3, "screens": [{"number": 70000}]})", "screens[0].number"},
        {R"({"protocol": 3, "screens": [{"number": 1}, {"number": 1}]})", "screens[1].number"},
        {R"({"protocol": 3, "screens": [{"number": 1, "description": "😀"}]})", "screens[0].description"},
        {R"({"protocol": 3, "screens": [{"number": 1, "elements": [{"class": "CNothing"}]}]})",
         "screens[0].elements[0].class"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "panel": {"password": -1}})", "panel.password"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "comm": {"baud": 1}})", "comm.baud"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "alarmList": {"texts": [1]}})", "alarmList.texts[0]"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "currentScreenIndex": 1})", "currentScreenIndex"},
        {R"([1, 2])", ""},
        // The limits the project file and the editor hold.
        {R"({"protocol": 0, "screens": [{"number": 1}]})", "protocol"},
        {R"({"protocol": 47, "screens": [{"number": 1}]})", "protocol"},
        {R"({"protocol": 3, "screens": [{"number": 0}]})", "screens[0].number"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "panel": {"password": 10000}})", "panel.password"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "panel": {"initialScreen": 65536}})", "panel.initialScreen"},
        {R"({"protocol": 3, "screens": [{"number": 1}], "comm": {"replyTimeout": 1.5}})", "comm.replyTimeout"},
    };
    for (const auto& c : cases) {
        try {
            ProjectFromJson(json::parse(c.json));
            ADD_FAILURE() << c.json;
        } catch (const JsonError& e) {
            // An rfind starting at 0 only finds the path at the very beginning, so this checks
            // that the message starts with it.
            EXPECT_EQ(std::string(e.what()).rfind(c.path, 0), 0u) << e.what();
        }
    }
}

TEST(ProjectJsonTest, LongDescriptionsKeysAndDeepNestingAreRefused) {
    json form = json::parse(R"({"protocol": 3, "screens": [{"number": 1}]})");
    // A description of 65535 bytes is kept whole, and one byte more is refused.
    form["screens"][0]["description"] = std::string(65535, 'd');
    EXPECT_EQ(ProjectFromJson(form)->screens[0]->description.size(), 65535u);
    form["screens"][0]["description"] = std::string(65536, 'd');
    EXPECT_THROW(ProjectFromJson(form), JsonError);

    // An echoed key is cut and cannot reach the terminal as a control sequence.
    form["screens"][0]["description"] = "";
    form[std::string("\x1b[2J") + std::string(5000, 'k')] = 1;
    try {
        ProjectFromJson(form);
        ADD_FAILURE();
    } catch (const JsonError& e) {
        const std::string what = e.what();
        EXPECT_EQ(what.find('\x1b'), std::string::npos);
        // The message may quote the key only cut short and without the escape byte.
        EXPECT_LT(what.size(), 300u);
    }

    const auto parse = [](const std::string& text) {
        // ParseProjectJson takes raw bytes, so the text is passed as a span over its characters.
        return ParseProjectJson({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    };
    // kMaxJsonDepth nested arrays parse, but one more level throws, as does text that ends in the
    // middle of an object.
    EXPECT_NO_THROW(parse(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
    EXPECT_THROW(parse(std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']')), JsonError);
    EXPECT_THROW(parse(std::string(10000000, '[')), JsonError);  // refused at depth 33, never built
    EXPECT_THROW(parse("{\"protocol\": "), JsonError);
    EXPECT_THROW(parse("[" + std::string(400, '7') + "0%"), JsonError);  // number overflow
}

// Whatever from-json accepts, to-json writes back to JSON that gives the same project bytes.
TEST(ProjectJsonTest, AcceptedJsonComesBackThroughToJsonByteForByte) {
    // The cases cover alarm texts in UTF-8, a dynamic element with values, and screen number 65535
    // with password 9999. One more case puts one element of each of six classes on protocol 45.
    const char* cases[] = {
        R"({"protocol": 3, "screens": [{"number": 1}], "alarmList": {"texts": ["高温"]}})",
        R"({"protocol": 3, "screens": [{"number": 7, "elements": [{"class": "CDynamic", "texts": ["a"],
            "valueTexts": ["1"], "values": [{"value": 1}]}]}]})",
        R"({"protocol": 31, "screens": [{"number": 1, "elements": [{"class": "CDynamic"}]},
            {"number": 65535, "description": "末"}], "panel": {"password": 9999}, "currentScreenIndex": 1})",
        R"({"protocol": 45, "screens": [{"number": 2, "elements": [{"class": "CChars"}, {"class": "CRegister"},
            {"class": "CLight"}, {"class": "CFunction"}, {"class": "CBar"}, {"class": "CTide"}]}]})",
    };
    for (const char* text : cases) {
        // The bytes of this first project are the reference that the second pass must reproduce
        // exactly.
        auto first = ProjectFromJson(json::parse(text));
        const Bytes bytes = WriteProject(*first);
        // As the commands do it: the file, to-json of the file, from-json of that.
        auto again = ProjectFromJson(json::parse(ProjectToJson(*ReadProject(bytes)).dump()));
        EXPECT_EQ(testing::FirstDifference(WriteProject(*again), bytes), -1) << text;
    }
}

TEST(ProjectJsonTest, ElementsTheFileReaderWouldRefuseAreRefused) {
    struct Case {
        const char* element;
    };
    const Case cases[] = {
        {R"({"class": "CChars", "x": 100000})"},
        {R"({"class": "CDoVuzaPic", "pixels": "ff"})"},
    };
    for (const auto& c : cases) {
        // Each element is put alone on screen 1, so the error path must start with
        // screens[0].elements[0].
        const std::string text =
            std::string(R"({"protocol": 3, "screens": [{"number": 1, "elements": [)") + c.element + "]}]}";
        try {
            ProjectFromJson(json::parse(text));
            ADD_FAILURE() << c.element;
        } catch (const JsonError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("screens[0].elements[0]", 0), 0u) << e.what();
        }
    }
}

// A file may hold values past a page's choices; the file reader keeps them, and so does from-json.
TEST(ProjectJsonTest, ValuesPastThePagesChoicesAreKept) {
    const std::string text = R"({"protocol": 3, "screens": [{"number": 1, "elements": [
        {"class": "CBar", "direction": 9}, {"class": "CLight", "symbol": 5}, {"class": "CFunction", "symbol": 40}]}]})";
    auto project = ProjectFromJson(json::parse(text));
    // The values pass through ProjectFromJson, WriteProject, ReadProject and ProjectToJson, and
    // they must come out as given.
    const json back = ProjectToJson(*ReadProject(WriteProject(*project)));
    const auto& elements = back["screens"][0]["elements"];
    EXPECT_EQ(elements[0]["direction"], 9);
    EXPECT_EQ(elements[1]["symbol"], 5);
    EXPECT_EQ(elements[2]["symbol"], 40);
}

TEST(ProjectJsonTest, EveryElementRefusesUnknownKeysAndWrongTypes) {
    auto project = testing::SampleProject(3, 1);
    auto form = ProjectToJson(*project);
    for (std::size_t i = 0; i < form["screens"][0]["elements"].size(); ++i) {
        // Each check starts from a fresh copy of the whole form, so each throw comes from the one
        // changed element alone.
        auto bad = form;
        bad["screens"][0]["elements"][i]["noSuchField"] = 1;
        EXPECT_THROW(ProjectFromJson(json::parse(bad.dump())), JsonError);
        auto wrong = form;
        // A string where a number is expected for x must be refused too.
        wrong["screens"][0]["elements"][i]["x"] = "left";
        EXPECT_THROW(ProjectFromJson(json::parse(wrong.dump())), JsonError);
    }
}

}  // namespace
}  // namespace kelvo
