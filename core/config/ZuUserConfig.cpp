/*
 * Turns typed settings into entries of ZuGameConfig and back. Simple getters go through the small
 * helpers below, which seed a default and let the store overwrite it; the matching setters write
 * the same key in the same scope. Richer values travel as text: JSON for the IP records, Base64
 * for the notice list, member names for enumerations. The shop histories are runs of numbered
 * entries beside a stored count, and clearing depends on that count. The remembered PVELive2D flag
 * is the one value kept in the object; the rest is asked of the store on each call.
 */
#include "core/config/ZuUserConfig.h"

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CoreServer.h"
#include "core/app/CorePlayerData.h"
#include "core/config/ZuGameConfig.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SystemInfo.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/NrbfStringList.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZuE_CharacterClass;

// The result of Get is ignored on purpose: the default put into the variable is what remains when
// the store has nothing to give. This holds only as long as Get leaves its output alone in that
// case. GetBool, GetInt and GetText work the same way.
float GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    ZuGameConfig::Get(key, value);
    return value;
}

// includeUserNum picks between the global entry and the signed-in user's own one. The two are
// separate entries, so a getter and its setter must pass the same value to meet.
bool GetBool(std::string_view key, bool defaultValue, bool includeUserNum = false) {
    bool value = defaultValue;
    ZuGameConfig::Get(key, value, includeUserNum);
    return value;
}

// The default is fixed at 0, so a caller cannot tell an absent entry from a stored 0. That suits
// counts, where both mean nothing is recorded.
std::int32_t GetInt(std::string_view key, bool includeUserNum = false) {
    std::int32_t value = 0;
    ZuGameConfig::Get(key, value, includeUserNum);
    return value;
}

std::string GetText(std::string_view key, bool includeUserNum = false) {
    std::string value;
    ZuGameConfig::Get(key, value, includeUserNum);
    return value;
}

// Folds two cases into one empty result: no CorePlayerData role present, and a role that reports
// no signed-in player. Callers then need a single check before they use the nickname.
std::optional<dw::SignedInPlayer> SignedIn() {
    if (auto* data = dw::RoleOf<dw::CorePlayerData>()) return data->SignedIn();
    return std::nullopt;
}

// The date of stored ticks. Ticks outside the calendar (only damage writes
// them) read as the earliest date rather than raising.
pf::DateTime DateOfTicks(std::int64_t ticks, std::string_view key) {
    // Both ends of the calendar are accepted: 0 gives the earliest date and MaxTicks itself still
    // converts. Only -1 and below, or MaxTicks + 1 and above, take the warning path.
    if (ticks < 0 || ticks > pf::DateTime::MaxTicks) {
        ZuLogger::LogWarning("[ZuUserConfig] \"" + std::string(key) + "\" holds ticks outside the calendar (" +
                             std::to_string(ticks) + "); read as the earliest date");
        return pf::DateTime::MinValue;
    }
    return pf::DateTime(ticks);
}

// An absent entry, stored ticks of 0 and ticks outside the calendar end in the same MinValue. The
// TryGet...TimeHistory methods rely on this when they use MinValue as the sign for "no time".
pf::DateTime GetTimeHistory(const std::string& key) {
    std::int64_t ticks = 0;
    if (!ZuGameConfig::TryGet(key, ticks)) return pf::DateTime::MinValue;
    return DateOfTicks(ticks, key);
}

