#include "net/api/CheckHeader.h"

#include <charconv>

#include "core/log/ZuLogger.h"
#include "net/api/ApiModelServices.h"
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
    const ApiModelServices& services = ApiModelServices::Get();
    if (!services.isSignedIn || !services.isSignedIn() || !services.assetTypes) return;
    bool changed = false;
    for (const ApiModelServices::Currency& type : services.assetTypes()) {
        if (type.value == 0) continue;
        const std::string* value = headers.Find("X-Yv-" + type.name);
        if (!value) continue;
        std::int32_t amount = 0;
        if (!ParseInt32(*value, amount)) {
            ZuLogger::LogError("[CheckHeader] X-Yv-" + type.name + " is not a 32-bit integer: [" + *value + "]");
            continue;
        }
        const std::int64_t old = services.currencyAmount ? services.currencyAmount(type.value) : 0;
        ZuLogger::Log("[Currency] " + type.name + ": [" + std::to_string(old) + "] => [" + *value + "]");
        if (services.setCurrencyAmount) services.setCurrencyAmount(type.value, amount);
        changed = true;
    }
    if (changed && services.refreshUserData) services.refreshUserData();
}

} // namespace

void CheckHeader::CheckHeaders(const Tolvane::Http::HeaderTable& headers) {
    CheckCurrencies(headers);
    CheckServerTime(headers);
}

void CheckHeader::CheckServerTime(const Tolvane::Http::HeaderTable& headers) {
    const ApiModelServices& services = ApiModelServices::Get();
    const std::string* date = headers.Find("Date");
    if (!date || date->empty()) {
        ZuLogger::LogTrace("CheckHeader", "CheckServerTime", "Date Header is Null or Empty. Set Local Utc Time");
        if (services.setServerTimeFromDevice) services.setServerTimeFromDevice();
        return;
    }
    bool due = p_forceRefresh;
    if (!due) {
        const pf::DateTime stored = services.serverTimeUtc ? services.serverTimeUtc() : pf::DateTime::MinValue;
        due = (pf::DateTime::UtcNow() - stored.ToUniversalTime()) >= pf::TimeSpan::FromSeconds(5);
    }
    if (!due) return;
    if (services.setServerTime) services.setServerTime(*date);
    p_forceRefresh = false;
}

void CheckHeader::Install() {
    Tolvane::Http::HttpRequest::ReplyHeaderCheck = [](const Tolvane::Http::HeaderTable& headers) {
        CheckHeaders(headers);
    };
}
