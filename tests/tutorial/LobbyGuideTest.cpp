// The lobby guides to the class battle tutorials, the expedition guide, the
// nickname-ticket guide and the combat-training guide, placed by the real
// tutorial manager over stand-ins of the lobby screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "tests/tutorial/LobbyTutorialFixture.h"
#include "tutorial/scripted/ZuTutorialUI_AdvancedGuides.h"
#include "tutorial/scripted/ZuTutorialUI_FeatureGuides.h"

namespace {

using lobbytutorial::LobbyTutorialFixture;

// Keys the fixture hands to the manager to look up, start and query a tutorial. Start gives null
// when the manager finds no tutorial for the key.
constexpr int kFirstGuide = 6;
constexpr int kSecondGuide = 7;
constexpr int kTicketGuide = 8;
constexpr int kExpeditionGuide = 9;
constexpr int kCombatGuide = 10; // no table entry names it: a test adds one

// Lays out the path the guides walk: the lobby button, then tabs and buttons inside the game ready
// screen. Tests add the controls that only their own guide needs.
class LobbyGuideTest : public LobbyTutorialFixture {
protected:
    void SetUp() override {
        // Must come first: it creates uiRoot, which Object uses as the parent when none is given.
        LobbyTutorialFixture::SetUp();
        // Stands under uiRoot, not under gameReady, so it outlives the screen when a test destroys
        // that.
        Button("Btn_GameReady");
        gameReady = Screen(ZuE_UI_SCENE::L_GameReady, "UIL_GameReady");
        Button("UIL_Tab_02", gameReady);
        Button("UIL_Tab_03", gameReady);
        Button("Btn_AdvancedTutorial", gameReady);
        Button("Btn_Main_01", Object("Grid_Btn_Normal", gameReady));
    }
    // Fills in only the nickname and experience, the two values these tests vary. Called before
    // Start, so the guide finds them when it begins.
    void SignIn(const std::string& nickname, int researcherExp = 0) {
        auto user = std::make_shared<Duskwarden::Model::User>();
        user->nickname = nickname;
        user->researcherExp = researcherExp;
        ZuPlayerInfo::Create().Initialize({}, *user);
    }
    // Presses the copy of the source and waits the step change's delay.
    void PressCopy(const std::string& name, float delay) {
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // line.
        pf::SceneObject* copy = Copy(name);
        ASSERT_NE(copy, nullptr) << name << " is not shown";
        ASSERT_TRUE(Pressable(copy)) << name;
        Press(copy);
        // Together with the three frames below, the wait is a little longer than the delay: 0.3 s
        // gives 15 + 3 frames of 0.02 s, 0.36 s in all.
        Seconds(delay);
        // The next step's messages show a frame after it starts.
        Frames(3);
    }
    // The loops that call Initialize again also call this again afterwards, so the entry is there
    // whatever Initialize did to the list.
    void AddCombatGuide() {
        manager().AddTutorial(ZuTutorialData(kCombatGuide, "TutorialUI_CombatTrainingGuide", {}));
    }

