// The profile screen's rank record page against the development server's
// statistics (devserver/routes/statistics.py; season 12 of the sample holds
// one ranked and one normal row, season 13 none): the herbivorous player's
// "no data" with nothing asked, the ranked cells and character rows, a
// season without ranked rows, answers that leave the page alone, the
// server's order of the rows with a press opening that row's record, the
// title tip, and a request that ends with nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/LeagueDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuStatisticsManager.h"
#include "features/social/popups/ZuUIL_RecordDetailPopup.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "features/social/profile/ZuUIL_ProfilePart_RankRecord.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::BattleRecordDetail;
using Duskwarden::Model::League;
using AllBattleRecordResult = ZuStatisticsManager::AllBattleRecordResult;
using Type = ZuE_PROFILE_RECORD_ITEM_TYPE;

// Unlike a check of the object's own flag, this is false when a parent is hidden, so a widget
// inside a hidden page counts as not shown. Null is not shown either.
bool RankRecordShown(const pf::SceneObject* object) { return object && object->ActiveInHierarchy(); }
bool RankRecordShown(const pf::Component* widget) { return widget && RankRecordShown(widget->gameObject()); }

// Fills only what the page's list needs. In these tests mode 30 passes the page's ranked filter
// and mode 20 is dropped by it.
BattleRecordDetail RankRecordRow(int mode, int characterClass, int plays) {
    BattleRecordDetail row;
    row.battleMode = mode;
    row.characterClass = characterClass;
    row.playCount = plays;
    return row;
}

class RankRecordTest : public dwtest::SocialScreenTest {
protected:
    // The client version decides the season, here 12, and with it the address of the record
    // request, so it is set before a page is opened. The old version is kept because it is
    // process-wide state that TearDown must put back.
    void SetUp() override {
        SocialScreenTest::SetUp();
        LocalizationDB::localData.clear();
        LocalizationDB::localData["{0}회"] = "{0}회";
        LocalizationDB::localData["Character/Name/031"] = "Wren";
        LocalizationDB::localData["Character/Name/033"] = "Oskar";
        LocalizationDB::localData["Character/Name/034"] = "Birch";
        previousVersion = pf::Application::Version();
        pf::Application::SetVersion("12.0.3");
        // The statistics manager is a singleton that keeps answers. Without this a page could be
        // filled from an earlier test's record and send no request.
        ZuStatisticsManager::Instance().ClearCaching();
        ASSERT_TRUE(UseShippedLeagueTable());
        // A small table with just classes 31, 33 and 34, matching the three names above, whose
        // keys pad the class to three digits. Class 99 is used later precisely because it is
        // absent here.
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(
            R"({"characters": [{"cod": 31, "dcs": 103101}, {"cod": 33, "dcs": 103301}, {"cod": 34, "dcs": 103401}]})")));
        SignInFreshUser();
    }
    void TearDown() override {
        ZuStatisticsManager::Instance().ClearCaching();
        pf::Application::SetVersion(previousVersion);
        LocalizationDB::localData.clear();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Built anew on each call, so it follows a version changed inside a test, and it needs the
    // user number of the signed-in player.
    std::string RecordPath() const {
        return "/battle/record/detailAll/" + std::to_string(ZuStatisticsManager::GetCurrentSeason()) + "/" +
               std::to_string(userNum);
    }
    ZuUIL_Profile* Screen() const { return ZuUIManager::Instance().p_profileUI(); }
    // The page opened for a player of that league, coming from a page that
    // does not ask for the season record.
    ZuUIL_ProfilePart_RankRecord* Open(League league) {
        // Set before the scene changes, because the page reads the league on opening to choose
        // between the no-data text and a request. Going through the recent games page first makes
        // the second change a real change of page, even when the rank record was already on show.
        ZuPlayerInfo::Get().p_user()->league = league;
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RecentGames);
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_RankRecord);
        engine.Step(0.01f);
        return Screen() ? Screen()->p_partRankRecord() : nullptr;
    }
    // Steps until the season's request was answered (or a few frames past it).
    bool Answered() {
        // Waits for two things in turn: that the server received the request, then that the
        // overlay is gone, which means the answer was handled. The overlay alone could be down
        // before the request starts.
        if (!StepUntil([&] { return Received(RecordPath()) > 0; })) return false;
        return StepUntil([&] { return !loading->p_isLoading(); });
    }
    // The label belongs to the screen, not to this page, so its text is compared as well as its
    // visibility. Needs an open screen, so call it after Open.
    bool NoDataShown(const std::string& text) const {
        return RankRecordShown(Screen()->p_noDataLabel()) && Screen()->p_noDataLabel()->Text() == text;
    }
    // The list's shown rows in list order: (name, count label).
    static std::vector<ZuUIL_ProfileCharacterRankItem*> Rows(const ZuUIL_ProfilePart_RankRecord* page) {
        // The items are copied and sorted by data index, since the view's item list need not
        // follow the order of the data. No item list gives no rows.
        auto items = page->p_scrollView()->GetItemList<ZuUIL_ProfileCharacterRankItem>(true);
        std::vector<ZuUIL_ProfileCharacterRankItem*> rows = items ? *items : std::vector<ZuUIL_ProfileCharacterRankItem*>{};
        std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->p_dataIdx() < b->p_dataIdx(); });
        return rows;
    }

    std::string previousVersion;
};

