// The skin collection screen as the UI manager opens it on the theme tab,
// against the development server's collections of a fresh player: the
// lists and their order, the progress, the claim and its red dots, the filter
// reset, the story behind a fade, and the rows' icons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_ThemeCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection_ThemeItem.h"
#include "features/shop/ShopRegistration.h"
#include "features/social/SocialRegistration.h"
#include "core/app/ZuObjectFinder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/features_characters/SkinCollectionWorld.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Theme = ZuUIL_SkinCollectionPart_ThemeCollection;
using SkinFilter = Theme::ZuE_SkinFilteringType;
using Row = ZuUIL_SkinCollection_ThemeItem;

// Notes the fades; FadeOut goes on at once.
class RecordingFade : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::IFadeScreen {
public:
    // Runs the callback before it returns, so code chained behind a fade has finished by the time
    // the click that began it comes back, and a test needs no engine step. std::to_string writes a
    // float with six decimals: 0.5 is noted as "in 0.500000".
    void FadeIn(float, float duration, Callback next) override {
        steps.push_back("in " + std::to_string(duration));
        if (next) next();
    }
    void FadeOut(float, float duration, Callback next) override {
        steps.push_back("out " + std::to_string(duration));
        if (next) next();
    }
    // One log in order of arrival. The story test adds its own "story" entry here, so a single
    // comparison shows that the story ran between the two fades.
    std::vector<std::string> steps;
};

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// membership.
std::vector<int> Codes(const std::vector<Duskwarden::Model::UserCollection>& list) {
    std::vector<int> out;
    for (const auto& entry : list) out.push_back(entry.collection);
    return out;
}

// Signs in a fresh user and installs the collection tables for each test. A test then sets the
// server's list with SetCollections and opens the screen, in that order, because an open screen
// goes on showing the list it was given.
class SkinCollectionScreenTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        detailtest::LoadCharacterScreens();
        SignInFreshUser();
        // The server's table has 1 (two skins) and 2 (two skins); the client's
        // adds 3 (one skin) and 9 (eight skins), which the server lists only
        // when a test sets them.
        skincollectiontest::InstallTables({{1, {101, 201}},
                                           {2, {202, 103}},
                                           {3, {301}},
                                           {9, {101, 102, 103, 201, 202, 301, 101, 102}}});
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        // Registered under the id of the global fade, so the screen's fades end up in this
        // object's steps and not in a real fade screen.
        fade = pf::SceneObject::Create("UIG_FadeInOut")->AddComponent<RecordingFade>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_FadeInOut, fade);
    }
    // The tables, the texts and the build list are static and outlive the fixture; left in place
    // they would leak into the next test of the same process. They go before the base class is
    // torn down.
    void TearDown() override {
        ZuUIPopupManager::Instance().Clear();
        LocalizationDB::localData.clear();
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
        RestSessionTest::TearDown();
    }

    // The list is pasted into the request body as it stands, so it must be a valid JSON array. In
    // an entry scd is the collection's code, vl the number of skins reached and rwd whether the
    // reward was taken; without rwd the reward counts as not taken.
    void SetCollections(const std::string& list) {
        dwtest::DevControl(*server, "/_dev/collections",
                           R"({"userNum": )" + std::to_string(userNum) + R"(, "collections": )" + list + "}");
    }
    // The claims the server granted, or (requests) those that arrived.
    int ServerClaims(bool requests = false) {
        // Searches the reply as text. The key carries its quotes, colon and space, so "claims"
        // cannot match inside "claimRequests", and std::stoi stops at the first character after
        // the digits. A missing key gives -1, which no test can mistake for a count of 0.
        const std::string reply =
            dwtest::DevControl(*server, "/_dev/collections?userNum=" + std::to_string(userNum));
        const std::string key = requests ? "\"claimRequests\": " : "\"claims\": ";
        const auto at = reply.find(key);
        return at == std::string::npos ? -1 : std::stoi(reply.substr(at + key.size()));
    }

    // Opens the screen on the theme tab and waits for the list.
    Theme* Open() {
        // The list arrives from the server after the scene change, hence the wait. As the wait
        // ends on a non-empty list, a test with no collections cannot use this helper. The checks
        // are EXPECTs because a gtest ASSERT cannot stand in a function that returns a value;
        // callers assert on the pointer instead.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection,
                                            ZuE_UI_PART::L_SkinCollection_ThemeCollection);
        ZuUIL_SkinCollection* screen = ZuUIManager::Instance().p_skinCollection();
        EXPECT_NE(screen, nullptr);
        Theme* theme = screen ? screen->p_partThemeCollection() : nullptr;
        EXPECT_NE(theme, nullptr);
        if (theme) { EXPECT_TRUE(StepUntil([&] { return !theme->p_listAllCollection().empty(); })); }
        return theme;
    }
    std::string Label(Theme* theme, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(theme->gameObject(), name, false);
        return label ? label->Text() : "<none>";
    }
    // Finds the row by its collection code, not by position, since the order changes with progress
    // and claims. Look the row up again after the list has been laid out anew.
    Row* RowOf(Theme* theme, int code) {
        const auto rows = theme->p_scrollView()->GetItemList<Row>(true);
        if (!rows) return nullptr;
        for (Row* row : *rows)
            if (row->p_data() && row->p_data()->collection == code) return row;
        return nullptr;
    }
    // Needs the screen to have been opened, as the screen pointer is used directly.
    bool ThemeDot() {
        pf::SceneObject* dot = ZuUIManager::Instance().p_skinCollection()->p_themeRedDot();
        return dot && dot->ActiveSelf();
    }

    dwtest::RecordingMessageBox* box = nullptr;
    RecordingFade* fade = nullptr;
};

