/*
 * Connects the network layer and the core to the player state and the game tables, which they
 * reach only through the role classes implemented here. Questions are answered from the
 * ZuPlayerInfo instance or from GameDB at the moment of the call, and replies are written back
 * into that same player state, so a later question sees the change. Either source may be absent,
 * before the login or the data load for example, and the methods then give an empty, zero or false
 * answer or skip the write. Enumerations cross the boundary as plain int and are cast back here.
 */
#include "data/registration/DataRoles.h"

#include <algorithm>

#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "data/model/BattleEnums.h"
#include "data/model/GoodsCatalog.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuInvenManager.h"
#include "data/records/MatchingUser.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/PurchaseMethod.h"
#include "data/records/ZuEnum.h"
#include "data/records/ZuSignatureTypeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "data/tables/ResearchLevelDB.h"
#include "data/tables/UrlDB.h"
#include "net/api/IngameApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"

namespace {

// The signed-in user; none before the login or without a player state.
ZuPlayerInfo::User* NetRolesSignedInUser() {
    // The pointer is borrowed from the player state and can be written through, which the setters
    // below rely on. Callers fetch it again for each call and do not store it, because the user
    // may be gone after a sign-out. A non-null result also proves that the player instance exists.
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_user().get() : nullptr;
}

} // namespace

// --- the tables ---

std::string DataNetTables::PlayModeName(int playMode) const {
    return Duskwarden::Model::PlayModeExtension::GetName(static_cast<Duskwarden::Model::PlayMode>(playMode));
}

std::string DataNetTables::CharacterName(int characterClass) const {
    const CharacterDB* table = GameDB::character();
    // An empty string is the answer when the table is not there, so callers cannot tell that case
    // from a character with an empty name.
    return table ? table->GetCharacterName(characterClass) : std::string();
}

// No perk table yet (before the game-data load): no row.
const PerkData* DataNetTables::FindPerk(int perkId) const {
    const PerkDB* perks = GameDB::perk();
    return perks ? perks->GetPerkData(perkId) : nullptr;
}

int DataNetTables::PerkId(const PerkData& row) const { return static_cast<int>(row.id); }

// No class has a name here: the argument is ignored and the caller has to handle the missing name.
std::optional<std::string> DataNetTables::UnitClassName(int) const { return std::nullopt; }

// --- the session ---

// Signed in once the login stored its user (the reply-header reader changes
// no balance before).
bool DataNetSession::IsSignedIn() const { return NetRolesSignedInUser() != nullptr; }

std::optional<Duskwarden::Model::User> DataNetSession::SignedInUser() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return std::nullopt;
    // This is a copy: changing it leaves the player state as it was. Balances are changed through
    // SetCurrencyAmount instead.
    return *user;
}

std::optional<std::int64_t> DataNetSession::SignedInUserNum() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return std::nullopt;
    return user->userNum;
}

// The answer is none whether or not somebody is signed in, so it must not be used as a login test;
// IsSignedIn is that test.
std::optional<std::string> DataNetSession::SessionJson() const { return std::nullopt; }

std::int64_t DataNetSession::CurrencyAmount(AssetType type) const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    // A result of 0 means either an empty balance or no signed-in user.
    return user ? user->getAssetValue(type) : 0;
}

void DataNetSession::SetCurrencyAmount(AssetType type, std::int32_t amount) {
    // Changes the stored user in place and does nothing more; passing the changed user on to the
    // player state is the separate step RefreshUserData.
    if (ZuPlayerInfo::User* user = NetRolesSignedInUser()) user->setAssetValue(type, amount);
}

// The changed user is handed to the player state again (UpdateUserData).
void DataNetSession::RefreshUserData() {
    // Passes the same user that SetCurrencyAmount has written to, so after several balance changes
    // one call at the end is enough.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->UpdateUserData(player->p_user());
}

