/*
 * Keeps the signed-in player's state in one replaceable object and applies the rules that sit on
 * top of it. Login fills in the user, identity and per-login managers; later replies merge
 * characters, skins and perks into the stored lists, while the checks only read them. The lobby
 * checks form a chain, from rewards to dormancy to event popups to the end of the login events,
 * and each step has to start the next or the chain stops. Features outside the data model are
 * reached through roles that may be absent, so each result is tested before use.
 */
#include "data/player/ZuPlayerInfo.h"

#include <algorithm>
#include <optional>

#include "core/Hooks.h"
#include "core/app/CoreLobby.h"
#include "core/app/Roles.h"
#include "core/app/CoreTutorial.h"
#include "core/app/EngineReset.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/PlayerCharacterManagers.h"
#include "data/player/PlayerRoomFurniture.h"
#include "data/player/PlayerShopSkins.h"
#include "data/records/PurchaseMethod.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"

using namespace Duskwarden::Model;

namespace {

// The first dormancy day that warns of the coming rank-point change, and the
// last day before the account counts as dormant.
constexpr std::int32_t DormancyWarningFirstDay = 26;
constexpr std::int32_t DormancyWarningLastDay = 29;
// Placement games of a carnivorous league.
constexpr std::int32_t CarnivorousPlacementGames = 10;
// Attendance events without an event view, and the first-purchase event.
constexpr std::int32_t SeasonVoteEventId = 4;
constexpr std::int32_t FirstInAppEventId = 3;

dw::IMessageBox* MessageBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

} // namespace

ZuPlayerInfo& ZuPlayerInfo::Create() {
    // The player's state belongs to one engine's run, like the managers.
    static const bool resets = (dw::OnEngineReset(&ZuPlayerInfo::Clear), true);
    (void)resets;
    // The assignment destroys any earlier object, so references from Get and pointers from
    // Instance must not be kept across this call. A user record that is still shared elsewhere
    // outlives it.
    instance_ = std::make_unique<ZuPlayerInfo>();
    return *instance_;
}

ZuPlayerInfo::ZuPlayerInfo() = default;

// ===== account and session =====

void ZuPlayerInfo::Initialize(const UserApi::UserIdentity& userId, const User& user) {
    userIdentity_ = userId;
    // Stores a copy in a new record: whoever still holds the pointer of an earlier login keeps the
    // old record and sees no later writes.
    user_ = std::make_shared<User>(user);
    const auto* rooms = dw::RoleOf<dw::PlayerRoomFurniture>();
    p_furnitureManager = rooms ? rooms->MakeFurnitureManager() : nullptr;
    p_invenManager = std::make_shared<ZuInvenManager>();
    const auto* characters = dw::RoleOf<dw::PlayerCharacterManagers>();
    p_skinCollectinoManager = characters ? characters->MakeSkinCollectionManager() : nullptr;
    p_signatureManager = characters ? characters->MakeSignatureManager() : nullptr;
    // Leaves a present but empty map and drops the entries of an earlier login.
    p_needShowEventBannerPopup.emplace();
    p_gachaNotices.clear();
}

void ZuPlayerInfo::UpdateUserData(std::shared_ptr<User> user) {
    // Swaps the pointer instead of writing into the old record, so holders of the previous pointer
    // do not follow the change.
    if (user) user_ = std::move(user);
}

void ZuPlayerInfo::SetNewPostArrived(bool arrived) {
    if (user_) user_->newPostArrived = arrived;
}

void ZuPlayerInfo::UpdateDailyMissions(bool todayWin, bool todayHighRank) {
    if (!user_) return;
    user_->todayWin = todayWin;
    user_->todayHighRank = todayHighRank;
}

bool ZuPlayerInfo::IsEnoughCurrency(PurchaseMethod currencyType, double amount) const {
    // Decided: every currency compares its balance with the amount as given.
    // Truncating the amount for the point currencies would call 10 credits
    // enough for a price of 10.5; the shop passes whole prices (rounded down
    // where a discount applies), for which both readings agree.
    const std::optional<AssetType> asset = PurchaseMethodAsset(currencyType);
    if (!asset || !user_) return false;
    return static_cast<double>(user_->getAssetValue(*asset)) >= amount;
}

bool ZuPlayerInfo::IsHerbivoreLeague() const { return !user_ || !user_->IsCarnivorousLeague(); }

bool ZuPlayerInfo::IsAssigningLeague() const {
    // Without a user the league counts as herbivore, so this is false whatever the count says. In
    // a carnivorous league 9 games played gives true and 10 gives false.
    return !IsHerbivoreLeague() && p_carnivorousTenPlay < CarnivorousPlacementGames;
}

