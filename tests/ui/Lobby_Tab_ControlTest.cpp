/*
 * Checks a column of tabs in which the selected one is pulled out in front in full colour and the
 * others rest behind in grey. Selecting a tab starts two slides, one for the new tab and one for
 * the tab it replaces, and while the new tab is on its way further presses are dropped. The tests
 * step the engine frame by frame and compare x, depth and colour, then disturb a change by hiding
 * the control or destroying a tab. The column has to be filled with its tabs before the control is
 * initialised, since that is when it collects them.
 */
#include "ui/lobbykit/Lobby_Tab_Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"

namespace {

constexpr float kTabControlFrame = 1.f / 60.f;
const pf::Color kActive = pf::Color::FromColor32({255, 255, 255, 255});
const pf::Color kGrey = pf::Color::FromColor32({165, 165, 165, 255});

class LobbyTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::ui::RegisterUiTypes();
        host = pf::SceneObject::Create("Tabs");
        control = host->AddComponent<Lobby_Tab_Control>();
        column = pf::CreateChild(*host, "Column");
        for (const char* name : {"Tab_Shop", "Tab_Event", "Tab_Skin"}) {
            pf::SceneObject* tab = pf::CreateChild(*column, name);
            // The tabs get differing y values, 0, -50 and -100, and a z of 3, so a slide that
            // touched more than x would show.
            tab->transform()->SetLocalPosition({0.f, float(tabs.size()) * -50.f, 3.f});
            sprites.push_back(tab->AddComponent<pf::ui::Sprite>());
            tabs.push_back(tab);
        }
        // 405 is the depth in front and 399 the one behind.
        control->InitDepthSettingAndXPos(405, 399, column);
    }
    void TearDown() override { pf::Time::Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kTabControlFrame);
    }
    float X(int tab) const { return tabs[tab]->transform()->LocalPosition().x; }
    // The x of each tab after each frame, with repeats of the same x dropped.
    std::vector<std::vector<float>> Slide(int frames) {
        // Positions are read after each frame, so a tab's starting x appears only if it is still
        // there after the first frame. The old tab waits before it moves, and its list begins with
        // its rest at 420; the new tab moves at once, and its list begins with 430.
        std::vector<std::vector<float>> seen(tabs.size());
        for (int f = 0; f < frames; ++f) {
            Frames(1);
            for (std::size_t t = 0; t < tabs.size(); ++t)
                if (seen[t].empty() || seen[t].back() != X(int(t))) seen[t].push_back(X(int(t)));
        }
        return seen;
    }

    pf::Engine engine;
    pf::SceneObject* host = nullptr;
    pf::SceneObject* column = nullptr;
    Lobby_Tab_Control* control = nullptr;
    std::vector<pf::SceneObject*> tabs;
    std::vector<pf::ui::Sprite*> sprites;
};

TEST_F(LobbyTabTest, TheFirstTabStartsInFrontInColourAndPulledOutTheOthersGreyBehind) {
    EXPECT_EQ(control->arrTabBtn.size(), 3u);
    EXPECT_FLOAT_EQ(X(0), 420.f);
    EXPECT_FLOAT_EQ(X(1), 410.f);
    EXPECT_FLOAT_EQ(X(2), 410.f);
    EXPECT_EQ(sprites[0]->GetColor(), kActive);
    EXPECT_EQ(sprites[1]->GetColor(), kGrey);
    EXPECT_EQ(sprites[0]->Depth(), 405);
    EXPECT_EQ(sprites[2]->Depth(), 399);
    EXPECT_FLOAT_EQ(tabs[2]->transform()->LocalPosition().y, -100.f) << "y kept";
    // No entry is set by the initialisation, although the first tab already looks selected.
    EXPECT_EQ(control->arrTabActiveInfo, (std::vector<bool>{false, false, false}));
}

