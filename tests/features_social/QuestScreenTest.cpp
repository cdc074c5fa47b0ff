// The quest screen and its cell, opened through the UI manager in the lobby
// scene against the development server's quests (devserver/routes/quest.py)
// and pass (routes/zovuza_pass.py): the tab an opening selects, the daily
// list's order, the pass and growth tabs' title bar and all-claim button, a
// cell's claim announced through the reward popup, the reward event's three
// messages, the renewal countdown running out into a new fetch, and the
// cell's button, bar and tag by the record.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/QuestDB.h"
#include "features/social/SocialRegistration.h"
#include "features/social/ZuLobbyQuestManager.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "features/social/quests/ZuUIL_Quest.h"
#include "features/social/quests/ZuUIL_QuestPart_Zovuza.h"
#include "features/social/quests/ZuUIL_QuestParts.h"
#include "features/social/quests/ZuUIL_Quest_Item.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_social/SocialScreenTest.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "core/app/ZuObjectFinder.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Tab.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::QuestProgress;
using Duskwarden::Model::QuestSceneType;
using R = Duskwarden::Model::QuestRenewalType;
using Part = ZuE_UI_PART;

// Stands in for the matching UI that the lobby's global UI hands out: it is registered as
// G_LobbyGlobalUI and returns itself from p_matchingUI. A test steers it through the waiting flag,
// and CancelMatch leaves that flag alone, so nothing but the test ends the wait.
class NotMatching : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILobbyGlobalUI, public dw::IMatchingUI {
public:
    dw::IMatchingUI* p_matchingUI() override { return this; }
    bool IsWaiting(bool) override { return waiting; }
    void CancelMatch() override {}
    bool waiting = false;
};

// The expiry is relative to the current time, one day ahead by default. A negative value gives a
// record that has already run out: -10 puts the expiry ten seconds in the past whatever the other
// flags say.
QuestProgress Record(std::int64_t progressId, int questId, R renewal, bool cleared, bool rewarded,
                     double expiresInSeconds = 86400) {
    QuestProgress q;
    q.questProgressId = progressId;
    q.questId = questId;
    q.renewalType = renewal;
    q.cleared = cleared;
    q.rewarded = rewarded;
    q.expireDtm = pf::DateTime::Now().AddSeconds(expiresInSeconds);
    return q;
}

// Reads the object's own active flag, not its parents'. A null object counts as not shown, so
// EXPECT_FALSE(Shown(...)) also passes when a child was not found by name.
bool Shown(pf::SceneObject* object) { return object && object->ActiveSelf(); }

