/*
 * Reads currency balances and the server date from reply headers and applies them to the session
 * and the timer. Each public check first copies the headers into a Reading on the calling thread,
 * then OnMain runs the matching apply function at once or queues it. The session and the refresh
 * flag are thus touched on the main thread once Install has recorded it.
 */
#include "net/api/CheckHeader.h"

#include <atomic>
#include <charconv>
#include <thread>

#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "net/api/NetSessionData.h"
#include "core/app/Roles.h"
#include "platform/engine/Task.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/MainThreadQueue.h"
#include "platform/lib/TimeSpan.h"

bool CheckHeader::p_forceRefresh = true;

namespace {

// Atomic because Install writes it while request workers may be reading it.
std::atomic<std::thread::id> g_mainThread{};

// One sign at most, then decimal digits only ("+-5" is no number).
bool ParseInt32(const std::string& text, std::int32_t& value) {
    // std::from_chars accepts a leading minus but no plus, so a plus is stepped over by hand.
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') return false;
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up and fit in 32 bits: "12a" stops early, and "2147483648" is
    // out of range.
    return ec == std::errc() && ptr == end && begin != end;
}

bool OnMainThread() {
    // A default id belongs to no running thread. Until Install has run, each calling thread
    // therefore counts as the main one and changes are applied in place.
    const std::thread::id main = g_mainThread.load();
    return main == std::thread::id() || main == std::this_thread::get_id();
}

// Runs the change on the main thread: here when this is it, else queued.
void OnMain(CheckHeader::Reading reading, void (*apply)(const CheckHeader::Reading&)) {
    if (OnMainThread()) {
        apply(reading);
        return;
    }
    pf::MainThreadQueue* queue = pf::TaskQueue();
    if (!queue) {
        ZuLogger::LogWarning("[CheckHeader] reply headers read off the main thread with no main-thread queue: dropped");
        return;
    }
    // The lambda owns its Reading, so the reply's header table need not outlive the call.
    queue->Post([reading = std::move(reading), apply] { apply(reading); });
}

} // namespace

CheckHeader::Reading CheckHeader::Read(const Tolvane::Http::HeaderTable& headers) {
    Reading reading;
    const auto& assetTypes = PfEnumTable(AssetType{});
    for (AssetType type : assetTypes.SortedValues()) {
        if (type == AssetType::NONE) continue;
        const std::string name = assetTypes.ToString(type);
        const std::string* value = headers.Find("X-Yv-" + name);
        // A currency the reply does not mention is left out of the reading, so its stored balance
        // stays as it is.
        if (!value) continue;
        std::int32_t amount = 0;
        // A balance is never below 0: a negative one is refused like a text
        // that is no number, not shown as "-10".
        if (ParseInt32(*value, amount) && amount >= 0) reading.currencies.emplace_back(type, amount);
        else reading.unreadable.emplace_back(name, *value);
    }
    if (const std::string* date = headers.Find("Date")) reading.date = *date;
    return reading;
}

void CheckHeader::ApplyCurrencies(const Reading& reading) {
    // Logged ahead of the sign-in check, so bad headers are reported even when no balance can be
    // stored.
    for (const auto& [name, value] : reading.unreadable)
        ZuLogger::LogError("[CheckHeader] X-Yv-" + name + " is not a balance (a 32-bit integer, 0 or more): [" + value +
                           "]");
    auto* player = dw::RoleOf<dw::NetSessionData>();
    if (!player || !player->IsSignedIn()) return;
    const auto& assetTypes = PfEnumTable(AssetType{});
    for (const auto& [type, amount] : reading.currencies) {
        const std::int64_t old = player->CurrencyAmount(type);
        ZuLogger::Log("[Currency] " + assetTypes.ToString(type) + ": [" + std::to_string(old) + "] => [" +
                      std::to_string(amount) + "]");
        player->SetCurrencyAmount(type, amount);
    }
    // Refreshes once after all balances are set, not once per currency.
    if (!reading.currencies.empty()) player->RefreshUserData();
}

void CheckHeader::ApplyServerTime(const Reading& reading) {
    if (!p_forceRefresh) {
        const pf::TimeSpan apart = pf::DateTime::UtcNow() - ZuTimer::GetUTC();
        const pf::TimeSpan limit = pf::TimeSpan::FromSeconds(5);
        // Both directions must be under the limit: 4 s apart returns here, while -7 s passes the
        // first test, fails the second (7 < 5) and goes on to the update. Exactly 5 s also
        // updates.
        if (apart < limit && -apart < limit) return;
    }
    if (!reading.date || reading.date->empty()) {
        ZuLogger::LogTrace("CheckHeader", "CheckServerTime", "Date Header is Null or Empty. Set Local Utc Time");
        ZuTimer::SetServerTime();
        return;
    }
    ZuTimer::SetServerTime(*reading.date);
    // Cleared only after a date was taken from a reply; the fallback above returns before reaching
    // this.
    p_forceRefresh = false;
}

void CheckHeader::Apply(const Reading& reading) {
    ApplyCurrencies(reading);
    ApplyServerTime(reading);
}

void CheckHeader::CheckHeaders(const Tolvane::Http::HeaderTable& headers) { OnMain(Read(headers), &Apply); }

void CheckHeader::CheckChangeCurrency(const Tolvane::Http::HeaderTable& headers) {
    OnMain(Read(headers), &ApplyCurrencies);
}

void CheckHeader::CheckServerTime(const Tolvane::Http::HeaderTable& headers) {
    OnMain(Read(headers), &ApplyServerTime);
}

void CheckHeader::Install() { g_mainThread.store(std::this_thread::get_id()); }
