#pragma once
// A battle as the run plays it: the expedition scene loaded (its bus
// delivers once per fixed step), a battle controller on that bus with a
// scripted card maker and skill engine, a scripted opponent as the brain of
// the teams' AI controllers, and a recorder on the screens' receiver ids.
// Frames are 0.02 s of the manual real clock; the engine's generator is
// seeded per test.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LevelExpTableDB.h"
#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/battle/states/ZuPvEBattleStates.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"
#include "tests/expedition/BattleEnginesDouble.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/EmptyScene.h"

namespace dwtest::battle {

using namespace Duskwarden::PvE;
using E = ZuE_EVENT_MESSAGE_ID;
using O = ZuE_OBJECT_ID;
using S = ZuE_PVE_BATTLE_STATE;
using Strings = std::vector<std::string>;
using Unit = std::shared_ptr<ZuPvECharacter>;
using Team = std::shared_ptr<ZuPvETeam>;
using CardList = ZuPvEBattleController::CardList;

// Units: ZIVIDU (1) with 200 HP, JENNY (7) and BOSS_JENNY (30007) with 100,
// CROW (10001) with 80, BEAR (10007) and RERIZAZID (10008) with 150,
// BOSS_ZIVIDU (30001) with 500.
constexpr const char* kBattleUnitRows = R"({"expeditionUnit":[
    {"uc":1,"ug":201,"ht":200,"st":100},
    {"uc":7,"ug":201,"ht":100,"st":50},
    {"uc":30007,"ug":201,"ht":100,"st":50},
    {"uc":10001,"ug":201,"ht":80,"st":40},
    {"uc":10007,"ug":201,"ht":150,"st":60},
    {"uc":10008,"ug":201,"ht":150,"st":60},
    {"uc":30001,"ug":201,"ht":500,"st":100}]})";

constexpr const char* kBattleLevelRows = R"({"tableList":[{"lv":1,"mtp":3,"sxp":0,"usl":99,"hnx":false}]})";

// An effect of a skill row: a group, a sub type, a skill type, an id.
class RowEffect : public ZuPvESkillEffectBase {
public:
    explicit RowEffect(ExpeditionSkillData row) : ZuPvESkillEffectBase(std::move(row)) {}
    static std::shared_ptr<RowEffect> Make(ExpeditionSkillId id, ExpeditionSkillGroupId group,
                                           ExpeditionSkillType type, ExpeditionSkillSubType subType,
                                           std::int32_t maxStack = 0, std::int32_t stacks = 0) {
        ExpeditionSkillData row;
        row.expeditionSkillId = id;
        row.skillGroupId = group;
        row.skillType = type;
        row.skillSubType = subType;
        row.maxStack = maxStack;
        auto effect = std::make_shared<RowEffect>(row);
        effect->_stackCount = stacks;
        return effect;
    }
};

inline void InstallBattleUnitTables() {
    GameDB::set_levelExpTable(
        std::make_shared<LevelExpTableDB>(pf::FromJson<LevelExpTableDB::Model>(kBattleLevelRows)));
    GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(ExpeditionMasteryDB::Model{}));
    GameDB::set_expeditionUnit(
        std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(kBattleUnitRows)));
}

inline Unit BattleUnit(std::int32_t unitClass = 1) {
    return std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(unitClass, 201), 0.f);
}

// A team of units of those classes, the user's (BLUE) or the computer's.
// Decides for a team's AI controller in place of its states.
class ScriptedBrain : public ZuAIBrain {
public:
    using Decision = std::function<void(ZuPvETeam& team, ZuE_AI_STATE state)>;
    explicit ScriptedBrain(Decision decide) : decide_(std::move(decide)) {}
    void Decide(ZuPvETeam& team, ZuE_AI_STATE state, const ZuPvEAIState::Params&) override { decide_(team, state); }

private:
    Decision decide_;
};

// Gives the team the real AI controller with that brain.
inline void ScriptAI(ZuPvETeam& team, ScriptedBrain::Decision decide) {
    auto machine = std::make_shared<ZuAIController>(team, std::make_shared<ScriptedBrain>(std::move(decide)));
    machine->Initialize();
    team.p_AIConteoller = machine;
}

inline Team BattleTeam(std::vector<std::int32_t> classes, bool isUser) {
    auto team = std::make_shared<ZuPvETeam>();
    team->SetTeam(isUser);
    for (const std::int32_t unitClass : classes) team->AddCharacter(BattleUnit(unitClass));
    return team;
}

