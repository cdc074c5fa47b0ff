// The search machine on a loaded expedition scene with its real handlers,
// frame by frame on the test's real clock: the steps of both stances, their
// cost (stamina equal to the cost, exhaustion and the last HP), the rest
// before a step and its ticks, a step cut by a battle or an ally, the last
// metre, the finds, and the registration that replaces the session's
// stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/search/ZuSearchController.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "tests/support/SearchSceneFixture.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::Stance;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::Search::SearchStaminaTable;
using Duskwarden::PvE::Search::ZuSearchController;
using Slot = Duskwarden::PvE::ZuPvETeam::CharacterID;
using Id = dwtest::SearchId;
using Obj = dwtest::SearchObj;

// The fixture drives the run in two ways. ChangeState_Search switches the state on the spot, while
// a message sent with ToScene is only acted on when a later Frame dispatches it. What the run
// sends piles up in posted, so a test clears it just before the action it wants to measure and
// runs a frame before reading it.
class SearchStateMachineTest : public dwtest::SearchSceneFixture {
protected:
    // The party stands on the track as a district entry leaves it.
    void StandReady() {
        // The switch itself is immediate, but the state's announcement to the screen goes out with
        // the frame. Running that frame here keeps it out of what the test looks at next.
        run->ChangeState_Search("Ready2Action");
        Frame();
    }
    // A touch on the field: the scene starts the step at its next dispatch.
    void StartStep() {
        // The state is still the old one until the frame below has dispatched this message. The
        // assertion ends only this helper when it fails, not the calling test.
        ToScene(Id::SEARCH_CHANGE_STATE_SEARCHING);
        Frame();
        ASSERT_EQ(State(), "Searching");
    }
    // The step's results posted to the scene so far.
    std::vector<std::string> StepResults() const {
        // A result names the state the scene should go to next. One without a parameter is kept as
        // an empty string, so it still counts in the size and breaks a comparison with an expected
        // name.
        std::vector<std::string> out;
        for (const auto& m : Posted(Id::SEARCH_SEARCHING_END, Obj::SCENE))
            out.push_back(m.param.empty() ? "" : *m.param[0].TryValue<std::string>());
        return out;
    }
    // The slot must hold a unit. An HP of 0 makes it a fallen one.
    void SetVitals(Slot slot, float hp, float stamina) {
        Unit(slot)->SetHP(hp);
        Unit(slot)->SetStamina(stamina);
    }
};

TEST_F(SearchStateMachineTest, InitializeRegistersTheSevenStatesAndTheExplorationReplacesTheStandIn) {
    // The cast gives null for any other kind of machine, which the next assertion turns into a
    // failure.
    auto machine = std::dynamic_pointer_cast<ZuSearchController>(run->p_searchController);
    ASSERT_TRUE(machine) << "the run's machine is the exploration's, not the session's stand-in";
    ASSERT_TRUE(machine->States);
    EXPECT_EQ(machine->States->size(), 7u);
    EXPECT_EQ(State(), "") << "no current state until a district is entered";

    // Six of the seven keys are walked through. The seventh, ItemFound, cannot keep its place
    // here, because in a district without drops it turns into NothingHappens at once.
    for (const char* key :
         {"Ready2Action", "Searching", "EnemySpotted", "NothingHappens", "SearchingEnd", "WaitForAction"}) {
        // Without this, an announcement of the previous key could be taken for this one's.
        posted.clear();
        ASSERT_TRUE(machine->ChangeState(key, false)) << key;
        EXPECT_EQ(State(), key);
        Frame();
        ASSERT_FALSE(Announced().empty()) << key;
        EXPECT_EQ(Announced().back(), key) << "each state announces its key to the screen root";
    }

    // The loop left the machine in WaitForAction, so the first call below asks for the current
    // state and the second for an unknown one. Both return false and neither announces anything,
    // which is why the list must still be empty after a frame.
    posted.clear();
    EXPECT_FALSE(machine->ChangeState("WaitForAction", false)) << "the current state again is ignored";
    EXPECT_FALSE(machine->ChangeState("Nowhere", false));
    EXPECT_TRUE(Logged("[ZuStateMachine - Find] Failed to TryGetValue. stateKey[Nowhere]"));
    EXPECT_EQ(State(), "WaitForAction");
    Frame();
    EXPECT_TRUE(Announced().empty());
}

