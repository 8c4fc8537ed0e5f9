// The simulated panel's display: the image's screens drawn with the values of the simulated PLC,
// and the few screens the panel draws itself (alarm list, clock, password prompt).
#include <algorithm>
#include <ctime>

#include "elements/text_drawing.h"
#include "sim/panel_simulation.h"
#include "sim/register_format.h"
#include "support/gbk.h"

namespace kelvo {
namespace {

// Dot rows per text line on the screens the panel draws itself.
constexpr int kLineHeight = 16;

// Returns the first item with that record, or nullptr.
template <class T>
const T* ByRecord(const std::vector<T>& items, std::size_t record) {
    for (const T& item : items) {
        if (item.record == record) return &item;
    }
    return nullptr;
}

// tm counts years from 1900 and months from 0, hence the additions. The date shows as
// year-month-day; otherwise hours:minutes:seconds are shown.
std::string ClockLine(std::tm t, bool date) {
    char buffer[32];
    if (date) {
        std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    }
    return buffer;
}

}  // namespace

// The values of the current screen's elements, from the simulation's memory and state.
class CPanelSimulation::Values final : public ElementValues {
public:
    // current is false for the screen saver's screen, so an open entry's text never shows there.
    Values(const CPanelSimulation& sim, const SimScreen& screen, bool current)
        : sim_(sim), screen_(screen), current_(current) {}

