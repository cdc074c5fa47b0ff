// The expedition's guide pages: once per player, a 5 s count before the
// close button, the close callback, frame by frame (1/60 s a frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::PvE::ZuUIP_TutorialGuideUI;
using Guide = ZuUIP_TutorialGuideUI;
using EventId = Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using ObjId = Duskwarden::PvE::ZuE_OBJECT_ID;

// Plays the scene's part between a request and the guide. Guide::Show only posts a message;
// DeliverToGuide lets the bus run, picks the keys out of what reached the scene and hands them to
// the guide, which then counts frame by frame. Callbacks made by Note append their name to closed,
// so that vector shows which ones ran and in what order. Show, IsPlaying and the completion marks
// are static or kept per player, so they do not hang on the one guide object.
class GuideTest : public dwtest::NoticeSceneFixture {
protected:
    // A player is signed in before anything else, because Show refuses when there is none. The
    // guide must be active for its Start to run in the step, and is hidden afterwards so that a
    // page has to bring it up.
    GuideTest() {
        SignIn("Ari");
        guide = Build("UI/Test_TutorialGuideUI", Guide::BuildTemplate)->GetComponent<Guide>();
        Step(); // Start: the guide initialises
        guide->SetActive(false);
    }

    // Acts as the scene does for SHOW_TUTORIAL_GUIDE_UI: the posted keys go
    // to the guide, in order.
    std::vector<std::string> DeliverToGuide() {
        Step(); // the bus dispatches
        // Only messages with the right event and sender, whose first parameter is a string, count
        // as requests. The keys are copied out because clearing toScene destroys the messages that
        // hold them.
        std::vector<std::string> keys;
        for (const auto& m : toScene)
            if (m.eventId == static_cast<std::int32_t>(EventId::SHOW_TUTORIAL_GUIDE_UI) &&
                m.senderId == static_cast<std::int32_t>(ObjId::SCENE_UI) && !m.param.empty())
                if (const std::string* key = m.param[0].TryValue<std::string>()) keys.push_back(*key);
        toScene.clear();
        for (const std::string& key : keys) guide->ShowTutorial(key);
        // An empty result tells a test that Show posted nothing.
        return keys;
    }
    std::string Count() const { return guide->p_countLabel()->Text(); }
    // True only if the button and all its parents are active, so a hidden guide counts as not
    // showing it.
    bool CloseShown() const { return guide->p_closeButton()->ActiveInHierarchy(); }
    static bool Completed(const char* key) { return ZuUserConfig::Instance().GetPvECompleteTutorial(key); }
    Guide::Callback Note(const std::string& name) {
        return [this, name] { closed.push_back(name); };
    }

    // Not owned. Tests that destroy the guide must not use the pointer afterwards.
    Guide* guide = nullptr;
    std::vector<std::string> closed;
};

TEST_F(GuideTest, ThePageCountsFiveToZeroAndItsCloseButtonComesAFrameLater) {
    ASSERT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_SEARCH, Note("search")));
    EXPECT_EQ(DeliverToGuide(), std::vector<std::string>{"PVE_TUTORIAL_SEARCH"});
    EXPECT_TRUE(Guide::IsPlaying);
    EXPECT_TRUE(guide->Page("PVE_TUTORIAL_SEARCH")->ActiveInHierarchy());
    EXPECT_FALSE(guide->Page("PVE_TUTORIAL_BATTLE")->ActiveInHierarchy());

    // One entry per frame, the first one the frame the page came up in.
    std::vector<std::string> counts{Count()};
    std::vector<bool> closeShown{CloseShown()};
    // 330 frames are 5.5 s, enough to pass the 5 s count and see what follows it.
    for (int frame = 0; frame < 330; ++frame) {
        Step();
        counts.push_back(Count());
        closeShown.push_back(CloseShown());
    }
    EXPECT_EQ(counts.front(), "5");
    std::size_t zeroAt = 0;
    while (zeroAt < counts.size() && counts[zeroAt] != "0") ++zeroAt;
    ASSERT_LT(zeroAt, counts.size()) << "the count reaches 0";
    // Entry 0 already stands for one frame of the page, so index zeroAt means zeroAt + 1 frames.
    // Five seconds are 300 frames, and the margin allows for one frame of rounding in the summed
    // time.
    EXPECT_NEAR(static_cast<double>(zeroAt + 1) / 60.0, 5.0, 1.5 / 60.0) << "the frame the timer passes 5";
    EXPECT_EQ(counts[zeroAt - 1], "1");
    // The label rounds the remaining time up, so each number stands for 60 frames. The entry 60
    // before the zero lies on the border and is left unchecked, with its neighbours at 59 and 61
    // tested instead.
    EXPECT_EQ(counts[zeroAt - 59], "1") << "1 during the whole last second";
    EXPECT_EQ(counts[zeroAt - 61], "2");
    EXPECT_FALSE(closeShown[zeroAt]);
    EXPECT_TRUE(closeShown[zeroAt + 1]) << "the close button a frame later";
    EXPECT_FALSE(guide->p_timer()->ActiveSelf());
    // The mark is set by the count and not by the close button, which has not been tapped yet.
    EXPECT_TRUE(Completed("PVE_TUTORIAL_SEARCH")) << "written when the count ends";
    EXPECT_TRUE(closed.empty()) << "the page stays until closed";
    EXPECT_TRUE(Guide::IsPlaying);

    Tap(guide->p_closeButton());
    EXPECT_EQ(closed, std::vector<std::string>{"search"});
    EXPECT_FALSE(Guide::IsPlaying);
    EXPECT_FALSE(guide->gameObject()->ActiveSelf());
    EXPECT_FALSE(guide->Page("PVE_TUTORIAL_SEARCH")->ActiveSelf());
}

