/*
 * Builds the account requests and, for some of them, also sends them and applies the reply. A
 * builder only composes path and body; a wrapper calls a builder, hands the request to the runner
 * and, when the reply arrives, hides the loading overlay, logs an error, updates the player's
 * records where it has something to store, and then runs the callback. The signed-in user's number
 * and record are looked up at each call, so nothing here remembers who is signed in. Settings take
 * their own path: UserModifyModel copies them from the user record, converts changes to the stored
 * type, and modify turns them into a body.
 */
#include "net/api/UserApi.h"

#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"
#include "core/app/Roles.h"
#include "net/api/ApiConstants.h"
#include "net/api/EndpointApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/SystemInfo.h"
#include "platform/kits/LoginToken.h"
#include "platform/lib/Box.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "platform/lib/Ascii.h"

using Duskwarden::Model::ProvideResult;
using Tolvane::Http::HttpRequestFactory;

namespace {

// The two overloads call each other, a map for its values and a value for a nested map, so one has
// to be declared before the other is defined.
pf::JsonValue ToJson(const pf::kits::AttributeValue& value);

// An empty map gives an empty JSON object, not null. Entries are set in the order the map lists
// them.
pf::JsonValue ToJson(const pf::kits::AttributeMap& map) {
    pf::JsonValue object = pf::JsonValue::Object();
    for (const auto& [key, value] : map.Entries()) object.Set(key, ToJson(value));
    return object;
}

pf::JsonValue ToJson(const pf::kits::AttributeValue& value) {
    using Kind = pf::kits::AttributeValue::Kind;
    switch (value.GetKind()) {
    case Kind::Text: return pf::JsonValue(value.Text());
    case Kind::Number: return pf::JsonValue(value.Number());
    case Kind::Map: return ToJson(value.Map());
    // A null attribute keeps its key in the body with JSON null as the value, since the map
    // overload sets every entry it meets.
    case Kind::Null: break;
    }
    return pf::JsonValue(nullptr);
}

std::string MachineNum() { return pf::SystemInfo::DeviceUniqueIdentifier(); }

// The sign-in body of "/authenticate" and "/users/authProvider/token". A
// token entry under one of the three leading keys replaces its value in
// place: the server reads one value per key.
pf::Box SignInBody(std::int32_t authProvider, const UserApi::TokenPtr& authToken, std::int64_t userNum) {
    pf::JsonValue body = pf::JsonValue::Object();
    // These keys go in before the token's entries, so the token has the last word: with the
    // argument userNum 0 and a token entry userNum 7, the body carries 7. Setting them after the
    // loop would reverse that.
    body.Set("authProvider", pf::JsonValue(authProvider));
    body.Set("userNum", pf::JsonValue(userNum));
    body.Set("machineNum", pf::JsonValue(MachineNum()));
    if (authToken) {
        // The map is returned by value: keep it alive for the loop.
        const pf::kits::AttributeMap attributes = authToken->GetAttributesMap();
        for (const auto& [key, value] : attributes.Entries()) body.Set(key, ToJson(value));
    }
    return pf::Box(std::move(body));
}

// IsGuest and login both send this body, so a key added here reaches both endpoints.
pf::Box EncryptedUserNumBody(const std::string& encryptedUserNum) {
    pf::JsonValue body = pf::JsonValue::Object();
    body.Set("encryptedUserNum", pf::JsonValue(encryptedUserNum));
    body.Set("machineNum", pf::JsonValue(MachineNum()));
    return pf::Box(std::move(body));
}

// A text as the JSON string literal of a body.
pf::Box JsonString(std::string text) { return pf::Box(std::move(text)); }

// The signed-in user's number for a path; none (logged) before sign-in.
std::optional<std::int64_t> Own(std::string_view caller) {
    // The caller's name serves only the log: Own("AdView") reports as "UserApi.AdView". Callers
    // must test the result before using it in a path.
    return dw::endpoint::OwnUserNum("UserApi." + std::string(caller));
}

// POST to "/users/{own}<tail>" with the nickname as a JSON string.
UserApi::RequestPtr OwnNicknamePost(std::string_view caller, std::string_view tail, const std::string& nickName) {
    const std::optional<std::int64_t> own = Own(caller);
    // A null request tells the caller that nothing was built; there is no error object to inspect.
    if (!own) return nullptr;
    // The tail joins the template before the number is filled in, so it must hold no braces of its
    // own. With own number 42 and the tail "/nickname" the path becomes "/users/42/nickname". The
    // nickname travels in the body and needs no path escaping.
    return HttpRequestFactory::Post(ApiConstants::Url("/users/{0}" + std::string(tail), *own), JsonString(nickName));
}

// The family of EndpointApi.h, except that the callback runs after an error
// too, once the error is logged, with what the runner delivered.
template <class T>
void RequestAlways(UserApi::RequestPtr req, UserApi::AlwaysCallback<T> callback) {
    // Without a request there is no reply to wait for, so the callback does not run in this one
    // case. The test comes before ShowLoading, because no handler would follow to hide the overlay
    // again.
    if (!req) return;
    dw::endpoint::ShowLoading();
    RequestDelegate::request<T>(std::move(req), [callback = std::move(callback)](
                                                    std::optional<RequestDelegateError> error, std::optional<T> result) {
        // Hiding comes before the error test, so the overlay goes away on both outcomes and is
        // already gone when the callback opens something of its own.
        dw::endpoint::HideLoading();
        if (error) ZuLogger::LogError(error->message);
        // The result is passed on as an optional, even when it is none, so the callback has to
        // test it before reading a field.
        if (callback) callback(result);
    });
}

} // namespace

