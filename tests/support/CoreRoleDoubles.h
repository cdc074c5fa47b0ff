/*
 * Lets a test answer for the core's interfaces without the modules that normally play them. An
 * accessor of CoreRoleDoubles puts its double in front in the role registry and stores the earlier
 * player in `replaced`; calls made through the role then arrive at the double. The test assigns
 * functions to the double it was handed, and a slot left empty lets that method alone fall
 * through. The registry holds the doubles' addresses, so they live together in one holder and are
 * cleared in place, not moved.
 */
#pragma once
// Doubles of the core's roles for the tests that stand in for the modules
// above it: each method calls the function of the slot's old name when one is
// given, else asks the player the double replaced (the module's own, when the
// test registered it), else answers as no player would. CoreRoles().X() sets
// the double as the role's player and hands it out; the doubles return to
// none at each engine static reset.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "core/app/CoreBattleSession.h"
#include "core/app/CoreBattleSockets.h"
#include "core/app/CoreExpedition.h"
#include "core/app/CoreGameTables.h"
#include "core/app/CoreGameTexts.h"
#include "core/app/CoreLobby.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreResources.h"
#include "core/app/CoreServer.h"
#include "core/app/CoreShop.h"
#include "core/app/CoreTokenAcquirers.h"
#include "core/app/CoreTutorial.h"
#include "platform/engine/Routine.h"

