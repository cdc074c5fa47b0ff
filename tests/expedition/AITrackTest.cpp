// A computer team on the search track of a running expedition scene: it
// waits its time on the engine's monotonic clock, moves toward or away from
// the player's team within the track, stands still while a guide page
// shows, and raises alerts at the rates its leader's kind and weapon give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/ai/ZuAIController.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/session/tables/ZuPvEGlobalConstantDB.h"
#include "tests/expedition/BattleTurnFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::PvE::EnvironmentAlert;
using Duskwarden::PvE::ZuAIController;
using Duskwarden::PvE::ZuE_AI_STATE;
using Duskwarden::PvE::ZuPvEAIStateMove;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvETeam;
using dwtest::battle::BattleTeam;
using dwtest::battle::BattleTurnFixture;
using dwtest::battle::E;
using dwtest::battle::O;
using dwtest::battle::ScreenRecorder;
using dwtest::battle::Strings;
using A = EnvironmentAlert;

// Drives an enemy team's AI from WaitForMove to Move and back, with two separate sources of time:
// the manual clock runs out the wait, while frames carry the walk and the rest after it. Rates and
// distances reach the AI as a small XML text served through the resource hook and loaded again
// whenever a test changes them. Walker builds the moving teams and Led the leaders for the alert
// draws; StateOf and MoveOf look inside the controller, and a recorder on the radar's id collects
// the alerts. The hook, constants, item table and guide flag outlive a test, so TearDown puts them
// back.
constexpr std::int32_t kTrackGun = 61100;

// Turns name and value pairs into one element each, {"WAIT_DELAY", "0.5"} becoming <WAIT_DELAY
// VALUE="0.5"/>. Values go in unescaped, so they must be free of quotes and markup. Each call
// hands over just its own pairs, so a test names all the constants it depends on in one call.
inline void TrackConstants(const std::map<std::string, std::string>& values) {
    std::string xml = "<PvEGlobalData><PvEConstantData>";
    for (const auto& [name, value] : values) xml += "<" + name + " VALUE=\"" + value + "\"/>";
    xml += "</PvEConstantData></PvEGlobalData>";
    // The lambda keeps its own copy of the text because the hook stays installed after this
    // function returns.
    dwtest::CoreRoles().Resources().loadTextAsset =
        [xml](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
        if (name != "PvEGlobalConstantData.xml") return std::nullopt;
        return std::vector<std::uint8_t>(xml.begin(), xml.end());
    };
    // Loading has to follow the hook's installation, since the table's text comes through it.
    ZuPvEGlobalConstantDB::Instance().Load();
}

class AITrackTest : public BattleTurnFixture {
protected:
    void SetUp() override {
        BattleTurnFixture::SetUp();
        clock = pf::Time::UseManualClock();
        // Running frames no longer advances this clock, so a wait can pass only through Advance,
        // and a test can run many frames without ending it.
        clock->SetFollowFrames(false);
        manager = ZuPvEScene::p_sGameManager();
        ExpeditionAreaData area;
        // The cases below show positions held between 0 and 9, one less than this distance.
        area.maxDistance = 10;
        manager->SetSelectedFieldData(201, area);
        // The level picks the set of constants, which is why the tests supply the names ending in
        // _LV1.
        manager->p_Noise = 0; // noise level 1
        // The player's team has to be there before an enemy moves, because toward and away are
        // measured from its position.
        manager->myTeam = BattleTeam({1}, true);
        radar = std::make_unique<ScreenRecorder>(static_cast<std::int32_t>(O::SEARCH_RADAR_UI), alerts);
        ZuPvEScene::AddReceiver(radar.get());
    }
    void TearDown() override {
        // The scene was given a raw pointer, so the recorder must be taken off before the
        // unique_ptr destroys it.
        ZuPvEScene::RemoveReceiver(radar.get());
        // A static flag: left true by a test that stopped early, it would freeze the teams of the
        // next one.
        Duskwarden::PvE::ZuUIP_TutorialGuideUI::IsPlaying = false;
        // Loads an empty set of constants. The hook is cleared after this and not before, because
        // the call installs a hook of its own.
        TrackConstants({});
        dwtest::CoreRoles().Resources().loadTextAsset = nullptr;
        GameDB::set_item(nullptr);
        BattleTurnFixture::TearDown();
    }