class QuestScreenTest : public dwtest::SocialScreenTest {
protected:
    void SetUp() override {
        SocialScreenTest::SetUp();
        matching = global->AddComponent<NotMatching>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_LobbyGlobalUI, matching);
        LocalizationDB::localData.clear();
        // The quest table is read from the content file, so the ids used below, such as 101, 102
        // or 106, must exist there with the properties the tests rely on. Quest 101, for example,
        // must keep a target of 0.
        const pf::JsonValue table = pf::JsonValue::Parse(dwtest::ReadContentFile("metaData/quest.json"));
        GameDB::set_quest(std::make_shared<QuestDB>(pf::FromJsonValue<QuestDB::Model>(table)));
        SignInFreshUser();
    }
    // The localisation table and GameDB are static and outlive the fixture, so they are emptied
    // here to keep one test's entries from reaching the next.
    void TearDown() override {
        LocalizationDB::localData.clear();
        GameDB::Clear();
        RestSessionTest::TearDown();
    }

    // Takes the inside of a JSON array, that is record objects separated by commas, and splices it
    // in unchecked. In a record qd is the quest id, c and r are cleared and rewarded, rt is the
    // renewal kind and ed the expiry in Unix milliseconds. It changes only the server's side: an
    // open screen shows the new records after its next fetch, so call it before Open or
    // RequestData.
    void SetQuests(const std::string& records) {
        dwtest::DevControl(*server, "/_dev/quest/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "quests": [)" + records + "]}");
    }
    // Opens the screen on the part and waits for its three requests.
    ZuUIL_Quest* Open(Part part) {
        // Counted before the scene change, so that the wait below needs a quest fetch caused by
        // this opening and is not satisfied by an earlier one.
        const int fetched = Received("/quest/all");
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Quest, part);
        ZuUIL_Quest* screen = ZuUIManager::Instance().p_quest();
        EXPECT_TRUE(screen);
        // EXPECT is used because the helper returns a value, and gtest's ASSERT macros work only
        // in functions returning void. On a timeout the test is marked as failed but the screen is
        // still returned.
        EXPECT_TRUE(StepUntil([&] {
            return Received("/quest/all") > fetched && Received("/quest/clear/check") > 0 &&
                   Received("/zovuza/pass/progress/all/" + std::to_string(userNum)) > 0 && !loading->shown;
        }));
        // Only the quest list shows the overlay; the other two may answer after it.
        EXPECT_TRUE(StepUntilAnswered());
        // A few more frames after the last answer let the screen finish drawing before a test
        // reads its cells.
        for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
        return screen;
    }
    // Returns an empty vector when the scroll view has no item list. The pointers refer to cells
    // the view manages, so take them again after a fetch that may redraw the list.
    std::vector<ZuUIL_Quest_Item*> Cells(ZuUIL_Quest* screen) {
        std::vector<ZuUIL_Quest_Item*> cells;
        if (auto items = screen->p_scrollView()->GetItemList<ZuUIL_Quest_Item>(true)) cells = *items;
        return cells;
    }
    static std::vector<int> QuestIds(const std::vector<QuestProgress>& list) {
        std::vector<int> ids;
        for (const auto& q : list) ids.push_back(q.questId);
        return ids;
    }
    // A button counts as enabled when it is not drawn in grey scale; a missing object or missing
    // button component counts as disabled. Visibility is a separate matter: a hidden button may
    // still be enabled, which is why the pass tab test checks both.
    static bool Enabled(pf::SceneObject* button) {
        auto* b = button ? button->GetComponent<ZuUIButton>() : nullptr;
        return b && !b->IsGrayScale();
    }
    // Builds one cell without the screen, under a parent object of its own, so a record can be
    // drawn with no request or list involved. Init comes before SetData, and the record travels
    // inside a std::any that must hold a QuestProgress. Returns null, with the failure recorded,
    // when the template yields no cell.
    ZuUIL_Quest_Item* LoneCell(const QuestProgress& record) {
        auto* cell = ZuUIManager::Instance().CreateUI<ZuUIL_Quest_Item>(pf::SceneObject::Create("Parent"),
                                                                          ZuUIL_Quest::ITEM_TEMPLATE, true);
        EXPECT_TRUE(cell);
        if (!cell) return nullptr;
        cell->Init();
        cell->SetData(std::any(record));
        return cell;
    }

    // Not owned here: the component belongs to the global object it was added to in SetUp.
    NotMatching* matching = nullptr;
};

// The mapping is first checked on its own through the static TabOf, then one opening shows that
// the screen really applies it. Part::None and a part of another screen both fall back to the
// daily tab.
TEST_F(QuestScreenTest, AnOpeningSelectsTheTabOfItsPartOrElseTheDailyTab) {
    const std::vector<std::tuple<Part, std::string>> cases = {
        {Part::L_Quest_Daily, "Tab_Daily"},   {Part::L_Quest_Weekly, "Tab_Weekly"},
        {Part::L_Quest_Zovuza, "Tab_Zovuza"}, {Part::L_Quest_Growth, "Tab_Growth"},
        {Part::None, "Tab_Daily"},            {Part::L_Technology_Season, "Tab_Daily"}};
    for (const auto& [part, tab] : cases) EXPECT_EQ(ZuUIL_Quest::TabOf(part), tab) << static_cast<int>(part);

    ZuUIL_Quest* screen = Open(Part::L_Quest_Growth);
    auto* growth = ZuObjectFinder::FindChild(screen->gameObject(), "Tab_Growth");
    auto* daily = ZuObjectFinder::FindChild(screen->gameObject(), "Tab_Daily");
    // Each tab carries its own Selected child, so the tab opened and the default one are both
    // checked: selecting Growth must not leave Daily marked as well.
    EXPECT_TRUE(Shown(ZuObjectFinder::FindChild(growth, "Selected")));
    EXPECT_FALSE(Shown(ZuObjectFinder::FindChild(daily, "Selected")));
    // The growth tab: no countdown, no list, no all-claim button.
    EXPECT_FALSE(Shown(screen->p_expiredTimeLabel()->gameObject()));
    EXPECT_FALSE(Shown(screen->p_scrollView()->gameObject()));
    EXPECT_FALSE(Shown(screen->p_allReceiveBtn()));
    EXPECT_FALSE(screen->p_countdownRunning());
    EXPECT_EQ(screen->p_titleLabel()->Text(), "QUEST_TITLE_04");
}

