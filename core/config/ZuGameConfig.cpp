/*
 * Turns typed settings into text and keeps that text encrypted in the preference store under a
 * hashed name. Each setter formats its value and ends in SetText, which derives the key with
 * StoreKey and encrypts; each typed getter first reads the text through the string Get, which
 * rests on ReadText, and then parses it. The passphrase is shared static state read on every call,
 * so SetEncodeKey has to run before the first read or write. Per-user keys depend on who is signed
 * in at the moment of the call.
 */
#include "core/config/ZuGameConfig.h"

#include <limits>
#include <optional>

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CorePlayerData.h"
#include "core/config/ZuMD5.h"
#include "core/config/ZuTripleDES.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/NumberFormat.h"
#include "platform/lib/NumberParse.h"

namespace {

// Works on a copy because ConvertKey edits in place. For user 42 the name "Volume" is hashed as
// "Volume_42", while the device-wide entry hashes plain "Volume", so the two never share a name.
std::string StoreKey(std::string_view strName, bool includeUserNum) {
    std::string key(strName);
    ZuGameConfig::ConvertKey(key, includeUserNum);
    return ZuMD5::EncodeMD5(key);
}

// The decrypted text of an entry; none when it is absent or cannot be read.
std::optional<std::string> ReadText(std::string_view strName, bool includeUserNum,
                                    std::string_view passphrase = ZuGameConfig::EncodeKey()) {
    const std::string storeKey = StoreKey(strName, includeUserNum);
    // An absent entry is an ordinary case and returns without a log line; only a value that is
    // present but unreadable is reported.
    if (!pf::PlayerPrefs::HasKey(storeKey)) return std::nullopt;
    const std::string stored = pf::PlayerPrefs::GetString(storeKey);
    try {
        return ZuTripleDES::DecodeTripleDES(passphrase, stored);
    } catch (const pf::Exception& error) {
        // The log gives the setting's plain name, since the store key is a digest that would not
        // tell a reader which setting is affected.
        ZuLogger::LogWarning("[ZuGameConfig.Get] the stored value of \"" + std::string(strName) +
                             (includeUserNum ? "\" (per user)" : "\"") + " cannot be read (" + error.FullText() +
                             "); the setting's default is used");
        return std::nullopt;
    }
}

// UInt64.Parse with the Integer styles: a sign is allowed, but a negative
// value other than zero does not fit.
bool ParseUInt64InCulture(std::string_view text, std::uint64_t& out, const pf::Culture& culture) {
    // The parser delivers digits plus a scale, the number of digits before the decimal point. This
    // function rebuilds the integer from them and writes out only on success.
    pf::ParsedNumber parts;
    if (!pf::ParseNumberParts(text, pf::NumberStyles::Integer, culture, parts)) return false;
    if (parts.scale < static_cast<std::int64_t>(parts.digits.size())) return false; // no fraction in Integer
    // The largest 64-bit value, 18446744073709551615, has 20 digits. The limit also bounds the
    // loop below when the scale is huge.
    if (parts.scale > 20) return false;
    std::uint64_t value = 0;
    // Runs over the scale rather than the digit count, supplying a zero for each place past the
    // last digit: digits "12" with scale 4 build 1, 12, 120, 1200.
    for (std::int64_t i = 0; i < parts.scale; ++i) {
        const unsigned digit = i < static_cast<std::int64_t>(parts.digits.size())
                                   ? static_cast<unsigned>(parts.digits[static_cast<std::size_t>(i)] - '0')
                                   : 0u;
        // Tests before multiplying, as unsigned arithmetic would wrap silently. With value
        // 1844674407370955161 the digit 5 passes and gives the maximum exactly, while 6 lowers the
        // bound to 1844674407370955160 and is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return false;
        value = value * 10 + digit;
    }
    // Checked after the loop because the sign matters only once the value is known: "-0" is
    // accepted as 0, "-1" is refused.
    if (parts.negative && value != 0) return false;
    out = value;
    return true;
}

} // namespace

// Re-encrypts nothing: values already stored stay under the passphrase they were written with.
// Keys do not depend on it, so HasKey still finds those entries.
void ZuGameConfig::SetEncodeKey(std::string_view passphrase) {
    if (passphrase.empty()) throw pf::ArgumentException("[ZuGameConfig] the passphrase must not be empty");
    s_strEncodeKey = std::string(passphrase);
}