TEST_F(SkinCollectionScreenTest, AWaitingRewardSortsFirstCountsAsCompleteAndRaisesTheTabsRedDot) {
    SetCollections(R"([{"scd": 2, "vl": 2, "rwd": true}, {"scd": 3, "vl": 0}, {"scd": 1, "vl": 2}])");
    Theme* theme = Open();
    ASSERT_NE(theme, nullptr);
    // Collection 1 has 2 of 2 skins and no reward taken, so it leads; 3 has 0 of 1 and is in
    // progress; 2 has been claimed and goes last, though the server sent it first.
    EXPECT_EQ(Codes(theme->p_listAllCollection()), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(Codes(theme->p_listCompleteCollection()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Codes(theme->p_listProgressCollection()), (std::vector<int>{3}));
    // The complete list holds claimed and unclaimed collections alike, while this one holds just
    // those with a reward still to take.
    EXPECT_EQ(theme->p_listReward(), (std::vector<int>{1}));
    EXPECT_TRUE(ThemeDot());
    EXPECT_EQ(theme->p_selectTab(), SkinFilter::ALL);
    EXPECT_EQ(Label(theme, "Label_Count"), "2/3");
    // 2 complete of 3 is 0.6667, shown as a percentage with two decimals.
    EXPECT_EQ(Label(theme, "Label_Percentage"), "66.67%");
}

TEST_F(SkinCollectionScreenTest, AnEmptyListShowsNoProgressNeverNaN) {
    SetCollections("[]");
    // Opened by hand because Open waits for a list that has entries. The label "0/0" is the sign
    // that the empty reply has been handled; the share of 0 in 0 must then read as a plain "0%".
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, ZuE_UI_PART::L_SkinCollection_ThemeCollection);
    Theme* theme = ZuUIManager::Instance().p_skinCollection()->p_partThemeCollection();
    ASSERT_TRUE(StepUntil([&] { return Label(theme, "Label_Count") == "0/0"; }));
    EXPECT_EQ(Label(theme, "Label_Percentage"), "0%");
    EXPECT_FALSE(ThemeDot());
}

TEST_F(SkinCollectionScreenTest, AClaimGoesOutOnceAndPutsTheRedDotsOut) {
    SetCollections(R"([{"scd": 1, "vl": 2}, {"scd": 3, "vl": 0}])");
    Theme* theme = Open();
    ASSERT_NE(theme, nullptr);
    ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current();
    // The manager keeps its own reward flag apart from the screen's lists, so a filled screen is
    // no proof that the flag is up; it gets its own wait.
    ASSERT_TRUE(StepUntil([&] { return manager->GetSkinCollectionReward(); })) << "the lobby menu's dot is up";
    Row* row = RowOf(theme, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->p_getRewardLabel()->Text(), "보상받기");
    EXPECT_TRUE(row->p_redDot()->ActiveSelf());

    row->OnClick_Btn_Reward();
    // The engine is not stepped between the two taps, so the answer to the first cannot have been
    // handled yet when the second arrives.
    row->OnClick_Btn_Reward(); // a second tap while the claim is under way
    ASSERT_TRUE(StepUntil([&] { return theme->p_listReward().empty(); }));
    EXPECT_EQ(ServerClaims(), 1);
    // ServerClaims() alone could not show this, as it counts granted claims and a refused
    // duplicate would leave it at 1. The count of arrived requests proves the second tap was
    // stopped on the client.
    EXPECT_EQ(ServerClaims(true), 1) << "the second tap sent nothing";
    EXPECT_FALSE(ThemeDot());
    EXPECT_FALSE(manager->GetSkinCollectionReward());
    EXPECT_EQ(Codes(manager->p_listProgress()), (std::vector<int>{3}));
    // Before the claim the order was 1, 3; with its reward taken, 1 drops behind the unfinished 3.
    EXPECT_EQ(Codes(theme->p_listAllCollection()), (std::vector<int>{3, 1})) << "claimed sorts last";
    row = RowOf(theme, 1); // the list was laid out again in its new order
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->p_data()->rewarded);
    EXPECT_TRUE(row->p_clear()->ActiveSelf());
    EXPECT_FALSE(row->p_reward()->ActiveSelf());
    row->OnClick_Btn_Reward();
    // The condition never holds, so this waits out the full 0.3 and gives a wrongly sent request
    // time to arrive. Without it the count could still be 1 merely because nothing had reached the
    // server yet.
    dwtest::StepUntilReal(engine, [] { return false; }, 0.3);
    EXPECT_EQ(ServerClaims(true), 1) << "a claimed row sends nothing";

    // Counts agree with the server: reopening lists 1 as rewarded.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    Theme* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Codes(again->p_listCompleteCollection()), (std::vector<int>{1}));
    EXPECT_TRUE(again->p_listReward().empty());
}