TEST_F(SearchStateMachineTest, AStepLastsTheStancesTimeAndCostsEveryLivingUnitItsStamina) {
    const struct {
        Stance stance;
        double seconds;
        float cost;
    } cases[] = {{Stance::Normal, 1.2, 3}, {Stance::Fast, 0.8, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Each started step adds a metre to this count, so it goes back to 0 for the second stance
        // to read 1 again.
        run->p_SearchCount = 0;
        run->p_Stance = c.stance;
        SetVitals(Slot::FIRST, 100, 50);
        SetVitals(Slot::SECOND, 0, 50); // fallen: walks nothing, pays nothing
        // 20 covers the cost in both stances, leaving 17 in Normal and 15 in Fast, so no
        // exhaustion comes into this test.
        SetVitals(Slot::THIRD, 100, 20);
        StandReady();
        posted.clear();
        StartStep();
        EXPECT_EQ(run->p_SearchCount, 1);
        Frame(c.seconds - 0.01);
        EXPECT_EQ(Posted(Id::SEARCH_SEARCHING_START, Obj::SCENE).size(), 1u);
        EXPECT_EQ(Posted(Id::SEARCH_UPDATE_MOVE, Obj::SEARCH_RADAR_UI).size(), 1u);
        // A result posted in one frame shows in StepResults only after the next, so without this
        // second frame a step that ended too early would go unnoticed.
        Frame();
        EXPECT_TRUE(StepResults().empty()) << "the step is not over before its time";
        Frame(0.02); // over: the result goes out, the scene reads it at the next dispatch
        Frame();
        ASSERT_EQ(StepResults(), std::vector<std::string>{"NothingHappens"}) << "a district without drops";
        EXPECT_EQ(State(), "NothingHappens");
        // The first unit is left with 47 in Normal and 45 in Fast. The fallen one keeps its 50.
        EXPECT_EQ(Unit(Slot::FIRST)->p_CurStamina(), 50 - c.cost);
        EXPECT_EQ(Unit(Slot::SECOND)->p_CurStamina(), 50);
        EXPECT_EQ(Unit(Slot::THIRD)->p_CurStamina(), 20 - c.cost);
        Frame();
        EXPECT_EQ(State(), "Ready2Action") << "nothing found: back to the start at once";
        EXPECT_EQ(run->p_SearchCount, 1);
    }
}

TEST_F(SearchStateMachineTest, TheStepsCostIsStaminaWhileItLastsThenDamageThatNeverTakesTheLastHP) {
    // Stamina pays first, and each missing point costs 2 HP, capped so that 1 HP stays: damage =
    // min(2 x (cost - stamina), HP - 1). For Fast with 8 HP and no stamina that is min(10, 7) = 7.
    // For Fast with 2 HP and 4 stamina it is min(2, 1) = 1.
    const struct {
        Stance stance;
        float hp, stamina;
        float hpAfter, staminaAfter;
        bool exhausted;
        float damage;
    } cases[] = {
        {Stance::Normal, 10, 3, 10, 0, false, 0}, // stamina equal to the cost pays it
        {Stance::Fast, 10, 5, 10, 0, false, 0},
        {Stance::Normal, 10, 1, 6, 0, true, 4}, // 2 x (3 - 1)
        {Stance::Fast, 8, 0, 1, 0, true, 7},    // 10 would fell it: it keeps 1 HP
        {Stance::Fast, 2, 4, 1, 0, true, 1},    // 2 x (5 - 4) = 2 would fell it too
        {Stance::Normal, 1, 2, 1, 0, true, 0},  // at 1 HP a record of 0 is still made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " HP, " << c.stamina << " stamina");
        run->p_Stance = c.stance;
        // This unit can pay in full, so a damage record found below must belong to the second one.
        SetVitals(Slot::FIRST, 50, 50);
        SetVitals(Slot::SECOND, c.hp, c.stamina);
        // With the third slot empty, the panel message has to show how a missing unit is passed
        // on.
        run->myTeam->RemoveCharacter(Slot::THIRD);
        // The cost is charged on leaving Searching, not on its clock running out, so no frame has
        // to pass between the two changes. HP and stamina can be set up and charged without
        // walking the step.
        run->ChangeState_Search("Searching");
        posted.clear();
        run->ChangeState_Search("NothingHappens");
        Frame();
        EXPECT_EQ(Unit(Slot::SECOND)->p_CurHP(), c.hpAfter);
        EXPECT_EQ(Unit(Slot::SECOND)->p_CurStamina(), c.staminaAfter);

        const auto damages = Posted(Id::BATTLE_UI_DAMAGE, Obj::BATTLE_TEAM_INFO_UI);
        // Being short of stamina is what makes the record, not the size of the damage. The last
        // case gets one with a damage of 0, while stamina equal to the cost makes none.
        ASSERT_EQ(damages.size(), c.exhausted ? 1u : 0u);
        if (c.exhausted) {
            const auto* record = damages[0].param[0].TryValue<ZuPvEDamageData>();
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(record->damage, c.damage);
            EXPECT_EQ(record->type, ZuE_DAMAGE_TYPE::SEARCH_EXHAUSTION);
            EXPECT_EQ(record->target.lock(), Unit(Slot::SECOND));
            // The two numbers after the record are the HP before and after the damage, for example
            // 8 and 1 for a damage of 7.
            EXPECT_EQ(*damages[0].param[1].TryValue<float>(), c.hp);
            EXPECT_EQ(*damages[0].param[2].TryValue<float>(), c.hpAfter);
        }

        // The party panel: the three slots (the empty one as none) and the
        // stamina before, for the living units only, in team order.
        const auto moves = Posted(Id::SEARCH_UPDATE_MOVE, Obj::BATTLE_TEAM_INFO_UI);
        ASSERT_EQ(moves.size(), 1u);
        ASSERT_EQ(moves[0].param.size(), 4u);
        EXPECT_EQ(moves[0].param[0].TryObject<ZuPvECharacter>(), Unit(Slot::FIRST));
        EXPECT_EQ(moves[0].param[1].TryObject<ZuPvECharacter>(), Unit(Slot::SECOND));
        EXPECT_TRUE(moves[0].param[2].IsNull());
        const auto* before = moves[0].param[3].TryValue<SearchStaminaTable>();
        ASSERT_NE(before, nullptr);
        // Copied into a vector so that the comparison checks the order of the entries as well. The
        // first unit is listed with 50 although it has already paid, since the table holds the
        // stamina from before the charge.
        std::vector<std::pair<Slot, float>> entries(before->begin(), before->end());
        EXPECT_EQ(entries, (std::vector<std::pair<Slot, float>>{{Slot::FIRST, 50}, {Slot::SECOND, c.stamina}}));

        // Gives the party its third unit back, so the next case starts from a full team again.
        run->myTeam->AddCharacter(Slot::THIRD, std::make_shared<ZuPvECharacter>(UnitRow()));
    }
}

TEST_F(SearchStateMachineTest, APauseOfASecondIsARestWhoseTicksComeAtOneAndAHalfSecondsThenEveryHalfSecond) {
    // Steps that doubles hold exactly, so the edges are met exactly.
    constexpr double kTick = 1.0 / 64;
    // What one tick of rest adds to the noise at this level, so each tick below shows as a drop of
    // exactly 1.
    run->RESTING_NOISE_VALUE_LV[1] = -1;
    run->p_Noise = 50;
    run->p_IsResting = false;
    StandReady();
    // Together with the next frame this makes 63/64 s, one step short of the second. The frame
    // inside StandReady does not count towards it.
    Frame(0.75);
    Frame(0.25 - kTick);
    EXPECT_FALSE(run->p_IsResting);
    Frame(kTick);
    EXPECT_TRUE(run->p_IsResting) << "a second of standing counts as a rest";
    EXPECT_EQ(run->p_Noise, 50);
    // The clock is now at exactly 1.5 s. The rest begins on reaching its second, but a tick needs
    // more than half a second to have gone by, so the two edges behave differently.
    Frame(0.5);
    EXPECT_EQ(run->p_Noise, 50) << "exactly half a second after the rest began is not yet past it";
    Frame(kTick);
    EXPECT_EQ(run->p_Noise, 49) << "the first tick, the first frame past 1.5 s";
    // These two frames add up to exactly half a second since the tick, and again that is not
    // enough. The next 1/64 s brings the second tick.
    Frame(0.5 - kTick);
    Frame(kTick);
    EXPECT_EQ(run->p_Noise, 49) << "half a second since the last tick";
    Frame(kTick);
    EXPECT_EQ(run->p_Noise, 48);
    // Each frame is 17/64 s, about 0.27 s. Two of them make 34/64 s and pass the half second, so
    // four frames give two ticks and the noise goes from 48 to 46.
    for (int i = 0; i < 4; ++i) Frame(0.25 + kTick);
    EXPECT_EQ(run->p_Noise, 46) << "one tick per half second, not one per frame";
}

TEST_F(SearchStateMachineTest, OnlyAPauseOfASecondOrMoreLeavesTheRestSetForTheNextStep) {
    const struct {
        double pause;
        bool resting;
    } cases[] = {{0.0, false}, {0.99, false}, {1.0, true}, {3.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pause);
        // Starting from true shows that a short pause actively clears the flag. Had it started
        // from false, the first two cases would pass without anything being done.
        run->p_IsResting = true; // as a district entry leaves it
        StandReady();
        Frame(c.pause);
        run->ChangeState_Search("Searching");
        EXPECT_EQ(run->p_IsResting, c.resting);
        run->ChangeState_Search("NothingHappens");
    }
}

TEST_F(SearchStateMachineTest, AStepCutByABattleOrAnAllyIsChargedAndFindsNothing) {
    const struct {
        Id cut;
        const char* state;
    } cases[] = {{Id::SEARCH_ENTER_BATTLE, "EnemySpotted"}, {Id::SEARCH_ALLY_POPUP_OPEN, "WaitForAction"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // With drops in the district, a step that ran to its end would report ItemFound. The empty
        // results below therefore show that the cut step did not finish.
        run->p_DropItems = ExpeditionAreaDB::DropItems{};
        run->p_DropItems->Add(7301, 5);
        SetVitals(Slot::FIRST, 100, 10);
        StandReady();
        StartStep();
        posted.clear();
        // Less than half of the 1.2 s a Normal step takes.
        Frame(0.5);
        ToScene(c.cut);
        Frame();
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Unit(Slot::FIRST)->p_CurStamina(), 7) << "the metre walked is paid";
        // Another 2.5 s, well past the step's time. Its clock must not run on behind the battle or
        // the popup, nor charge the party a second time.
        for (int i = 0; i < 5; ++i) Frame(0.5);
        EXPECT_TRUE(StepResults().empty());
        EXPECT_EQ(State(), c.state);
        EXPECT_EQ(Unit(Slot::FIRST)->p_CurStamina(), 7) << "waiting costs nothing";
        // Each cut has its own closing message, and both lead back to Ready2Action, not into the
        // rest of the step.
        ToScene(c.cut == Id::SEARCH_ENTER_BATTLE ? Id::SEARCH_END_BATTLE : Id::SEARCH_ALLY_POPUP_CLOSE);
        Frame();
        EXPECT_EQ(State(), "Ready2Action");
    }
}

TEST_F(SearchStateMachineTest, AFinishedStepHoldsItsResultWhileABattleIsAboutToStart) {
    run->p_DropItems = ExpeditionAreaDB::DropItems{};
    run->p_DropItems->Add(7301, 5);
    StandReady();
    StartStep();
    // Set after the step has begun, as when an enemy is met on the way. The 4 s below are far more
    // than the step needs, yet its result stays back until the battle message moves the scene on.
    run->p_IsReady2Battle = true;
    for (int i = 0; i < 4; ++i) Frame(1);
    EXPECT_TRUE(StepResults().empty());
    ToScene(Id::SEARCH_ENTER_BATTLE);
    Frame();
    EXPECT_EQ(State(), "EnemySpotted");
    EXPECT_FALSE(run->p_IsReady2Battle) << "the battle's start clears the flag";
}

TEST_F(SearchStateMachineTest, TheStepOntoTheLastMetreEndsTheDistrictOnceAndNeverFinds) {
    run->p_DropItems = ExpeditionAreaDB::DropItems{};
    run->p_DropItems->Add(7301, 5);
    // Starting a step adds its metre right away. The first step thus stands at kTrack - 1, still
    // an ordinary metre, and the second reaches kTrack.
    run->p_SearchCount = kTrack - 2;
    StandReady();
    StartStep();
    Frame(1.3);
    Frame();
    ASSERT_EQ(StepResults(), std::vector<std::string>{"ItemFound"}) << "below the end a step with drops finds";
    EXPECT_EQ(run->p_SearchCount, kTrack - 1);
    EXPECT_EQ(State(), "ItemFound");
    ToScene(Id::SEARCH_CHANGE_STATE_READY2ACTION); // the found-item popup closed
    Frame();
    ASSERT_EQ(State(), "Ready2Action");

    posted.clear();
    StartStep();
    EXPECT_EQ(run->p_SearchCount, kTrack);
    run->p_IsReady2Battle = true; // holds a find back, not the end
    // The step has long been over in these five frames, so an exit posted on every frame would
    // show up as several messages.
    for (int i = 0; i < 5; ++i) Frame(1);
    EXPECT_TRUE(StepResults().empty());
    EXPECT_EQ(Posted(Id::SEARCH_EXIT_SEARCHING, Obj::SCENE).size(), 1u) << "posted once, not every frame";
    EXPECT_EQ(State(), "Searching") << "the scene ends the district once the server has the clear";
}

TEST_F(SearchStateMachineTest, RepeatedStepResultsAreHarmlessAndTheStepIsChargedOnce) {
    SetVitals(Slot::FIRST, 100, 30);
    StandReady();
    StartStep();
    Frame(1.3); // the state posts its result; the scene reads it at the next dispatch
    ASSERT_EQ(StepResults().size(), 0u) << "not delivered yet";
    // This second result arrives while the state's own is still waiting to be read. One charge
    // leaves 30 - 3 = 27, and a second one would leave 24.
    ToScene(Id::SEARCH_SEARCHING_END, {pf::Box(std::string("NothingHappens"))}); // as a repeat would
    Settle();
    EXPECT_EQ(StepResults().size(), 1u);
    EXPECT_EQ(State(), "Ready2Action");
    EXPECT_EQ(Unit(Slot::FIRST)->p_CurStamina(), 27);
}

TEST_F(SearchStateMachineTest, LeavingTheDistrictMidStepChargesTheStepAndLeavesNoState) {
    SetVitals(Slot::FIRST, 100, 10);
    StandReady();
    StartStep();
    // No frame follows, so the charge and the clearing of the state both have to happen inside
    // this call.
    run->OnExitSearching();
    EXPECT_EQ(State(), "");
    EXPECT_EQ(Unit(Slot::FIRST)->p_CurStamina(), 7);
}

// Items of the finds.
constexpr std::int32_t kFindItems[] = {7301, 7302, 7303, 7304};

// Adds an item table and matching drops to the search scene. Both are filled from kFindItems, so
// whatever code a find draws has a row in the table.
class SearchFindTest : public SearchStateMachineTest {
protected:
    void SetUp() override {
        SearchStateMachineTest::SetUp();
        ItemDB::Model items;
        for (std::int32_t code : kFindItems) {
            ItemData row;
            row.code = code;
            row.itemTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemType::MATERIAL);
            row.initialBundleQty = 1;
            row.maxInventorOverlapQty = 5;
            items.items.push_back(row);
        }
        // The table is held by GameDB itself, not by the fixture, so it outlives the test unless
        // TearDown takes it out again.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        run->p_DropItems = ExpeditionAreaDB::DropItems{};
        for (std::int32_t code : kFindItems) run->p_DropItems->Add(code, 10);
    }
    void TearDown() override {
        GameDB::set_item(nullptr);
        SearchStateMachineTest::TearDown();
    }
    // How many items one find offered.
    std::size_t FindSize() {
        // Runs one find and reads the size of its offer from the scene UI message. If no offer was
        // sent the result is 0, which a caller sees as an unexpected size.
        posted.clear();
        run->ChangeState_Search("ItemFound");
        Frame();
        // Leaves the find again. Asking for the state the machine is already in is ignored, so
        // without this the next call would offer nothing.
        run->ChangeState_Search("Ready2Action");
        std::size_t size = 0;
        for (const auto& m : Posted(Id::UPDATE_SCENE_UI, Obj::SCENE_UI)) {
            // Other screens are announced through the same message. The number of parameters is
            // checked first, so the name is read only where there is one.
            if (m.param.size() != 2 || *m.param[0].TryValue<std::string>() != "ItemFound") continue;
            const auto items = m.param[1].TryObject<std::vector<FieldItem>>();
            EXPECT_TRUE(items);
            size = items ? items->size() : 0;
        }
        return size;
    }
};

