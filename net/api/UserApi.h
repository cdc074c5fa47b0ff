#pragma once
// The player's account endpoints: sign-in (device log-in, provider
// authentication, guest check), the account settings, nicknames, withdrawal,
// battle histories and records, the honour ranking of a past season, the
// potential skills, the character play counts, the free point-currency
// draw, the first-purchase event, the attendance event list and the advert
// revival.
//
// Builders (lower-case or plain names) form the path, start the request and
// return it; the caller hands it to RequestDelegate with the reply record
// named beside the builder. Wrappers (Request...) run the family of
// net/api/EndpointApi.h and apply their replies to the player state through
// its roles (net/api/Net*.h).
//
// Text from users or servers goes into a path as one escaped segment
// (ApiConstants::PathSegment). A builder whose path holds the signed-in
// user's number sends nothing before sign-in: it logs and returns none.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Goods.h"
#include "data/records/ModelRecords.h"
#include "data/records/ProvideResult.h"
#include "data/records/SocialRecords.h"
#include "data/records/User.h"
#include "net/api/PerkApi.h"
#include "net/api/Session.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Json.h"

namespace Tolvane::Http {
class HttpRequest;
}
namespace pf::kits {
class LoginToken;
}

// The kinds of user setting. Only Push to VoiceLanguage travel to the
// server; the others name local settings of the settings pages.
PF_ENUM(UserSettingType, std::int32_t, (None, 0), (Push, 1), (TermArgee, 2), (Bgm, 3), (Fx, 4), (LastWord, 5),
        (WatchWord, 6), (AppLanguage, 7), (VoiceLanguage, 8), (TutorialProgress, 9), (Local_Overlay, 10),
        (Local_Social, 11), (Local_Cache, 12), (Live2D, 13), (MatchingVibration, 14), (SkillEffect, 15),
        (VeteranAlert, 16), (InviteRoom, 17), (AddFriend, 18), (NotchUI, 19), (InvenTypeAutoChange, 20));


// One settings change: the server's eight settings by kind, each a boolean or
// a text (none: no value). Built from the user record, changed with
// SetProperty, sent by UserApi::modify.
class UserModifyModel {
public:
    using Value = std::variant<bool, std::string>;

    explicit UserModifyModel(const Duskwarden::Model::User& user);

    // None, or a kind outside the eight, is logged and changes nothing. A
    // value of another type than the stored one is converted to it (the
    // text "true" to a boolean); one that does not convert throws
    // pf::FormatException to the caller.
    void SetProperty(UserSettingType settingType, const std::optional<Value>& value);
    // The stored value as T (bool or std::string); a missing kind, a missing
    // value or another type is logged and gives T's default.
    template <class T>
    T GetProperty(UserSettingType settingType) const;

private:
    std::map<UserSettingType, std::optional<Value>> map_;
};

class UserApi {
public:
    UserApi() = delete;

    using AuthProvider = Duskwarden::Model::AuthProvider;

    // --- reply records: every field travels under its own name ---

    // The game account behind a provider account (userNum 0: none).
    struct UserIdentity {
        std::int64_t userNum = 0;
        Duskwarden::Model::AuthProvider authProvider = Duskwarden::Model::AuthProvider::NONE;
        std::string id;
        std::string email;
        std::string accessToken;
    };
    struct UserLoginInfo {
        UserIdentity userIdentity;
    };
    struct IsGuestResult {
        bool isGuest = false;
        UserIdentity userIdentity;
    };
    struct LoginResult {
        Duskwarden::Model::User user;
        UserIdentity userIdentity;
        std::string encryptedUserNum;
        // The runner rebuilds the session header from it (ApiRequestHandler).
        Session session;
        bool serverCheck = false;
        pf::DateTime serverCheckBegin;
        pf::DateTime serverCheckEnd;
        std::string userStatus; // "BLOCK" for a suspended account
        pf::DateTime userRestrictionEndDtm;