TEST_F(LobbyTabTest, ANewTabSlidesOutToTheFrontAndBackWhileTheOldOneSlidesOutAndBehind) {
    control->SelectTab("Event");
    EXPECT_TRUE(control->IsDoing_Tab_Animation());
    EXPECT_EQ(control->actvieTabNumb, 1);
    EXPECT_EQ(sprites[1]->GetColor(), kActive) << "coloured at once";

    // Frame by frame: the selected tab comes to the front when it reaches 460.
    Frames(2);
    EXPECT_FLOAT_EQ(X(1), 450.f);
    EXPECT_EQ(sprites[1]->Depth(), 399);
    Frames(1);
    EXPECT_FLOAT_EQ(X(1), 460.f);
    // The depth changes at the outermost point, where the tab has been pulled clear, and the next
    // frame drops it back to 420 in one step.
    EXPECT_EQ(sprites[1]->Depth(), 405);
    EXPECT_TRUE(control->IsDoing_Tab_Animation());
    Frames(1);
    EXPECT_FLOAT_EQ(X(1), 420.f);
    // The old tab is still sliding at this moment, so the flag covers only the new tab's half of
    // the change.
    EXPECT_FALSE(control->IsDoing_Tab_Animation()) << "cleared at the selected tab's rest";

    EXPECT_EQ(sprites[0]->GetColor(), kGrey);
    Frames(8);
    EXPECT_FLOAT_EQ(X(0), 410.f);
    EXPECT_EQ(sprites[0]->Depth(), 399);
    EXPECT_FLOAT_EQ(X(2), 410.f) << "the third tab never moves";
}

TEST_F(LobbyTabTest, TheTwoSlidesPassThroughTheirStepsOneAFrame) {
    control->SelectTab("Event");
    const auto seen = Slide(12);
    // Steps of 20 a frame with the last one cut short: 410, 430, 450, then 460 in place of 470,
    // then straight to 420.
    EXPECT_EQ(seen[1], (std::vector<float>{430.f, 450.f, 460.f, 420.f}));
    // The old tab goes out in the same steps but also comes back by them: 460, 440, 420, then 410
    // in place of 400.
    EXPECT_EQ(seen[0], (std::vector<float>{420.f, 440.f, 460.f, 440.f, 420.f, 410.f}));
    EXPECT_EQ(seen[2], (std::vector<float>{410.f}));
}

TEST_F(LobbyTabTest, APressDuringAChangeIsDroppedAndTheSameTabSlidesAgain) {
    control->SelectTab("Skin");
    Frames(1);
    // One frame in, the change to Skin is still running, so this press must leave both the active
    // index and the tab's active entry as they were.
    control->SelectTab("Event");
    EXPECT_EQ(control->actvieTabNumb, 2) << "dropped";
    EXPECT_FALSE(control->arrTabActiveInfo[1]);
    Frames(12);
    EXPECT_FLOAT_EQ(X(1), 410.f);
    EXPECT_FLOAT_EQ(X(2), 420.f);

    // The same tab again: it slides again, and the tab deselected by the last
    // change (the first) is greyed and slides out and in once more.
    control->SelectTab("Skin");
    const auto seen = Slide(12);
    EXPECT_EQ(seen[2], (std::vector<float>{440.f, 460.f, 420.f})) << "from its rest at 420";
    EXPECT_EQ(seen[0], (std::vector<float>{410.f, 430.f, 450.f, 460.f, 440.f, 420.f, 410.f}));
    EXPECT_EQ(sprites[0]->GetColor(), kGrey);
    EXPECT_EQ(sprites[0]->Depth(), 399);
    EXPECT_EQ(sprites[2]->Depth(), 405);
    EXPECT_FALSE(control->IsDoing_Tab_Animation());
}

