#pragma once
// The skill engine on the expedition scene (its bus, its run and bag, the
// manual clock at 0.02 s a frame): a battle controller as the run's battle
// controller, a user side BLUE (two ZIVIDU) against a computer side RED (one
// CROW), BLUE's turn, and skill sets that answer every row id with a script
// noting when it ran (scaled time) and waiting a play time set per id.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/skills/ZuPvESkillBase.h"
#include "expedition/battle/skills/ZuPvESkillController.h"
#include "expedition/battle/skills/sets/ZuPvESkillCharacterBase.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "tests/expedition/EffectFixture.h"

namespace dwtest {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvESkillBase;
using Duskwarden::PvE::ZuPvESkillCharacterBase;
using Duskwarden::PvE::ZuPvESkillController;
using Step = ExpeditionSkillStep;

// One run of a noted script: its row id, its row step, the scaled time and
// how many card logs its targets held then.
struct SkillRunNote {
    ExpeditionSkillId id;
    Step step;
    double time;
    std::size_t targetCardLogs;
};

class NotingScript : public ZuPvESkillBase {
public:
    NotingScript(std::vector<SkillRunNote>& notes, float playTime) : notes_(notes), playTime_(playTime) {}
    float p_playTime() const override { return playTime_; }

protected:
    void _Action() override {
        std::size_t logs = 0;
        for (const auto& unit : p_listTarget())
            for (const auto& [turn, list] : unit->p_dicTargetCardLog()) logs += list.size();
        notes_.push_back({p_data().expeditionSkillId, p_data().skillStep, pf::Time::TimeAsDouble(), logs});
    }

private:
    std::vector<SkillRunNote>& notes_;
    float playTime_;
};

// What reaches the battle controller's id on the bus, in delivery order.
class ControllerInbox : public Duskwarden::Event::IEventReceiver {
public:
    std::int32_t objId() const override { return ZuPvEBattleController::kObjId; }
    void OnEvent(ZuEventMessage message) override { got.push_back(std::move(message)); }
    std::vector<ZuEventMessage> Of(std::int32_t eventId) const {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& message : got)
            if (message.eventId == eventId) out.push_back(message);
        return out;
    }
    std::vector<ZuEventMessage> got;
};

class SkillControllerFixture : public EffectFixture {
protected:
    using UnitPtr = std::shared_ptr<ZuPvECharacter>;
    using Side = ZuPvETeam::TeamID;
    using SlotId = ZuPvETeam::CharacterID;

    // The passive card of the ZIVIDU units, the card ids the tests play.
    static constexpr std::int32_t kPassiveCard = 900, kCard = 901;
    // Skill ids of the passive card at level 1 and level 2.
    static constexpr ExpeditionSkillId kPassiveLevel1 = 9001, kPassiveLevel2 = 9002;

    // The skill set of every unit class: a noting script for any id not in
    // `missing`, a plain effect for any effect id.
    class NotingSet : public ZuPvESkillCharacterBase {
    public:
        NotingSet(const ExpeditionUnitData& row, SkillControllerFixture& fixture)
            : ZuPvESkillCharacterBase(row), fixture_(fixture) {}
        std::shared_ptr<ZuPvESkillBase> CreateSkill(ExpeditionSkillId id) const override {
            if (fixture_.missing.count(id)) return nullptr;
            const auto time = fixture_.playTimes.find(id);
            return std::make_shared<NotingScript>(fixture_.notes,
                                                  time == fixture_.playTimes.end() ? 0.f : time->second);
        }
        std::shared_ptr<ZuPvESkillEffectBase> CreateEffectSkill(ExpeditionSkillId) const override {
            return std::make_shared<ZuPvESkillEffectBase>();
        }

    private:
        SkillControllerFixture& fixture_;
    };