std::int32_t DataNetSession::PlayMode() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a player the answer is 0, the same number as the value-initialized play mode.
    return player ? static_cast<std::int32_t>(player->p_PlayMode) : 0;
}

// No player state yet (the first start-up requests): the switch is off.
bool DataNetSession::IsRetryRequestPopup() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->IsRetryRequestPopup;
}

bool DataNetSession::IsAdmin() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_isAdmin;
}

void DataNetSession::ClearInvitation() {
    // The flag and the region belong to one invitation and are cleared together, so that no region
    // is left over from an invitation that no longer stands.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) {
        player->p_Invited = false;
        player->p_invitationRegion.reset();
    }
}

void DataNetSession::SetSelectPotentialSkillId(std::int32_t skillId) {
    // This is the selection held by the player state, which SelectedPotentialBattleMode and
    // SelectedPotentialSkill read. The activated skill is a different field, kept on the user and
    // set by SetActivatedPotentialSkillId.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_selectPotentialSkillId = skillId;
}

// --- what the replies write back ---
// A reply that comes when no player state exists (after a sign-out) has no
// one to change.

void DataNetRecords::SetCharacters(const std::vector<Duskwarden::Model::Character>& characters) {
    // The list replaces the stored one as a whole; a character missing from the reply is gone
    // afterwards.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_characters = characters;
}

void DataNetRecords::SetPerkPresetList(const std::vector<PerkApi::PerkPreset>& presets) {
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_perkPresetList = presets;
}

void DataNetRecords::SetSelectPerkPreset(const PerkApi::PerkPreset& preset) {
    // Goes through the player's own setter, unlike the preset list above, which is assigned
    // directly.
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->SetSelectPerkPreset(preset);
}

void DataNetRecords::UpdateCharacterSignature(const CharacterDetailInfoResult& result) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Nothing is stored when the signature manager is missing, even if a player exists.
    if (player && player->p_signatureManager) player->p_signatureManager->UpdateCharacterSignature(result);
}

void DataNetRecords::SetActivatedPotentialSkillId(std::int32_t skillId) {
    if (ZuPlayerInfo::User* user = NetRolesSignedInUser()) user->activatedPotentialSkillId = skillId;
}

void DataNetRecords::SetPotentialList(const std::vector<Duskwarden::Model::UserPotentialSkill>& list) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return;
    // The list is stored first and the expiry times are then set on the stored entries, since the
    // reply's own list is const. Setting them before the assignment would not be possible, and
    // leaving the loop out would keep entries without their computed expiry.
    player->p_potentialList = list;
    // Each entry's expiry counts from the reply's arrival.
    for (Duskwarden::Model::UserPotentialSkill& potential : *player->p_potentialList) potential.SetExpiredTime();
}

void DataNetRecords::SetLastFreeVpRouletteDtm(const pf::DateTime& when) {
    if (ZuPlayerInfo::User* user = NetRolesSignedInUser()) user->lastFreeVpRouletteDtm = when;
}

void DataNetRecords::UpdateInvenGoods(const Duskwarden::Model::InvenGoods& entry, bool isUpdate) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (player && player->p_invenManager) player->p_invenManager->Update(entry, isUpdate);
}

void DataNetRecords::ReplaceInvenGoods(const std::optional<std::vector<Duskwarden::Model::InvenGoods>>& list) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The optional is handed on as it is, so the inventory manager decides what an absent list
    // means.
    if (player && player->p_invenManager) player->p_invenManager->Replace(list);
}

void DataNetRecords::SetFriends(const std::optional<std::vector<Duskwarden::Model::FriendInformation>>& friends) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return;
    // Cleared before the test, so a reply without a list leaves the player with no friends instead
    // of the previous ones.
    player->p_listFriends.clear();
    if (!friends) return;
    player->p_listFriends = *friends;
    // The sort is stable: friends that SortByDateTime does not tell apart stay in the order of the
    // reply.
    std::stable_sort(player->p_listFriends.begin(), player->p_listFriends.end(),
                     [](const auto& x, const auto& y) { return ZuPlayerInfo::SortByDateTime(x, y); });
}

