// Fights against the development server's battle peer (content/battle/
// scenarios/fight-meetings.json), in real time over loopback: a search that
// meets a survivor waits for the attack, whose reply lists the opponent's
// strike first and ends in a kill; an ambush plays at once; a wild animal
// fills the enemy panel with its drops; a "fight" push plays as a
// counter-attack.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleCharacter.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/Ingame_Corpse.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "tests/battle/BannerPanel.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using namespace Duskwarden::Model;

// Each test calls Join first, which connects, enters a room and builds the panels a fight writes
// to. After that, everything observed ends up in two lists: events for starts, ends, corpses and
// effects, and actionLog for the written lines. Waiting has to go through StepUntil, because that
// is also what collects the effects.
class FightPeer : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Both scenes get empty builders: the flow can load them by number, but the only objects a
        // fight finds are those that Join creates.
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        RegisterBattleSession();
        RegisterBattlePanels();
        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
        engine.Step(0.016f);
    }
    void TearDown() override {
        // The session exists only once a room was joined, so a test that failed earlier has none
        // to destroy.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
    }
    // Looks at the effects on every poll, before the condition is tested. An effect that starts
    // and ends within one wait is thus still recorded, and the condition can rely on the events of
    // the same step.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return dwtest::StepUntilReal(
            engine,
            [&] {
                TakeEffects();
                return done();
            },
            capSeconds);
    }
    // What the effect layer started since the last look, and a corpse the
    // corpse panel opened ("corpse NAME", then closed).
    void TakeEffects() {
        if (Ingame_Corpse* corpse = Ingame_Corpse::inst(); corpse && corpse->IsOpened()) {
            events.push_back("corpse " + corpse->CorpseName->Text());
            // Closing the panel keeps one corpse from being recorded again on the next poll, which
            // is why Count can expect exactly 1.
            corpse->close();
        }
        // The effect layer is built at the end of Join, while StepUntil already runs during the
        // connection.
        if (!effects) return;
        for (std::string& line : fxtest::TakeEffectLines(*effects)) events.push_back(std::move(line));
    }
    // Joins the room, then puts the fight's figure, the enemy panel and the
    // search sequence in the battle scene.
    void Join() {
        peer.LoadSample("fight-meetings");
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket_Matched");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        // The play mode is given to the facade before the client joins the room.
        facade->Notification(PlayMode::NORMAL, false);
        client->JoinMatchedRoom(3, "room-1", "seat-1", [](auto&&, auto&&) {});
        // Waits for the session and for the battle scene, as the lines below use the session
        // without a check and the panels are to be created in the loaded scene.
        ASSERT_TRUE(StepUntil(
            [&] { return Ingame::inst() && ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame); }));
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        Ingame::inst()->game->gameStatus = GameContext::IngameStatus::Idle;
        // Out of the starting camp, where nobody searches.
        Ingame::inst()->player->currentFieldType = 7;
        // The hub belongs to the session, so subscribing is possible only after the wait above.
        // The handlers capture the fixture and are registered under it as their owner.
        IngameEventManager& hub = *Ingame::inst()->eventManager;
        // The enemy may be null; the entry then ends in an empty name instead of failing.
        hub.OnStartBattle.Subscribe(this, [this](BattleMode mode, const BattleUserInfo* enemy) {
            events.push_back("start " + PfEnumTable(mode).ToString(mode) + " " + (enemy ? enemy->nickname : ""));
        });
        hub.OnEndBattle.Subscribe(this, [this](BattleMode, const BattleUserInfo*) { events.push_back("end"); });
        hub.OnActionLog.Subscribe(
            this, [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        Ingame_EnemyInfo::BuildTemplate(*pf::SceneObject::Create("Ingame_EnemyInfo"));
        Ingame_Corpse::BuildTemplate(*pf::SceneObject::Create("Ingame_Corpse"));
        BattleCharacter::BuildTemplate(*pf::SceneObject::Create("BattleCharacter"));
        // The search sequence has to exist before a test calls Search through its Instance.
        pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
        banners = dwtest::BuildBannerPanel(true);
        effects = fxtest::BuildEffectLayer();
        engine.Step(0.016f);
    }
    BattleManager& Fight() const { return *BattleManager::Instance(); }
    // Also true before a fight has begun. A test must first wait for IsBattle, or this would be
    // met at once.
    bool Settled() const { return !Fight().IsBattle(); }
    // Counts exact matches in the recorded events and among the banners, so "banner 12" does not
    // count for a longer text. The events are never cleared and cover the whole test.
    int Count(const std::string& text) const {
        int n = 0;
        for (const std::string& e : events) n += e == text ? 1 : 0;
        for (const std::string& b : dwtest::BannersTaken(banners)) n += b == text ? 1 : 0;
        return n;
    }

    // Declared first and so destroyed last, after the peer. The pointers below it own nothing.
    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    EventEffect* banners = nullptr;
    EffectManager* effects = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> actionLog;
};

