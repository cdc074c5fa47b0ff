#pragma once
// A seeded battle as the run plays it, with the battle screen on the
// expedition scene's bus: the scene loaded (its bus delivers once per fixed
// step of 0.02 s), the battle's own card maker and computer opponent, a skill
// engine that makes every played card hit each target for 37 (critical when
// the player plays it), and the screen built from its layout. What the
// screen sends to the panels, the popups and the battle logic is kept, by
// receiver id.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuEventManager.h"
#include "core/app/ZuSceneManager.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/battle/ExpeditionBattleRegistration.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "tests/expedition/BattleEnginesDouble.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"

namespace dwtest::bscreen {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::PvE::ZuE_PVE_BATTLE_STATE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvETeam;
using Duskwarden::PvE::ZuUIP_BattleUI;
using Id = Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Obj = Duskwarden::PvE::ZuE_OBJECT_ID;
using State = ZuE_PVE_BATTLE_STATE;
using TeamID = ZuPvETeam::TeamID;
using Unit = std::shared_ptr<ZuPvECharacter>;
using Team = std::shared_ptr<ZuPvETeam>;

// Units: ZIVIDU (1) with 500 HP and the card 11, CROW (10001) with 400 HP and
// the card 11. Card 11 is a normal card aimed at the other side, free.
constexpr const char* kScreenUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":500,"st":100,"cdl":[11]},
    {"uc":10001,"ug":201,"ht":400,"st":40,"cdl":[11]}]})";
constexpr const char* kScreenLevelRows = R"({"tableList":[{"lv":1,"mtp":3,"sxp":0,"usl":99,"hnx":false}]})";
constexpr std::int32_t kScreenCard = 11;
constexpr float kScreenHit = 37.f;
// The turn-end button in the layout's bottom right corner.
inline const std::string kScreenTurnEnd =
    std::string(Duskwarden::PvE::ZuUIP_BattleUI::ANCHOR_BOTTOM_RIGHT) + "/" + Duskwarden::PvE::ZuUIP_BattleUI::BUTTON_TURN_END;

// Keeps what reaches one receiver id.
using ScreenInbox = dwtest::SearchInbox;

// Every played card hits each of its targets once through the battle's own
// damage step; passive steps end at once.
class ScreenSkillEngine : public Duskwarden::PvE::IZuPvESkillController {
public:
    void Execute(std::shared_ptr<ZuPvESimpleUseCardInfo> useCard, std::function<void()> finish) override {
        if (auto battle = controller.lock(); battle && useCard) {
            const Unit user = useCard->p_user();
            const bool byPlayer = user && battle->p_battleData()->p_userTeam() == user->p_teamID;
            for (const Unit& target : useCard->p_target())
                battle->Action_Damage(ZuPvEDamageData(ExpeditionSkillStep::NONE, user, target, kScreenHit, 0, byPlayer,
                                                      false, Duskwarden::PvE::ZuE_DAMAGE_TYPE::ATTACK));
        }
        ++played;
        if (finish) finish();
    }
    void ExecutePassive(ExpeditionSkillStep, std::vector<ZuPvEDamageData>, std::function<void()> end) override {
        if (end) end();
    }
    std::weak_ptr<ZuPvEBattleController> controller;
    int played = 0;
};

class BattleScreenFixture : public ::testing::Test {
protected:
    static constexpr int kPvE = 8;
    static constexpr float kStep = 0.02f;
    static constexpr std::uint64_t kSeed = 20261230;