// These builders are shared by the getters, setters and clearing loops, so the key text is decided
// in one place. For PACK and index 2 the pair is "NewProduct_PACK_2" and "NewProductTime_PACK_2".
// The type goes in by its member name, so renaming a member of the enumeration would leave entries
// already stored under the old name unreachable.
std::string NewProductKey(GoodsType type, std::int32_t index) { return pf::Format("NewProduct_{0}_{1}", type, index); }
std::string NewProductTimeKey(GoodsType type, std::int32_t index) {
    return pf::Format("NewProductTime_{0}_{1}", type, index);
}
// One count per goods type, so clearing one type leaves the others untouched. Promotions have no
// type and share the single count named by kPromotionCount.
std::string NewProductCountKey(GoodsType type) { return pf::Format("NewProductHistoryCount_{0}", type); }
std::string PromotionKey(std::int32_t index) { return pf::Format("Promotion_{0}", index); }
std::string PromotionTimeKey(std::int32_t index) { return pf::Format("PromotionTime_{0}", index); }
constexpr std::string_view kPromotionCount = "PromotionHistoryCount";

std::string StartingWeaponKey(ZuE_CharacterClass c) { return pf::Format("StartingItemSet_Weapon_{0}", c); }
std::string StartingArmorKey(ZuE_CharacterClass c) { return pf::Format("StartingItemSet_Armor_{0}", c); }

constexpr std::string_view kNoticeList = "NoticeList";

// The stored notice list; an empty one when there is none or it cannot be read.
pf::NrbfStringList ReadNoticeList(const std::string& text) {
    try {
        // A decoding failure is turned into an empty list here, so the notice methods need no
        // error handling of their own: a lookup then finds nothing, and an addition starts from an
        // empty list.
        return pf::NrbfStringList::FromBase64(text);
    } catch (const pf::Exception& error) {
        ZuLogger::LogWarning("[ZuUserConfig] the stored notice list cannot be read (" + error.FullText() +
                             "); taken as empty");
        return {};
    }
}

// Json.NET gives null for an empty or "null" text; the record is then none too.
bool IsNullJson(std::string_view text) {
    // The emptiness test must come first, because front() on an empty view is undefined. A text of
    // blanks only is consumed whole here and ends as empty.
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text.empty() || text == "null";
}

// Shared reader of the JSON records. Absent, null and malformed entries all give an empty
// optional, but only a malformed one is logged, through failureFormat, whose {0} receives the
// error text. The stored entry is left as it is after a failure, so the next call parses and logs
// again.
template <class Model>
std::optional<Model> ReadJsonModel(std::string_view key, std::string_view failureFormat) {
    std::string text;
    if (!ZuGameConfig::Get(key, text) || IsNullJson(text)) return std::nullopt;
    try {
        return pf::FromJson<Model>(text);
    } catch (const std::exception& error) {
        ZuLogger::LogError(failureFormat, std::string(error.what()));
        return std::nullopt;
    }
}

} // namespace

// --- display, sound and battle options ---

float ZuUserConfig::GetVolumeBGM() { return GetFloat("VolumeBGM", 1.0f); }
void ZuUserConfig::SaveVolumeBGM(float volume) { ZuGameConfig::Set("VolumeBGM", volume); }
float ZuUserConfig::GetVolumeFX() { return GetFloat("VolumeFX", 1.0f); }
void ZuUserConfig::SaveVolumeFX(float volume) { ZuGameConfig::Set("VolumeFX", volume); }
float ZuUserConfig::GetVolumeVoice() { return GetFloat("VolumeVoice", 1.0f); }
void ZuUserConfig::SaveVolumeVoice(float volume) { ZuGameConfig::Set("VolumeVoice", volume); }
float ZuUserConfig::GetNotch() { return GetFloat("NotchValue", 0.0f); }
void ZuUserConfig::SaveNotch(float notch) { ZuGameConfig::Set("NotchValue", notch); }
float ZuUserConfig::GetLobbyBlur() { return GetFloat("LobbyBlurValue", 0.8f); }
void ZuUserConfig::SaveLobbyBlur(float blur) { ZuGameConfig::Set("LobbyBlurValue", blur); }