TEST_F(RankRecordTest, AHerbivorousPlayerSeesOnlyTheNoDataTextAndNothingIsAsked) {
    ZuUIL_ProfilePart_RankRecord* page = Open(League::RABBIT3);
    ASSERT_NE(page, nullptr);
    // A quarter of a second of frames gives a request time to arrive, so the count of 0 at the end
    // means that none was sent.
    for (int i = 0; i < 5; ++i) engine.Step(0.05f);
    EXPECT_TRUE(NoDataShown(ZuUIL_ProfilePart_RankRecord::NO_DATA_TEXT));
    EXPECT_FALSE(RankRecordShown(page->p_backgroundObject()));
    EXPECT_FALSE(RankRecordShown(page->p_recordObject()));
    EXPECT_FALSE(RankRecordShown(page->p_scrollView()));
    EXPECT_EQ(Received(RecordPath()), 0);
}

TEST_F(RankRecordTest, ACarnivorousPlayerSeesTheRankedTotalsAndTheRankedCharactersOnly) {
    ZuUIL_ProfilePart_RankRecord* page = Open(League::FOX5);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(RankRecordShown(page->p_backgroundObject())) << "shown while the record is asked";
    // Waits for the rows rather than for the request, as they exist only once the answer has been
    // drawn.
    ASSERT_TRUE(StepUntil([&] { return !page->p_characterRankItemList().empty(); }));
    EXPECT_FALSE(RankRecordShown(Screen()->p_noDataLabel()));
    EXPECT_TRUE(RankRecordShown(page->p_recordGrid()));

    // The sample's season 12: the ranked row of class 31; its normal row of class 33 is left out.
    const auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->p_nameLabel()->Text(), "Wren");
    EXPECT_EQ(rows[0]->p_playCountLabel()->Text(), "20회");

    // (cell, title, value) in the page's cell order.
    const struct {
        Type type;
        std::string title, value;
    } cells[] = {
        {Type::TOP_RANK, "Rank_Record_Top_Tier_1", ""},
        {Type::PLAY, "Rank_Record_Character_Total", "20"},
        {Type::WIN, "우승(Season_Review_Win_Rate)", "4\n(20.00%)"},
        {Type::AVERAGE_RANK, "Rank_Record_Total_Play_3", ZuUIL_ProfilePart::RenderAverageRank(
                                                             &*page->_cachingBattleRecord).value},
        {Type::TOTAL_KILL, "Rank_Record_Player_Kill_1", "47"},
    };
    const auto& items = page->p_recordItemList();
    // Must stop the test on a mismatch, because the loop uses one index for the items, the type
    // list and the expectations.
    ASSERT_EQ(items.size(), std::size(cells));
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ZuUIL_ProfilePart_RankRecord::RecordTypeList()[i], cells[i].type);
        EXPECT_TRUE(RankRecordShown(items[i].Get()));
        EXPECT_EQ(items[i]->p_titleLabel()->Text(), cells[i].title);
        // For the top rank cell only type, visibility and title are checked; its value is left out
        // of the comparison.
        if (cells[i].type != Type::TOP_RANK) {
            EXPECT_EQ(items[i]->p_countLabel()->Text(), cells[i].value);
        }
    }
}

