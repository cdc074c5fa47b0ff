#pragma once
// What the effect and action suites share: the expedition scene loaded with
// nobody signed in (a bus and a run, no server), the battle's registration,
// small unit tables and units of two sides, skill rows, and the bus's queue
// read back before it is dispatched.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "expedition/battle/ExpeditionBattleRegistration.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "tests/support/EmptyScene.h"

namespace dwtest {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuPvESkillEffectSimpleData;
using Duskwarden::PvE::ZuPvETeam;
using Status = Duskwarden::PvE::ZuE_PVE_CHARACTER_STATUES_EFFECT_TYPE;

// ZIVIDU (1) at 201 with 200 HP, JENNY (7) at 201 with 250 HP, CROW (10001)
// at 201 with 80 HP, and a boss (30001) at 201 with offence 60 and defence 40.
constexpr const char* kEffectUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":200,"st":100,"of":30},
    {"uc":7,"ug":201,"ht":250,"st":50},
    {"uc":10001,"ug":201,"ht":80,"st":40},
    {"uc":30001,"ug":201,"ht":300,"st":50,"of":60,"df":40}]})";

class EffectFixture : public ::testing::Test {
protected:
    static constexpr int kPvE = 8;

    void SetUp() override {
        StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(0.02f);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        GameDB::set_expeditionUnit(
            std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kEffectUnitRows)));
        RegisterExpeditionBattle();
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::WithoutScreens());
        });
        pf::SceneManager::LoadScene(kPvE);
        engine.Step(0.02f);
        ASSERT_NE(ZuPvEScene::p_sEventMgr(), nullptr);
    }
    void TearDown() override {
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    // A unit of that class on that side and slot, at full HP.
    static std::shared_ptr<ZuPvECharacter> Unit(ZuPvETeam::TeamID side,
                                                ZuPvETeam::CharacterID slot = ZuPvETeam::CharacterID::FIRST,
                                                std::int32_t unitClass = 1) {
        auto unit = std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(unitClass, 201), 0.f);
        unit->SetTeamID(side);
        unit->SetCharacterID(slot);
        return unit;
    }
    // A skill row used as an effect.
    static ExpeditionSkillData Row(std::int32_t subType, float effectValue, std::string subParam1 = {},
                                   std::string subParam2 = {}) {
        ExpeditionSkillData row;
        row.expeditionSkillId = 5000;
        row.skillGroupId = 50;
        row.skillSubType = subType;
        row.effectValue = effectValue;
        row.subParam1 = std::move(subParam1);
        row.subParam2 = std::move(subParam2);
        row.duration = 1;
        return row;
    }
    template <class Effect = ZuPvESkillEffectBase>
    static std::shared_ptr<Effect> Made(const std::shared_ptr<ZuPvECharacter>& giver,
                                        const std::shared_ptr<ZuPvECharacter>& holder, ExpeditionSkillData row,
                                        pf::Box param = {}) {
        auto effect = std::make_shared<Effect>();
        effect->Initialize(ZuPvESkillEffectSimpleData(giver, holder, std::move(row), std::move(param)));
        return effect;
    }

    // The bus's messages not yet dispatched, in posting order.
    static const std::deque<ZuEventMessage>& Queued() { return ZuPvEScene::p_sEventMgr()->EventMessages(); }
    static std::vector<ZuEventMessage> QueuedSince(std::size_t mark) {
        return {Queued().begin() + static_cast<std::ptrdiff_t>(mark), Queued().end()};
    }
    // One fixed step: the bus delivers what was queued before it.
    void Dispatch() { engine.Step(0.02f); }

    bool Logged(const std::string& text) const {
        for (const std::string& line : lines)
            if (line == text) return true;
        return false;
    }

    pf::Engine engine;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

} // namespace dwtest
