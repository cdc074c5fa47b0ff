#pragma once
// The typed front of the encrypted preference store: each setting the
// application keeps on the device, with its key, type, scope and default.
// Every entry is a ZuGameConfig entry, so the keys here are the names before
// hashing, and per-user entries get "_" and the signed-in user's number.
//
// An absent entry reads as the default of its setting, and so does one that
// cannot be decrypted (ZuGameConfig logs it). Bool getters with the default
// true are true until "False" is stored; with the default false they are true
// only for a stored "True".
//
// Key texts: an enumeration value stands as its member name ("Zividu",
// "PACK"; an undefined value as its decimal digits), an integer in decimal.
// Removing an SMS-login value or the stored user number writes the empty text;
// the entry stays.
//
// The shop-history setters take the record's fields (product id, begin time)
// rather than the data model's records, which the core cannot include.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/app/ZuSingleton.h"
#include "core/config/ModelEnums.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Json.h"

// The IP location lookup's result, stored as JSON under "ipLocationCode"
// (keys are the field names; the time in ISO 8601). The start-up's IP locator
// reuses this record.
struct SaveIpLocationModel {
    std::string locationCode;
    pf::DateTime saveTime;
};
PF_JSON_FIELDS(SaveIpLocationModel, locationCode, saveTime);

// The same lookup's address and provider, stored as JSON under "ipAdditionalData".
struct SaveIpAdditionalModel {
    std::string ip;
    std::string isp;
};
PF_JSON_FIELDS(SaveIpAdditionalModel, ip, isp);

class ZuUserConfig : public ZuSingleton<ZuUserConfig> {
public:
    using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;
    using GoodsType = Duskwarden::Model::GoodsType;

    // --- display, sound and battle options ---
    float GetVolumeBGM(); // "VolumeBGM", 1.0
    void SaveVolumeBGM(float volume);
    float GetVolumeFX(); // "VolumeFX", 1.0
    void SaveVolumeFX(float volume);
    float GetVolumeVoice(); // "VolumeVoice", 1.0
    void SaveVolumeVoice(float volume);
    float GetNotch(); // "NotchValue", 0.0
    void SaveNotch(float notch);
    float GetLobbyBlur(); // "LobbyBlurValue", 0.8
    void SaveLobbyBlur(float blur);
    bool GetDisplayCutout(); // "DisplayCutout", false
    void SetDisplayCutout(bool isOn);
    bool GetFirstContactDisplayCutout(); // "FirstContact", false
    void SetFirstContactDisplayCutout(); // stores true
    bool GetOverlayOption();             // "Overlay", true
    void SetOverlayOption(bool isOn);
    bool GetMatchingVibration(); // "MatchingVibration", true
    void SetMatchingVibration(bool isOn);
    bool GetLive2DOption(); // "Live2D", true
    void SetLive2DOption(bool isOn);
    // "PVELive2D": the stored flag when there is one (and remembered);
    // otherwise whether the device has 4000 MB of memory or more, asked anew
    // each time.
    bool GetPVELive2DOption();
    // The remembered flag once GetPVELive2DOption has read a stored one,
    // otherwise GetPVELive2DOption().
    bool p_isPVELive2D();
    // Stores the flag and updates the remembered one; the next p_isPVELive2D
    // still reads the store.
    void SetPVELive2DOption(bool isOn);
    bool GetIngameEffectOption(); // "Effect", true
    void SetIngameEffectOption(bool isOn);
    bool GetIngameButtonTrigger(); // "ButtonTrigger", false
    void SetIngameButtonTrigger(bool isOn);
    bool GetIngameVeteranPopupOption(); // "VeteranAlert", true
    void SetIngameVeteranPopupOption(bool isOn);
    bool GetIngameInvenTypeAutoChange(); // "InvenTypeAutoChange", true
    void SetIngameInvenTypeAutoChange(bool isOn);
    // "UseNewNavi", false; global or per user as the caller asks.
    bool GetUseNewNavi(bool includeUserNum = false);
    bool HasKeyUseNewNavi(bool includeUserNum = false);
    void SetUseNewNavi(bool isOn, bool includeUserNum = false);
    // "FilteringSortTyp" (sic): the stored member name; NONE when absent or not
    // exactly a member name.
    ZuE_FilteringSortType GetFilteringSortTyp();
    void SetFilteringSortType(ZuE_FilteringSortType type);

