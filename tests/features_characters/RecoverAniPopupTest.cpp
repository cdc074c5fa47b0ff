// The recovery animation popup as the popup manager makes it, on the manual
// clock: one opening plays the approach, the injection and the withdrawal
// and closes itself; a skip leaves nothing running and the next opening
// replays from the start; the syringe's rest position is where "Syringe"
// stands once the popup has started.
#include <gtest/gtest.h>

#include <any>
#include <cmath>

#include "core/ui/ZuUIPopupManager.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/detail/recovery/ZuUIL_CharacterDetail_Recover_Ani_Popup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"

namespace {

using Popup = ZuUIL_CharacterDetail_Recover_Ani_Popup;

// Compares x and y only, each within 0.001, because tweened positions are floats that can end a
// hair off their target. A difference in z goes unnoticed here.
bool At(const pf::Transform* transform, float x, float y) {
    const pf::Vector3 p = transform->LocalPosition();
    return std::abs(p.x - x) < 1e-3f && std::abs(p.y - y) < 1e-3f;
}

class RecoverAniPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterUi();
        RegisterFeaturesCharacters();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        popup = ZuUIPopupManager::Instance().p_characterRecoverAni();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `popup`
        // without checking it for null.
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override { pf::Application::Reset(); }

    // Steps of 0.1 s for that many seconds.
    void Seconds(float seconds) {
        // Rounds the step count to the nearest whole number, so a product that lands just under
        // one does not lose a step: 0.6 s gives 6 steps and 2.6 s gives 26.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10)); ++i) engine.Step(0.1f);
    }
    bool Shown() const { return popup->gameObject()->ActiveSelf(); }
    pf::Transform* Syringe() const { return popup->p_regenerationSyringe()->transform(); }

    pf::Engine engine;
    Popup* popup = nullptr;
};

TEST_F(RecoverAniPopupTest, OneOpeningPlaysTheWholeSceneAndClosesItself) {
    // An empty payload is enough to open the popup. The checks below run on one clock that adds
    // up: 0.6 s, 1.8 s, 2.5 s, 4.0 s, 6.6 s and 7.6 s after this call.
    popup->SetData(std::any());
    EXPECT_FALSE(popup->p_syringe()->ActiveSelf());
    Seconds(0.6f);
    EXPECT_TRUE(popup->p_syringe()->ActiveSelf()) << "shown after 0.5 s";
    Seconds(1.2f);
    EXPECT_TRUE(At(Syringe(), -20, 15)) << "at the focus point, snapped";
    // The vessels must still be hidden at 1.8 s. They are checked as visible at 2.5 s, once the
    // syringe is at the injection point.
    EXPECT_FALSE(popup->p_bloodVessel()->gameObject()->ActiveSelf());
    Seconds(0.7f);
    EXPECT_TRUE(At(Syringe(), -51, -9)) << "at the injection point";
    EXPECT_TRUE(popup->p_bloodVessel()->gameObject()->ActiveSelf());
    Seconds(1.5f);
    EXPECT_NEAR(popup->p_plunger()->LocalPosition().x, 116.f, 1e-3f) << "the plunger pushed in";
    EXPECT_LE(popup->p_deadBlood()->Alpha(), 0.f) << "the dead blood faded out";
    EXPECT_GE(popup->p_bloodVessel()->Alpha(), 1.f) << "the vessels lit";
    Seconds(2.6f);
    EXPECT_TRUE(At(Syringe(), 244, 211)) << "withdrawn";
    EXPECT_TRUE(Shown()) << "the last 2 s wait still runs";
    // Brings the total to 7.6 s, past the end of the last wait. The checks after it cover the
    // reset as well as the close: syringe hidden, syringe and plunger back at their starting
    // places.
    Seconds(1.0f);
    EXPECT_FALSE(Shown()) << "closed itself";
    EXPECT_FALSE(popup->p_syringe()->ActiveSelf());
    EXPECT_TRUE(At(Syringe(), popup->p_restPosition().x, popup->p_restPosition().y)) << "cleared after the close";
    EXPECT_TRUE(At(popup->p_plunger(), 264, 3));
}

TEST_F(RecoverAniPopupTest, ASkipLeavesNothingRunningAndTheNextOpeningReplays) {
    // Where the template's "Syringe" stands before the first start.
    popup->p_syringe()->transform()->SetLocalPosition({10.f, 20.f, 0.f});
    // The syringe has to be moved before this first opening, because its rest position is taken
    // when the popup starts. The odd (10, 20) shows that the later checks read the template's
    // place and not a built-in one.
    popup->SetData(std::any());
    Seconds(2.0f);
    ASSERT_TRUE(popup->p_syringe()->ActiveSelf());
    dwtest::TapWidget(popup, Popup::SKIP_BUTTON);
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(At(Syringe(), 10, 20)) << "the rest position follows the template once started";
    // Waits longer than a whole run of about 7.6 s, so a tween or stage left over from the skipped
    // opening would have time to move the syringe or show the vessels.
    Seconds(8.0f);
    EXPECT_TRUE(At(Syringe(), 10, 20)) << "no tween or stage resumed";
    EXPECT_FALSE(popup->p_bloodVessel()->gameObject()->ActiveSelf());

    popup->SetData(std::any());
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(popup->p_syringe()->ActiveSelf()) << "from the cleared state";
    Seconds(0.6f);
    EXPECT_TRUE(popup->p_syringe()->ActiveSelf());
    Seconds(7.0f);
    EXPECT_FALSE(Shown()) << "the replay runs to its own close";
}

TEST_F(RecoverAniPopupTest, TheBackKeyClosesIt) {
    popup->SetData(std::any());
    Seconds(3.0f);
    // At 3.0 s the injection is under way and the vessels are already visible, so their being
    // hidden half a second later comes from the close.
    EXPECT_TRUE(popup->OnBack());
    Seconds(0.5f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(popup->p_bloodVessel()->gameObject()->ActiveSelf());
    Seconds(6.0f);
    EXPECT_FALSE(Shown());
}

} // namespace
