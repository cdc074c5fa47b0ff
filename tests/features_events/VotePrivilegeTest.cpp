// The vote's privileges: each track's bar, markers and rank text by the
// reward thresholds of the table and the completion of its phase's
// counting, the popup's rewards with the player's state, and the way there
// from the main vote screen with the player's ranks from the development
// server.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/VoteDB.h"
#include "features/events/vote/ZuUIL_Vote.h"
#include "features/events/vote/ZuUIL_Vote_Privilege.h"
#include "net/api/VoteApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_events/VoteScreenTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using dwtest::VotePhaseType;
using dwtest::VoteRow;
using dwtest::VoteSchedule;
using Track = ZuUIL_Vote_Privilege_Item;

// Phase 1 is counted by 11 h, phase 2 by 21 h; the whole vote always.
std::vector<Duskwarden::Model::VotePhase> PrivilegeSeason() {
    // Phases 3 and 4 have rewards rules to test but no rows here, so they never become counted.
    // VOTE_END has no counting row either, yet its track shows ranks at 15, long before its own
    // row begins at 30.
    return {VoteRow(VotePhaseType::PHASE_1, 0, 10),
            VoteRow(VotePhaseType::PHASE_1, 10, 11, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::PHASE_2, 10, 20),
            VoteRow(VotePhaseType::PHASE_2, 20, 21, VoteSchedule::CALCULATE_TIME),
            VoteRow(VotePhaseType::VOTE_END, 30, 40)};
}

// Phase 1: thresholds 1, 10 and 100; phase 2: the single threshold 50;
// phase 3: none; phase 4: the single threshold 1000, where the bar starts;
// the whole vote: 10, with an asset reward.
constexpr const char* kPrivilegeRewards = R"({"voteReward": [
  {"season": 1, "phase": 101, "rank": 100, "goodsType": 16, "subType": "7", "amount": 1, "textKey": "VOTE_MAIN_STORE"},
  {"season": 1, "phase": 101, "rank": 10, "goodsType": 1, "subType": "GEM", "amount": 300, "textKey": "VOTE_COMMON_02"},
  {"season": 1, "phase": 101, "rank": 1, "goodsType": 32, "subType": "3", "amount": 1, "textKey": ""},
  {"season": 1, "phase": 102, "rank": 50, "goodsType": 1, "subType": "EXPERIMENT_MEMORY", "amount": 5, "textKey": "VOTE_COMMON_02"},
  {"season": 1, "phase": 104, "rank": 1000, "goodsType": 22, "subType": "4", "amount": 1, "textKey": ""},
  {"season": 1, "phase": 200, "rank": 10, "goodsType": 1, "subType": "GOLD", "amount": 9, "textKey": "VOTE_COMMON_02"}
]})";

std::string PrivilegeText(pf::ui::Label* label) { return label ? label->Text() : std::string("<none>"); }

class VotePrivilegeTest : public dwtest::VoteScreenTest {
protected:
    void SetUp() override {
        VoteScreenTest::SetUp();
        // Replaces the shared vote table before any screen is opened, since the tracks take their
        // markers from it. Phase 1's rewards are listed from 100 down to 1 while the markers run
        // upwards, so the two orders cannot be confused.
        GameDB::set_vote(std::make_shared<VoteDB>(pf::FromJson<VoteDB::Model>(kPrivilegeRewards)));
        Vote().p_votePhaseList = PrivilegeSeason();
        At(15); // phase 1 counted, phase 2 still voting
    }
    ZuUIL_Vote_Privilege* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote_Privilege, ZuE_UI_PART::None);
        ZuUIL_Vote_Privilege* screen = ZuUIManager::Instance().p_votePrivilege();
        EXPECT_TRUE(screen);
        return screen;
    }
    // Gives null if the screen has no track for the phase. Empty entries in the item list are
    // skipped.
    Track* TrackOf(ZuUIL_Vote_Privilege* screen, VotePhaseType phase) {
        for (const auto& item : screen->p_items())
            if (item && item->p_phaseType() == phase) return item.Get();
        return nullptr;
    }
    // One flag per marker in the track's own order, which is by ascending threshold: {false, true,
    // true} on phase 1 means that 1 is not passed while 10 and 100 are.
    static std::vector<bool> Lit(const Track* track) {
        std::vector<bool> lit;
        for (const Track::TargetRanking& marker : track->p_markers())
            lit.push_back(marker.bar->GetColor().ToColor32() == Track::REACHED_COLOR);
        return lit;
    }
};