        // The maintenance period as one line for the maintenance notice.
        std::string GetTimeMsg() const;
    };
    struct WholeNickname {
        std::string nickname;
        std::int64_t userNum = 0;
        pf::DateTime lastLogin;
    };
    // No fields: the reply is kept whole.
    struct WithdrawalResult : Duskwarden::Model::ModelRawRecord {};
    struct ModifyResult {
        Duskwarden::Model::User user;
    };
    struct ExistNickNameResult {
        bool purchaseResult = false;
    };
    struct NicknameModifyResult {
        std::string nickname;
    };
    // The code that moves this account to another device, and the seconds
    // it stays valid.
    struct ValidationCode {
        std::string validationCode;
        float validTimeLeft = 0.0f;
    };
    struct ReceiveValidation {
        bool success = false;
    };
    struct HistoriesResult {
        bool newRequestArrived = false;
        std::vector<Duskwarden::Model::BattleHistory> battleHistories;
    };
    struct RecordResult {
        Duskwarden::Model::BattleRecord battleRecord;
        std::vector<Duskwarden::Model::Character> characters;
    };
    struct RecordCharacterResult {
        Duskwarden::Model::BattleRecord battleRecord;
    };
    struct PotentialChangeResult {
        Duskwarden::Model::User user;
    };
    struct newPostResult {
        Duskwarden::Model::User user;
    };
    struct AdResult {
        Duskwarden::Model::User user;
        Duskwarden::Model::Character character;
    };
    struct HonorResult {
        std::vector<Duskwarden::Model::Honor> honor;
    };
    struct RankBonusResult {
        std::optional<Duskwarden::Model::Goods> goods;
        Duskwarden::Model::User user;
    };
    struct ChangePotentialSkillResult {
        std::int32_t activatedPotentialSkillId = 0;
    };
    struct PotentialSkillListResult {
        std::vector<Duskwarden::Model::UserPotentialSkill> list;
        std::vector<PerkApi::PerkPreset> perkList;
    };
    struct CharacterPlayCountResult {
        std::optional<pf::JsonValue> characterPlayCount;
    };
    struct FreeVpRouletteResult {
        Duskwarden::Model::ProvideResult ProvideResult; // the key is spelled with a capital P
        pf::DateTime lastFreeVpRouletteDtm;
    };
    struct FreeVpRouletteTimeResult {
        std::int32_t remainTime = 0; // seconds until the next free draw; below 1: one is available
    };
    // A reply without its record (or its list) leaves it none, so the
    // caller keeps what it holds.
    struct FirstIAPEventRewardResult {
        std::optional<Duskwarden::Model::AttendanceEventRecord> attendanceEventRecord;
        Duskwarden::Model::ProvideResult provideResult;
        Duskwarden::Model::Promotion userPromotion;
    };
    struct EventListResult {
        std::optional<std::vector<Duskwarden::Model::AttendanceEventRecord>> attendanceEventRecords;
    };

    using RequestPtr = std::shared_ptr<Tolvane::Http::HttpRequest>;
    using TokenPtr = std::shared_ptr<const pf::kits::LoginToken>;
    template <class T>
    using Callback = std::function<void(const T&)>;
    // The wrappers that call back after an error too: none after an HTTP or
    // decoding failure, the decoded record (possibly empty) after a server code.
    template <class T>
    using AlwaysCallback = std::function<void(const std::optional<T>&)>;

    // --- builders ---

