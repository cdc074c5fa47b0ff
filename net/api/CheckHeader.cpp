#include "net/api/CheckHeader.h"

#include <charconv>

#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "data/records/AssetType.h"
#include "net/Hooks.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"

bool CheckHeader::p_forceRefresh = true;

namespace {

bool ParseInt32(const std::string& text, std::int32_t& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end && begin != end;
}

void CheckCurrencies(const Tolvane::Http::HeaderTable& headers) {
    const dw::NetHooks& player = dw::NetHooks::Get();
    if (!player.isSignedIn || !player.isSignedIn()) return;
    bool changed = false;
    const auto& assetTypes = PfEnumTable(AssetType{});
    for (AssetType type : assetTypes.SortedValues()) {
        if (type == AssetType::NONE) continue;
        const std::string name = assetTypes.ToString(type);
        const std::string* value = headers.Find("X-Yv-" + name);
        if (!value) continue;
        std::int32_t amount = 0;
        if (!ParseInt32(*value, amount)) {
            ZuLogger::LogError("[CheckHeader] X-Yv-" + name + " is not a 32-bit integer: [" + *value + "]");
            continue;
        }
        const std::int64_t old = player.currencyAmount ? player.currencyAmount(type) : 0;
        ZuLogger::Log("[Currency] " + name + ": [" + std::to_string(old) + "] => [" + *value + "]");
        if (player.setCurrencyAmount) player.setCurrencyAmount(type, amount);
        changed = true;
    }
    if (changed && player.refreshUserData) player.refreshUserData();
}

} // namespace

void CheckHeader::CheckHeaders(const Tolvane::Http::HeaderTable& headers) {
    CheckCurrencies(headers);
    CheckServerTime(headers);
}

void CheckHeader::CheckServerTime(const Tolvane::Http::HeaderTable& headers) {
    const std::string* date = headers.Find("Date");
    if (!date || date->empty()) {
        ZuLogger::LogTrace("CheckHeader", "CheckServerTime", "Date Header is Null or Empty. Set Local Utc Time");
        ZuTimer::SetServerTime();
        return;
    }
    bool due = p_forceRefresh;
    if (!due) due = (pf::DateTime::UtcNow() - ZuTimer::GetUTC()) >= pf::TimeSpan::FromSeconds(5);
    if (!due) return;
    ZuTimer::SetServerTime(*date);
    p_forceRefresh = false;
}

void CheckHeader::Install() {
    dw::NetHooks::Get().replyHeaders = [](const Tolvane::Http::HeaderTable& headers) {
        CheckHeaders(headers);
    };
}