TEST_F(VotePrivilegeTest, SevenTracksInPhaseOrderWithTheirThresholdMarkers) {
    ZuUIL_Vote_Privilege* screen = Open();
    // Six phases and the whole vote. A phase without rewards, such as phase 3, still has its
    // track.
    ASSERT_EQ(screen->p_items().size(), 7u);
    EXPECT_EQ(screen->p_items().front()->p_phaseType(), VotePhaseType::PHASE_1);
    EXPECT_EQ(screen->p_items().back()->p_phaseType(), VotePhaseType::VOTE_END);
    EXPECT_EQ(PrivilegeText(screen->p_items().back()->p_titleLabel()), LocalizationDB::Dynamic("전체"));

    const Track* first = TrackOf(screen, VotePhaseType::PHASE_1);
    ASSERT_EQ(first->p_markers().size(), 3u);
    // Marker positions are measured from the full end of the bar, so x runs from 0 down to -w/2.
    // The three thresholds share that half by their distance: 10 lies 9 of the 99 steps from 1 to
    // 100 away from the end, at -w/22.
    const float w = Track::BAR_WIDTH;
    EXPECT_FLOAT_EQ(first->p_markers()[0].transform->LocalPosition().x, 0.f) << "the smallest at the full end";
    EXPECT_FLOAT_EQ(first->p_markers()[1].transform->LocalPosition().x, -w / 2 + (1 - 9.f / 99) * w / 2);
    EXPECT_FLOAT_EQ(first->p_markers()[2].transform->LocalPosition().x, -w / 2) << "the largest at half-way";
    EXPECT_EQ(PrivilegeText(first->p_markers()[2].label.Get()), "100");

    const Track* single = TrackOf(screen, VotePhaseType::PHASE_2);
    ASSERT_EQ(single->p_markers().size(), 1u);
    // With a single threshold there is nothing to spread out, so its marker takes the full end.
    EXPECT_FLOAT_EQ(single->p_markers()[0].transform->LocalPosition().x, 0.f);

    const Track* none = TrackOf(screen, VotePhaseType::PHASE_3);
    EXPECT_TRUE(none->p_markers().empty());
    // Zero stands for no threshold here, as no real rank is 0.
    EXPECT_EQ(none->p_finalRank(), 0);
    EXPECT_EQ(none->p_middleRank(), 0);
}