// --- the player and the tables as the core reads them ---

std::optional<dw::SignedInPlayer> DataCorePlayer::SignedIn() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return std::nullopt;
    return dw::SignedInPlayer{user->userNum, user->nickname};
}

std::optional<int> DataCorePlayer::SignedInAuthProvider() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // A player can exist without an identity, so both are tested before the provider is read.
    if (!player || !player->p_userIdentity()) return std::nullopt;
    return static_cast<int>(player->p_userIdentity()->authProvider);
}

bool DataCorePlayer::TeamRoomHoldsSignedInUser() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return false;
    // Entries of the room list may be null and are skipped. The comparison uses the user number,
    // the key shared by the member and the signed-in user.
    for (const auto& member : ZuNetworkManager::Instance().p_teamRoomUserList())
        if (member && member->userNum == user->userNum) return true;
    return false;
}

std::optional<int> DataCorePlayer::SelectedPotentialBattleMode() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The list is optional and stays unset until a reply has filled it, so "no list yet" and
    // "selected skill not in the list" both end as none.
    if (!player || !player->p_potentialList) return std::nullopt;
    for (const Duskwarden::Model::UserPotentialSkill& potential : *player->p_potentialList)
        if (potential.skillId == player->p_selectPotentialSkillId) return potential.getBattleMode;
    return std::nullopt;
}

std::optional<int> DataCorePlayer::SelectedPotentialSkill() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const SkillDB* skills = GameDB::skill();
    if (!player || !skills) return std::nullopt;
    // The selected id is checked against the skill table, not against the player's potential list.
    // An id without a row, such as one that was never chosen, therefore gives none instead of a
    // number that leads nowhere.
    const SkillData* row = skills->Find(player->p_selectPotentialSkillId);
    if (!row) return std::nullopt;
    return row->skillId;
}

void DataCorePlayer::RequestChangePotentialSkill(int skillId, Callback onChanged) {
    // The callback is moved into the reply handler because the reply comes after this method has
    // returned. The handler ignores the result's content and may be given an empty callback.
    UserApi::RequestChangePotentialSkill(skillId, [onChanged = std::move(onChanged)](
                                                      const UserApi::ChangePotentialSkillResult&) {
        if (onChanged) onChanged();
    });
}

// The check's own failures are the caller's to report: no retry dialog.
void DataCorePlayer::CheckModeEnterable(int playMode, std::function<void(std::optional<bool>)> answer) {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    // The user number is needed to build the request, so without a user the answer is given at
    // once, inside this call. Callers must be ready for answer to run before CheckModeEnterable
    // returns as well as later; answer itself must hold a function.
    if (!user) {
        ZuLogger::LogError("[ZuNetworkManager.CheckModeEnable] no signed-in user");
        answer(std::nullopt);
        return;
    }
    // The handler gives one answer per run: none for an error or a missing result, otherwise
    // whether the mode can be entered. A caller can thus tell "not possible" (false) from "could
    // not be checked" (none).
    RequestDelegate::request<IngameApi::IngameEnterableResult>(
        IngameApi::RequestEnterable(user->userNum, playMode), false,
        [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                     std::optional<IngameApi::IngameEnterableResult> result) {
            if (error || !result) answer(std::nullopt);
            else answer(result->isPossible);
        });
}

std::shared_ptr<dw::IUrlTable> DataCorePlayer::MakeUrlTable(const std::map<std::string, std::string>& urls) {
    // Builds a new table from the given addresses on every call; the caller shares ownership of it
    // and no reference is kept here.
    return std::make_shared<UrlDB>(urls);
}

