#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Address areas, limits and property-page flags of one PLC protocol.
struct ProtocolProfile {
    static constexpr int kNamedParameterLists = 26;

    std::vector<std::string> keyBitAreas;
    std::vector<std::string> lightBitAreas;
    std::vector<std::string> alarmBitAreas;
    std::vector<std::string> wordAreas;
    std::vector<std::string> numberFormats;
    std::uint8_t stationMin = 0;
    std::uint8_t stationMax = 0;
    std::uint16_t bitAddressMax = 0;
    std::uint16_t wordAddressMax = 0;
    std::uint8_t bitIndexMax = 0;
    std::uint8_t maxWords = 2;
    int alarmListEnabled = 0;
    int hexAddresses = 0;
    int octalAddresses = 0;
    std::uint8_t baudCodeOffset = 0;
    std::array<std::uint8_t, 7> controlShow{};
    int panelFlagsEnabled = 0;
    int panelFlagsRequireRegister = 0;
    std::uint8_t protocolSubCode = 0;
    // Protocol 31 only: word parameters set A (RC, KV, AI, UI, AU, DI, DU) at 0..6, set B at 7..13,
    // bit parameters set A (RC, AI, UI, AU, DI, DU) at 14..19, set B at 20..25.
    std::array<std::vector<std::string>, kNamedParameterLists> namedParameters;
};

// What applying a profile changes in the project besides the profile itself.
struct ProfileSideEffects {
    bool clearPanelFlags = false;           // protocol 1
    bool resetControlRegisterArea = false;  // protocol 2
};

// Rebuilds `profile` for `protocol`. `commStation` bounds the station range of protocol 21.
ProfileSideEffects ApplyProtocolProfile(ProtocolProfile& profile, int protocol, std::uint8_t commStation);

// The first word area of `protocol` (what a new register reads), without building a profile;
// empty for a protocol without areas.
std::string_view FirstWordArea(int protocol);

// The name at `index` of an area list; an index past the end (kept from a file) names the last
// area. Empty for an empty list.
std::string_view AreaNameAt(std::span<const std::string> names, std::size_t index);

// Index of a named-parameter list in ProtocolProfile::namedParameters.
enum class NamedParameterSet { WordA = 0, WordB = 7, BitA = 14, BitB = 20 };

// The named-parameter list of `module` ("RC", "KV", "AI", "UI", "AU", "DI", "DU") in `set`;
// nullptr for a module that the set has no list for (the bit sets have none for "KV").
const std::vector<std::string>* NamedParameterList(const ProtocolProfile& profile, NamedParameterSet set,
                                                   std::string_view module);

// The names of `numberFormats`, in their order (UTF-8, like the catalogue's names).
inline constexpr std::string_view kNumberFormatUnsigned = "无符号";
inline constexpr std::string_view kNumberFormatHex = "HEX";
inline constexpr std::string_view kNumberFormatSigned = "有符号";

}  // namespace kelvo
