/*
 * Lets a test replace single answers of the game tables and of the shop while the rest still come
 * from the player that was registered before. A call on either role reaches the override in the
 * double, which tries its std::function field, then the player kept in `replaced`, then a fixed
 * neutral value. RecordRoleDoubles holds one double per role and does the registering, so a double
 * takes part only once Tables() or Shop() has been called. Registration and the `replaced` pointer
 * belong together: they are set in one step by Played() and undone by Unset(), before the fields
 * are cleared.
 */
#pragma once
// Doubles of the records' roles for the tests that stand in for the data
// model and the shop above them: each method calls the function of the old
// slot's name when one is given, else asks the player the double replaced
// (the module's own, when the test registered it), else answers as no player
// would: none, 0, false or an empty text. RecordRoles().Tables() and
// RecordRoles().Shop() set the double as the role's player and hand it out;
// the doubles return to none at each engine static reset, and Reset() unsets
// them in a test without an engine.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/app/Roles.h"
#include "data/records/RecordGameTables.h"
#include "data/records/RecordShopProducts.h"

namespace dwtest {

// A function that is set has the last word, even when it answers null or an empty optional. With a
// characterRow that returns nullptr for class 7, FindCharacter(7) is null though `replaced` may
// have that row. A function that wants to change only some codes has to call `replaced` itself for
// the others; calling the same method on the double would enter the function again without end.
struct RecordGameTablesDouble : dw::RecordGameTables {
    using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using Goods = Duskwarden::Model::Goods;
    // The row pointers go to the caller unchanged and the double keeps no copy, so a function must
    // point at a row that outlives its use, not at a local of the lambda.
    std::function<const CharacterClassData*(std::int32_t)> characterRow;
    std::function<pf::Texture*(std::int32_t, bool)> skinTexture;
    std::function<const SkillData*(std::int32_t)> skillRow;
    std::function<const ExpeditionUnitData*(std::int32_t, std::int32_t)> expeditionUnit;
    std::function<std::pair<std::int32_t, std::int32_t>(std::int32_t)> defaultStartingSet;
    std::function<bool(const StartingItemData&)> isRangedWeaponRow;
    std::function<const PerkData*(int)> perkData;
    std::function<VeteranGrade(Weapon, float)> masteryGrade;
    std::function<const Duskwarden::Model::CharacterDocument*(int)> characterDocument;
    std::function<std::string(Duskwarden::Model::League)> leagueLevelMarkSprite;
    std::function<Duskwarden::Model::MiniLeagueStatus(Duskwarden::Model::MiniLeagueTier, std::int32_t)>
        miniLeagueStatus;
    std::function<std::string(std::int32_t)> voteCharacterName;
    std::function<pf::Texture*(std::int32_t)> voteCharacterFullTexture;
    std::function<pf::Texture*(std::int32_t)> voteCharacterProfileTexture;
    // Name and atlas are looked up independently: with only this one set, GoodsSpriteAtlas still
    // answers from `replaced`, or nullopt without one.
    std::function<std::optional<std::string>(const Goods&)> goodsSpriteName;
    std::function<std::optional<ZuE_ATLAS_TYPE>(const Goods&)> goodsSpriteAtlas;
    std::function<std::string(const Goods&)> goodsMailTypeDesc;
    std::function<std::string(Duskwarden::Model::ActType)> actTypeName;
    std::function<std::optional<Duskwarden::Model::QuestTarget>(std::int32_t)> questTarget;
    std::function<std::optional<std::pair<pf::DateTime, pf::DateTime>>()> eventRoulettePeriod;
    std::function<const Duskwarden::Model::SkinCollectionData*(std::int32_t)> skinCollection;
    // Not owned: the player that was registered when the double took its place, or null when there
    // was none. It must stay alive as long as the double can be asked, since each method without a
    // function of its own calls through it.
    dw::RecordGameTables* replaced = nullptr;

