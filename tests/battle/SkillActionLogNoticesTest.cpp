// The development server's battle peer pushes fights, traps, noises,
// detections, ability changes, status effects, skills and area statuses; the
// pump drives the solo receiver into a real battle session: what each kind
// of notice changes in the player and game contexts and the event hub, and
// the action-log lines they write; an item skill asking the server for its
// next state when its duration runs out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/facade/BattleConnectionRegistration.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/ItemSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "core/text/SupportLanguage.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Json.h"
#include "tests/battle/BattleScenePanels.h"
#include "tests/battle/BannerPanel.h"
#include "tests/support/SampleTables.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RealTimeSteps.h"

namespace {

using Duskwarden::Model::WoundType;
using nlohmann::json;

// Localization keys and the texts the tests expect back. The trap text swaps its placeholders, so
// {0} is the area and {1} the trap: "Wire Trap went off in Harbor: 13 damage". A log line compared
// in full needs its key here.
const std::vector<std::pair<std::string, std::string>> Texts = {
    {"Concept/Map_Name/HARBOR", "Harbor"},
    {"Concept/Map_Name/RIZERAD", "Rizerad"},
    {"Item/Name/401101", "Wire Trap"},
    {"{0}에서 {1}가 폭발했다! [FF4500]{2}[-]의 피해를 입었다.", "{1} went off in {0}: {2} damage"},
    {"actionlog/notice/fuss", "Noise from {0}"},
    {"Skill_Name/2009", "Radar"},
    {"actionlog/skill_field/2009_Success", "{0} saw {6} in {3}"},
};

// 2009 is the player's detection skill, 3001 the status effect and 11003 the item skill the tests
// look up. 5999, the effect expected to be ignored, has no row.
constexpr const char* Skills = R"({"skillData":[
    {"rid":2009,"sid":2009,"stp":2,"shd":1,"mtp":10},
    {"rid":3001,"sid":3001,"stp":4,"shd":1},
    {"rid":11003,"sid":11003,"stp":2,"shd":2}]})";