// A card row of that id, target kind and card kind, costing `cost` at
// level 1.
inline ExpeditionCardData CardRow(std::int32_t id, ExpeditionSkillTargetType target, ZuE_CARD_TYPE type,
                                  std::int32_t cost = 0) {
    ExpeditionCardData row;
    row.cardId = id;
    row.targetType = target;
    row.cardType = type;
    row.costPerLevel.Add(1, cost);
    return row;
}

inline std::shared_ptr<ZuPvESimpleCardInfo> SkillCard(std::int32_t number, const Unit& owner,
                                                      const ExpeditionCardData& row) {
    return std::make_shared<ZuPvESimpleCardInfo>(number, owner, &row, 1);
}

// The card maker: the turn-start draw hands over what `handFor` gives the
// side whose turn it is (nothing by default); the other draws answer with
// `drawHand`.
class ScriptedCardMaker : public IZuPvECardController {
public:
    void TurnStartCardDraw(CardsAction onFinish) override {
        ++turnStartDraws;
        CardList hand = handFor && battleData ? handFor(battleData->p_curTeam()) : CardList{};
        if (battleData) battleData->SetCardList(hand);
        onFinish(hand);
    }
    void CardDraw(ExpeditionSkillTargetType, ZuPvETeam::TeamID, ZuPvETeam::CharacterID, std::int32_t,
                  CardsAction onFinish) override {
        onFinish(drawHand);
    }
    void CreateCardUI(ZuPvETeam::TeamID, ZuPvETeam::CharacterID, std::int32_t, CardsAction onFinish) override {
        onFinish(drawHand);
    }
    void CardSynthesis(const CardList&, std::function<void()> onFinish) override { onFinish(); }
    void CardSynthesisComplete() override { ++synthesisCompletes; }
    void CreateCardComplete(const CardList&) override {}

    std::shared_ptr<ZuPvEBattleData> battleData;
    std::function<CardList(ZuPvETeam::TeamID)> handFor;
    CardList drawHand;
    int turnStartDraws = 0;
    int synthesisCompletes = 0;
};

// The skill engine: notes the passive steps it runs and ends each run at
// once; a played card either finishes at once or waits for Finish().
class ScriptedSkillEngine : public IZuPvESkillController {
public:
    void Execute(std::shared_ptr<ZuPvESimpleUseCardInfo> useCard, std::function<void()> finish) override {
        played.push_back(std::move(useCard));
        if (onPlay) onPlay(*played.back());
        if (holdCards)
            pending = std::move(finish);
        else
            finish();
    }
    void ExecutePassive(ExpeditionSkillStep step, std::vector<ZuPvEDamageData>, std::function<void()> end) override {
        steps.push_back(static_cast<std::int32_t>(step));
        if (onPassive) onPassive(step);
        if (end) end();
    }
    void Finish() {
        if (auto f = std::move(pending)) f();
    }

    std::vector<std::int32_t> steps;
    std::vector<std::shared_ptr<ZuPvESimpleUseCardInfo>> played;
    std::function<void(ZuPvESimpleUseCardInfo&)> onPlay;
    std::function<void(ExpeditionSkillStep)> onPassive;
    std::function<void()> pending;
    bool holdCards = false;
};

// Notes what reaches the screens' ids: "ID:EVENT" with the state name for
// a change of state ("11200:UseCardOrItem").
class ScreenRecorder : public Duskwarden::Event::IEventReceiver {
public:
    ScreenRecorder(std::int32_t id, Strings& seen) : id_(id), seen_(seen) {}
    std::int32_t objId() const override { return id_; }
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override {
        std::string line = PfEnumTable(E{}).ToString(static_cast<E>(message.eventId));
        if (message.eventId == static_cast<std::int32_t>(E::BATTLE_BATTLE_UI_CHANGE_STATE) && !message.param.empty())
            if (const S* state = message.param[0].TryValue<S>()) line += ":" + PfEnumTable(S{}).ToString(*state);
        seen_.push_back(line);
        messages.push_back(std::move(message));
    }
    std::vector<Duskwarden::Event::ZuEventMessage> messages;

private:
    std::int32_t id_;
    Strings& seen_;
};

