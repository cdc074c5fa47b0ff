// The matching strip's animated icon: its start state, the rig's sorting
// and sound, the backward fade that hides the panel only at the end of that
// run, and the mask texture freed when it is removed.
#include "ui/lobbykit/MatchingAnimaton.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SortingGroup.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Sprite.h"
#include "tests/ui/LobbyKitFixture.h"
#include "ui/base/UiSound.h"

namespace {

// Records the sorting orders it is handed and counts texture releases through a pointer. The count
// lives in the fixture, because the removal test reads it after this component has been destroyed
// with its object.
class FakeRenderController : public pf::ScriptBehaviour, public dw::IRigRenderController {
public:
    void SetBackToFrontSorting(int sortingOrder) override { orders.push_back(sortingOrder); }
    void ReleaseMaskTexture() override { ++*released; }
    std::vector<int> orders;
    int* released = nullptr;
};

class MatchingAnimatonTest : public lobbykit::LobbyKitFixture {
protected:
    // Builds the icon on an inactive object and activates it last, so the tween, animator, sorting
    // group and render controller are in place before the icon wakes. The tween starts disabled,
    // so no fade runs until a test or the icon plays it.
    MatchingAnimatonTest() {
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        go = Child(nullptr, "MatchingIcon");
        go->SetActive(false);
        panel = ChildWith<pf::ui::Sprite>(go, "AnimPanel")->gameObject();
        fade = panel->AddComponent<pf::ui::TweenAlpha>();
        fade->from = 0.f;
        fade->to = 1.f;
        fade->duration = 0.5f;
        fade->SetEnabled(false);
        auto* controller = pf::AnimatorController::Create("MatchingIcon");
        auto& base = controller->Layer(0);
        base.AddState("Idle").defaultState = true;
        base.AddState("StartAnim", pf::AnimationClip::Create("start", 1.f));
        animator = go->AddComponent<pf::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        go->AddComponent<pf::SortingGroup>()->SetSortingOrder(12);
        rc = go->AddComponent<FakeRenderController>();
        rc->released = &released;
        icon = go->AddComponent<MatchingAnimaton>();
        go->SetActive(true);
    }
    // The sound hook captures this fixture, so it has to be replaced before the fixture is gone.
    ~MatchingAnimatonTest() override { dw::SetUiSoundPlayerForTests({}); }

    pf::SceneObject* go = nullptr;
    pf::SceneObject* panel = nullptr;
    pf::ui::TweenAlpha* fade = nullptr;
    pf::Animator* animator = nullptr;
    FakeRenderController* rc = nullptr;
    MatchingAnimaton* icon = nullptr;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
    int released = 0;
};

TEST_F(MatchingAnimatonTest, StartPlaysItsStateSortsTheRigByTheGroupAndSounds) {
    // The fixture never assigns the icon's tween, so a match means the icon found the one on its
    // panel child.
    EXPECT_EQ(icon->tween.Get(), fade);
    icon->StartAnim();
    Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("StartAnim"));
    EXPECT_EQ(rc->orders, std::vector<int>{12});
    EXPECT_EQ(sounds, std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::MATCHING_ICON});
}

TEST_F(MatchingAnimatonTest, FinishFadesBackAndHidesThePanelOnlyAtTheEndOfThatRun) {
    fade->Play(true); // the strip's fade-in
    // The fade lasts 0.5 s, so 0.6 s takes it past its end: finishing forwards must leave the
    // panel active.
    Seconds(0.6f);
    EXPECT_TRUE(panel->ActiveSelf());
    icon->FinishAnim();
    // 0.3 s is inside the 0.5 s backward run, so the panel still shows; the next 0.3 s makes 0.6 s
    // and passes the end.
    Seconds(0.3f);
    EXPECT_TRUE(panel->ActiveSelf());
    Seconds(0.3f);
    EXPECT_FALSE(panel->ActiveSelf());
    // A later fade-in is not followed by a hide.
    panel->SetActive(true);
    // Guards against a hide left hooked to the tween, which would switch the panel off after this
    // forward run.
    fade->Play(true);
    Seconds(0.6f);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(MatchingAnimatonTest, RemovalFreesTheMaskTextureAndMissingPartsAreSkipped) {
    pf::Destroy(go);
    // Destroy takes effect with the frame, so a step must pass before the release can be counted.
    Step();
    EXPECT_EQ(released, 1);

    // This object has no tween, animator, sorting group or render controller, so both calls must
    // cope without them.
    pf::SceneObject* bare = Child(nullptr, "Bare");
    auto* plain = bare->AddComponent<MatchingAnimaton>();
    EXPECT_NO_FATAL_FAILURE(plain->StartAnim());
    EXPECT_NO_FATAL_FAILURE(plain->FinishAnim());
    pf::Destroy(bare);
    Step();
    EXPECT_EQ(released, 1);
}

} // namespace
