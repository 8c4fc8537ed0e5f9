/*
 * Exercises the register property page rules of each protocol. The rules decide which number boxes
 * and limit ranges apply and how typed limits are parsed. They also govern how FillRegisterData
 * pulls a register's stored values into those boxes, and how ApplyRegisterPageChange adjusts
 * dependent fields when one control changes and reports whether the element needs repositioning.
 * Every rule reads a ProtocolContext built from a freshly applied profile, and RegisterControls is
 * read again after each change to see which controls are enabled. Under protocol 31 the tests also
 * follow the named-variable fields that ApplyNamedVariable derives from module, variable and
 * number.
 */
#include "elements/register_page_rules.h"

#include <gtest/gtest.h>

#include "elements/register.h"
#include "protocols/protocol_profile.h"

namespace kelvo {
namespace {

constexpr std::int64_t k2p31 = 2147483648;

// A protocol with its freshly built profile.
struct Protocol {
    // The profile is filled in the constructor, so every ctx() call hands out a context built from
    // the applied profile.
    explicit Protocol(int p) : number(p) { ApplyProtocolProfile(profile, p, 1); }
    ProtocolContext ctx() const { return {number, profile}; }
    int number;
    ProtocolProfile profile;
};

// Indexes of register areas used below.
constexpr std::uint8_t kModbus3x = 1;                                              // protocol 3: 4x, 3x
constexpr std::uint8_t kEc20D = 0, kEc20T = 3, kEc20CDouble = 5;                   // protocol 20
constexpr std::uint8_t kKincoAiw = 0, kKincoAqw = 1, kKincoVw = 2;                 // protocol 29
constexpr std::uint8_t kKtcRc = 0, kKtcAu = 4, kKtcDu = 6;                         // protocol 31 modules
constexpr std::uint8_t kRcItime = 0, kRcDfactor = 1, kRcMinMaxResetInterval = 26;  // RC variables

TEST(RegisterPageRulesTest, LimitRanges) {
    struct Case {
        const char* name;
        int protocol;
        std::uint8_t area, registerCount, signedValue, subType;
        LimitRange range;
        bool wide;  // 32-bit values
    };
    // Byte width follows the area and the register count: under protocol 3, one register gives 16
    // bits and two give 32. The counter area keeps its own 200..255 range yet still counts as
    // wide. Protocol 47 has no register areas, so its range collapses to 0..0.
    const Case cases[] = {
        {"16-bit", 3, 0, 1, 0, 0, {0, 65535, false}, false},
        {"16-bit signed", 3, 0, 1, 1, 0, {-32768, 32767, true}, false},
        {"two 16-bit registers", 3, 0, 2, 0, 0, {0, 4294967295, false}, true},
        {"byte area", 1, 0, 1, 0, 0, {0, 255, false}, false},
        {"32-bit area signed", 17, 0, 1, 1, 0, {-k2p31, k2p31 - 1, true}, true},
        {"two 32-bit floats stay 32 bits", 44, 1, 2, 0, 0, {0, 4294967295, false}, true},
        {"32-bit counters", 20, kEc20CDouble, 2, 0, 0, {200, 255, false}, true},
        {"protocol 31, 16-bit variable", 31, kKtcRc, 1, 0, kRcItime, {0, 65535, false}, false},
        {"protocol 31, 32-bit variable", 31, kKtcRc, 1, 1, kRcDfactor, {-k2p31, k2p31 - 1, true}, true},
        {"no register areas", 47, 0, 1, 0, 0, {0, 0, false}, false},
    };
    // Each row goes through three entry points that must agree: the bare range, the range inside
    // RegisterRanges, and the wideLimits flag of RegisterControls.
    for (const auto& c : cases) {
        const Protocol p(c.protocol);
        CRegister r(c.protocol);
        r.area = c.area;
        r.registerCount = c.registerCount;
        r.signedValue = c.signedValue;
        r.subType = c.subType;
        // ApplyNamedVariable runs before the range is asked for, so under protocol 31 the chosen
        // subType's variable is already applied.
        ApplyNamedVariable(r, p.ctx());
        EXPECT_EQ(RegisterLimitRange(p.ctx(), r), c.range) << c.name;
        EXPECT_EQ(RegisterRanges(p.ctx(), r).limits, c.range) << c.name;
        EXPECT_EQ(RegisterControls(p.ctx(), r).wideLimits, c.wide) << c.name;
    }
}

TEST(RegisterPageRulesTest, TypedLimitsOf32BitValues) {
    const Protocol p20(20);
    CRegister counter(20);
    counter.area = kEc20CDouble;
    counter.registerCount = 2;
    // The counter area's 200..255 range also bounds typed text: 220 is accepted, and 300 is
    // refused rather than clamped.
    EXPECT_EQ(ParseRegisterLimit(p20.ctx(), counter, "220"), 220);
    EXPECT_EQ(ParseRegisterLimit(p20.ctx(), counter, "300"), std::nullopt);

    const Protocol p3(3);
    CRegister r(3);
    r.registerCount = 2;
    // With two registers the text is read as 32 bits. Unsigned 4294967295 comes back as the bit
    // pattern -1, but the same text is out of range once the register is signed.
    EXPECT_EQ(ParseRegisterLimit(p3.ctx(), r, "4294967295"), -1);
    r.signedValue = 1;
    EXPECT_EQ(ParseRegisterLimit(p3.ctx(), r, "4294967295"), std::nullopt);
    EXPECT_EQ(ParseRegisterLimit(p3.ctx(), r, "-2147483647"), -2147483647);
}

TEST(RegisterPageRulesTest, NumberBoxRanges) {
    const Protocol p3(3);
    CRegister r(3);
    RegisterPageRanges ranges = RegisterRanges(p3.ctx(), r);
    EXPECT_EQ(ranges.station, (NumberBoxRange{1, 247}));
    EXPECT_EQ(ranges.address, (NumberBoxRange{1, 65535}));
    EXPECT_EQ(ranges.subAddress, (NumberBoxRange{0, 15}));
    EXPECT_EQ(ranges.registerCount, (NumberBoxRange{1, 2}));
    EXPECT_EQ(ranges.digits, (NumberBoxRange{1, 10}));
    EXPECT_EQ(ranges.decimals, (NumberBoxRange{0, 10}));
    // X room is the panel width minus the text width: five digits at 8 dots leave 192 - 40 = 152.
    // Y leaves 64 - 16 = 48.
    EXPECT_EQ(ranges.x, (NumberBoxRange{0, 192 - 5 * 8}));
    EXPECT_EQ(ranges.y, (NumberBoxRange{0, 64 - 16}));
    EXPECT_FALSE(ranges.addressHex || ranges.addressOctal || ranges.stationHex);
    r.doubleSize = 1;
    r.signedValue = 1;
    // Double size makes each character 16 by 32 dots, and the sign adds a sixth character. X
    // therefore tops out at 192 - 96 = 96, and Y at 32.
    EXPECT_EQ(RegisterRanges(p3.ctx(), r).x, (NumberBoxRange{0, 192 - 6 * 16}));
    EXPECT_EQ(RegisterRanges(p3.ctx(), r).y, (NumberBoxRange{0, 64 - 32}));

    const Protocol p7(7);
    ranges = RegisterRanges(p7.ctx(), CRegister(7));
    // Protocol 7 uses an octal address box from 0 to 9999, unlike the decimal 1 to 65535 box of
    // protocol 3.
    EXPECT_EQ(ranges.address, (NumberBoxRange{0, 9999}));
    EXPECT_TRUE(ranges.addressOctal);
    EXPECT_FALSE(ranges.addressHex);

    const Protocol p42(42);
    ranges = RegisterRanges(p42.ctx(), CRegister(42));
    EXPECT_TRUE(ranges.addressHex && ranges.stationHex);

    const Protocol p31(31);
    EXPECT_EQ(RegisterRanges(p31.ctx(), CRegister(31)).address, (NumberBoxRange{1, 255}));
}

TEST(RegisterPageRulesTest, FillBringsValuesIntoTheirBoxes) {
    const Protocol p3(3);
    CRegister r(3);
    // Every field starts outside its box and is clamped to the nearest bound. For example,
    // subAddress 20 becomes 15, registerCount 3 becomes 2, digits 0 becomes 1 and decimals 12
    // becomes 10.
    r.station = 0;
    r.address = 0;
    r.subAddress = 20;
    r.registerCount = 3;
    r.digits = 0;
    r.decimals = 12;
    r.inputUpper = 100000;
    FillRegisterData(r, p3.ctx());
    EXPECT_EQ(r.station, 1);
    EXPECT_EQ(r.address, 1);
    EXPECT_EQ(r.subAddress, 15);
    EXPECT_EQ(r.registerCount, 2);
    EXPECT_EQ(r.digits, 1);
    EXPECT_EQ(r.decimals, 10);
    EXPECT_EQ(r.inputUpper, 100000);  // two registers: 32 bits

    CRegister narrow(3);
    narrow.inputUpper = 100000;
    // A single signed register has the signed 16-bit range, so 100000 falls to 32767 and -40000
    // rises to -32768.
    narrow.signedValue = 1;
    narrow.engLower = -40000;
    FillRegisterData(narrow, p3.ctx());
    EXPECT_EQ(narrow.inputUpper, 32767);
    EXPECT_EQ(narrow.engLower, -32768);

    const Protocol p26(26);  // a single station, 0
    CRegister one(26);
    one.station = 1;
    FillRegisterData(one, p26.ctx());
    EXPECT_EQ(one.station, 0);

    const Protocol p20(20);
    CRegister counter(20);
    counter.area = kEc20CDouble;
    // The counter area forces two registers and its 200..255 range, so 1000 becomes 255.
    counter.inputUpper = 1000;
    FillRegisterData(counter, p20.ctx());
    EXPECT_EQ(counter.registerCount, 2);
    EXPECT_EQ(counter.inputUpper, 255);
}

TEST(RegisterPageRulesTest, FillTakesTheNamedVariableUnderProtocol31) {
    const Protocol p(31);
    CRegister r(31);
    // Filling derives variableType from the module and subType, and puts the variable number into
    // subAddress. It builds variableAddress with the address 3 as its low byte.
    r.area = kKtcAu;
    r.subType = 0;  // "Output"
    r.address = 3;
    FillRegisterData(r, p.ctx());
    EXPECT_EQ(r.variableType, 0x64);
    EXPECT_EQ(r.subAddress, 5);  // the variable number, not clamped by the hidden sub-address box
    EXPECT_EQ(r.variableAddress, 0x0503);
}

TEST(RegisterPageRulesTest, SubTypeNamesOfTheModule) {
    const Protocol p31(31);
    CRegister r(31);
    r.area = kKtcDu;
    // The names are copied out of the span so the whole list compares in one check. A protocol
    // without named variables gives an empty span.
    const std::span<const std::string> names = RegisterSubTypeNames(p31.ctx(), r);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()),
              (std::vector<std::string>{"OP1", "OP2", "Op3", "Mode"}));
    const Protocol p3(3);
    EXPECT_TRUE(RegisterSubTypeNames(p3.ctx(), CRegister(3)).empty());
}