// --- UserModifyModel ---

UserModifyModel::UserModifyModel(const Duskwarden::Model::User& user) {
    // These eight entries fix the set of kinds the model knows. SetProperty only changes an entry
    // that exists, so a new server setting needs a line here as well as a key in UserApi::modify.
    map_[UserSettingType::Push] = user.receivePushMsg;
    map_[UserSettingType::TermArgee] = user.termsAgree;
    map_[UserSettingType::Bgm] = user.bgm;
    map_[UserSettingType::Fx] = user.soundEffect;
    map_[UserSettingType::LastWord] = user.lastword;
    map_[UserSettingType::WatchWord] = user.watchword;
    map_[UserSettingType::AppLanguage] = user.appLanguageCode;
    map_[UserSettingType::VoiceLanguage] = user.voiceLanguageCode;
}

namespace {

// Gives the enumerator's name for the log messages of SetProperty and GetProperty.
std::string KindName(UserSettingType type) { return PfEnumTable(type).ToString(type); }

// .NET's Convert.ChangeType between the two value types: a text to a
// boolean as Boolean.Parse reads it, a boolean to "True" or "False".
UserModifyModel::Value ConvertTo(const UserModifyModel::Value& like, const UserModifyModel::Value& value) {
    // Equal alternatives need no conversion, so a text setting takes any text unchanged, including
    // an empty one. Past this line the two types differ, and as Value has just two alternatives, a
    // boolean target means the value is a text. A third alternative in Value would break that
    // reasoning and the std::get calls below.
    if (like.index() == value.index()) return value;
    if (std::holds_alternative<bool>(like)) {
        // The view points into the caller's value, which outlives this call. Trimming and ignoring
        // case let " TRUE " through as true, while "1", "yes" and an empty text reach the throw.
        const std::string_view text = pf::ascii::Trim(std::get<std::string>(value));
        if (pf::ascii::EqualsIgnoreCase(text, "true")) return true;
        if (pf::ascii::EqualsIgnoreCase(text, "false")) return false;
        throw pf::FormatException("String '" + std::get<std::string>(value) + "' was not recognized as a valid Boolean.");
    }
    // The capital first letter is part of the stored text, so code comparing a converted boolean
    // must expect "True", not "true".
    return std::string(std::get<bool>(value) ? "True" : "False");
}

} // namespace