TEST_F(SkinCollectionScreenTest, ARefusedClaimChangesNothingAndCanBeTriedAgain) {
    SetCollections(R"([{"scd": 1, "vl": 2}])");
    Theme* theme = Open();
    ASSERT_NE(theme, nullptr);
    // Another device claimed it meanwhile: the server refuses.
    SetCollections(R"([{"scd": 1, "vl": 2, "rwd": true}])");
    Row* row = RowOf(theme, 1);
    ASSERT_NE(row, nullptr);
    row->OnClick_Btn_Reward();
    // A refusal leaves the lists as they were, so the end of the row's claiming state is the one
    // change to wait for.
    ASSERT_TRUE(StepUntil([&] { return !row->p_isClaiming(); }));
    EXPECT_FALSE(row->p_data()->rewarded);
    EXPECT_EQ(theme->p_listReward(), (std::vector<int>{1}));
    EXPECT_TRUE(ThemeDot());
    // The reward was marked as taken by setting the list, not through a claim, so the count of
    // granted claims stays at 0.
    EXPECT_EQ(ServerClaims(), 0);
}

TEST_F(SkinCollectionScreenTest, ReturningToTheThemeTabResetsTheFilterToAll) {
    SetCollections(R"([{"scd": 1, "vl": 2}, {"scd": 3, "vl": 0}])");
    Theme* theme = Open();
    ASSERT_NE(theme, nullptr);
    theme->SelectComboBoxItem(dw::EnumObject::Make(SkinFilter::Complete));
    // Collection 1 has 2 of 2 skins and passes the filter; collection 3 has 0 of 1 and does not.
    EXPECT_EQ(Codes(theme->p_shownList()), (std::vector<int>{1}));
    // The combo box hands over a boxed enum. This one holds a ZuE_UI_PART, so the screen has to
    // check the type and not just take over the number inside.
    theme->SelectComboBoxItem(dw::EnumObject::Make(ZuE_UI_PART::None));
    EXPECT_EQ(theme->p_selectTab(), SkinFilter::Complete) << "a value of another type is ignored";

    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, ZuE_UI_PART::L_SkinCollection_SkinCollection);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection,
                                        ZuE_UI_PART::L_SkinCollection_ThemeCollection);
    EXPECT_EQ(theme->p_selectTab(), SkinFilter::ALL);
    // The shown list must follow the filter back: checking the selected tab alone would miss a
    // list still cut down to collection 1.
    EXPECT_EQ(Codes(theme->p_shownList()), (std::vector<int>{1, 3}));
}

