// A district search on the run of a loaded expedition scene: the noise levels
// and their edges, the steps and resting ticks with their clamps, a subject
// once per climb, the wild-animal countdown on real time (a scaled clock does
// not move it), the cap of wild animals, the drops of a find with and without
// multipliers, and a search resumed or left.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/tables/ExpeditionAreaDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Time.h"
#include "platform/lib/Random.h"
#include "tests/expedition/ExpeditionSceneFixture.h"
#include "tests/expedition/ExpeditionTestRows.h"

namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::Stance;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using DropItems = ExpeditionAreaDB::DropItems;

// Items of the finds: a thrown weapon (loads), arrows, a food and a trap.
constexpr std::int32_t kNoiseThrown = 7101;
constexpr std::int32_t kNoiseArrow = 7201;
constexpr std::int32_t kNoiseFood = 7301;
constexpr std::int32_t kNoiseTrap = 7401;

// The bundle matters to the finds: a found item's quantity is its row's initialBundleQty, so the
// arrows below, built with 5, come out of a find as five.
ItemData NoiseItemRow(std::int32_t code, Duskwarden::Model::ItemType type, std::int32_t bundle) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.initialBundleQty = bundle;
    row.maxInventorOverlapQty = 10;
    return row;
}

// Gives each test a freshly entered scene whose run holds the small constants set here, so the
// expected values in the tests can be worked out by hand. A test that changes a constant does so
// for itself alone.
class SearchNoiseTest : public dwtest::ExpeditionSceneFixture {
protected:
    void SetUp() override {
        ExpeditionSceneFixture::SetUp();
        // A fixed seed makes the weighted draws repeat from run to run. TearDown takes the
        // generator away again.
        pf::EngineRandom::InitState(20261230);
        using Duskwarden::Model::ItemBaseAbility;
        using Duskwarden::Model::ItemType;
        ItemDB::Model items;
        ItemData bow = NoiseItemRow(kNoiseThrown, ItemType::WEAPON, 1);
        bow.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::THROW;
        bow.loadingCapacity = 6;
        bow.properties = {ItemBaseStat(ItemBaseAbility::ITEM_AP, 12), ItemBaseStat(ItemBaseAbility::ITEM_DP, 2)};
        ItemData arrow = NoiseItemRow(kNoiseArrow, ItemType::AMMO, 5);
        arrow.loadableType = Duskwarden::Model::LoadableType::ARROW;
        arrow.loadingCapacity = 3;
        items.items = {bow, arrow, NoiseItemRow(kNoiseFood, ItemType::HEALTH_FOOD, 2),
                       NoiseItemRow(kNoiseTrap, ItemType::TRAP, 1)};
        // The item table is in place before any find, because a find reads bundle, abilities and
        // loading capacity from these rows.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));

        EnterScene();
        // The run is fetched after EnterScene, and the assert ends the set up, and with it the
        // test, before a null pointer is written through.
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        // The sample table's noise constants.
        run->NOISE_VALUE_NORMAL = 1;
        run->NOISE_VALUE_FAST = 2;
        // Index 0 belongs to level 1. The normal extras are 0.5, 1, 1.5 and 2, the fast ones 1, 2,
        // 3 and 4. The resting values are negative because a resting tick adds them to the noise.
        for (int lv = 0; lv < 4; ++lv) {
            run->ADD_NOISE_VALUE_NORMAL_LV[lv] = 0.5f * static_cast<float>(lv + 1);
            run->ADD_NOISE_VALUE_FAST_LV[lv] = static_cast<float>(lv + 1);
            run->RESTING_NOISE_VALUE_LV[lv] = -static_cast<float>(lv + 1);
        }
        // With these numbers wild animals start at noise 60, subjects at noise 90, and a countdown
        // lasts five real seconds, at most two animals in a search.
        run->ADD_WILD_ANIMAL_LV = 3;
        run->ADD_SUBJECT_LV = 4;
        run->MAX_WILD_ANIMAL = 2;
        run->ADD_WILD_ANIMAL_TIME = 5;
        ExpeditionAreaData district = dwtest::DistrictRow(201, 1);
        // Twenty is the end of the track, where the step count stops rising.
        district.maxDistance = 20;
        run->SetSelectedFieldData(201, district);
    }
    // The tables and the generator are global, so they are reset here even for tests that set no
    // district table. Otherwise the next test in the same process would see this one's rows.
    void TearDown() override {
        GameDB::set_item(nullptr);
        GameDB::set_expeditionArea(nullptr);
        pf::EngineRandom::SetGenerator(nullptr);
        ExpeditionSceneFixture::TearDown();
    }