class BattleTurnFixture : public ::testing::Test {
public:
    static constexpr int kPvE = 8;
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kStep);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            lines.emplace_back(text);
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            BuildExpeditionSceneWith(scene, ExpeditionSceneOptions::WithoutScreens());
        });
        InstallBattleUnitTables();
        pf::EngineRandom::InitState(seed);

        engines->card = [this](std::shared_ptr<ZuPvEBattleData> data) {
            cards->battleData = std::move(data);
            return cards;
        };
        engines->skill = [this](std::shared_ptr<ZuPvEBattleData>) { return skills; };

        pf::SceneManager::LoadScene(kPvE);
        engine.Step(kStep);
        RecordToasts(toasts);
        for (const O id : {O::BATTLE_BATTLE_UI, O::BATTLE_CARD_UI, O::BATTLE_ENEMY_UI, O::SCENE_UI,
                           O::GAME_RESULT_UI_MESSAGE_WIN, O::GAME_RESULT_UI_MESSAGE_LOSE})
            recorders.push_back(std::make_unique<ScreenRecorder>(static_cast<std::int32_t>(id), screens));
        for (auto& r : recorders) ZuPvEScene::AddReceiver(r.get());

        controller = std::make_shared<ZuPvEBattleController>(engines);
        controller->Initialize();
        // The run steps its battle machine once a frame.
        ASSERT_NE(ZuPvEScene::p_sGameManager(), nullptr);
        ZuPvEScene::p_sGameManager()->p_battleController = controller;
        user = BattleTeam({1, 1}, true);
        enemy = BattleTeam({10001}, false);
        enemy->SetAutoUser(true);
    }

    void TearDown() override {
        for (auto& r : recorders) ZuPvEScene::RemoveReceiver(r.get());
        controller.reset();
        ZuFirebase::ResetForTests();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }

    void Frame() { engine.Step(kStep); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Steps frames until the condition holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& condition, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    bool In(S state) const { return controller->p_curBattleStateType() == state; }
    bool UntilIn(S state, int limit = 2000) {
        return StepUntil([this, state] { return In(state); }, limit);
    }
    void Start(bool isEnemyAttack = false) {
        if (scriptedAI)
            for (const Team& team : {user, enemy})
                if (team && !team->p_AIConteoller)
                    ScriptAI(*team, [this](ZuPvETeam&, ZuE_AI_STATE state) {
                        aiStates.push_back(static_cast<std::int32_t>(state));
                        if (state == ZuE_AI_STATE::UseCardOrItem && opponent) opponent(*enemy);
                    });
        controller->SetBattleTeam(user, enemy, isEnemyAttack);
    }

    static void Post(E id, std::vector<pf::Box> param = {}) {
        ZuPvEScene::RegistEvent(id, O::BATTLE_BATTLE_UI, O::BATTLE_CONTROLLER, std::move(param));
    }
    static void EndTurn(ZuPvETeam::TeamID id) { Post(E::BATTLE_CONTROLLER_TURN_END, {pf::Box(id)}); }
    // The card of that number in the battle hand played on the target, as
    // the card screen sends it.
    void Play(std::int32_t number, const Unit& target) {
        std::shared_ptr<ZuPvESimpleCardInfo> card = controller->p_battleData()->FindCard(number);
        ASSERT_NE(card, nullptr) << "card " << number << " is not in the hand";
        Post(E::BATTLE_CONTROLLER_USE_CARD, {pf::Box(std::make_shared<ZuPvESimpleUseCardInfo>(card, target))});
    }
    std::int32_t Count(const std::string& line) const {
        return static_cast<std::int32_t>(std::count(screens.begin(), screens.end(), line));
    }

    // The states the screens were told of, in order.
    Strings States() const {
        Strings out;
        for (const std::string& line : screens)
            if (line.rfind("BATTLE_BATTLE_UI_CHANGE_STATE:", 0) == 0) out.push_back(line.substr(30));
        return out;
    }
    static void Kill(const Team& team) {
        for (const auto& unit : team->GetCharacters()) unit->SetHP(0);
    }

    std::uint64_t seed = 7;
    pf::Engine engine;
    std::shared_ptr<ScriptedCardMaker> cards = std::make_shared<ScriptedCardMaker>();
    std::shared_ptr<ScriptedSkillEngine> skills = std::make_shared<ScriptedSkillEngine>();
    // The controllers the suite makes make the scripted card maker and skill
    // engine.
    std::shared_ptr<dwtest::ScriptedBattleEngines> engines = std::make_shared<dwtest::ScriptedBattleEngines>();
    std::shared_ptr<ZuPvEBattleController> controller;
    Team user;
    Team enemy;
    // The teams a battle starts with decide by the script below; without it
    // their own AI controllers play.
    bool scriptedAI = true;
    // What the opponent does each time its turn comes to play.
    std::function<void(ZuPvETeam&)> opponent = [](ZuPvETeam& team) { EndTurn(team.p_TeamID); };
    std::vector<std::int32_t> aiStates;
    std::vector<std::unique_ptr<ScreenRecorder>> recorders;
    Strings screens;
    Strings toasts;
    Strings lines;
    Strings errors;
};

} // namespace dwtest::battle