    void SetUp() override {
        EffectFixture::SetUp();
        ZuPvESkillController::SkillSetCreate() = [this](std::int32_t, const ExpeditionUnitData& row) {
            return std::make_unique<NotingSet>(row, *this);
        };
        SetSkills({});
        SetCard(ZuE_CARD_TYPE::SKILL_COMBAT, {});
        // ZIVIDU holds the passive card; CROW has no card.
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(
            R"({"expeditionUnit":[{"uc":1,"ug":201,"ht":200,"st":100,"of":30,"cdl":[900]},
                                  {"uc":7,"ug":201,"ht":250,"st":50},
                                  {"uc":10001,"ug":201,"ht":80,"st":40}]})")));

        controller = std::make_shared<ZuPvEBattleController>();
        userTeam = std::make_shared<ZuPvETeam>();
        userTeam->SetTeam(true);
        enemyTeam = std::make_shared<ZuPvETeam>();
        enemyTeam->SetTeam(false);
        first = Unit(Side::BLUE);
        second = Unit(Side::BLUE, SlotId::SECOND);
        enemy = Unit(Side::RED, SlotId::FIRST, 10001);
        userTeam->AddCharacter(first);
        userTeam->AddCharacter(second);
        enemyTeam->AddCharacter(enemy);
        auto& data = *controller->p_battleData();
        data.SetUserTeam(Side::BLUE);
        data.AddTeam(userTeam);
        data.AddTeam(enemyTeam);
        data.ChangeTurn(Side::BLUE);
        ZuPvEScene::p_sGameManager()->p_battleController = controller;
        ZuPvEScene::AddReceiver(&inbox);
        SetItems();
        skills = std::make_shared<ZuPvESkillController>(controller->p_battleData());
    }
    void TearDown() override {
        ZuPvEScene::RemoveReceiver(&inbox);
        skills.reset();
        if (auto* run = ZuPvEScene::p_sGameManager()) run->p_battleController.reset();
        controller.reset();
        GameDB::set_expeditionCard(nullptr);
        GameDB::set_expeditionSkill(nullptr);
        GameDB::set_item(nullptr);
        GameDB::set_skill(nullptr);
        EffectFixture::TearDown();
    }

    // A skill row: its id, step and skill type (0: a script's own action
    // only; 101: damage), aimed at `target`.
    static ExpeditionSkillData SkillRow(ExpeditionSkillId id, Step step, ExpeditionSkillType type = 0,
                                        ExpeditionSkillTargetType target = ExpeditionSkillTargetType::ENEMY) {
        ExpeditionSkillData row;
        row.expeditionSkillId = id;
        row.skillStep = step;
        row.skillType = type;
        row.expeditionTargetType = target;
        return row;
    }
    // The skill table: these rows, then the passive card's rows.
    void SetSkills(std::vector<ExpeditionSkillData> rows, Step passiveStep = Step::NONE) {
        rows.push_back(SkillRow(kPassiveLevel1, passiveStep));
        rows.push_back(SkillRow(kPassiveLevel2, Step::USE_CARD_EFFECT_3));
        ExpeditionSkillDB::Model model;
        model.expeditionSkill = std::move(rows);
        GameDB::set_expeditionSkill(std::make_shared<ExpeditionSkillDB>(std::move(model)));
    }
    // The card table: card kCard of that kind running `ids` at level 1 (and
    // nothing at level 2), and the passive card.
    void SetCard(ZuE_CARD_TYPE type, std::vector<ExpeditionSkillId> ids) {
        ExpeditionCardDB::Model model;
        ExpeditionCardData card;
        card.cardId = kCard;
        card.cardType = type;
        card.targetType = ExpeditionSkillTargetType::ENEMY;
        card.skillForCardLevel.Add(1, std::move(ids));
        card.skillForCardLevel.Add(2, {});
        ExpeditionCardData passive;
        passive.cardId = kPassiveCard;
        passive.cardType = ZuE_CARD_TYPE::SKILL_PASSIVE;
        passive.skillForCardLevel.Add(1, {kPassiveLevel1});
        passive.skillForCardLevel.Add(2, {kPassiveLevel2});
        model.expeditionCard = {card, passive};
        cardRow = card;
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(model)));
    }

    // The card kCard in the hand of `owner`, played on `target`.
    std::shared_ptr<ZuPvESimpleUseCardInfo> UseOf(const UnitPtr& owner, const UnitPtr& target, std::int32_t level = 1) {
        auto card = std::make_shared<ZuPvESimpleCardInfo>(1, owner, &cardRow, level);
        return std::make_shared<ZuPvESimpleUseCardInfo>(card, target);
    }
    // Plays it; the finish counts into `finishes`.
    void Play(const std::shared_ptr<ZuPvESimpleUseCardInfo>& use) {
        skills->Execute(use, [this] {
            ++finishes;
            finishTime = pf::Time::TimeAsDouble();
        });
    }
    // Frames until the card use has finished; false after `limit` frames.
    bool UntilFinished(int limit = 400) {
        for (int i = 0; i < limit && finishes == 0; ++i) Dispatch();
        return finishes > 0;
    }

    std::vector<Step> StepsRun() const {
        std::vector<Step> steps;
        for (const SkillRunNote& note : notes) steps.push_back(note.step);
        return steps;
    }
    const SkillRunNote* NoteOf(ExpeditionSkillId id) const {
        for (const SkillRunNote& note : notes)
            if (note.id == id) return &note;
        return nullptr;
    }
    std::int32_t RunsOf(ExpeditionSkillId id) const {
        std::int32_t count = 0;
        for (const SkillRunNote& note : notes) count += note.id == id ? 1 : 0;
        return count;
    }
    // The messages queued since the mark with that event id.
    static std::vector<ZuEventMessage> Posted(std::size_t mark, std::int32_t eventId) {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& message : QueuedSince(mark))
            if (message.eventId == eventId) out.push_back(message);
        return out;
    }

    // Weapons: a bow (arrows, 5), a gun (bullets, 10), a sword, a thrown
    // knife; ammunition: arrows, bullets; foods: health 30 and stamina 20; a
    // helmet.
    static constexpr std::int32_t kBow = 63000, kGun = 63001, kSword = 63002, kKnife = 63003, kArrows = 63010,
                                  kBullets = 63011, kHealthFood = 63020, kStaminaFood = 63021, kHelmet = 63030;
    static void SetItems() {
        using Duskwarden::Model::ItemBaseAbility;
        using Duskwarden::Model::LoadableType;
        using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
        ItemDB::Model model;
        const auto add = [&model](std::int32_t code, ItemType type, Weapon weapon, LoadableType loads,
                                  std::int32_t capacity, std::vector<ItemBaseStat> properties = {}) {
            ItemData row;
            row.code = code;
            row.name = "item " + std::to_string(code);
            row.itemTypeCode = static_cast<std::int32_t>(type);
            row.weaponType = weapon;
            row.loadableType = loads;
            row.loadingCapacity = capacity;
            row.initialBundleQty = 1;
            row.properties = std::move(properties);
            model.items.push_back(row);
        };
        const auto stat = [](ItemBaseAbility ability, float value) {
            ItemBaseStat s;
            s.baseAbility = ability;
            s.value = value;
            return s;
        };
        add(kBow, ItemType::WEAPON, Weapon::BOW, LoadableType::ARROW, 5);
        add(kGun, ItemType::WEAPON, Weapon::GUN, LoadableType::BULLET, 10);
        add(kSword, ItemType::WEAPON, Weapon::BLADE, LoadableType::NONE, 0);
        add(kKnife, ItemType::WEAPON, Weapon::THROW, LoadableType::NONE, 0);
        add(kArrows, ItemType::AMMO, Weapon::NONE, LoadableType::ARROW, 0);
        add(kBullets, ItemType::AMMO, Weapon::NONE, LoadableType::BULLET, 0);
        add(kHealthFood, ItemType::HEALTH_FOOD, Weapon::NONE, LoadableType::NONE, 0,
            {stat(ItemBaseAbility::ITEM_HPRCVRY, 30)});
        add(kStaminaFood, ItemType::STAMINA_FOOD, Weapon::NONE, LoadableType::NONE, 0,
            {stat(ItemBaseAbility::ITEM_SPRCVRY, 20)});
        add(kHelmet, ItemType::HEAD_PROTECTOR, Weapon::NONE, LoadableType::NONE, 0);
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    }
    static FieldItem Item(std::int32_t code, std::int32_t quantity = 1, std::int32_t loaded = 0) {
        FieldItem item;
        item.fieldItemCode = "f" + std::to_string(code);
        item.item = code;
        item.quantity = quantity;
        item.loadingQuantity = loaded;
        return item;
    }

    ControllerInbox inbox;
    std::vector<SkillRunNote> notes;
    std::map<ExpeditionSkillId, float> playTimes;
    std::set<ExpeditionSkillId> missing;
    ExpeditionCardData cardRow;
    std::shared_ptr<ZuPvEBattleController> controller;
    std::shared_ptr<ZuPvESkillController> skills;
    std::shared_ptr<ZuPvETeam> userTeam, enemyTeam;
    UnitPtr first, second, enemy;
    int finishes = 0;
    double finishTime = 0;
};

} // namespace dwtest