TEST_F(QuestScreenTest, TheDailyListPutsDailyEventQuestsFirstThenClaimableInProgressRewardedExpired) {
    // Six records, deliberately out of order. Kind 4 goes first: 106 is claimable and 107 in
    // progress. Then come the kind 1 records: 102 in progress, 101 rewarded, and 1, which is
    // cleared but expired because its ed of 1000 is one second after the epoch. Quest 103 has kind
    // 2 and belongs to the weekly tab, so five cells remain.
    SetQuests(R"({"qpid": 1, "qd": 102, "c": false, "r": false, "rt": 1, "ed": 1893456000000},
                 {"qpid": 2, "qd": 101, "c": true, "r": true, "rt": 1, "ed": 1893456000000},
                 {"qpid": 3, "qd": 1, "c": true, "r": false, "rt": 1, "ed": 1000},
                 {"qpid": 4, "qd": 107, "c": false, "r": false, "rt": 4, "ed": 1893456000000},
                 {"qpid": 5, "qd": 106, "c": true, "r": false, "rt": 4, "ed": 1893456000000},
                 {"qpid": 6, "qd": 103, "c": true, "r": false, "rt": 2, "ed": 1893456000000})");
    ZuUIL_Quest* screen = Open(Part::L_Quest_Daily);
    EXPECT_EQ(QuestIds(screen->p_shownList()), (std::vector<int>{106, 107, 102, 101, 1}));
    EXPECT_EQ(Cells(screen).size(), 5u);
    // The claimable record here is 106, an event quest. No plain daily quest qualifies, since
    // quest 1 is cleared but expired, so the button would be grey if event quests were not counted
    // with the daily ones.
    EXPECT_TRUE(Enabled(screen->p_allReceiveBtn())) << "a daily event quest is claimable";
    EXPECT_TRUE(screen->p_countdownRunning());
    // Looks only for the Korean word for "left", because the amount of time before it changes with
    // the moment the test runs.
    EXPECT_NE(screen->p_expiredTimeLabel()->Text().find("남음"), std::string::npos);
    // The weekly tab's dot follows its page: quest 103 is claimable.
    auto* weeklyTab = ZuObjectFinder::FindChild(screen->gameObject(), "Tab_Weekly");
    EXPECT_TRUE(Shown(ZuObjectFinder::FindChild(weeklyTab, "Sprite_RedDot")));
    auto* growthTab = ZuObjectFinder::FindChild(screen->gameObject(), "Tab_Growth");
    EXPECT_FALSE(Shown(ZuObjectFinder::FindChild(growthTab, "Sprite_RedDot")));
}

TEST_F(QuestScreenTest, ThePassTabWithoutARunningEpisodeHidesTheTitleAndTheAllClaimButton) {
    // The episode is present but its status ss is 0, so this covers a stopped episode rather than
    // a missing one. It must be set before Open, which fetches the pass progress.
    dwtest::DevControl(*server, "/_dev/zovuza_pass/state",
                       R"({"userNum": )" + std::to_string(userNum) +
                           R"(, "progress": [{"es": 3, "pt": 10, "ss": 0, "pa": false, "ed": 1893456000000}]})");
    ZuUIL_Quest* screen = Open(Part::L_Quest_Zovuza);
    EXPECT_FALSE(screen->p_partZovuza()->p_isActiveIsmpass);
    EXPECT_FALSE(Shown(screen->p_titleObj()));
    EXPECT_FALSE(Shown(screen->p_allReceiveBtn()));
    // Hidden and greyed are checked separately: the button must not be claimable even if something
    // else made it visible.
    EXPECT_FALSE(Enabled(screen->p_allReceiveBtn()));
    EXPECT_FALSE(Shown(screen->p_scrollView()->gameObject())) << "the pass page has its own list";
}

