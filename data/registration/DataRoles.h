#pragma once
// The data model's players of the roles below it: the game-data tables, the
// signed-in player's state as the session and the error handling read it,
// the same state as the replies write it back, and the player and tables as
// the core and the views below the data model read them. Each reads
// GameDB's tables and ZuPlayerInfo when it is called; without them the answer
// is none, and a write changes nothing.
#include "core/app/CoreGameTables.h"
#include "core/app/CorePlayerData.h"
#include "net/api/NetGameTables.h"
#include "net/api/NetPlayerRecords.h"
#include "net/api/NetSessionData.h"

class DataNetTables : public dw::NetGameTables {
public:
    std::string PlayModeName(int playMode) const override;
    std::string CharacterName(int characterClass) const override;
    const PerkData* FindPerk(int perkId) const override;
    int PerkId(const PerkData& row) const override;
    // The expedition's unit classes have no member names in the data model:
    // none, and the records print the number.
    std::optional<std::string> UnitClassName(int unitClass) const override;
};

class DataNetSession : public dw::NetSessionData {
public:
    bool IsSignedIn() const override;
    std::optional<Duskwarden::Model::User> SignedInUser() const override;
    std::optional<std::int64_t> SignedInUserNum() const override;
    // The player state keeps no session record: none, and the header is the
    // one before log-in.
    std::optional<std::string> SessionJson() const override;
    std::int64_t CurrencyAmount(AssetType type) const override;
    void SetCurrencyAmount(AssetType type, std::int32_t amount) override;
    void RefreshUserData() override;
    std::int32_t PlayMode() const override;
    bool IsRetryRequestPopup() const override;
    bool IsAdmin() const override;
    void ClearInvitation() override;
    void SetSelectPotentialSkillId(std::int32_t skillId) override;
};

class DataNetRecords : public dw::NetPlayerRecords {
public:
    void SetCharacters(const std::vector<Duskwarden::Model::Character>& characters) override;
    void SetPerkPresetList(const std::vector<PerkApi::PerkPreset>& presets) override;
    void SetSelectPerkPreset(const PerkApi::PerkPreset& preset) override;
    void UpdateCharacterSignature(const CharacterDetailInfoResult& result) override;
    void SetActivatedPotentialSkillId(std::int32_t skillId) override;
    void SetPotentialList(const std::vector<Duskwarden::Model::UserPotentialSkill>& list) override;
    void SetLastFreeVpRouletteDtm(const pf::DateTime& when) override;
    void UpdateInvenGoods(const Duskwarden::Model::InvenGoods& entry, bool isUpdate) override;
    void ReplaceInvenGoods(const std::optional<std::vector<Duskwarden::Model::InvenGoods>>& list) override;
    void SetFriends(const std::optional<std::vector<Duskwarden::Model::FriendInformation>>& friends) override;
};

class DataCorePlayer : public dw::CorePlayerData {
public:
    std::optional<dw::SignedInPlayer> SignedIn() const override;
    std::optional<int> SignedInAuthProvider() const override;
    bool TeamRoomHoldsSignedInUser() const override;
    std::optional<int> SelectedPotentialBattleMode() const override;
    std::optional<int> SelectedPotentialSkill() const override;
    void RequestChangePotentialSkill(int skillId, Callback onChanged) override;
    void CheckModeEnterable(int playMode, std::function<void(std::optional<bool>)> answer) override;
    std::shared_ptr<dw::IUrlTable> MakeUrlTable(const std::map<std::string, std::string>& urls) override;
    std::optional<std::string> CharacterCode(int characterNum) const override;
    std::optional<int> CharacterNumOfSkin(int skinCode) const override;
    bool RouletteOnSchedule(int rouletteType) const override;
    std::vector<dw::GoodsCardSkin> CharacterSkins() const override;
    bool InventoryHoldsGoods(int goodsType, const std::string& subType) const override;
    std::optional<int> EnteredCharacterSkin() const override;
    std::optional<int> PlayerLeague() const override;
    bool IsAssigningLeague() const override;
    int CarnivorePlacementGames() const override;
    std::optional<dw::LeaguePromotionShown> LeaguePromotion() const override;
    std::optional<std::pair<std::string, std::string>> ActivatedPotentialSkillTexts() const override;
    bool IsEnoughCurrency(int purchaseMethod, int price) const override;
};

class DataCoreTables : public dw::CoreGameTables {
public:
    std::optional<dw::GoodsCardArt> GoodsArt(const dw::GoodsCardGoods& goods) const override;
    std::optional<dw::GoodsCardArt> ProductArt(int productName) const override;
    pf::Texture* CharacterSkinTexture(int skinCode) const override;
    pf::Texture* CharacterProfileTexture(int characterClass) const override;
    std::string ResearchLevelIconName(int level) const override;
    std::optional<dw::LeagueShown> ShownLeague(int league) const override;
    int LeaguePointFromServer(bool isCarnivorousLeague, int serverPoint) const override;
    std::string WeaponIconName(int weaponType) const override;
    std::string MasteryGradeName(int weaponType, float familiarity) const override;
    std::string CurrencySpriteName(int purchaseMethod) const override;
    std::string CurrencyShortageText(int purchaseMethod) const override;
    int CurrencyPopupStyle(int purchaseMethod) const override;
    pf::Texture* SignatureCharacterTexture(int characterClass) const override;
    pf::Color SignatureTypeColor(int signatureType, float alpha) const override;
    std::pair<int, int> SignatureNamesToValues(std::string_view characterText,
                                               std::string_view signatureText) const override;
};
