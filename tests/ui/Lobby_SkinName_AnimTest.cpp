// The small lobby animations set up from their widgets: the skin name's
// scroll, the background shade's anchors and the custom anchor, and the
// lobby animation's input block with its safety routine on game time.
#include "ui/lobbykit/Lobby_SkinName_Anim.h"

#include <gtest/gtest.h>

#include "platform/engine/Collider2D.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "tests/ui/LobbyKitFixture.h"
#include "ui/lobbykit/LobbyBackShadeAnchors.h"
#include "ui/lobbykit/LobbyCustomAnchor.h"
#include "ui/lobbykit/Lobby_Animation_Manager.h"

namespace {

// Clears the animation manager's static state on both sides of each test. The finish callbacks
// live in a static list, and one test adds a lambda that refers to its own local counter; left in
// the list, it would outlive that counter.
class LobbySmallAnimationsTest : public lobbykit::LobbyKitFixture {
protected:
    LobbySmallAnimationsTest() { Lobby_Animation_Manager::ResetForTests(); }
    ~LobbySmallAnimationsTest() override { Lobby_Animation_Manager::ResetForTests(); }
};

TEST_F(LobbySmallAnimationsTest, SkinNameScrollsOnlyWhenItOverhangsByThreeOrMore) {
    struct Case {
        int width;
        bool observer;
        float travel;
    };
    // The travels fit half of the width beyond 160, or beyond 100 for the observer, plus 2, with
    // results under 3 dropped to 0. A width of 200 gives 40 / 2 + 2 = 22, 162 gives just 3, and
    // 160 would give 2 and so stays still. For the observer 200 gives 100 / 2 + 2 = 52.
    const Case cases[] = {
        {200, false, 22.f}, {160, false, 0.f}, {162, false, 3.f}, {161, false, 0.f}, // 2.5 < 3
        {100, false, 0.f},  {200, true, 52.f}, {102, true, 3.f},  {100, true, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.observer ? " observer" : ""));
        pf::SceneObject* go = Child(nullptr, "SkinName");
        auto* tween = go->AddComponent<pf::ui::TweenTransform>();
        auto* anim = go->AddComponent<Lobby_SkinName_Anim>();
        anim->skinName_Label = pf::Ref<pf::ui::Label>(ChildWith<pf::ui::Label>(go, "Label"));
        anim->skinName_Label->SetOverflow(pf::ui::LabelOverflow::ResizeFreely);
        anim->skinName_Label->SetWidth(c.width);
        anim->skinName_Label->SetOverflow(pf::ui::LabelOverflow::ShrinkContent);
        anim->skinName_Label->SetWidth(c.width);
        anim->from = pf::Ref<pf::Transform>(Child(go, "From")->transform());
        anim->to = pf::Ref<pf::Transform>(Child(go, "To")->transform());
        c.observer ? anim->Init_Observer() : anim->Init();
        EXPECT_FLOAT_EQ(anim->p_travel(), c.travel);
        // The name runs from +travel to -travel, so it covers twice the travel: 44 units for 22.
        // The duration is 0.1 s per unit of travel, here 2.2 s, which keeps the speed the same for
        // names of different length. A name that fits gets 0 for all of these.
        EXPECT_FLOAT_EQ(anim->from->LocalPosition().x, c.travel);
        EXPECT_FLOAT_EQ(anim->to->LocalPosition().x, -c.travel);
        EXPECT_FLOAT_EQ(tween->duration, c.travel * 0.1f);
    }
}

TEST_F(LobbySmallAnimationsTest, SkinNameWithoutItsLabelIsLoggedAndLeftAlone) {
    pf::SceneObject* go = Child(nullptr, "SkinName");
    auto* anim = go->AddComponent<Lobby_SkinName_Anim>();
    // skinName_Label is left unset, so Init has to log the object's name and return before it
    // reads a width.
    anim->Init();
    EXPECT_TRUE(Logged("[Lobby_SkinName_Anim.Init] no skin name label on SkinName"));
}