namespace dwtest {

// The smallest full example of the pattern the other doubles follow: slots first, then `replaced`,
// then one override per interface method. A new method in the interface needs both a slot and an
// override here, with the same three-way choice.
struct CoreBattleSessionDouble : dw::CoreBattleSession {
    std::function<void()> destroyIngameSession;
    std::function<void()> initScenarioSession;
    std::function<bool()> battleTeamMode;
    std::function<std::optional<std::string>()> battleNickname;
    // Not owned: nothing here deletes it. Played sets it when the double goes in front, and it
    // stays null when no player was registered, which is what sends an unfilled method to its
    // default. The pointed-to player has to outlive the double's time in the role.
    dw::CoreBattleSession* replaced = nullptr;
    void DestroyIngameSession() override {
        // A filled slot takes the call over completely; the replaced player is not called as well.
        // A test that wants to count calls and keep the real effect has to call `replaced` from
        // inside its function, after checking it for null.
        if (destroyIngameSession) destroyIngameSession();
        else if (replaced) replaced->DestroyIngameSession();
    }
    void InitScenarioSession() override {
        if (initScenarioSession) initScenarioSession();
        else if (replaced) replaced->InitScenarioSession();
    }
    bool IsTeamMode() const override {
        if (battleTeamMode) return battleTeamMode();
        return replaced ? replaced->IsTeamMode() : false;
    }
    std::optional<std::string> MyNickname() const override {
        // Whatever the function returns is final, an empty optional included. A slot returning
        // std::nullopt therefore simulates a missing nickname even when the replaced player has
        // one; to get that player's name back the slot itself must be cleared.
        if (battleNickname) return battleNickname();
        return replaced ? replaced->MyNickname() : std::nullopt;
    }
};

// Stands in for both the matching socket and the battle socket. With no slot and no replaced
// player the component getters give nullptr, the state questions give false and the commands do
// nothing, so code under test sees a client without any socket.
struct CoreBattleSocketsDouble : dw::CoreBattleSockets {
    std::function<pf::Component*()> liveMatchingSocket;
    // Receives the scene object by reference, so a function can add a real component to it and
    // return that. The double passes the pointer back unchanged and does not check that the
    // component belongs to the object.
    std::function<pf::Component*(pf::SceneObject&)> addMatchingSocket;
    std::function<bool()> teamMatchingStarted;
    std::function<pf::Component*(pf::SceneObject&)> battleSocketOf;
    std::function<std::shared_ptr<Duskwarden::Model::BattleOptionParam>()> battleOption;
    std::function<void(float)> destroyBattleSocket;
    std::function<bool()> battleSocketReconnecting;
    std::function<void(int, Callback)> exitObserver;
    std::function<void(bool)> leftRoom;
    dw::CoreBattleSockets* replaced = nullptr;
    pf::Component* LiveMatchingSocket() override {
        if (liveMatchingSocket) return liveMatchingSocket();
        return replaced ? replaced->LiveMatchingSocket() : nullptr;
    }
    pf::Component* AddMatchingSocket(pf::SceneObject& object) override {
        if (addMatchingSocket) return addMatchingSocket(object);
        return replaced ? replaced->AddMatchingSocket(object) : nullptr;
    }
    bool TeamMatchingStarted() const override {
        // The method is const but the slot may still change what its lambda captured, because
        // calling a std::function is a const operation. A function can thus count the questions or
        // give a different answer each time.
        if (teamMatchingStarted) return teamMatchingStarted();
        return replaced ? replaced->TeamMatchingStarted() : false;
    }
    pf::Component* BattleSocketOf(pf::SceneObject& object) override {
        if (battleSocketOf) return battleSocketOf(object);
        return replaced ? replaced->BattleSocketOf(object) : nullptr;
    }
    std::shared_ptr<Duskwarden::Model::BattleOptionParam> BattleOption() override {
        if (battleOption) return battleOption();
        // The nullptr here converts to an empty shared_ptr, since the other operand of the
        // conditional is a shared_ptr. Callers have to test the result before reading an option
        // from it.
        return replaced ? replaced->BattleOption() : nullptr;
    }
    void DestroyBattleSocket(float delay) override {
        if (destroyBattleSocket) destroyBattleSocket(delay);
        else if (replaced) replaced->DestroyBattleSocket(delay);
    }
    bool BattleSocketReconnecting() const override {
        if (battleSocketReconnecting) return battleSocketReconnecting();
        return replaced ? replaced->BattleSocketReconnecting() : false;
    }
    // With neither a slot nor a replaced player, onExited is dropped without being called. A test
    // whose code continues in that callback must fill exitObserver and call it there;
    // RequestChangePotentialSkill below differs, as it does call back by default.
    void ExitObserver(int deadReasonType, Callback onExited) override {
        // The callback is moved inside the branch that is taken, so exactly one receiver gets it.
        // Moving it before the choice would leave the other branch with an emptied function.
        if (exitObserver) exitObserver(deadReasonType, std::move(onExited));
        else if (replaced) replaced->ExitObserver(deadReasonType, std::move(onExited));
    }
    void LeftRoom(bool isWaitRoom) override {
        if (leftRoom) leftRoom(isWaitRoom);
        else if (replaced) replaced->LeftRoom(isWaitRoom);
    }
};

// With no player behind it this double describes nobody signed in: the optionals are empty, the
// lists are empty, the counts are zero and the yes-or-no questions are false. The slots are
// independent, so filling signedInPlayer does not make playerLeague or enteredCharacterSkin
// answer; a test fills each one its code reads.
struct CorePlayerDataDouble : dw::CorePlayerData {
    std::function<std::optional<dw::SignedInPlayer>()> signedInPlayer;
    std::function<std::optional<int>()> signedInAuthProvider;
    std::function<bool()> teamRoomHoldsSignedInUser;
    std::function<std::optional<int>()> selectedPotentialBattleMode;
    std::function<std::optional<int>()> selectedPotentialSkill;
    std::function<void(int, Callback)> requestChangePotentialSkill;
    // The answer carries three states: true, false, and an empty optional for no answer at all. A
    // function may keep the callback and call it later to play a slow reply, since it receives the
    // callback by value.
    std::function<void(int, std::function<void(std::optional<bool>)>)> checkModeEnterable;
    std::function<std::shared_ptr<dw::IUrlTable>(const std::map<std::string, std::string>&)> makeUrlTable;
    std::function<std::optional<std::string>(int)> characterCode;
    std::function<std::optional<int>(int)> characterNumOfSkin;
    std::function<bool(int)> rouletteOnSchedule;
    std::function<std::vector<dw::GoodsCardSkin>()> signedInCharacterSkins;
    std::function<bool(int, const std::string&)> inventoryHoldsGoods;
    std::function<std::optional<int>()> enteredCharacterSkin;
    std::function<std::optional<int>()> playerLeague;
    std::function<bool()> playerIsAssigningLeague;
    std::function<int()> carnivorePlacementGames;
    std::function<std::optional<dw::LeaguePromotionShown>()> leaguePromotion;
    std::function<std::optional<std::pair<std::string, std::string>>()> activatedPotentialSkillTexts;
    std::function<bool(int, int)> isEnoughCurrency;
    dw::CorePlayerData* replaced = nullptr;
    std::optional<dw::SignedInPlayer> SignedIn() const override {
        if (signedInPlayer) return signedInPlayer();
        return replaced ? replaced->SignedIn() : std::nullopt;
    }
    std::optional<int> SignedInAuthProvider() const override {
        if (signedInAuthProvider) return signedInAuthProvider();
        return replaced ? replaced->SignedInAuthProvider() : std::nullopt;
    }
    bool TeamRoomHoldsSignedInUser() const override {
        if (teamRoomHoldsSignedInUser) return teamRoomHoldsSignedInUser();
        return replaced ? replaced->TeamRoomHoldsSignedInUser() : false;
    }
    std::optional<int> SelectedPotentialBattleMode() const override {
        if (selectedPotentialBattleMode) return selectedPotentialBattleMode();
        return replaced ? replaced->SelectedPotentialBattleMode() : std::nullopt;
    }
    std::optional<int> SelectedPotentialSkill() const override {
        if (selectedPotentialSkill) return selectedPotentialSkill();
        return replaced ? replaced->SelectedPotentialSkill() : std::nullopt;
    }
    // Without a player the change counts as done: onChanged runs at once, before this method
    // returns. Code under test must therefore have its state ready before it makes the request. An
    // empty callback is allowed on that default path; a slot function has to make its own check.
    void RequestChangePotentialSkill(int skillId, Callback onChanged) override {
        if (requestChangePotentialSkill) requestChangePotentialSkill(skillId, std::move(onChanged));
        else if (replaced) replaced->RequestChangePotentialSkill(skillId, std::move(onChanged));
        else if (onChanged) onChanged();
    }
    // The default reply is an empty optional, given synchronously inside the call. Unlike the
    // callback of RequestChangePotentialSkill, answer is called without a check, and calling an
    // empty std::function throws std::bad_function_call, so callers must pass a real one.
    void CheckModeEnterable(int playMode, std::function<void(std::optional<bool>)> answer) override {
        if (checkModeEnterable) checkModeEnterable(playMode, std::move(answer));
        else if (replaced) replaced->CheckModeEnterable(playMode, std::move(answer));
        else answer(std::nullopt);
    }
    // The map arrives by const reference and belongs to the caller, so a function that wants to
    // keep the addresses beyond the call has to copy them. The result is shared, which lets a test
    // hold on to the same table it hands out.
    std::shared_ptr<dw::IUrlTable> MakeUrlTable(const std::map<std::string, std::string>& urls) override {
        if (makeUrlTable) return makeUrlTable(urls);
        return replaced ? replaced->MakeUrlTable(urls) : nullptr;
    }
    std::optional<std::string> CharacterCode(int characterNum) const override {
        if (characterCode) return characterCode(characterNum);
        return replaced ? replaced->CharacterCode(characterNum) : std::nullopt;
    }
    std::optional<int> CharacterNumOfSkin(int skinCode) const override {
        if (characterNumOfSkin) return characterNumOfSkin(skinCode);
        return replaced ? replaced->CharacterNumOfSkin(skinCode) : std::nullopt;
    }
    bool RouletteOnSchedule(int rouletteType) const override {
        if (rouletteOnSchedule) return rouletteOnSchedule(rouletteType);
        return replaced ? replaced->RouletteOnSchedule(rouletteType) : false;
    }
    std::vector<dw::GoodsCardSkin> CharacterSkins() const override {
        if (signedInCharacterSkins) return signedInCharacterSkins();
        // The vector type is written out because a bare {} cannot be an operand of the conditional
        // operator. The result is an empty list, so a loop over the skins simply does not run.
        return replaced ? replaced->CharacterSkins() : std::vector<dw::GoodsCardSkin>{};
    }
    bool InventoryHoldsGoods(int goodsType, const std::string& subType) const override {
        if (inventoryHoldsGoods) return inventoryHoldsGoods(goodsType, subType);
        return replaced ? replaced->InventoryHoldsGoods(goodsType, subType) : false;
    }
    std::optional<int> EnteredCharacterSkin() const override {
        if (enteredCharacterSkin) return enteredCharacterSkin();
        return replaced ? replaced->EnteredCharacterSkin() : std::nullopt;
    }
    std::optional<int> PlayerLeague() const override {
        if (playerLeague) return playerLeague();
        return replaced ? replaced->PlayerLeague() : std::nullopt;
    }
    bool IsAssigningLeague() const override {
        if (playerIsAssigningLeague) return playerIsAssigningLeague();
        return replaced ? replaced->IsAssigningLeague() : false;
    }
    int CarnivorePlacementGames() const override {
        if (carnivorePlacementGames) return carnivorePlacementGames();
        // The zero cannot be told apart from a real count of zero. A test that cares about the
        // difference fills the slot or checks `replaced` first.
        return replaced ? replaced->CarnivorePlacementGames() : 0;
    }
    std::optional<dw::LeaguePromotionShown> LeaguePromotion() const override {
        if (leaguePromotion) return leaguePromotion();
        return replaced ? replaced->LeaguePromotion() : std::nullopt;
    }
    std::optional<std::pair<std::string, std::string>> ActivatedPotentialSkillTexts() const override {
        if (activatedPotentialSkillTexts) return activatedPotentialSkillTexts();
        return replaced ? replaced->ActivatedPotentialSkillTexts() : std::nullopt;
    }
    bool IsEnoughCurrency(int purchaseMethod, int price) const override {
        if (isEnoughCurrency) return isEnoughCurrency(purchaseMethod, price);
        // False whatever the price, so with no player even a price of 0 is reported as not
        // affordable. Tests of a purchase that should go through need this slot filled, for
        // example with a function that returns price <= 100.
        return replaced ? replaced->IsEnoughCurrency(purchaseMethod, price) : false;
    }
};

// Answers lookups by plain int codes and by text. With no tables behind it the art and league
// lookups are empty optionals, textures are nullptr and names are empty strings, while two methods
// have defaults of their own: LeaguePointFromServer returns its input and CurrencyPopupStyle
// chooses from the purchase method.
struct CoreGameTablesDouble : dw::CoreGameTables {
    std::function<std::optional<dw::GoodsCardArt>(const dw::GoodsCardGoods&)> goodsCardArt;
    std::function<std::optional<dw::GoodsCardArt>(int)> productArt;
    std::function<pf::Texture*(int)> characterSkinTexture;
    std::function<pf::Texture*(int)> characterProfileTexture;
    std::function<std::string(int)> researchLevelIconName;
    std::function<std::optional<dw::LeagueShown>(int)> leagueShown;
    std::function<int(bool, int)> leaguePointFromServer;
    std::function<std::string(int)> weaponIconName;
    std::function<std::string(int, float)> masteryGradeName;
    std::function<std::string(int)> currencySpriteName;
    std::function<std::string(int)> currencyShortageText;
    std::function<int(int)> currencyPopupStyle;
    std::function<pf::Texture*(int)> signatureCharacterTexture;
    std::function<pf::Color(int, float)> signatureTypeColor;
    // The views point at text the caller owns, so a function that records them for a later check
    // should copy them into std::string. Keeping the views could leave them dangling once the call
    // is over.
    std::function<std::pair<int, int>(std::string_view, std::string_view)> signatureNamesToValues;
    dw::CoreGameTables* replaced = nullptr;
    std::optional<dw::GoodsCardArt> GoodsArt(const dw::GoodsCardGoods& goods) const override {
        if (goodsCardArt) return goodsCardArt(goods);
        return replaced ? replaced->GoodsArt(goods) : std::nullopt;
    }
    std::optional<dw::GoodsCardArt> ProductArt(int productName) const override {
        if (productArt) return productArt(productName);
        return replaced ? replaced->ProductArt(productName) : std::nullopt;
    }
    // The texture is passed on as a raw pointer and is not released here. A test that returns its
    // own texture has to keep it alive for as long as the code under test may use it.
    pf::Texture* CharacterSkinTexture(int skinCode) const override {
        if (characterSkinTexture) return characterSkinTexture(skinCode);
        return replaced ? replaced->CharacterSkinTexture(skinCode) : nullptr;
    }
    pf::Texture* CharacterProfileTexture(int characterClass) const override {
        if (characterProfileTexture) return characterProfileTexture(characterClass);
        return replaced ? replaced->CharacterProfileTexture(characterClass) : nullptr;
    }
    std::string ResearchLevelIconName(int level) const override {
        if (researchLevelIconName) return researchLevelIconName(level);
        return replaced ? replaced->ResearchLevelIconName(level) : std::string();
    }
    std::optional<dw::LeagueShown> ShownLeague(int league) const override {
        if (leagueShown) return leagueShown(league);
        return replaced ? replaced->ShownLeague(league) : std::nullopt;
    }
    int LeaguePointFromServer(bool isCarnivorousLeague, int serverPoint) const override {
        if (leaguePointFromServer) return leaguePointFromServer(isCarnivorousLeague, serverPoint);
        // Without tables the server's point comes back unchanged and isCarnivorousLeague has no
        // effect: a serverPoint of 1500 gives 1500 for either league. Tests can then compare
        // against the value they sent without knowing a conversion.
        return replaced ? replaced->LeaguePointFromServer(isCarnivorousLeague, serverPoint) : serverPoint;
    }
    std::string WeaponIconName(int weaponType) const override {
        if (weaponIconName) return weaponIconName(weaponType);
        return replaced ? replaced->WeaponIconName(weaponType) : std::string();
    }
    std::string MasteryGradeName(int weaponType, float familiarity) const override {
        if (masteryGradeName) return masteryGradeName(weaponType, familiarity);
        return replaced ? replaced->MasteryGradeName(weaponType, familiarity) : std::string();
    }
    std::string CurrencySpriteName(int purchaseMethod) const override {
        if (currencySpriteName) return currencySpriteName(purchaseMethod);
        return replaced ? replaced->CurrencySpriteName(purchaseMethod) : std::string();
    }
    std::string CurrencyShortageText(int purchaseMethod) const override {
        if (currencyShortageText) return currencyShortageText(purchaseMethod);
        return replaced ? replaced->CurrencyShortageText(purchaseMethod) : std::string();
    }
    // No table: the popup builders' own choice, the small positive button for
    // no currency and the gem button otherwise.
    int CurrencyPopupStyle(int purchaseMethod) const override {
        if (currencyPopupStyle) return currencyPopupStyle(purchaseMethod);
        // The built-in choice looks at zero alone: purchaseMethod 0 gives style 0, while 1, 7 or
        // -1 all give style 2. It applies only when there is neither a slot nor a replaced player,
        // so real tables can still answer differently.
        return replaced ? replaced->CurrencyPopupStyle(purchaseMethod) : (purchaseMethod == 0 ? 0 : 2);
    }
    pf::Texture* SignatureCharacterTexture(int characterClass) const override {
        if (signatureCharacterTexture) return signatureCharacterTexture(characterClass);
        return replaced ? replaced->SignatureCharacterTexture(characterClass) : nullptr;
    }
    pf::Color SignatureTypeColor(int signatureType, float alpha) const override {
        if (signatureTypeColor) return signatureTypeColor(signatureType, alpha);
        // The default is a value-initialized colour, and the alpha argument is not applied to it.
        // A test that checks fading must fill signatureTypeColor and use the alpha it receives.
        return replaced ? replaced->SignatureTypeColor(signatureType, alpha) : pf::Color{};
    }
    std::pair<int, int> SignatureNamesToValues(std::string_view characterText,
                                               std::string_view signatureText) const override {
        if (signatureNamesToValues) return signatureNamesToValues(characterText, signatureText);
        // The result is a plain pair, not an optional, so having no tables reads as two zeros. The
        // pair type is spelled out to give both operands of the conditional the same type.
        return replaced ? replaced->SignatureNamesToValues(characterText, signatureText) : std::pair<int, int>(0, 0);
    }
};

// Splits into clear commands, which do nothing by default, and loaders, which find nothing by
// default. Nothing is cached here: every load runs the slot or the replaced player again, so a
// function that must return the same object twice has to remember it.
struct CoreResourcesDouble : dw::CoreResources {
    std::function<void()> clearAllPreload;
    std::function<void()> clearAsyncList;
    std::function<void()> clearPool;
    std::function<void()> clearAtlas;
    std::function<void()> clearScreenPreloads;
    std::function<std::optional<std::vector<std::uint8_t>>(const std::string&)> loadTextAsset;
    // Kept apart from loadGlobalInstantiate, as LoadInstantiate and LoadGlobalInstantiate are
    // separate questions. A test whose code uses both fills both, possibly with the same function.
    std::function<pf::SceneObject*(const std::string&)> loadInstantiate;
    std::function<pf::SceneObject*(const std::string&)> loadGlobalInstantiate;
    // The slot behind LoadTemplate; the two names differ. It is also unrelated to the loadTemplate
    // slot of CoreGameTextsDouble, which returns localization data instead of a template.
    std::function<pf::Template*(const std::string&)> loadTemplateAsset;
    std::function<pf::Asset*(const std::string&)> loadAsset;
    std::function<pf::Template*(const std::string&)> loadLive2DTemplate;
    std::function<void()> clearLive2DPreload;
    std::function<bool(const std::string&)> isExistResource;
    std::function<pf::Texture*(const std::string&, bool)> loadTexture;
    std::function<pf::Texture2D*(const std::string&, bool)> loadTexture2D;
    std::function<pf::ui::Atlas*(const std::string&)> loadAtlas;
    dw::CoreResources* replaced = nullptr;
    void ClearAllPreload() override {
        if (clearAllPreload)
            clearAllPreload();
        else if (replaced)
            replaced->ClearAllPreload();
    }
    void ClearAsyncList() override {
        if (clearAsyncList)
            clearAsyncList();
        else if (replaced)
            replaced->ClearAsyncList();
    }
    void ClearPool() override {
        if (clearPool)
            clearPool();
        else if (replaced)
            replaced->ClearPool();
    }
    void ClearAtlas() override {
        if (clearAtlas)
            clearAtlas();
        else if (replaced)
            replaced->ClearAtlas();
    }
    void ClearScreenPreloads() override {
        if (clearScreenPreloads)
            clearScreenPreloads();
        else if (replaced)
            replaced->ClearScreenPreloads();
    }
    std::optional<std::vector<std::uint8_t>> LoadTextAsset(const std::string& fileName) override {
        // An empty optional means the asset was not found, while an optional holding an empty
        // vector means it was found with no bytes. A function can return either one to test the
        // two cases apart.
        if (loadTextAsset) return loadTextAsset(fileName);
        return replaced ? replaced->LoadTextAsset(fileName) : std::nullopt;
    }
    pf::SceneObject* LoadInstantiate(const std::string& templateName) override {
        if (loadInstantiate) return loadInstantiate(templateName);
        return replaced ? replaced->LoadInstantiate(templateName) : nullptr;
    }
    pf::SceneObject* LoadGlobalInstantiate(const std::string& templateName) override {
        if (loadGlobalInstantiate) return loadGlobalInstantiate(templateName);
        return replaced ? replaced->LoadGlobalInstantiate(templateName) : nullptr;
    }
    pf::Template* LoadTemplate(const std::string& templateName) override {
        if (loadTemplateAsset) return loadTemplateAsset(templateName);
        return replaced ? replaced->LoadTemplate(templateName) : nullptr;
    }
    pf::Asset* LoadAsset(const std::string& fileName) override {
        if (loadAsset) return loadAsset(fileName);
        return replaced ? replaced->LoadAsset(fileName) : nullptr;
    }
    pf::Template* LoadLive2DTemplate(const std::string& templateName) override {
        if (loadLive2DTemplate) return loadLive2DTemplate(templateName);
        return replaced ? replaced->LoadLive2DTemplate(templateName) : nullptr;
    }
    void ClearLive2DPreload() override {
        if (clearLive2DPreload)
            clearLive2DPreload();
        else if (replaced)
            replaced->ClearLive2DPreload();
    }
    // Not derived from the load slots: giving loadAsset or loadTexture a function leaves this
    // answer false. Code that asks for existence before loading needs isExistResource filled too,
    // or it may not get as far as the load.
    bool IsExistResource(const std::string& name) override {
        if (isExistResource) return isExistResource(name);
        return replaced ? replaced->IsExistResource(name) : false;
    }
    // setPreload is handed to the function or the replaced player and is not acted on here.
    // LoadTexture2D has its own slot, so filling loadTexture does not answer it.
    pf::Texture* LoadTexture(const std::string& name, bool setPreload) override {
        if (loadTexture) return loadTexture(name, setPreload);
        return replaced ? replaced->LoadTexture(name, setPreload) : nullptr;
    }
    pf::Texture2D* LoadTexture2D(const std::string& name, bool setPreload) override {
        if (loadTexture2D) return loadTexture2D(name, setPreload);
        return replaced ? replaced->LoadTexture2D(name, setPreload) : nullptr;
    }
    pf::ui::Atlas* LoadAtlas(const std::string& atlasName) override {
        if (loadAtlas) return loadAtlas(atlasName);
        return replaced ? replaced->LoadAtlas(atlasName) : nullptr;
    }
};

// Mixes three kinds of answer: values returned directly, a routine the caller runs, and a
// callback. The fallbacks differ accordingly, with an empty optional or false for the values, an
// empty routine for the name check, and no callback at all for ModifyShopNickName.
struct CoreShopDouble : dw::CoreShop {
    std::function<bool(const std::string&)> isExistPromotion;
    std::function<std::optional<int>(const std::string&)> promotionSalePrice;
    std::function<bool(int)> isActiveLive2D;
    std::function<std::optional<dw::NicknameChangeProduct>()> nicknameChangeProduct;
    std::function<std::optional<std::int64_t>()> signedInGems;
    std::function<pf::Routine(std::string, std::function<void(dw::NicknameCheckAnswer)>)> checkExistNickName;
    std::function<void(const std::string&, std::function<void(const dw::NicknameBuyAnswer&)>)> modifyShopNickName;
    dw::CoreShop* replaced = nullptr;
    bool IsExistPromotion(const std::string& productId) const override {
        if (isExistPromotion) return isExistPromotion(productId);
        return replaced ? replaced->IsExistPromotion(productId) : false;
    }
    std::optional<int> PromotionSalePrice(const std::string& productId) const override {
        if (promotionSalePrice) return promotionSalePrice(productId);
        return replaced ? replaced->PromotionSalePrice(productId) : std::nullopt;
    }
    bool IsActiveLive2D(int skinType) const override {
        if (isActiveLive2D) return isActiveLive2D(skinType);
        return replaced ? replaced->IsActiveLive2D(skinType) : false;
    }
    std::optional<dw::NicknameChangeProduct> NicknameProduct() const override {
        if (nicknameChangeProduct) return nicknameChangeProduct();
        return replaced ? replaced->NicknameProduct() : std::nullopt;
    }
    std::optional<std::int64_t> SignedInGems() const override {
        if (signedInGems) return signedInGems();
        return replaced ? replaced->SignedInGems() : std::nullopt;
    }
    // No shop: a routine that ends at once without an answer.
    pf::Routine CheckExistNickName(std::string name, std::function<void(dw::NicknameCheckAnswer)> answer) override {
        // The name and the callback are taken by value and moved on, so the receiver can own them
        // after this method has returned. A function used here decides both when the routine ends
        // and whether it calls answer before that.
        if (checkExistNickName) return checkExistNickName(std::move(name), std::move(answer));
        return replaced ? replaced->CheckExistNickName(std::move(name), std::move(answer)) : pf::Routine{};
    }
    // With no slot and no replaced player the answer is dropped and the caller hears nothing. A
    // test of the success or failure path fills modifyShopNickName and calls answer itself, either
    // at once or later to play a delay.
    void ModifyShopNickName(const std::string& name,
                            std::function<void(const dw::NicknameBuyAnswer&)> answer) override {
        if (modifyShopNickName)
            modifyShopNickName(name, std::move(answer));
        else if (replaced)
            replaced->ModifyShopNickName(name, std::move(answer));
    }
};

// The two updates are commands with no result, so a test normally fills them to count or record
// that the lobby was told. The descriptions return an empty string when nobody answers, and each
// has its own slot although both take a mode.
struct CoreLobbyDouble : dw::CoreLobby {
    std::function<void()> lobbyUpdateEventPopup;
    std::function<std::string(int)> normalModeDesc;
    std::function<std::string(int)> normalLeagueDesc;
    std::function<void()> lobbyUpdateEnterCharacter;
    dw::CoreLobby* replaced = nullptr;
    void UpdateEnterCharacter() override {
        if (lobbyUpdateEnterCharacter) lobbyUpdateEnterCharacter();
        else if (replaced) replaced->UpdateEnterCharacter();
    }
    void UpdateEventPopup() override {
        if (lobbyUpdateEventPopup)
            lobbyUpdateEventPopup();
        else if (replaced)
            replaced->UpdateEventPopup();
    }
    std::string NormalModeDesc(int mode) const override {
        if (normalModeDesc) return normalModeDesc(mode);
        return replaced ? replaced->NormalModeDesc(mode) : std::string();
    }
    std::string NormalLeagueDesc(int mode) const override {
        if (normalLeagueDesc) return normalLeagueDesc(mode);
        return replaced ? replaced->NormalLeagueDesc(mode) : std::string();
    }
};

struct CoreExpeditionDouble : dw::CoreExpedition {
    std::function<int(int, int)> bossSkinCode;
    dw::CoreExpedition* replaced = nullptr;
    int BossSkinCode(int unitClass, int unitGrade) const override {
        if (bossSkinCode) return bossSkinCode(unitClass, unitGrade);
        // Zero stands for no player here and is returned for any class and grade. A function that
        // wants to vary the code by boss receives both numbers and can combine them as it likes.
        return replaced ? replaced->BossSkinCode(unitClass, unitGrade) : 0;
    }
};

// Both loaders return a raw pointer that is passed through untouched, with nullptr for no text
// data. A test that supplies its own LocalizationData keeps ownership as far as this double is
// concerned and must keep the object alive while it is in use.
struct CoreGameTextsDouble : dw::CoreGameTexts {
    std::function<LocalizationData*()> loadGameText;
    std::function<LocalizationData*()> loadTemplate;
    dw::CoreGameTexts* replaced = nullptr;
    LocalizationData* LoadGameText() override {
        if (loadGameText) return loadGameText();
        return replaced ? replaced->LoadGameText() : nullptr;
    }
    LocalizationData* LoadTemplate() override {
        if (loadTemplate) return loadTemplate();
        return replaced ? replaced->LoadTemplate() : nullptr;
    }
};

struct CoreTokenAcquirersDouble : dw::CoreTokenAcquirers {
    // One function serves all providers and receives the provider as an int, so a test can return
    // an acquirer for one value and nullptr for the others. Returning nullptr does not fall
    // through to the replaced player.
    std::function<std::shared_ptr<pf::kits::TokenAcquirer>(int)> createTokenAcquirer;
    dw::CoreTokenAcquirers* replaced = nullptr;
    std::shared_ptr<pf::kits::TokenAcquirer> Create(int authProvider) override {
        if (createTokenAcquirer) return createTokenAcquirer(authProvider);
        return replaced ? replaced->Create(authProvider) : nullptr;
    }
};

// The three requests with a callback report in one form: an optional error text first, then an
// optional result. Their default is a failure delivered at once, so callers are not left waiting;
// the remaining methods give an empty value or do nothing.
struct CoreServerDouble : dw::CoreServer {
    std::function<void(std::function<void(const std::optional<std::string>&, const std::optional<dw::ServerCheckFlags>&)>)> serverCheck;
    std::function<void()> checkRunningBattle;
    std::function<void(int, std::shared_ptr<const pf::kits::LoginToken>, std::int64_t, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialUserIdentity>&)>)> checkServerEmail;
    std::function<void(int, std::shared_ptr<const pf::kits::LoginToken>, std::int64_t, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialLoginReply>&)>)> socialAuthenticate;
    std::function<std::shared_ptr<dw::IWebFileRequest>(const std::string&, const std::string&, int)> openWebFileRequest;
    std::function<std::string()> webResourceUrl;
    std::function<std::string()> customerServiceBaseUrl;
    std::function<std::string()> appClientVersion;
    std::function<void()> applicationFocusLost;
    std::function<void(bool)> setApiRetry;
    dw::CoreServer* replaced = nullptr;
    void ServerCheck(std::function<void(const std::optional<std::string>&, const std::optional<dw::ServerCheckFlags>&)> answer) override {
        if (serverCheck) serverCheck(std::move(answer));
        else if (replaced) replaced->ServerCheck(std::move(answer));
        else answer(std::string("[ZuNetworkManager.CheckServerEnable] no server check in this build"), std::nullopt);
    }
    void CheckRunningBattle() override {
        if (checkRunningBattle) checkRunningBattle();
        else if (replaced) replaced->CheckRunningBattle();
    }
    void CheckServerEmail(int authProvider, std::shared_ptr<const pf::kits::LoginToken> token, std::int64_t userNum, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialUserIdentity>&)> answer) override {
        // The token is a shared_ptr to const: a function may keep it beyond the call but cannot
        // change the login data through it. It is moved along with the callback, so neither may be
        // used here after this line.
        if (checkServerEmail) checkServerEmail(authProvider, std::move(token), userNum, std::move(answer));
        else if (replaced) replaced->CheckServerEmail(authProvider, std::move(token), userNum, std::move(answer));
        else answer(std::string("the network module is not there"), std::nullopt);
    }
    // Has a slot apart from checkServerEmail, although both take the same first three arguments
    // and fail with the same text. A sign-in test that passes through both steps must fill both,
    // or the unfilled one goes to the replaced player or reports the error.
    void SocialAuthenticate(int authProvider, std::shared_ptr<const pf::kits::LoginToken> token, std::int64_t userNum, std::function<void(const std::optional<std::string>&, const std::optional<dw::SocialLoginReply>&)> answer) override {
        if (socialAuthenticate) socialAuthenticate(authProvider, std::move(token), userNum, std::move(answer));
        else if (replaced) replaced->SocialAuthenticate(authProvider, std::move(token), userNum, std::move(answer));
        else answer(std::string("the network module is not there"), std::nullopt);
    }
    std::shared_ptr<dw::IWebFileRequest> OpenWebFileRequest(const std::string& url, const std::string& filePath, int timeoutMs) override {
        if (openWebFileRequest) return openWebFileRequest(url, filePath, timeoutMs);
        // A null request means none could be opened, and callers have to check for it before use.
        // The timeout is passed on as given; nothing here measures it.
        return replaced ? replaced->OpenWebFileRequest(url, filePath, timeoutMs) : nullptr;
    }
    std::string WebResourceUrl() override {
        if (webResourceUrl) return webResourceUrl();
        return replaced ? replaced->WebResourceUrl() : std::string();
    }
    std::string CustomerServiceBaseUrl() override {
        if (customerServiceBaseUrl) return customerServiceBaseUrl();
        return replaced ? replaced->CustomerServiceBaseUrl() : std::string();
    }
    std::string AppClientVersion() override {
        if (appClientVersion) return appClientVersion();
        return replaced ? replaced->AppClientVersion() : std::string();
    }
    void ApplicationFocusLost() override {
        if (applicationFocusLost) applicationFocusLost();
        else if (replaced) replaced->ApplicationFocusLost();
    }
    void SetApiRetry(bool on) override {
        // The setting is not remembered by the double. A test that wants to know the last value
        // records it in its function, and one that also wants it to take effect forwards it to
        // `replaced`.
        if (setApiRetry) setApiRetry(on);
        else if (replaced) replaced->SetApiRetry(on);
    }
};

