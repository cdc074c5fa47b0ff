#pragma once
// The start of the spectator model's tests: an engine on the manual clock
// with one empty scene, small skill, item and area tables, a battle latency
// of 0.2 s (so a skill's remaining time reads 0.1 s less than sent) and a
// root made from a start record of the players given.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/session/IngameProgress.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "features/spectator/core/Spectator.h"
#include "platform/engine/Engine.h"
#include "tests/support/BattleSessionDouble.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace spectator_model_test {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::MyInfoData;
using Duskwarden::Model::PlayerInformation;
using Duskwarden::Model::UnitInfo;

// Skill rows: a combat skill, an effect and a potential.
inline constexpr std::int32_t kCombatSkill = 101;
inline constexpr std::int32_t kEffectSkill = 102;
inline constexpr std::int32_t kPotentialSkill = 103;
// Item rows: traps of several grades, a mixed-blade weapon and a food.
inline constexpr std::int32_t kRareTrap = 501;
inline constexpr std::int32_t kCommonTrap = 502;
inline constexpr std::int32_t kEpicTrap = 503;
inline constexpr std::int32_t kCommonTrapHighCode = 504;
inline constexpr std::int32_t kMixedBlade = 601;
inline constexpr std::int32_t kHelmet = 602;
inline constexpr std::int32_t kFood = 701;
// Areas of the first map; 23 is the prison camp, 101 is of the second map.
inline constexpr std::int32_t kHarbor = 1, kFactory = 2, kSlum = 3, kChurch = 7, kRizerad = 23, kStation = 101;

inline void InstallModelTables() {
    using namespace Duskwarden::Model;
    SkillDB::Model skills;
    const auto skill = [&](std::int32_t id, SkillType type, SkillHolder holder) {
        SkillData row;
        row.id = id;
        row.skillId = id;
        row.skillType = type;
        row.holder = holder;
        skills.skillData.push_back(row);
    };
    skill(kCombatSkill, SkillType::COMBAT, SkillHolder::CHARACTER);
    skill(kEffectSkill, SkillType::EFFECT, SkillHolder::NONE);
    skill(kPotentialSkill, SkillType::COMBAT, SkillHolder::POTENTIAL);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));

    ItemDB::Model items;
    const auto item = [&](std::int32_t code, ItemType type, ItemGrade grade,
                          ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::NONE) {
        ItemData row;
        row.code = code;
        row.itemTypeCode = static_cast<std::int32_t>(type);
        row.itemGrade = grade;
        row.weaponType = weapon;
        items.items.push_back(row);
    };
    item(kRareTrap, ItemType::TRAP, ItemGrade::RARE);
    item(kCommonTrap, ItemType::TRAP, ItemGrade::COMMON);
    item(kEpicTrap, ItemType::TRAP, ItemGrade::EPIC);
    item(kCommonTrapHighCode, ItemType::TRAP, ItemGrade::COMMON);
    item(kMixedBlade, ItemType::WEAPON, ItemGrade::COMMON, ZuE_WEAPON_TYPE::BLADE_STAB);
    item(kHelmet, ItemType::HEAD_PROTECTOR, ItemGrade::COMMON);
    item(kFood, ItemType::HEALTH_FOOD, ItemGrade::COMMON);
    GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

    FieldTypeDB::Model fields;
    for (const std::int32_t code : {kHarbor, kFactory, kSlum, kChurch, kRizerad, kStation}) {
        FieldTypeData row;
        row.code = code;
        row.mapType = code == kStation ? MapType::SEOUL : MapType::TARSEL;
        fields.fields.push_back(row);
    }
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
}

inline PlayerInformation Player(std::int64_t userNum, std::int32_t field = kHarbor) {
    PlayerInformation p;
    p.userNum = userNum;
    p.userNickname = "p" + std::to_string(userNum);
    p.currentFieldType = field;
    return p;
}

inline BattleActionSet Action(BattleActionType type, std::int64_t actor = 0, std::vector<UnitInfo> enemies = {},
                              std::string po = {}, std::string pt = {}) {
    BattleActionSet a;
    a.battleActionType = type;
    if (actor != 0) a.myInfo = UnitInfo{actor, 0};
    a.enemyInfoList = std::move(enemies);
    a.subParam1 = std::move(po);
    a.subParam2 = std::move(pt);
    return a;
}

inline Duskwarden::Model::SkillStatus Status(std::int32_t skillId, float duration, float coolTime = 0,
                                             std::int32_t stacks = 0) {
    Duskwarden::Model::SkillStatus s;
    s.skillId = skillId;
    s._duration = duration;
    s.initialDuration = duration;
    s._coolTime = coolTime;
    s.initialCoolTime = coolTime;
    s.stackCount = stacks;
    s.maxStack = stacks + 1;
    return s;
}

class SpectatorModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        InstallModelTables();
        log.Clear(); // the tables' own lines (texts the sample rows lack)
        dwtest::BattleSession().battleSocketLatency = [] { return std::optional<float>(0.2f); };
    }
    void TearDown() override {
        Spectator::Destroy();
        Frame(0.1f);
        GameDB::Clear();
        dwtest::BattleSession().battleSocketLatency = nullptr;
    }
    void Frame(float seconds) { pf::Engine::Current()->Step(seconds); }

    // A root watching the players on the first map.
    SpectatorContext& Watch(std::vector<PlayerInformation> players, MyInfoData record = {}) {
        record.mode = static_cast<std::int32_t>(Duskwarden::Model::PlayMode::NORMAL);
        record.isObserverMode = true;
        record.observerPlayers = std::move(players);
        Spectator::Update(record, false);
        return Spectator::inst()->context();
    }
    bool Logged(const std::string& part) const {
        for (const std::string& line : log.Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    dw::test::CapturedLog log; // holds the engine
};

} // namespace spectator_model_test
