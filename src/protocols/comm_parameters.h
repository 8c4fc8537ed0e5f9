#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvo {

// The serial parameters of the panel's PLC port that the PLC selection dialog offers, and the
// values it sets when a protocol is chosen. Texts are UTF-8, like the protocol names.

// The five combos of the dialog; a project stores the chosen position in each list
// (baudIndex, dataBitsIndex, stopBitsIndex, parityIndex, commOption).
enum class CommParameter { Baud, DataBits, StopBits, Parity, Option };

inline constexpr CommParameter kCommParameters[] = {CommParameter::Baud, CommParameter::DataBits,
                                                    CommParameter::StopBits, CommParameter::Parity,
                                                    CommParameter::Option};

// The label of the parameter's combo: "波特率", "数据位", "停止位", "校验位", "选项".
std::string_view CommParameterCaption(CommParameter parameter);

// The entries of the parameter's combo for `protocol`, in list order. Only the baud list depends
// on the protocol: "9600", "19200" for protocol 2; "1200" … "19200" for 5 and 7; "1200" …
// "115200" for every other. Data bits "7位", "8位"; stop bits "1位", "2位"; parity "无校验",
// "奇校验", "偶校验"; option "232", "485".
std::span<const std::string_view> CommParameterChoices(CommParameter parameter, int protocol);

// The entries joined by `separator`, for messages: "9600, 19200".
std::string JoinedCommChoices(CommParameter parameter, int protocol, std::string_view separator);

// The image header's baud code of the first entry of the protocol's baud list: the header
// carries baudIndex + this, so that codes 0 … 6 stand for 1200 … 115200.
std::uint8_t FirstBaudCode(int protocol);

// The rate name of a header baud code ("9600" for 3); empty for a code past 6.
std::string_view BaudRateOfCode(std::uint8_t code);

// What the image header carries for list position `index`: the baud code (index +
// FirstBaudCode), 7 or 8 data bits, 1 or 2 stop bits, the parity and the option as they are.
std::uint8_t HeaderCommValue(CommParameter parameter, int protocol, std::uint8_t index);
// The list position a header value stands for; nullopt when the protocol's list has none.
std::optional<std::uint8_t> CommIndexOfHeaderValue(CommParameter parameter, int protocol, std::uint8_t value);

// What the dialog sets when the protocol changes. A field without a value keeps what it had:
// the option under protocol 15, the station except under 14 and 21, the time-out except under
// 2, 3 and 34.
struct CommDefaults {
    std::uint8_t baudIndex = 0;  // into the protocol's baud list
    std::uint8_t dataBitsIndex = 0;
    std::uint8_t stopBitsIndex = 0;
    std::uint8_t parityIndex = 0;
    std::optional<std::uint8_t> commOption;
    std::optional<std::uint8_t> commStation;
    std::optional<std::uint16_t> replyTimeout;

    bool operator==(const CommDefaults&) const = default;
};

// The defaults of `protocol`; protocols 45, 46 and any number without a row of its own get
// 9600, 7 data bits, 1 stop bit, even parity, "232".
CommDefaults DefaultCommParameters(int protocol);

// The dialog shows the panel's station for protocols 14, 21 and 31 and stores it on OK only then.
bool UsesCommStation(int protocol);
// The dialog shows the reply time-out for protocols 2, 3 and 34 and stores it on OK only then.
bool UsesReplyTimeout(int protocol);

// Inclusive bounds of the station while the dialog is open: 1 … 247 for protocol 21, else 0 … 255.
struct CommStationRange {
    std::uint8_t min = 0;
    std::uint8_t max = 255;
};
CommStationRange CommStationLimits(int protocol);

}  // namespace kelvo
