/*
 * Stores the run save's typed values as encrypted text through ZuGameConfig, using a separate
 * passphrase and always the per-user key. Setters format the value and pass through
 * SetRunSaveText; typed getters fetch the text through the string Get and then parse it. The
 * entries lie in the same preference store as the settings, so there is no save step here:
 * ZuGameConfig::Save writes both.
 */
#include "core/config/ZuPvEGameConfig.h"

#include <limits>

#include "core/config/ZuGameConfig.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/NumberFormat.h"
#include "platform/lib/NumberParse.h"

namespace {

// Every run-save entry belongs to the signed-in user.
constexpr bool kPerUser = true;

// The one write path of this class. It reads the passphrase at each call, so a change through
// SetEncodeKey applies from the next write on.
void SetRunSaveText(std::string_view strName, std::string_view text) {
    ZuGameConfig::SetText(ZuPvEGameConfig::EncodeKey(), strName, text, kPerUser);
}

} // namespace

// Independent of ZuGameConfig's passphrase: setting one leaves the other as it was. Entries
// already written are not converted.
void ZuPvEGameConfig::SetEncodeKey(std::string_view passphrase) {
    if (passphrase.empty()) throw pf::ArgumentException("[ZuPvEGameConfig] the passphrase must not be empty");
    s_strEncodeKey = std::string(passphrase);
}

// The key carries no trace of the passphrase, so a run-save name must differ from the per-user
// setting names of ZuGameConfig; an equal name would address the same entry.
bool ZuPvEGameConfig::HasKey(std::string_view strName) { return ZuGameConfig::HasKey(strName, kPerUser); }

void ZuPvEGameConfig::Set(std::string_view strName, std::string_view strValue) { SetRunSaveText(strName, strValue); }
void ZuPvEGameConfig::Set(std::string_view strName, std::int32_t iValue) {
    SetRunSaveText(strName, pf::ToString(iValue, {}, pf::Culture::Current()));
}
// Written in the current culture, which must still have the same decimal sign when the value is
// read back.
void ZuPvEGameConfig::Set(std::string_view strName, float fValue) {
    SetRunSaveText(strName, pf::ToString(fValue, {}, pf::Culture::Current()));
}
// The bool Get compares with exactly "True", so this spelling is part of the stored form.
void ZuPvEGameConfig::Set(std::string_view strName, bool bValue) { SetRunSaveText(strName, bValue ? "True" : "False"); }
void ZuPvEGameConfig::Set(std::string_view strName, std::uint64_t ulValue) {
    SetRunSaveText(strName, pf::ToString(ulValue, {}, pf::Culture::Current()));
}
void ZuPvEGameConfig::Set(std::string_view strName, std::int64_t lValue) {
    SetRunSaveText(strName, pf::ToString(lValue, {}, pf::Culture::Current()));
}
void ZuPvEGameConfig::Set(std::string_view strName, std::uint32_t uiValue) {
    SetRunSaveText(strName, pf::ToString(uiValue, {}, pf::Culture::Current()));
}

// The typed getters depend on this returning false before they assign anything, which is how the
// caller's default survives a missing entry.
bool ZuPvEGameConfig::Get(std::string_view strName, std::string& strValue) {
    return ZuGameConfig::GetText(s_strEncodeKey, strName, strValue, kPerUser);
}

bool ZuPvEGameConfig::Get(std::string_view strName, std::int32_t& iValue) {
    std::string text;
    if (!Get(strName, text)) return false;
    std::int32_t parsed = 0;
    // A readable text that is no integer overwrites the caller's value with 0 and still counts as
    // found.
    iValue = pf::TryParseInt32(text, parsed, pf::NumberStyles::Integer, pf::Culture::Current()) ? parsed : 0;
    return true;
}

bool ZuPvEGameConfig::Get(std::string_view strName, float& fValue) {
    std::string text;
    if (!Get(strName, text)) return false;
    float parsed = 0.f;
    fValue = pf::TryParseSingle(text, parsed, pf::kFloatStyles, pf::Culture::Current()) ? parsed : 0.f;
    return true;
}

bool ZuPvEGameConfig::Get(std::string_view strName, bool& bValue) {
    std::string text;
    if (!Get(strName, text)) return false;
    bValue = text == "True";
    return true;
}

bool ZuPvEGameConfig::Get(std::string_view strName, std::uint64_t& ulValue) {
    std::string text;
    if (!Get(strName, text)) return false;
    std::uint64_t parsed = 0;
    // Uses ZuGameConfig's parser so that both classes accept the same range, up to
    // 18446744073709551615.
    ulValue = ZuGameConfig::TryParseUInt64(text, parsed) ? parsed : 0;
    return true;
}

bool ZuPvEGameConfig::Get(std::string_view strName, std::int64_t& lValue) {
    std::string text;
    if (!Get(strName, text)) return false;
    std::int64_t parsed = 0;
    lValue = pf::TryParseInt64(text, parsed, pf::NumberStyles::Integer, pf::Culture::Current()) ? parsed : 0;
    return true;
}

bool ZuPvEGameConfig::Get(std::string_view strName, std::uint32_t& uiValue) {
    std::string text;
    if (!Get(strName, text)) return false;
    std::int64_t parsed = 0;
    // The 64-bit parse leaves room to detect values outside the unsigned 32-bit range: 4294967296
    // and -1 both give 0 instead of wrapping.
    const bool ok = pf::TryParseInt64(text, parsed, pf::NumberStyles::Integer, pf::Culture::Current()) && parsed >= 0 &&
                    parsed <= std::numeric_limits<std::uint32_t>::max();
    uiValue = ok ? static_cast<std::uint32_t>(parsed) : 0u;
    return true;
}

bool ZuPvEGameConfig::Get(std::string_view strName, pf::DateTime& dtValue) {
    std::string text;
    if (!Get(strName, text)) return false;
    // A text that is no date gives MinValue, so a caller sees true together with the earliest
    // date.
    dtValue = pf::DateTime::TryParse(text, pf::Culture::Current()).value_or(pf::DateTime::MinValue);
    return true;
}

// Affects only the run save of the user signed in at this moment.
void ZuPvEGameConfig::Delete(std::string_view strName) { ZuGameConfig::Delete(strName, kPerUser); }
