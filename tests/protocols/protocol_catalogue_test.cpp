/*
 * Checks the protocol catalogue's name lookup and its status text. Numbers 1 through kNamed each
 * have a non-empty name that differs from every other. Any other number gives an empty name,
 * including 0, negatives and values past 255. StatusText puts a dot between the name and the
 * version, so a number without a name yields only a dot and the version.
 */
#include "protocols/protocol_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kelvo {
namespace {

struct NameCase {
    int protocol;
    std::string_view name;
};

TEST(ProtocolCatalogueTest, NamesByProtocolNumber) {
    const NameCase cases[] = {
        {1, "ECOSTEP"},
        {2, "西门子S7-200 系列"},
        {3, "Modbus RTU"},
        {4, "三菱(FX 1S系列)"},  // the FX 1S name sits at 4 and FX 2N at 38
        {38, "三菱(FX 2N系列)"},
        {31, "KTC"},
        {44, "ABB ACS800"},
        {45, "QZ一体机128"},
        {46, "QZ一体机192"},
        {0, ""},
        {47, ""},
        {255, ""},
        {260, ""},
        {261, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProtocolCatalogue::Name(c.protocol), c.name) << "protocol " << c.protocol;
    }
}

TEST(ProtocolCatalogueTest, EveryCatalogueNumberHasADistinctName) {
    // Each name is compared with every lower-numbered name, so any duplicate pair fails once.
    for (int p = 1; p <= ProtocolCatalogue::kNamed; ++p) {
        EXPECT_FALSE(ProtocolCatalogue::Name(p).empty()) << "protocol " << p;
        for (int q = 1; q < p; ++q) EXPECT_NE(ProtocolCatalogue::Name(p), ProtocolCatalogue::Name(q));
    }
}

TEST(ProtocolCatalogueTest, StatusTextIsNameDotVersion) {
    // The version is printed as a plain decimal, so 255 stays 255 and 0 gives a trailing .0.
    EXPECT_EQ(ProtocolCatalogue::StatusText(3, 7), "Modbus RTU.7");
    EXPECT_EQ(ProtocolCatalogue::StatusText(46, 255), "QZ一体机192.255");
    EXPECT_EQ(ProtocolCatalogue::StatusText(1, 0), "ECOSTEP.0");
    EXPECT_EQ(ProtocolCatalogue::StatusText(47, 2), ".2");
}

}  // namespace
}  // namespace kelvo