// Its slots carry a tutorial prefix that the interface's methods lack, so Update is answered by
// tutorialUpdate. The commands do nothing by default and the back lock is off, which lets code
// outside the tutorial run as if none were active.
struct CoreTutorialDouble : dw::CoreTutorial {
    std::function<void()> tutorialUpdate;
    std::function<bool()> tutorialIsOnBackLock;
    std::function<void()> tutorialResetForStartScene;
    std::function<void()> tutorialMarkRunning;
    std::function<void()> tutorialFinishLoginOpenEvent;
    std::function<void()> tutorialResetForDeletedAccount;
    dw::CoreTutorial* replaced = nullptr;
    void Update() override {
        if (tutorialUpdate) tutorialUpdate();
        else if (replaced) replaced->Update();
    }
    bool IsOnBackLock() const override {
        if (tutorialIsOnBackLock) return tutorialIsOnBackLock();
        return replaced ? replaced->IsOnBackLock() : false;
    }
    void ResetForStartScene() override {
        if (tutorialResetForStartScene) tutorialResetForStartScene();
        else if (replaced) replaced->ResetForStartScene();
    }
    void MarkRunning() override {
        if (tutorialMarkRunning) tutorialMarkRunning();
        else if (replaced) replaced->MarkRunning();
    }
    void FinishLoginOpenEvent() override {
        if (tutorialFinishLoginOpenEvent) tutorialFinishLoginOpenEvent();
        else if (replaced) replaced->FinishLoginOpenEvent();
    }
    void ResetForDeletedAccount() override {
        if (tutorialResetForDeletedAccount) tutorialResetForDeletedAccount();
        else if (replaced) replaced->ResetForDeletedAccount();
    }
};