TEST_F(GuideTest, TheTimerFillFollowsTheCount) {
    ASSERT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_READY, nullptr));
    DeliverToGuide();
    // With the frame in which the page was delivered these make 150 frames. 2.5 s remain, which
    // the label rounds up to 3, and the fill stands at 2.5 / 5 = 0.5.
    Step(149); // 2.5 s in
    EXPECT_EQ(Count(), "3");
    EXPECT_NEAR(guide->p_timerSprite()->FillAmount(), 0.5f, 0.01f);
}

TEST_F(GuideTest, AGuideIsShownOncePerPlayer) {
    ASSERT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_BATTLE, Note("first")));
    DeliverToGuide();
    // Past the 5 s and the extra frame the close button needs; a tap before that would find no
    // button.
    Seconds(5.2f);
    Tap(guide->p_closeButton());
    ASSERT_EQ(closed, std::vector<std::string>{"first"});

    EXPECT_FALSE(Guide::Show(Guide::PVE_TUTORIAL_KEY_BATTLE, Note("again")));
    EXPECT_TRUE(DeliverToGuide().empty()) << "nothing is asked of the scene";
    EXPECT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_READY, nullptr)) << "another guide is its own";
    DeliverToGuide();
    // Closing without waiting is enough here, as this guide has no callback to note.
    guide->Close();

    // The marks belong to the player, so the battle guide that Ari has finished is open again for
    // Bea.
    SignIn("Bea");
    EXPECT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_BATTLE, Note("Bea"))) << "another player sees it";
    DeliverToGuide();
    guide->Close();
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "Bea"})) << "a refused guide never runs its callback";

    dwtest::CoreRoles().Player().signedInPlayer = nullptr;
    EXPECT_FALSE(Guide::Show(Guide::PVE_TUTORIAL_KEY_SEARCH, Note("nobody"))) << "nobody signed in: done";
}

TEST_F(GuideTest, LeavingDuringTheCountShowsThePageAgainNextTime) {
    ASSERT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_EXPEDITION, Note("left")));
    DeliverToGuide();
    // One second short of the full count, so the page is left before the mark is written.
    Seconds(4.0f);
    EXPECT_FALSE(CloseShown());
    guide->Close();
    // Leaving early still runs the callback: the caller waits for the page to go, not for the
    // count to end.
    EXPECT_EQ(closed, std::vector<std::string>{"left"});
    EXPECT_FALSE(Completed("PVE_TUTORIAL_EXPEDITION"));
    EXPECT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_EXPEDITION, nullptr));
}

TEST_F(GuideTest, AGuideDestroyedWithItsPageUpLetsTheEnemiesMoveAgain) {
    ASSERT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_SEARCH, Note("gone")));
    DeliverToGuide();
    Seconds(1.0f);
    ASSERT_TRUE(Guide::IsPlaying);
    pf::DestroyImmediate(guide->gameObject());
    // The flag is static and outlives the object, so the guide has to clear it as it is destroyed.
    // Left set, it would say forever that a page is up.
    EXPECT_FALSE(Guide::IsPlaying);
    EXPECT_TRUE(closed.empty()) << "its caller went with the scene";
}

TEST_F(GuideTest, AKeyWithoutAPageClosesAtOnceAndIsNotMarked) {
    ASSERT_TRUE(Guide::Show("PVE_TUTORIAL_UNKNOWN", Note("unknown")));
    // The callback has already run when this returns: the guide closes inside ShowTutorial,
    // without another frame.
    DeliverToGuide();
    EXPECT_EQ(closed, std::vector<std::string>{"unknown"});
    EXPECT_FALSE(Guide::IsPlaying);
    EXPECT_FALSE(Completed("PVE_TUTORIAL_UNKNOWN"));
}

