// A computer team's battle turns on the running expedition scene: the real
// battle controller validates and plays what the team's AI machine chooses.
// Its turn ends at once when nothing is playable, it aims at provoking units
// first, merges like cards as far as its action cost allows (and never plays
// a merged card it cannot pay for), and a play the controller refuses ends
// its turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ExpeditionMasteryDB.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/battle/cards/ZuPvECardController.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "tests/expedition/BattleTurnFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuPvEBattleController;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvECardController;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::battle::BattleTeam;
using dwtest::battle::BattleTurnFixture;
using dwtest::battle::CardList;
using dwtest::battle::CardRow;
using dwtest::battle::RowEffect;
using dwtest::battle::S;
using dwtest::battle::ScriptedCardMaker;
using dwtest::battle::ScriptedSkillEngine;
using dwtest::battle::SkillCard;
using dwtest::battle::Unit;
using C = ZuPvETeam::CharacterID;
using T = ZuPvETeam::TeamID;
using K = ExpeditionSkillTargetType;

constexpr std::int32_t kAICard = 21;    // an ENEMY combat card of every unit
constexpr std::int32_t kAIOwnCard = 22; // an OUR combat card: no target on the other side

// Loads the constant table with these values.
inline void AIConstants(const std::map<std::string, std::string>& values) {
    std::string xml = "<PvEGlobalData><PvEConstantData>";
    for (const auto& [name, value] : values) xml += "<" + name + " VALUE=\"" + value + "\"/>";
    xml += "</PvEConstantData></PvEGlobalData>";
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "PvEGlobalConstantData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    ZuPvEGlobalConstantDB::Instance().Load();
}

inline void AIClearConstants() {
    AIConstants({});
    dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
}

// The real card maker with a scripted turn-start hand, so merges go through
// its own rules.
class AIHandMaker : public ZuPvECardController {
public:
    using ZuPvECardController::ZuPvECardController;
    void TurnStartCardDraw(CardsAction onFinish) override {
        CardList hand = handFor && data ? handFor(data->p_curTeam()) : CardList{};
        if (data) data->SetCardList(hand);
        onFinish(hand);
    }
    std::shared_ptr<ZuPvEBattleData> data;
    std::function<CardList(ZuPvETeam::TeamID)> handFor;
};

class AIBattleTest : public BattleTurnFixture {
protected:
    void SetUp() override {
        // The fixture's controllers make its scripted engines.
        BattleTurnFixture::SetUp();
        scriptedAI = false;
        MonsterActionCost(3);
        AIConstants({{"AI_CARD_SYNTHESIS_LV2", "1"}, {"AI_CARD_SYNTHESIS_LV3", "1"}});
    }
    void TearDown() override {
        AIClearConstants();
        GameDB::set_expeditionCard(nullptr);
        BattleTurnFixture::TearDown();
    }

    // The action cost every monster unit gets at the start of its turn.
    static void MonsterActionCost(std::int32_t cost) {
        ExpeditionMasteryDB::Model rows;
        rows.expeditionMastery.push_back({1, Duskwarden::Model::ZuE_WEAPON_TYPE::NONE, ZuE_MASTERY_RANK_TYPE::NONE, 0, cost, 0, 0});
        GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(std::move(rows)));
    }

    // A fresh battle for the next case of a table, on seed `next`.
    void Restart(std::uint64_t next = 7) {
        TearDown();
        skills = std::make_shared<ScriptedSkillEngine>();
        cards = std::make_shared<ScriptedCardMaker>();
        recorders.clear();
        screens.clear();
        errors.clear();
        lines.clear();
        enemyHand = [] { return CardList{}; };
        seed = next;
        SetUp();
    }

    // Enemy crows holding cards 21 and 22, with `actionCost` points a turn; card 21 costs `costs[level - 1]`. A battle controller whose card
    // maker is the real one.
    void UseRealCardMaker(std::int32_t actionCost, std::vector<std::int32_t> costs = {1, 1, 1}) {
        ExpeditionCardDB::Model rows;
        rows.expeditionCard = {CardRow(kAICard, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT),
                               CardRow(kAIOwnCard, K::OUR, ZuE_CARD_TYPE::NORMAL, 1)};
        rows.expeditionCard[0].costPerLevel = {};
        for (std::size_t level = 0; level < costs.size(); ++level)
            rows.expeditionCard[0].costPerLevel.Add(static_cast<std::int32_t>(level + 1), costs[level]);
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(std::move(rows)));
        GameDB::set_expeditionUnit(std::make_shared<ExpeditionUnitDB>(pf::FromJson<ExpeditionUnitDB::Model>(
            R"({"expeditionUnit":[{"uc":1,"ug":201,"ht":200,"st":100},
                                  {"uc":10001,"ug":201,"ht":80,"st":40,"cdl":[21,22]}]})")));
        MonsterActionCost(actionCost);
        engines->card = [this](std::shared_ptr<ZuPvEBattleData> data) {
            maker = std::make_shared<AIHandMaker>(data);
            maker->data = data;
            maker->handFor = [this](T side) { return side == T::RED ? enemyHand() : CardList{}; };
            return maker;
        };
        controller = std::make_shared<ZuPvEBattleController>(engines);
        controller->Initialize();
        ZuPvEScene::p_sGameManager()->p_battleController = controller;
        user = BattleTeam({1, 1}, true);
        enemy = BattleTeam({10001}, false);
    }
    // `count` level-1 cards of the first unit's row of that kind (21 combat, 22 normal).
    CardList EnemyCards(ZuE_CARD_TYPE type, std::int32_t count, std::int32_t firstNumber = 1) {
        const Unit owner = enemy->GetCharacter(C::FIRST);
        CardList out;
        for (std::int32_t i = 0; i < count; ++i)
            out.push_back(std::make_shared<ZuPvESimpleCardInfo>(firstNumber + i, owner, owner->GetCardData(type), 1));
        return out;
    }
    // Plays the computer's first turn through to the user's.
    void RunEnemyTurn() {
        Start(true);
        ASSERT_TRUE(StepUntil([this] { return In(S::UseCardOrItem) && controller->p_battleData()->IsUserTurn(); }));
    }
    std::vector<std::int32_t> PlayedLevels() const {
        std::vector<std::int32_t> out;
        for (const auto& use : skills->played) out.push_back(use->p_level());
        return out;
    }
    std::int32_t Errors(const std::string& text) const {
        return static_cast<std::int32_t>(std::count(errors.begin(), errors.end(), text));
    }

    std::shared_ptr<AIHandMaker> maker;
    std::function<CardList()> enemyHand = [] { return CardList{}; };
};

