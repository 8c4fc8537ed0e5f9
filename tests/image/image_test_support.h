/*
 * Helpers that let each image test set up a build in a few lines. Blank or patterned font buffers
 * and a fixed driver version make up the build inputs. Each Add function creates an element, moves
 * it into a screen's element list and returns a reference so the caller can set more fields. Build
 * runs BuildDownloadImage with fresh blank fonts, and FirstDifference reports where two byte
 * strings part.
 */
#pragma once
// Small fonts, elements and a build call for the image tests.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "elements/chars.h"
#include "elements/do_vuza_pic.h"
#include "elements/dynamic.h"
#include "elements/function.h"
#include "elements/light.h"
#include "elements/register.h"
#include "fixtures/recording_prompter.h"
#include "image/driver_version_source.h"
#include "image/image_builder.h"
#include "project/comm_settings_rules.h"
#include "project/project.h"
#include "support/bytes.h"
#include "support/prompter.h"

namespace kelvo::image_test {

// The double-byte font is 94 x 94 cells of 32 bytes each, and DoubleByteCell below finds a cell's
// offset in it.
inline constexpr std::size_t kDoubleByteFontSize = 94 * 94 * 32;
// The single-byte font gives each of the 256 byte values 16 bytes, so the glyph of 'A' starts at
// 'A' * 16.
inline constexpr std::size_t kSingleByteFontSize = 256 * 16;

// A full-size 16 x 16 font, blank except for what the test sets.
inline Bytes BlankDoubleByteFont() { return Bytes(kDoubleByteFontSize, 0); }
inline Bytes BlankSingleByteFont() { return Bytes(kSingleByteFontSize, 0); }
// Both bytes are counted from 0xA1. For 0xB0 0xA1 the offset is ((15 * 94) + 0) * 32 = 45120.
inline std::size_t DoubleByteCell(std::uint8_t first, std::uint8_t second) {
    return ((first - 0xA1u) * 94u + (second - 0xA1u)) * 32u;
}

// Fonts plus a fixed driver version: what every build in the tests reads.
struct TestInputs {
    Bytes doubleByteFont = BlankDoubleByteFont();
    Bytes singleByteFont = BlankSingleByteFont();
    FixedDriverVersion driver{7};

    // The spans point into this object's buffers, so it must outlive the returned inputs and the
    // build that reads them.
    ImageBuildInputs Inputs() {
        return {{"/data/QeRovakCh.dll", std::span<const std::uint8_t>(doubleByteFont)},
                {"/data/QeRovakEn.dll", std::span<const std::uint8_t>(singleByteFont)},
                driver};
    }
};

// Fonts whose glyphs differ from each other, so that a wrong glyph shows.
inline TestInputs PatternFonts() {
    TestInputs in;
    // Byte i becomes the low 8 bits of i * 37 + i / 32. The i / 32 term steps once per 32-byte
    // cell, so byte 32 is 161 where byte 0 is 0.
    for (std::size_t i = 0; i < in.doubleByteFont.size(); ++i)
        in.doubleByteFont[i] = static_cast<std::uint8_t>(i * 37 + i / 32);
    for (std::size_t i = 0; i < in.singleByteFont.size(); ++i)
        in.singleByteFont[i] = static_cast<std::uint8_t>(i * 91 + 5);
    return in;
}

// Each call makes new TestInputs, so every build through here reads blank fonts and driver version
// 7.
inline ImageBuildResult Build(CProject& project, Prompter& prompter) {
    TestInputs in;
    return BuildDownloadImage(project, in.Inputs(), prompter);
}

// This overload is for tests that do not look at prompts; the prompts go to a local
// RecordingPrompter and are dropped.
inline ImageBuildResult Build(CProject& project) {
    RecordingPrompter prompter;
    return Build(project, prompter);
}

inline std::unique_ptr<CProject> NewProject(int protocol = 3) {
    auto p = std::make_unique<CProject>();
    ApplyCommDefaults(p->comm, protocol);  // as a new project gets them
    p->ResetForNewProject(protocol);
    return p;
}

template <class T>
T& Add(CMainView& screen, std::unique_ptr<T> element) {
    // The reference is taken before the pointer is moved into the list. It stays valid because the
    // element itself does not move; only its owner changes.
    T& ref = *element;
    screen.elements.push_back(std::move(element));
    return ref;
}

// This sets the dot position and then calls Place with the pixel position. AddRegister and
// AddLight below set x and y only and never call Place.
inline CChars& AddText(CMainView& screen, std::string gbk, int x = 0, int y = 0, int protocol = 3) {
    auto e = std::make_unique<CChars>(protocol);
    e->text = std::move(gbk);
    e->x = x;
    e->y = y;
    e->Place(DotsToPixels(x), DotsToPixels(y));  // sets textLength
    return Add(screen, std::move(e));
}

inline CRegister& AddRegister(CMainView& screen, int x, int y, int protocol = 3) {
    auto e = std::make_unique<CRegister>(protocol);
    e->x = x;
    e->y = y;
    return Add(screen, std::move(e));
}

inline CLight& AddLight(CMainView& screen, int x = 0, int y = 0, int protocol = 3) {
    auto e = std::make_unique<CLight>(protocol);
    e->x = x;
    e->y = y;
    return Add(screen, std::move(e));
}

inline CFunction& AddKey(CMainView& screen, std::uint8_t symbol, bool hand = false, int protocol = 3) {
    auto e = std::make_unique<CFunction>(protocol);
    e->symbol = symbol;
    e->hand = hand ? 1 : 0;
    return Add(screen, std::move(e));
}

// A picture of `width` x `height` dots, every pixel dark.
inline CDoVuzaPic& AddPicture(CMainView& screen, int width, int height, int protocol = 3) {
    MonoBitmap bitmap{width, height, Bytes(MonoStride(width) * static_cast<std::size_t>(height), 0)};
    return Add(screen, std::make_unique<CDoVuzaPic>(protocol, Point{0, 0}, bitmap));
}

inline CDynamic& AddDynamic(CMainView& screen, std::string firstText, int protocol = 3) {
    return Add(screen, std::make_unique<CDynamic>(protocol, Point{0, 0}, firstText));
}

// "" when equal, otherwise where the bytes first differ (for a readable failure).
inline std::string FirstDifference(const Bytes& actual, const Bytes& expected) {
    // Bytes are compared up to the shorter length first, so a differing byte is reported before a
    // size mismatch. For example, actual {1, 2} against expected {1, 3, 4} gives "byte 1: 2
    // instead of 3".
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            return "byte " + std::to_string(i) + ": " + std::to_string(actual[i]) + " instead of " +
                   std::to_string(expected[i]);
        }
    }
    if (actual.size() != expected.size()) {
        return "size " + std::to_string(actual.size()) + " instead of " + std::to_string(expected.size());
    }
    return "";
}

inline std::uint16_t U16At(const Bytes& b, std::size_t at) { return GetU16BE(b, at); }

}  // namespace kelvo::image_test