bool ZuUserConfig::GetDisplayCutout() { return GetBool("DisplayCutout", false); }
void ZuUserConfig::SetDisplayCutout(bool isOn) { ZuGameConfig::Set("DisplayCutout", isOn); }
bool ZuUserConfig::GetFirstContactDisplayCutout() { return GetBool("FirstContact", false); }
// Works one way: this class writes only true under this key, so once it is set no method here
// turns it back.
void ZuUserConfig::SetFirstContactDisplayCutout() { ZuGameConfig::Set("FirstContact", true); }
bool ZuUserConfig::GetOverlayOption() { return GetBool("Overlay", true); }
void ZuUserConfig::SetOverlayOption(bool isOn) { ZuGameConfig::Set("Overlay", isOn); }
bool ZuUserConfig::GetMatchingVibration() { return GetBool("MatchingVibration", true); }
void ZuUserConfig::SetMatchingVibration(bool isOn) { ZuGameConfig::Set("MatchingVibration", isOn); }
bool ZuUserConfig::GetLive2DOption() { return GetBool("Live2D", true); }
void ZuUserConfig::SetLive2DOption(bool isOn) { ZuGameConfig::Set("Live2D", isOn); }

bool ZuUserConfig::GetPVELive2DOption() {
    bool stored = false;
    // The result of Get matters here, unlike in GetBool: a stored false must win over the memory
    // test below, and the value alone could not separate it from an absent entry.
    if (ZuGameConfig::Get("PVELive2D", stored)) {
        _isPVELive2D = stored;
        // Set only when a stored choice was found. The memory-based answer is deliberately not
        // remembered, so p_isPVELive2D keeps coming back here until a choice exists.
        _initPVELive2DOption = true;
        return stored;
    }
    // Without a choice of the player's, the rigs run on devices with 4 GB or more.
    const int memory = pf::SystemInfo::SystemMemorySize();
    // Integer division, so the logged figure is rounded down: 3999 is logged as 3GB and 4096 as
    // 4GB.
    ZuLogger::Log("<=========================== Live2D Option Memory Size : {0}GB", memory / 1000);
    // 3999 gives false and 4000 gives true. The test uses the full number, not the rounded one in
    // the log.
    return memory > 3999;
}

// Saves the store lookup after the first stored read. From then on it follows the remembered flag,
// so a write to "PVELive2D" that bypasses SetPVELive2DOption would not be noticed here.
bool ZuUserConfig::p_isPVELive2D() { return _initPVELive2DOption ? _isPVELive2D : GetPVELive2DOption(); }

void ZuUserConfig::SetPVELive2DOption(bool isOn) {
    ZuGameConfig::Set("PVELive2D", isOn);
    // Keeps the remembered flag in step with the store. Without it, p_isPVELive2D would go on
    // returning the earlier choice once a stored one had been read.
    _isPVELive2D = isOn;
}

bool ZuUserConfig::GetIngameEffectOption() { return GetBool("Effect", true); }
void ZuUserConfig::SetIngameEffectOption(bool isOn) { ZuGameConfig::Set("Effect", isOn); }
bool ZuUserConfig::GetIngameButtonTrigger() { return GetBool("ButtonTrigger", false); }
void ZuUserConfig::SetIngameButtonTrigger(bool isOn) { ZuGameConfig::Set("ButtonTrigger", isOn); }
bool ZuUserConfig::GetIngameVeteranPopupOption() { return GetBool("VeteranAlert", true); }
void ZuUserConfig::SetIngameVeteranPopupOption(bool isOn) { ZuGameConfig::Set("VeteranAlert", isOn); }
bool ZuUserConfig::GetIngameInvenTypeAutoChange() { return GetBool("InvenTypeAutoChange", true); }
void ZuUserConfig::SetIngameInvenTypeAutoChange(bool isOn) { ZuGameConfig::Set("InvenTypeAutoChange", isOn); }

