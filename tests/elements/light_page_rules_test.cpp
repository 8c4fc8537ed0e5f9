/*
 * Checks the light and text element page rules: which edits ask for a reposition, how protocol 31
 * fills a light's named variable and keeps its code in step with the address, and how a long text
 * edit is cut to kCharsTextLimit.
 */
#include "elements/light_page_rules.h"

#include <gtest/gtest.h>

#include "elements/chars_page_rules.h"
#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

struct Profiled {
    explicit Profiled(int p) : protocol(p) { ApplyProtocolProfile(profile, p, 1); }
    ProtocolContext ctx() const { return {protocol, profile}; }
    int protocol;
    ProtocolProfile profile;
};

// Each edit is applied to a copy and compared with the placed original. Of the four, only double
// size asks for a reposition.
TEST(LightPageRulesTest, WhatAChangeAsksFor) {
    const Profiled p(1);
    CLight light(1);
    light.Place(0, 0);
    struct Case {
        const char* name;
        void (*change)(CLight&);
        bool reposition;
    };
    const Case cases[] = {
        {"double size", [](CLight& e) { e.doubleSize = 1; }, true},
        {"shape", [](CLight& e) { e.symbol = 1; }, false},
        {"logic", [](CLight& e) { e.inverse = 1; }, false},
        {"address", [](CLight& e) { e.address = 7; }, false},
    };
    for (const auto& c : cases) {
        CLight e(light);
        c.change(e);
        const PageUpdate update = ApplyLightPageChange(e, light, p.ctx());
        EXPECT_EQ(update.reposition, c.reposition) << c.name;
    }
}

// FillLightData resets a subType past the area's variables to 0 and fills sub-address, type and
// code. A later change of address to 4 moves the code to 0x0704 through ApplyLightPageChange.
TEST(LightPageRulesTest, Protocol31FillsTheVariableAndKeepsTheModuleAddressCurrent) {
    const Profiled p(31);
    CLight e(31);
    e.area = 5;     // DU
    e.subType = 9;  // past DU's bit variables (set B has six)
    FillLightData(e, p.ctx());
    EXPECT_EQ(e.subType, 0);
    EXPECT_EQ(e.subAddress, 1);  // Inv1
    EXPECT_EQ(e.namedRegisterType, 0x10);
    EXPECT_EQ(e.namedRegisterCode, 0x0701);
    const CLight before(e);
    e.address = 4;
    ApplyLightPageChange(e, before, p.ctx());
    EXPECT_EQ(e.namedRegisterCode, 0x0704);
}

// Setting 30 characters asks for a reposition and trims the text to kCharsTextLimit, while
// inverting alone does not.
TEST(CharsPageRulesTest, ANewTextOrSizeRepositionsAndTheTextKeepsItsLimit) {
    const Profiled p(3);
    CChars before(3, Point{0, 0}, "AB");
    CChars e(before);
    e.text = std::string(30, 'x');
    const PageUpdate update = ApplyCharsPageChange(e, before, p.ctx());
    EXPECT_TRUE(update.reposition);
    EXPECT_EQ(e.text.size(), kCharsTextLimit);
    CChars inverted(before);
    inverted.inverse = 1;
    EXPECT_FALSE(ApplyCharsPageChange(inverted, before, p.ctx()).reposition);
}

}  // namespace
}  // namespace kelvo