std::optional<std::string> DataCorePlayer::CharacterCode(int characterNum) const {
    const CharacterDB* table = GameDB::character();
    const CharacterClassData* row = table ? table->Find(characterNum) : nullptr;
    if (!row) return std::nullopt;
    return row->Code();
}

std::optional<int> DataCorePlayer::CharacterNumOfSkin(int skinCode) const {
    const CharacterDB* table = GameDB::character();
    if (!table) return std::nullopt;
    // The code is first tried as a skin and only then as a class code. The order matters if a
    // number is valid as both: the skin's character wins.
    if (const CharacterClassData* row = table->FindClassDataBySkinType(skinCode, false)) return row->characterNum;
    if (const CharacterClassData* row = table->Find(skinCode)) return row->characterNum;
    return std::nullopt;
}

bool DataCorePlayer::RouletteOnSchedule(int rouletteType) const {
    const ProductDB* table = GameDB::product();
    // A missing product table counts as off schedule.
    return table && table->CheckSchedule(static_cast<Duskwarden::Model::ZuE_ROULETTE_TYPE>(rouletteType));
}

// --- what the lobby kit's views and the price box show of the signed-in player ---

std::vector<dw::GoodsCardSkin> DataCorePlayer::CharacterSkins() const {
    // An empty list covers three cases: no player, no skins received yet, and a player who has
    // none.
    std::vector<dw::GoodsCardSkin> skins;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_characterSkins) return skins;
    for (const auto& skin : *player->p_characterSkins)
        skins.push_back({skin.characterSkinType, skin.owned, skin.activeLive2D, skin.enableDtm});
    return skins;
}

bool DataCorePlayer::InventoryHoldsGoods(int goodsType, const std::string& subType) const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The entry that GetInvenGoods finds is only tested for presence; its amount is not looked at
    // here.
    return player && player->p_invenManager &&
           player->p_invenManager->GetInvenGoods(static_cast<Duskwarden::Model::GoodsType>(goodsType), subType);
}

std::optional<int> DataCorePlayer::EnteredCharacterSkin() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The user test must come first: it proves that player is not null before p_enterCharacter is
    // read through it.
    if (!NetRolesSignedInUser() || !player->p_enterCharacter) return std::nullopt;
    return player->p_enterCharacter->activeCharacterSkinType;
}

std::optional<int> DataCorePlayer::PlayerLeague() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return std::nullopt;
    return static_cast<int>(user->league);
}

bool DataCorePlayer::IsAssigningLeague() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // The same name on both sides: this asks the player state, and gives false without one.
    return player && player->IsAssigningLeague();
}

int DataCorePlayer::CarnivorePlacementGames() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_carnivorousTenPlay : 0;
}

// The next promotion league is the one after the player's own; 0 points
// without its row.
std::optional<dw::LeaguePromotionShown> DataCorePlayer::LeaguePromotion() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    // Testing user first also covers player, because a signed-in user is found only through an
    // existing player instance. Reversing the two tests would read through a null pointer before
    // the login.
    if (!user || !player->p_upgradeLeagueInfo) return std::nullopt;
    const LeagueDB* leagues = GameDB::league();
    // A missing table or a missing row for the next league leaves the needed points at 0, while
    // the points gained so far are still reported.
    const LeagueData* next = leagues
                                 ? leagues->Find(Duskwarden::Model::LeagueExtension::NextPromotionLeague(user->league))
                                 : nullptr;
    return dw::LeaguePromotionShown{player->p_upgradeLeagueInfo->getTotalGainPoint,
                                    next ? next->p_needUpgradePoint() : 0};
}

std::optional<std::pair<std::string, std::string>> DataCorePlayer::ActivatedPotentialSkillTexts() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    // The user is passed by reference, so it is tested before the call. The row is null when there
    // is no user or no activated skill data, and both end as none.
    const SkillData* row = user ? Duskwarden::Model::GetActivatedPotentialSkillData(*user) : nullptr;
    if (!row) return std::nullopt;
    return std::pair{row->GetName(false), row->GetDesc(false)};
}

