#pragma once
// What the data model (data) is to the core: the signed-in player and the
// network manager's checks of its state, what the lobby kit's views and the
// price box show of that player, and the tables the core reads (the outward
// links, the character codes the texts and sounds name, the draws'
// schedule). Without a player nobody is signed in, no table has a row and a
// request answers none at once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"

namespace dw {

class CorePlayerData {
public:
    virtual ~CorePlayerData() = default;
    // --- the signed-in player (ZuPlayerInfo) ---
    // Its number and nickname; none before sign-in.
    virtual std::optional<SignedInPlayer> SignedIn() const = 0;
    // p_userIdentity.authProvider; none before sign-in.
    virtual std::optional<int> SignedInAuthProvider() const = 0;
    // The team-room list (ZuNetworkManager.p_teamRoomUserList) holds the
    // signed-in player.
    virtual bool TeamRoomHoldsSignedInUser() const = 0;
    // getBattleMode of the potential in p_potentialList whose skillId is
    // p_selectPotentialSkillId; none without such a potential.
    virtual std::optional<int> SelectedPotentialBattleMode() const = 0;
    // SkillDB.Find(p_selectPotentialSkillId): the row's skillId; none when
    // the table lacks the row or is not loaded.
    virtual std::optional<int> SelectedPotentialSkill() const = 0;
    // UserApi.RequestChangePotentialSkill(skillId): the callback runs once a
    // reply without error has been applied.
    virtual void RequestChangePotentialSkill(int skillId, Callback onChanged) = 0;
    // IngameApi.RequestEnterable for the signed-in user and the play mode,
    // through RequestDelegate with its HTTP-error handling off. Answers
    // isPossible, or none after an error; without a signed-in user it sends
    // nothing and answers none at once.
    virtual void CheckModeEnterable(int playMode, std::function<void(std::optional<bool> isPossible)> answer) = 0;
    // --- what the lobby kit's views and the price box show of the signed-in player ---
    // Each answers none, empty, 0 or false without a signed-in player.
    // p_characterSkins.
    virtual std::vector<GoodsCardSkin> CharacterSkins() const = 0;
    // ZuInvenManager.GetInvenGoods(type, subType) holds an entry.
    virtual bool InventoryHoldsGoods(int goodsType, const std::string& subType) const = 0;
    // The active skin (activeCharacterSkinType) of p_enterCharacter.
    virtual std::optional<int> EnteredCharacterSkin() const = 0;
    // The player's League value.
    virtual std::optional<int> PlayerLeague() const = 0;
    // IsAssigningLeague: the player is in placement.
    virtual bool IsAssigningLeague() const = 0;
    // The count of carnivore placement games (p_carnivorousTenPlay).
    virtual int CarnivorePlacementGames() const = 0;
    // The running league promotion (p_upgradeLeagueInfo) with the points the
    // next promotion league needs; none when none runs.
    virtual std::optional<LeaguePromotionShown> LeaguePromotion() const = 0;
    // The name and description texts of the activated potential skill; none
    // without one.
    virtual std::optional<std::pair<std::string, std::string>> ActivatedPotentialSkillTexts() const = 0;
    // IsEnoughCurrency: the player holds at least the price of that
    // PurchaseMethod number.
    virtual bool IsEnoughCurrency(int purchaseMethod, int price) const = 0;
    // --- the tables ---
    // A link table over the server's name -> address map (UrlDB).
    virtual std::shared_ptr<IUrlTable> MakeUrlTable(const std::map<std::string, std::string>& urls) = 0;
    // CharacterDB.Find(characterNum).Code as text; none when unknown.
    virtual std::optional<std::string> CharacterCode(int characterNum) const = 0;
    // The class code (characterNum) of the character row that owns the skin
    // (CharacterDB.FindClassDataBySkinType(skinCode, false)), else of the
    // row whose character code is skinCode; none when neither exists.
    virtual std::optional<int> CharacterNumOfSkin(int skinCode) const = 0;
    // ProductDB.CheckSchedule of a draw (ZuE_ROULETTE_TYPE: 1 the season
    // draw, 2 the Zovuza draw).
    virtual bool RouletteOnSchedule(int rouletteType) const = 0;
};

} // namespace dw
