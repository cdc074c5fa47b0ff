// The guide arrow over studio buttons found by path below the UI camera,
// walked with injected taps.
#include "ui/lobbykit/Lobby_Indicator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/LobbyKitFixture.h"
#include "ui/base/UiSound.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using pf::Input;

// Lays out three studio buttons to be guided and one other, then builds guides from path lists and
// walks them with real pointer input. A guide finds its buttons when its object is switched on,
// Play puts the arrow over the first, and each click on the current button moves it on. The last
// click, or a click elsewhere, hides the guide and marks the player as an old user. That mark, the
// sound player and the studio button's shared state outlive a single test, so the fixture resets
// them on both sides.
class Lobby_IndicatorTest : public lobbykit::LobbyKitFixture {
protected:
    Lobby_IndicatorTest() {
        pf::PlayerPrefs::Reset();
        OvikTweenButton::ResetForTests();
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        panel = MakePanel("Panel", 1, cam->gameObject());
        panel->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 100.f)); // the camera's plane is z = -100
        // The buttons sit at x = -300, -100 and 100, with the other one at 300. They are 180 wide
        // and 200 apart, so a tap at one centre can't hit its neighbour.
        for (int i = 0; i < 3; ++i) buttons.push_back(MakeButton(("Btn" + std::to_string(i)).c_str(), -300.f + 200.f * i));
        other = MakeButton("Other", 300.f);
    }
    ~Lobby_IndicatorTest() override {
        dw::SetUiSoundPlayerForTests({});
        OvikTweenButton::ResetForTests();
        pf::PlayerPrefs::Reset();
    }
    OvikTweenButton* MakeButton(const char* name, float x) {
        auto* own = MakeHit<pf::ui::Sprite>(name, panel->gameObject(), x, 0, 1, 180, 100);
        return own->gameObject()->AddComponent<OvikTweenButton>();
    }
    // The guide as a template builds it: paths set before creation runs.
    Lobby_Indicator* MakeGuide(std::vector<std::string> paths, bool withArrow = true) {
        // The object is made active and switched off before the guide is added, so the guide
        // starts only at the last SetActive, with its paths and its arrow in place. With withArrow
        // false, the arrow field keeps whatever it held.
        pf::SceneObject* go = Child(nullptr, "Guide");
        if (withArrow) arrow = Child(go, "Arrow");
        go->SetActive(false);
        auto* guide = go->AddComponent<Lobby_Indicator>();
        guide->transformPaths = std::move(paths);
        go->SetActive(true);
        return guide;
    }
    // Moves the wall clock on a second so that taps in a row aren't taken for a double click.
    // Press and release each get a frame of their own, since the input is read once per frame.
    void TapButton(OvikTweenButton* button) {
        wall.Advance(pf::TimeSpan::FromSeconds(1));
        const pf::Vector3 at = button->transform()->Position();
        Input::Driver().MovePointer(Screen(at.x, at.y));
        Input::Driver().PressMouseButton(0);
        Step();
        Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    pf::Vector3 ArrowAt() const { return arrow->transform()->Position(); }
    static bool OldUser() { return ZuUserConfig::Instance().GetOldUser(); }

    pf::ui::Panel* panel = nullptr;
    std::vector<OvikTweenButton*> buttons;
    OvikTweenButton* other = nullptr;
    pf::SceneObject* arrow = nullptr;
};

TEST_F(Lobby_IndicatorTest, TheArrowWalksTheGuidedButtonsAndTheLastClickEndsTheGuide) {
    Lobby_Indicator* guide = MakeGuide({"Panel/Btn0", "Panel/Btn1", "Panel/Btn2"});
    ASSERT_EQ(guide->buttonsList.size(), 3u);
    guide->Play();
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_FLOAT_EQ(ArrowAt().x, -300.f);
    EXPECT_FLOAT_EQ(ArrowAt().y, 180.f / 360.f);
    TapButton(buttons[0]);
    EXPECT_EQ(guide->p_index(), 1);
    EXPECT_FLOAT_EQ(ArrowAt().x, -100.f);
    TapButton(buttons[1]);
    EXPECT_FLOAT_EQ(ArrowAt().x, 100.f);
    // Still unset after two of three clicks: only the end of the guide marks the player.
    EXPECT_FALSE(OldUser());
    TapButton(buttons[2]);
    EXPECT_FALSE(guide->gameObject()->ActiveSelf());
    EXPECT_TRUE(OldUser());
}

TEST_F(Lobby_IndicatorTest, AnyOtherStudioButtonOrAPushFromCodeEndsTheGuide) {
    for (const bool fromCode : {false, true}) {
        SCOPED_TRACE(fromCode);
        // Clears the mark left by the first round, so the second has to set it again itself.
        pf::PlayerPrefs::Reset();
        Lobby_Indicator* guide = MakeGuide({"Panel/Btn0", "Panel/Btn1"});
        guide->Play();
        // A push through the shared handler without any button counts as leaving the guide, so the
        // null must be accepted.
        if (fromCode) OvikTweenButton::handler().Excute(nullptr);
        else TapButton(other);
        EXPECT_FALSE(guide->gameObject()->ActiveSelf());
        EXPECT_TRUE(OldUser());
        // Removes the first guide before the second round, so that only one listens to the buttons
        // at a time.
        pf::Destroy(guide->gameObject());
        Step();
    }
}

TEST_F(Lobby_IndicatorTest, MissingPathsAndArrowAreLoggedByNameAndTheRestStillGuides) {
    Lobby_Indicator* guide = MakeGuide({"Panel/Missing", "Panel/Btn1"}, false);
    EXPECT_TRUE(Logged("[Lobby_Indicator] missing child Arrow under Guide"));
    EXPECT_TRUE(Logged("[Lobby_Indicator] no widget at Panel/Missing under UICam"));
    // The missing path is skipped, not kept as an empty place. Btn1 is thus both the first and the
    // last button, and one tap ends the guide.
    ASSERT_EQ(guide->buttonsList.size(), 1u);
    guide->Play();
    TapButton(buttons[1]);
    EXPECT_FALSE(guide->gameObject()->ActiveSelf());
    EXPECT_TRUE(OldUser());
}

TEST_F(Lobby_IndicatorTest, AGuideWithoutButtonsShowsNoArrowAndClicksAfterItIsGoneStillWork) {
    Lobby_Indicator* empty = MakeGuide({});
    // The arrow is created active, so it is hidden first; Play must then leave it hidden when
    // there is no button to point at.
    arrow->SetActive(false);
    empty->Play();
    EXPECT_FALSE(arrow->ActiveSelf());
    pf::Destroy(empty->gameObject());
    Step();

    Lobby_Indicator* guide = MakeGuide({"Panel/Btn0"});
    // Destroyed without ever playing. The guide had already attached itself to Btn0 when it was
    // switched on, so the button still holds a callback to it.
    pf::Destroy(guide->gameObject());
    Step();
    int reported = 0;
    // Counts only reports that name Btn0, which shows that the click went all the way through in
    // spite of the leftover callback.
    OvikTweenButton::handler().Add([&](OvikTweenButton* b) { reported += b == buttons[0]; });
    TapButton(buttons[0]); // its click callback names a destroyed guide
    EXPECT_EQ(reported, 1);
}

} // namespace
