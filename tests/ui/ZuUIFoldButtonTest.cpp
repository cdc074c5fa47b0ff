/*
 * Clicks a fold button with simulated pointer input and checks its selected flag, the scale of its
 * fold object, its animator state and how often the table around it is laid out. The fixture
 * builds the scene, then a test calls Make, with or without an animator, before it calls Tap.
 * Layouts are counted in one shared counter, which a test sets to zero just before the span it
 * measures.
 */
#include "ui/base/ZuUIFoldButton.h"

#include <gtest/gtest.h>

#include "core/config/ZuConstants.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Table.h"
#include "tests/support/InputFixture.h"
#include "ui/base/UiSound.h"

namespace {

using pf::Input;

// A fold button of 100 x 100 at the origin inside a table, with a
// "FoldObject" child and an animator whose Select and DeSelect states last
// half a second.
class ZuUIFoldButtonTest : public uiinput::InputFixture {
protected:
    ZuUIFoldButtonTest() : wall(pf::DateTime(2026, 1, 1, 12, 0, 0)) {
        dw::SetUiSoundPlayerForTests([](ZuE_SOUND_FX_TYPE) {});
        auto* panel = MakePanel("Panel", 1);
        pf::SceneObject* tableGo = pf::SceneObject::Create("Table");
        tableGo->transform()->SetParent(panel->transform(), false);
        table = tableGo->AddComponent<pf::ui::Table>();
        // Counts the table's layouts, the one outside sign of the button's requests that the tests
        // can see.
        table->onReposition = [this] { ++repositions; };
        button = pf::SceneObject::Create("Fold");
        button->transform()->SetParent(tableGo->transform(), false);
        button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(100.f, 100.f, 0.f));
        fold = pf::SceneObject::Create("FoldObject");
        fold->transform()->SetParent(button->transform(), false);
        Step();
    }
    ~ZuUIFoldButtonTest() override { dw::SetUiSoundPlayerForTests({}); }

    // The animator gets its controller before the button component is added, so the component can
    // find both from its first frame on. Without the flag, the animator field stays null.
    ZuUIFoldButton* Make(bool withAnimator) {
        if (withAnimator) {
            auto* controller = pf::AnimatorController::Create("Fold");
            auto& base = controller->Layer(0);
            base.AddState("Default").defaultState = true;
            base.AddState("Select", pf::AnimationClip::Create("select", 0.5f));
            base.AddState("DeSelect", pf::AnimationClip::Create("deselect", 0.5f));
            animator = button->AddComponent<pf::Animator>();
            animator->SetRuntimeAnimatorController(controller);
        }
        auto* b = button->AddComponent<ZuUIFoldButton>();
        Step();
        return b;
    }
    // Press and release fall in separate frames, so that the input code sees both changes. The
    // wall clock is moved by hand, since stepping frames does not stand in for it here.
    void Tap() {
        wall.Advance(pf::TimeSpan::FromSeconds(1)); // past the click guard
        Input::Driver().MovePointer(Screen(0, 0));
        Input::Driver().PressMouseButton(0);
        Step();
        Input::Driver().ReleaseMouseButton(0);
        Step();
    }
    // Needs a button from Make(true), as the animator is read without a null check.
    bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    pf::ManualWallClock wall;
    pf::ui::Table* table = nullptr;
    pf::SceneObject* button = nullptr;
    pf::SceneObject* fold = nullptr;
    pf::Animator* animator = nullptr;
    int repositions = 0;
};

TEST_F(ZuUIFoldButtonTest, ClicksPlaySelectThenDeSelectAndLayTheTableOutWhileTheStatePlays) {
    ZuUIFoldButton* b = Make(true);
    EXPECT_EQ(fold->transform()->LocalScale(), ZuConstants::UI::DESELECT_SCALE) << "folded on creation";

    Tap();
    EXPECT_TRUE(b->p_isSelected());
    EXPECT_TRUE(Playing("Select"));
    // Drops the layouts counted during the tap's own frames, so that the next check speaks for the
    // playing state alone.
    repositions = 0;
    Step(6); // 0.1 s
    EXPECT_GT(repositions, 0) << "laid out while the state plays";
    // Six steps are 0.1 s, so the half second of the state takes about 30 steps. After 66 steps it
    // is well past its end.
    Step(60); // the state is over
    const int after = repositions;
    Step(10);
    EXPECT_EQ(repositions, after) << "the layout requests stop with the state";

    Tap();
    EXPECT_FALSE(b->p_isSelected());
    EXPECT_TRUE(Playing("DeSelect"));
}

TEST_F(ZuUIFoldButtonTest, HidingOrShowingFoldsAndUnselects) {
    ZuUIFoldButton* b = Make(true);
    Tap();
    // Without this the scale could still be the folded one from creation, and the check after
    // hiding would prove nothing.
    fold->transform()->SetLocalScale(pf::Vector3::one); // as the Select state leaves it
    ASSERT_TRUE(b->p_isSelected());
    button->SetActive(false);
    EXPECT_FALSE(b->p_isSelected());
    EXPECT_EQ(fold->transform()->LocalScale(), ZuConstants::UI::DESELECT_SCALE);
    // Unfolded again while hidden, so that the check below tests the showing and not the earlier
    // hiding.
    fold->transform()->SetLocalScale(pf::Vector3::one);
    button->SetActive(true);
    EXPECT_EQ(fold->transform()->LocalScale(), ZuConstants::UI::DESELECT_SCALE);
}

TEST_F(ZuUIFoldButtonTest, WithoutAnAnimatorTheSelectionStillFlipsAndNothingIsLaidOut) {
    ZuUIFoldButton* b = Make(false);
    repositions = 0;
    Tap();
    EXPECT_TRUE(b->p_isSelected());
    // These frames give a late layout request time to show up in the counter.
    Step(10);
    Tap();
    EXPECT_FALSE(b->p_isSelected());
    EXPECT_EQ(repositions, 0);
}

} // namespace