bool ZuUserConfig::GetUseNewNavi(bool includeUserNum) { return GetBool("UseNewNavi", false, includeUserNum); }
// Tells "not chosen yet" from "switched off", which GetUseNewNavi cannot do, as it answers false
// to both.
bool ZuUserConfig::HasKeyUseNewNavi(bool includeUserNum) { return ZuGameConfig::HasKey("UseNewNavi", includeUserNum); }
void ZuUserConfig::SetUseNewNavi(bool isOn, bool includeUserNum) {
    ZuGameConfig::Set("UseNewNavi", isOn, includeUserNum);
}

ZuE_FilteringSortType ZuUserConfig::GetFilteringSortTyp() {
    std::string name;
    if (!ZuGameConfig::Get("FilteringSortTyp", name)) return ZuE_FilteringSortType::NONE;
    // Exactly a member name: no other letter case, no number.
    return PfEnumTable(ZuE_FilteringSortType{}).FindName(name).value_or(ZuE_FilteringSortType::NONE);
}

// Writes the name that GetFilteringSortTyp looks up. An undefined value would be written as
// digits, which match no member name, so it would read back as NONE.
void ZuUserConfig::SetFilteringSortType(ZuE_FilteringSortType type) {
    ZuGameConfig::Set("FilteringSortTyp", PfEnumTable(type).ToString(type));
}

// --- account and sign-in ---

std::string ZuUserConfig::GetEncryptedUserNum() { return GetText("EncryptedUserNum"); }
void ZuUserConfig::SaveEncryptedUserNum(std::string_view encryptedUserNum) {
    ZuGameConfig::Set("EncryptedUserNum", encryptedUserNum);
}
void ZuUserConfig::RemoveEncryptedUserNum() { ZuGameConfig::Set("EncryptedUserNum", std::string_view()); }

bool ZuUserConfig::GetOldUser() { return GetBool("oldUser", false); }
void ZuUserConfig::SetOldUser(bool isOld) { ZuGameConfig::Set("oldUser", isOld); }
std::int32_t ZuUserConfig::GetDormantAccountDays() { return GetInt("DormantAccountDays"); }
void ZuUserConfig::SetDormantAccountDays(std::int32_t days) { ZuGameConfig::Set("DormantAccountDays", days); }
std::int32_t ZuUserConfig::GetTransferAccountSaveDay() { return GetInt("TransferAccountSaveDay"); }
void ZuUserConfig::SetTransferAccountSaveDay(std::int32_t day) { ZuGameConfig::Set("TransferAccountSaveDay", day); }
bool ZuUserConfig::GetExistTransferAccountAuth() { return GetBool("ExistTransferAccountAuth", false); }
void ZuUserConfig::SetExistTransferAccountAuth(bool exists) { ZuGameConfig::Set("ExistTransferAccountAuth", exists); }

std::string ZuUserConfig::GetMobtechLoginType() { return GetText("MobtechLoginType"); }
void ZuUserConfig::SaveMobtechLoginType(std::string_view loginType) {
    ZuGameConfig::Set("MobtechLoginType", loginType);
}
void ZuUserConfig::RemoveMobtechLoginType() { ZuGameConfig::Set("MobtechLoginType", std::string_view()); }
// The keys of the Zone, Phone and Token entries begin with "MobtecSMS", spelled differently from
// the method names and from "MobtechLoginType". Keep the spelling as it is, or values already on
// devices would no longer be found.
std::string ZuUserConfig::GetMobtechSMS_Zone() { return GetText("MobtecSMSZone"); }
void ZuUserConfig::SaveMobtechSMS_Zone(std::string_view zone) { ZuGameConfig::Set("MobtecSMSZone", zone); }
void ZuUserConfig::RemoveMobtechSMS_Zone() { ZuGameConfig::Set("MobtecSMSZone", std::string_view()); }
std::string ZuUserConfig::GetMobtechSMS_Phone() { return GetText("MobtecSMSPhone"); }
void ZuUserConfig::SaveMobtechSMS_Phone(std::string_view phone) { ZuGameConfig::Set("MobtecSMSPhone", phone); }
void ZuUserConfig::RemoveMobtechSMS_Phone() { ZuGameConfig::Set("MobtecSMSPhone", std::string_view()); }
std::string ZuUserConfig::GetMobtechSMS_Token() { return GetText("MobtecSMSToken"); }
void ZuUserConfig::SaveMobtechSMS_Token(std::string_view token) { ZuGameConfig::Set("MobtecSMSToken", token); }
void ZuUserConfig::RemoveMobtechSMS_Token() { ZuGameConfig::Set("MobtecSMSToken", std::string_view()); }