TEST_F(LobbyTabTest, WithTheControlInactiveBothHalvesTakeEffectAtOnce) {
    // No frame is stepped in this test, so positions, depths and colours must all be final when
    // SelectTab returns.
    host->SetActive(false);
    control->SelectTab("Skin");
    EXPECT_FALSE(control->IsDoing_Tab_Animation());
    EXPECT_FLOAT_EQ(X(2), 420.f);
    EXPECT_EQ(sprites[2]->Depth(), 405);
    EXPECT_EQ(sprites[2]->GetColor(), kActive);
    EXPECT_FLOAT_EQ(X(0), 410.f);
    EXPECT_EQ(sprites[0]->Depth(), 399);
    EXPECT_EQ(sprites[0]->GetColor(), kGrey);
    EXPECT_FLOAT_EQ(tabs[0]->transform()->LocalPosition().z, 3.f) << "y and z kept";
}

TEST_F(LobbyTabTest, HidingTheControlMidChangeFinishesItSoLaterPressesStillWork) {
    struct Case {
        int framesBeforeHide;
    };
    // 1: the deselect half still waits its delay; 4: its slide runs.
    for (const Case c : {Case{1}, Case{4}}) {
        SCOPED_TRACE(c.framesBeforeHide);
        // The first pass ends with different tabs selected and deselected, so positions and the
        // deselected index are put back to make Shop the tab that Event replaces again.
        control->InitDepthSettingAndXPos(405, 399, column);
        control->deAtiveTabNumb = 0;
        control->SelectTab("Event");
        Frames(c.framesBeforeHide);
        // Hiding has to finish both halves within this call. If the animation flag stayed set,
        // nothing would clear it later and the press after reactivation would be dropped.
        host->SetActive(false);
        EXPECT_FALSE(control->IsDoing_Tab_Animation());
        EXPECT_FLOAT_EQ(X(1), 420.f);
        EXPECT_EQ(sprites[1]->Depth(), 405);
        EXPECT_FLOAT_EQ(X(0), 410.f);
        EXPECT_EQ(sprites[0]->Depth(), 399);
        EXPECT_EQ(sprites[0]->GetColor(), kGrey);
        host->SetActive(true);
        Frames(10);
        EXPECT_FLOAT_EQ(X(0), 410.f) << "nothing resumes";
        control->SelectTab("Shop");
        Frames(12);
        EXPECT_FLOAT_EQ(X(0), 420.f);
        EXPECT_FLOAT_EQ(X(1), 410.f) << "the last selected tab goes back";
    }
}

TEST_F(LobbyTabTest, ATabWithoutASpriteStillMovesAndAColumnWithoutTabsNeverLocks) {
    // Removes only the sprite; the tab object stays and has to slide without a depth or colour to
    // set.
    pf::DestroyImmediate(sprites[1]);
    control->SelectTab("Event");
    Frames(12);
    EXPECT_FLOAT_EQ(X(1), 420.f);
    EXPECT_FALSE(control->IsDoing_Tab_Animation());

    auto* bare = pf::SceneObject::Create("Bare")->AddComponent<Lobby_Tab_Control>();
    // Pressed before any initialisation, and again after one with a null column. With no tab to
    // slide, the flag must not be set, since it is a tab reaching its rest that clears it.
    bare->SelectTab("Shop");
    EXPECT_FALSE(bare->IsDoing_Tab_Animation());
    bare->InitDepthSettingAndXPos(405, 399, nullptr);
    bare->SelectTab("Shop");
    EXPECT_FALSE(bare->IsDoing_Tab_Animation());
}

TEST_F(LobbyTabTest, ATabDestroyedMidSlideEndsItsSlideWithoutLockingTheColumn) {
    control->SelectTab("Event");
    Frames(1);
    // The tab is at 430 here, on its way out, and will not reach the rest that normally clears the
    // flag. From now on tabs[1] must not be read, so the test checks only the flag and the third
    // tab.
    pf::DestroyImmediate(tabs[1]);
    Frames(6);
    EXPECT_FALSE(control->IsDoing_Tab_Animation());
    control->SelectTab("Skin");
    Frames(12);
    EXPECT_FLOAT_EQ(X(2), 420.f);
}

} // namespace
