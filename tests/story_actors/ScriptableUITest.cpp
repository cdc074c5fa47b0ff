// The engine UI base on the manual clock: visibility with canvas-group fades,
// interactivity, the outermost canvas, focus, and the scriptable controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/ui/LabeledButton.h"
#include "story/actors/ui/ScriptableControls.h"
#include "story/actors/ui/ScriptableGrid.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"
#include "story/engine/ServiceTable.h"
#include "tests/support/EmptyScene.h"

namespace KestroCommon::uitest {

// Journals the lifecycle hooks in the order they arrive. OnCreate runs the base version before
// recording; OnShow and OnHide record without calling the base versions.
class PanelProbe : public ScriptableUIBehaviour {
public:
    std::vector<std::string> calls;

protected:
    void OnCreate() override {
        ScriptableUIBehaviour::OnCreate();
        calls.push_back("create");
    }
    void OnShow() override { calls.push_back("show"); }
    void OnHide() override { calls.push_back("hide"); }
};

class ButtonProbe : public ScriptableButton {
public:
    // Borrowed from the test, which must set it before the first click because OnButtonClick
    // dereferences it directly. Sharing one vector with a listener makes the order between handler
    // and listener visible.
    std::vector<std::string>* journal = nullptr;

protected:
    void OnButtonClick() override { journal->push_back("handler"); }
};

class SliderProbe : public ScriptableSlider {
public:
    std::vector<float> values;

protected:
    void OnValueChanged(float value) override { values.push_back(value); }
};

// Tests build panels with MakePanel and move time with Frames. The engine's clock advances through
// Step, so a fade's progress can be worked out exactly from the seconds passed in.
class ScriptableUITest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        // Leaves a last frame time of 0.1 s behind. A fade counts that time in the call that
        // starts it, so a test that checks exact opacities has to run a frame of its own length
        // first.
        engine.Step(0.1f);
    }
    // A panel on a canvas, with a canvas group unless told otherwise.
    PanelProbe* MakePanel(bool withGroup = true, bool disableInteraction = false) {
        pf::SceneObject* object = pf::SceneObject::CreateUI("Panel");
        object->AddComponent<pf::canvas::Canvas>();
        // Remembers the group for the assertions. With withGroup false the pointer is left alone,
        // so it still refers to the group of the panel made before.
        if (withGroup) group = object->AddComponent<pf::canvas::CanvasGroup>();
        // The object is inactive while the panel is added and configured. Creation reads the flags
        // when the object is activated, so disableInteraction has to be in place before
        // SetActive(true).
        object->SetActive(false);
        auto* panel = object->AddComponent<PanelProbe>();
        panel->disableInteraction = disableInteraction;
        object->SetActive(true);
        // Subscribed after activation, so nothing that creation might raise lands in events.
        // Panels made by the same test append to the same vector.
        panel->OnVisibilityChanged.Add([this](bool visible) { events.push_back(visible); });
        return panel;
    }
    void Frames(int count, float seconds = 0.05f) {
        for (int i = 0; i < count; ++i) engine.Step(seconds);
    }

    pf::Engine engine;
    pf::canvas::CanvasGroup* group = nullptr;
    std::vector<bool> events;
};

// Creation must leave opacity and input flags at their final values without a frame being run. The
// first half covers the visible default, the second a panel with isVisibleOnCreate turned off.
TEST_F(ScriptableUITest, CreationAppliesTheVisibilityOnCreateWithoutAFadeAndHooksFollowActivity) {
    PanelProbe* panel = MakePanel();
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_TRUE(group->interactable());
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    // The first activation gives create and show, and switching the object off and on adds hide
    // and show. A second create here would mean that reactivation repeats the one-time setup.
    EXPECT_EQ(panel->calls, (std::vector<std::string>{"create", "show", "hide", "show"}));

    pf::SceneObject* hidden = pf::SceneObject::CreateUI("Hidden");
    auto* hiddenGroup = hidden->AddComponent<pf::canvas::CanvasGroup>();
    // Switched off before the panel is added, so that isVisibleOnCreate is already false when
    // activation runs the creation.
    hidden->SetActive(false);
    auto* second = hidden->AddComponent<PanelProbe>();
    second->isVisibleOnCreate = false;
    hidden->SetActive(true);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FLOAT_EQ(hiddenGroup->alpha(), 0.f);
    EXPECT_FALSE(hiddenGroup->interactable());
    EXPECT_FALSE(hiddenGroup->blocksRaycasts());
}