    // An enemy team at `position` that moves `distance` each time, toward the
    // player's team with probability `toward`, over one second, resting 0.5.
    std::shared_ptr<ZuPvETeam> Walker(float position, float distance, const char* toward) {
        // Takes chance out of the walk: a move probability of 1 makes the roll succeed, equal
        // minimum and maximum fix the distance, and a direction probability of "1" or "0" fixes
        // the side. A noise rate of 1 does the same for the alert.
        TrackConstants({{"MOVE_PROB_LV1", "1"},
                        {"MOVE_DIR_PROB_LV1", toward},
                        {"MOVE_DISTANCE_MIN", std::to_string(distance)},
                        {"MOVE_DISTANCE_MAX", std::to_string(distance)},
                        {"WAIT_DELAY", "0.5"},
                        {"ALERT_UNIT_NOISE", "1"}});
        auto team = BattleTeam({1}, false);
        team->p_Position = position;
        team->p_Speed = 1;
        manager->AddEnemyTeam(team); // sets the team's wait from its kind
        // Written after AddEnemyTeam, which would otherwise overwrite it; the state is then
        // entered with the two-second wait in place.
        team->p_WaitForMoveTime = 2;
        team->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::WaitForMove));
        return team;
    }
    // Count stands for a team without a controller of this kind, so a comparison with a real state
    // fails instead of dereferencing null.
    static ZuE_AI_STATE StateOf(const ZuPvETeam& team) {
        const auto* ai = dynamic_cast<const ZuAIController*>(team.p_AIConteoller.get());
        return ai ? ai->GetCurrentAIType() : ZuE_AI_STATE::Count;
    }
    // Null unless the team is in its move state. The pointer is borrowed from CurrentState, so
    // read it before running frames that may change the state.
    static const ZuPvEAIStateMove* MoveOf(const ZuPvETeam& team) {
        const auto* ai = dynamic_cast<const ZuAIController*>(team.p_AIConteoller.get());
        return ai ? dynamic_cast<const ZuPvEAIStateMove*>(ai->CurrentState.get()) : nullptr;
    }
    // A leader of that class, with a loaded gun when asked.
    static std::shared_ptr<ZuPvETeam> Led(std::int32_t unitClass, bool gun) {
        auto team = BattleTeam({unitClass}, false);
        if (gun) {
            ItemData row;
            // The equipped item below carries just this code and its quantities; that it is a gun
            // is known from the row alone, so the table is set before the item is put on.
            row.code = kTrackGun;
            row.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::WEAPON);
            row.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::GUN;
            row.loadingCapacity = 6;
            row.initialBundleQty = 1;
            ItemDB::Model items;
            items.items = {row};
            GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
            Duskwarden::Model::FieldItem item;
            item.item = kTrackGun;
            item.quantity = 1;
            item.loadingQuantity = 6;
            team->GetCharacter(ZuPvETeam::CharacterID::FIRST)->EquipFieldItem(item);
        }
        return team;
    }

    std::shared_ptr<pf::ManualClock> clock;
    ZuPvEGameManager* manager = nullptr;
    // Declared before the recorder that is constructed with it, so it is destroyed after it.
    Strings alerts;
    std::unique_ptr<ScreenRecorder> radar;
};