    void SetUp() override {
        StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kStep);
        pf::EngineRandom::InitState(kSeed);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::WithoutScreens());
        });
        GameDB::set_levelExpTable(
            std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(kScreenLevelRows)));
        GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(ExpeditionMasteryDB::Model{}));
        GameDB::set_expeditionUnit(
            std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kScreenUnitRows)));
        ExpeditionCardDB::Model cards;
        ExpeditionCardData row;
        row.cardId = kScreenCard;
        row.targetType = ExpeditionSkillTargetType::ENEMY;
        row.cardType = ZuE_CARD_TYPE::NORMAL;
        row.costPerLevel.Add(1, 0);
        cards.expeditionCard.push_back(row);
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(cards)));

        // Each text the screens show reads as its own key.
        for (const char* key : {"PVE_BATTLE_TURN_END_BTN", "PVE_BATTLE_ENEMY_TURN_BTN", "PVE_BATTLE_MY_TURN_LABEL_01",
                                "PVE_BATTLE_ENEMY_TURN_LABEL_01"})
            LocalizationDB::localData[key] = key;
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterExpeditionBattle();
        RegisterExpeditionScreens();
        engines->skill = [this](std::shared_ptr<Duskwarden::PvE::ZuPvEBattleData>) { return skills; };

        pf::SceneManager::LoadScene(kPvE);
        Frame();
        ASSERT_NE(ZuPvEScene::p_sGameManager(), nullptr);
        for (Obj id :
             {Obj::BATTLE_TEAM_INFO_UI, Obj::BATTLE_ENEMY_UI, Obj::TEAM_UI_INFO_POPUP, Obj::BATTLE_ENEMY_UI_INFO_POPUP,
              Obj::BATTLE_EFFECT_DETAIL_POPUP, Obj::BATTLE_RESULT_UI, Obj::BATTLE_CONTROLLER, Obj::SKIN_CAMERA_UI}) {
            inboxes.push_back(std::make_unique<ScreenInbox>(id, received[id]));
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }

        pf::SceneObject* object = pf::SceneObject::CreateUI("UIP_Battle");
        ZuUIP_BattleUI::BuildLayout(*object);
        screen = object->AddComponent<ZuUIP_BattleUI>();
        screen->Initialize();

        controller = std::make_shared<ZuPvEBattleController>(engines);
        controller->Initialize();
        skills->controller = controller;
        ZuPvEScene::p_sGameManager()->p_battleController = controller;
    }

    void TearDown() override {
        for (auto& inbox : inboxes) ZuPvEScene::RemoveReceiver(inbox.get());
        inboxes.clear();
        controller.reset();
        pf::SceneManager::LoadScene(0);
        Frame();
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        LocalizationDB::localData.clear();
        GameDB::set_expeditionCard(nullptr);
        GameDB::set_expeditionUnit(nullptr);
        ZuFirebase::ResetForTests();
        ZuSceneManager::Instance().Clear();
        pf::SceneManager::ClearBuildList();
        pf::EngineRandom::SetGenerator(nullptr);
        pf::Time::Reset();
    }

    // Units of those classes on one side; a side's units carry its id.
    static Team Side(TeamID id, const std::vector<std::int32_t>& classes, bool isAI) {
        auto team = std::make_shared<ZuPvETeam>();
        team->p_TeamID = id;
        for (const std::int32_t unitClass : classes)
            team->AddCharacter(std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(unitClass, 201), 0.f));
        team->SetAutoUser(isAI);
        return team;
    }
    // The player's side as `userSide`, the computer's on the other.
    void StartBattle(TeamID userSide, bool isEnemyAttack) {
        user = Side(userSide, {1, 1}, false);
        enemy = Side(userSide == TeamID::BLUE ? TeamID::RED : TeamID::BLUE, {10001}, true);
        controller->SetBattleTeam(user, enemy, isEnemyAttack);
    }

    void Frame() { engine.Step(kStep); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool StepUntil(const std::function<bool()>& condition, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    bool In(State state) const { return controller->p_curBattleStateType() == state; }
    bool UserChoosing() const { return In(State::UseCardOrItem) && controller->p_battleData()->IsUserTurn(); }

    // The screen's messages to that receiver with that id, in order.
    std::vector<ZuEventMessage> To(Obj receiver, Id id) {
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : received[receiver])
            if (m.eventId == static_cast<std::int32_t>(id) && m.senderId == ZuUIP_BattleUI::kObjId) out.push_back(m);
        return out;
    }
    // Forgets what the receivers got (the inboxes keep writing to the same
    // lists).
    void ClearReceived() {
        for (auto& entry : received) entry.second.clear();
    }
    // What the screen would get from the battle logic or a panel.
    static void ToScreen(Id id, std::vector<pf::Box> param, Obj from = Obj::BATTLE_CONTROLLER) {
        ZuPvEScene::RegistEvent(id, from, Obj::BATTLE_BATTLE_UI, std::move(param));
    }

    pf::Engine engine;
    std::shared_ptr<ScreenSkillEngine> skills = std::make_shared<ScreenSkillEngine>();
    // The controller makes the real card maker and the skill engine above.
    std::shared_ptr<dwtest::ScriptedBattleEngines> engines = std::make_shared<dwtest::ScriptedBattleEngines>();
    std::shared_ptr<ZuPvEBattleController> controller;
    ZuUIP_BattleUI* screen = nullptr;
    Team user, enemy;
    std::vector<std::unique_ptr<ScreenInbox>> inboxes;
    std::map<Obj, std::vector<ZuEventMessage>> received;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

} // namespace dwtest::bscreen
