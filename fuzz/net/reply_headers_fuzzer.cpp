// A reply's headers from arbitrary text, one "Name:value" a line: the
// currency balances take exactly the values a plain reference parse accepts
// (one sign, decimal digits, 32 bits, not below 0), the user record is refreshed once when
// any was taken, and the server clock takes the "Date" without raising.
#include "core/app/ZuTimer.h"
#include "tests/support/NetRoleDoubles.h"
#include "net/api/CheckHeader.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/WallClock.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace {

// Gives the balance a header value stands for, or nullopt if it must be refused. Leading zeros
// pass and "-0" reads as 0, but a space anywhere refuses the text.
std::optional<std::int32_t> Reference(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Empty text and a lone sign both end here, so the loop below has at least one digit to read.
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so value stays far inside long long however long the text is.
        // 2147483648 itself gets past this line and is refused by the range check at the end.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // A balance is never below 0.
    if (value < 0 || value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    static pf::ManualWallClock clock(pf::DateTime(2026, 12, 27, 10, 0, 0, pf::DateTimeKind::Utc));
    const std::string text(reinterpret_cast<const char*>(data), size);
    Tolvane::Http::HeaderTable headers;
    std::size_t start = 0;
    // With <=, empty text still gets one pass; the last line sets start to size + 1, which ends
    // the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        // Only the first colon splits, so a time such as 10:00:00 stays whole in the value.
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) headers.Set(line.substr(0, colon), line.substr(colon + 1));
        start = end + 1;
    }

    // Holds an entry only for a balance that was set. The getter below tests count first because
    // operator[] would insert a 0 and make an untouched type look taken.
    std::map<AssetType, std::int32_t> amounts;
    int refreshes = 0;
    // These lambdas capture locals by reference, so the Reset at the end must run before the
    // function returns.
    dwtest::NetRoles().Session().isSignedIn = [] { return true; };
    dwtest::NetRoles().Session().currencyAmount = [&](AssetType type) -> std::int64_t { return amounts.count(type) ? amounts[type] : 0; };
    dwtest::NetRoles().Session().setCurrencyAmount = [&](AssetType type, std::int32_t v) { amounts[type] = v; };
    dwtest::NetRoles().Session().refreshUserData = [&] { ++refreshes; };
    // Static state outlives one input, so it is set again here.
    ZuTimer::ResetForTests();
    CheckHeader::p_forceRefresh = true;

    CheckHeader::CheckHeaders(headers);

    std::size_t expected = 0;
    const auto& names = PfEnumTable(AssetType{});
    for (AssetType type : names.SortedValues()) {
        if (type == AssetType::NONE) continue;
        const std::string* value = headers.Find("X-Yv-" + names.ToString(type));
        const std::optional<std::int32_t> want = value ? Reference(*value) : std::nullopt;
        const bool taken = amounts.count(type) != 0;
        // Presence is compared, not amount: a header of "0" must still be stored.
        if (taken != want.has_value()) __builtin_trap();
        if (want && amounts[type] != *want) __builtin_trap();
        expected += want ? 1 : 0;
    }
    // Catches an entry for a type the loop skipped, such as NONE.
    if (amounts.size() != expected) __builtin_trap();
    if (refreshes != (expected > 0 ? 1 : 0)) __builtin_trap();
    if (ZuTimer::GetUTC().Kind() != pf::DateTimeKind::Utc) __builtin_trap();
    const std::string* date = headers.Find("Date");
    // A non-empty "Date" must clear the flag even when it is no readable date.
    if (CheckHeader::p_forceRefresh != (!date || date->empty())) __builtin_trap();
    dwtest::NetRoles().Reset();
    return 0;
}