TEST_F(SkinCollectionScreenTest, ARowShowsItsFirstSixSkinsAndCountsAllOfThem) {
    // Gives the player class 1 with skin 101 and nothing else, so one of the collection's icons
    // should be lit.
    skincollectiontest::Characters({detailtest::Record(1, Duskwarden::Model::CharacterPurchaseType::FREE, 101)});
    SetCollections(R"([{"scd": 9, "vl": 1}])");
    Theme* theme = Open();
    ASSERT_NE(theme, nullptr);
    Row* row = RowOf(theme, 9);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->p_listSkins().size(), 6u);
    std::vector<bool> dimmed;
    for (const auto& icon : row->p_listSkins()) {
        EXPECT_TRUE(icon->gameObject()->ActiveSelf());
        dimmed.push_back(icon->p_dimd()->ActiveSelf());
    }
    EXPECT_EQ(dimmed, (std::vector<bool>{false, true, true, true, true, true})) << "only 101 is owned";
    // Collection 9 repeats 101 and 102 as its seventh and eighth skins. They lie beyond the six
    // icons, yet the total counts them.
    EXPECT_EQ(row->p_gaugeLabel()->Text(), "1 / 8");
    EXPECT_EQ(row->p_getRewardLabel()->Text(), "진행중");
    EXPECT_TRUE(row->p_getButton()->IsGrayScale());
}

TEST_F(SkinCollectionScreenTest, TheStoryOfAClaimedCollectionPlaysBehindAFadeWhenItsScriptIsThere) {
    auto& stories = dwtest::Play<dw::LobbyStories, dwtest::StoriesDouble>();
    std::vector<int> asked, started;
    // Just collection 2 has a script. Each question is noted, so the test can tell a story that
    // was refused from one that was never asked about.
    stories.isValidCollectionStory = [&](std::int32_t code) {
        asked.push_back(code);
        return code == 2;
    };
    stories.startCollectionStory = [&](std::int32_t code, std::function<void()> onEnd) {
        started.push_back(code);
        fade->steps.push_back("story");
        // Ends the story at once, so the fade back in happens inside the same click and the log is
        // complete when OnClick_Btn_Scenario returns.
        onEnd();
    };
    SetCollections(R"([{"scd": 2, "vl": 2, "rwd": true}, {"scd": 3, "vl": 1, "rwd": true}])");
    Theme* theme = Open();
    ASSERT_NE(theme, nullptr);
    Row* withScript = RowOf(theme, 2);
    Row* without = RowOf(theme, 3);
    ASSERT_TRUE(withScript && without);
    EXPECT_TRUE(withScript->p_scenario()->ActiveSelf());
    without->OnClick_Btn_Scenario();
    // Without a script neither the story nor the fade may start; a fade out with no story behind
    // it would have nothing to bring the screen back.
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(fade->steps.empty());
    withScript->OnClick_Btn_Scenario();
    // One question per click, in click order. It also shows that opening the screen and drawing
    // the rows asked nothing.
    EXPECT_EQ(asked, (std::vector<int>{3, 2}));
    EXPECT_EQ(started, (std::vector<int>{2}));
    EXPECT_EQ(fade->steps, (std::vector<std::string>{"out 0.500000", "story", "in 0.500000"}));
}

} // namespace