TEST_F(VotePrivilegeTest, BarsMarkersAndRankTextsByThresholdsAndCounting) {
    // About 0.909. The bar's upper half covers the thresholds, so the marker of 10 stands at 0.5 +
    // 0.909 / 2, about 0.955.
    const float a10 = 1 - 9.f / 99; // the marker of 10 between 1 (1) and 100 (0)
    struct Case {
        VotePhaseType phase;
        int rank;
        float bar;
        std::vector<bool> lit; // markers in ascending threshold order
        std::string label;
    };
    const std::string rank2 = LocalizationDB::Dynamic("VOTE_PRIVILEGE_RANK_2");
    // The two fixed texts differ in cause: the first is for a counted phase in which the rank is
    // missing, below 1 or from 1000 on, the second for a phase that is not counted yet, whatever
    // the rank.
    const std::string rank1 = LocalizationDB::Dynamic("VOTE_PRIVILEGE_RANK_1");
    auto place = [](int r) { return LocalizationDB::StringFormat("VOTE_COMMON_01", r); };
    // Within phase 1 the bar is linear between neighbouring thresholds: rank 55 is halfway from
    // 100 to 10 and gives about 0.727. Below the last threshold the lower half runs out towards
    // 1000: rank 550 gives 0.5 × (1 - 450 / 900) = 0.25. A marker lights only for a rank better
    // than its threshold, so rank 10 leaves the marker of 10 dark and rank 1 can never light that
    // of 1.
    const Case cases[] = {
        {VotePhaseType::PHASE_1, 1, 1.f, {false, true, true}, place(1)},
        {VotePhaseType::PHASE_1, 5, 0.5f + a10 / 2 + (1 - a10) / 2 * 5 / 9, {false, true, true}, place(5)},
        {VotePhaseType::PHASE_1, 9, 0.5f + a10 / 2 + (1 - a10) / 2 * 1 / 9, {false, true, true}, place(9)},
        {VotePhaseType::PHASE_1, 10, 0.5f + a10 / 2, {false, false, true}, place(10)},
        {VotePhaseType::PHASE_1, 55, 0.5f + a10 / 2 * 45 / 90, {false, false, true}, place(55)},
        {VotePhaseType::PHASE_1, 100, 0.5f, {false, false, false}, place(100)},
        {VotePhaseType::PHASE_1, 550, 0.25f, {false, false, false}, place(550)},
        {VotePhaseType::PHASE_1, 999, 0.5f * (1 - 899.f / 900), {false, false, false}, place(999)},
        {VotePhaseType::PHASE_1, 1000, 0.f, {false, false, false}, rank2},
        {VotePhaseType::PHASE_1, 0, 0.f, {false, false, false}, rank2},
        {VotePhaseType::PHASE_1, -3, 0.f, {false, false, false}, rank2},
        // A single threshold 50 of a phase not yet counted: nothing shows.
        {VotePhaseType::PHASE_2, 25, 0.f, {false}, rank1},
        // No thresholds: the bar runs from 1000 to the first place.
        {VotePhaseType::PHASE_3, 250, 0.f, {}, rank1},
        {VotePhaseType::VOTE_END, 5, 1.f, {true}, place(5)},
        {VotePhaseType::VOTE_END, 10, 1.f, {false}, place(10)}, // full at the threshold, not beyond it
    };
    ZuUIL_Vote_Privilege* screen = Open();
    for (const Case& c : cases) {
        Track* track = TrackOf(screen, c.phase);
        // The same track takes many ranks in a row, so SetData must reset the bar, the markers and
        // the text each time and not only add to them.
        track->SetData(c.rank);
        const std::string name = std::to_string(static_cast<int>(c.phase)) + " rank " + std::to_string(c.rank);
        // The expected bars are themselves worked out in float, hence the small tolerance.
        EXPECT_NEAR(track->p_slider()->Value(), c.bar, 1e-5) << name;
        EXPECT_EQ(Lit(track), c.lit) << name;
        EXPECT_EQ(PrivilegeText(track->p_rankingLabel()), c.label) << name;
        // The rank is kept as it was given, even where the bar and text treat it as none, as with
        // 0 and -3.
        EXPECT_EQ(track->p_userRank(), c.rank) << name;
    }
}