    static std::vector<std::int32_t> Codes(const std::vector<FieldItem>& items) {
        std::vector<std::int32_t> codes;
        for (const FieldItem& item : items) codes.push_back(item.item);
        return codes;
    }
    // Counts the captured lines that begin with the text. rfind from position 0 can match at the
    // start of a line and nowhere else, so the changing tail of a message does not matter.
    std::size_t LinesStarting(std::string_view start) const {
        std::size_t n = 0;
        for (const std::string& line : lines) n += line.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }

    ZuPvEGameManager* run = nullptr;
};

TEST_F(SearchNoiseTest, TheNoiseLevelTurnsAtThirtySixtyAndNinety) {
    const struct {
        float noise;
        std::int32_t level;
    } cases[] = {{-5, 1}, {0, 1}, {29.9f, 1}, {30, 2}, {59.99f, 2}, {60, 3}, {89.99f, 3}, {90, 4}, {100, 4}};
    // An edge belongs to the level above it: 29.9 is level 1 and 30 is level 2. The level follows
    // from the noise at the moment it is read, so writing p_Noise is enough, and a value below
    // zero still gives level 1.
    for (const auto& c : cases) {
        run->p_Noise = c.noise;
        EXPECT_EQ(run->p_NoiseLv(), c.level) << c.noise;
    }
}