std::optional<SaveIpLocationModel> ZuUserConfig::GetIpLocation() {
    return ReadJsonModel<SaveIpLocationModel>("ipLocationCode",
                                              "[GlobalData.GetIPLocation] DeserializeObject is falied. msg = {0}");
}
void ZuUserConfig::SaveIpLocationCode(const SaveIpLocationModel& model) {
    ZuGameConfig::Set("ipLocationCode", pf::ToJson(model));
}
std::optional<SaveIpAdditionalModel> ZuUserConfig::GetIpAdditionalData() {
    return ReadJsonModel<SaveIpAdditionalModel>(
        "ipAdditionalData", "[GlobalData.GetIpAdditionalData] DeserializeObject is falied. msg = {0}");
}
void ZuUserConfig::SaveIpAdditionalData(const SaveIpAdditionalModel& model) {
    ZuGameConfig::Set("ipAdditionalData", pf::ToJson(model));
}

// --- progress flags and per-user state ---

bool ZuUserConfig::GetTutorialInfo(std::int32_t key) { return GetBool(pf::Format("Tutotial_{0}", key), false); }
void ZuUserConfig::SetTutorialInfo(std::int32_t key, bool complete) {
    ZuGameConfig::Set(pf::Format("Tutotial_{0}", key), complete);
}

bool ZuUserConfig::GetPvECompleteTutorial(std::string_view key) {
    const std::optional<dw::SignedInPlayer> player = SignedIn();
    // With nobody signed in there is no nickname to build the key from, so the answer is true and
    // the tutorial counts as complete.
    if (!player) return true;
    // The nickname is part of the key: for nickname "Ann" and key "Intro" the entry is
    // "Ann_Intro". The flag is therefore tied to the name, and under a changed nickname the lookup
    // starts from an absent entry, which reads as false.
    return GetBool(pf::Format("{0}_{1}", player->nickname, key), false);
}

void ZuUserConfig::SetPvETutorial(std::string_view key, bool isPlaying) {
    const std::optional<dw::SignedInPlayer> player = SignedIn();
    if (!player) return;
    ZuGameConfig::Set(pf::Format("{0}_{1}", player->nickname, key), isPlaying);
}

bool ZuUserConfig::GetPvEPrologue() { return ZuGameConfig::HasKey("PvEPrologue"); }
void ZuUserConfig::SetPvEPrologue(bool isShown) { ZuGameConfig::Set("PvEPrologue", isShown); }

// The true passed here and in the three related accessors selects the per-user entry. All four
// must agree, otherwise a saved item code would go to one entry and be read from another.
std::int32_t ZuUserConfig::GetStartingWeapon(CharacterClass characterClass) {
    return GetInt(StartingWeaponKey(characterClass), true);
}
std::int32_t ZuUserConfig::GetStartingArmor(CharacterClass characterClass) {
    return GetInt(StartingArmorKey(characterClass), true);
}
std::pair<std::int32_t, std::int32_t> ZuUserConfig::GetStartingSet(CharacterClass characterClass) {
    return {GetStartingWeapon(characterClass), GetStartingArmor(characterClass)};
}
void ZuUserConfig::SetStartingWeapon(CharacterClass characterClass, std::int32_t itemCode) {
    ZuGameConfig::Set(StartingWeaponKey(characterClass), itemCode, true);
}
void ZuUserConfig::SetStartingArmor(CharacterClass characterClass, std::int32_t itemCode) {
    ZuGameConfig::Set(StartingArmorKey(characterClass), itemCode, true);
}
void ZuUserConfig::SetStartingSet(ZuE_StartingSetType setType, CharacterClass characterClass, std::int32_t itemCode) {
    if (setType == ZuE_StartingSetType::WEAPON)
        SetStartingWeapon(characterClass, itemCode);
    else if (setType == ZuE_StartingSetType::ARMOR)
        SetStartingArmor(characterClass, itemCode);
}
// Two independent writes, one per slot. A 0 for either one is stored as a value, and reads back
// the same as a slot that was never set.
void ZuUserConfig::SetStartingSet(CharacterClass characterClass, std::int32_t weapon, std::int32_t armor) {
    SetStartingWeapon(characterClass, weapon);
    SetStartingArmor(characterClass, armor);
}

