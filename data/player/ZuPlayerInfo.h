#pragma once
// The client-side state of the signed-in player: one object for the whole
// run, read by nearly every screen and written by the replies of the login,
// the start-up steps, the lobby's start-up requests and many later requests.
// It raises no events of its own: replies write it, screens read it, and a
// handful of rules sit on top (the currency check, the league states, the
// login-time lobby checks, and the merges of characters and skins).
//
// Decided: the user record is held through a shared pointer. The reply-header
// reader and the lobby-init reply write single fields of the stored record in
// place, and a caller holding the record sees those writes, as the screens
// expect of the one user of the session.
//
// Decided: the per-login managers of the features above the data model
// (signatures and skin collection of the characters feature, the furniture of
// the rooms) are reached through the small interfaces
// below and made by the roles dw::PlayerCharacterManagers and
// dw::PlayerRoomFurniture, which those features set in their registration;
// without a player the manager is none ("that feature is not there"). The
// owned-goods manager is the data model's own and is made directly.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/player/ZuInvenManager.h"
#include "data/records/CharacterResults.h"
#include "data/records/ModelRecords.h"
#include "data/records/SocialRecords.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/User.h"
#include "net/api/PerkApi.h"
#include "net/api/PickUpApi.h"
#include "net/api/UserApi.h"

struct SkillData; // a row of the skill table

namespace dw {

// ZuSignatureManager (the characters feature): the signatures, document
// and skins of each character.
class ISignatureManager {
public:
    virtual ~ISignatureManager() = default;
    // Stores the character's signatures, document and skins from the reply.
    virtual void UpdateCharacterSignature(const CharacterDetailInfoResult& result) = 0;
    // The document the manager holds for a character class; none by default.
    virtual const Duskwarden::Model::CharacterDocument* GetCharacterDocument(int /*characterCode*/) const {
        return nullptr;
    }
};
// ZuSkinCollectionManager (the characters feature): skin collection progress.
class ISkinCollectionManager {
public:
    virtual ~ISkinCollectionManager() = default;
};
// ZuFurnitureManager (the avatar rooms): furniture placement of the rooms.
class IFurnitureManager {
public:
    virtual ~IFurnitureManager() = default;
};

} // namespace dw

class ZuPlayerInfo {
public:
    using User = Duskwarden::Model::User;
    using Character = Duskwarden::Model::Character;
    using CharacterSkin = Duskwarden::Model::CharacterSkin;

    // The one player state of the run: Get makes it on first use. Instance
    // is none until then and again after Clear (a sign-out) or the engine's
    // static reset; Create makes a fresh one.
    static ZuPlayerInfo& Get() { return instance_ ? *instance_ : Create(); }
    static ZuPlayerInfo* Instance() { return instance_.get(); }
    static ZuPlayerInfo& Create();
    static void Clear() { instance_.reset(); }

    ZuPlayerInfo();

    // ===== account and session =====

    // Called by the login step after a successful login: stores the user and
    // the identity, makes new per-login managers (replacing those of an
    // earlier login), a new empty banner-popup map, and empties the gacha
    // notices. Every other member keeps its value until the new session's
    // replies overwrite it.
    void Initialize(const UserApi::UserIdentity& userId, const User& user);
    // The signed-in user with all balances; none before the login.
    const std::shared_ptr<User>& p_user() const { return user_; }
    // The login provider and account identity; none before the login.
    const std::optional<UserApi::UserIdentity>& p_userIdentity() const { return userIdentity_; }
    // A given user becomes the stored one; none keeps the stored user.
    void UpdateUserData(std::shared_ptr<User> user);
    void UpdateUserData(const User& user) { UpdateUserData(std::make_shared<User>(user)); }
    void UpdateUserData() {}
    // The user's unread-mail flag and daily goals; nothing before the login.
    void SetNewPostArrived(bool arrived);
    void UpdateDailyMissions(bool todayWin, bool todayHighRank);

    // Whether the balance of the method's currency is at least the amount;
    // false for IAP, NONE and before the login.
    bool IsEnoughCurrency(Duskwarden::Model::PurchaseMethod currencyType, double amount) const;
    // Not in a carnivorous league (also before the login).
    bool IsHerbivoreLeague() const;
    // In a carnivorous league with its placement games still running (fewer
    // than 10 played).
    bool IsAssigningLeague() const;
    bool IsPreCarnivorous() const { return p_carnivorousTenPlay > 0; }