TEST_F(AITrackTest, WaitsItsTimeOnTheMonotonicClockThenMoves) {
    auto team = Walker(5, 2, "1");
    // At 0.02 seconds a frame this is twice the wait of 2, so a wait counted in frames would have
    // ended.
    Frames(200); // four seconds of frames, no real time
    EXPECT_EQ(StateOf(*team), ZuE_AI_STATE::WaitForMove);
    clock->Advance(1.99);
    Frame();
    EXPECT_EQ(StateOf(*team), ZuE_AI_STATE::WaitForMove);
    // 1.99 + 0.01 reaches the 2 seconds exactly, which is enough to end the wait.
    clock->Advance(0.01);
    Frame();
    EXPECT_EQ(StateOf(*team), ZuE_AI_STATE::Move);

    // A roll that fails starts the wait again.
    TrackConstants({{"MOVE_PROB_LV1", "0"}});
    auto still = BattleTeam({1}, false);
    manager->AddEnemyTeam(still);
    still->p_WaitForMoveTime = 2;
    still->SetAISatate(static_cast<std::int32_t>(ZuE_AI_STATE::WaitForMove));
    // Each pass runs out a whole wait, giving the roll ten chances to let the team go.
    for (int i = 0; i < 10; ++i) {
        clock->Advance(2);
        Frame();
    }
    EXPECT_EQ(StateOf(*still), ZuE_AI_STATE::WaitForMove);
}