// The element after the page changed one control value.
struct Changed {
    CRegister element;
    RegisterPageUpdate update;
};

// The edit works on a copy, so start stays the page's previous state. ApplyRegisterPageChange
// receives both, so its rules can tell which value changed, and it adjusts dependent fields of
// element in place. The adjusted element is returned with the update flags.
template <class Edit>
Changed Change(const Protocol& p, const CRegister& start, Edit edit) {
    CRegister element(start);
    edit(element);
    const RegisterPageUpdate update = ApplyRegisterPageChange(element, start, p.ctx());
    return {CRegister(element), update};
}

TEST(RegisterPageRulesTest, ModeAndSign) {
    const Protocol p(3);
    CRegister start(3);
    start.signedValue = 1;
    start.inputUpper = 100;
    start.inputLower = -5;
    // Mode 0 drops the sign. The signed inputLower of -5 is refitted to the unsigned 16-bit range
    // as 0 while 100 stays, the sign box is disabled, and a reposition is requested.
    Changed hex = Change(p, start, [](CRegister& e) { e.mode = 0; });
    EXPECT_EQ(hex.element.mode, 0);
    EXPECT_EQ(hex.element.signedValue, 0);
    EXPECT_EQ(hex.element.inputUpper, 100);
    EXPECT_EQ(hex.element.inputLower, 0);
    EXPECT_TRUE(hex.update.reposition);
    EXPECT_FALSE(RegisterControls(p.ctx(), hex.element).signedEnabled);

    CRegister unsignedStart(3);
    unsignedStart.inputLower = 40000;
    // Turning the sign on narrows the limits to -32768..32767, so the default uppers of 65535 and
    // the inputLower of 40000 all become 32767.
    Changed signedOn = Change(p, unsignedStart, [](CRegister& e) { e.signedValue = 1; });
    EXPECT_EQ(signedOn.element.inputUpper, 32767);
    EXPECT_EQ(signedOn.element.inputLower, 32767);
    EXPECT_EQ(signedOn.element.engUpper, 32767);
    EXPECT_TRUE(RegisterControls(p.ctx(), signedOn.element).signedEnabled);
}

