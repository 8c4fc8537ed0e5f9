/*
 * Connects the model, settings and driver files into the editor's driver choice.
 * LookUpDriverFileName sets driverFileName, which DriverFilePath builds on. ReadSettings restores
 * the list position and COM port. LoadAvailableProtocols and LookUpDriverRecord each reread the
 * driver file through ReadRecords, which tells the user through the prompter when the file is
 * missing or malformed. DriverVersion is the builder's entry point and has the same side effects
 * as LookUpDriverRecord.
 */
#include "image/driver_selection.h"

#include <filesystem>

#include "image/image_messages.h"
#include "image/model_file.h"
#include "image/settings_file.h"
#include "support/file_io.h"
#include "support/format_error.h"
#include "support/prompter.h"

namespace kelvo {

bool DriverSelection::LookUpDriverFileName(std::string_view section) {
    // The returned name replaces driverFileName even when the model file gave none.
    DriverFileName result = kelvo::LookUpDriverFileName(files_.ModelFile(), section);
    driverFileName = std::move(result.name);
    return result.found;
}

bool DriverSelection::DriverFileNameNeeded() const {
    std::error_code ec;
    // The error_code overload keeps exists from throwing; a file system error counts as the file
    // not existing.
    return driverFileName.find(".dll") == std::string::npos || !std::filesystem::exists(DriverFilePath(), ec);
}

void DriverSelection::ReadSettings() {
    SettingsBytes s;
    // An unreadable or malformed settings file keeps the current position and COM port; otherwise
    // only the values the file holds are taken.
    try {
        s = ReadSettingsFile(files_.SettingsFile());
    } catch (const FileError&) {
        return;
    } catch (const FormatError&) {
        return;
    }
    if (s.position) position = *s.position;
    if (s.comPort) comPort = *s.comPort;
}

std::optional<std::vector<DriverRecordInfo>> DriverSelection::ReadRecords(Prompter& prompter) const {
    const std::string path = DriverFilePath();
    Bytes bytes;
    try {
        // A missing file and a malformed file get different messages; the malformed case also
        // names the path in the parse failure.
        bytes = ReadFileBytes(path);
    } catch (const FileError&) {
        prompter.Message(image_messages::FileMissing(path), "", MessageIcon::Error);
        return std::nullopt;
    }
    try {
        return ParseDriverFile(bytes);
    } catch (const FormatError& e) {
        prompter.Fail(NamingFile(e.failure(), path), image_messages::FileFaulty(path));
        return std::nullopt;
    }
}

void DriverSelection::LoadAvailableProtocols(std::uint8_t& currentProtocol, Prompter& prompter) {
    // The list is cleared first, so a failed read leaves it empty and leaves currentProtocol
    // unchanged.
    availableProtocols.clear();
    const auto records = ReadRecords(prompter);
    if (!records) return;
    availableProtocols = ProtocolsOf(*records);
    if (availableProtocols.empty()) return;
    // The position is clamped before indexing, so a stored position past a shorter list selects
    // the last protocol.
    position = ClampProtocolPosition(position, availableProtocols.size());
    currentProtocol = availableProtocols[position];
}

bool DriverSelection::LookUpDriverRecord(int protocol, Prompter& prompter) {
    const auto records = ReadRecords(prompter);
    if (!records) return false;
    const auto found = FindDriverRecord(*records, protocol);
    if (!found) {
        prompter.Message(image_messages::kProtocolMissing, "", MessageIcon::Error);
        return false;
    }
    driverVersion = (*records)[*found].version;
    blockLength = (*records)[*found].blockLength;
    // The count byte limits a file to 255 records, so the found index fits in the byte.
    position = static_cast<std::uint8_t>(*found);
    // With SettingsWrites::Off, the position is kept only in memory.
    if (writes_ == SettingsWrites::On) WriteSettingsPosition(files_.SettingsFile(), position);
    return true;
}

bool DriverSelection::WriteSettings() const { return WriteSettingsFile(files_.SettingsFile(), position, comPort); }

std::optional<std::uint8_t> DriverSelection::DriverVersion(int protocol, Prompter& prompter) {
    // Each call rereads the driver file and updates position, driverVersion and blockLength as it
    // does so.
    if (!LookUpDriverRecord(protocol, prompter)) return std::nullopt;
    return driverVersion;
}

}  // namespace kelvo