void ZuPlayerInfo::CheckRewardAsset() {
    if (!p_isExistExpiredReward) {
        CheckDormancyRP();
        return;
    }
    // Cleared before the box opens, so another call goes straight to the dormancy check and does
    // not announce the same rewards twice.
    p_isExistExpiredReward = false;
    dw::IMessageBox* box = MessageBox();
    if (!box) {
        // Without the global box the chain still goes on: the lobby must end
        // its login-time events.
        ZuLogger::LogWarning("[ZuPlayerInfo.CheckRewardAsset] no message box");
        CheckDormancyRP();
        return;
    }
    box->ShowMessageFromGameText("미수령 보상을 획득했습니다.", ZuE_MESSAGE_BOX_TYPE::OK,
                                 [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                                     // Looks the player up again when the box closes instead of
                                     // capturing this, because a sign-out may have destroyed the
                                     // object by then. With no player left the chain ends here.
                                     if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->CheckDormancyRP();
                                 });
}

void ZuPlayerInfo::CheckDormancyRP() {
    const char* key = nullptr;
    // The dormant flag takes precedence over the day count. Without it, day 25 gives no text, days
    // 26 to 29 give the warning, and day 30 gives none.
    if (p_dormantAccount)
        key = "Dormancy_RP_Update_Result_Txt";
    else if (p_dormantAccountDays >= DormancyWarningFirstDay && p_dormantAccountDays <= DormancyWarningLastDay)
        key = "Dormancy_RP_Update_Warning_Txt";

    ZuUserConfig& config = ZuUserConfig::Instance();
    if (!key) {
        // Forgets the last announced count, so a later absence that reaches the same number is
        // announced again. After a notice at 27 and a login at day 2, another 27 still differs
        // from the stored 0.
        config.SetDormantAccountDays(0);
    } else if (config.GetDormantAccountDays() != p_dormantAccountDays) {
        // Once per change of the day count: the same count is not told twice.
        if (dw::IMessageBox* box = MessageBox()) box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        config.SetDormantAccountDays(p_dormantAccountDays);
    }
    // Runs at once, without waiting for the dormancy box to be closed, since that box has no
    // callback.
    CheckLobbyEventPopup();
}

void ZuPlayerInfo::CheckLobbyEventPopup() {
    if (!isFirstLobby) return;
    // In another scene the popups are skipped, but the login events are still finished below.
    if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Lobby) {
        if (auto* lobby = dw::RoleOf<dw::CoreLobby>()) lobby->UpdateEventPopup();
    }
    LobbyInEvnetFinish();
}

void ZuPlayerInfo::LobbyInEvnetFinish() {
    // Cleared before the tutorial is told, so a lobby check started from that call returns at once
    // instead of running the popups again.
    isFirstLobby = false;
    if (auto* tutorial = dw::RoleOf<dw::CoreTutorial>()) tutorial->FinishLoginOpenEvent();
}

// ===== characters, loadout, social and events =====

bool ZuPlayerInfo::IsOwnCharacter(ZuE_CharacterClass characterClass, bool isCheckTrial) const {
    if (!p_characters) return false;
    for (const Character& character : *p_characters) {
        if (character.characterClass != static_cast<std::int32_t>(characterClass)) continue;
        // A number that names no purchase type counts as NONE.
        const CharacterPurchaseType type = PfEnumTable(character.characterPurchaseType)
                                               .IsDefined(character.characterPurchaseType)
                                               ? character.characterPurchaseType
                                               : CharacterPurchaseType::NONE;
        if (type == CharacterPurchaseType::FREE || type == CharacterPurchaseType::PURCHASED) return true;
        // With isCheckTrial set, a record held in some other way does not count, and the search
        // goes on to later records of the same class.
        if (!isCheckTrial && type != CharacterPurchaseType::NONE) return true;
    }
    return false;
}

void ZuPlayerInfo::ChangeCharacterData(const Character& character) {
    if (!p_characters) p_characters.emplace();
    const std::int32_t cls = character.characterClass;
    auto held = std::find_if(p_characters->begin(), p_characters->end(),
                             [cls](const Character& c) { return c.characterClass == cls; });
    if (held != p_characters->end()) *held = character;
    else p_characters->push_back(character);
    // The entering character is a separate copy, not a reference into the list, so it has to be
    // refreshed here or it would keep the old data.
    if (p_enterCharacter && p_enterCharacter->characterClass == cls) p_enterCharacter = character;
}

void ZuPlayerInfo::ChangeCharacterData(const std::vector<Character>& characters) {
    // Merges in order: a later record of the same class overwrites an earlier one, and characters
    // missing from the input stay. An empty input leaves an absent list absent.
    for (const Character& character : characters) ChangeCharacterData(character);
}

// The result points into the stored list. Replacing or appending skins can change or invalidate
// it, so use it at once and don't keep it.
const ZuPlayerInfo::CharacterSkin* ZuPlayerInfo::FindCharacterSkin(std::int32_t characterClass,
                                                                   std::int32_t skinType) const {
    if (!p_characterSkins) return nullptr;
    for (const CharacterSkin& own : *p_characterSkins)
        if (own.characterClass == characterClass && own.characterSkinType == skinType) return &own;
    return nullptr;
}