TEST_F(QuestScreenTest, ThePassTabWithARunningEpisodeCountsDownAndOffersTheAllClaim) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Zovuza);
    // ASSERT rather than EXPECT, because the next line reads through the optional progress, which
    // must hold a value. The episode comes from the server's own sample, as this test sets no pass
    // state.
    ASSERT_TRUE(screen->p_partZovuza()->p_isActiveIsmpass);
    EXPECT_EQ(screen->p_partZovuza()->p_ismPassProgress->episode, 3);
    EXPECT_TRUE(Shown(screen->p_titleObj()));
    EXPECT_TRUE(Shown(screen->p_allReceiveBtn()));
    EXPECT_TRUE(screen->p_countdownRunning());
}

// Calls the counting method directly with hand-made lists and a hand-made pass progress. No frame
// is stepped after Open, so no answer can replace that progress between the checks.
TEST_F(QuestScreenTest, APassClaimCountsOnlyPastTheEpisodeQuestIdsWhileAnEpisodeRuns) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Daily);
    ZuUIL_QuestPart_Zovuza* page = screen->p_partZovuza();
    std::vector<QuestProgress> list = {Record(1, 20500, R::ZOVUZA_PASS, true, false),
                                       Record(2, 20600, R::ZOVUZA_PASS_DAILY, true, false),
                                       Record(3, 20700, R::ZOVUZA_PASS, false, false)};
    Duskwarden::Model::ZovuzaPassProgress running;
    running.status = 1;
    page->p_ismPassProgress = running;
    // The cleared, unrewarded records are 20500 and 20600, and 20700 is not cleared. With a
    // running episode neither of the first two lies past 20600, so the result is 0 rather than 2.
    EXPECT_EQ(screen->GetQuestClearCount(Part::L_Quest_Zovuza, &list), 0);
    EXPECT_EQ(screen->GetQuestClearCount(Part::L_Quest_Daily, &list), 2) << "the rule is the pass page's only";
    list.push_back(Record(4, 20601, R::ZOVUZA_PASS, true, false));
    // The id limit decides whether the list counts at all, not which records count. As soon as
    // 20601 is claimable, 20500 and 20600 are counted along with it, which gives 3 and not 1.
    EXPECT_EQ(screen->GetQuestClearCount(Part::L_Quest_Zovuza, &list), 3);
    // Back to the list that gave 0 under a running episode. The same two records now count as 2,
    // so the difference comes from the status alone.
    list.pop_back();
    page->p_ismPassProgress->status = 0;
    EXPECT_EQ(screen->GetQuestClearCount(Part::L_Quest_Zovuza, &list), 2) << "a stopped episode";
    page->p_ismPassProgress.reset();
    EXPECT_EQ(screen->GetQuestClearCount(Part::L_Quest_Zovuza, &list), 2) << "no episode";
    // A null list gives 0, so a caller without a fetched list needs no check of its own.
    EXPECT_EQ(screen->GetQuestClearCount(Part::L_Quest_Zovuza, nullptr), 0);
}