// No player state: nothing is held.
bool DataCorePlayer::IsEnoughCurrency(int method, int price) const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->IsEnoughCurrency(static_cast<Duskwarden::Model::PurchaseMethod>(method), price);
}

// --- the tables the lobby kit's views, the price box and the signature icon show ---

std::optional<dw::GoodsCardArt> DataCoreTables::GoodsArt(const dw::GoodsCardGoods& card) const {
    // The card's plain fields are turned back into a Goods so that the name and the art come from
    // the same helpers as for other goods.
    const Duskwarden::Model::Goods goods(static_cast<Duskwarden::Model::GoodsType>(card.goodsType), card.subType,
                                         card.amount);
    const auto meta = GoodsExtension::ResourceMeta(goods);
    if (!meta) return std::nullopt;
    dw::GoodsCardArt art;
    art.name = GoodsTexts::GetName(goods);
    art.artResourceType = static_cast<int>(meta->GetArtResourceType());
    // Only the fields that fit the resource type are filled: a texture leaves the atlas and sprite
    // names at their defaults, and any other type leaves the texture unset. A reader should look
    // at artResourceType first.
    if (meta->GetArtResourceType() == Duskwarden::Model::ArtResourceType::Texture) {
        art.texture = meta->GetTexture();
    } else {
        art.atlasName = meta->GetAtlas();
        art.spriteName = meta->GetSprite();
    }
    // The thumbnail comes on top of the art above and exists only for this one resource class; for
    // others the cast gives null and thumbTexture stays unset.
    if (const auto* thumbnail = dynamic_cast<const Duskwarden::Resource::ZuThumbnailGoodsResource*>(meta.get()))
        art.thumbTexture = thumbnail->GetThumTexture();
    return art;
}

std::optional<dw::GoodsCardArt> DataCoreTables::ProductArt(int productName) const {
    const auto name = static_cast<Duskwarden::Model::ProductName>(productName);
    using Duskwarden::Model::ZuProductConfig;
    // This has to stay a reference. The unknown product is recognised by the address of the shared
    // NULL_META object, so a copy would never compare equal and an unknown product would get art.
    const ZuProductConfig::ProductMeta& meta = ZuProductConfig::MetaFind(name);
    if (&meta == &ZuProductConfig::NULL_META()) return std::nullopt;
    dw::GoodsCardArt art;
    art.name = ZuProductConfig::GetLocalizationName(name);
    art.artResourceType = static_cast<int>(meta.artResourceType);
    if (meta.artResourceType == Duskwarden::Model::ArtResourceType::Texture) {
        art.texture = ZuProductConfig::GetTexture(name);
    } else {
        art.atlasName = ZuProductConfig::GetAtlasName(name);
        art.spriteName = ZuProductConfig::GetSpriteName(name);
    }
    return art;
}

pf::Texture* DataCoreTables::CharacterSkinTexture(int skinCode) const {
    // Asks for the skin's own picture, not its overlay.
    return CharacterDB::GetSkinTexture(skinCode, false);
}

pf::Texture* DataCoreTables::CharacterProfileTexture(int characterClass) const {
    const auto characters = GameDB::character();
    return characters ? characters->GetDefaultProfileSprite(characterClass) : nullptr;
}

std::string DataCoreTables::ResearchLevelIconName(int level) const { return ResearchLevelDB::GetLevelIconName(level); }

// The placement icon is League NONE's, which has no row of its own: its
// row reads as an empty one (no level mark, "????").
std::optional<dw::LeagueShown> DataCoreTables::ShownLeague(int league) const {
    const LeagueDB* leagues = GameDB::league();
    const LeagueData* row = leagues ? leagues->Find(static_cast<Duskwarden::Model::League>(league)) : nullptr;
    // Static because row may point at it until the end of the function; it is created once and
    // never changed.
    static const LeagueData noLeague;
    if (!row && league == static_cast<int>(Duskwarden::Model::League::NONE)) row = &noLeague;
    if (!row) return std::nullopt;
    return dw::LeagueShown{
        Duskwarden::Model::LeagueExtension::GetIconName(static_cast<Duskwarden::Model::League>(league)),
        row->GetLevelMarkSprite(), row->name()};
}

