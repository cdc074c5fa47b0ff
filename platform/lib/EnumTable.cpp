/*
 * Looks up, parses and prints enumeration values for the typed tables, working on zero-extended
 * 64-bit patterns. The constructor builds two indexes over the declared entries, one sorted by
 * bits and one hashed by name, and the lookups rely on both staying in step with entries_. Parsing
 * tries a number first and then a comma-separated list of names; printing tries an exact name,
 * then a flag list, then digits. Failed conversions are reported through one process-wide hook
 * guarded by a mutex.
 */
#include "platform/lib/EnumTable.h"

#include <cstdio>
#include <mutex>

namespace pf {

namespace {
std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
// Built on first use, so it works even during static initialisation. Callers hold HookMutex()
// while touching the reference.
EnumLogHook& Hook() {
    static EnumLogHook hook;
    return hook;
}
} // namespace

void SetEnumLogHook(EnumLogHook hook) {
    std::lock_guard lock(HookMutex());
    Hook() = std::move(hook);
}

void EnumLogError(std::string_view message) {
    EnumLogHook hook;
    {
        std::lock_guard lock(HookMutex());
        // Copying keeps the callable alive for this call even if another thread replaces the hook
        // meanwhile.
        hook = Hook();
    }
    // Called outside the lock, so a hook may itself log or reset the hook.
    if (hook) {
        hook(message);
        return;
    }
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace pf

namespace pf {

namespace {

// The bits of the underlying type's sign bit and of all its bits.
std::uint64_t EnumWidthMask(std::size_t bytes) {
    // Shifting a 64-bit value by 64 is undefined, hence the separate case; one byte gives 0xFF.
    return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
}

} // namespace

// Names are kept as views, so the characters behind typeName and each entry's name must outlive
// the table.
EnumTableCore::EnumTableCore(std::string_view typeName, bool flags, bool isSigned, std::size_t bytes,
                             std::vector<Entry> entries)
    : typeName_(typeName), flags_(flags), signed_(isSigned), bytes_(bytes), entries_(std::move(entries)) {
    sorted_.resize(entries_.size());
    for (std::size_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
    // Stability keeps equal values in declaration order, which FindValue and FlagsText need to
    // pick the first declared name of an alias.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [this](std::size_t a, std::size_t b) { return entries_[a].bits < entries_[b].bits; });
    byName_.reserve(entries_.size());
    // emplace leaves an existing key alone, so the first entry wins if a name is repeated.
    for (std::size_t i = 0; i < entries_.size(); ++i) byName_.emplace(entries_[i].name, i);
}

std::optional<std::size_t> EnumTableCore::FindValue(std::uint64_t bits) const {
    // lower_bound lands on the first of a run of equal bits, which is the earliest declared alias.
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), bits,
                               [this](std::size_t i, std::uint64_t k) { return entries_[i].bits < k; });
    if (it != sorted_.end() && entries_[*it].bits == bits) return *it;
    return std::nullopt;
}

std::optional<std::uint64_t> EnumTableCore::FindName(std::string_view name, bool ignoreCase) const {
    if (auto it = byName_.find(name); it != byName_.end()) return entries_[it->second].bits;
    if (ignoreCase)
        for (const Entry& e : entries_)
            if (ascii::EqualsIgnoreCase(e.name, name)) return e.bits;
    return std::nullopt;
}

bool EnumTableCore::InRange(long long n) const {
    // Any long long fits a signed 8-byte type, and an unsigned one only excludes negatives.
    // Returning here also avoids the oversized shift below.
    if (bytes_ >= 8) return signed_ || n >= 0;
    const long long span = 1LL << (8 * bytes_);
    // For one signed byte span is 256, so -128 to 127 pass.
    if (signed_) return n >= -span / 2 && n < span / 2;
    return n >= 0 && n < span;
}

std::uint64_t EnumTableCore::BitsOfNumber(long long number) const {
    // Masking gives the zero-extended form the entries use: -1 in one byte becomes 0xFF.
    return static_cast<std::uint64_t>(number) & EnumWidthMask(bytes_);
}

std::optional<std::uint64_t> EnumTableCore::ParseNumber(std::string_view s) const {
    // from_chars does not accept a leading plus, so one is removed; a second is refused below. The
    // caller must pass non-empty text, since front() is read at once.
    if (s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    if (signed_) {
        long long v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The pointer check rejects trailing characters, so "12x" is not read as 12.
        if (ec != std::errc() || p != s.data() + s.size() || !InRange(v)) return std::nullopt;
        return BitsOfNumber(v);
    }
    unsigned long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || (v & ~EnumWidthMask(bytes_)) != 0) return std::nullopt;
    return v;
}

std::optional<std::uint64_t> EnumTableCore::TryParse(std::string_view text, bool ignoreCase) const {
    std::string_view whole = ascii::Trim(text);
    if (whole.empty()) return std::nullopt;
    char c = whole.front();
    if (ascii::IsDigit(c) || c == '-' || c == '+') {
        // Failure is not final: "1,2" stops at the comma and goes on to the name list, where "1"
        // must then match a declared name.
        if (auto v = ParseNumber(whole)) return v;
    }
    std::uint64_t acc = 0;
    while (true) {
        std::size_t comma = text.find(',');
        std::string_view part = ascii::Trim(text.substr(0, comma));
        // An empty part fails the whole text, so "Red,", ",Red" and "Red,,Blue" are all refused.
        if (part.empty()) return std::nullopt;
        std::optional<std::uint64_t> v = FindName(part, ignoreCase);
        if (!v) return std::nullopt;
        acc |= *v;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return acc;
}

std::uint64_t EnumTableCore::Convert(std::string_view text) const {
    if (auto v = TryParse(text, false)) return *v;
    EnumLogError("[ Fail the Enum Convert ] \"" + std::string(text) + "\" is can't convert to the \"" +
                 std::string(typeName_) + "\"");
    return 0;
}

std::string EnumTableCore::Digits(std::uint64_t bits) const {
    if (!signed_) return std::to_string(bits);
    // Moves the type's sign bit to bit 63, so the shift back copies it down: for one byte the
    // shift is 56 and 0xFF prints as "-1".
    const unsigned shift = static_cast<unsigned>(64 - 8 * std::min<std::size_t>(bytes_, 8));
    // Sign-extends the underlying type's bits.
    const auto value = static_cast<long long>(bits << shift) >> shift;
    return std::to_string(value);
}

std::optional<std::string> EnumTableCore::FlagsText(std::uint64_t rest) const {
    if (rest == 0) return std::nullopt; // 0 without a declared name prints as "0"
    std::vector<std::string_view> parts;
    // Walks from the largest value down so that a combined value is taken before its parts. With
    // A=1, B=2, AB=3 and C=4, the bits 7 take C, then AB, and print as "AB, C".
    for (std::size_t k = sorted_.size(); k-- > 0;) {
        std::uint64_t bits = entries_[sorted_[k]].bits;
        // Zeros sort first, so no non-zero value remains; a zero would otherwise match any rest.
        if (bits == 0) break;
        // Skip later spellings of the same value so each is used once.
        if (k > 0 && entries_[sorted_[k - 1]].bits == bits) continue;
        if ((rest & bits) == bits) {
            rest &= ~bits;
            parts.push_back(entries_[sorted_[k]].name);
        }
    }
    // Bits without a name void the whole list, and ToString falls back to digits: 5 with only 1
    // and 2 declared prints "5".
    if (rest != 0) return std::nullopt;
    std::string out;
    // Parts were gathered in descending order, so reading them backwards prints them ascending.
    for (std::size_t i = parts.size(); i-- > 0;) {
        out += parts[i];
        if (i) out += ", ";
    }
    return out;
}

std::string EnumTableCore::ToString(std::uint64_t bits) const {
    if (std::optional<std::size_t> i = FindValue(bits)) return std::string(entries_[*i].name);
    if (flags_) {
        if (auto s = FlagsText(bits)) return *s;
    }
    return Digits(bits);
}

std::uint64_t EnumTableCore::Step(std::uint64_t bits, int delta) const {
    if (sorted_.empty()) return bits;
    long long index = -1;
    for (std::size_t i = 0; i < sorted_.size(); ++i)
        if (entries_[sorted_[i]].bits == bits) {
            index = static_cast<long long>(i);
            break;
        }
    // An undeclared value keeps index -1, so a step of +1 gives 0 and a step of -1 gives -2, which
    // clamps to 0.
    long long target = std::clamp<long long>(index + delta, 0, static_cast<long long>(sorted_.size()) - 1);
    return entries_[sorted_[static_cast<std::size_t>(target)]].bits;
}

} // namespace pf