// Owns the doubles by value, so each has a fixed address for as long as the holder lives, and that
// address is what the role registry keeps. Copying a holder would copy the slots and `replaced`
// but leave the roles pointing at the original. The lambdas stored here may refer to locals of a
// test, so they must be forgotten before those locals are used after their end.
struct CoreRoleDoubles {
    CoreBattleSessionDouble session;
    CoreBattleSocketsDouble sockets;
    CorePlayerDataDouble player;
    CoreServerDouble server;
    CoreTutorialDouble tutorial;
    CoreGameTablesDouble tables;
    CoreResourcesDouble resources;
    CoreShopDouble shop;
    CoreLobbyDouble lobby;
    CoreExpeditionDouble expedition;
    CoreGameTextsDouble gameTexts;
    CoreTokenAcquirersDouble tokenAcquirers;
    // Calling an accessor is what puts the double in the role; filling the `session` member
    // directly would leave the registry unaware of it. Repeated calls keep the functions already
    // assigned, so a test may call Session() once for each slot it fills.
    CoreBattleSessionDouble& Session() { return Played<dw::CoreBattleSession>(session); }
    CoreBattleSocketsDouble& Sockets() { return Played<dw::CoreBattleSockets>(sockets); }
    CorePlayerDataDouble& Player() { return Played<dw::CorePlayerData>(player); }
    CoreServerDouble& Server() { return Played<dw::CoreServer>(server); }
    CoreTutorialDouble& Tutorial() { return Played<dw::CoreTutorial>(tutorial); }
    CoreGameTablesDouble& Tables() { return Played<dw::CoreGameTables>(tables); }
    CoreResourcesDouble& Resources() { return Played<dw::CoreResources>(resources); }
    CoreShopDouble& Shop() { return Played<dw::CoreShop>(shop); }
    CoreLobbyDouble& Lobby() { return Played<dw::CoreLobby>(lobby); }
    CoreExpeditionDouble& Expedition() { return Played<dw::CoreExpedition>(expedition); }
    CoreGameTextsDouble& GameTexts() { return Played<dw::CoreGameTexts>(gameTexts); }
    CoreTokenAcquirersDouble& TokenAcquirers() { return Played<dw::CoreTokenAcquirers>(tokenAcquirers); }