    RegisterText Register(std::size_t record) const override {
        const SimRegister* reg = ByRecord(screen_.registers, record);
        if (reg == nullptr) return {};
        const auto entry = current_ ? sim_.entry() : std::nullopt;
        const auto& regs = screen_.registers;
        // The register being edited is found by the address of its record within the screen's
        // registers. It shows the entry text, flagged true, instead of the memory value.
        if (entry && &regs[sim_.entry_->index] == reg) return {entry->text, true};
        return {FormatRegister(*reg, sim_.memory_.Read(reg->at.key)), false};
    }
    bool LampOn(std::size_t record) const override {
        const SimLight* light = ByRecord(screen_.lights, record);
        if (light == nullptr) return false;
        // The offset is masked to 0..31, so the shift stays within the 32-bit value.
        return ((sim_.memory_.Read(light->at.key) >> (light->bitOffset & 31)) & 1u) != 0;
    }
    std::optional<std::size_t> DynamicState(std::size_t record) const override {
        const SimDynamic* d = ByRecord(screen_.dynamics, record);
        if (d == nullptr) return std::nullopt;
        // The value is cut to 16 bits. The state is the position of its first match in the
        // record's values; with no match there is no state.
        const auto value = static_cast<std::uint16_t>(sim_.memory_.Read(d->at.key));
        const auto it = std::find(d->values.begin(), d->values.end(), value);
        if (it == d->values.end()) return std::nullopt;
        return static_cast<std::size_t>(it - d->values.begin());
    }
    double BarFill(std::size_t record) const override {
        const SimGraph* g = ByRecord(screen_.graphs, record);
        return g == nullptr ? 0.0 : sim_.Fraction(g->at, g->signedValue, g->fullScale, g->zeroScale);
    }
    std::span<const double> TrendSamples(std::size_t record) const override {
        const auto it = sim_.trends_.find(record);
        if (it == sim_.trends_.end()) return {};
        // Copied into a member because the deque is not contiguous. The returned span holds until
        // the next call on this object.
        samples_.assign(it->second.samples.begin(), it->second.samples.end());
        return samples_;
    }

private:
    const CPanelSimulation& sim_;
    const SimScreen& screen_;
    bool current_;
    mutable std::vector<double> samples_;
};

// Places the value between the zero and full scales as 0 to 1, clamped. With zero 0 and full 200,
// a value of 50 gives 0.25 and 300 gives 1. A full scale at or below zero gives 0.
double CPanelSimulation::Fraction(const SimAddress& at, bool signedValue, std::int32_t full, std::int32_t zero) const {
    const std::int64_t v = ValueOf(memory_.Read(at.key), at.bytes, signedValue);
    const auto scale = [signedValue](std::int32_t s) {
        return signedValue ? std::int64_t{s} : std::int64_t{static_cast<std::uint32_t>(s)};
    };
    const std::int64_t low = scale(zero);
    const std::int64_t high = scale(full);
    if (high <= low) return 0.0;
    return std::clamp(static_cast<double>(v - low) / static_cast<double>(high - low), 0.0, 1.0);
}

std::vector<double> CPanelSimulation::TrendSamples(std::size_t record) const {
    const auto it = trends_.find(record);
    if (it == trends_.end()) return {};
    return {it->second.samples.begin(), it->second.samples.end()};
}

// Histories exist only for the shown screen's trends, and each new screen starts them with one
// sample.
void CPanelSimulation::ClearTrends() {
    trends_.clear();
    for (const SimGraph& g : Screen().graphs) {
        if (!g.trend) continue;
        SampleTrend(g, trends_[g.record]);  // the first sample as the screen appears
    }
}

void CPanelSimulation::SampleTrend(const SimGraph& g, TrendHistory& h) const {
    // The oldest samples are dropped to keep at most `points` samples, and at least one.
    h.samples.push_back(Fraction(g.at, g.signedValue, g.fullScale, g.zeroScale));
    while (h.samples.size() > static_cast<std::size_t>(std::max(g.points, 1))) h.samples.pop_front();
}

// Trends sample while their screen is shown, once per sample interval.
void CPanelSimulation::SampleTrends(std::uint32_t ms) {
    for (const SimGraph& g : Screen().graphs) {
        if (!g.trend || g.intervalMs == 0) continue;
        TrendHistory& h = trends_[g.record];
        h.sinceSampleMs += ms;
        // Several intervals in one Advance take several samples and carry the rest. With a 1000 ms
        // interval, Advance(2500) takes 2 samples and keeps 500 ms.
        while (h.sinceSampleMs >= g.intervalMs) {
            h.sinceSampleMs -= g.intervalMs;
            SampleTrend(g, h);
        }
    }
}

void CPanelSimulation::DrawLines(Painter& painter, const DrawContext& fonts, std::span<const std::string> lines) const {
    const int width = render_.WidthDots();
    // Clears the whole panel. The first line sits one line height down.
    painter.FillRect({0, 0, width, render_.HeightDots()}, kDotOff);
    int top = kLineHeight;
    for (const std::string& line : lines) {
        DrawPanelText(painter, fonts, {0, top}, line, false, false, width);
        top += kLineHeight;
    }
}

void CPanelSimulation::Draw(Painter& painter, const DrawContext& fonts) const {
    switch (shows()) {
        case PanelShows::Off: {
            const auto saverScreen = ScreenIndex(render_.decoded().header.screenSaverScreen);
            // Screen number 0 means the saver shows no screen. The panel is then blank, as it also
            // is for a number no screen carries.
            if (render_.decoded().header.screenSaverScreen != 0 && saverScreen) {
                const Values values(*this, records_.screens[*saverScreen], false);
                render_.Draw(*saverScreen, painter, fonts, &values);
                return;
            }
            painter.FillRect({0, 0, render_.WidthDots(), render_.HeightDots()}, kDotOff);
            return;
        }
        case PanelShows::Password: {
            // Texts are converted to GBK for the panel fonts, and the typed digits show as stars.
            // The second text line appears only after a refused password.
            const std::string lines[] = {Utf8ToGbk("请输入密码:").value_or(""), std::string(passwordTyped_.size(), '*'),
                                         passwordRefused_ ? Utf8ToGbk("密码错误").value_or("") : ""};
            DrawLines(painter, fonts, lines);
            return;
        }
        case PanelShows::AlarmList: {
            const std::vector<std::size_t> on = AlarmsOn();
            // alarmTop_ is clamped to the list's size, so a list that has shrunk since scrolling
            // does not run past its end.
            const std::size_t top = std::min(alarmTop_, on.size());
            render_.DrawAlarmTexts(painter, std::span(on).subspan(top));
            return;
        }
        case PanelShows::Clock: {
            // The clock is the start time plus elapsed simulated time, so only Advance moves it.
            // localtime_r gives the host's local time.
            const std::time_t now = Clock::to_time_t(clockStart_ + std::chrono::milliseconds(elapsedMs_));
            std::tm t{};
            localtime_r(&now, &t);
            const std::string lines[] = {ClockLine(t, true), ClockLine(t, false)};
            DrawLines(painter, fonts, lines);
            return;
        }
        case PanelShows::Screen: {
            const Values values(*this, Screen(), true);
            render_.Draw(screen_, painter, fonts, &values);
            return;
        }
    }
}

DotMatrix CPanelSimulation::Render(const DrawContext& fonts) const {
    // A fresh matrix the size of the panel, filled by Draw.
    DotMatrix dots(render_.WidthDots(), render_.HeightDots());
    Draw(dots, fonts);
    return dots;
}

}  // namespace kelvo