TEST_F(VotePrivilegeTest, TheBarRulesOfASingleAndOfNoThresholdOnceCounted) {
    At(25); // phases 1 and 2 counted
    // The mapping from rank to bar is asked directly, without SetData. That is why phase 3, which
    // has no counting row, gives 0.75 for rank 250 here although its bar stayed at 0 in the test
    // above.
    ZuUIL_Vote_Privilege* screen = Open();
    const Track* single = TrackOf(screen, VotePhaseType::PHASE_2);
    const Track* none = TrackOf(screen, VotePhaseType::PHASE_3);
    // A threshold at the bar's start leaves no span between them (1000 - 1000).
    const Track* atStart = TrackOf(screen, VotePhaseType::PHASE_4);
    struct Case {
        const Track* track;
        int rank;
        float bar;
    } cases[] = {
        {single, 25, 1.f}, {single, 50, 1.f}, {single, 60, 1.f - 10.f / 950}, {single, 1000, 0.f},
        {none, 1, 1.f - 1.f / 1000}, {none, 250, 0.75f}, {none, 999, 1.f / 1000},
        {atStart, 1, 1.f}, {atStart, 999, 1.f}, {atStart, 1000, 0.f}, {atStart, 1001, 0.f},
    };
    // A single threshold fills the bar up to and including itself, then the bar falls over the
    // rest of the way to 1000: rank 60 against 50 gives 1 - 10 / 950. Without a threshold it is 1
    // - rank / 1000, so even rank 1 is not quite full. At the start value 1000 the empty bar wins
    // over the reached threshold.
    for (const Case& c : cases) {
        const float bar = c.track->GetRankToSliderValue(c.rank);
        // Dividing by the empty span 1000 - 1000 would give NaN for rank 1000, and this check
        // names that cause.
        EXPECT_FALSE(std::isnan(bar)) << c.rank;
        EXPECT_NEAR(bar, c.bar, 1e-6) << c.rank;
    }
    ASSERT_EQ(atStart->p_markers().size(), 1u);
    EXPECT_FLOAT_EQ(atStart->p_markers()[0].transform->LocalPosition().x, 0.f);
}

TEST_F(VotePrivilegeTest, TheScreenAppliesTheFirstEntryOfEachPhaseAndLeavingClearsIt) {
    ZuUIL_Vote_Privilege* screen = Open();
    VoteApi::ZuVoteMyRankResult reply;
    Duskwarden::Model::ZuVoteResult entry;
    entry.phase = 101;
    entry.rank = 7;
    // The reply holds copies, so one entry can be changed and pushed again. Phase 101 goes to the
    // first track and 200 to that of the whole vote.
    reply.voteMyRank.push_back(entry);
    entry.rank = 3; // a second entry of the same phase is not read
    reply.voteMyRank.push_back(entry);
    entry.phase = 200;
    entry.rank = 2;
    reply.voteMyRank.push_back(entry);
    screen->SetData(reply);
    EXPECT_EQ(TrackOf(screen, VotePhaseType::PHASE_1)->p_userRank(), 7);
    EXPECT_EQ(TrackOf(screen, VotePhaseType::VOTE_END)->p_userRank(), 2);
    // A phase without an entry in the reply ends up with rank 0.
    EXPECT_EQ(TrackOf(screen, VotePhaseType::PHASE_2)->p_userRank(), 0);

    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
    EXPECT_EQ(TrackOf(screen, VotePhaseType::PHASE_1)->p_userRank(), 0);
    // Leaving empties the text. This is not the same as applying rank 0, which would show the text
    // for a missing rank because phase 1 is already counted at 15.
    EXPECT_EQ(PrivilegeText(TrackOf(screen, VotePhaseType::PHASE_1)->p_rankingLabel()), "");
}