    const CharacterClassData* FindCharacter(std::int32_t characterClass) const override {
        if (characterRow) return characterRow(characterClass);
        return replaced ? replaced->FindCharacter(characterClass) : nullptr;
    }
    pf::Texture* SkinTexture(std::int32_t skinCode, bool isOverlay) const override {
        if (skinTexture) return skinTexture(skinCode, isOverlay);
        return replaced ? replaced->SkinTexture(skinCode, isOverlay) : nullptr;
    }
    const SkillData* FindSkill(std::int32_t skillId) const override {
        if (skillRow) return skillRow(skillId);
        return replaced ? replaced->FindSkill(skillId) : nullptr;
    }
    const ExpeditionUnitData* FindExpeditionUnit(std::int32_t unitClass, std::int32_t unitGrade) const override {
        if (expeditionUnit) return expeditionUnit(unitClass, unitGrade);
        return replaced ? replaced->FindExpeditionUnit(unitClass, unitGrade) : nullptr;
    }
    // The pair is spelled out in the last branch because a bare {0, 0} cannot be an operand of the
    // conditional operator.
    std::pair<std::int32_t, std::int32_t> DefaultStartingSet(std::int32_t characterClass) const override {
        if (defaultStartingSet) return defaultStartingSet(characterClass);
        return replaced ? replaced->DefaultStartingSet(characterClass) : std::pair<std::int32_t, std::int32_t>{0, 0};
    }
    bool IsRangedWeaponRow(const StartingItemData& row) const override {
        if (isRangedWeaponRow) return isRangedWeaponRow(row);
        // The null test comes first and short-circuits, so without a replaced player the answer is
        // false and nothing is dereferenced.
        return replaced && replaced->IsRangedWeaponRow(row);
    }
    const PerkData* FindPerk(int perkId) const override {
        if (perkData) return perkData(perkId);
        return replaced ? replaced->FindPerk(perkId) : nullptr;
    }
    // Without a function or a replaced player every familiarity gives NONE, however high it is.
    VeteranGrade MasteryGrade(Weapon weaponType, float familiarity) const override {
        if (masteryGrade) return masteryGrade(weaponType, familiarity);
        return replaced ? replaced->MasteryGrade(weaponType, familiarity) : VeteranGrade::NONE;
    }
    const Duskwarden::Model::CharacterDocument* FindCharacterDocument(int characterCode) const override {
        if (characterDocument) return characterDocument(characterCode);
        return replaced ? replaced->FindCharacterDocument(characterCode) : nullptr;
    }
    std::string LeagueLevelMarkSprite(Duskwarden::Model::League league) const override {
        if (leagueLevelMarkSprite) return leagueLevelMarkSprite(league);
        return replaced ? replaced->LeagueLevelMarkSprite(league) : std::string();
    }
    Duskwarden::Model::MiniLeagueStatus MiniLeagueRankStatus(Duskwarden::Model::MiniLeagueTier tier,
                                                             std::int32_t rank) const override {
        if (miniLeagueStatus) return miniLeagueStatus(tier, rank);
        return replaced ? replaced->MiniLeagueRankStatus(tier, rank) : Duskwarden::Model::MiniLeagueStatus::NONE;
    }
    std::string VoteCharacterName(std::int32_t characterClass) const override {
        if (voteCharacterName) return voteCharacterName(characterClass);
        return replaced ? replaced->VoteCharacterName(characterClass) : std::string();
    }
    pf::Texture* VoteCharacterFullTexture(std::int32_t characterClass) const override {
        if (voteCharacterFullTexture) return voteCharacterFullTexture(characterClass);
        return replaced ? replaced->VoteCharacterFullTexture(characterClass) : nullptr;
    }
    pf::Texture* VoteCharacterProfileTexture(std::int32_t characterClass) const override {
        if (voteCharacterProfileTexture) return voteCharacterProfileTexture(characterClass);
        return replaced ? replaced->VoteCharacterProfileTexture(characterClass) : nullptr;
    }
    std::optional<std::string> GoodsSpriteName(const Goods& goods) const override {
        if (goodsSpriteName) return goodsSpriteName(goods);
        return replaced ? replaced->GoodsSpriteName(goods) : std::nullopt;
    }
    std::optional<ZuE_ATLAS_TYPE> GoodsSpriteAtlas(const Goods& goods) const override {
        if (goodsSpriteAtlas) return goodsSpriteAtlas(goods);
        return replaced ? replaced->GoodsSpriteAtlas(goods) : std::nullopt;
    }
    std::string GoodsMailTypeDesc(const Goods& goods) const override {
        if (goodsMailTypeDesc) return goodsMailTypeDesc(goods);
        return replaced ? replaced->GoodsMailTypeDesc(goods) : std::string();
    }
    std::string ActTypeName(Duskwarden::Model::ActType type) const override {
        if (actTypeName) return actTypeName(type);
        return replaced ? replaced->ActTypeName(type) : std::string();
    }
    std::optional<Duskwarden::Model::QuestTarget> QuestTargetOf(std::int32_t questId) const override {
        if (questTarget) return questTarget(questId);
        return replaced ? replaced->QuestTargetOf(questId) : std::nullopt;
    }
    std::optional<std::pair<pf::DateTime, pf::DateTime>> EventRoulettePeriod() const override {
        if (eventRoulettePeriod) return eventRoulettePeriod();
        return replaced ? replaced->EventRoulettePeriod() : std::nullopt;
    }
    const Duskwarden::Model::SkinCollectionData* FindSkinCollection(std::int32_t code) const override {
        if (skinCollection) return skinCollection(code);
        return replaced ? replaced->FindSkinCollection(code) : nullptr;
    }
};

// Follows the same order of answers as the tables' double, but has its own `replaced`, so the two
// roles can be doubled separately.
struct RecordShopProductsDouble : dw::RecordShopProducts {
    // Not tied to isPurchasedProduct: a function that returns 3 here leaves IsPurchasedProduct at
    // false when there is no other function and no replaced player. A test whose code reads both
    // has to set both.
    std::function<std::int32_t(const std::string&)> purchaseHistoryCount;
    std::function<bool(const std::string&)> isPurchasedProduct;
    // One function serves every kind of text, so it has to look at its second argument when the
    // code under test asks for more than one.
    std::function<std::string(const std::string&, ProductText)> productText;
    std::function<pf::ui::Atlas*(const std::string&)> productAtlas;
    dw::RecordShopProducts* replaced = nullptr;