TEST_F(QuestScreenTest, ACellsClaimIsAnnouncedThroughTheRewardPopupAndRedrawn) {
    // The translation holds both forms of the Korean object particle, and the text code picks one
    // by the sound before it. 개 ends in a vowel, so "(을)를" becomes "를" and, with 100 filled in,
    // the popup reads "100개를 얻었습니다."
    LocalizationDB::localData["{0}개_를 얻었습니다."] = "{0}개(을)를 얻었습니다.";
    ZuUIL_Quest* screen = Open(Part::L_Quest_Daily);
    ZuUIL_Quest_Item* cell = nullptr;
    // The cell is found by its progress id, 7001 in the server's sample, and not by its position,
    // which depends on the sort order.
    for (ZuUIL_Quest_Item* c : Cells(screen))
        if (c->p_questProgress() && c->p_questProgress()->questProgressId == 7001) cell = c;
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->p_receiveBtnLabel()->Text(), "획득");
    EXPECT_TRUE(Shown(cell->p_redDot()));

    matching->waiting = true;
    cell->ClickReceive();
    // Half a second of frames gives a wrongly sent claim time to reach the server before the count
    // is read; checking straight after the press would prove little.
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    EXPECT_EQ(Received("/quest/clear/7001"), 0) << "nothing is sent while waiting for a match";
    matching->waiting = false;

    // Cleared by hand, so that finding it true afterwards shows that the claim asked for the
    // inventory refresh.
    ZuPlayerInfo::Get().p_invenManager->set_p_isInstantForceRefresh(false);
    cell->ClickReceive();
    auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
    // The popup is looked up again on each pass, and the wait is for its text rather than for the
    // object, since the popup can exist before the claim's answer has filled it.
    ASSERT_TRUE(StepUntil([&] {
        popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
        return popup && !popup->p_info().description.empty();
    }));
    EXPECT_EQ(popup->p_info().description, "100개를 얻었습니다.");
    EXPECT_TRUE(ZuPlayerInfo::Get().p_invenManager->p_isInstantForceRefresh());
    // The list is read only after the popup has its text. The quest is searched by id because a
    // rewarded quest sorts behind those in progress and may have moved.
    const auto& shown = screen->p_shownList();
    const auto claimed = std::find_if(shown.begin(), shown.end(), [](const QuestProgress& q) { return q.questId == 101; });
    ASSERT_NE(claimed, shown.end());
    EXPECT_TRUE(claimed->rewarded) << "redrawn from the reply's record";
}

TEST_F(QuestScreenTest, TheRewardEventShowsTheExpiredBoxThePopupOrTheNothingClaimedBox) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Daily);
    // The reward event is raised by hand, so the three outcomes can be checked without a server
    // answer: first the expired flag with no goods, then neither, then goods without the flag.
    screen->ReceiveReward(true, nullptr);
    EXPECT_EQ(box->Last().message, "미수령 보상을 획득했습니다.");
    screen->ReceiveReward(false, nullptr);
    EXPECT_EQ(box->Last().message, "QUEST_ALL_BTN_SP_01");
    // Taken after the first two calls have each shown a box, so an unchanged count proves that the
    // third call added none.
    const std::size_t boxes = box->shown.size();
    const Goods gold(GoodsType::ASSET, "GOLD", 5);
    screen->ReceiveReward(false, &gold);
    EXPECT_EQ(box->shown.size(), boxes) << "a reward opens the popup, not a box";
    auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
    ASSERT_TRUE(popup);
    // Only the amount is looked for, which keeps the check independent of the wording around it.
    EXPECT_NE(popup->p_info().description.find('5'), std::string::npos);
}

TEST_F(QuestScreenTest, TheAllClaimPressClaimsTheShownKind) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Weekly);
    // The press passes no kind; the screen takes it from the tab on show. The weekly tab must
    // therefore request allClear with 2, the same number that weekly records carry in rt.
    screen->OnClickAllReceive();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    EXPECT_EQ(Received("/quest/allClear/2"), 1);
    EXPECT_EQ(box->Last().message, "QUEST_ALL_BTN_SP_01") << "the server tells something was claimed";
}