// Show and Hide compare with the current state first, while SetIsVisible and SetIsVisibleAsync
// raise the event even if the value stays the same. Listeners can therefore receive the same value
// twice in a row.
TEST_F(ScriptableUITest, ShowOnAVisiblePanelAndHideOnAHiddenOneRaiseNothingWhileTheSettersAlwaysRaise) {
    PanelProbe* panel = MakePanel();
    panel->Show();
    EXPECT_TRUE(events.empty());
    panel->SetIsVisible(true);
    auto again = panel->SetIsVisibleAsync(true, 0.f);
    EXPECT_TRUE(again.IsCompleted());
    // One entry from SetIsVisible and one from SetIsVisibleAsync. The Show before them added
    // nothing, or there would be three.
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    panel->SetIsVisible(false);
    // Drops the entries so far, including the false just raised by SetIsVisible, so that the check
    // after Hide sees that call alone.
    events.clear();
    panel->Hide();
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

// A duration of zero finishes inside the call: the task is complete and the opacity is 0 with no
// Step in between. Without a canvas group there is nothing to fade, so even the default duration
// completes at once.
TEST_F(ScriptableUITest, AZeroFadeHidesAtOnceAndAPanelWithoutAGroupIsOnlyAFlag) {
    PanelProbe* panel = MakePanel();
    auto hide = panel->SetIsVisibleAsync(false, 0.f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_FALSE(group->blocksRaycasts());

    PanelProbe* bare = MakePanel(false);
    EXPECT_FLOAT_EQ(bare->GetCurrentOpacity(), 1.f);
    EXPECT_TRUE(bare->IsInteractable());
    auto fade = bare->SetIsVisibleAsync(false);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_FALSE(bare->IsVisible());
    // With no group to write to, the two setters have no effect. The getters go on reporting
    // interactable and an opacity of 1, although the panel's visibility flag is already false.
    bare->SetIsInteractable(false);
    bare->SetOpacity(0.2f);
    EXPECT_TRUE(bare->IsInteractable());
    EXPECT_FLOAT_EQ(bare->GetCurrentOpacity(), 1.f);
}

// An interrupted fade starts from the current opacity and still takes the whole 0.3 s; it is not
// shortened to the part that remains. The visibility flag's event and the input flags change in
// the call, ahead of the opacity.
TEST_F(ScriptableUITest, AHideCuttingIntoAShowFadesFromWhereItIsOverTheFullTimeAndBothEndTogether) {
    PanelProbe* panel = MakePanel();
    panel->SetIsVisible(false);
    events.clear();
    engine.Step(0.05f); // a fade's first step, in the call, counts the last frame's time
    auto show = panel->SetIsVisibleAsync(true);
    EXPECT_TRUE(group->interactable());
    Frames(1);
    const float reached = group->alpha();
    // The show has counted 0.05 s in the call and 0.05 s in the one frame, 0.1 s of 0.3 s, so the
    // opacity is about 0.333. Without the extra Step the call would have counted SetUp's 0.1 s and
    // reached 0.5.
    EXPECT_NEAR(reached, 0.1f / 0.3f, 1e-4f);
    auto hide = panel->SetIsVisibleAsync(false);
    EXPECT_EQ(events, (std::vector<bool>{true, false}));
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    // The hide's first step also happens in its call: 0.333 * (1 - 0.05 / 0.3) is about 0.278.
    EXPECT_NEAR(group->alpha(), reached * (1.f - 0.05f / 0.3f), 1e-4f);
    Frames(4); // 0.25 s of the hide's 0.3 s
    // The cut-off show is not completed when the hide replaces it. Its awaiter is held until the
    // hide is done, so code waiting for the show resumes with the panel hidden.
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_NEAR(group->alpha(), reached * (1.f - 0.25f / 0.3f), 1e-4f);
    // Adds 0.2 s to the hide's 0.25 s, which carries it past 0.3 s; the opacity must stop at
    // exactly 0.
    Frames(4);
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(hide.IsCompleted());
}

// At ten times the speed, four frames of 0.02 s count as 0.8 s and outlast the 0.3 s fade. In
// unscaled time they would give 0.08 s, or 0.18 s with SetUp's last frame, and the hide would
// still be running.
TEST_F(ScriptableUITest, FadesRunInScaledTime) {
    PanelProbe* panel = MakePanel();
    pf::Time::SetTimeScale(10);
    auto hide = panel->SetIsVisibleAsync(false);
    Frames(4, 0.02f); // 0.08 s of real time, 0.8 s of game time
    // The time scale is static state of pf::Time and not part of the fixture, so the test puts it
    // back itself.
    pf::Time::SetTimeScale(1);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
}

// The immediate setter stops the running fade and writes its own value. After one more frame the
// opacity must still be 1, so the stopped hide no longer writes to the group, and its task must be
// complete so that no caller waits forever.
TEST_F(ScriptableUITest, SettingTheVisibilityAtOnceReleasesTheAwaiterOfTheFadeItStops) {
    PanelProbe* panel = MakePanel();
    auto hide = panel->SetIsVisibleAsync(false);
    Frames(1);
    panel->SetIsVisible(true);
    Frames(1);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
}

TEST_F(ScriptableUITest, DestroyingAFadingPanelReleasesItsAwaiter) {
    PanelProbe* panel = MakePanel();
    auto hide = panel->SetIsVisibleAsync(false);
    // The canvas group goes with the object, so the fixture's group pointer must not be read after
    // this line. The task outlives the panel and is completed by the following frame at the
    // latest.
    pf::DestroyImmediate(panel->gameObject());
    Frames(1);
    EXPECT_TRUE(hide.IsCompleted());
}

// An inactive panel still takes the new flag, raises the event and gives up its input, but skips
// the fade. The opacity stays at 1, so after such a hide the flag and the opacity disagree.
TEST_F(ScriptableUITest, OnAnInactiveObjectAFadeEndsAtOnceAndLeavesTheOpacity) {
    PanelProbe* panel = MakePanel();
    panel->gameObject()->SetActive(false);
    auto hide = panel->SetIsVisibleAsync(false);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(events, (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_FALSE(group->interactable());
}

// disableInteraction outranks visibility. Creation leaves both input flags off, and showing the
// panel again brings back the flag and the opacity but not the input.
TEST_F(ScriptableUITest, APanelWithInteractionDisabledNeverTakesInput) {
    PanelProbe* panel = MakePanel(true, true);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    panel->SetIsVisible(false);
    auto show = panel->SetIsVisibleAsync(true, 0.f);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
}

// The panel sits on an inner canvas below another one. Its setters must reach the outer canvas, so
// sorting order 11 appears there while the inner canvas keeps 0.
TEST_F(ScriptableUITest, SortingRenderModeAndCameraActOnTheOutermostCanvas) {
    PanelProbe* outer = MakePanel();
    pf::SceneObject* inner = pf::SceneObject::CreateUI("Inner");
    inner->SetParentObject(outer->gameObject());
    auto* innerCanvas = inner->AddComponent<pf::canvas::Canvas>();
    auto* panel = inner->AddComponent<PanelProbe>();
    auto* camera = pf::SceneObject::Create("Camera")->AddComponent<pf::Camera>();
    panel->SetSortingOrder(11);
    panel->SetRenderMode(pf::canvas::RenderMode::ScreenSpaceCamera);
    panel->SetRenderCamera(camera);
    auto* top = outer->gameObject()->GetComponent<pf::canvas::Canvas>();
    EXPECT_EQ(panel->TopmostCanvas(), top);
    EXPECT_EQ(top->sortingOrder(), 11);
    EXPECT_EQ(innerCanvas->sortingOrder(), 0);
    EXPECT_EQ(panel->RenderMode(), pf::canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(panel->RenderCamera(), camera);

    // A panel with no canvas at or above it drops what is set and answers with defaults: order 0,
    // overlay mode and no camera. The 4 written to it is not remembered.
    auto* loose = pf::SceneObject::CreateUI("Loose")->AddComponent<PanelProbe>();
    loose->SetSortingOrder(4);
    EXPECT_EQ(loose->SortingOrder(), 0);
    EXPECT_EQ(loose->RenderMode(), pf::canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_EQ(loose->RenderCamera(), nullptr);
}

TEST_F(ScriptableUITest, FocusIsClearedOnlyWhenTheSelectionIsThePanelOrBelowIt) {
    // This local pointer hides the fixture's events vector inside the test.
    auto* events = pf::SceneObject::Create("EventSystem")->AddComponent<pf::canvas::EventSystem>();
    PanelProbe* panel = MakePanel();
    pf::SceneObject* child = pf::SceneObject::CreateUI("Child");
    child->SetParentObject(panel->gameObject());
    pf::SceneObject* other = pf::SceneObject::CreateUI("Other");
    events->SetSelectedGameObject(other);
    // The selection is on an unrelated object, so clearing leaves it there; a panel must not take
    // the focus away from another one.
    panel->ClearFocus();
    EXPECT_EQ(events->currentSelectedGameObject(), other);
    events->SetSelectedGameObject(child);
    panel->ClearFocus();
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    panel->SetFocus();
    EXPECT_EQ(events->currentSelectedGameObject(), panel->gameObject());
}

// The overridable handler runs before outside listeners, as the shared journal shows. Switching
// the object off cuts the connection to the button, and switching it on restores it.
TEST_F(ScriptableUITest, AClickRunsTheHandlerBeforeTheListenersAndOnlyWhileActive) {
    pf::SceneObject* object = pf::SceneObject::CreateUI("Button");
    auto* button = object->AddComponent<pf::canvas::Button>();
    auto* scriptable = object->AddComponent<ButtonProbe>();
    std::vector<std::string> journal;
    scriptable->journal = &journal;
    scriptable->OnButtonClicked.Add([&] { journal.push_back("listener"); });
    button->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"handler", "listener"}));
    object->SetActive(false);
    // Raises the event itself instead of calling Press, so the result depends on the scriptable
    // button's own subscription and not on how Press treats an inactive object.
    button->onClick().Raise();
    EXPECT_EQ(journal.size(), 2u);
    object->SetActive(true);
    button->Press();
    // Two entries before and two now. If reactivation added a second subscription to the first,
    // this press would bring more than two.
    EXPECT_EQ(journal.size(), 4u);

    // Without a canvas group the button's own flag is the interactivity.
    scriptable->SetIsInteractable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_FALSE(scriptable->IsInteractable());
}

// One change on the slider must reach both the overridden handler and the event, once each. The
// two vectors are separate, so the order between them is not tested.
TEST_F(ScriptableUITest, ASliderForwardsItsValuesThroughTheHandlerAndTheEvent) {
    pf::SceneObject* object = pf::SceneObject::CreateUI("Slider");
    auto* slider = object->AddComponent<pf::canvas::Slider>();
    auto* scriptable = object->AddComponent<SliderProbe>();
    std::vector<float> heard;
    scriptable->OnSliderValueChanged.Add([&](float value) { heard.push_back(value); });
    slider->SetValue(0.5f);
    EXPECT_EQ(scriptable->values, (std::vector<float>{0.5f}));
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
}

TEST_F(ScriptableUITest, ALabelledButtonFadesItsLabelToTheStateColourTimesItsMultiplier) {
    pf::SceneObject* object = pf::SceneObject::CreateUI("Labelled");
    auto* button = object->AddComponent<LabeledButton>();
    pf::SceneObject* labelObject = pf::SceneObject::CreateUI("Label");
    labelObject->SetParentObject(object);
    auto* label = labelObject->AddComponent<pf::canvas::Text>();
    engine.Step(0.05f); // Start finds the label
    ASSERT_EQ(button->Label(), label);
    // Works on a copy and assigns it back before the multiplier is set, so the fade started by the
    // multiplier takes 0.2 s. Two frames of 0.05 s are then half of it, and three more go past its
    // end.
    pf::canvas::ColorBlock block = button->labelColors;
    block.fadeDuration = 0.2f;
    button->labelColors = block;
    button->SetLabelColorMultiplier({1.f, 0.f, 0.f, 1.f});
    Frames(2); // half way
    // Green goes from 1 to 0 because the multiplier's green is 0. Strictly between the two means
    // that the colour is fading and has not jumped.
    EXPECT_LT(label->color().g, 1.f);
    EXPECT_GT(label->color().g, 0.f);
    Frames(3);
    EXPECT_FLOAT_EQ(label->color().r, 1.f);
    EXPECT_FLOAT_EQ(label->color().g, 0.f);
    EXPECT_FLOAT_EQ(label->color().b, 0.f);
}

class SlotGridProbe : public ScriptableGrid<ScriptableGridSlot> {};

class ScriptableGridTest : public ScriptableUITest {
protected:
    void SetUp() override {
        // The base fixture comes first, because it sets up the empty scene in which the objects
        // below are created.
        ScriptableUITest::SetUp();
        pf::canvas::RegisterCanvasTypes();
        RegisterStoryActors(); // the slot's clone
        pf::SceneObject* prototypeObject = pf::SceneObject::CreateUI("Slot");
        prototypeObject->AddComponent<pf::canvas::CanvasGroup>();
        prototype = prototypeObject->AddComponent<ScriptableGridSlot>();
        // The prototype is a pattern and must not show up itself. AddSlots switches on the slots
        // built from it one by one.
        prototypeObject->SetActive(false);

        pf::SceneObject* object = pf::SceneObject::CreateUI("Grid");
        // Kept inactive until the prototype, the pagination panel, the text and both buttons are
        // assigned, since creation runs on activation and has to find them.
        object->SetActive(false);
        object->AddComponent<pf::canvas::GridLayoutGroup>();
        grid = object->AddComponent<SlotGridProbe>();
        grid->slotPrototype = prototype;
        // Must exist before the two MakeButton calls further down, which parent their buttons to
        // it.
        pagination = pf::SceneObject::CreateUI("Pagination");
        grid->paginationPanel = pagination;
        grid->pageNumberText = pagination->AddComponent<pf::canvas::Text>();
        grid->previousPageButton = MakeButton("Previous");
        grid->nextPageButton = MakeButton("Next");
        object->SetActive(true);
    }
    // RegisterStoryActors fills a static table, which would otherwise still hold its entries when
    // the next test begins.
    void TearDown() override { Kestrova::ServiceTable::Clear(); }
    ScriptableButton* MakeButton(const char* name) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        object->SetParentObject(pagination);
        object->AddComponent<pf::canvas::Button>();
        return object->AddComponent<ScriptableButton>();
    }
    // Builds slots named slot1, slot2 and so on, whose click callback appends the id to clicked.
    // Each is activated before it joins the grid, so a slot found inactive later was switched off
    // by paging.
    void AddSlots(int count) {
        for (int i = 1; i <= count; ++i) {
            ScriptableGridSlot::Constructor<ScriptableGridSlot> made(
                prototype, "slot" + std::to_string(i), [this](const std::string& id) { clicked.push_back(id); });
            made.ConstructedSlot->gameObject()->SetActive(true);
            grid->AddSlot(made.ConstructedSlot);
        }
    }
    // Numbers count from 1 through the whole grid and do not restart on a page, so slot ten on
    // page two is reported as 10.
    std::vector<int> ShownSlots() const {
        std::vector<int> shown;
        for (ScriptableGridSlot* slot : grid->GetAllSlots()) {
            if (slot->gameObject()->ActiveSelf()) shown.push_back(slot->NumberInGrid());
        }
        return shown;
    }

    ScriptableGridSlot* prototype = nullptr;
    SlotGridProbe* grid = nullptr;
    pf::SceneObject* pagination = nullptr;
    std::vector<std::string> clicked;
};

// Ten slots at nine a page leave one for the second page. The button of the direction that has no
// page is not interactable, and the page number text follows CurrentPage.
TEST_F(ScriptableGridTest, TenSlotsOfNineAPageMakeTwoPagesWithTheirControls) {
    AddSlots(10);
    EXPECT_EQ(grid->SlotCount(), 10);
    EXPECT_EQ(grid->PageCount(), 2);
    EXPECT_TRUE(pagination->ActiveSelf());
    EXPECT_EQ(ShownSlots(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(grid->previousPageButton->IsInteractable());
    EXPECT_TRUE(grid->nextPageButton->IsInteractable());
    grid->nextPageButton->UIComponent()->Press();
    EXPECT_EQ(grid->CurrentPage, 2);
    EXPECT_EQ(grid->pageNumberText->text(), "2");
    EXPECT_EQ(ShownSlots(), (std::vector<int>{10}));
    EXPECT_TRUE(grid->previousPageButton->IsInteractable());
    EXPECT_FALSE(grid->nextPageButton->IsInteractable());
    // Called directly, past the disabled button: on the last page the request must leave
    // CurrentPage at 2.
    grid->SelectNextPage();
    EXPECT_EQ(grid->CurrentPage, 2);
    grid->previousPageButton->UIComponent()->Press();
    EXPECT_EQ(grid->CurrentPage, 1);
    EXPECT_EQ(grid->pageNumberText->text(), "1");
}

// Nine slots fill one page exactly, so the page count must not round up to two and the pagination
// panel is off.
TEST_F(ScriptableGridTest, NineSlotsHideThePaginationAndLeaveTheSlotsAsTheyAre) {
    AddSlots(9);
    EXPECT_EQ(grid->PageCount(), 1);
    EXPECT_FALSE(pagination->ActiveSelf());
    EXPECT_EQ(ShownSlots().size(), 9u);
    ScriptableGridSlot* third = grid->GetSlot("slot3");
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Id, "slot3");
    EXPECT_EQ(grid->GetSlot("slot10"), nullptr);

    // A second slot under a registered id is neither taken nor moved.
    ScriptableGridSlot::Constructor<ScriptableGridSlot> twin(prototype, "slot3", {});
    grid->AddSlot(twin.ConstructedSlot);
    EXPECT_EQ(grid->SlotCount(), 9);
    EXPECT_EQ(grid->GetSlot("slot3"), third);
    EXPECT_NE(twin.ConstructedSlot->transform()->parent(), grid->transform());

    // A Ref turns false once its object is destroyed, which a plain pointer such as third cannot
    // show. The id is free right after RemoveSlot, while the object is checked after a frame.
    const pf::Ref<ScriptableGridSlot> removed(third);
    grid->RemoveSlot("slot3");
    EXPECT_FALSE(grid->SlotExists("slot3"));
    engine.Step(0.016f);
    EXPECT_FALSE(removed) << "the removed slot's object goes with it";
    // Nine children less the removed one. The rejected twin was not parented here, so it does not
    // count.
    EXPECT_EQ(grid->transform()->ChildCount(), 8);
    grid->RemoveAllSlots();
    EXPECT_EQ(grid->SlotCount(), 0);
}

TEST_F(ScriptableGridTest, ASlotRestsDimmedBrightensWhileHoveredInUnscaledTimeAndReportsItsClick) {
    AddSlots(1);
    ScriptableGridSlot* slot = grid->GetSlot("slot1");
    engine.Step(0.05f); // Start
    EXPECT_FLOAT_EQ(slot->GetCurrentOpacity(), 0.75f);
    // Stops game time, so the hover fades can progress in unscaled time alone. Eight frames of
    // 0.05 s give each direction 0.4 s.
    pf::Time::SetTimeScale(0);
    pf::canvas::PointerEventData pointer;
    slot->OnPointerEnter(pointer);
    Frames(8);
    EXPECT_FLOAT_EQ(slot->GetCurrentOpacity(), 1.f);
    slot->OnPointerExit(pointer);
    Frames(8);
    pf::Time::SetTimeScale(1);
    EXPECT_FLOAT_EQ(slot->GetCurrentOpacity(), 0.75f);
    slot->OnPointerClick(pointer);
    EXPECT_EQ(clicked, (std::vector<std::string>{"slot1"}));
}

} // namespace KestroCommon::uitest