    std::int32_t PurchaseHistoryCount(const std::string& productId) const override {
        if (purchaseHistoryCount) return purchaseHistoryCount(productId);
        return replaced ? replaced->PurchaseHistoryCount(productId) : 0;
    }
    bool IsPurchasedProduct(const std::string& productId) const override {
        if (isPurchasedProduct) return isPurchasedProduct(productId);
        return replaced && replaced->IsPurchasedProduct(productId);
    }
    std::string PresentationText(const std::string& productId, ProductText which) const override {
        if (productText) return productText(productId, which);
        return replaced ? replaced->PresentationText(productId, which) : std::string();
    }
    pf::ui::Atlas* PresentationAtlas(const std::string& productId) const override {
        if (productAtlas) return productAtlas(productId);
        return replaced ? replaced->PresentationAtlas(productId) : nullptr;
    }
};

// The functions stay set until a reset, so a lambda that captures a test's locals by reference
// must not be called after they are gone. References handed out by Tables() and Shop() stay valid
// over Reset(), which assigns in place, but the double is then no longer the player until it is
// asked for again.
struct RecordRoleDoubles {
    RecordGameTablesDouble tables;
    RecordShopProductsDouble shop;
    // Setting a function on the `tables` member directly does not register the double; going
    // through here does.
    RecordGameTablesDouble& Tables() { return Played<dw::RecordGameTables>(tables); }
    RecordShopProductsDouble& Shop() { return Played<dw::RecordShopProducts>(shop); }

    // Forgets the functions and puts back the players the doubles stood in
    // front of (a test without an engine).
    void Reset() {
        // Both roles are given back before the assignment below, which clears the `replaced`
        // pointers that Unset() reads.
        Unset<dw::RecordGameTables>(tables);
        Unset<dw::RecordShopProducts>(shop);
        *this = RecordRoleDoubles{};
    }

private:
    // The interface is named by the caller, as it selects the role; the double's type is deduced.
    template <class I, class D>
    static void Unset(D& d) {
        // Acts only while the double is still the role's player, so one that was never played, or
        // that another player has since displaced, leaves the role as it is. A null `replaced` is
        // passed on as well, which leaves the role without a player.
        if (dw::RoleOf<I>() == &d) dw::SetRoleInFront<I>(d.replaced);
    }
    template <class I, class D>
    static D& Played(D& d) {
        // The check makes repeated calls harmless. The first Tables() stores the module's player
        // in `replaced` and registers the double; the second finds the double in place and changes
        // nothing. Registering again would store the double as its own `replaced`, and a method
        // without a function would then call itself without end.
        if (dw::RoleOf<I>() != &d) d.replaced = dw::SetRoleInFront<I>(&d);
        return d;
    }
};

// The process's doubles, back to none at each engine static reset.
inline RecordRoleDoubles& RecordRoles() { return dw::ResetWithEngineInstance<RecordRoleDoubles>(); }

} // namespace dwtest