TEST_F(RankRecordTest, ASeasonWithoutRankedRowsShowsTheNoDataTextAfterTheAnswer) {
    // Replaces the version from SetUp before the page opens, so the request goes out for season
    // 13, which has no rows in the sample.
    pf::Application::SetVersion("13.0.0");
    ZuUIL_ProfilePart_RankRecord* page = Open(League::FOX5);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return NoDataShown(ZuUIL_ProfilePart_RankRecord::NO_DATA_TEXT); }));
    // Tells this case from the herbivorous player's, who sees the same text with no request at
    // all.
    EXPECT_EQ(Received(RecordPath()), 1) << "the no-data text follows the answer";
    EXPECT_FALSE(RankRecordShown(page->p_recordObject()));
    EXPECT_FALSE(RankRecordShown(page->p_scrollView()));
}

TEST_F(RankRecordTest, AnAnswerWithoutTotalsOrAFailureLeavesThePageAsItWas) {
    // Each state is a JSON fragment inserted into the control message. The second switches
    // omitTotals off again, so that the refusal is the only thing wrong with its answer.
    const struct {
        const char* name;
        std::string state;
    } cases[] = {
        {"no totals", R"("omitTotals": true)"},
        {"refused", R"("omitTotals": false, "fail": {")" + RecordPath() + R"(": 9999})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases open the same season for the same player, so the cache is emptied to force a
        // new request. The mark does the same for the count: Answered only asks for more than zero
        // and must not be satisfied by the first case's request.
        ZuStatisticsManager::Instance().ClearCaching();
        MarkRequests();
        dwtest::DevControl(*server, "/_dev/statistics/state",
                           R"({"userNum": )" + std::to_string(userNum) + ", " + c.state + "}");
        ZuUIL_ProfilePart_RankRecord* page = Open(League::FOX5);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(Answered());
        for (int i = 0; i < 5; ++i) engine.Step(0.05f);
        // The page stays as it was while asking: record area visible, no rows, and no no-data
        // text, since nothing is known about the season.
        EXPECT_TRUE(page->p_characterRankItemList().empty());
        EXPECT_FALSE(RankRecordShown(Screen()->p_noDataLabel()));
        EXPECT_TRUE(RankRecordShown(page->p_recordObject()));
        EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Profile);
        // An answer of this kind keeps the player on the page, unlike a request that ends with no
        // result, which the last test covers.
        EXPECT_EQ(Screen()->p_curPart(), ZuE_UI_PART::L_Profile_RankRecord);
    }
}