int DataCoreTables::LeaguePointFromServer(bool isCarnivorousLeague, int serverPoint) const {
    const LeagueDB* leagues = GameDB::league();
    // Without the league table the server's number is returned unconverted.
    return leagues ? leagues->GetPointFromServer(isCarnivorousLeague, serverPoint) : serverPoint;
}

std::string DataCoreTables::WeaponIconName(int weaponType) const {
    return Duskwarden::Model::WeaponTypeExtension::GetIconName(
        static_cast<Duskwarden::Model::ZuE_WEAPON_TYPE>(weaponType));
}

// No battle table: the empty rank's grade, as a familiarity no row reaches.
std::string DataCoreTables::MasteryGradeName(int weaponType, float familiarity) const {
    const BattleDB* battle = GameDB::battle();
    const VeteranGrade grade = battle
                                   ? battle
                                         ->GetMasteryRankDataByWeaponType(
                                             static_cast<Duskwarden::Model::ZuE_WEAPON_TYPE>(weaponType), familiarity)
                                         .grade
                                   : VeteranGrade::NONE;
    // Without a battle table the grade is NONE, and the caller gets the text NONE, not an empty
    // string.
    return VeteranGradeExtension::GetName(grade);
}

std::string DataCoreTables::CurrencySpriteName(int method) const {
    return Duskwarden::Model::PurchaseMethodExtension::GetSpriteName(
        static_cast<Duskwarden::Model::PurchaseMethod>(method));
}

std::string DataCoreTables::CurrencyShortageText(int method) const {
    return Duskwarden::Model::PurchaseMethodExtension::GetAlertText(
        static_cast<Duskwarden::Model::PurchaseMethod>(method));
}

int DataCoreTables::CurrencyPopupStyle(int method) const {
    return static_cast<int>(Duskwarden::Model::PurchaseMethodExtension::GetPopupStyle(
        static_cast<Duskwarden::Model::PurchaseMethod>(method)));
}

// No character table yet: no picture.
pf::Texture* DataCoreTables::SignatureCharacterTexture(int characterClass) const {
    // Unlike CharacterProfileTexture, this asks for the event state picture of the class.
    const CharacterDB* characters = GameDB::character();
    return characters ? characters->GetDefaultEventStateTexture(characterClass) : nullptr;
}

pf::Color DataCoreTables::SignatureTypeColor(int signatureType, float alpha) const {
    // The alpha rule of GetColor applies: 0 or below keeps the colour's own alpha.
    return ZuScript::GameDB::ZuSignatureTypeExtension::GetColor(
        static_cast<ZuScript::GameDB::ZuE_SignatureType>(signatureType), alpha);
}

std::pair<int, int> DataCoreTables::SignatureNamesToValues(std::string_view characterText,
                                                           std::string_view signatureText) const {
    Duskwarden::Model::ZuE_CharacterClass characterClass{};
    ZuScript::GameDB::ZuE_SignatureType signatureType{};
    // The returned bool is ignored on purpose of the contract: a text that matches no name leaves
    // 0 in its half of the pair, and the other half is still converted. The matching tolerates
    // case, so "zividu" is found in its title-case form Zividu and "a_growth" in its upper-case
    // form A_GROWTH.
    ZuEnum::TryGetValueAllCase(characterText, characterClass);
    ZuEnum::TryGetValueAllCase(signatureText, signatureType);
    return std::pair<int, int>(static_cast<int>(characterClass), static_cast<int>(signatureType));
}
