// Every kind's page rules in the one shape the pages drive: the queries change nothing, filling
// twice changes nothing more, and X and Y keep the element whole on the panel.
#include <gtest/gtest.h>

#include <string>

#include "elements/bar.h"
#include "elements/bar_tide_page_rules.h"
#include "elements/chars_page_rules.h"
#include "elements/do_vuza_pic_page_rules.h"
#include "elements/dynamic.h"
#include "elements/dynamic_page_rules.h"
#include "elements/function.h"
#include "elements/function_page_rules.h"
#include "elements/light.h"
#include "elements/light_page_rules.h"
#include "elements/register.h"
#include "elements/register_page_rules.h"
#include "elements/tide.h"
#include "fixtures/element_records.h"
#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

// Plain Modbus, double counters, named variables, the small panel.
constexpr int kProtocols[] = {3, 20, 31, 45};

template <class Element, class Ranges, class Controls, class Make>
void CheckShape(const PageRules<Element, Ranges, Controls>& rules, Make make, const std::string& kind) {
    for (int protocol : kProtocols) {
        ProtocolProfile profile;
        ApplyProtocolProfile(profile, protocol, 1);
        const ProtocolContext ctx{protocol, profile};
        const CanvasSize canvas = CanvasSize::ForProtocol(protocol);
        auto element = make(protocol);
        Element& e = *element;
        e.Reposition(canvas);  // an element of the project has its rectangle
        const std::string what = kind + " under protocol " + std::to_string(protocol);

        rules.fill(e, ctx);
        const Bytes filled = testing::StoredRecord(e);
        const Ranges ranges = rules.ranges(ctx, e);
        rules.controls(ctx, e);
        EXPECT_EQ(testing::StoredRecord(e), filled) << what << ": a query changed the element";
        rules.fill(e, ctx);
        EXPECT_EQ(testing::StoredRecord(e), filled) << what << ": a second fill changed the element";

        // At the largest X and Y the element still ends on the panel.
        const std::unique_ptr<CBase> before = e.Clone();
        e.x = static_cast<std::int32_t>(ranges.x.max);
        e.y = static_cast<std::int32_t>(ranges.y.max);
        ApplyPositionChange(e, *before);
        rules.apply(e, static_cast<const Element&>(*before), ctx);
        EXPECT_TRUE(e.IsInsideCanvas(canvas)) << what << " at " << e.x << ", " << e.y;
    }
}

TEST(PageShapeTest, EveryKindsRulesTakeTheShape) {
    CheckShape(
        kCharsPageRules, [](int p) { return std::make_unique<CChars>(p, Point{}, "Kelvo"); }, "text");
    CheckShape(
        kRegisterPageRules, [](int p) { return std::make_unique<CRegister>(p); }, "register");
    CheckShape(
        kLightPageRules, [](int p) { return std::make_unique<CLight>(Point{}, p); }, "light");
    CheckShape(
        kFunctionPageRules, [](int p) { return std::make_unique<CFunction>(Point{}, p); }, "key");
    CheckShape(
        kDynamicPageRules, [](int p) { return std::make_unique<CDynamic>(p, Point{}, "Kelvo"); }, "dynamic");
    CheckShape(
        kBarTidePageRules, [](int p) { return std::make_unique<CBar>(p, Point{}); }, "bar");
    CheckShape(
        kBarTidePageRules, [](int p) { return std::make_unique<CTide>(p, Point{}); }, "trend");
}

// The graphs' ranges are a query: a "C_double" area shows the count the rule fixes, without
// fixing it on the element asked.
TEST(PageShapeTest, GraphRangesUnderDoubleCountersLeaveTheCountAlone) {
    ProtocolProfile profile;
    ApplyProtocolProfile(profile, 20, 1);
    const ProtocolContext ctx{20, profile};
    CBar bar(20, Point{});
    bar.area = 5;  // "C_double"
    bar.registerCount = 1;
    const BarTidePageRanges ranges = BarTideRanges(ctx, bar);
    EXPECT_EQ(bar.registerCount, 1);
    EXPECT_EQ(ranges.scales, LimitRangeForBytes(4, false));
    EXPECT_FALSE(BarTideControls(ctx, bar).registerCountEnabled);
}

}  // namespace
}  // namespace kelvo
