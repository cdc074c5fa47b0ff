#pragma once
// The battle the damage pipeline and the skill type actions are tested on:
// the expedition scene's bus (EffectFixture), the user (blue, FIRST) and an
// ally (blue, SECOND) against e1, e2, e3 (red, FIRST to THIRD), blue's turn,
// kTurn turns in. Every unit is kept from rolling critical hits and guards;
// a case that wants them lays a status on the unit. A played card is a hand
// card of the user with its scripts over the card use's shared target list.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "data/model/ItemBaseStat.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/ZuPvEBattleParams.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/ZuPvESkillSimpleInfo.h"
#include "expedition/battle/skills/conditions/ZuPvEStepConditions.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"
#include "expedition/session/units/ZuPvEEquipEffect.h"
#include "tests/expedition/EffectFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

// A status effect of a fixed status map (and row).
class CardDamageTestStatus : public ZuPvESkillEffectBase {
public:
    CardDamageTestStatus(ExpeditionSkillData row, std::initializer_list<std::pair<Status, float>> status)
        : ZuPvESkillEffectBase(std::move(row)) {
        for (const auto& [type, value] : status) p_dicCharacterStatus.Add(type, value);
    }
};

// A damage script of the tests: nothing of its own but an optional refusal.
class CardDamageTestScript : public Duskwarden::PvE::ZuPvESkillBase {
public:
    float p_playTime() const override { return 0.5f; }
    bool addCondition = true;

protected:
    bool _AddCondition() override { return addCondition; }
};

class CardDamageTestBattle : public EffectFixture {
protected:
    using Units = std::vector<std::shared_ptr<ZuPvECharacter>>;
    using Side = ZuPvETeam::TeamID;
    using SlotId = ZuPvETeam::CharacterID;
    static constexpr std::int32_t kTurn = 3;
    // The item whose skill strikes every enemy.
    static constexpr std::int32_t kWideAreaItem = 70068;

    // A card being played, its scripts and what the skill engine holds of it.
    struct Card {
        std::shared_ptr<Duskwarden::PvE::ZuPvESimpleCardInfo> hand;
        std::shared_ptr<Duskwarden::PvE::ZuPvESimpleUseCardInfo> use;
        std::shared_ptr<Duskwarden::PvE::ZuPvESkillSimpleInfo> info;
        std::vector<std::shared_ptr<Duskwarden::PvE::ZuPvESkillBase>> skills;
        Duskwarden::PvE::ZuPvEBattleData* battle = nullptr;
        std::shared_ptr<ZuPvECharacter> user;

        CardDamageTestScript& Add(const ExpeditionSkillData& row) {
            auto script = std::make_shared<CardDamageTestScript>();
            script->Initialize(row, user, info->p_listTarget(), use, battle);
            skills.push_back(script);
            return *script;
        }
    };

    void SetUp() override {
        EffectFixture::SetUp();
        user = Unit(Side::BLUE, SlotId::FIRST);
        ally = Unit(Side::BLUE, SlotId::SECOND);
        e1 = Unit(Side::RED, SlotId::FIRST);
        e2 = Unit(Side::RED, SlotId::SECOND);
        e3 = Unit(Side::RED, SlotId::THIRD);
        blue = std::make_shared<ZuPvETeam>();
        blue->SetTeam(true);
        blue->AddCharacter(user);
        blue->AddCharacter(ally);
        red = std::make_shared<ZuPvETeam>();
        red->SetTeam(false);
        for (const auto& unit : {e1, e2, e3}) red->AddCharacter(unit);
        for (const auto& unit : {user, ally, e1, e2, e3})
            Lay(*unit, {{Status::MINUS_CRITICAL_RATE, -1.f}, {Status::MINUS_GUARD_RATE, -1.f}});
        battle.SetUserTeam(Side::BLUE);
        battle.AddTeam(blue);
        battle.AddTeam(red);
        battle.ChangeTurn(Side::BLUE);
        battle.AddTurnCount(kTurn);
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        EffectFixture::TearDown();
    }