std::string ZuUserConfig::GetLatestShownFirstIAPEventDay() { return GetText("LatestShownFirstIAPEventDay", true); }
// Keeps only the day; the time of day is dropped. A caller comparing it with the getter's text has
// to format its own day with the same pattern and culture for the two strings to match.
void ZuUserConfig::SetLatestShownFirstIAPEventDay(pf::DateTime dateTime) {
    ZuGameConfig::Set("LatestShownFirstIAPEventDay", dateTime.ToString("yyyy-MM-dd", pf::Culture::Current()), true);
}
std::string ZuUserConfig::GetLatestShowGemAccumulateEventDay() {
    return GetText("LatestShowGemAccumulateEventDay", true);
}
void ZuUserConfig::SetLatestShowGemAccumulateEventDay(pf::DateTime dateTime) {
    ZuGameConfig::Set("LatestShowGemAccumulateEventDay", dateTime.ToString("yyyy-MM-dd", pf::Culture::Current()), true);
}

std::string ZuUserConfig::GetCodexRedDotInfo() { return GetText("CodexRedDotInfo", true); }
void ZuUserConfig::SetCodexRedDotInfo(std::string_view info) { ZuGameConfig::Set("CodexRedDotInfo", info, true); }

bool ZuUserConfig::IsExistNotice(std::string_view imageHash) {
    std::string text;
    if (!ZuGameConfig::Get(kNoticeList, text)) return false;
    return ReadNoticeList(text).Contains(imageHash);
}

// Reads the whole list, adds one hash and writes the whole list back, since the store holds it as
// a single text.
void ZuUserConfig::AddNotice(std::string_view imageHash) {
    pf::NrbfStringList list;
    std::string text;
    if (ZuGameConfig::Get(kNoticeList, text)) list = ReadNoticeList(text);
    // A known hash ends the call before any write, so the list keeps one copy of each hash added
    // here and the entry is not rewritten needlessly.
    if (list.Contains(imageHash)) return;
    list.Add(std::string(imageHash));
    ZuGameConfig::Set(kNoticeList, list.ToBase64());
}

// --- shop history ---