TEST_F(SearchNoiseTest, AStepAddsTheStancesNoiseItsLevelExtraOnlyWhenNotRestingAndStaysWithinTheTrackAndHundred) {
    run->ADD_WILD_ANIMAL_LV = 9; // no countdown here
    // Levels end at 4, so a threshold of 9 is out of reach and no subject is raised by the cases
    // near 100.
    run->ADD_SUBJECT_LV = 9;
    // The extra is that of the level before the step: 29.9 + 1 + 0.5 = 31.4, although the base
    // alone would already carry the noise into level 2. Fast at 30 gives 30 + 2 + 2 = 34, resting
    // at 50 gives 50 + 2 = 52, and 98 + 2 + 4 = 104 is cut to 100.
    const struct {
        const char* what;
        Stance stance;
        bool resting;
        float before;
        float after;
    } cases[] = {
        {"normal at level 1", Stance::Normal, false, 29.9f, 31.4f},
        {"normal at level 3", Stance::Normal, false, 60, 62.5f},
        {"fast at level 2", Stance::Fast, false, 30, 34},
        {"resting: the base only", Stance::Fast, true, 50, 52},
        {"past 100 stays at 100", Stance::Fast, false, 98, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run->p_Stance = c.stance;
        run->p_IsResting = c.resting;
        run->p_Noise = c.before;
        run->p_SearchCount = 3;
        run->AddSearchCount();
        EXPECT_FLOAT_EQ(run->p_Noise, c.after);
        EXPECT_EQ(run->p_SearchCount, 4);
    }
    // The first of the two steps reaches 20 and the second is held there. The noise is still 100
    // from the last case, which is the value the logged line shows.
    run->p_SearchCount = 19;
    run->AddSearchCount();
    run->AddSearchCount();
    EXPECT_EQ(run->p_SearchCount, 20) << "the end of the track holds";
    EXPECT_TRUE(Logged("SearchCount[20] : NoiseValue[100]"));

    // A tick uses the value of the current level: 0.5 - 1 would be negative and stops at 0, 30 - 2
    // = 28, and 95 - 4 = 91.
    const struct {
        float before;
        float after;
    } rests[] = {{0.5f, 0}, {30, 28}, {95, 91}};
    for (const auto& r : rests) {
        run->p_Noise = r.before;
        run->Resting();
        EXPECT_FLOAT_EQ(run->p_Noise, r.after) << r.before;
    }
}

TEST_F(SearchNoiseTest, ASubjectComesEachTimeTheNoiseClimbsIntoItsLevelAndNotWhileItStaysThere) {
    run->ADD_WILD_ANIMAL_LV = 9;
    // Resting would leave out the level extra, and 88 + 1 = 89 would not reach level 4.
    run->p_IsResting = false;
    run->p_Noise = 88; // level 3: 1 + 1.5 reaches 90.5
    run->AddSearchCount();
    EXPECT_EQ(run->subjectCount, 1);
    EXPECT_EQ(ZuPvEScene::p_sEventMgr()->Count(), 1u) << "raised for the next step, not delivered at once";
    EXPECT_TRUE(Logged("Noise Lv4 event raised. subjectCount[1]"));
    run->AddSearchCount(); // 93.5, still level 4
    EXPECT_EQ(run->subjectCount, 1);
    run->Resting(); // 89.5, level 3
    EXPECT_EQ(run->p_NoiseLv(), 3);
    // The tick took the noise below 90, so 89.5 + 1 + 1.5 = 92 is a new climb into level 4 and
    // raises a second subject.
    run->AddSearchCount(); // 92
    EXPECT_EQ(run->subjectCount, 2);
    EXPECT_EQ(ZuPvEScene::p_sEventMgr()->Count(), 2u);
    // Events wait in the queue until a frame runs, and one frame empties it.
    Frame();
    EXPECT_EQ(ZuPvEScene::p_sEventMgr()->Count(), 0u) << "both delivered to the scene";
}

TEST_F(SearchNoiseTest, WildAnimalsComeOnRealTimeOnlyFromTheirLevelAndNoMoreThanTheCap) {
    std::shared_ptr<pf::ManualClock> real = pf::Time::UseManualClock(100);
    // With frames no longer moving the manual clock, real time passes through Advance alone. The
    // countdown is looked at during a frame, which is why a Frame follows the advances that are
    // checked.
    real->SetFollowFrames(false);
    pf::Time::SetTimeScale(10); // scaled time runs ten times faster: it must not count
    run->p_Noise = 59;
    run->StartTimer();
    EXPECT_FALSE(run->noiseTimer) << "below ADD_WILD_ANIMAL_LV nothing starts";

    run->p_Noise = 60;
    run->StartTimer();
    ASSERT_TRUE(run->noiseTimer && run->noiseTimer->running);
    // Thirty frames at scale 10 pass the five second interval in scaled time, so a countdown on
    // the scaled clock would already have fired.
    for (int i = 0; i < 30; ++i) Frame();
    real->Advance(4.99);
    Frame();
    EXPECT_EQ(run->wildAnimalCount, 0) << "six scaled seconds and 4.99 real ones are not enough";
    real->Advance(0.01);
    Frame();
    EXPECT_EQ(run->wildAnimalCount, 1);
    EXPECT_EQ(LinesStarting("Noise Lv3 event raised at "), 1u);
    ASSERT_TRUE(run->noiseTimer->running) << "the next countdown starts at the expiry";

    // A battle pauses it; the start after the battle counts the whole interval again.
    real->Advance(3);
    // Three seconds of the second countdown are gone at this point. Had they been kept, two more
    // seconds after the restart would be enough, but the 4.9 below still bring nothing.
    run->StopTimer();
    real->Advance(10);
    Frame();
    EXPECT_EQ(run->wildAnimalCount, 1);
    run->StartTimer();
    run->StartTimer(); // a running countdown is left as it is
    real->Advance(4.9);
    Frame();
    EXPECT_EQ(run->wildAnimalCount, 1);
    real->Advance(0.1);
    Frame();
    EXPECT_EQ(run->wildAnimalCount, 2);

    // The cap: no further countdown, whatever the noise.
    EXPECT_FALSE(run->noiseTimer->running);
    run->p_Noise = 100;
    run->StartTimer();
    // A step can start a countdown just as StartTimer can, so both ways in are tried against the
    // cap.
    run->AddSearchCount();
    EXPECT_FALSE(run->noiseTimer->running);
    real->Advance(60);
    Frame();
    EXPECT_EQ(run->wildAnimalCount, 2);
    EXPECT_EQ(LinesStarting("Noise Lv3 event raised at "), 2u);
}

TEST_F(SearchNoiseTest, ACountdownThatEndsBelowTheLevelRaisesNothingAndAStepFromTheLevelStartsOne) {
    std::shared_ptr<pf::ManualClock> real = pf::Time::UseManualClock(0);
    real->SetFollowFrames(false);
    run->p_Noise = 59;
    // At 59 the level is 2, so a step that is not resting adds 1 and an extra of 1, which carries
    // the noise over 60. AddSearchCount then starts the countdown itself.
    run->p_IsResting = false;
    run->AddSearchCount(); // 60.5: level 3
    ASSERT_TRUE(run->noiseTimer && run->noiseTimer->running);
    // The level is tested again when the countdown ends, not just when it starts. At 40 the expiry
    // raises nothing and, unlike an expiry at level 3, starts no further countdown.
    run->p_Noise = 40; // rested down meanwhile
    real->Advance(5);
    Frame();
    EXPECT_EQ(run->wildAnimalCount, 0);
    EXPECT_FALSE(run->noiseTimer->running);
    EXPECT_EQ(ZuPvEScene::p_sEventMgr()->Count(), 0u);
}

TEST_F(SearchNoiseTest, TheStanceSetsTheStepCostsAndAskingForTheCurrentOneWarns) {
    // A run begins in the Normal stance without a call to SetStance, so these are the Normal
    // costs: slower steps for less stamina than Fast.
    EXPECT_FLOAT_EQ(run->p_searchingTime(), 1.2f);
    EXPECT_FLOAT_EQ(run->p_UseStamina(), 3);
    run->SetStance(Stance::Normal);
    EXPECT_TRUE(Logged("Already [Normal] stance."));
    EXPECT_EQ(run->p_Stance, Stance::Normal);
    // Drops the warning just provoked, so that the next check sees what the real change of stance
    // logs.
    warnings.clear();
    run->SetStance(Stance::Fast);
    EXPECT_TRUE(warnings.empty());
    EXPECT_FLOAT_EQ(run->p_searchingTime(), 0.8f);
    EXPECT_FLOAT_EQ(run->p_UseStamina(), 5);
}

TEST_F(SearchNoiseTest, AFindWithFewerCodesThanAskedGivesOneOfEachBuiltFromItsRow) {
    // The result is empty both when the drops were never set and when they are set but hold no
    // code. Callers must test it before they read the items.
    EXPECT_FALSE(run->GetDropFieldItems(2)) << "no drops";
    run->p_DropItems = DropItems{};
    EXPECT_FALSE(run->IsRemainItemInArea());
    EXPECT_FALSE(run->GetDropFieldItems(2));

    run->p_DropItems = DropItems{{kNoiseThrown, 3}, {kNoiseArrow, 1}};
    EXPECT_TRUE(run->IsRemainItemInArea());
    // Three are asked for and two codes exist, so each comes once however many of it are left: the
    // three thrown weapons give one item. Nothing is left to chance here, so the order can be
    // compared.
    const auto items = run->GetDropFieldItems(3);
    ASSERT_TRUE(items);
    ASSERT_EQ(Codes(*items), (std::vector<std::int32_t>{kNoiseThrown, kNoiseArrow})) << "the map's order";
    // Finding and taking are separate steps. The counts go down in DropFieldItem, not here.
    EXPECT_EQ(run->p_DropItems, (DropItems{{kNoiseThrown, 3}, {kNoiseArrow, 1}})) << "a find takes nothing";
    const FieldItem& bow = (*items)[0];
    EXPECT_EQ(bow.quantity, 1);
    EXPECT_FLOAT_EQ(bow.offence, 12);
    EXPECT_FLOAT_EQ(bow.defence, 2);
    EXPECT_EQ(bow.loadingQuantity, 6) << "an expedition projectile weapon (thrown) comes loaded";
    EXPECT_TRUE(bow.fieldItemCode.empty());
    EXPECT_EQ((*items)[1].quantity, 5);
    EXPECT_EQ((*items)[1].loadingQuantity, 3) << "what takes arrows too";
}

TEST_F(SearchNoiseTest, AFindDrawsDistinctCodesByWeightAndAZeroMultiplierTakesACodeOut) {
    run->p_DropItems = DropItems{{kNoiseThrown, 3}, {kNoiseFood, 1}, {kNoiseTrap, 1}};
    // Collects the codes over many draws, since a single draw of two from three must leave one
    // out. Order within a draw is not checked.
    std::set<std::int32_t> seen;
    for (int i = 0; i < 60; ++i) {
        const auto items = run->GetDropFieldItems(2);
        ASSERT_TRUE(items);
        const auto codes = Codes(*items);
        ASSERT_EQ(codes.size(), 2u);
        EXPECT_NE(codes[0], codes[1]);
        seen.insert(codes.begin(), codes.end());
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{kNoiseThrown, kNoiseFood, kNoiseTrap}));

    // Weapons and food weigh nothing: only the trap can come, and the draw of
    // two ends with the one code that has weight.
    run->addProb = ExpeditionAreaDB::DropRates{{ZuE_PROBABILITY_CATEGORY::WEAPON, 0.f},
                                               {ZuE_PROBABILITY_CATEGORY::FOOD, 0.f}};
    for (int i = 0; i < 20; ++i) {
        const auto items = run->GetDropFieldItems(2);
        ASSERT_TRUE(items);
        EXPECT_EQ(Codes(*items), std::vector<std::int32_t>{kNoiseTrap});
    }
}