TEST_F(AIBattleTest, NothingPlayableEndsTheTurnAtOnce) {
    struct Case {
        const char* name;
        bool stunned;      // every alive unit stunned
        std::int32_t cost; // each card's cost at level 1
    };
    for (const Case c : {Case{"all stunned", true, 1}, Case{"all too dear", false, 4}}) {
        SCOPED_TRACE(c.name);
        Restart();
        const ExpeditionCardData row = CardRow(15, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT, c.cost);
        enemy = BattleTeam({10001, 10001}, false);
        cards->handFor = [&](T side) {
            if (side == T::BLUE) return CardList{};
            if (c.stunned)
                for (const Unit& unit : enemy->GetCharacters())
                    unit->AddEffect(RowEffect::Make(90, 90, 100, ZuPvECharacter::kStunSubType, 1, 1));
            return CardList{SkillCard(1, enemy->GetCharacter(C::FIRST), row),
                            SkillCard(2, enemy->GetCharacter(C::SECOND), row)};
        };
        RunEnemyTurn();
        EXPECT_TRUE(skills->played.empty());
        EXPECT_EQ(Errors("[BATTLE LOG] Card target type is none !! = CardID : 15"), 0) << "ended, not refused";
        EXPECT_EQ(controller->p_battleData()->p_curTurnCount(), 2);
    }
}

TEST_F(AIBattleTest, AimsAtAProvokingUnitFirstAndNeverAtAFallenOne) {
    struct Case {
        const char* name;
        bool provoke; // the user's second unit provokes
        bool fallen;  // the user's first unit has fallen
    };
    const ExpeditionCardData row = CardRow(15, K::ENEMY, ZuE_CARD_TYPE::SKILL_COMBAT, 1);
    for (const Case c : {Case{"provoker", true, false}, Case{"fallen first", false, true}}) {
        for (std::uint64_t s : {1u, 2u, 3u, 4u, 5u}) {
            SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(s));
            Restart(s);
            if (c.provoke)
                user->GetCharacter(C::SECOND)->AddEffect(RowEffect::Make(91, 91, 100, ZuPvETeam::kEffectProvoke, 1, 1));
            if (c.fallen) user->GetCharacter(C::FIRST)->SetHP(0);
            cards->handFor = [&](T side) {
                if (side == T::BLUE) return CardList{};
                const Unit owner = enemy->GetCharacter(C::FIRST);
                return CardList{SkillCard(1, owner, row), SkillCard(2, owner, row), SkillCard(3, owner, row)};
            };
            RunEnemyTurn();
            ASSERT_EQ(skills->played.size(), 3u) << "three points pay for three cards";
            for (const auto& use : skills->played)
                EXPECT_EQ(use->p_target(), (ZuPvESimpleUseCardInfo::UnitList{user->GetCharacter(C::SECOND)}));
        }
    }
}

TEST_F(AIBattleTest, MergesAsFarAsTheActionCostAllows) {
    struct Case {
        const char* name;
        std::int32_t actionCost;
        const char* mergeChance; // AI_CARD_SYNTHESIS_LV2 and LV3
        std::vector<std::int32_t> costs;
        std::vector<std::int32_t> played; // the levels played, in order
    };
    const std::vector<Case> cases = {
        {"cost 1 never merges", 1, "1", {1, 1, 1}, {1}},
        {"cost 2 merges once", 2, "1", {1, 1, 1}, {2, 1}},
        {"cost 3 merges twice", 3, "1", {1, 1, 1}, {3}},
        {"no chance no merge", 3, "0", {1, 1, 1}, {1, 1, 1}},
        // The level-2 card costs 3: a unit with 2 plays the level-1 card left.
        {"a merge it cannot pay for", 2, "1", {1, 3, 3}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AIConstants({{"AI_CARD_SYNTHESIS_LV2", c.mergeChance}, {"AI_CARD_SYNTHESIS_LV3", c.mergeChance}});
        UseRealCardMaker(c.actionCost, c.costs);
        enemyHand = [this] { return EnemyCards(ZuE_CARD_TYPE::SKILL_COMBAT, 3); };
        RunEnemyTurn();
        EXPECT_EQ(PlayedLevels(), c.played);
        EXPECT_EQ(Errors("[BATTLE LOG] Card target type is none !! = CardID : 21"), 0);
    }
}

TEST_F(AIBattleTest, APlayTheControllerRefusesEndsTheTurnOnce) {
    UseRealCardMaker(3);
    enemyHand = [this] { return EnemyCards(ZuE_CARD_TYPE::NORMAL, 1); };
    RunEnemyTurn();
    EXPECT_TRUE(skills->played.empty());
    EXPECT_EQ(Errors("[BATTLE LOG] Card target type is none !! = CardID : 22"), 1);
    EXPECT_EQ(controller->p_battleData()->p_curTurnCount(), 2);
}

} // namespace