TEST_F(AITrackTest, MovesTowardOrAwayWithinTheTrack) {
    struct Case {
        const char* name;
        float start;
        float player;
        const char* toward; // MOVE_DIR_PROB_LV1
        float distance;
        float dest;
    };
    // The destination is start plus or minus distance, held to 0..9: 8 + 3 = 11 becomes 9, 1 - 3 =
    // -2 becomes 0, and 4 - 3 = 1 stays. A team level with the player counts as ahead, so toward
    // takes it down from 5 to 3.
    const std::vector<Case> cases = {
        {"behind the player, toward: up", 2, 5, "1", 3, 5},
        {"at the player, toward: down", 5, 5, "1", 2, 3},
        {"ahead, away past the end", 8, 5, "0", 3, 9},
        {"ahead, toward past the start", 1, 0, "1", 3, 0},
        {"behind, away past the start", 2, 5, "0", 3, 0},
        {"behind, away, inside", 4, 5, "0", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the team starts to move, as the direction depends on it.
        manager->myTeam->p_Position = c.player;
        auto team = Walker(c.start, c.distance, c.toward);
        clock->Advance(2);
        Frame();
        ASSERT_EQ(StateOf(*team), ZuE_AI_STATE::Move);
        // The next line dereferences the state, so a null here has to end the test.
        ASSERT_NE(MoveOf(*team), nullptr);
        EXPECT_FLOAT_EQ(MoveOf(*team)->p_destPos(), c.dest);
        Frames(40); // 0.8 of the second's move
        // One frame covers 2% of a one-second move, so the 3% tolerance allows a frame of delay.
        // For the first case that is 2 + 3 * 0.8 = 4.4, give or take 0.09.
        EXPECT_NEAR(team->p_Position, c.start + (c.dest - c.start) * 0.8f, 0.03f * std::fabs(c.dest - c.start) + 1e-4f);
        // 60 frames make 1.2 seconds: the move ended at 1.0 and the rest lasts until 1.5.
        Frames(20);
        EXPECT_NEAR(team->p_Position, c.dest, 0.03f * std::fabs(c.dest - c.start) + 1e-4f);
        EXPECT_EQ(StateOf(*team), ZuE_AI_STATE::Move) << "it rests WAIT_DELAY";
        // 90 frames make 1.8 seconds, past the rest. The clock has not advanced, so the new wait
        // cannot end meanwhile.
        Frames(30);
        EXPECT_EQ(StateOf(*team), ZuE_AI_STATE::WaitForMove);
        manager->RemoveEnemyTeam(team);
    }
}

TEST_F(AITrackTest, StandsStillWhileAGuidePageShowsAndResumesWhereItWas) {
    bool& playing = Duskwarden::PvE::ZuUIP_TutorialGuideUI::IsPlaying; // a guide page is up
    auto team = Walker(2, 4, "0"); // away from the player at 0: up to 6
    clock->Advance(2);
    Frame();
    ASSERT_EQ(StateOf(*team), ZuE_AI_STATE::Move);
    Frames(25);
    const float halfway = team->p_Position;
    EXPECT_NEAR(halfway, 4, 0.1f);
    playing = true;
    // Four seconds, far more than the half second of walking and the rest still to come, so a team
    // that kept going would be at 6 and waiting again.
    Frames(200);
    EXPECT_FLOAT_EQ(team->p_Position, halfway);
    EXPECT_EQ(StateOf(*team), ZuE_AI_STATE::Move);
    playing = false;
    // With the 25 frames before the pause this completes the one-second move; the 200 in between
    // count for nothing.
    Frames(25);
    EXPECT_NEAR(team->p_Position, 6, 0.1f);

    // A moving team raised its alert once for the radar, with itself.
    ASSERT_EQ(radar->messages.size(), 1u);
    const auto& message = radar->messages[0];
    EXPECT_EQ(message.eventId, static_cast<std::int32_t>(E::SEARCH_ALERT));
    ASSERT_EQ(message.param.size(), 2u);
    ASSERT_NE(message.param[0].TryValue<A>(), nullptr);
    EXPECT_EQ(*message.param[0].TryValue<A>(), A::NOISE);
    EXPECT_EQ(message.param[1].TryObject<ZuPvETeam>(), team);
}

TEST_F(AITrackTest, AlertsComeAtTheRatesOfTheLeader) {
    struct Case {
        const char* name;
        std::int32_t unitClass;
        bool gun;
        const char* gunShot;
        const char* unitNoise;
        double none, noise, gunFire; // expected shares
    };
    // The weights are 1 - g - n for NONE, n for NOISE and g for GUN_SHOT. Without a gun the last
    // drops out but NONE keeps 0.5, so the shares are 0.5 / 0.8 = 0.625 and 0.3 / 0.8 = 0.375.
    // Animals use their own rate of 0.4 and ignore the gun they carry.
    const std::vector<Case> cases = {
        {"a gun", 1, true, "0.2", "0.3", 0.5, 0.3, 0.2},
        {"no gun: the gun's share still leaves NONE", 1, false, "0.2", "0.3", 0.625, 0.375, 0},
        {"a wild animal", 10001, true, "0.2", "0.3", 0.6, 0.4, 0},
        {"a bear, the last of the wild animals", 10007, true, "0.2", "0.3", 0.6, 0.4, 0},
        {"the class after the bear is no animal", 10008, true, "0.2", "0.3", 0.5, 0.3, 0.2},
        // g + n above 1: NONE weighs -0.3 and never comes up.
        {"a negative NONE weight", 1, true, "0.8", "0.5", 0, 0.2, 0.8},
    };
    // At this many draws the standard deviation of a share is at most about 0.0035, so the
    // tolerance of 0.015 is over four of them.
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrackConstants({{"ALERT_GUN_SHOT", c.gunShot},
                        {"ALERT_UNIT_NOISE", c.unitNoise},
                        {"ALERT_WILD_ANIMAL_NOISE", "0.4"}});
        const auto team = Led(c.unitClass, c.gun);
        std::map<A, int> seen;
        for (int i = 0; i < kDraws; ++i) ++seen[ZuPvEAIStateMove::CheckEnvironmentAlert(team.get())];
        // Indexing the map adds a zero for an alert that never came up, which is what the cases
        // with a share of 0 need.
        EXPECT_NEAR(seen[A::NONE] / double(kDraws), c.none, 0.015);
        EXPECT_NEAR(seen[A::NOISE] / double(kDraws), c.noise, 0.015);
        EXPECT_NEAR(seen[A::GUN_SHOT] / double(kDraws), c.gunFire, 0.015);
    }
    // ZuChoose's line for a draw that finds no entry.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "확률이 이상하네? 여기까지 오면 안 됨"), 0);

    // No leader standing, or no team: no alert.
    const auto fallen = Led(1, true);
    Kill(fallen);
    // The rates of the last case are still loaded. Under them a standing leader with a gun never
    // draws NONE, so a single draw is enough to tell the two apart.
    EXPECT_EQ(ZuPvEAIStateMove::CheckEnvironmentAlert(fallen.get()), A::NONE);
    EXPECT_EQ(ZuPvEAIStateMove::CheckEnvironmentAlert(nullptr), A::NONE);
}

} // namespace