    // --- account and sign-in ---
    // "EncryptedUserNum": empty when no account is known on this device.
    std::string GetEncryptedUserNum();
    void SaveEncryptedUserNum(std::string_view encryptedUserNum);
    void RemoveEncryptedUserNum();
    bool GetOldUser(); // "oldUser", false
    void SetOldUser(bool isOld);
    std::int32_t GetDormantAccountDays(); // "DormantAccountDays", 0
    void SetDormantAccountDays(std::int32_t days);
    std::int32_t GetTransferAccountSaveDay(); // "TransferAccountSaveDay", 0
    void SetTransferAccountSaveDay(std::int32_t day);
    bool GetExistTransferAccountAuth(); // "ExistTransferAccountAuth", false
    void SetExistTransferAccountAuth(bool exists);
    std::string GetMobtechLoginType(); // "MobtechLoginType", empty
    void SaveMobtechLoginType(std::string_view loginType);
    void RemoveMobtechLoginType();
    std::string GetMobtechSMS_Zone(); // "MobtecSMSZone", empty
    void SaveMobtechSMS_Zone(std::string_view zone);
    void RemoveMobtechSMS_Zone();
    std::string GetMobtechSMS_Phone(); // "MobtecSMSPhone", empty
    void SaveMobtechSMS_Phone(std::string_view phone);
    void RemoveMobtechSMS_Phone();
    std::string GetMobtechSMS_Token(); // "MobtecSMSToken", empty
    void SaveMobtechSMS_Token(std::string_view token);
    void RemoveMobtechSMS_Token();
    // "ipLocationCode" / "ipAdditionalData": none when absent or not the record's JSON.
    std::optional<SaveIpLocationModel> GetIpLocation();
    void SaveIpLocationCode(const SaveIpLocationModel& model);
    std::optional<SaveIpAdditionalModel> GetIpAdditionalData();
    void SaveIpAdditionalData(const SaveIpAdditionalModel& model);

    // --- progress flags and per-user state ---
    // "Tutotial_" (sic) and the tutorial code, global, false.
    bool GetTutorialInfo(std::int32_t key);
    void SetTutorialInfo(std::int32_t key, bool complete);
    // "{nickname}_{key}", global: true while nobody is signed in, else the
    // stored flag (false when absent). The setter does nothing while nobody is
    // signed in.
    bool GetPvECompleteTutorial(std::string_view key);
    void SetPvETutorial(std::string_view key, bool isPlaying);
    // "PvEPrologue", global: true as soon as the entry exists.
    bool GetPvEPrologue();
    void SetPvEPrologue(bool isShown);
    // "StartingItemSet_Weapon_{class}" / "StartingItemSet_Armor_{class}", per
    // user, item codes, 0 when unset.
    std::int32_t GetStartingWeapon(CharacterClass characterClass);
    std::int32_t GetStartingArmor(CharacterClass characterClass);
    std::pair<std::int32_t, std::int32_t> GetStartingSet(CharacterClass characterClass); // (weapon, armour)
    void SetStartingWeapon(CharacterClass characterClass, std::int32_t itemCode);
    void SetStartingArmor(CharacterClass characterClass, std::int32_t itemCode);
    // WEAPON sets the weapon, ARMOR the armour, any other type nothing.
    void SetStartingSet(ZuE_StartingSetType setType, CharacterClass characterClass, std::int32_t itemCode);
    void SetStartingSet(CharacterClass characterClass, std::int32_t weapon, std::int32_t armor);
    // Per user: the day as "yyyy-MM-dd", empty when never stored.
    std::string GetLatestShownFirstIAPEventDay();
    void SetLatestShownFirstIAPEventDay(pf::DateTime dateTime);
    std::string GetLatestShowGemAccumulateEventDay();
    void SetLatestShowGemAccumulateEventDay(pf::DateTime dateTime);
    // "CodexRedDotInfo", per user, stored unchanged.
    std::string GetCodexRedDotInfo();
    void SetCodexRedDotInfo(std::string_view info);
    // "NoticeList", global: the image hashes of notices already seen, a .NET
    // List<string> in the binary serializer's form, in Base64. A stored list
    // that cannot be read counts as empty (logged); AddNotice then starts a
    // new one.
    bool IsExistNotice(std::string_view imageHash);
    void AddNotice(std::string_view imageHash);