    // Forgets the functions and unsets the doubles (a test without an engine).
    void Reset() {
        // A role is emptied only while this double is its player, so a player registered over the
        // double later is left alone. The replaced player is not put back: the role ends with
        // none. The cast gives the null pointer the interface's type for SetRole.
        if (dw::RoleOf<dw::CoreBattleSession>() == &session) dw::SetRole<dw::CoreBattleSession>(static_cast<dw::CoreBattleSession*>(nullptr));
        if (dw::RoleOf<dw::CoreBattleSockets>() == &sockets) dw::SetRole<dw::CoreBattleSockets>(static_cast<dw::CoreBattleSockets*>(nullptr));
        if (dw::RoleOf<dw::CorePlayerData>() == &player) dw::SetRole<dw::CorePlayerData>(static_cast<dw::CorePlayerData*>(nullptr));
        if (dw::RoleOf<dw::CoreServer>() == &server) dw::SetRole<dw::CoreServer>(static_cast<dw::CoreServer*>(nullptr));
        if (dw::RoleOf<dw::CoreTutorial>() == &tutorial) dw::SetRole<dw::CoreTutorial>(static_cast<dw::CoreTutorial*>(nullptr));
        // Does for these roles what the lines above spell out for theirs. All the roles are
        // released before the holder is overwritten below; that assignment clears the slots and
        // `replaced` in place, so the doubles keep their addresses and can be set again.
        Unset<dw::CoreGameTables>(tables);
        Unset<dw::CoreResources>(resources);
        Unset<dw::CoreShop>(shop);
        Unset<dw::CoreLobby>(lobby);
        Unset<dw::CoreExpedition>(expedition);
        Unset<dw::CoreGameTexts>(gameTexts);
        Unset<dw::CoreTokenAcquirers>(tokenAcquirers);
        *this = CoreRoleDoubles{};
    }

private:
    template <class I, class D>
    static void Unset(D& d) {
        if (dw::RoleOf<I>() == &d) dw::SetRole<I>(static_cast<I*>(nullptr));
    }
    template <class I, class D>
    static D& Played(D& d) {
        // The comparison keeps a second call from storing the double as its own `replaced`, which
        // would make any unfilled method call itself without end. If another player has taken the
        // role since, the double goes in front of that one and `replaced` is updated to it, while
        // the assigned functions stay.
        if (dw::RoleOf<I>() != &d) d.replaced = dw::SetRoleInFront<I>(&d);
        return d;
    }
};

// The process's doubles, back to none at each engine static reset.
inline CoreRoleDoubles& CoreRoles() { return dw::ResetWithEngineInstance<CoreRoleDoubles>(); }

} // namespace dwtest
