#pragma once
#include <cstdint>
#include <optional>

#include "project/project.h"

namespace kelvo::ui {

// What the PLC selection dialog hands back: the protocol and the line settings for it.
struct PlcChoice {
    std::uint8_t protocol = 0;
    CommSettings comm;
};

// Shows the PLC selection over a copy of the settings; nullopt when the user cancels.
class PlcSelector {
public:
    virtual ~PlcSelector() = default;
    virtual std::optional<PlcChoice> Choose(const PlcChoice& current) = 0;
};

// Stands in until the dialog is wired: confirms the current settings as they are.
class KeepCurrentPlcSelector : public PlcSelector {
public:
    std::optional<PlcChoice> Choose(const PlcChoice& current) override { return current; }
};

}  // namespace kelvo::ui
