// Writes the data files that lie beside the program: the two fonts, the driver file, the model
// file naming it and config.ini.
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/version_text.h"
#include "driver_table.h"
#include "font_tables.h"
#include "image/data_files.h"
#include "image/ini_file.h"
#include "support/file_io.h"
#include "unifont_hex.h"

namespace {

using namespace kelvo;
using namespace kelvo::datagen;

struct Arguments {
    std::string unifont;
    std::string outDir;
    std::string version;
};

// Options come as key and value pairs. A key without a value at the end is left out by the loop
// bound and is then caught by the empty check. A repeated key keeps its last value.
Arguments Parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--unifont")
            a.unifont = argv[i + 1];
        else if (key == "--out")
            a.outDir = argv[i + 1];
        else if (key == "--version")
            a.version = argv[i + 1];
        else
            throw std::runtime_error("unknown option " + key);
    }
    if (a.unifont.empty() || a.outDir.empty() || a.version.empty()) {
        throw std::runtime_error("usage: kelvo_datagen --unifont FILE.hex --out DIR --version X.Y.Z");
    }
    return a;
}

// Each file goes into the output folder under its fixed name through WriteFileAtomically.
void Write(const Arguments& a, std::string_view name, std::span<const std::uint8_t> bytes) {
    WriteFileAtomically(a.outDir + "/" + std::string(name), bytes);
}

void Write(const Arguments& a, std::string_view name, const std::string& text) {
    Write(a, name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Run(const Arguments& a) {
    const auto cells = Gb2312Characters();
    // Only these code points are kept from the Unifont file: printable Latin-1 and every GB2312
    // cell that has a character.
    std::set<char32_t> wanted = SingleByteCharacters();
    for (const auto& c : cells) {
        if (c) wanted.insert(*c);
    }
    std::ifstream in(a.unifont);
    if (!in) throw std::runtime_error("cannot open " + a.unifont + " (Debian package unifont)");
    const auto glyphs = ReadUnifontGlyphs(in, wanted);

    Write(a, kDoubleByteFontName, MakeDoubleByteFont(cells, glyphs));
    Write(a, kSingleByteFontName, MakeSingleByteFont(glyphs));
    // ShippedDriverRecords gives 46 records: protocols 1 to 43, then 45, 46 and 44.
    Write(a, kDriverFileName, WriteDriverFile(ShippedDriverRecords()));

    // The model file names the driver file under its default section.
    IniFile model;
    model.Set(kDefaultModelSection, "Name", "Kelvo");
    model.Set(kDefaultModelSection, "PTC", kDriverFileName);
    Write(a, kModelFileName, model.Text());

    IniFile config;
    config.Set(kConfigSection, kConfigVersionKey, ScrambleVersionText(a.version));
    Write(a, kConfigFileName, config.Text());

    // Mapped counts cells that have a character; drawn counts those that also have a glyph, which
    // MakeDoubleByteFont placed.
    std::size_t mapped = 0;
    std::size_t drawn = 0;
    for (const auto& c : cells) {
        mapped += c ? 1 : 0;
        drawn += c && glyphs.contains(*c) ? 1 : 0;
    }
    std::cout << "kelvo_datagen: " << drawn << " of " << mapped << " GB2312 characters drawn, "
              << ShippedDriverRecords().size() << " driver records\n";
}

}  // namespace

// Any std::exception, including an unknown option, bad usage or a Unifont format error, ends with
// a message and exit code 1.
int main(int argc, char** argv) {
    try {
        Run(Parse(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "kelvo_datagen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
