#include "protocols/protocol_profile.h"

namespace kelvo {

// Placeholder until the profile table lands.
ProfileSideEffects ApplyProtocolProfile(ProtocolProfile& profile, int, std::uint8_t) {
    profile.numberFormats = {"无符号", "HEX", "有符号"};
    return {};
}

}  // namespace kelvo
