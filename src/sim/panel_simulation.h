#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "elements/draw_context.h"
#include "image/dot_matrix.h"
#include "image/screen_render.h"
#include "sim/panel_key.h"
#include "sim/plc_memory.h"
#include "sim/sim_records.h"

namespace kelvo {

// What the panel shows besides a screen of the image.
enum class PanelShows : std::uint8_t { Screen, AlarmList, Clock, Password, Off };

// The register being edited, as the operator sees it.
struct EntryView {
    PlcKey key;
    std::string text;
    bool refused = false;  // the last ENT was outside the limits
};

// A panel running a download image against a simulated PLC. One place for the behaviour of our
// simulation (the README describes it): keys, entry, password, alarm list, clock, panel
// settings and time. Qt-free and deterministic: time moves only by Advance.
//
// Use:
//     CPanelSimulation sim(imageBytes);            // ImageInconsistency for a malformed image
//     sim.Write({1, 0x42, 100, 0}, 57);            // the PLC changes a register
//     sim.Press(PanelKey::Down); sim.Release(PanelKey::Down);
//     sim.Advance(5000);
//     DotMatrix dots = sim.Render(fonts);
class CPanelSimulation {
public:
    using Clock = std::chrono::system_clock;
    explicit CPanelSimulation(std::span<const std::uint8_t> image, Clock::time_point clockStart = Clock::now());

    // Starts over: memory zero, the initial screen, no entry, time 0.
    void Reset();

    void Press(PanelKey key);
    void Release(PanelKey key);
    // A press and a release.
    void Tap(PanelKey key);
    void Advance(std::uint32_t ms);
    // Shows screen `index` (of the image's screen table) as a jump would; an index past the end
    // does nothing.
    void ShowScreenAt(std::size_t index);
    // The PLC writes a location; the panel reacts at once (control register, display).
    void Write(const PlcKey& key, std::uint32_t value);

    const CPlcMemory& memory() const { return memory_; }
    const CScreenRender& render() const { return render_; }
    int protocol() const { return render_.decoded().header.protocol; }
    PanelShows shows() const;
    // The number of the current screen (also while an alarm list, clock or prompt covers it).
    std::uint16_t screenNumber() const { return records_.screens.at(screen_).number; }
    // Its position in the image's screen table.
    std::size_t screenIndex() const { return screen_; }
    std::optional<EntryView> entry() const;
    std::uint64_t elapsedMs() const { return elapsedMs_; }

    // The samples a trend holds (0 to 1, oldest first), by its record.
    std::vector<double> TrendSamples(std::size_t record) const;
    // The alarm texts whose coils are on, in coil order.
    std::vector<std::size_t> AlarmsOn() const;
    const SimRecords& records() const { return records_; }

    void Draw(Painter& painter, const DrawContext& fonts) const;
    DotMatrix Render(const DrawContext& fonts) const;

private:
    class Values;
    struct Pending {
        enum class Kind : std::uint8_t { Key, Entry } kind = Kind::Key;
        std::size_t index = 0;
    };
    struct Entry {
        std::size_t index = 0;  // into the screen's registers
        std::int64_t typed = 0;
        bool any = false;  // a digit was typed
        bool negative = false;
        bool refused = false;
    };
    struct TrendHistory {
        std::deque<double> samples;
        std::uint64_t sinceSampleMs = 0;
    };

    const SimScreen& Screen() const { return records_.screens.at(screen_); }
    std::optional<std::size_t> ScreenIndex(std::uint16_t number) const;
    void GoToScreen(std::size_t index);
    void ReportScreen();
    void FollowControlRegister();

    bool PressInOverlay(PanelKey key);
    bool PressInPassword(PanelKey key);
    bool PressInEntry(PanelKey key);
    bool PressFunctionKey(PanelKey key);
    void PressBuiltIn(PanelKey key);
    void RunKey(const SimKey& k);
    void RunPending(const Pending& p);
    void AskPasswordOr(bool needed, const Pending& p);
    void StartEntry(std::size_t index);
    void MoveEntry(int step);
    void TypeDigit(int digit);
    void ConfirmEntry();
    std::optional<std::size_t> NextEntryRegister(std::size_t from, int step) const;

    void SampleTrends(std::uint32_t ms);
    void SampleTrend(const SimGraph& g, TrendHistory& h) const;
    void ClearTrends();
    double Fraction(const SimAddress& at, bool signedValue, std::int32_t full, std::int32_t zero) const;
    void DrawLines(Painter& painter, const DrawContext& fonts, std::span<const std::string> lines) const;

    CScreenRender render_;
    CPlcMemory memory_;
    SimRecords records_;
    Clock::time_point clockStart_;
    std::uint16_t passwordBcd_ = 0;

    std::size_t screen_ = 0;
    PanelShows overlay_ = PanelShows::Screen;  // Screen, AlarmList or Clock
    std::size_t alarmTop_ = 0;
    std::optional<Pending> pending_;  // the password prompt is open for this
    std::string passwordTyped_;
    bool passwordRefused_ = false;
    bool unlocked_ = false;  // the password was given on this screen
    std::optional<Entry> entry_;
    std::optional<PanelKey> momentary_;
    std::optional<PlcKey> momentaryCoil_;
    bool saver_ = false;
    std::uint64_t idleMs_ = 0;
    std::uint64_t elapsedMs_ = 0;
    std::uint32_t lastControl_ = 0;
    std::map<std::size_t, TrendHistory> trends_;  // by record
};

}  // namespace kelvo