TEST(RegisterPageRulesTest, DecimalsNeverExceedDigits) {
    const Protocol p(3);
    CRegister start(3);
    start.digits = 5;
    start.decimals = 4;
    // Fewer digits pull the decimals down with them, and the narrower text asks for a reposition.
    Changed fewerDigits = Change(p, start, [](CRegister& e) { e.digits = 3; });
    EXPECT_EQ(fewerDigits.element.digits, 3);
    EXPECT_EQ(fewerDigits.element.decimals, 3);
    EXPECT_TRUE(fewerDigits.update.reposition);

    // Raising decimals past digits pushes digits up instead. A value of 30 is capped at the box
    // maximum of 10 for both.
    Changed moreDecimals = Change(p, start, [](CRegister& e) { e.decimals = 7; });
    EXPECT_EQ(moreDecimals.element.digits, 7);
    EXPECT_EQ(moreDecimals.element.decimals, 7);

    Changed tooMany = Change(p, start, [](CRegister& e) { e.decimals = 30; });
    EXPECT_EQ(tooMany.element.digits, 10);
    EXPECT_EQ(tooMany.element.decimals, 10);
}

TEST(RegisterPageRulesTest, EntryPasswordAndEnabling) {
    const Protocol p(3);
    CRegister start(3);
    start.entry = 1;
    start.password = 1;
    EXPECT_TRUE(RegisterControls(p.ctx(), start).passwordEnabled);
    // Turning entry off also clears the password and disables its box.
    Changed off = Change(p, start, [](CRegister& e) { e.entry = 0; });
    EXPECT_EQ(off.element.password, 0);
    EXPECT_FALSE(RegisterControls(p.ctx(), off.element).passwordEnabled);

    // "3x" input registers cannot be set.
    Changed inputs = Change(p, start, [](CRegister& e) { e.area = kModbus3x; });
    EXPECT_EQ(inputs.element.entry, 0);
    EXPECT_EQ(inputs.element.password, 0);
    EXPECT_FALSE(RegisterControls(p.ctx(), inputs.element).entryEnabled);

    // Input limit boxes need limitsOn, and engineering limit boxes also need dataMode.
    RegisterPageControls c = RegisterControls(p.ctx(), start);
    EXPECT_FALSE(c.inputLimitsEnabled || c.engLimitsEnabled);
    start.limitsOn = 1;
    c = RegisterControls(p.ctx(), start);
    EXPECT_TRUE(c.inputLimitsEnabled);
    EXPECT_FALSE(c.engLimitsEnabled);
    start.dataMode = 1;
    EXPECT_TRUE(RegisterControls(p.ctx(), start).engLimitsEnabled);
}