void UserModifyModel::SetProperty(UserSettingType settingType, const std::optional<Value>& value) {
    // No value means the call is dropped, not that the setting is cleared: the entry keeps what it
    // had.
    if (!value) {
        ZuLogger::LogError("[SettingView.UserStting.SetProperty] value is null / type = " + KindName(settingType));
        return;
    }
    const auto found = map_.find(settingType);
    if (found == map_.end()) {
        ZuLogger::LogError("[SettingView.UserStting.SetProperty] not found key / type = " + KindName(settingType));
        return;
    }
    // The stored value decides the type: if Push holds true and the text "false" arrives, the
    // entry becomes the boolean false. An entry without a value has no type to follow and takes
    // the new value as it is. ConvertTo runs before the assignment, so when it throws the old
    // value stays.
    found->second = found->second ? ConvertTo(*found->second, *value) : *value;
}

// Each failed lookup returns T{}, which is false or an empty text, so a caller cannot tell a
// default from a real value except by the log. A missing value is only a warning, as an entry may
// legitimately hold none; an unknown kind or a wrong type is an error.
template <class T>
T UserModifyModel::GetProperty(UserSettingType settingType) const {
    const auto found = map_.find(settingType);
    if (found == map_.end()) {
        ZuLogger::LogError("[SettingView.UserStting.GetProperty] not found key = " + KindName(settingType));
        return T{};
    }
    if (!found->second) {
        ZuLogger::LogWarning("[SettingView.UserStting.GetProperty] value is null /  type = " + KindName(settingType));
        return T{};
    }
    // Reading does not convert, unlike SetProperty: asking for Push as a text gives an empty text,
    // not "True".
    if (!std::holds_alternative<T>(*found->second)) {
        ZuLogger::LogError("[SettingView.UserStting.GetProperty] not matched type = " + KindName(settingType));
        return T{};
    }
    return std::get<T>(*found->second);
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. They match the two alternatives of UserModifyModel::Value.
template bool UserModifyModel::GetProperty<bool>(UserSettingType) const;
template std::string UserModifyModel::GetProperty<std::string>(UserSettingType) const;

// --- LoginResult ---

namespace {

// The date's pieces through the translated "{0}년-{1}월-{2}일-{3:00}:{4:00}".
std::vector<std::string> DatePieces(const std::string& format, const pf::DateTime& date) {
    // The dashes in the translated format are separators, not text to show. Month 3, day 5, hour 9
    // and minute 7 through the Korean format give "3월", "5일" and "09:07" as pieces 1 to 3, with
    // the year in piece 0.
    const std::string text = pf::Format(format, date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute());
    // The list starts with one empty piece so that back() is valid from the first character on. A
    // text without a dash therefore gives one piece, and two dashes in a row give an empty piece
    // between them.
    std::vector<std::string> pieces{std::string()};
    for (const char c : text) {
        if (c == '-') pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

} // namespace

// Both ends of the period are cut into pieces, and the leading pieces that the two ends share are
// left out. Everything runs inside the try, so a translation that cannot be formatted or has too
// few pieces leads to the fixed numeric line, which names only the end and needs no translation.
std::string UserApi::LoginResult::GetTimeMsg() const {
    try {
        const SupportLanguage language = LocalizationDB::language;
        // The Korean format doubles as the lookup key for the translation, so changing a character
        // of it changes which entry is found.
        const std::string format = LocalizationDB::Dynamic("{0}년-{1}월-{2}일-{3:00}:{4:00}");
        const std::vector<std::string> begin = DatePieces(format, serverCheckBegin);
        const std::vector<std::string> end = DatePieces(format, serverCheckEnd);
        // This language uses piece 0 alone, the text before the first dash. A translation without
        // dashes is thus shown whole, and the index logic below, which needs four pieces, is
        // skipped.
        if (language == SupportLanguage::ChineseSimplified) return begin.at(0) + " ~ " + end.at(0);
        // The index of the first piece to show. A period within one day starts at 3 and shows
        // times only, so 9:00 to 11:30 shows "09:00" and "11:30". Another day or month starts at 1
        // and adds month and day; another year starts at 0 and shows all four pieces.
        std::size_t first = 3;
        if (serverCheckBegin.Year() != serverCheckEnd.Year()) first = 0;
        else if (serverCheckBegin.Month() != serverCheckEnd.Month() || serverCheckBegin.Day() != serverCheckEnd.Day())
            first = 1;
        auto join = [first](const std::vector<std::string>& pieces) {
            std::string text;
            // The checked at() matters: with fewer than four pieces it throws std::out_of_range,
            // which the catch below turns into the fallback line, where operator[] would read past
            // the end. Pieces after the fourth are ignored, and each piece is followed by a space.
            for (std::size_t i = first; i <= 3; ++i) text += pieces.at(i) + " ";
            return text;
        };
        return join(begin) + " ~ " + join(end);
    } catch (const std::exception&) {
        // A translation with fewer pieces, or a broken placeholder.
        return pf::Format("~ {0}-{1}-{2} {3:00}:{4:00}", serverCheckEnd.Year(), serverCheckEnd.Month(),
                          serverCheckEnd.Day(), serverCheckEnd.Hour(), serverCheckEnd.Minute());
    }
}

// --- builders ---

UserApi::RequestPtr UserApi::IsGuest(const std::string& encryptedUserNum) {
    // Takes the same stored identifier as login, but asks only whether it belongs to a guest.
    return HttpRequestFactory::Post(ApiConstants::Url("/isGuest"), EncryptedUserNumBody(encryptedUserNum));
}

UserApi::RequestPtr UserApi::login(const std::string& encryptedUserNum) {
    return HttpRequestFactory::Post(ApiConstants::Url("/login"), EncryptedUserNumBody(encryptedUserNum));
}

// The account number is part of the body here, not the path, and can be replaced by a token entry
// of the same name; see SignInBody.
UserApi::RequestPtr UserApi::authenticate(std::int32_t authProvider, const TokenPtr& authToken, std::int64_t userNum) {
    return HttpRequestFactory::Post(ApiConstants::Url("/authenticate"), SignInBody(authProvider, authToken, userNum));
}

UserApi::RequestPtr UserApi::checkServerEmail(std::int32_t authProvider, const TokenPtr& authToken,
                                              std::int64_t userNum) {
    return HttpRequestFactory::Post(ApiConstants::Url("/users/authProvider/token"),
                                    SignInBody(authProvider, authToken, userNum));
}

UserApi::RequestPtr UserApi::checkUserNum(std::int32_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/checkUserNum", userNum));
}

UserApi::RequestPtr UserApi::modify(std::int64_t userNum, const UserModifyModel& user) {
    const std::string watchWord = user.GetProperty<std::string>(UserSettingType::WatchWord);
    ZuLogger::Log("modify [watchWord] = " + watchWord);
    // All eight settings go out on every call, changed or not. One without a value is sent as
    // false or an empty text, GetProperty's default, and is not left out of the body.
    pf::JsonValue body = pf::JsonValue::Object();
    // The type asked for has to match the one the UserModifyModel constructor stored, because a
    // mismatch is logged and sends the default.
    body.Set("receivePushMsg", pf::JsonValue(user.GetProperty<bool>(UserSettingType::Push)));
    body.Set("termsAgree", pf::JsonValue(user.GetProperty<bool>(UserSettingType::TermArgee)));
    body.Set("bgm", pf::JsonValue(user.GetProperty<bool>(UserSettingType::Bgm)));
    body.Set("soundEffect", pf::JsonValue(user.GetProperty<bool>(UserSettingType::Fx)));
    body.Set("lastword", pf::JsonValue(user.GetProperty<std::string>(UserSettingType::LastWord)));
    body.Set("watchword", pf::JsonValue(watchWord));
    body.Set("appLanguageCode", pf::JsonValue(user.GetProperty<std::string>(UserSettingType::AppLanguage)));
    body.Set("voiceLanguageCode", pf::JsonValue(user.GetProperty<std::string>(UserSettingType::VoiceLanguage)));
    return HttpRequestFactory::Post(ApiConstants::Url("/users/{0}", userNum), pf::Box(std::move(body)));
}

UserApi::RequestPtr UserApi::makeNickName(std::int64_t userNum, std::int64_t activeCharacterNum, bool receivePushMsg,
                                          bool termsAgree, bool bgm, bool soundEffect, const std::string& lastWord,
                                          const std::string& watchWord, const std::string& appLanguage,
                                          std::int32_t tutorialProgress, const std::string& nickname) {
    // Posts to the same path as modify but builds its body from plain arguments, so a change to
    // modify's keys does not reach it. It adds activeCharacterNum, tutorialProgress and nickname,
    // and carries no voiceLanguageCode.
    pf::JsonValue body = pf::JsonValue::Object();
    body.Set("activeCharacterNum", pf::JsonValue(activeCharacterNum));
    body.Set("receivePushMsg", pf::JsonValue(receivePushMsg));
    body.Set("termsAgree", pf::JsonValue(termsAgree));
    body.Set("bgm", pf::JsonValue(bgm));
    body.Set("soundEffect", pf::JsonValue(soundEffect));
    body.Set("lastword", pf::JsonValue(lastWord));
    body.Set("watchword", pf::JsonValue(watchWord));
    body.Set("appLanguageCode", pf::JsonValue(appLanguage));
    body.Set("tutorialProgress", pf::JsonValue(tutorialProgress));
    body.Set("nickname", pf::JsonValue(nickname));
    return HttpRequestFactory::Post(ApiConstants::Url("/users/{0}", userNum), pf::Box(std::move(body)));
}

UserApi::RequestPtr UserApi::modifyShopNickName(const std::string& nickName) {
    return OwnNicknamePost("modifyShopNickName", "/nickname", nickName);
}

UserApi::RequestPtr UserApi::createNickname(const std::string& nickName) {
    return OwnNicknamePost("createNickname", "/initNickname", nickName);
}

UserApi::RequestPtr UserApi::sendValidationCode() {
    const std::optional<std::int64_t> own = Own("sendValidationCode");
    if (!own) return nullptr;
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/sendValidationCode", *own));
}

UserApi::RequestPtr UserApi::receiveValidationCode(std::string_view code) {
    const std::optional<std::int64_t> own = Own("receiveValidationCode");
    if (!own) return nullptr;
    return HttpRequestFactory::Get(
        ApiConstants::Url("/users/{0}/receiveValidationCode/{1}", *own, ApiConstants::PathSegment(code)));
}

// Differs from the other two nickname requests only in the path's tail; the name passed first is
// for the log.
UserApi::RequestPtr UserApi::checkExistNickName(const std::string& nickName) {
    return OwnNicknamePost("checkExistNickName", "/nickname/duplicationCheck", nickName);
}

UserApi::RequestPtr UserApi::Withdrawal() {
    const std::optional<std::int64_t> own = Own("Withdrawal");
    if (!own) return nullptr;
    const auto* player = dw::RoleOf<dw::NetSessionData>();
    // The number and the user record come from separate lookups, so the record can be absent
    // although the number is known. The request is then still built, with an empty text in place
    // of the nickname.
    const std::optional<Duskwarden::Model::User> user = player ? player->SignedInUser() : std::nullopt;
    const std::string path = pf::Format("/withdrawal/{0}", *own);
    return HttpRequestFactory::Post(ApiConstants::Url(path), JsonString(user ? user->nickname : ""));
}

UserApi::RequestPtr UserApi::histories(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/histories", userNum));
}

UserApi::RequestPtr UserApi::leave(std::int64_t userNum) {
    // An empty JSON string (two double quotes), not an empty body.
    return HttpRequestFactory::Post(ApiConstants::Url("/users/{0}/leave", userNum), JsonString(""));
}

UserApi::RequestPtr UserApi::characterRecord(std::int32_t userNum, std::int32_t characterNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/record/{1}", userNum, characterNum));
}

UserApi::RequestPtr UserApi::newPostArrived(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/search", userNum));
}

UserApi::RequestPtr UserApi::honorInLastSeason(std::int32_t season,
                                               Duskwarden::Model::RankingBattleRegion::ZuE_REGION region) {
    // The region is written into the path by its enumerator name, so renaming an enumerator
    // changes the address the server sees.
    return HttpRequestFactory::Get(ApiConstants::Url("/rankings/honor/{0}/{1}", season, region));
}

UserApi::RequestPtr UserApi::rankWaitingRoom(std::int64_t userNum, std::int32_t count) {
    return HttpRequestFactory::Get(ApiConstants::Url("/battle/watingReward/{0}/{1}", userNum, count));
}

UserApi::RequestPtr UserApi::changePotentialSkill(std::int64_t userNum, std::int32_t skillId) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/changePotentialSkill/{1}", userNum, skillId));
}

UserApi::RequestPtr UserApi::GetPotentialSkillList(std::int64_t userNum) {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/potentialSkillList", userNum));
}

UserApi::RequestPtr UserApi::characterPlayCount() {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/playCount"));
}

UserApi::RequestPtr UserApi::freeVpRoulette() {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/freeVpRoulette"));
}

UserApi::RequestPtr UserApi::FreeVpRouletteTime() {
    return HttpRequestFactory::Get(ApiConstants::Url("/users/remainFreeVpRouletteTime"));
}

UserApi::RequestPtr UserApi::RequestFirstIAPEvent(const std::string& goodsSubType) {
    // The sub type is the server's text: one escaped segment.
    return HttpRequestFactory::Get(
        ApiConstants::Url("/users/firstInAppEvent/{0}", ApiConstants::PathSegment(goodsSubType)));
}

UserApi::RequestPtr UserApi::EventList() { return HttpRequestFactory::Get(ApiConstants::Url("/event/list")); }

// Returns none before sign-in, which RequestAdView tests; another caller has to do the same.
UserApi::RequestPtr UserApi::AdView(std::int32_t characterClass) {
    const std::optional<std::int64_t> own = Own("AdView");
    if (!own) return nullptr;
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/freeRevival/{1}", *own, characterClass));
}

UserApi::RequestPtr UserApi::UpdateAdCount() {
    const std::optional<std::int64_t> own = Own("UpdateAdCount");
    if (!own) return nullptr;
    return HttpRequestFactory::Get(ApiConstants::Url("/users/{0}/updateAdCount", *own));
}

// --- wrappers ---

void UserApi::RequestModify(Callback<ModifyResult> callback) {
    const std::optional<std::int64_t> own = Own("RequestModify");
    const auto* player = dw::RoleOf<dw::NetSessionData>();
    const std::optional<Duskwarden::Model::User> user = player ? player->SignedInUser() : std::nullopt;
    // Either lookup may come back empty, and then nothing is sent and the callback does not run.
    if (!own || !user) return;
    // The model can be a temporary because modify reads every setting into the body before it
    // returns.
    dw::endpoint::Request<ModifyResult>(modify(*own, UserModifyModel(*user)), std::move(callback));
}

void UserApi::RequestAdView(std::int32_t characterClass, Callback<AdResult> callback) {
    RequestPtr req = AdView(characterClass);
    // No request means no user number; AdView has already logged that, so this returns quietly
    // without running the callback.
    if (!req) return;
    dw::endpoint::Request<AdResult>(std::move(req), std::move(callback));
}

void UserApi::RequestPotentialList(Callback<PotentialSkillListResult> callback) {
    const std::optional<std::int64_t> own = Own("RequestPotentialList");
    if (!own) return;
    // No overlay is shown for this list; the handler hides it all the same.
    RequestDelegate::request<PotentialSkillListResult>(
        GetPotentialSkillList(*own), [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                                     std::optional<PotentialSkillListResult> result) {
            // Harmless when no overlay is up, but an overlay that another request has shown
            // meanwhile is subject to this call too.
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::LogError(error->message);
                return;
            }
            // A reply can come without an error and still without a record; the stored lists then
            // stay as they were.
            if (!result) return;
            // Both lists are stored before the callback runs, so the callback may read them from
            // the player's records. If the role is absent the storing is skipped, yet the callback
            // still gets the result.
            if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->SetPotentialList(result->list);
            if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->SetPerkPresetList(result->perkList);
            if (callback) callback(*result);
        });
}

void UserApi::RequestChangePotentialSkill(std::int32_t skillId, Callback<ChangePotentialSkillResult> callback) {
    const std::optional<std::int64_t> own = Own("RequestChangePotentialSkill");
    if (!own) return;
    dw::endpoint::ShowLoading();
    RequestDelegate::request<ChangePotentialSkillResult>(
        changePotentialSkill(*own, skillId),
        [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                         std::optional<ChangePotentialSkillResult> result) {
            dw::endpoint::HideLoading();
            // An error ends here: the stored skill stays unchanged, and the player is told through
            // the message box when one exists.
            if (error) {
                ZuLogger::LogError(error->message);
                if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                    box->ShowMessageFromGameText("사용할 수 없는 잠재력", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
                return;
            }
            if (!result) return;
            // The id stored is the one the server reports as active, not the skillId that was
            // asked for.
            if (auto* records = dw::RoleOf<dw::NetPlayerRecords>())
                records->SetActivatedPotentialSkillId(result->activatedPotentialSkillId);
            if (callback) callback(*result);
        });
}

void UserApi::RequestFreeVpRoulette(Callback<ProvideResult> callback) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<FreeVpRouletteResult>(
        freeVpRoulette(), [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                          std::optional<FreeVpRouletteResult> result) {
            dw::endpoint::HideLoading();
            // A missing result is treated like an error but leaves no log line, since there is no
            // error to report.
            if (error || !result) {
                if (error) ZuLogger::LogError("[FreeRoulette] UserApi.freeVpRoulette is failed.");
                return;
            }
            // The draw time is stored before the grants are looked at, so it is updated even when
            // the reply holds no grant and the callback is skipped.
            if (auto* records = dw::RoleOf<dw::NetPlayerRecords>()) records->SetLastFreeVpRouletteDtm(result->lastFreeVpRouletteDtm);
            // A reference into the result, valid only while this handler runs; the callback
            // receives its entry by reference and must copy what it wants to keep.
            const std::vector<ProvideResult>& grants = result->ProvideResult.results;
            // Decided: a reply without a single grant has nothing to hand
            // on; it is logged and the callback does not run.
            if (grants.empty()) {
                ZuLogger::LogError("[FreeRoulette] UserApi.freeVpRoulette gave no result.");
                return;
            }
            const ProvideResult& first = grants.front();
            // Decided: the owned entry the grant made is the one added, the
            // same entry whose presence is tested.
            auto* records = dw::RoleOf<dw::NetPlayerRecords>();
            // A grant need not carry an inventory entry. Without one, or without the records role,
            // the inventory is left alone and the callback still runs.
            if (first.invenGoods && records) records->UpdateInvenGoods(*first.invenGoods, true);
            if (callback) callback(first);
        });
}

void UserApi::RequestFreeVpRouletteTime(Callback<FreeVpRouletteTimeResult> callback) {
    dw::endpoint::ShowLoading();
    RequestDelegate::request<FreeVpRouletteTimeResult>(
        FreeVpRouletteTime(), [callback = std::move(callback)](std::optional<RequestDelegateError> error,
                                                              std::optional<FreeVpRouletteTimeResult> result) {
            dw::endpoint::HideLoading();
            if (error) {
                ZuLogger::LogError("[FreeRoulette] UserApi.freeVpRoulette is failed.");
                return;
            }
            // The remaining time goes to the callback alone and is not stored, so a caller that
            // wants a countdown has to keep it itself.
            if (result && callback) callback(*result);
        });
}

void UserApi::RequestHonorList(std::int32_t season, Duskwarden::Model::RankingBattleRegion::ZuE_REGION region,
                               AlwaysCallback<HonorResult> callback) {
    // RequestAlways runs the callback after a failure too, so a screen waiting for the list can
    // finish its opening with no data.
    RequestAlways<HonorResult>(honorInLastSeason(season, region), std::move(callback));
}

void UserApi::RequestFirstIAPEventReward(const std::string& goodsSubType,
                                         AlwaysCallback<FirstIAPEventRewardResult> callback) {
    // RequestFirstIAPEvent is a builder despite its prefix: it returns the request, and this
    // wrapper is what sends it.
    RequestAlways<FirstIAPEventRewardResult>(RequestFirstIAPEvent(goodsSubType), std::move(callback));
}

void UserApi::RequestEventList(AlwaysCallback<EventListResult> callback) {
    // The callback can meet two kinds of none: no result at all, or a result whose
    // attendanceEventRecords is none. An empty list is a third case and means the server sent a
    // list without entries.
    RequestAlways<EventListResult>(EventList(), std::move(callback));
}