std::int32_t ZuUserConfig::GetNewProductHistoryCount(GoodsType goodsType) {
    return GetInt(NewProductCountKey(goodsType));
}
void ZuUserConfig::SetNewProductHistoryCount(GoodsType goodsType, std::int32_t count) {
    ZuGameConfig::Set(NewProductCountKey(goodsType), count);
}
std::string ZuUserConfig::GetNewProductHistory(GoodsType goodsType, std::int32_t index) {
    return GetText(NewProductKey(goodsType, index));
}
// productId is overwritten even when the result is false; it is then empty, so a caller's earlier
// value does not survive a miss.
bool ZuUserConfig::TryGetNewProductHistory(GoodsType goodsType, std::int32_t index, std::string& productId) {
    productId = GetNewProductHistory(goodsType, index);
    return !productId.empty();
}
void ZuUserConfig::SetNewProductHistory(GoodsType goodsType, std::int32_t index, std::string_view productId) {
    ZuGameConfig::Set(NewProductKey(goodsType, index), productId);
}
// Writes a whole marker in three steps. The count becomes index + 1 whatever it was before, so
// markers should be written in rising order from 0: indexes 0, 1, 2 leave a count of 3, but
// rewriting index 0 afterwards would lower it to 1 and put indexes 1 and 2 out of reach of
// clearing.
void ZuUserConfig::SetNewProductHistory(GoodsType goodsType, std::int32_t index, std::string_view productId,
                                        std::optional<pf::DateTime> beginDtm) {
    SetNewProductHistory(goodsType, index, productId);
    // A marker without a begin time stores 0 rather than skipping the write, which replaces any
    // time left from an earlier marker at this index. The 0 reads back as the earliest date, so
    // TryGetNewProductTimeHistory returns false.
    SetNewProductTimeHistory(goodsType, index, beginDtm ? beginDtm->Ticks() : std::int64_t{0});
    SetNewProductHistoryCount(goodsType, index + 1);
}
pf::DateTime ZuUserConfig::GetNewProductTimeHistory(GoodsType goodsType, std::int32_t index) {
    return GetTimeHistory(NewProductTimeKey(goodsType, index));
}
bool ZuUserConfig::TryGetNewProductTimeHistory(GoodsType goodsType, std::int32_t index, pf::DateTime& dateTime) {
    dateTime = GetNewProductTimeHistory(goodsType, index);
    return dateTime != pf::DateTime::MinValue;
}
void ZuUserConfig::SetNewProductTimeHistory(GoodsType goodsType, std::int32_t index, std::int64_t ticks) {
    ZuGameConfig::Set(NewProductTimeKey(goodsType, index), ticks);
}
// Converts to ticks and hands over to the integer overload, so there is one place that writes the
// time entry. Ticks do not depend on the device culture, unlike the text kept for "DailyTime".
void ZuUserConfig::SetNewProductTimeHistory(GoodsType goodsType, std::int32_t index, pf::DateTime dateTime) {
    SetNewProductTimeHistory(goodsType, index, dateTime.Ticks());
}
void ZuUserConfig::ClearNewProductHistory(GoodsType goodsType) {
    // The count has to be read before it is reset, because it is the only record of how many
    // entries exist. With a count of 3, indexes 0, 1 and 2 are deleted; a count of 0 or below
    // deletes nothing.
    const std::int32_t count = GetNewProductHistoryCount(goodsType);
    for (std::int32_t index = 0; index < count; ++index) {
        ZuGameConfig::Delete(NewProductKey(goodsType, index));
        ZuGameConfig::Delete(NewProductTimeKey(goodsType, index));
    }
    SetNewProductHistoryCount(goodsType, 0);
}

