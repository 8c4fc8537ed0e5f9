/*
 * Maps the dialog's communication parameters onto CommSettings fields and applies a protocol's
 * line defaults. The mutable CommIndex holds the one parameter-to-field mapping. The const
 * overload and FindCommIndicesOutsideLists reuse it, so each parameter's field is named in one
 * place.
 */
#include "project/comm_settings_rules.h"

namespace kelvo {

void ApplyCommDefaults(CommSettings& comm, int protocol) {
    const CommDefaults d = DefaultCommParameters(protocol);
    comm.baudIndex = d.baudIndex;
    comm.dataBitsIndex = d.dataBitsIndex;
    comm.stopBitsIndex = d.stopBitsIndex;
    comm.parityIndex = d.parityIndex;
    // These optional defaults overwrite a field only when the protocol defines one; otherwise the
    // current option, station and time-out stay.
    if (d.commOption) comm.commOption = *d.commOption;
    if (d.commStation) comm.commStation = *d.commStation;
    if (d.replyTimeout) comm.replyTimeout = *d.replyTimeout;
}

std::uint8_t& CommIndex(CommSettings& comm, CommParameter parameter) {
    switch (parameter) {
        case CommParameter::Baud: return comm.baudIndex;
        case CommParameter::DataBits: return comm.dataBitsIndex;
        case CommParameter::StopBits: return comm.stopBitsIndex;
        case CommParameter::Parity: return comm.parityIndex;
        // Option falls through to the same return as any value outside the enum, so both give
        // commOption.
        case CommParameter::Option: break;
    }
    return comm.commOption;
}

std::uint8_t CommIndex(const CommSettings& comm, CommParameter parameter) {
    // The const_cast only reuses the mapping: the byte is returned by value and nothing is written
    // through it.
    return CommIndex(const_cast<CommSettings&>(comm), parameter);
}

std::vector<CommParameter> FindCommIndicesOutsideLists(const CommSettings& comm, int protocol) {
    std::vector<CommParameter> found;
    for (CommParameter parameter : kCommParameters) {
        // An index equal to the list's size is already past its end: with five baud choices, a
        // baudIndex of 5 is reported.
        if (CommIndex(comm, parameter) >= CommParameterChoices(parameter, protocol).size()) found.push_back(parameter);
    }
    return found;
}

}  // namespace kelvo
