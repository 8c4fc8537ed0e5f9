#include "image/model_file.h"

#include "image/image_messages.h"
#include "support/file_io.h"
#include "support/format_error.h"

namespace kelvo {

ModelEntry ReadModelEntry(const IniFile& modelFile, std::string_view section) {
    return {modelFile.Get(section, "Name").value_or(""), modelFile.Get(section, "PTC").value_or("")};
}

DriverFileName LookUpDriverFileName(const std::filesystem::path& modelFile, std::string_view section) {
    ModelEntry entry;
    try {
        entry = ReadModelEntry(IniFile::Parse(ReadFileBytes(modelFile.string())), section);
    } catch (const FileError&) {
        // No model file reads as no entry.
    } catch (const FormatError&) {
        // Neither does one that is not text.
    }
    if (entry.driverFileName.empty()) return {std::string(image_messages::kUnknownModel), false};
    return {entry.driverFileName, true};
}

}  // namespace kelvo
