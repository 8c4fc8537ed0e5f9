#pragma once
#include <cstdint>
#include <optional>

namespace kelvo {

class Prompter;

// Where the builder gets the version byte of the protocol's driver record. A lookup that fails
// has already told the user why.
class DriverVersionSource {
public:
    virtual ~DriverVersionSource() = default;
    virtual std::optional<std::uint8_t> DriverVersion(int protocol, Prompter& prompter) = 0;
};

// A version byte known in advance (the caller looked the record up itself).
class FixedDriverVersion : public DriverVersionSource {
public:
    explicit FixedDriverVersion(std::uint8_t version) : version_(version) {}
    std::optional<std::uint8_t> DriverVersion(int, Prompter&) override { return version_; }

private:
    std::uint8_t version_;
};

}  // namespace kelvo