    static void Lay(ZuPvECharacter& unit, std::initializer_list<std::pair<Status, float>> status,
                    ExpeditionSkillData row = {}) {
        unit.AddEffect(std::make_shared<CardDamageTestStatus>(std::move(row), status));
    }
    static void CriticalAlways(ZuPvECharacter& unit) { Lay(unit, {{Status::PLUS_CRITICAL_RATE, 2.f}}); }
    static void GuardAlways(ZuPvECharacter& unit) { Lay(unit, {{Status::PLUS_GUARD_RATE, 2.f}}); }
    static void ReduceDamageFully(ZuPvECharacter& unit) { Lay(unit, {{Status::PLUS_DECR_DMG_RATE, 1.f}}); }
    // Worn: an item whose one stat steals that share of the damage dealt.
    static void StealLife(ZuPvECharacter& unit, float rate) {
        Duskwarden::Model::FieldItem item;
        item.item = 6999;
        item.quantity = 1;
        unit.AddEquipEffect(std::make_shared<Duskwarden::PvE::ZuPvEEquipEffect>(
            unit, item, ItemBaseStat(Duskwarden::Model::ItemBaseAbility::LIFE_STEAL_RATE_ONHIT, rate)));
    }
    // Wears the item whose skill strikes every enemy once two turns have
    // begun, and begins them; answers the strike's strength.
    float ReadyWideArea(ZuPvECharacter& unit) {
        using Duskwarden::Model::Skill;
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "PvEItemSkillData.xml") return std::nullopt;
            const std::string text = R"(<PvEItemSkillData><STORMWIND ConditionValue="2" Value="0.5" /></PvEItemSkillData>)";
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        ZuPvEItemSkillDB::Instance().Load();
        SkillDB::Model skills;
        SkillData skill;
        skill.id = static_cast<std::int32_t>(Skill::STORMWIND);
        skill.skillId = skill.id;
        skills.skillData.push_back(skill);
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        ItemDB::Model items;
        ItemData row;
        row.code = kWideAreaItem;
        row.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON);
        row.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE;
        row.skillId = skill.id;
        // An item brings its effects only with a stat.
        row.properties = {ItemBaseStat(Duskwarden::Model::ItemBaseAbility::ITEM_AP, 10)};
        items.items.push_back(row);
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

        Duskwarden::Model::FieldItem item;
        item.item = kWideAreaItem;
        item.quantity = 1;
        unit.EquipFieldItem(item);
        using EquipStep = Duskwarden::PvE::ZuE_EQUIP_EFFECT_STEP;
        unit.ExecuteEquipEffect(EquipStep::CHANGE_TURN, true, std::any{});
        unit.ExecuteEquipEffect(EquipStep::CHANGE_TURN, true, std::any{});
        return 0.5f; // the Value served above
    }

    static ExpeditionSkillData DamageRow(ExpeditionSkillStep step, ExpeditionSkillTargetType target, float rate) {
        static std::int32_t nextId = 0;
        ExpeditionSkillData row;
        row.expeditionSkillId = ++nextId;
        row.skillType = Duskwarden::PvE::ZuPvESkillBase::kSkillTypeDamage;
        row.skillStep = step;
        row.expeditionTargetType = target;
        row.subParam1 = "MYSELF_SKILL_DMG_P";
        row.effectValue = rate;
        return row;
    }
    static Duskwarden::Model::SkillConditionParam ConditionOf(Duskwarden::PvE::ExpeditionStepCondition kind) {
        Duskwarden::Model::SkillConditionParam c;
        c.stepCondition = static_cast<std::int32_t>(kind);
        c.conditionTargetType = static_cast<std::int32_t>(ExpeditionSkillTargetType::MYSELF);
        return c;
    }

    // A card of that kind played by the unit on the chosen units.
    Card Play(ZuE_CARD_TYPE type, const std::shared_ptr<ZuPvECharacter>& by, const Units& chosen) {
        cardRows.push_back(std::make_unique<ExpeditionCardData>());
        cardRows.back()->cardId = 900 + static_cast<std::int32_t>(cardRows.size());
        cardRows.back()->cardType = type;
        Card card;
        card.hand = std::make_shared<Duskwarden::PvE::ZuPvESimpleCardInfo>(cardRows.back()->cardId, by,
                                                                          cardRows.back().get(), 1);
        card.use = std::make_shared<Duskwarden::PvE::ZuPvESimpleUseCardInfo>(card.hand, chosen);
        card.info = std::make_shared<Duskwarden::PvE::ZuPvESkillSimpleInfo>(card.use, nullptr);
        card.battle = &battle;
        card.user = by;
        return card;
    }

    static std::vector<std::int32_t> Ids(const std::vector<ZuEventMessage>& messages) {
        std::vector<std::int32_t> ids;
        for (const ZuEventMessage& m : messages)
            if (m.receiverId == 20000) ids.push_back(m.eventId);
        return ids;
    }
    // The requests to the battle controller since the mark.
    static std::vector<ZuEventMessage> ToController(std::size_t mark) {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : QueuedSince(mark))
            if (m.receiverId == 20000) out.push_back(m);
        return out;
    }
    static Units TargetsOf(const std::vector<Duskwarden::PvE::ZuPvEDamageData>& hits) {
        Units targets;
        for (const auto& hit : hits) targets.push_back(hit.p_target());
        return targets;
    }
    template <class T>
    static const T* BattleParamsValue(const ZuEventMessage& m, std::size_t i) {
        return Duskwarden::PvE::BattleParams::Value<T>(m, i);
    }
    template <class T>
    static std::shared_ptr<T> BattleParamsObject(const ZuEventMessage& m, std::size_t i) {
        return Duskwarden::PvE::BattleParams::Object<T>(m, i);
    }
    template <class T>
    static std::optional<T> BattleParamsNumber(const ZuEventMessage& m, std::size_t i) {
        return Duskwarden::PvE::BattleParams::Number<T>(m, i);
    }

    Duskwarden::PvE::ZuPvEBattleData battle;
    std::shared_ptr<ZuPvETeam> blue, red;
    std::shared_ptr<ZuPvECharacter> user, ally, e1, e2, e3;
    std::vector<std::unique_ptr<ExpeditionCardData>> cardRows;
};

} // namespace dwtest
