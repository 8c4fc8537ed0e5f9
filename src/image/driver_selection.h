#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "image/data_files.h"
#include "image/driver_file.h"
#include "image/driver_version_source.h"

namespace kelvo {

class Prompter;

// Whether a driver record lookup records the found position in the settings file.
enum class SettingsWrites { On, Off };

// What the editor keeps from the model, driver and settings files: the driver file's name, the
// protocols it offers, the chosen list position, the COM port and the current driver version.
class DriverSelection : public DriverVersionSource {
public:
    explicit DriverSelection(DataFiles files, SettingsWrites writes = SettingsWrites::On)
        : files_(std::move(files)), writes_(writes) {}

    // Reads the driver file's name from the model file; false (and the unknown-model name) when
    // it gives none.
    bool LookUpDriverFileName(std::string_view section = kDefaultModelSection);
    // True when the name needs looking up: it does not contain ".dll" or its file does not exist.
    bool DriverFileNameNeeded() const;
    // Position and COM port from the settings file (created empty when missing); a settings file
    // that cannot be read leaves both as they are.
    void ReadSettings();
    // Fills the available protocols from the driver file, keeps the position inside the list and
    // makes `currentProtocol` the protocol at that position. An empty list leaves it alone.
    void LoadAvailableProtocols(std::uint8_t& currentProtocol, Prompter& prompter);
    // The first record of `protocol`: its position is stored (and written to the settings file),
    // its version and block length kept. False, after telling the user, when there is none.
    bool LookUpDriverRecord(int protocol, Prompter& prompter);
    // Writes the position and the COM port (after the PLC selection or COM port dialog).
    bool WriteSettings() const;

    // The builder's view of a lookup.
    std::optional<std::uint8_t> DriverVersion(int protocol, Prompter& prompter) override;

    const DataFiles& files() const { return files_; }
    std::string DriverFilePath() const { return files_.DriverFile(driverFileName).string(); }

    std::string driverFileName;
    std::vector<std::uint8_t> availableProtocols;
    std::uint8_t position = 0;
    std::uint8_t comPort = 1;
    std::uint8_t driverVersion = 0;
    std::uint16_t blockLength = 0;

private:
    // The driver file's records; nullopt after telling the user why there are none.
    std::optional<std::vector<DriverRecordInfo>> ReadRecords(Prompter& prompter) const;

    DataFiles files_;
    SettingsWrites writes_;
};

}  // namespace kelvo