    // POST "/isGuest" {"encryptedUserNum", "machineNum"}: IsGuestResult.
    static RequestPtr IsGuest(const std::string& encryptedUserNum);
    // POST "/login" {"encryptedUserNum", "machineNum"}: LoginResult.
    static RequestPtr login(const std::string& encryptedUserNum);
    // POST "/authenticate": LoginResult. The body is "authProvider" (the
    // provider's number), "userNum", "machineNum" (the device's identifier),
    // then every entry of the token's attribute map in its order; a null
    // token adds none.
    static RequestPtr authenticate(std::int32_t authProvider, const TokenPtr& authToken, std::int64_t userNum);
    // POST "/users/authProvider/token" with the same body: UserLoginInfo.
    static RequestPtr checkServerEmail(std::int32_t authProvider, const TokenPtr& authToken, std::int64_t userNum);
    // GET "/users/{userNum}/checkUserNum".
    static RequestPtr checkUserNum(std::int32_t userNum);
    // POST "/users/{userNum}" with the eight settings: ModifyResult.
    static RequestPtr modify(std::int64_t userNum, const UserModifyModel& user);
    // POST "/users/{userNum}" with the settings, the active character, the
    // tutorial progress and the nickname.
    static RequestPtr makeNickName(std::int64_t userNum, std::int64_t activeCharacterNum, bool receivePushMsg,
                                   bool termsAgree, bool bgm, bool soundEffect, const std::string& lastWord,
                                   const std::string& watchWord, const std::string& appLanguage,
                                   std::int32_t tutorialProgress, const std::string& nickname);
    // POST "/users/{own}/nickname", the nickname as a JSON string: NicknameModifyResult.
    static RequestPtr modifyShopNickName(const std::string& nickName);
    // POST "/users/{own}/initNickname", the same body: NicknameModifyResult.
    static RequestPtr createNickname(const std::string& nickName);
    // POST "/users/{own}/nickname/duplicationCheck", the same body: ExistNickNameResult.
    static RequestPtr checkExistNickName(const std::string& nickName);
    // GET "/users/{own}/sendValidationCode": ValidationCode.
    static RequestPtr sendValidationCode();
    // GET "/users/{own}/receiveValidationCode/{code}", the code one escaped
    // segment (and hidden in the request log): ReceiveValidation.
    static RequestPtr receiveValidationCode(std::string_view code);
    // POST "/withdrawal/{own}", the user's own nickname as a JSON string: WithdrawalResult.
    static RequestPtr Withdrawal();
    // GET "/users/{userNum}/histories": HistoriesResult.
    static RequestPtr histories(std::int64_t userNum);
    // POST "/users/{userNum}/leave", an empty JSON string: ModifyResult.
    static RequestPtr leave(std::int64_t userNum);
    // GET "/users/{userNum}/record/{characterNum}".
    static RequestPtr characterRecord(std::int32_t userNum, std::int32_t characterNum);
    // GET "/users/{userNum}/search".
    static RequestPtr newPostArrived(std::int64_t userNum);
    // GET "/rankings/honor/{season}/{region name}": HonorResult.
    static RequestPtr honorInLastSeason(std::int32_t season, Duskwarden::Model::RankingBattleRegion::ZuE_REGION region);
    // GET "/battle/watingReward/{userNum}/{count}".
    static RequestPtr rankWaitingRoom(std::int64_t userNum, std::int32_t count);
    // GET "/users/{userNum}/changePotentialSkill/{skillId}": ChangePotentialSkillResult.
    static RequestPtr changePotentialSkill(std::int64_t userNum, std::int32_t skillId);
    // GET "/users/{userNum}/potentialSkillList": PotentialSkillListResult.
    static RequestPtr GetPotentialSkillList(std::int64_t userNum);
    // GET "/users/playCount": CharacterPlayCountResult.
    static RequestPtr characterPlayCount();
    // GET "/users/freeVpRoulette": FreeVpRouletteResult.
    static RequestPtr freeVpRoulette();
    // GET "/users/remainFreeVpRouletteTime": FreeVpRouletteTimeResult.
    static RequestPtr FreeVpRouletteTime();
    // GET "/users/firstInAppEvent/{goods sub type}": FirstIAPEventRewardResult.
    static RequestPtr RequestFirstIAPEvent(const std::string& goodsSubType);
    // GET "/event/list": EventListResult.
    static RequestPtr EventList();
    // GET "/users/{own}/freeRevival/{characterClass}": AdResult.
    static RequestPtr AdView(std::int32_t characterClass);
    // GET "/users/{own}/updateAdCount".
    static RequestPtr UpdateAdCount();

    // --- wrappers ---