TEST_F(QuestScreenTest, ACountdownThatRunsOutFetchesOnceMoreAndAPastRenewalNone) {
    // The device clock moves with the game clock here, so the renewal is
    // reached when the countdown says so.
    pf::ManualWallClock clock{pf::DateTime::UtcNow()};
    // Three and a half seconds, so that the renewal does not fall on a step: after three
    // one-second steps it is still ahead, and the fourth carries the time past it.
    const std::int64_t soon = pf::DateTime::UtcNow().AddSeconds(3.5).ToUnixTimeMilliseconds();
    SetQuests(R"({"qpid": 1, "qd": 102, "c": false, "r": false, "rt": 1, "ed": )" + std::to_string(soon) + "}");
    ZuUIL_Quest* screen = Open(Part::L_Quest_Daily);
    ASSERT_TRUE(screen->p_countdownRunning());
    // Taken after Open, so the opening's own fetch is part of the baseline and the counts below
    // concern only what the countdown causes.
    const int fetched = Received("/quest/all");
    for (int i = 0; i < 3; ++i) {
        engine.Step(1.f);
        clock.Advance(pf::TimeSpan::FromSeconds(1));
    }
    EXPECT_EQ(Received("/quest/all"), fetched) << "not yet";
    engine.Step(1.f);
    clock.Advance(pf::TimeSpan::FromSeconds(1));
    // Compares for exactly one more fetch, and waits for the overlay to go, so the answer has been
    // handled before the quiet period below begins.
    ASSERT_TRUE(StepUntil([&] { return Received("/quest/all") == fetched + 1 && !loading->shown; }));
    // The first quest has expired and the server has not renewed it: no
    // countdown, so no fetch after every fetch.
    for (int i = 0; i < 10; ++i) {
        engine.Step(1.f);
        clock.Advance(pf::TimeSpan::FromSeconds(1));
    }
    EXPECT_FALSE(screen->p_countdownRunning());
    EXPECT_FALSE(loading->shown) << "no request under way";
    EXPECT_EQ(Received("/quest/all"), fetched + 1);
}

// The cases build on each other. The first leaves quest 102 on show; the second has the server
// offer 101 but refuses the fetch, so seeing 102 again proves that the old list was kept.
TEST_F(QuestScreenTest, AFailedRequestOfTheGroupEndsItAndAFailedFetchKeepsTheList) {
    ZuUIL_Quest* screen = Open(Part::L_Quest_Daily);
    // (failing path, the server's daily quest for the next fetch, the list shown after)
    const std::vector<std::tuple<std::string, int, std::vector<int>>> cases = {
        {"/quest/clear/check", 102, {102}}, // the fetch itself went through and redrew
        {"/quest/all", 101, {102}},         // the fetch failed: the list stays
    };
    for (const auto& [path, questId, after] : cases) {
        SCOPED_TRACE(path);
        // Makes the server answer this one path with error 9999. The records are set by a separate
        // call that does not lift the failure.
        dwtest::DevControl(*server, "/_dev/quest/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "fail": {")" + path + R"(": 9999}})");
        SetQuests(R"({"qpid": 1, "qd": )" + std::to_string(questId) +
                  R"(, "c": false, "r": false, "rt": 1, "ed": 1893456000000})");
        const int asked = Received(path);
        // The overlay must be up as soon as the call returns, before a frame is stepped; otherwise
        // the wait below could take a group that has not started for one that has ended.
        screen->RequestData(true);
        EXPECT_TRUE(loading->shown);
        ASSERT_TRUE(StepUntil([&] { return Received(path) > asked && !loading->shown; })) << "the group ended";
        for (int i = 0; i < 3; ++i) engine.Step(1.f / 60.f);
        // A static switch shared by all requests, so a group that failed without restoring it
        // would also affect requests made elsewhere.
        EXPECT_TRUE(ApiErrorHandler::IsReTry) << "the retry dialog is back on";
        EXPECT_EQ(QuestIds(screen->p_shownList()), after);
        // Code 0 lifts the failure again, so the next case fails on its own path alone.
        dwtest::DevControl(*server, "/_dev/quest/state",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "fail": {")" + path + R"(": 0}})");
    }
}

