// Feeds arbitrary bytes to the profile-file reader that reads the model file, and writes back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "image/data_files.h"
#include "image/ini_file.h"
#include "image/model_file.h"
#include "support/format_error.h"

// Any FormatError from parsing, reading the entry or parsing again ends the run quietly. Only the
// two checks below abort.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        kelvo::IniFile ini = kelvo::IniFile::Parse(std::span(data, size));
        const kelvo::ModelEntry entry = kelvo::ReadModelEntry(ini, kelvo::kDefaultModelSection);
        // The driver file name read from the entry must fit the parser's value limit. A longer one
        // aborts the run.
        if (entry.driverFileName.size() > kelvo::IniFile::kMaxValueBytes) std::abort();
        // After setting PTC, the written text must parse back to exactly driver.dll, whatever the
        // input held in that section.
        ini.Set(kelvo::kDefaultModelSection, "PTC", "driver.dll");
        const kelvo::IniFile again = kelvo::IniFile::Parse(ini.Text());
        if (again.Get(kelvo::kDefaultModelSection, "PTC") != "driver.dll") std::abort();
    } catch (const kelvo::FormatError&) {
    }
    return 0;
}