TEST_F(VotePrivilegeTest, ThePopupListsThePhasesRewardsWithThePlayersState) {
    ZuUIL_Vote_Privilege* screen = Open();
    Track* track = TrackOf(screen, VotePhaseType::PHASE_1);
    // The rank has to be set before the tap, as the popup's states depend on it: rank 5 earns the
    // rewards for 100 and 10 but not the one for 1.
    track->SetData(5);
    dwtest::TapWidget(track, "Button_Award");
    ZuUIL_Vote_Privilege_Popup* popup = ZuUIPopupManager::Instance().p_votePrivilege();
    ASSERT_TRUE(popup);
    // One short frame passes before the popup's labels and rows are read.
    engine.Step(0.01f);
    EXPECT_EQ(PrivilegeText(popup->p_titleLabel()),
              LocalizationDB::StringFormat("VOTE_PRIVILEGE_POPUP", ZuVoteManager::GetPhaseTitleFormat(VotePhaseType::PHASE_1)));
    ASSERT_EQ(popup->p_scrollView()->EntryCount(), 3);
    auto rows = popup->p_scrollView()->GetItemList<ZuUIL_Vote_Privilege_Popup_Item>(true);
    ASSERT_TRUE(rows);
    // The list hands out its widgets in no promised order, and some may hold no data, so they are
    // sorted by data index and the others skipped. The assertion after the loop makes sure that
    // all three entries were found.
    std::vector<ZuUIL_Vote_Privilege_Popup_Item*> byIndex(3, nullptr);
    for (auto* row : *rows)
        if (row->p_dataIdx() >= 0 && row->p_dataIdx() < 3) byIndex[row->p_dataIdx()] = row;
    ASSERT_TRUE(byIndex[0] && byIndex[1] && byIndex[2]);
    // Table order: 100 (furniture), 10 (300 gems), 1 (an art book without a name).
    EXPECT_EQ(PrivilegeText(byIndex[0]->p_titleLabel()), LocalizationDB::Dynamic("VOTE_MAIN_STORE"));
    EXPECT_EQ(PrivilegeText(byIndex[1]->p_titleLabel()), LocalizationDB::StringFormat("VOTE_COMMON_02", 300));
    EXPECT_EQ(PrivilegeText(byIndex[2]->p_titleLabel()), "");
    // Rank 5 lies within 100 and 10, so those two rows share a state, and the row for rank 1 has
    // the other one.
    EXPECT_EQ(PrivilegeText(byIndex[0]->p_stateLabel()), LocalizationDB::Dynamic("VOTE_PRIVILEGE_POPUP_STATE_1"));
    EXPECT_EQ(PrivilegeText(byIndex[1]->p_stateLabel()), LocalizationDB::Dynamic("VOTE_PRIVILEGE_POPUP_STATE_1"));
    EXPECT_EQ(PrivilegeText(byIndex[2]->p_stateLabel()), LocalizationDB::Dynamic("VOTE_PRIVILEGE_POPUP_STATE_2"));
    // The description names the threshold, 10, while the title of the same row names the amount,
    // 300.
    EXPECT_EQ(PrivilegeText(byIndex[1]->p_descLabel()), LocalizationDB::StringFormat("VOTE_PRIVILEGE_POPUP_GOODS_TITLE", 10));
    EXPECT_EQ(byIndex[0]->p_goodsSprite()->SpriteName(), "Vote_Award_Deco");
    EXPECT_EQ(byIndex[1]->p_goodsSprite()->SpriteName(), "Vote_Award_Gem");
    EXPECT_EQ(byIndex[2]->p_goodsSprite()->SpriteName(), "Vote_Award_ArtBook");

    // Phase 2 is still being counted: every reward waits.
    popup->Close();
    // The title is emptied only when the closing fade is over. Waiting for it, for at most 0.8 s,
    // keeps the first phase's content from being mistaken for the second's.
    for (int i = 0; i < 8 && !PrivilegeText(popup->p_titleLabel()).empty(); ++i) engine.Step(0.1f); // the fade
    EXPECT_EQ(PrivilegeText(popup->p_titleLabel()), "");
    // Rank 1 is well within the threshold of 50, so only the unfinished counting can put the
    // reward in its waiting state.
    TrackOf(screen, VotePhaseType::PHASE_2)->SetData(1);
    dwtest::TapWidget(TrackOf(screen, VotePhaseType::PHASE_2), "Button_Award");
    engine.Step(0.01f);
    auto waiting = popup->p_scrollView()->GetItemList<ZuUIL_Vote_Privilege_Popup_Item>(true);
    ASSERT_TRUE(waiting);
    ASSERT_EQ(popup->p_scrollView()->EntryCount(), 1);
    // The list had three rows before and now needs one, so unbound widgets may remain and are
    // passed over.
    for (auto* row : *waiting)
        if (row->IsBound()) {
            EXPECT_EQ(PrivilegeText(row->p_stateLabel()), LocalizationDB::Dynamic("VOTE_PRIVILEGE_POPUP_STATE_3"));
        }
}