std::int32_t ZuUserConfig::GetPromotionHistoryCount() { return GetInt(kPromotionCount); }
void ZuUserConfig::SetPromotionHistoryCount(std::int32_t count) { ZuGameConfig::Set(kPromotionCount, count); }
std::string ZuUserConfig::GetPromotionHistory(std::int32_t index) { return GetText(PromotionKey(index)); }
bool ZuUserConfig::TryGetPromotionHistory(std::int32_t index, std::string& productId) {
    productId = GetPromotionHistory(index);
    return !productId.empty();
}
void ZuUserConfig::SetPromotionHistory(std::int32_t index, std::string_view productId) {
    ZuGameConfig::Set(PromotionKey(index), productId);
}
// Promotion counterpart of the new-product marker, under the same rule: the last index written
// decides the count, so write from 0 upwards.
void ZuUserConfig::SetPromotionHistory(std::int32_t index, std::string_view productId,
                                       std::optional<pf::DateTime> beginDtm) {
    SetPromotionHistory(index, productId);
    SetPromotionTimeHistory(index, beginDtm ? beginDtm->Ticks() : std::int64_t{0});
    SetPromotionHistoryCount(index + 1);
}
pf::DateTime ZuUserConfig::GetPromotionTimeHistory(std::int32_t index) {
    return GetTimeHistory(PromotionTimeKey(index));
}
// False covers a promotion stored without a begin time as well as an index with no time entry;
// dateTime holds the earliest date in both cases.
bool ZuUserConfig::TryGetPromotionTimeHistory(std::int32_t index, pf::DateTime& dateTime) {
    dateTime = GetPromotionTimeHistory(index);
    return dateTime != pf::DateTime::MinValue;
}
void ZuUserConfig::SetPromotionTimeHistory(std::int32_t index, std::int64_t ticks) {
    ZuGameConfig::Set(PromotionTimeKey(index), ticks);
}
void ZuUserConfig::SetPromotionTimeHistory(std::int32_t index, pf::DateTime dateTime) {
    SetPromotionTimeHistory(index, dateTime.Ticks());
}
// Deletes id and time together for each index below the count, then resets the count. Resetting it
// first would leave the loop nothing to delete.
void ZuUserConfig::ClearPromotionHistory() {
    const std::int32_t count = GetPromotionHistoryCount();
    for (std::int32_t index = 0; index < count; ++index) {
        ZuGameConfig::Delete(PromotionKey(index));
        ZuGameConfig::Delete(PromotionTimeKey(index));
    }
    SetPromotionHistoryCount(0);
}

// --- shop notices ---

bool ZuUserConfig::IsReadDailyItem() {
    bool isRead = false;
    if (ZuGameConfig::Get("NewDailyItem", isRead)) return isRead;
    SaveNewDailyItem(false);
    return false;
}
void ZuUserConfig::SaveNewDailyItem(bool isRead) { ZuGameConfig::Set("NewDailyItem", isRead); }

pf::DateTime ZuUserConfig::GetDailyDateTime() {
    // Seeds the entry once; later calls return the same stored moment until SetDailyDateTime
    // replaces it. For example, a first call at 20:00 UTC on 1 March adds 9 hours to reach 05:00
    // on 2 March, then a day, and stores 05:00 on 3 March.
    if (!ZuGameConfig::HasKey("DailyTime")) SetDailyDateTime(pf::DateTime::UtcNow().AddHours(9).AddDays(1));
    // Even a freshly seeded time is read back from its text, so the result has no finer precision
    // than that text carries.
    const std::string text = GetText("DailyTime");
    // Reached when the entry exists but yields no text. Returning here keeps an empty string from
    // going to Parse and being logged as an error.
    if (text.empty()) return pf::DateTime::MinValue;
    try {
        // Parsed with the current culture because SetDailyDateTime writes in the culture's own
        // format. Text that does not fit the culture in force at reading time ends in the handler
        // below.
        return pf::DateTime::Parse(text, pf::Culture::Current());
    } catch (const pf::Exception& error) {
        ZuLogger::LogError(error.FullText());
        return pf::DateTime::MinValue;
    }
}
void ZuUserConfig::SetDailyDateTime(pf::DateTime dateTime) {
    // The general date text of the device culture.
    ZuGameConfig::Set("DailyTime", dateTime.ToString());
}

bool ZuUserConfig::IsReadNewShop() {
    auto* server = dw::RoleOf<dw::CoreServer>();
    if (!server) return false;
    std::string stored;
    // Compares for equality, not for newer or older: with "1.2.0" stored, a client reporting
    // "1.3.0" sees the shop as unread again until SaveNewShop stores the new version.
    return ZuGameConfig::Get("ReadNewShop", stored) && stored == server->AppClientVersion();
}
void ZuUserConfig::SaveNewShop(bool /*isRead*/) {
    if (auto* server = dw::RoleOf<dw::CoreServer>()) ZuGameConfig::Set("ReadNewShop", server->AppClientVersion());
}