    // The settings of the signed-in user record, sent as they are.
    static void RequestModify(Callback<ModifyResult> callback);
    static void RequestAdView(std::int32_t characterClass, Callback<AdResult> callback);
    // No overlay is shown (it is hidden all the same). On success the lists
    // become the player's potential skills and perk presets.
    static void RequestPotentialList(Callback<PotentialSkillListResult> callback);
    // On success the user record's activatedPotentialSkillId becomes the
    // reply's, then the callback runs. On an error the message is logged and
    // the box "사용할 수 없는 잠재력" (one OK button) shows; no callback.
    static void RequestChangePotentialSkill(std::int32_t skillId, Callback<ChangePotentialSkillResult> callback);
    // On success the user record's last free draw time becomes the reply's
    // and the callback gets the first single grant of the draw.
    static void RequestFreeVpRoulette(Callback<Duskwarden::Model::ProvideResult> callback);
    static void RequestFreeVpRouletteTime(Callback<FreeVpRouletteTimeResult> callback);
    static void RequestHonorList(std::int32_t season, Duskwarden::Model::RankingBattleRegion::ZuE_REGION region,
                                 AlwaysCallback<HonorResult> callback);
    static void RequestFirstIAPEventReward(const std::string& goodsSubType,
                                           AlwaysCallback<FirstIAPEventRewardResult> callback);
    static void RequestEventList(AlwaysCallback<EventListResult> callback);
};

PF_JSON_FIELDS(UserApi::UserIdentity, userNum, authProvider, id, email, accessToken);
PF_JSON_FIELDS(UserApi::UserLoginInfo, userIdentity);
PF_JSON_FIELDS(UserApi::IsGuestResult, isGuest, userIdentity);
PF_JSON_FIELDS(UserApi::LoginResult, user, userIdentity, encryptedUserNum, session, serverCheck,
               PF_JSON_WITH(serverCheckBegin, "serverCheckBegin", pf::JsonEpochMs),
               PF_JSON_WITH(serverCheckEnd, "serverCheckEnd", pf::JsonEpochMs), userStatus,
               PF_JSON_WITH(userRestrictionEndDtm, "userRestrictionEndDtm", pf::JsonEpochMs));
PF_JSON_FIELDS(UserApi::WholeNickname, nickname, userNum, PF_JSON_WITH(lastLogin, "lastLogin", pf::JsonEpochMs));
PF_JSON_FIELDS(UserApi::ModifyResult, user);
PF_JSON_FIELDS(UserApi::ExistNickNameResult, purchaseResult);
PF_JSON_FIELDS(UserApi::ValidationCode, validationCode, validTimeLeft);
PF_JSON_FIELDS(UserApi::ReceiveValidation, success);
PF_JSON_FIELDS(UserApi::NicknameModifyResult, nickname);
PF_JSON_FIELDS(UserApi::HistoriesResult, newRequestArrived, battleHistories);
PF_JSON_FIELDS(UserApi::RecordResult, battleRecord, characters);
PF_JSON_FIELDS(UserApi::RecordCharacterResult, battleRecord);
PF_JSON_FIELDS(UserApi::PotentialChangeResult, user);
PF_JSON_FIELDS(UserApi::newPostResult, user);
PF_JSON_FIELDS(UserApi::AdResult, user, character);
PF_JSON_FIELDS(UserApi::HonorResult, honor);
PF_JSON_FIELDS(UserApi::RankBonusResult, goods, user);
PF_JSON_FIELDS(UserApi::ChangePotentialSkillResult, activatedPotentialSkillId);
PF_JSON_FIELDS(UserApi::PotentialSkillListResult, list, perkList);
PF_JSON_FIELDS(UserApi::CharacterPlayCountResult, characterPlayCount);
PF_JSON_FIELDS(UserApi::FreeVpRouletteResult, ProvideResult,
               PF_JSON_WITH(lastFreeVpRouletteDtm, "lastFreeVpRouletteDtm", pf::JsonEpochMs));
PF_JSON_FIELDS(UserApi::FreeVpRouletteTimeResult, remainTime);
PF_JSON_FIELDS(UserApi::FirstIAPEventRewardResult, attendanceEventRecord, provideResult, userPromotion);
PF_JSON_FIELDS(UserApi::EventListResult, attendanceEventRecords);