    // The login-time lobby checks, each running the next when it is done:
    // the unclaimed-rewards box, the dormancy box, the lobby's event popups,
    // and the end of the login-time events.
    void CheckRewardAsset();
    void CheckDormancyRP();
    void CheckLobbyEventPopup();
    void LobbyInEvnetFinish();

    // The per-login managers; none before the login (and, for those of the
    // features, while the feature is not there).
    std::shared_ptr<ZuInvenManager> p_invenManager;
    std::shared_ptr<dw::IFurnitureManager> p_furnitureManager;
    std::shared_ptr<dw::ISkinCollectionManager> p_skinCollectinoManager;
    std::shared_ptr<dw::ISignatureManager> p_signatureManager;

    // The lobby has not yet shown its login-time events.
    bool isFirstLobby = true;
    // Hides the broadcast alarm of the lobby's live list.
    bool broadcastAlarmOff = false;
    // The session began with the first tutorial.
    bool isNewUser = false;
    // (BackKeyStatusInScence is the core's: dw::BackKeyStatusInScence().)

    // Set by the lobby-init reply.
    bool p_isExistExpiredReward = false; // rewards past their claim time were granted, not yet announced
    bool p_dormantAccount = false;       // the account came back from dormancy
    std::int32_t p_dormantAccountDays = 0;
    bool p_isExsitBanCharacter = false;
    bool p_isExsitBanMode = false;
    bool p_isAdmin = false;
    std::optional<Duskwarden::Model::UpgradeLeagueInfo> p_upgradeLeagueInfo;
    std::int32_t p_carnivorousTenPlay = 0; // placement games played in a carnivorous league
    std::optional<std::vector<Duskwarden::Model::BonusRewardEvent>> p_buffs;
    std::int32_t questProgress = 0;
    std::int32_t questMaxProgress = 0;
    bool isSpecialQuest = false;
    // Unread support messages.
    std::int32_t p_HelpshiftNotiCount = 0;

    // Switches of the version-check reply, written before the login.
    bool IsHideContents = false;
    bool IsHideUnpack = false;
    bool IsHideDownload = false;
    bool IsHideProgress = false;
    bool IsHideLabyrinth = false;
    bool IsRetryRequestPopup = false;

    bool p_transferAccountSave = false;
    std::optional<Duskwarden::Model::MiniLeague> p_miniLeague;
    std::optional<Duskwarden::Model::LabyrinthData> p_labyrinthData;
    ZuE_EXPEDITION_DIFFICULTY p_selectPvEDifficulty = ZuE_EXPEDITION_DIFFICULTY::None;

    // ===== characters, loadout, social and events =====

    // The player's characters and skins; none before their replies came.
    std::optional<std::vector<Character>> p_characters;
    std::optional<std::vector<CharacterSkin>> p_characterSkins;
    // The character chosen to enter battle; none before one is chosen.
    std::optional<Character> p_enterCharacter;

    // False when no characters are known; otherwise whether a character of
    // the class is held as FREE or PURCHASED, or (isCheckTrial false) in any
    // way but NONE.
    bool IsOwnCharacter(Duskwarden::Model::ZuE_CharacterClass characterClass, bool isCheckTrial) const;
    // Replaces the first character of the same class or appends it; the new
    // record becomes the entering character when that is of the same class.
    void ChangeCharacterData(const Character& character);
    void ChangeCharacterData(const std::vector<Character>& characters);
    // Replaces the first skin of the same skin type or appends it, then hands
    // the skin to the shop's product manager.
    void ChangeCharacterSkinData(const CharacterSkin& skin);
    // The owned skin of that class and skin type; none when not owned.
    const CharacterSkin* FindCharacterSkin(std::int32_t characterClass, std::int32_t skinType) const;
    // The first character of the class, and the entering character when of
    // that class, become NORMAL.
    void RevivalCharacter(Duskwarden::Model::ZuE_CharacterClass characterClass);
    // None logs and changes nothing; otherwise the character enters battle
    // and its number becomes the user's activeCharacterNum.
    void UpdateEnterCharacter(const std::optional<Character>& character);

    // The perk presets, replaced whole by each reply that carries them.
    std::optional<std::vector<PerkApi::PerkPreset>> p_perkPresetList;
    // The preset in use; none until one is selected.
    const std::optional<PerkApi::PerkPreset>& p_selectPerkPreset() const { return selectPerkPreset_; }
    // Ignores a preset whose main perk (category) or either normal perk
    // (baseFirst, baseSecond) has no row in the perk table; otherwise stores
    // it and rebuilds p_perkList from the three ids, main perk first.
    void SetSelectPerkPreset(const PerkApi::PerkPreset& preset);
    // The perk ids of the preset in use, sent with a match start.
    const std::vector<std::int32_t>& p_perkList() const { return perkList_; }
    // Marks as activated exactly the presets whose number is the selected
    // preset's; nothing while none is selected.
    void ChangeActivatedPerk();
    bool p_isDefaultPerk = false;