TEST_F(QuestScreenTest, ACellShowsItsButtonBarAndTagByTheRecord) {
    // The key is the text expected on the button and also names the case in a failure message.
    // claimable drives both the red dot and the button's enabled state.
    struct Case {
        QuestProgress record;
        std::string key;
        bool claimable;
    };
    // One record for each state of the button. The first is cleared and unrewarded like the third
    // but ended ten seconds ago: expiry wins, so it reads "만료" and cannot be claimed.
    const std::vector<Case> cases = {
        {Record(1, 101, R::DAILY, true, false, -10), "만료", false},
        {Record(2, 101, R::DAILY, true, true), "완료", false},
        {Record(3, 101, R::DAILY, true, false), "획득", true},
        {Record(4, 102, R::DAILY, false, false), "QUEST_BTN_CONDITION_01", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ZuUIL_Quest_Item* cell = LoneCell(c.record);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->p_receiveBtnLabel()->Text(), c.key);
        EXPECT_EQ(Shown(cell->p_redDot()), c.claimable);
        EXPECT_EQ(Enabled(cell->p_receiveBtn()), c.claimable);
        // The completed mark follows the rewarded flag alone, so a quest that is cleared but not
        // yet claimed does not carry it.
        EXPECT_EQ(Shown(cell->p_clearObj()), c.record.rewarded);
    }
    // Quest 101 counts nothing (target 0): a full bar once cleared, empty before.
    for (const auto& [cleared, value] : std::vector<std::pair<bool, float>>{{true, 1.f}, {false, 0.f}}) {
        // With a target of 0 there is no ratio to draw, so the bar has to come from the cleared
        // flag: 1 when set, 0 when not.
        ZuUIL_Quest_Item* cell = LoneCell(Record(5, 101, R::DAILY, cleared, false));
        EXPECT_FLOAT_EQ(cell->p_progressSlider()->Value(), value);
    }
    ZuUIL_Quest_Item* event = LoneCell(Record(6, 106, R::DAILY_EVENT, false, false));
    EXPECT_TRUE(Shown(event->p_eventTag()));
    // The sprite is the one TagSpriteOf gives for INGAME_ALL in the table below, so this checks
    // the tag drawn on a real cell and the loop checks the mapping itself.
    EXPECT_EQ(event->p_tagSprite()->SpriteName(), "Summary_Tag_2");
    const std::vector<std::tuple<QuestSceneType, std::string>> tags = {
        {QuestSceneType::NONE, "Summary_Tag_Etc"}, {QuestSceneType::LOBBY, "Summary_Tag_Etc"},
        {QuestSceneType::INGAME_ALL, "Summary_Tag_2"}, {QuestSceneType::INGAME_SEOUL, "Summary_Tag_4"}};
    for (const auto& [scene, sprite] : tags) EXPECT_EQ(ZuUIL_Quest_Item::TagSpriteOf(scene), sprite);

    // LoneCell still returns the cell for an unknown quest id; the cell deactivates itself instead
    // of failing, so a record newer than the table does no harm to the list.
    ZuUIL_Quest_Item* missing = LoneCell(Record(7, 424242, R::DAILY, false, false));
    EXPECT_FALSE(missing->gameObject()->ActiveSelf()) << "a quest the table lacks hides its cell";
}

TEST_F(QuestScreenTest, TheOrderIsByKindDescendingThenStateThenQuestId) {
    // In the first four cases the record expected first has the higher quest id, 9 against 1, so
    // sorting by id alone would fail them. The first also sets an unfinished event quest against a
    // claimable daily one, showing that kind outranks state. The fourth puts a rewarded quest
    // before one that expired a second ago.
    const std::vector<std::tuple<QuestProgress, QuestProgress, bool>> cases = {
        {Record(1, 9, R::DAILY_EVENT, false, false), Record(2, 1, R::DAILY, true, false), true},
        {Record(1, 9, R::DAILY, true, false), Record(2, 1, R::DAILY, false, false), true},
        {Record(1, 9, R::DAILY, false, false), Record(2, 1, R::DAILY, true, true), true},
        {Record(1, 9, R::DAILY, true, true), Record(2, 1, R::DAILY, true, false, -1), true},
        {Record(1, 1, R::DAILY, false, false), Record(2, 9, R::DAILY, false, false), true},
        {Record(1, 5, R::DAILY, false, false), Record(2, 5, R::DAILY, false, false), false},
    };
    for (const auto& [a, b, before] : cases) {
        EXPECT_EQ(ZuUIL_Quest::SortQuestProgressCompare(a, b), before) << a.questId << " vs " << b.questId;
        // A sort needs a strict order: if a comes before b, b must not come before a. The last
        // pair has equal kind, state and quest id and must give false; its differing progress ids
        // do not break the tie.
        if (before) {
            EXPECT_FALSE(ZuUIL_Quest::SortQuestProgressCompare(b, a));
        }
    }
}

} // namespace
