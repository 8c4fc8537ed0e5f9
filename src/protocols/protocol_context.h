#pragma once
#include "protocols/protocol_profile.h"
#include "protocols/protocol_traits.h"

namespace kelvo {

// The protocol of the open project and its profile, passed to every rule that depends on them.
struct ProtocolContext {
    int protocol = 0;
    const ProtocolProfile& profile;

    ProtocolTraits traits() const { return TraitsOf(protocol); }
};

}  // namespace kelvo
