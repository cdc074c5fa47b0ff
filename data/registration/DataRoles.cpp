#include "data/registration/DataRoles.h"

#include <algorithm>

#include "core/app/ZuNetworkManager.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuInvenManager.h"
#include "data/records/MatchingUser.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/UrlDB.h"
#include "net/api/IngameApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"

namespace {

// The signed-in user; none before the login or without a player state.
ZuPlayerInfo::User* NetRolesSignedInUser() {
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
    return table ? table->GetCharacterName(characterClass) : std::string();
}

// No perk table yet (before the game-data load): no row.
const PerkData* DataNetTables::FindPerk(int perkId) const {
    const PerkDB* perks = GameDB::perk();
    return perks ? perks->GetPerkData(perkId) : nullptr;
}

int DataNetTables::PerkId(const PerkData& row) const { return static_cast<int>(row.id); }

std::optional<std::string> DataNetTables::UnitClassName(int) const { return std::nullopt; }

// --- the session ---

// Signed in once the login stored its user (the reply-header reader changes
// no balance before).
bool DataNetSession::IsSignedIn() const { return NetRolesSignedInUser() != nullptr; }

std::optional<Duskwarden::Model::User> DataNetSession::SignedInUser() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return std::nullopt;
    return *user;
}

std::optional<std::int64_t> DataNetSession::SignedInUserNum() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return std::nullopt;
    return user->userNum;
}

std::optional<std::string> DataNetSession::SessionJson() const { return std::nullopt; }

std::int64_t DataNetSession::CurrencyAmount(AssetType type) const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    return user ? user->getAssetValue(type) : 0;
}

void DataNetSession::SetCurrencyAmount(AssetType type, std::int32_t amount) {
    if (ZuPlayerInfo::User* user = NetRolesSignedInUser()) user->setAssetValue(type, amount);
}

// The changed user is handed to the player state again (UpdateUserData).
void DataNetSession::RefreshUserData() {
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->UpdateUserData(player->p_user());
}

std::int32_t DataNetSession::PlayMode() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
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
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) {
        player->p_Invited = false;
        player->p_invitationRegion.reset();
    }
}

void DataNetSession::SetSelectPotentialSkillId(std::int32_t skillId) {
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_selectPotentialSkillId = skillId;
}

// --- what the replies write back ---
// A reply that comes when no player state exists (after a sign-out) has no
// one to change.

void DataNetRecords::SetCharacters(const std::vector<Duskwarden::Model::Character>& characters) {
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_characters = characters;
}

void DataNetRecords::SetPerkPresetList(const std::vector<PerkApi::PerkPreset>& presets) {
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_perkPresetList = presets;
}

void DataNetRecords::SetSelectPerkPreset(const PerkApi::PerkPreset& preset) {
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->SetSelectPerkPreset(preset);
}

void DataNetRecords::UpdateCharacterSignature(const CharacterDetailInfoResult& result) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (player && player->p_signatureManager) player->p_signatureManager->UpdateCharacterSignature(result);
}

void DataNetRecords::SetActivatedPotentialSkillId(std::int32_t skillId) {
    if (ZuPlayerInfo::User* user = NetRolesSignedInUser()) user->activatedPotentialSkillId = skillId;
}

void DataNetRecords::SetPotentialList(const std::vector<Duskwarden::Model::UserPotentialSkill>& list) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return;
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
    if (player && player->p_invenManager) player->p_invenManager->Replace(list);
}

void DataNetRecords::SetFriends(const std::optional<std::vector<Duskwarden::Model::FriendInformation>>& friends) {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player) return;
    player->p_listFriends.clear();
    if (!friends) return;
    player->p_listFriends = *friends;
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
    if (!player || !player->p_userIdentity()) return std::nullopt;
    return static_cast<int>(player->p_userIdentity()->authProvider);
}

bool DataCorePlayer::TeamRoomHoldsSignedInUser() const {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) return false;
    for (const auto& member : ZuNetworkManager::Instance().p_teamRoomUserList())
        if (member && member->userNum == user->userNum) return true;
    return false;
}

std::optional<int> DataCorePlayer::SelectedPotentialBattleMode() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_potentialList) return std::nullopt;
    for (const Duskwarden::Model::UserPotentialSkill& potential : *player->p_potentialList)
        if (potential.skillId == player->p_selectPotentialSkillId) return potential.getBattleMode;
    return std::nullopt;
}

std::optional<int> DataCorePlayer::SelectedPotentialSkill() const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const SkillDB* skills = GameDB::skill();
    if (!player || !skills) return std::nullopt;
    const SkillData* row = skills->Find(player->p_selectPotentialSkillId);
    if (!row) return std::nullopt;
    return row->skillId;
}

void DataCorePlayer::RequestChangePotentialSkill(int skillId, Callback onChanged) {
    UserApi::RequestChangePotentialSkill(skillId, [onChanged = std::move(onChanged)](
                                                      const UserApi::ChangePotentialSkillResult&) {
        if (onChanged) onChanged();
    });
}

// The check's own failures are the caller's to report: no retry dialog.
void DataCorePlayer::CheckModeEnterable(int playMode, std::function<void(std::optional<bool>)> answer) {
    const ZuPlayerInfo::User* user = NetRolesSignedInUser();
    if (!user) {
        ZuLogger::LogError("[ZuNetworkManager.CheckModeEnable] no signed-in user");
        answer(std::nullopt);
        return;
    }
    RequestDelegate::request<IngameApi::IngameEnterableResult>(
        IngameApi::RequestEnterable(user->userNum, playMode), false,
        [answer = std::move(answer)](std::optional<RequestDelegateError> error,
                                     std::optional<IngameApi::IngameEnterableResult> result) {
            if (error || !result) answer(std::nullopt);
            else answer(result->isPossible);
        });
}

std::shared_ptr<dw::IUrlTable> DataCorePlayer::MakeUrlTable(const std::map<std::string, std::string>& urls) {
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
    if (const CharacterClassData* row = table->FindClassDataBySkinType(skinCode, false)) return row->characterNum;
    if (const CharacterClassData* row = table->Find(skinCode)) return row->characterNum;
    return std::nullopt;
}

bool DataCorePlayer::RouletteOnSchedule(int rouletteType) const {
    const ProductDB* table = GameDB::product();
    return table && table->CheckSchedule(static_cast<Duskwarden::Model::ZuE_ROULETTE_TYPE>(rouletteType));
}