TEST(RegisterPageRulesTest, AreasWithFixedRegisterCounts) {
    struct Case {
        int protocol;
        std::uint8_t area;
        std::uint8_t count;
        bool countEnabled, entryEnabled;
    };
    // Areas with a fixed register count force it and disable the count box. Protocol 20's T area
    // gives 1 and its counters give 2. Protocol 29's AIW gives 1 and disables entry, while VW
    // keeps the chosen 2 with the box enabled.
    const Case cases[] = {
        {20, kEc20D, 2, true, true},
        {20, kEc20T, 1, false, true},
        {20, kEc20CDouble, 2, false, true},
        {29, kKincoAiw, 1, false, false},
        {29, kKincoAqw, 1, false, true},
        {29, kKincoVw, 2, true, true},
        {3, 0, 2, true, true},
    };
    for (const auto& c : cases) {
        const Protocol p(c.protocol);
        CRegister start(c.protocol);
        start.area = c.area == 0 ? 1 : 0;  // the change is to c.area
        start.registerCount = 2;
        start.entry = 1;
        const Changed changed = Change(p, start, [&](CRegister& e) { e.area = c.area; });
        EXPECT_EQ(changed.element.registerCount, c.count) << c.protocol << " " << int{c.area};
        EXPECT_EQ(changed.element.entry, 1) << c.protocol << " " << int{c.area};  // disabled, not cleared
        const RegisterPageControls controls = RegisterControls(p.ctx(), changed.element);
        EXPECT_EQ(controls.registerCountEnabled, c.countEnabled) << c.protocol << " " << int{c.area};
        EXPECT_EQ(controls.entryEnabled, c.entryEnabled) << c.protocol << " " << int{c.area};
    }
}