// Runs the client against a peer on the development server. SetUp fills the static tables and
// enters the lobby, Join connects and waits for the session, then each NextBatch asks for one
// batch of notices. Tests call Join first, since the session, its hub and the player do not exist
// before it.
class SkillActionLogNoticesTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Both scenes get empty builders, so loading one creates no objects; Join builds the
        // panels the notices need.
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene), "Lobby", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame), "Ingame", [](pf::Scene&) {});
        RegisterBattleConnection();
        RegisterBattleSession();
        std::vector<LocalizationDataRawData> records;
        // The same text goes into all 16 columns, so the lookup does not depend on which column a
        // language reads.
        for (const auto& [key, text] : Texts) records.push_back({key, std::vector<std::string>(16, text)});
        LocalizationDB::localData.clear();
        LocalizationDB::LoadDB(SupportLanguage::Korean, records);
        GameDB::set_skill(std::make_shared<SkillDB>(pf::FromJson<SkillDB::Model>(Skills)));
        // The player's character carries the detection skill.
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(R"({"characters":[{"cod":1,"acs":[101],"skil":[2009]}]})")));
        // Loaded before the field table, whose constructor takes a raw pointer to it; the fixture
        // shares ownership for the length of the test.
        items = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(SessionSampleTable("item")));
        GameDB::set_item(items);
        GameDB::set_fieldType(
            std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(SessionSampleTable("field")), items.get()));

        pf::SceneManager::LoadScene(static_cast<int>(ZuE_GAMESCENE_TYPE::LobbyScene));
        engine.Step(0.016f);
    }
    void TearDown() override {
        // Runs after a failed test too, when Join may have stopped before a session existed. The
        // tables cleared next are static and would otherwise carry over into the next test.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::Clear();
        LocalizationDB::ResetForTests();
    }
    // The peer's replies take real time, so this waits by real seconds and not by a frame count.
    // It returns false at the cap, which is why callers assert the result.
    bool StepUntil(const std::function<bool()>& done, double capSeconds = 5) {
        return dwtest::StepUntilReal(engine, done, capSeconds);
    }

    // Joins the peer's room and waits for the session the "startGame" builds
    // in the battle scene; the hub's lines and events are then recorded.
    void Join(const std::string& scenario) {
        peer.LoadSample(scenario);
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket_Matched");
        facade = object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        ASSERT_TRUE(StepUntil([&] { return connected; }));
        facade->Notification(Duskwarden::Model::PlayMode::NORMAL, false);
        client->JoinMatchedRoom(3, "room-1", "seat-1", [](auto&&, auto&&) {});
        // Both are needed: the session for its hub and player, the loaded scene for the panels
        // created below.
        ASSERT_TRUE(StepUntil(
            [&] { return Ingame::inst() && ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame); }));
        // Set by hand so that the change to PLAYEND in the fight test is a real change.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        IngameEventManager& hub = *Ingame::inst()->eventManager;
        // Subscribed as soon as the session exists and before the first NextBatch, so no line of a
        // requested batch is missed. Only the text is kept, not the log type or the third
        // argument.
        hub.OnActionLog.Subscribe(
            [this](AllLogType, const std::string& text, const std::string&) { actionLog.push_back(text); });
        hub.OnAnimationUpdate.Subscribe([this](const std::string& clip) { animations.push_back(clip); });
        hub.OnFieldStatusActivated.Subscribe(
            [this](const Duskwarden::Model::FieldStatusNoti& noti) { fieldStatuses.push_back(noti.fieldType); });
        hub.OnStatusEffectDeactivated.Subscribe([this](int skillId) { effectsEnded.push_back(skillId); });
        // NextBatch waits on this count, and the tests read the session right after it without
        // another step. They rely on the event coming once the batch's notices have been applied.
        hub.OnSendNotiMsg.Subscribe([this](const std::string&) { ++batches; });
        // The main HUD, holding the player's detection skill.
        pf::SceneObject* root = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*root);
        root->GetComponent<Ingame_Basic>()->InitCharacterSpecialty();
        banners = dwtest::BuildBannerPanel(true);
        dwtest::BuildDefeatScreen();
        engine.Step(0.016f);
    }
    // Sends "ready2Move"; the peer answers with the scenario's next batch.
    void NextBatch() {
        // Taken before the request, so an earlier batch cannot satisfy the wait.
        const int before = batches;
        client->Ready([](auto&&, auto&&) {});
        ASSERT_TRUE(StepUntil([&] { return batches > before; }));
    }
    // Looked up on every call; valid only between Join and TearDown.
    PlayerContext& Player() { return *Ingame::inst()->player; }
    // Matches the whole line, colour tags included.
    bool HasLine(const std::string& text) const {
        return std::find(actionLog.begin(), actionLog.end(), text) != actionLog.end();
    }

    // Declared before the peer, so it is built first and destroyed after it.
    pf::Engine engine;
    dwtest::BattlePeer peer{*server};
    std::shared_ptr<ItemDB> items;
    Ingame_Socket* facade = nullptr;
    IngameClient* client = nullptr;
    int batches = 0;
    std::vector<std::string> actionLog, animations;
    EventEffect* banners = nullptr;
    std::vector<int> fieldStatuses, effectsEnded;
};