    pf::SceneObject* gameReady = nullptr;
};

TEST_F(LobbyGuideTest, AGuideWhoseBattleIsClearedOrAnExperiencedResearcherIsRecordedWithoutShowing) {
    struct Case {
        int key;
        std::vector<int> cleared;
        int researcherExp;
    };
    // Each case adds just what rules its guide out: code 201 for the first, 202 for the second,
    // and experience of 1 with nothing cleared for the combat guide.
    const std::vector<Case> cases = {
        {kFirstGuide, {101, 201}, 0},
        {kSecondGuide, {101, 201, 202}, 0},
        {kCombatGuide, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Stored preferences go before the manager is initialised, so completion recorded in one
        // round can't decide the next.
        pf::PlayerPrefs::DeleteAll();
        manager().Initialize();
        AddCombatGuide();
        ClearOnServer(c.cleared);
        SignIn("Mira", c.researcherExp);
        EXPECT_EQ(Start(c.key), nullptr);
        // Null from Start could also mean that the guide was not found or Run refused it; the
        // completion record tells those apart.
        EXPECT_TRUE(Done(c.key));
        EXPECT_EQ(Running(), nullptr);
    }
    // Not yet cleared, a new researcher: each guide runs.
    for (int key : {kFirstGuide, kSecondGuide, kCombatGuide}) {
        SCOPED_TRACE(key);
        pf::PlayerPrefs::DeleteAll();
        manager().Initialize();
        AddCombatGuide();
        // Neither 201 nor 202 is cleared here, so one setting lets both battle guides run.
        ClearOnServer({101});
        SignIn("Mira", 0);
        ASSERT_NE(Start(key), nullptr);
        EXPECT_FALSE(Done(key));
        // Ended by hand, since no one walks it to its last step, so the next key doesn't start
        // beside a running guide.
        manager().EndTutorial(key);
        Frames(1);
    }
}

TEST_F(LobbyGuideTest, TheFirstGuideHoldsTheGameReadyCopyUntilItsThirdMessageAndWalksToTheStartButton) {
    ClearOnServer({101});
    ASSERT_NE(Start(kFirstGuide), nullptr);
    EXPECT_TRUE(Shows("tutorial2_lobby_guide_001"));
    EXPECT_EQ(Copy("Btn_GameReady"), nullptr) << "the copy comes with the second message";
    NextMessage();
    EXPECT_TRUE(Shows("tutorial2_lobby_guide_002"));
    ASSERT_NE(Copy("Btn_GameReady"), nullptr);
    // Pressable needs an enabled collider on an active object, so a copy can be visible and still
    // fail it.
    EXPECT_FALSE(Pressable(Copy("Btn_GameReady"))) << "held until the third message";
    NextMessage();
    EXPECT_TRUE(Shows("tutorial2_lobby_guide_003"));
    EXPECT_TRUE(Pressable(Copy("Btn_GameReady")));

    PressCopy("Btn_GameReady", 0.3f);
    EXPECT_EQ(clicks, std::vector<std::string>{"Btn_GameReady"}) << "the copy runs the button's own click";
    // 0.7 s plus the helper's three frames is 38 frames, 0.76 s, just short of the step's 0.8 s.
    // The 0.1 s further down adds five frames and reaches 0.86 s.
    PressCopy("UIL_Tab_03", 0.7f);
    EXPECT_EQ(Copy("Btn_AdvancedTutorial"), nullptr) << "the tab step waits 0.8 s";
    Seconds(0.1f);
    PressCopy("Btn_AdvancedTutorial", 0.3f);
    ASSERT_NE(Copy("Btn_Main_01"), nullptr);
    EXPECT_TRUE(Shows("tutorial2_lobby_guide_004"));
    EXPECT_FALSE(Done(kFirstGuide));
    // Press instead of PressCopy: the last click completes the guide at once, with no frame
    // stepped before Done is checked.
    Press(Copy("Btn_Main_01"));
    EXPECT_TRUE(Done(kFirstGuide));
    // Comparing the whole list also catches a source clicked twice or out of order.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Btn_GameReady", "UIL_Tab_03", "Btn_AdvancedTutorial", "Btn_Main_01"}));
}

// A guide's messages stand at the bottom of the screen, drawn in by 10 units
// from its edge (the box 220 high on the 720-unit design screen), whatever
// a new list of messages did to the box's place; the copies of the buttons
// the guide points at stay clear of it.
TEST_F(LobbyGuideTest, AGuidesMessagesStandAtTheBottomOfTheScreen) {
    ClearOnServer({101});
    ASSERT_NE(Start(kFirstGuide), nullptr);
    ASSERT_TRUE(Shows("tutorial2_lobby_guide_001"));
    ASSERT_NE(Box(), nullptr);
    // With the origin at mid-screen the bottom edge is at -360; drawn in by 10 it is -350, and
    // half the box's 220 puts the centre at -350 + 110 = -240.
    EXPECT_EQ(Box()->transform()->LocalPosition(), pf::Vector3(0.f, -240.f, 0.f));
    NextMessage();
    EXPECT_EQ(Box()->transform()->LocalPosition(), pf::Vector3(0.f, -240.f, 0.f)) << "the next message of the list";
}

TEST_F(LobbyGuideTest, TheSecondGuidesCopyIsPressableAsSoonAsItShows) {
    ClearOnServer({101, 201});
    ASSERT_NE(Start(kSecondGuide), nullptr);
    EXPECT_TRUE(Shows("tutorial3_lobby_guide_001"));
    NextMessage();
    EXPECT_TRUE(Shows("tutorial3_lobby_guide_002"));
    // One message earlier than in the first guide, where the copy still waits at this point.
    EXPECT_TRUE(Pressable(Copy("Btn_GameReady")));
    PressCopy("Btn_GameReady", 0.3f);
    PressCopy("UIL_Tab_03", 0.8f);
    PressCopy("Btn_AdvancedTutorial", 0.3f);
    EXPECT_TRUE(Shows("tutorial3_lobby_guide_003"));
    Press(Copy("Btn_Main_01"));
    EXPECT_TRUE(Done(kSecondGuide));
}

TEST_F(LobbyGuideTest, AGuideWhoseGameReadyScreenIsNotLoadedEndsAtThatStep) {
    // The lobby button remains, so the guide starts normally and only meets the missing screen
    // when that button's copy is pressed.
    pf::DestroyImmediate(gameReady);
    ClearOnServer({101, 201});
    ASSERT_NE(Start(kSecondGuide), nullptr);
    NextMessage();
    PressCopy("Btn_GameReady", 0.3f);
    EXPECT_TRUE(Done(kSecondGuide)) << "as a missing control ends it";
    EXPECT_EQ(Running(), nullptr);
    Frames(5);
    EXPECT_EQ(Copy("UIL_Tab_03"), nullptr) << "no tab of the same name is looked for elsewhere";
}

TEST_F(LobbyGuideTest, TheExpeditionGuideNamesThePlayerAndShowsTheThreeDifficultiesBeforeTheStart) {
    SignIn("Mira");
    pf::SceneObject* pve = Object("Part_PvE", gameReady);
    for (const char* name : {"Easy", "Normal", "Hard", "Button_Start"}) Button(name, pve);
    ClearOnServer({101});
    ASSERT_NE(Start(kExpeditionGuide), nullptr) << ::testing::PrintToString(errors);
    EXPECT_TRUE(Shows("PVE_TUTORIAL_GUIDE_START_1"));
    EXPECT_FALSE(Pressable(Copy("Btn_GameReady")));
    NextMessage();
    EXPECT_TRUE(Pressable(Copy("Btn_GameReady")));
    PressCopy("Btn_GameReady", 0.3f);
    PressCopy("UIL_Tab_02", 0.8f);
    // Shows compares with the unfilled text, so this message is rebuilt here: the name goes in
    // first, then ReplaceJosa runs over the finished sentence.
    EXPECT_EQ(Shown(), Korean::ReplaceJosa(LocalizationDB::StringFormat("PVE_TUTORIAL_GUIDE_MAIN_1", "Mira")));
    NextMessage();
    EXPECT_TRUE(Shows("PVE_TUTORIAL_GUIDE_MAIN_2"));
    NextMessage();
    // Polls for at most 100 frames, 2 s of game time, then the frames below let the message
    // appear.
    ASSERT_TRUE(Until([&] { return Copy("Easy") != nullptr; }));
    Frames(3);
    auto* guide = dynamic_cast<ZuTutorialUI_PVEGuide*>(Running());
    ASSERT_NE(guide, nullptr);
    // The root is the source part in the screen itself, not a copy of it.
    EXPECT_EQ(guide->p_root(), pve);
    for (const char* name : {"Easy", "Normal", "Hard"}) {
        ASSERT_NE(Copy(name), nullptr) << name;
        EXPECT_FALSE(Pressable(Copy(name))) << name << " is shown for reading only";
    }
    EXPECT_TRUE(Shows("PVE_TUTORIAL_GUIDE_MAIN_3"));
    NextMessage();
    ASSERT_TRUE(Until([&] { return Copy("Button_Start") != nullptr; }));
    // Until stops on the first frame that has the copy, so it is seen still held; stepping more
    // frames before this check would miss that state.
    EXPECT_FALSE(Pressable(Copy("Button_Start"))) << "held until its message shows";
    Frames(3);
    EXPECT_TRUE(Shows("PVE_TUTORIAL_GUIDE_MAIN_4"));
    EXPECT_TRUE(Pressable(Copy("Button_Start")));
    Press(Copy("Button_Start"));
    EXPECT_TRUE(Done(kExpeditionGuide));
}

TEST_F(LobbyGuideTest, TheNicknameTicketGuideFocusesTheTicketOrEndsWhenTheCollectionHasNone) {
    pf::SceneObject* lobby = Screen(ZuE_UI_SCENE::L_Lobby, "UIL_Lobby");
    Button("BTN_Collection", lobby);
    pf::SceneObject* collection = Screen(ZuE_UI_SCENE::L_Collection, "UIL_Collection");
    for (bool hasTicket : {true, false}) {
        SCOPED_TRACE(hasTicket);
        pf::PlayerPrefs::DeleteAll();
        manager().Initialize();
        // The list is compared whole below, so the first round's entry must not stay in it.
        screens.movedTo.clear();
        // A null item makes the double's MoveCollectionTo return false and keep no callback, which
        // is how the collection reports having no ticket.
        screens.collectionItem = hasTicket ? Button("UIL_CollectionItem 3", collection) : nullptr;
        ClearOnServer({101, 201, 202});
        ASSERT_NE(Start(kTicketGuide), nullptr);
        EXPECT_TRUE(Shows("item_nickchange_lobby_guide_001"));
        NextMessage();
        NextMessage();
        ASSERT_TRUE(Until([&] { return Copy("BTN_Collection") != nullptr; }));
        PressCopy("BTN_Collection", 0.5f);
        // Holds in both rounds, because the double records the request before it looks for the
        // item.
        EXPECT_EQ(screens.movedTo, std::vector<int>{78});
        if (!hasTicket) {
            EXPECT_TRUE(Done(kTicketGuide)) << "no ticket: the guide ends instead of waiting for good";
            EXPECT_EQ(Running(), nullptr);
            continue;
        }
        EXPECT_EQ(Copy("UIL_CollectionItem 3"), nullptr) << "nothing is focused before the scroll calls back";
        ASSERT_TRUE(screens.pendingCollection);
        // The double only stores the callback; calling it here plays the end of the scroll and
        // hands the guide the ticket to focus.
        screens.pendingCollection(screens.collectionItem);
        PressCopy("UIL_CollectionItem 3", 0.3f);
        EXPECT_TRUE(Shows("item_nickchange_lobby_guide_003"));
        NextMessage();
        NextMessage();
        // Two taps after message 003 the guide is still open; the third completes it.
        EXPECT_FALSE(Done(kTicketGuide));
        NextMessage();
        Frames(2);
        EXPECT_TRUE(Done(kTicketGuide));
        // Removes the ticket from the screen, so the second round's collection really has none.
        pf::DestroyImmediate(screens.collectionItem);
        Frames(1);
    }
}

TEST_F(LobbyGuideTest, TheCombatTrainingGuideWalksThreeButtonsWithoutMessages) {
    Button("Btn_Combat", gameReady);
    // Zero matters: with experience of 1 this guide is recorded as done without showing.
    SignIn("Mira", 0);
    AddCombatGuide();
    ASSERT_NE(Start(kCombatGuide), nullptr);
    EXPECT_TRUE(Shown().empty());
    PressCopy("Btn_GameReady", 0.3f);
    // 0.3 s is enough after the tab here, while the first guide waits 0.8 s at the same tab.
    PressCopy("UIL_Tab_03", 0.3f);
    EXPECT_FALSE(Done(kCombatGuide));
    Press(Copy("Btn_Combat"));
    EXPECT_TRUE(Done(kCombatGuide));
}

} // namespace