TEST(RegisterPageRulesTest, Protocol31FollowsModuleVariableAndNumber) {
    const Protocol p(31);
    CRegister start(31);
    start.area = kKtcRc;
    start.subType = kRcMinMaxResetInterval;
    start.address = 2;
    // The starting variableAddress carries the address 2 as its low byte.
    ApplyNamedVariable(start, p.ctx());
    EXPECT_EQ(start.variableAddress, 0x0102);

    // Changing the module resets subType to 0 and derives subAddress, variableType and
    // variableAddress again from the new module's first variable, keeping the address 2 as the low
    // byte.
    Changed du = Change(p, start, [](CRegister& e) { e.area = kKtcDu; });
    EXPECT_EQ(du.element.subType, 0);      // DU has 4 variables
    EXPECT_EQ(du.element.subAddress, 31);  // "OP1"
    EXPECT_EQ(du.element.variableType, 0x32);
    EXPECT_EQ(du.element.variableAddress, 0x0702);

    // Changing only the number rewrites the low byte of variableAddress from 02 to 09, while the
    // high byte stays.
    Changed moved = Change(p, du.element, [](CRegister& e) { e.address = 9; });
    EXPECT_EQ(moved.element.variableAddress, 0x0709);

    // A 32-bit variable widens the limit range; a 16-bit one brings the limits back.
    CRegister wide(31);
    wide.area = kKtcRc;
    wide.subType = kRcDfactor;
    ApplyNamedVariable(wide, p.ctx());
    // 100000 fits only the wide range of Dfactor. Switching to the 16-bit Itime refits it into
    // 0..65535.
    wide.inputUpper = 100000;
    Changed narrow = Change(p, wide, [](CRegister& e) { e.subType = kRcItime; });
    EXPECT_EQ(narrow.element.variableType, 0x32);
    EXPECT_EQ(narrow.element.inputUpper, 65535);
}

TEST(RegisterPageRulesTest, PositionAndReposition) {
    const Protocol p(3);
    const CRegister start(3);
    Changed moved = Change(p, start, [](CRegister& e) {
        e.x = 4;
        e.y = 16;
    });
    // x and y are panel dots, and the rect is in canvas pixels at 9/4: 4 gives 9 and 16 gives 36.
    // Five characters of 18 by 36 pixels make up the size.
    EXPECT_EQ(moved.element.rect, (Rect{9, 36, 9 + 5 * 18, 72}));
    EXPECT_FALSE(moved.update.reposition);

    // Inverting keeps the size of the text, and neither this nor an empty edit asks for a
    // reposition.
    Changed inverted = Change(p, start, [](CRegister& e) { e.inverse = 1; });
    EXPECT_FALSE(inverted.update.reposition);

    Changed nothing = Change(p, start, [](CRegister&) {});
    EXPECT_FALSE(nothing.update.reposition);
}

}  // namespace
}  // namespace kelvo
