#pragma once
#include <cstdint>
#include <vector>

#include "project/project.h"
#include "protocols/comm_parameters.h"

namespace kelvo {

// Sets the line settings that choosing `protocol` in the PLC selection dialog gives: baud, data
// bits, stop bits, parity, and the option, station and time-out where the protocol has a default
// for them (DefaultCommParameters); the rest keep their values.
void ApplyCommDefaults(CommSettings& comm, int protocol);

// The stored position in the parameter's list (baudIndex, dataBitsIndex, stopBitsIndex,
// parityIndex, commOption): the byte a combo of the dialog is bound to.
std::uint8_t& CommIndex(CommSettings& comm, CommParameter parameter);
std::uint8_t CommIndex(const CommSettings& comm, CommParameter parameter);

// The parameters whose stored position lies past the end of the protocol's list, in dialog order.
std::vector<CommParameter> FindCommIndicesOutsideLists(const CommSettings& comm, int protocol);

}  // namespace kelvo