TEST_F(FightPeer, AMeetingWaitsForTheAttackWhoseKillOpensTheCorpse) {
    Join();
    SearchManager::Instance()->Search();
    ASSERT_TRUE(StepUntil([&] { return Fight().IsBattle(); }));
    EXPECT_EQ(Fight().GetBattleMode(), BattleMode::NormalAttack);
    EXPECT_EQ(Ingame_EnemyInfo::inst()->lbEnemyName->Text(), "Moss");
    EXPECT_EQ(BattleCharacter::inst()->watchWordLabel->Text(), "Moss says hello.");
    // Thirty steps of 0.02 make 0.6 seconds of engine time, in which the fight must stay at the
    // encounter because nobody has attacked.
    for (int i = 0; i < 30; ++i) engine.Step(0.02f);
    EXPECT_EQ(Fight().GetSequence(), BattleSequence::Encounter) << "no strike before the attack";

    facade->StartAttack(0, "Moss", ZuE_WEAPON_TYPE::BLADE);
    // Leaving the encounter shows that the reply to the attack has arrived and is playing; only
    // then does the wait for the end of the fight begin.
    ASSERT_TRUE(StepUntil([&] { return Fight().GetSequence() != BattleSequence::Encounter; }));
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(Count("start NormalAttack Moss"), 1);
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(Count("corpse Wren가 죽인 Moss의 시체"), 1) << "the player's strike killed Moss";
    EXPECT_EQ(Count("banner 12"), 1) << "the player's weapon almost broke";
    EXPECT_EQ(actionLog.size(), 2u) << "the opponent's strike and the player's, as listed";
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

// The peer answers the searches in the order of its scenario: a meeting, an ambush, then a wild
// animal. The three searches must therefore stay in this order, and each fight must have ended
// before the next search.
TEST_F(FightPeer, AnAmbushWoundsThePlayerAndAWildAnimalShowsItsDrops) {
    Join();
    SearchManager::Instance()->Search();
    ASSERT_TRUE(StepUntil([&] { return Fight().IsBattle(); }));
    // The first meeting would wait for an attack, so it is cut short to reach the ambush behind
    // it.
    Fight().ForceEndBattle();
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));

    SearchManager::Instance()->Search();
    ASSERT_TRUE(StepUntil([&] { return Fight().IsBattle(); }));
    EXPECT_EQ(Fight().GetBattleMode(), BattleMode::SurpriseAttack);
    EXPECT_EQ(Count("banner ambush"), 1);
    // No StartAttack is sent here: an ambush brings its strikes with it and runs to its end alone.
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    // Compares the whole list, so a wound added twice, or one left by the meeting that was cut
    // short, would fail as well.
    EXPECT_EQ(Ingame::inst()->player->woundTypes, std::vector<WoundType>{WoundType::ARM});

    SearchManager::Instance()->Search();
    ASSERT_TRUE(StepUntil([&] { return Fight().IsBattle(); }));
    EXPECT_TRUE(Fight().enemyInfo.isMonster);
    // No table knows the animal or its drop here: the panel still counts its slots.
    EXPECT_EQ(Ingame_EnemyInfo::inst()->itemBox.count, 3) << "one known drop and two unknown";
    // Like a meeting, the animal waits for an attack, so the fight is ended by hand.
    Fight().ForceEndBattle();
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
}

TEST_F(FightPeer, AFightPushPlaysAsACounterAttack) {
    Join();
    // In this scenario the ready message is what brings the fight push. No search is made, so the
    // fight can only come from the notice.
    client->Ready([](auto&&, auto&&) {});
    ASSERT_TRUE(StepUntil([&] { return Fight().IsBattle(); }));
    EXPECT_EQ(Fight().GetBattleMode(), BattleMode::CounterAttack);
    EXPECT_EQ(Count("banner found"), 1);
    // The push carries the strikes already, so the fight settles without any attack from the
    // player.
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(Ingame::inst()->player->woundTypes, std::vector<WoundType>{WoundType::LEG});
    EXPECT_EQ(actionLog.size(), 2u) << "written once, by the notice";
}

} // namespace
