// The simulated PLC's names: the base of the pages' address boxes, the station when the image
// reaches several, and a name read back to the location it names.
#include "sim/memory_names.h"

#include <gtest/gtest.h>

#include "elements/plc_address.h"
#include "sim/sim_step.h"

namespace kelvo {
namespace {

PlcKey Key(int protocol, const char* area, std::uint8_t selector, std::uint16_t address, std::uint8_t station = 1,
           std::uint8_t sub = 0) {
    return {station, AreaCodeOfName(protocol, area, selector), address, sub};
}

TEST(MemoryNames, AddressesInThePagesBase) {
    struct Case {
        int protocol;
        const char* area;
        std::uint8_t selector;
        std::uint16_t address;
        const char* name;
    };
    const Case cases[] = {
        {7, "R", AreaList::kWords, 15, "R 17"},          // every address octal
        {7, "M", AreaList::kWritableBits, 8, "M 10"},    //
        {20, "X", AreaList::kWritableBits, 15, "X 17"},  // inputs and outputs octal
        {20, "M", AreaList::kWritableBits, 15, "M 15"},  // other bits decimal
        {20, "D", AreaList::kWords, 15, "D 15"},         //
        {42, "D", AreaList::kWords, 255, "D FF"},        // hex
        {3, "4x", AreaList::kWords, 100, "4x 100"},      // decimal
    };
    for (const Case& c : cases) {
        CPlcMemory memory;
        const PlcKey key = Key(c.protocol, c.area, c.selector, c.address);
        memory.Declare(key, 2);
        const CMemoryNames names(c.protocol, memory);
        EXPECT_EQ(names.Name(key), c.name) << c.protocol;
        // The name's address reads back to the location, and the decimal value does not.
        const std::string address = std::string(c.name).substr(std::string(c.name).find(' ') + 1);
        const auto found = names.Find(memory, c.area, address, std::nullopt);
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_EQ(found[0].key, key);
        if (address != std::to_string(c.address)) {
            EXPECT_TRUE(names.Find(memory, c.area, std::to_string(c.address), std::nullopt).empty()) << c.name;
        }
    }
}

// Two stations with one address used to share a name (and a --json key); now each carries its
// station, and a step picks one station or, without "@", sets both.
TEST(MemoryNames, SeveralStationsAreNamedApart) {
    const int protocol = 3;
    CPlcMemory memory;
    const PlcKey one = Key(protocol, "4x", AreaList::kWords, 100, 1);
    const PlcKey two = Key(protocol, "4x", AreaList::kWords, 100, 2);
    memory.Declare(one, 2);
    CPlcMemory single = memory;
    memory.Declare(two, 2);
    EXPECT_EQ(CMemoryNames(protocol, single).Name(one, ':'), "4x:100");
    const CMemoryNames names(protocol, memory);
    EXPECT_EQ(names.Name(one, ':'), "4x:100@1");
    EXPECT_EQ(names.Name(two, ':'), "4x:100@2");
    EXPECT_EQ(names.Find(memory, "4x", "100", std::nullopt, "2").size(), 1u);
    EXPECT_EQ(names.Find(memory, "4x", "100", std::nullopt).size(), 2u);
    EXPECT_TRUE(names.Find(memory, "4x", "100", std::nullopt, "3").empty());

    // Hex protocols write the station in hex too.
    CPlcMemory hex;
    hex.Declare(Key(42, "D", AreaList::kWords, 16, 10), 2);
    hex.Declare(Key(42, "D", AreaList::kWords, 16, 11), 2);
    EXPECT_EQ(CMemoryNames(42, hex).Name(Key(42, "D", AreaList::kWords, 16, 11)), "D 10@B");
}

TEST(MemoryNames, StepsCarryAddressAndStationAsWritten) {
    const SimStep step = ParseSimStep("set X:17.3@2=1");
    EXPECT_EQ(step.area, "X");
    EXPECT_EQ(step.address, "17");
    EXPECT_EQ(step.point, 3);
    EXPECT_EQ(step.station, "2");
    for (const char* bad : {"set 4x:=1", "set 4x:1@=1", "set 4x:12345678=1", "set 4x:1g=1", "set 4x:1@x=1"}) {
        EXPECT_THROW(ParseSimStep(bad), SimStepError) << bad;
    }
}

}  // namespace
}  // namespace kelvo