TEST_F(LobbySmallAnimationsTest, BackShadeFillsTheRootFiveLargerAndItsColliderTakesItsSize) {
    pf::SceneObject* rootGo = Child(nullptr, "UIRoot");
    rootGo->AddComponent<pf::ui::UiRoot>();
    pf::SceneObject* go = Child(rootGo, "Shade");
    // Inactive until both references are assigned, because the anchors are set up on activation
    // and would otherwise find neither widget nor collider.
    go->SetActive(false);
    auto* widget = go->AddComponent<pf::ui::Widget>();
    auto* box = go->AddComponent<pf::BoxCollider2D>();
    auto* anchors = go->AddComponent<LobbyBackShadeAnchors>();
    anchors->targetWidget = pf::Ref<pf::ui::Widget>(widget);
    anchors->targetCollider = pf::Ref<pf::BoxCollider2D>(box);
    go->SetActive(true);
    EXPECT_EQ(widget->leftAnchor.target.Get(), rootGo->transform());
    EXPECT_EQ(widget->updateAnchors, pf::ui::UpdateAnchorsMode::OnEnable);
    EXPECT_FLOAT_EQ(widget->rightAnchor.relative, 1.f);
    EXPECT_FLOAT_EQ(widget->topAnchor.relative, 1.f);
    EXPECT_TRUE(box->IsTrigger());
    // Compared with the widget's own size after anchoring and not with fixed numbers, so this
    // checks that the collider is sized after the widget has taken its new size.
    EXPECT_FLOAT_EQ(box->Size().x, static_cast<float>(widget->Width()));
    EXPECT_FLOAT_EQ(box->Size().y, static_cast<float>(widget->Height()));

    // Without a widget the collider takes the screen.
    pf::SceneObject* bare = Child(rootGo, "Bare");
    bare->SetActive(false);
    auto* bareBox = bare->AddComponent<pf::BoxCollider2D>();
    bare->AddComponent<LobbyBackShadeAnchors>()->targetCollider = pf::Ref<pf::BoxCollider2D>(bareBox);
    bare->SetActive(true);
    EXPECT_FLOAT_EQ(bareBox->Size().x, 1000.f);
    EXPECT_FLOAT_EQ(bareBox->Size().y, 600.f);
}

TEST_F(LobbySmallAnimationsTest, CustomAnchorKeepsTargetsAndTakesNewValues) {
    pf::SceneObject* target = Child(nullptr, "Target");
    pf::SceneObject* go = Child(nullptr, "Anchored");
    auto* widget = go->AddComponent<pf::ui::Widget>();
    widget->SetAnchor(target->transform());
    auto* anchor = go->AddComponent<LobbyCustomAnchor>();
    // The short form takes the left and right relatives, then the left and right absolutes. Top
    // and bottom keep what they had, and the targets given by the widget's own SetAnchor stay.
    anchor->SetAnchor(0.1f, 0.9f, 40, -40);
    EXPECT_EQ(widget->leftAnchor.target.Get(), target->transform());
    EXPECT_FLOAT_EQ(widget->leftAnchor.relative, 0.1f);
    EXPECT_EQ(widget->rightAnchor.absolute, -40);
    EXPECT_FLOAT_EQ(widget->topAnchor.relative, 1.f); // untouched
    // The long form takes left, right, bottom, top, first the relatives and then the absolutes, so
    // bottom gets 0.2 and 3, top gets 0.8 and 4.
    anchor->SetAnchor(0.f, 1.f, 0.2f, 0.8f, 1, 2, 3, 4);
    EXPECT_EQ(widget->bottomAnchor.target.Get(), target->transform());
    EXPECT_FLOAT_EQ(widget->bottomAnchor.relative, 0.2f);
    EXPECT_EQ(widget->topAnchor.absolute, 4);
    // Neither panel nor widget: nothing to do.
    EXPECT_NO_THROW(Child(nullptr, "Plain")->AddComponent<LobbyCustomAnchor>()->SetAnchor(0.f, 1.f, 0, 0));
}

TEST_F(LobbySmallAnimationsTest, TheLobbyAnimationBlocksInputUntilItsFinishRunsTheCallbacksOnce) {
    int finished = 0;
    // The list is static and the lambda holds a reference to the local counter; the fixture's
    // destructor empties the list before another test can run it.
    Lobby_Animation_Manager::onFinish().emplace_back([&] { ++finished; });
    auto* manager = Child(nullptr, "LobbyAnim")->AddComponent<Lobby_Animation_Manager>();
    Lobby_Animation_Manager::EnableInput(false);
    EXPECT_FALSE(uiCam->useMouse);
    EXPECT_FALSE(uiCam->useTouch);
    manager->OnFinishLobbyAnimation();
    EXPECT_TRUE(uiCam->useMouse);
    EXPECT_TRUE(uiCam->useTouch);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(manager->p_finishCalled());
}

TEST_F(LobbySmallAnimationsTest, TheSafetyRoutineTurnsInputBackOnAfterFourSecondsOnceFinished) {
    auto* manager = Child(nullptr, "LobbyAnim")->AddComponent<Lobby_Animation_Manager>();
    // The finish comes first on purpose: it marks the manager as finished and turns input on, so
    // the block set after it is one that only the safety routine is left to lift.
    manager->OnFinishLobbyAnimation();
    Lobby_Animation_Manager::EnableInput(false); // blocked again after the finish
    // Still blocked at 3.9 s and free at 4.1 s, either side of the four seconds.
    Seconds(3.9f);
    EXPECT_FALSE(uiCam->useTouch);
    Seconds(0.2f);
    EXPECT_TRUE(uiCam->useTouch);

    // Without the finish the safety routine leaves the block alone.
    auto* unfinished = Child(nullptr, "LobbyAnim2")->AddComponent<Lobby_Animation_Manager>();
    Lobby_Animation_Manager::EnableInput(false);
    // Past the four seconds for this manager too. The first manager's routine has already run, so
    // it does not lift this new block either.
    Seconds(4.5f);
    EXPECT_FALSE(unfinished->p_finishCalled());
    EXPECT_FALSE(uiCam->useTouch);
}

} // namespace