TEST_F(SearchNoiseTest, TakingAnItemLowersItsCountAndTheLastOneRemovesTheCode) {
    run->DropFieldItem(kNoiseThrown); // no drops: nothing
    // Thrown goes from 2 to 1, food from 1 to nothing and so out of the map, and the arrow changes
    // nothing. The second round removes the thrown weapon and leaves three traps.
    run->p_DropItems = DropItems{{kNoiseThrown, 2}, {kNoiseFood, 1}, {kNoiseTrap, 4}};
    run->DropFieldItem(kNoiseThrown);
    run->DropFieldItem(kNoiseFood);
    run->DropFieldItem(kNoiseArrow); // not among them
    EXPECT_EQ(run->p_DropItems, (DropItems{{kNoiseThrown, 1}, {kNoiseTrap, 4}}));
    run->DropFieldItem(kNoiseThrown);
    run->DropFieldItem(kNoiseTrap);
    EXPECT_EQ(run->p_DropItems, (DropItems{{kNoiseTrap, 3}}));
    EXPECT_TRUE(run->IsRemainItemInArea());
}

TEST_F(SearchNoiseTest, EnteringTakesTheDistrictsDropsAndContinuingRoundsThePlaceHalfToEven) {
    ExpeditionAreaDB::Model model;
    // The row has the same code 201 that SetUp selected, and its fixed items become the drops on
    // entering.
    ExpeditionAreaData row = dwtest::DistrictRow(201, 1);
    row.maxDistance = 20;
    row.fixedItems = {{kNoiseFood, 2}, {kNoiseThrown, 1}};
    model.expeditionArea.push_back(row);
    GameDB::set_expeditionArea(std::make_shared<ExpeditionAreaDB>(model));
    // Values left over from an earlier search, all different from the starting ones, so that the
    // checks after entering prove a reset.
    run->p_Noise = 70;
    run->p_SearchCount = 9;
    run->p_Stance = Stance::Fast;
    run->wildAnimalCount = 2;
    run->subjectCount = 1;
    run->StartTimer();
    run->OnEnterSearching();
    EXPECT_EQ(run->p_SearchCount, 0);
    EXPECT_FLOAT_EQ(run->p_Noise, 0);
    EXPECT_EQ(run->p_Stance, Stance::Normal);
    EXPECT_FALSE(run->noiseTimer);
    EXPECT_EQ(run->wildAnimalCount, 0);
    EXPECT_EQ(run->subjectCount, 0);
    EXPECT_TRUE(run->p_IsResting);
    EXPECT_EQ(run->p_DropItems, (DropItems{{kNoiseFood, 2}, {kNoiseThrown, 1}}));

    // Exact halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, where rounding
    // halves up would give 13 and 14. For the same reason 0.5 resumes at 0.
    const struct {
        float position;
        std::int32_t count;
    } cases[] = {{12.5f, 12}, {13.5f, 14}, {12.4f, 12}, {12.6f, 13}, {0.5f, 0}};
    for (const auto& c : cases) {
        run->OnContinueSearching(c.position, DropItems{{kNoiseTrap, 1}});
        EXPECT_EQ(run->p_SearchCount, c.count) << c.position;
    }
    // Continuing takes the drops it is handed in place of the district's own, so the food and
    // thrown weapon from entering are gone.
    EXPECT_EQ(run->p_DropItems, (DropItems{{kNoiseTrap, 1}}));
}

