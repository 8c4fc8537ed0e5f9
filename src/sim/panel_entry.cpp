// The simulated panel: the password prompt and entering register values.
#include "sim/panel_simulation.h"
#include "sim/register_format.h"

namespace kelvo {
namespace {

// Typed passwords are capped at this many digits and padded to it, and PasswordDigits always
// yields exactly this many.
constexpr std::size_t kPasswordDigits = 4;

// The panel's password from its packed digits.
std::string PasswordDigits(std::uint16_t bcd) {
    // Takes each 4-bit group from the highest down as one character, so 0x0042 gives "0042".
    std::string digits;
    for (int shift = 12; shift >= 0; shift -= 4) digits += static_cast<char>('0' + ((bcd >> shift) & 0x0F));
    return digits;
}

}  // namespace

// The password is asked once per screen: it stays given until the screen changes.
void CPanelSimulation::AskPasswordOr(bool needed, const Pending& p) {
    // Runs the action at once when no password is needed or it was already given on this screen.
    if (!needed || unlocked_) {
        RunPending(p);
        return;
    }
    // Setting pending_ is what makes shows() report Password and Press route every key to
    // PressInPassword.
    pending_ = p;
    passwordTyped_.clear();
    passwordRefused_ = false;
}

bool CPanelSimulation::PressInPassword(PanelKey key) {
    // ESC drops the waiting action without running it. The prompt consumes every key, so the
    // result is always true.
    if (key == PanelKey::Esc) {
        pending_.reset();
        return true;
    }
    // Digits beyond the fourth are ignored. A new digit clears the refusal message.
    if (const auto digit = PanelKeyDigit(key); digit && passwordTyped_.size() < kPasswordDigits) {
        passwordTyped_ += static_cast<char>('0' + *digit);
        passwordRefused_ = false;
    } else if (key == PanelKey::Clr) {
        passwordTyped_.clear();
    } else if (key == PanelKey::Ent) {
        // Short input is padded with leading zeros, so typing 4, 2, ENT compares "0042" with the
        // stored digits.
        std::string typed(kPasswordDigits - std::min(passwordTyped_.size(), kPasswordDigits), '0');
        typed += passwordTyped_;
        passwordTyped_.clear();
        // On a wrong password, pending_ stays set, so the prompt remains open and shows the
        // refusal.
        if (typed != PasswordDigits(passwordBcd_)) {
            passwordRefused_ = true;
            return true;
        }
        // The action is copied out before pending_ is cleared. unlocked_ is set before it runs, so
        // a screen jump inside RunPending can still reset it through GoToScreen.
        const Pending p = *pending_;
        pending_.reset();
        unlocked_ = true;
        RunPending(p);
    }
    return true;
}

// Walks the screen's registers circularly, starting at from+step, for at most n tries. With step 0
// it walks forward starting at `from` itself, which lets SET find register 0. With no registers
// the loop does not run and the result is nullopt.
std::optional<std::size_t> CPanelSimulation::NextEntryRegister(std::size_t from, int step) const {
    const auto& regs = Screen().registers;
    const long n = static_cast<long>(regs.size());
    for (long i = static_cast<long>(from) + step, tries = 0; tries < n; i += (step == 0 ? 1 : step), ++tries) {
        // Maps a negative i into [0, n). For example, from 0 with step -1 and n 5 gives i -1,
        // which maps to 4.
        const long at = ((i % n) + n) % n;
        if (regs[static_cast<std::size_t>(at)].entry) return static_cast<std::size_t>(at);
    }
    return std::nullopt;
}

void CPanelSimulation::StartEntry(std::size_t index) { entry_ = Entry{index, 0, false, false, false}; }

// With no other entry register (next is none or the same index), the current entry simply stays
// open. Otherwise it closes, and the next register may still ask for the password.
void CPanelSimulation::MoveEntry(int step) {
    const auto next = NextEntryRegister(entry_->index, step);
    if (!next || *next == entry_->index) return;
    entry_.reset();
    AskPasswordOr(Screen().registers[*next].password, {Pending::Kind::Entry, *next});
}

void CPanelSimulation::TypeDigit(int digit) {
    const SimRegister& reg = Screen().registers[entry_->index];
    // Decimal registers take base-10 digits. All others take base-16 digits.
    const std::int64_t base = reg.decimal ? 10 : 16;
    const std::int64_t limit = DigitsLimit(static_cast<int>(base), reg.digits);
    // Accepts the digit only when typed*base+digit < limit, tested without overflowing. For 3
    // decimal digits the limit is 1000: typed 99 with digit 9 gives (999-9)/10 = 99, not above 99,
    // so 999 is accepted. Typed 100 is then refused.
    if (entry_->typed > (limit - 1 - digit) / base) return;  // the field is full
    const std::int64_t next = entry_->typed * base + digit;
    entry_->typed = next;
    entry_->any = true;
    entry_->refused = false;
}

void CPanelSimulation::ConfirmEntry() {
    const SimRegister& reg = Screen().registers[entry_->index];
    // typed holds only the magnitude. The sign is applied here and in entry().
    const std::int64_t typed = entry_->negative ? -entry_->typed : entry_->typed;
    const auto raw = TypedToRaw(reg, typed);
    // A refused value empties the field, which shows dashes. The entry stays open on the same
    // register.
    if (!raw) {
        entry_->refused = true;
        entry_->typed = 0;
        entry_->any = false;
        entry_->negative = false;
        return;
    }
    // Following the control register after the write lets an entered value switch screens, just as
    // a PLC write would.
    memory_.Write(reg.at.key, *raw);
    entry_.reset();
    FollowControlRegister();
}

bool CPanelSimulation::PressInEntry(PanelKey key) {
    const SimRegister& reg = Screen().registers[entry_->index];
    // Digit keys go to TypeDigit. An open entry consumes every key.
    if (const auto digit = PanelKeyDigit(key)) {
        TypeDigit(*digit);
        return true;
    }
    switch (key) {
        case PanelKey::Esc: entry_.reset(); break;
        case PanelKey::Up: MoveEntry(-1); break;
        case PanelKey::Down: MoveEntry(1); break;
        case PanelKey::PlusMinus:
            // The sign only toggles for signed decimal registers; other registers ignore +/-.
            if (reg.signedValue && reg.decimal) entry_->negative = !entry_->negative;
            break;
        case PanelKey::Clr:
            entry_->typed = 0;
            entry_->any = false;
            entry_->negative = false;
            break;
        case PanelKey::Ent: ConfirmEntry(); break;
        default: break;
    }
    return true;
}

// The text shown in place of the register's value: blanks while nothing is typed, dashes after a
// refusal, otherwise the typed number in the register's format.
std::optional<EntryView> CPanelSimulation::entry() const {
    if (!entry_) return std::nullopt;
    const SimRegister& reg = Screen().registers[entry_->index];
    EntryView v{reg.at.key, std::string(static_cast<std::size_t>(reg.width), ' '), entry_->refused};
    if (entry_->refused) {
        v.text = std::string(static_cast<std::size_t>(reg.width), '-');
    } else if (entry_->any || entry_->negative) {
        v.text = FormatTyped(reg, entry_->negative ? -entry_->typed : entry_->typed);
        // Minus pressed with no digits would show as zero, so the rightmost character becomes '-'.
        if (entry_->negative && entry_->typed == 0) v.text.back() = '-';
    }
    return v;
}

}  // namespace kelvo