    // --- shop history (global; the shop uses only the goods type PACK) ---
    std::int32_t GetNewProductHistoryCount(GoodsType goodsType); // "NewProductHistoryCount_{type}"
    void SetNewProductHistoryCount(GoodsType goodsType, std::int32_t count);
    std::string GetNewProductHistory(GoodsType goodsType, std::int32_t index); // "NewProduct_{type}_{index}"
    // True when the stored id is not empty.
    bool TryGetNewProductHistory(GoodsType goodsType, std::int32_t index, std::string& productId);
    void SetNewProductHistory(GoodsType goodsType, std::int32_t index, std::string_view productId);
    // A new-product marker: its id, its begin time in ticks (0 when it has
    // none) and the count index + 1.
    void SetNewProductHistory(GoodsType goodsType, std::int32_t index, std::string_view productId,
                              std::optional<pf::DateTime> beginDtm);
    // "NewProductTime_{type}_{index}": the date of the stored ticks, the
    // earliest date when absent.
    pf::DateTime GetNewProductTimeHistory(GoodsType goodsType, std::int32_t index);
    // True when the time is not the earliest date.
    bool TryGetNewProductTimeHistory(GoodsType goodsType, std::int32_t index, pf::DateTime& dateTime);
    void SetNewProductTimeHistory(GoodsType goodsType, std::int32_t index, std::int64_t ticks);
    void SetNewProductTimeHistory(GoodsType goodsType, std::int32_t index, pf::DateTime dateTime);
    // Deletes the entries below the stored count, then stores the count 0.
    void ClearNewProductHistory(GoodsType goodsType);

    std::int32_t GetPromotionHistoryCount(); // "PromotionHistoryCount"
    void SetPromotionHistoryCount(std::int32_t count);
    std::string GetPromotionHistory(std::int32_t index); // "Promotion_{index}"
    bool TryGetPromotionHistory(std::int32_t index, std::string& productId);
    void SetPromotionHistory(std::int32_t index, std::string_view productId);
    void SetPromotionHistory(std::int32_t index, std::string_view productId, std::optional<pf::DateTime> beginDtm);
    pf::DateTime GetPromotionTimeHistory(std::int32_t index); // "PromotionTime_{index}"
    bool TryGetPromotionTimeHistory(std::int32_t index, pf::DateTime& dateTime);
    void SetPromotionTimeHistory(std::int32_t index, std::int64_t ticks);
    void SetPromotionTimeHistory(std::int32_t index, pf::DateTime dateTime);
    void ClearPromotionHistory();

    // Shop notices nothing reads yet.
    // "NewDailyItem": the stored flag; when absent, stores false and says false.
    bool IsReadDailyItem();
    void SaveNewDailyItem(bool isRead);
    // "DailyTime": when absent, first stores the current UTC time + 9 h + 1 day;
    // empty or unreadable text gives the earliest date.
    pf::DateTime GetDailyDateTime();
    void SetDailyDateTime(pf::DateTime dateTime);
    // "ReadNewShop": whether the stored text is the application's version.
    // Decided: with no version known (no player of dw::CoreServer) the
    // shop counts as unread and nothing is stored.
    bool IsReadNewShop();
    void SaveNewShop(bool isRead); // the argument is not used

private:
    friend class ZuSingleton<ZuUserConfig>;
    ZuUserConfig() = default;

    bool _initPVELive2DOption = false;
    bool _isPVELive2D = false;
};