TEST_F(RankRecordTest, TheListKeepsTheServersOrderAndAPressOpensThatRowsRecord) {
    ZuUIL_ProfilePart_RankRecord* page = Open(League::FOX5);
    ASSERT_NE(page, nullptr);
    // Lets the server's own answer arrive first, so it cannot overwrite the result handed in
    // below.
    ASSERT_TRUE(StepUntil([&] { return !page->p_characterRankItemList().empty(); }));

    AllBattleRecordResult result;
    result.battleRecord.characterKill = 3;
    // Five rows, unsorted by plays, with one of mode 20 that must vanish. The rest keep their
    // order: classes 33, 31, 34 and 99. The last is missing from the character table but keeps its
    // row.
    result.recordDetailList = {RankRecordRow(30, 33, 5), RankRecordRow(20, 34, 900), RankRecordRow(30, 31, 50),
                               RankRecordRow(30, 34, 1200), RankRecordRow(30, 99, 2)};
    page->OnSeasonRecord(&result, nullptr);
    engine.Step(0.01f);
    const auto rows = Rows(page);
    ASSERT_EQ(rows.size(), 4u);
    std::vector<std::string> names, counts;
    for (const auto* row : rows) {
        names.push_back(row->p_nameLabel()->Text());
        counts.push_back(row->p_playCountLabel()->Text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Oskar", "Wren", "Birch", ""})) << "no sorting by play count";
    EXPECT_EQ(counts, (std::vector<std::string>{"5회", "50회", "1,200회", "2회"}));
    EXPECT_EQ(rows[3]->p_characterTexture()->MainTexture(), nullptr) << "a class the table lacks has no picture";
    // Item 1 is the play count cell. The ranked rows add up to 5 + 50 + 1200 + 2 = 1257; counting
    // the mode 20 row as well would give 2,157.
    EXPECT_EQ(page->p_recordItemList()[1]->p_countLabel()->Text(), "1,257") << "the cells sum the ranked rows";

    auto* popup = ZuUIPopupManager::Instance().p_recordDetail();
    ASSERT_NE(popup, nullptr);
    rows[1]->OnClickItem();
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    EXPECT_EQ(popup->p_playCountLabel()->Text(), "50회");
    // Pressed without closing the popup first, so this checks that an open popup is filled again
    // instead of ignoring the press.
    rows[2]->OnClickItem();
    EXPECT_EQ(popup->p_playCountLabel()->Text(), "1,200회") << "an open popup shows the next row";

    // An item with no row bound ignores the press.
    popup->Close();
    // One second of frames lets the closing finish, since the last check needs the popup to be
    // inactive before the unbound item is pressed.
    for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    auto* unbound = ZuUIManager::Instance().CreateUI<ZuUIL_ProfileCharacterRankItem>(
        page->gameObject(), ZuUIL_ProfileCharacterRankItem::TEMPLATE_NAME, true);
    ASSERT_NE(unbound, nullptr);
    // The item receives its row as a std::any. A value of another type must leave it without a row
    // rather than fail, and the press then opens nothing.
    unbound->SetData(std::any(std::string("not a row")));
    unbound->OnClickItem();
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(RankRecordTest, TheTitleTipShowsOnceWhileOpenAndNotAfterLeavingThePage) {
    // The tip box is built by hand and registered as the global one, so the page's tip has a place
    // to appear and the test can look into its message queue.
    pf::SceneObject* tipObject = pf::SceneObject::Create("UIG_TooltipBox");
    ZuUIG_ToolTipBox::BuildTemplate(*tipObject);
    auto* tip = tipObject->GetComponent<ZuUIG_ToolTipBox>();
    ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_TooltipBox, tip);
    engine.Step(0.1f);
    LocalizationDB::localData[ZuUIL_ProfilePart_RankRecord::TIP_TEXT] = "Your ranked characters";

    ASSERT_NE(Open(League::FOX5), nullptr);
    // Chosen again while shown: still one subscription.
    Screen()->p_partRankRecord()->_ChangePart();
    Screen()->OnClickTitleTipButton();
    engine.Step(0.01f);
    ASSERT_TRUE(tipObject->ActiveSelf());
    auto* message = ZuObjectFinder::FindComponent<pf::ui::Label>(tipObject, "Label_Message", false);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Text(), "Your ranked characters");
    // The first message is on show and a second would wait in the queue, so an empty queue after
    // one press proves that choosing the page twice did not subscribe it twice.
    EXPECT_TRUE(tip->p_msgQueue().empty());
    Screen()->OnClickTitleTipButton();
    EXPECT_TRUE(tip->p_msgQueue().empty()) << "no second copy while the tip is open";

    tip->Close();
    // The tip has to be fully closed before the page is left, or the final check could not tell an
    // old tip from a new one.
    for (int i = 0; i < 20; ++i) engine.Step(0.05f);
    ASSERT_FALSE(tipObject->ActiveSelf());
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_LeagueInfo);
    engine.Step(0.01f);
    // The button belongs to the screen and still works on the other page. What must be gone is the
    // rank record page's subscription to it, dropped on leaving.
    Screen()->OnClickTitleTipButton();
    engine.Step(0.01f);
    EXPECT_FALSE(tipObject->ActiveSelf()) << "the page left, its tip went with it";
}

TEST_F(RankRecordTest, ARequestEndingWithNothingReturnsToTheProfilePageOnlyWhileThePageIsShown) {
    ZuUIL_ProfilePart_RankRecord* page = Open(League::FOX5);
    ASSERT_NE(page, nullptr);
    // Waits out the real request, so the only late end in this test is the one raised by hand
    // below.
    ASSERT_TRUE(Answered());
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_LeagueInfo);
    engine.Step(0.01f);
    // Neither result nor error: the request ended with nothing. It is raised on a page no longer
    // on show, and the player must stay where they are.
    page->OnSeasonRecord(nullptr, nullptr);
    EXPECT_EQ(Screen()->p_curPart(), ZuE_UI_PART::L_Profile_LeagueInfo) << "a late end moves nobody";

    page = Open(League::FOX5);
    // The same call with the page on show now leads back to the profile's first page, so being
    // shown is what decides.
    page->OnSeasonRecord(nullptr, nullptr);
    engine.Step(0.01f);
    EXPECT_EQ(Screen()->p_curPart(), ZuE_UI_PART::L_Profile_Profile);
}

} // namespace
