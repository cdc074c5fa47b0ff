/*
 * Follows a button through its selection states and checks the tint or sprite its Image shows for
 * them. Input reaches it in two ways: the driver queues pointer input that the event system
 * delivers on Step, or a test calls the pointer handlers itself and sees the state change at once.
 * RecordingButton keeps the requested transitions, with their instant flag, for the cases where
 * the final colour alone does not tell how it was reached.
 */
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"

using namespace pf;
using namespace pf::canvas;
using canvastest::CanvasFixture;

namespace {

// Records the transitions the kit asks for, as a labelled button would.
class RecordingButton : public Button {
public:
    std::vector<std::pair<SelectionState, bool>> transitions;

protected:
    // The base applies the transition before it is recorded, so an entry means that tint or sprite
    // has already been handed on.
    void DoStateTransition(SelectionState state, bool instant) override {
        Button::DoStateTransition(state, instant);
        transitions.emplace_back(state, instant);
    }
};

class SelectableTest : public CanvasFixture {
protected:
    SelectableTest() {
        events = StandaloneInputModule::CreateDispatcher()->GetComponent<EventSystem>();
        button = MakeRect("Button", root, {400, 300}, {100, 50});
        // The image must be there before the button, which looks for its target graphic when it
        // awakes.
        image = button->AddComponent<Image>();
        selectable = button->AddComponent<RecordingButton>();
        ColorBlock block;
        // Each state has its own red value, so reading one channel of the renderer colour tells
        // which block colour was applied. The zero fade makes the tint arrive without waiting out
        // a duration.
        block.normalColor = {1.f, 1.f, 1.f, 1.f};
        block.highlightedColor = {0.8f, 0.8f, 0.8f, 1.f};
        block.pressedColor = {0.5f, 0.5f, 0.5f, 1.f};
        block.selectedColor = {0.9f, 0.9f, 0.9f, 1.f};
        block.disabledColor = {0.4f, 0.4f, 0.4f, 0.5f};
        block.colorMultiplier = 1.f;
        block.fadeDuration = 0.f;
        selectable->SetColors(block);
    }
    EventSystem* events = nullptr;
    SceneObject* button = nullptr;
    Image* image = nullptr;
    RecordingButton* selectable = nullptr;
};

} // namespace

TEST_F(SelectableTest, PointerDrivesNormalHighlightedPressedSelectedNormal) {
    using S = Selectable::SelectionState;
    EXPECT_EQ(selectable->targetGraphic(), image); // found on Awake
    EXPECT_EQ(selectable->currentSelectionState(), S::Normal);

    // The centre of the button, which MakeRect placed at this point.
    Input::Driver().MovePointer({400, 300});
    Step();
    EXPECT_EQ(selectable->currentSelectionState(), S::Highlighted);
    EXPECT_FLOAT_EQ(image->RendererColor().r, 0.8f);

    Input::Driver().PressMouseButton(0);
    Step();
    EXPECT_EQ(selectable->currentSelectionState(), S::Pressed);
    EXPECT_FLOAT_EQ(image->RendererColor().r, 0.5f);

    Input::Driver().ReleaseMouseButton(0);
    Step();
    // A press selects: the selection outranks the hover.
    EXPECT_EQ(selectable->currentSelectionState(), S::Selected);
    EXPECT_FLOAT_EQ(image->RendererColor().r, 0.9f);

    // Both the hover and the selection have to go: with the pointer still inside, the button would
    // fall back to Highlighted, and with the selection kept it would remain Selected.
    Input::Driver().MovePointer({10, 10});
    events->SetSelectedGameObject(nullptr);
    Step();
    EXPECT_EQ(selectable->currentSelectionState(), S::Normal);
    EXPECT_FLOAT_EQ(image->RendererColor().r, 1.f);
}

TEST_F(SelectableTest, WithoutAnEventSystemAReleaseReturnsToHighlighted) {
    using S = Selectable::SelectionState;
    // With no event system there is nothing to hold a selection, so the release falls back to the
    // hover that OnPointerEnter began. The step lets the destruction take effect before the
    // handlers run.
    Destroy(events->gameObject());
    Step();
    PointerEventData data;
    selectable->OnPointerEnter(data);
    selectable->OnPointerDown(data);
    EXPECT_EQ(selectable->currentSelectionState(), S::Pressed);
    selectable->OnPointerUp(data);
    EXPECT_EQ(selectable->currentSelectionState(), S::Highlighted);
    selectable->OnPointerExit(data);
    EXPECT_EQ(selectable->currentSelectionState(), S::Normal);
}

TEST_F(SelectableTest, DisabledByFlagOrCanvasGroupTintsAtOnceAndMultiplies) {
    using S = Selectable::SelectionState;
    ColorBlock block = selectable->colors();
    // The disabled colour is 0.4 with alpha 0.5, so a multiplier of 2 gives the targets 0.8 and 1
    // checked below.
    block.colorMultiplier = 2.f;
    block.fadeDuration = 0.3f;
    selectable->SetColors(block);

    selectable->SetInteractable(false);
    EXPECT_EQ(selectable->currentSelectionState(), S::Disabled);
    // A flag change fades over the block's duration, to colour × multiplier.
    EXPECT_FLOAT_EQ(image->LastCrossFade().duration, 0.3f);
    EXPECT_FLOAT_EQ(image->LastCrossFade().target.r, 0.8f);
    EXPECT_FLOAT_EQ(image->LastCrossFade().target.a, 1.f);
    selectable->SetInteractable(true);

    // From here on the button's own flag stays true and the group alone blocks it. IsInteractable
    // combines both, while interactable reports just the flag.
    selectable->transitions.clear();
    auto* group = root->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(selectable->IsInteractable());
    EXPECT_TRUE(selectable->interactable());
    ASSERT_FALSE(selectable->transitions.empty());
    // A group change asks for an instant transition, so the renderer already shows 0.8 although
    // the block still has a fade of 0.3 s.
    EXPECT_EQ(selectable->transitions.back(), std::make_pair(S::Disabled, true));
    EXPECT_FLOAT_EQ(image->RendererColor().r, 0.8f);

    group->SetIgnoreParentGroups(false);
    group->SetInteractable(true);
    EXPECT_EQ(selectable->currentSelectionState(), S::Normal);
}

TEST_F(SelectableTest, SpriteSwapShowsTheStateSprite) {
    Texture2D* tex = Texture2D::Create(4, 4);
    Sprite* pressed = Sprite::CreateWhole(tex);
    pressed->SetName("pressed");
    SpriteState state;
    // Only the pressed state gets a sprite; the states without one clear the override.
    state.pressedSprite = pressed;
    selectable->SetSpriteState(state);
    selectable->SetTransition(Selectable::Transition::SpriteSwap);
    PointerEventData data;
    selectable->OnPointerDown(data);
    EXPECT_EQ(image->overrideSprite(), pressed);
    EXPECT_EQ(image->activeSprite(), pressed);
    selectable->OnPointerUp(data);
    // Selected has no sprite set: the plain one shows again.
    EXPECT_EQ(image->overrideSprite(), nullptr);
}
