/*
 * Checks each serial setting stored in an image header against the lists of the header's protocol,
 * and writes one English line for every setting that is not in its list. A table of pointers to
 * header members lets one loop read each setting together with its parameter and display name.
 */
#include "image/header_checks.h"

#include "protocols/comm_parameters.h"

namespace kelvo {
namespace {

struct HeaderSetting {
    CommParameter parameter;
    std::string_view name;
    std::uint8_t ImageHeader::*value;
};

constexpr HeaderSetting kSettings[] = {
    {CommParameter::Baud, "baud code", &ImageHeader::baudCode},
    {CommParameter::DataBits, "data bits", &ImageHeader::dataBits},
    {CommParameter::StopBits, "stop bits", &ImageHeader::stopBits},
    {CommParameter::Parity, "parity", &ImageHeader::parity},
    {CommParameter::Option, "interface", &ImageHeader::commOption},
};

// Example: if the protocol's first header value is 2 and it offers three choices, the text reads
// "2 to 4: " followed by those choices joined with commas.
std::string AllowedValues(CommParameter parameter, int protocol) {
    const std::size_t count = CommParameterChoices(parameter, protocol).size();
    const std::uint8_t first = HeaderCommValue(parameter, protocol, 0);
    return std::to_string(first) + " to " + std::to_string(first + count - 1) + ": " +
           JoinedCommChoices(parameter, protocol, ", ");
}

}  // namespace

std::vector<std::string> FindHeaderCommProblems(const ImageHeader& header) {
    std::vector<std::string> problems;
    for (const HeaderSetting& s : kSettings) {
        const std::uint8_t value = header.*s.value;
        // A setting is accepted whenever CommIndexOfHeaderValue yields a true result for its
        // value.
        if (CommIndexOfHeaderValue(s.parameter, header.protocol, value)) continue;
        problems.push_back(std::string(s.name) + " " + std::to_string(value) + " is not in protocol " +
                           std::to_string(header.protocol) + "'s list (" + AllowedValues(s.parameter, header.protocol) +
                           ")");
    }
    return problems;
}

}  // namespace kelvo