TEST_F(VotePrivilegeTest, RewardPicturesByGoodsType) {
    struct Case {
        Duskwarden::Model::GoodsType type;
        const char* subType;
        const char* sprite;
    } cases[] = {
        {Duskwarden::Model::GoodsType::ASSET, "EXPERIMENT_MEMORY", "Vote_Award_Memory"},
        {Duskwarden::Model::GoodsType::ASSET, "GEM", "Vote_Award_Gem"},
        {Duskwarden::Model::GoodsType::ASSET, "GOLD", ""},
        {Duskwarden::Model::GoodsType::FURNITURE, "1", "Vote_Award_Deco"},
        {Duskwarden::Model::GoodsType::LANTERN, "1", "Vote_Award_Lantern"},
        {Duskwarden::Model::GoodsType::CHARACTER_VOICE, "1", "Vote_Award_Voice"},
        {Duskwarden::Model::GoodsType::EMOTICON, "1", "Vote_Award_Emoticon"},
        {Duskwarden::Model::GoodsType::AVATAR, "1", "Vote_Award_Avatar"},
        {Duskwarden::Model::GoodsType::OFFLINE, "1", "Vote_Award_ArtBook"},
        {Duskwarden::Model::GoodsType::CHARACTER_SKIN, "1", "Vote_Award_All"},
    };
    // The name depends on the goods type alone, except for ASSET, where the subtype decides: GEM
    // and EXPERIMENT_MEMORY have pictures and GOLD gives an empty name. No screen is needed, as
    // the function is static.
    for (const Case& c : cases) {
        ZuPhaseReward reward;
        reward.goodsType = c.type;
        reward.subType = c.subType;
        EXPECT_EQ(ZuUIL_Vote_Privilege_Popup_Item::GoodsSpriteName(reward), c.sprite) << c.subType;
    }
}

TEST_F(VotePrivilegeTest, TheMainScreensButtonHandsThePlayersRanksOver) {
    // The vote has to be cast while phase 1 is open. The clock then moves to 15, where the phase
    // is counted and its rank may be shown.
    At(5); // voting in phase 1
    // Empty until the reply arrives, which keeps no answer apart from a count of 0. The callback
    // writes to it by reference, so the test waits for the reply before going on.
    std::optional<int> counted;
    Duskwarden::Model::ZuVoteOptionParam option;
    option.voteCount = 10;
    option.characterClassList = {1};
    VoteApi::RequestVoteCharacters(VotePhaseType::PHASE_1, option,
                                   [&](const VoteApi::ZuVoteCountResult& reply) { counted = reply.voteCount; });
    ASSERT_TRUE(StepUntil([&] { return counted.has_value(); }));
    At(15);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
    // The tap asks the server for the player's ranks first, and the scene changes only after the
    // reply, hence the stepping.
    dwtest::TapWidget(ZuUIManager::Instance().p_vote(), "Button_Privilege");
    ASSERT_TRUE(StepUntil([] { return ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Vote_Privilege; }));
    EXPECT_EQ(ZuUIManager::Instance().p_reservationScene(), ZuE_UI_SCENE::L_Vote);
    ZuUIL_Vote_Privilege* screen = ZuUIManager::Instance().p_votePrivilege();
    // 10 votes after the sample's three phase-1 voters (50, 30 and 12).
    EXPECT_EQ(TrackOf(screen, VotePhaseType::PHASE_1)->p_userRank(), 4);
    EXPECT_EQ(PrivilegeText(TrackOf(screen, VotePhaseType::PHASE_1)->p_rankingLabel()),
              LocalizationDB::StringFormat("VOTE_COMMON_01", 4));
    // Rank 4 is better than 10 and 100 but not than 1.
    EXPECT_EQ(Lit(TrackOf(screen, VotePhaseType::PHASE_1)), (std::vector<bool>{false, true, true}));
    // The player cast no votes in phase 2, so there is no rank to hand over.
    EXPECT_EQ(TrackOf(screen, VotePhaseType::PHASE_2)->p_userRank(), 0);
}

} // namespace
