#pragma once
// A battle controller over a user side BLUE (two units) and a computer side
// RED (one unit), BLUE's turn, with skill rows as effects and the effect
// classes made as plain effects; what it announces is read off the bus.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/session/tables/ZuPvESkillDetailDB.h"
#include "tests/expedition/BattleEnginesDouble.h"
#include "tests/expedition/EffectFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace dwtest {

using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEDamageData;

class ActionFixture : public EffectFixture {
protected:
    using Side = ZuPvETeam::TeamID;
    using SlotId = ZuPvETeam::CharacterID;

    // Effect ids of the skill rows: a timed one (with an icon in the sample
    // detail table), a permanent one and a stack one of another group, a
    // counter-attack.
    static constexpr std::int32_t kTimed = 100201, kTimedAgain = 100202, kPermanent = 7001, kStack = 7002,
                                  kCounter = 7003, kTimedNone = 7004;

    void SetUp() override {
        EffectFixture::SetUp();
        InstallSkillRows();
        dwtest::CoreRoles().Resources().loadTextAsset =
            [](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            if (name != "PvESkillDetailData.xml") return std::nullopt;
            const std::string text = R"(<PvESkillDetailData><Card_1002><Level_1>
                <Skill SortOrder="1" SkillIcon="PvE_SkillIcon_Guard" EffectID="100201" /></Level_1><Level_2>
                <Skill SortOrder="1" SkillIcon="PvE_SkillIcon_Guard" EffectID="100202" /></Level_2></Card_1002>
                </PvESkillDetailData>)";
            return std::vector<std::uint8_t>(text.begin(), text.end());
        };
        ZuPvESkillDetailDB::Instance().Load();
        engines->effect = [](const ZuPvECharacter&, ExpeditionSkillId) {
            return std::make_shared<ZuPvESkillEffectBase>();
        };

        controller = std::make_shared<ZuPvEBattleController>(engines);
        userTeam = std::make_shared<ZuPvETeam>();
        userTeam->SetTeam(true);
        enemyTeam = std::make_shared<ZuPvETeam>();
        enemyTeam->SetTeam(false);
        first = Unit(Side::BLUE);
        second = Unit(Side::BLUE);
        enemy = Unit(Side::RED, SlotId::FIRST, 7);
        userTeam->AddCharacter(first);
        userTeam->AddCharacter(second);
        enemyTeam->AddCharacter(enemy);
        auto& data = *controller->p_battleData();
        data.SetUserTeam(Side::BLUE);
        data.AddTeam(userTeam);
        data.AddTeam(enemyTeam);
        data.ChangeTurn(Side::BLUE);
    }
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        ZuPvESkillDetailDB::Instance().Load(); // nothing to read: empty again
        EffectFixture::TearDown();
    }

    static void InstallSkillRows() {
        ExpeditionSkillDB::Model model;
        const auto add = [&](std::int32_t id, std::int32_t group, std::int32_t type, std::int32_t subType,
                             std::int32_t duration) {
            ExpeditionSkillData row;
            row.expeditionSkillId = id;
            row.skillGroupId = group;
            row.skillType = type;
            row.skillSubType = subType;
            row.duration = duration;
            row.effectValue = 0.5f;
            row.subParam1 = subType == 901 ? "HIT_DAMAGE_RESULT" : "GUARD_RATE";
            row.initialStack = 1;
            row.maxStack = 3;
            model.expeditionSkill.push_back(row);
        };
        add(kTimed, 10, 0, 101, 1);
        add(kTimedAgain, 10, 0, 101, 3);
        add(kPermanent, 11, 0, 101, -1);
        add(kStack, 12, 601, 101, 2);
        add(kCounter, 13, 0, 901, 2);
        add(kTimedNone, 10, 0, 101, 0);
        GameDB::set_expeditionSkill(std::make_shared<ExpeditionSkillDB>(std::move(model)));
    }

    // What went to the battle screen since the mark: event ids, in order.
    static std::vector<ZuEventMessage> ToScreen(std::size_t mark) {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& message : QueuedSince(mark))
            if (message.receiverId == 20100) out.push_back(message);
        return out;
    }
    static std::vector<std::int32_t> IdsToScreen(std::size_t mark) {
        std::vector<std::int32_t> ids;
        for (const ZuEventMessage& message : ToScreen(mark)) ids.push_back(message.eventId);
        return ids;
    }
    static ZuPvEDamageData Hit(const std::shared_ptr<ZuPvECharacter>& attacker,
                               const std::shared_ptr<ZuPvECharacter>& target, float damage, ZuE_DAMAGE_TYPE type) {
        return ZuPvEDamageData(attacker, target, damage, type);
    }

    // What the controller makes its helpers with: the real ones unless a
    // test sets a maker before it initialises the controller; the effect
    // classes as plain effects.
    std::shared_ptr<dwtest::ScriptedBattleEngines> engines = std::make_shared<dwtest::ScriptedBattleEngines>();
    std::shared_ptr<ZuPvEBattleController> controller;
    std::shared_ptr<ZuPvETeam> userTeam, enemyTeam;
    std::shared_ptr<ZuPvECharacter> first, second, enemy;
};

} // namespace dwtest