// Not idempotent: a second call on the same string appends a second suffix, so pass the bare
// setting name.
void ZuGameConfig::ConvertKey(std::string& key, bool includeUserNum) {
    if (!includeUserNum) return;
    // Stays 0 both when the player data role is absent and when it exists but nobody is signed in.
    std::int64_t userNum = 0;
    if (auto* data = dw::RoleOf<dw::CorePlayerData>()) {
        if (std::optional<dw::SignedInPlayer> player = data->SignedIn()) userNum = player->userNum;
    }
    key += '_';
    key += std::to_string(userNum);
}

// Tests presence only, without decrypting, so it can return true for an entry that Get then
// reports as missing.
bool ZuGameConfig::HasKey(std::string_view strName, bool includeUserNum) {
    return pf::PlayerPrefs::HasKey(StoreKey(strName, includeUserNum));
}

void ZuGameConfig::SetText(std::string_view strName, std::string_view text, bool includeUserNum) {
    pf::PlayerPrefs::SetString(StoreKey(strName, includeUserNum), ZuTripleDES::EncodeTripleDES(s_strEncodeKey, text));
}

// The passphrase affects the value, not the key. A name written here and through Set with the same
// per-user flag is therefore one entry, and the later write replaces the earlier.
void ZuGameConfig::SetText(std::string_view passphrase, std::string_view strName, std::string_view text,
                           bool includeUserNum) {
    pf::PlayerPrefs::SetString(StoreKey(strName, includeUserNum), ZuTripleDES::EncodeTripleDES(passphrase, text));
}

bool ZuGameConfig::GetText(std::string_view passphrase, std::string_view strName, std::string& text,
                           bool includeUserNum) {
    std::optional<std::string> read = ReadText(strName, includeUserNum, passphrase);
    if (!read) return false;
    // Reached only after a successful read, which keeps the caller's text intact on failure.
    text = std::move(*read);
    return true;
}

// Gives ZuPvEGameConfig the same unsigned parsing that Get uses here.
bool ZuGameConfig::TryParseUInt64(std::string_view text, std::uint64_t& out) {
    return ParseUInt64InCulture(text, out, pf::Culture::Current());
}

void ZuGameConfig::Set(std::string_view strName, std::string_view strValue, bool includeUserNum) {
    SetText(strName, strValue, includeUserNum);
}
void ZuGameConfig::Set(std::string_view strName, std::int32_t iValue, bool includeUserNum) {
    SetText(strName, pf::ToString(iValue, {}, pf::Culture::Current()), includeUserNum);
}
// The text follows the culture at the time of writing and Get uses the one at the time of reading,
// so both must agree on the decimal sign.
void ZuGameConfig::Set(std::string_view strName, float fValue, bool includeUserNum) {
    SetText(strName, pf::ToString(fValue, {}, pf::Culture::Current()), includeUserNum);
}
// The spelling must match the exact comparison in the bool Get.
void ZuGameConfig::Set(std::string_view strName, bool bValue, bool includeUserNum) {
    SetText(strName, bValue ? "True" : "False", includeUserNum);
}
void ZuGameConfig::Set(std::string_view strName, std::uint64_t ulValue, bool includeUserNum) {
    SetText(strName, pf::ToString(ulValue, {}, pf::Culture::Current()), includeUserNum);
}
void ZuGameConfig::Set(std::string_view strName, std::int64_t lValue, bool includeUserNum) {
    SetText(strName, pf::ToString(lValue, {}, pf::Culture::Current()), includeUserNum);
}
void ZuGameConfig::Set(std::string_view strName, std::uint32_t uiValue, bool includeUserNum) {
    SetText(strName, pf::ToString(uiValue, {}, pf::Culture::Current()), includeUserNum);
}

// The other Get overloads all start here, so a missing or unreadable entry ends them before they
// touch the caller's value.
bool ZuGameConfig::Get(std::string_view strName, std::string& strValue, bool includeUserNum) {
    std::optional<std::string> text = ReadText(strName, includeUserNum);
    if (!text) return false;
    strValue = std::move(*text);
    return true;
}