TEST_F(GuideTest, AReplacedCloseCallbackStillRunsBeforeTheNewOne) {
    ASSERT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_EXPEDITION_CHOICE, Note("choice")));
    // Both requests are posted before either is delivered, so the guide gets the two keys one
    // after the other in the same frame.
    ASSERT_TRUE(Guide::Show(Guide::PVE_TUTORIAL_KEY_BATTLE, Note("battle")));
    DeliverToGuide();
    EXPECT_FALSE(guide->Page("PVE_TUTORIAL_EXPEDITION_CHOICE")->ActiveSelf()) << "one page at a time";
    EXPECT_TRUE(guide->Page("PVE_TUTORIAL_BATTLE")->ActiveSelf());
    Seconds(5.2f);
    Tap(guide->p_closeButton());
    EXPECT_EQ(closed, (std::vector<std::string>{"choice", "battle"}));
    EXPECT_FALSE(Completed("PVE_TUTORIAL_EXPEDITION_CHOICE")) << "the replaced page comes again";
    EXPECT_TRUE(Completed("PVE_TUTORIAL_BATTLE"));
    // A second close finds no callback left to run, so the count of 2 stays.
    guide->Close();
    EXPECT_EQ(closed.size(), 2u) << "run once";
}

TEST_F(GuideTest, EachPageShowsItsTexts) {
    struct Case {
        const char* key;
        const char* label;
        const char* text;
    };
    // Label and text numbers need not match: on the expedition page Label_03 shows text 4 and
    // Label_04 shows text 3.
    const Case cases[] = {
        {"PVE_TUTORIAL_EXPEDITION", "Label_03", "PVE_TUTORIAL_EXPEDITION_4"},
        {"PVE_TUTORIAL_EXPEDITION", "Label_04", "PVE_TUTORIAL_EXPEDITION_3"},
        {"PVE_TUTORIAL_EXPEDITION", "Label_05", "PVE_TUTORIAL_EXPEDITION_5"},
        {"PVE_TUTORIAL_EXPEDITION_CHOICE", "Label_03", "PVE_TUTORIAL_EXPEDITION_CHOICE_3"},
        {"PVE_TUTORIAL_READY", "Label_01", "PVE_TUTORIAL_READY_1"},
        {"PVE_TUTORIAL_SEARCH", "Label_02", "PVE_TUTORIAL_SEARCH_2"},
        {"PVE_TUTORIAL_BATTLE", "Label_05", "PVE_TUTORIAL_BATTLE_5"},
    };
    // The texts are set before the guide is built. The fixture's own guide has already read its
    // labels, so it could not show them.
    for (const Case& c : cases) Text(c.text, std::string("text of ") + c.text);
    // A fresh guide reads the texts as it initialises.
    auto* fresh = Build("UI/Test_TutorialGuideUI", Guide::BuildTemplate)->GetComponent<Guide>();
    fresh->Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.label);
        pf::SceneObject* page = fresh->Page(c.key);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->ActiveSelf()) << "all pages start hidden";
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(page, c.label, false);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), std::string("text of ") + c.text);
    }
}

TEST_F(GuideTest, TheBattlesGuideRunsItsCloseActionOnceClosedAndTellsWhileItIsUp) {
    bool started = false;
    ASSERT_TRUE(Guide::Show("PVE_TUTORIAL_BATTLE", [&] { started = true; }));
    DeliverToGuide();
    EXPECT_TRUE(Guide::IsPlaying) << "the enemies hold still";
    Seconds(5.2f);
    EXPECT_FALSE(started);
    Tap(guide->p_closeButton());
    EXPECT_TRUE(started);
    EXPECT_FALSE(Guide::IsPlaying);
    // This callback would set started back to false. That it stays true shows the refused callback
    // was not run.
    EXPECT_FALSE(Guide::Show("PVE_TUTORIAL_BATTLE", [&] { started = false; }));
    EXPECT_TRUE(started);
}

TEST_F(GuideTest, WithoutAGuideInTheSceneTheCallerCarriesOn) {
    guide->transform()->SetParent(nullptr, false);
    pf::DestroyImmediate(guide->gameObject());
    bool ran = false;
    // This key was never completed for the player, so the refusal comes from the missing guide
    // alone. The callback is not run either; the return value is all the caller gets to go on.
    EXPECT_FALSE(Guide::Show(Guide::PVE_TUTORIAL_KEY_BATTLE, [&] { ran = true; }));
    // A frame passes so that a message posted in spite of the refusal would show up in toScene.
    Step();
    EXPECT_TRUE(toScene.empty());
    EXPECT_FALSE(ran);
}

} // namespace