    // The potential skills the player holds; none before the list came.
    std::optional<std::vector<Duskwarden::Model::UserPotentialSkill>> p_potentialList;
    // The potential skill chosen for the next match (6001 is the default one).
    std::int32_t p_selectPotentialSkillId = 0;
    std::optional<std::vector<Duskwarden::Model::NavPresetGroup>> p_presetGroups;
    // Product ids of the boosters and supply boxes chosen for the next match;
    // none until the game-ready screens choose.
    std::optional<std::vector<std::string>> p_BoosterIdList;
    std::optional<std::vector<std::string>> p_SupplyIdList;
    std::int32_t p_BoosterPurchasePrice = 0;
    std::int32_t p_SupplyBoxPurchasePrice = 0;
    // The mode of the next or current match; 0 (no named mode) at start.
    Duskwarden::Model::PlayMode p_PlayMode = static_cast<Duskwarden::Model::PlayMode>(0);
    Duskwarden::Model::NormalMatchingMode p_SelectedNormalMatching{};
    bool p_IsMatcing = false;
    bool p_IsChatRestricted = false;

    std::vector<Duskwarden::Model::FriendInformation> p_listFriends;
    std::vector<Duskwarden::Model::RequestInformation> p_listReceiveRequests;
    std::vector<Duskwarden::Model::RequestInformation> p_listSendRequests;
    std::vector<Duskwarden::Model::FriendInformation> p_listRecommends;
    std::vector<std::int64_t> p_listInvitedFriends; // user numbers invited to the current room
    bool p_Invited = false;                          // the player joins a room by invitation
    std::optional<std::string> p_invitationRegion = std::string();
    // Newest first by addDtm: true when x was added after y (a "less than"
    // for std::sort).
    static bool SortByDateTime(const Duskwarden::Model::RequestInformation& x,
                               const Duskwarden::Model::RequestInformation& y);
    static bool SortByDateTime(const Duskwarden::Model::FriendInformation& x,
                               const Duskwarden::Model::FriendInformation& y);

    std::optional<std::vector<Duskwarden::Model::Notice>> p_promotionNotice;
    std::vector<Duskwarden::Model::Notice> p_gachaNotices;
    std::optional<std::vector<Duskwarden::Model::TaskSummary>> p_tasksSummaries;
    std::optional<std::vector<Duskwarden::Model::AttendanceEventRecord>> p_attendanceEventRecords;
    std::optional<std::vector<PickUpApi::PickUpEvent>> p_pickUpEvents;
    std::optional<std::vector<PickUpApi::UserPickUpEvent>> p_userPickUpEvents;
    std::optional<std::map<Duskwarden::Model::ProductName, bool>> p_needShowEventBannerPopup;

    // Some record that is not the season vote (4) runs for the player now,
    // and some record is not expired and, for the first-purchase event (3),
    // not yet rewarded; the two need not be the same record.
    bool IsActiveAttendanceEvent() const;

    // PickUpEvent.IsProgress: from the event's start (none given counts as
    // started) up to its end by the device clock. An event whose end is
    // missing or no date is not in progress.
    static bool IsPickUpEventProgress(const PickUpApi::PickUpEvent& event);
    // The pick-up events are there, and the first of them is in progress.
    bool IsActiveConfirmedPickUpEvent() const;
    // The product table sells the event draw (the ROULETTE product of
    // EVENT_ROULETTE) and that product is on sale now
    // (Product.IsActiveEventRoulette).
    bool IsActiveEventGacha() const;

private:
    std::shared_ptr<User> user_;
    std::optional<UserApi::UserIdentity> userIdentity_;
    std::optional<PerkApi::PerkPreset> selectPerkPreset_;
    std::vector<std::int32_t> perkList_;
    inline static std::unique_ptr<ZuPlayerInfo> instance_;
};

namespace Duskwarden::Model {
// User.GetActivatedPotentialSkillData: the skill table's row of the user's
// activatedPotentialSkillId; none when the table lacks it or is not loaded.
// Decided: it lives with the player state, since the user record sits below
// the tables.
const SkillData* GetActivatedPotentialSkillData(const User& user);
} // namespace Duskwarden::Model