// False means no readable entry. A stored "12.5" is readable but not an integer, so it gives 0 and
// true, replacing the caller's default.
bool ZuGameConfig::Get(std::string_view strName, std::int32_t& iValue, bool includeUserNum) {
    std::string text;
    if (!Get(strName, text, includeUserNum)) return false;
    std::int32_t parsed = 0;
    iValue = pf::TryParseInt32(text, parsed, pf::NumberStyles::Integer, pf::Culture::Current()) ? parsed : 0;
    return true;
}

bool ZuGameConfig::Get(std::string_view strName, float& fValue, bool includeUserNum) {
    std::string text;
    if (!Get(strName, text, includeUserNum)) return false;
    float parsed = 0.f;
    fValue = pf::TryParseSingle(text, parsed, pf::kFloatStyles, pf::Culture::Current()) ? parsed : 0.f;
    return true;
}

// Any readable text other than "True", including "true" or "1", gives false as the value while the
// call returns true.
bool ZuGameConfig::Get(std::string_view strName, bool& bValue, bool includeUserNum) {
    std::string text;
    if (!Get(strName, text, includeUserNum)) return false;
    bValue = text == "True";
    return true;
}

bool ZuGameConfig::Get(std::string_view strName, std::uint64_t& ulValue, bool includeUserNum) {
    std::string text;
    if (!Get(strName, text, includeUserNum)) return false;
    std::uint64_t parsed = 0;
    ulValue = ParseUInt64InCulture(text, parsed, pf::Culture::Current()) ? parsed : 0;
    return true;
}

bool ZuGameConfig::Get(std::string_view strName, std::int64_t& lValue, bool includeUserNum) {
    std::string text;
    if (!Get(strName, text, includeUserNum)) return false;
    std::int64_t parsed = 0;
    lValue = pf::TryParseInt64(text, parsed, pf::NumberStyles::Integer, pf::Culture::Current()) ? parsed : 0;
    return true;
}

bool ZuGameConfig::Get(std::string_view strName, std::uint32_t& uiValue, bool includeUserNum) {
    std::string text;
    if (!Get(strName, text, includeUserNum)) return false;
    std::int64_t parsed = 0;
    // Parses in 64 bits and then checks the range, so the cast cannot wrap: 4294967295 is kept,
    // 4294967296 and -1 become 0.
    const bool ok = pf::TryParseInt64(text, parsed, pf::NumberStyles::Integer, pf::Culture::Current()) && parsed >= 0 &&
                    parsed <= std::numeric_limits<std::uint32_t>::max();
    uiValue = ok ? static_cast<std::uint32_t>(parsed) : 0u;
    return true;
}

bool ZuGameConfig::Get(std::string_view strName, pf::DateTime& dtValue, bool includeUserNum) {
    std::string text;
    if (!Get(strName, text, includeUserNum)) return false;
    // No setter takes a date, so the text comes from one of the text setters.
    dtValue = pf::DateTime::TryParse(text, pf::Culture::Current()).value_or(pf::DateTime::MinValue);
    return true;
}

// Unlike Get, this discards the caller's previous value even when the entry is missing.
bool ZuGameConfig::TryGet(std::string_view strName, std::string& strValue, bool includeUserNum) {
    strValue.clear();
    return Get(strName, strValue, includeUserNum);
}
bool ZuGameConfig::TryGet(std::string_view strName, std::int32_t& intValue, bool includeUserNum) {
    intValue = 0;
    return Get(strName, intValue, includeUserNum);
}
bool ZuGameConfig::TryGet(std::string_view strName, float& floatValue, bool includeUserNum) {
    floatValue = 0.f;
    return Get(strName, floatValue, includeUserNum);
}
bool ZuGameConfig::TryGet(std::string_view strName, bool& boolValue, bool includeUserNum) {
    boolValue = false;
    return Get(strName, boolValue, includeUserNum);
}
bool ZuGameConfig::TryGet(std::string_view strName, std::int64_t& longValue, bool includeUserNum) {
    longValue = 0;
    return Get(strName, longValue, includeUserNum);
}

// Removes the entry of whoever is signed in now; the same setting of other users stays.
void ZuGameConfig::Delete(std::string_view strName, bool includeUserNum) {
    const std::string storeKey = StoreKey(strName, includeUserNum);
    if (pf::PlayerPrefs::HasKey(storeKey)) pf::PlayerPrefs::DeleteKey(storeKey);
}

// Neither the setters nor Delete call this, so a caller that needs a change on storage at once
// calls it afterwards.
void ZuGameConfig::Save() { pf::PlayerPrefs::Save(); }