TEST_F(SearchFindTest, AFindOffersOneOrTwoItemsInNormalAndTwoOrThreeInFastAtTheirOdds) {
    const struct {
        Stance stance;
        std::size_t fewer, more;
        double fewerShare;
    } cases[] = {{Stance::Normal, 1, 2, 0.5}, {Stance::Fast, 2, 3, 0.3}};
    // At 600 finds the tolerance of 0.07 is 42 finds either way: about 258 to 342 single items in
    // Normal, and 138 to 222 pairs in Fast. That is more than three standard deviations, so a
    // correct draw rarely misses it.
    constexpr int kFinds = 600;
    for (const auto& c : cases) {
        run->p_Stance = c.stance;
        std::map<std::size_t, int> sizes;
        for (int i = 0; i < kFinds; ++i) ++sizes[FindSize()];
        // Has to come before the lookups below, because reading a missing size with [] would add
        // it to the map.
        ASSERT_EQ(sizes.size(), 2u) << "only two sizes in a stance";
        const double share = static_cast<double>(sizes[c.fewer]) / kFinds;
        EXPECT_NEAR(share, c.fewerShare, 0.07);
        // Shows that the two sizes seen are the expected ones. With sizes 1 and 3 in Normal, say,
        // the sum would fall short of 600.
        EXPECT_EQ(sizes[c.fewer] + sizes[c.more], kFinds);
    }
    EXPECT_EQ(run->p_DropItems->Count(), 4) << "a find takes nothing off the drops";
}

TEST_F(SearchFindTest, AFindWithoutDropsTurnsIntoNothingHappens) {
    run->p_DropItems->clear();
    StandReady();
    // Cleared only after StandReady, whose own announcement would otherwise spoil the check for
    // silence.
    posted.clear();
    run->ChangeState_Search("ItemFound");
    Frame();
    EXPECT_TRUE(Announced().empty()) << "no find to offer";
    // The change of state has already happened, though the new state has not been announced yet.
    EXPECT_EQ(State(), "NothingHappens");
    Frame();
    EXPECT_EQ(State(), "Ready2Action");
}

} // namespace