TEST_F(SearchNoiseTest, LeavingTheDistrictClearsItAndReturnsTheInputToTheMap) {
    // The controller is put into Search first, so the later checks can tell a real change to
    // Expedition, with Search kept as the previous state, from a controller that was never moved.
    auto commands = Duskwarden::PvE::ZuPvECommandController::Create();
    commands->ResetState(Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Search);
    run->p_commandController = commands;
    run->myTeam = std::make_shared<Duskwarden::PvE::ZuPvETeam>();
    run->myTeam->SetPosition(7);
    run->enemies.push_back(std::make_shared<Duskwarden::PvE::ZuPvETeam>());
    run->p_Noise = 70;
    run->p_Stance = Stance::Fast;
    run->p_SearchCount = 7;
    // Noise 70 is level 3 and no animal has come yet, so a countdown is running when the search is
    // left.
    run->StartTimer();
    run->OnExitSearching();
    EXPECT_FALSE(run->p_AreaData);
    EXPECT_EQ(run->p_SelectedFieldType, 0);
    EXPECT_EQ(run->p_SearchCount, 0);
    EXPECT_EQ(run->p_Stance, Stance::Normal);
    // The timer object itself is gone, not merely stopped, so no countdown outlives the search.
    EXPECT_FALSE(run->noiseTimer);
    // Our own team stays with its place set back to the start, while the enemy teams are removed.
    EXPECT_FLOAT_EQ(run->myTeam->p_Position, 0);
    EXPECT_TRUE(run->enemies.empty());
    EXPECT_EQ(commands->p_curState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Expedition);
    EXPECT_EQ(commands->p_prevState(), Duskwarden::PvE::ZuE_PVE_COMMAND_STATE::Search);
}

} // namespace