TEST_F(SkillActionLogNoticesTest, PushedFightTrapNoiseDetectionAndAbilityReachTheSession) {
    Join("pushed-fight");
    // The starting point for the health sums below.
    ASSERT_FLOAT_EQ(Player().GetHealth(), 700);
    NextBatch();

    // The fight: Moss hit the player, who struck back.
    EXPECT_NE(Ingame::inst()->game->GetEnemyInfomation("Moss"), nullptr);
    EXPECT_EQ(Player().woundTypes, std::vector<WoundType>{WoundType::ARM});
    EXPECT_EQ(dwtest::BannersTaken(banners),
              (std::vector<std::string>{"banner 12", "banner 1 [FEE3AC]Moss[-]", "banner 8"}))
        << "the weapon almost broke; Moss's hit; the noise";
    // The trap also costs health in this batch, yet the clip plays once, for the fight.
    EXPECT_EQ(std::count(animations.begin(), animations.end(), "damage"), 1);
    ASSERT_GE(actionLog.size(), 2u);
    // rfind with position 0 is a starts-with test; the rest of the line is left open.
    EXPECT_EQ(actionLog[0].rfind("[C9C9C9]", 0), 0u) << "the enemy's blow: " << actionLog[0];
    EXPECT_EQ(actionLog[1].rfind("[C9C9C9]", 0), 0u) << "the counter: " << actionLog[1];

    // The trap, the noises (one from no area), the detection.
    EXPECT_TRUE(HasLine("Wire Trap went off in Harbor: 13 damage"));
    // Counted rather than searched for, so a line for the noise without an area, or a doubled one,
    // would fail.
    EXPECT_EQ(std::count(actionLog.begin(), actionLog.end(), "Noise from Harbor"), 1);
    EXPECT_TRUE(HasLine("[C9C9C9]Radar saw 2 in Rizerad[-]")) << "the detection in the player's area";
    EXPECT_NE(Ingame::inst()->game->GetEnemyInfomation("Ash"), nullptr);

    // The fight set health to 640; the trap took 12.2; the ability update
    // set the level and added 20 to health and 50 to its maximum.
    EXPECT_EQ(Player().ability->level, 3);
    EXPECT_FLOAT_EQ(Player().GetMaxHealth(), 750);
    // 640 - 12.2 + 20 = 647.8: the new maximum does not refill health. The trap's log line says
    // 13, so it cannot stand in for this check.
    EXPECT_FLOAT_EQ(Player().GetHealth(), 647.8f);
    EXPECT_FLOAT_EQ(Player().ability->offence, 33);

    // The second fight kills the player: the play ends before the equipment changes.
    const auto equipmentsBefore = Player().equipments;
    NextBatch();
    EXPECT_EQ(ZuGameManager::Instance().p_modeStatus(), ZuE_GAME_MODE::PLAYEND);
    EXPECT_EQ(dwtest::DefeatShown(), "defeat 3 Moss");
    EXPECT_EQ(Player().equipments, equipmentsBefore);
    // Still one: the killing blow adds no "damage" clip.
    EXPECT_EQ(std::count(animations.begin(), animations.end(), "damage"), 1);
}

TEST_F(SkillActionLogNoticesTest, StatusEffectsSkillsAndAreaStatusesReachTheSession) {
    Join("status-effects");
    NextBatch();
    EXPECT_NE(Player().FindStatusEffect(3001), nullptr);
    EXPECT_EQ(Player().FindStatusEffect(5999), nullptr) << "the effect without an icon is ignored";
    EXPECT_NE(Player().FindItemSkillContext(11003), nullptr);
    EXPECT_TRUE(fieldStatuses.empty()) << "the player is in the underground area";

    // Must come before the next batch, because the player's area at delivery decides whether an
    // area status is raised.
    Player().SetCurrentFieldType(1);
    NextBatch();
    // Whole lists are compared, so a second area status or a second ended effect would fail too.
    EXPECT_EQ(fieldStatuses, std::vector<int>{1});
    EXPECT_EQ(effectsEnded, std::vector<int>{3001});
    EXPECT_EQ(Player().FindItemSkillContext(11003), nullptr);
}

// --- item skills ---

TEST_F(SkillActionLogNoticesTest, AnItemSkillWhoseDurationRunsOutTakesTheServersNextState) {
    Join("item-skill-finish");
    NextBatch();
    ItemSkillContext* skill = Player().FindItemSkillContext(11003);
    ASSERT_NE(skill, nullptr);
    EXPECT_NE(dynamic_cast<ItemSkillContext_GPS*>(skill), nullptr);
    // Covers the duration running out, the request and the reply, all within the five-second cap.
    ASSERT_TRUE(StepUntil([&] { return skill->stackCount == 2; })) << "the reply of the finish request";
    EXPECT_EQ(skill->maxStackCount, 2);
    EXPECT_EQ(skill->duration, 0.0f);
    // A lower bound and not an exact value, because the part taken off depends on the real round
    // trip.
    EXPECT_GT(skill->cooltime, 25.0f) << "the server's cooldown, less half the round trip";
    std::vector<json> asked;
    // The default "" lets requests without a method name pass through the filter unselected.
    for (const json& request : peer.Requests())
        if (request.value("mtd", "") == "finishSkillDuration") asked.push_back(request["prm"]);
    EXPECT_EQ(asked, (std::vector<json>{{{"skillId", 11003}}})) << "once, for the skill";
}

} // namespace