void ZuPlayerInfo::ChangeCharacterSkinData(const CharacterSkin& skin) {
    if (!p_characterSkins) p_characterSkins.emplace();
    const std::int32_t type = skin.characterSkinType;
    auto held = std::find_if(p_characterSkins->begin(), p_characterSkins->end(),
                             [type](const CharacterSkin& s) { return s.characterSkinType == type; });
    if (held != p_characterSkins->end()) *held = skin;
    else p_characterSkins->push_back(skin);
    // Told last, so the stored list already holds the new skin if the shop reads it.
    if (auto* shop = dw::RoleOf<dw::PlayerShopSkins>()) shop->SkinChanged(skin);
}

void ZuPlayerInfo::RevivalCharacter(ZuE_CharacterClass characterClass) {
    if (!p_characters) return;
    const auto cls = static_cast<std::int32_t>(characterClass);
    auto held = std::find_if(p_characters->begin(), p_characters->end(),
                             [cls](const Character& c) { return c.characterClass == cls; });
    if (held != p_characters->end()) held->characterStatus = CharacterStatus::NORMAL;
    if (p_enterCharacter && p_enterCharacter->characterClass == cls)
        p_enterCharacter->characterStatus = CharacterStatus::NORMAL;
}

void ZuPlayerInfo::UpdateEnterCharacter(const std::optional<Character>& character) {
    if (!character) {
        ZuLogger::LogError("[LobbyContext.UpdateEnterCharacter] Character is NULL");
        return;
    }
    p_enterCharacter = character;
    // Writes into the shared user record, so its holders see the new number. Before the login only
    // the entering character is set.
    if (user_) user_->activeCharacterNum = character->characterNum;
}

void ZuPlayerInfo::SetSelectPerkPreset(const PerkApi::PerkPreset& preset) {
    // Checked before anything is stored, so a rejected preset leaves the previous preset and its
    // id list in place, still matching each other.
    if (!preset.GetPerkData() || !preset.GetPerkData_NormalFirst() || !preset.GetPerkData_NormalSecond()) return;
    // Every row exists now, so the list of their ids is complete.
    std::vector<std::int32_t> ids = preset.GetPerkIdList();
    selectPerkPreset_ = preset;
    perkList_ = std::move(ids);
}

void ZuPlayerInfo::ChangeActivatedPerk() {
    // The game-ready screen selects a preset before it starts; without one
    // there is no preset to mark, and every flag stays as the server sent it.
    if (!selectPerkPreset_ || !p_perkPresetList) return;
    // Also clears the flag on the others: with number 2 selected, presets 1, 2 and 3 become false,
    // true, false.
    for (PerkApi::PerkPreset& preset : *p_perkPresetList) preset.activated = preset.num == selectPerkPreset_->num;
}

bool ZuPlayerInfo::SortByDateTime(const RequestInformation& x, const RequestInformation& y) {
    // Strictly greater, so equal times give false both ways, as std::sort requires of its
    // comparison.
    return x.addDtm > y.addDtm;
}

bool ZuPlayerInfo::SortByDateTime(const FriendInformation& x, const FriendInformation& y) {
    return x.addDtm > y.addDtm;
}

bool ZuPlayerInfo::IsActiveAttendanceEvent() const {
    if (!p_attendanceEventRecords) return false;
    const auto& records = *p_attendanceEventRecords;
    const bool running = std::any_of(records.begin(), records.end(), [](const AttendanceEventRecord& r) {
        return r.eventId != SeasonVoteEventId && r.isActivatedNow;
    });
    // Read once, so that all records are compared with the same instant.
    const pf::DateTime now = pf::DateTime::UtcNow();
    const bool open = std::any_of(records.begin(), records.end(), [&now](const AttendanceEventRecord& r) {
        // A record expiring exactly now already counts as expired.
        if (r.expireDtm.ToUniversalTime() <= now) return false;
        return r.eventId != FirstInAppEventId || !r.rewarded;
    });
    return running && open;
}

namespace Duskwarden::Model {

const SkillData* GetActivatedPotentialSkillData(const User& user) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(user.activatedPotentialSkillId) : nullptr;
}

} // namespace Duskwarden::Model

bool ZuPlayerInfo::IsPickUpEventProgress(const PickUpApi::PickUpEvent& event) { return event.IsProgress(); }

bool ZuPlayerInfo::IsActiveConfirmedPickUpEvent() const {
    // The empty test must come before front(), which is undefined on an empty vector.
    return p_pickUpEvents && !p_pickUpEvents->empty() && IsPickUpEventProgress(p_pickUpEvents->front());
}

bool ZuPlayerInfo::IsActiveEventGacha() const {
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* product = nullptr;
    // The lookup fills product through its reference parameter, so it is dereferenced only after
    // the lookup succeeds.
    if (!products || !products->TryFindRoulette(Duskwarden::Model::ZuE_ROULETTE_TYPE::EVENT_ROULETTE, product))
        return false;
    return product->IsActiveEventRoulette();
}
