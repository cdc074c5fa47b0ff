/*
 * Drives a scripted tutorial through its public calls and checks what each one leaves in the
 * scene: steps, focus copies, guide arrow, cursor, panel depths, touch dimmer, back key, stories
 * and ending. A test usually prepares the awake script or a missing template, calls Start, lets
 * frames pass so that the first step appears, and then acts. Step changes and object removal are
 * checked after further frames. Callbacks append to local logs or counters, so both their order
 * and their number can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/presentation/BattleStories.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Quaternion.h"
#include "platform/ui/DragScrollView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/tutorial/ScriptedTutorialFixture.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikTweenButton.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using scripted::AwakeScript;
using scripted::kWithoutSteps;
using scripted::kWithSteps;
using scripted::ScriptedTutorial;
using Dir = ZuTutorialUI::E_DIRECTION;

// A popup that takes every back press.
class BackCountingPopup : public pf::ScriptBehaviour, public dw::IUIPopup {
public:
    void Initialize() override {}
    // Counts presses instead of setting a flag, so a back press delivered twice shows up as
    // clearly as one that never arrived.
    bool OnBack() override {
        ++backs;
        return true;
    }
    int backs = 0;
};

// Adds lookup, depth and click helpers to the shared fixture. They are static and keep no state
// between calls.
class ScriptedTutorialBaseTest : public scripted::ScriptedTutorialFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so the template below is added to an environment that is
        // already prepared.
        ScriptedTutorialFixture::SetUp();
        pf::RegisterTemplate(
            "TutorialUI_Advanced_FirstClass",
            [](pf::SceneObject& root) {
                root.AddComponent<pf::ui::Panel>();
                root.AddComponent<ScriptedTutorial>();
            },
            pf::TemplateRoot::UI);
    }
    // Finds an object by name beneath the tutorial. The result may be null, which one test uses to
    // show that no arrow was made.
    static pf::SceneObject* Under(ZuTutorialUI* tutorial, const char* name) {
        return ZuObjectFinder::FindChild(tutorial->gameObject(), name);
    }
    // Lists panel depths starting with the object itself, then its children. Hidden panels have to
    // be included: the message box is still measured after a step change has switched it off.
    static std::vector<int> Depths(pf::SceneObject* object) {
        std::vector<int> depths;
        for (auto* panel : object->GetComponentsInChildren<pf::ui::Panel>(true)) depths.push_back(panel->Depth());
        return depths;
    }
    // Presses a game button from code. A failed ASSERT leaves only this helper, not the calling
    // test, so the test carries on after a missing button.
    static void Click(pf::SceneObject* object) {
        auto* button = object->GetComponent<ZuUIButton>();
        ASSERT_NE(button, nullptr) << object->Name();
        // Putting the stored time back to its minimum gives each simulated click the same starting
        // state, however soon it follows the last one.
        button->_time = pf::DateTime::MinValue;
        button->OnClick();
    }
};

// Follows the step cycle: NextStep raises the number and hides the old step at once, but the new
// object, start function and running action wait for the delay.
TEST_F(ScriptedTutorialBaseTest, EachStepShowsItsObjectAfterItsDelayWhileTheRunningActionGoesOn) {
    int started1 = 0, started2 = 0, updates1 = 0, updates2 = 0;
    // The script has to be in place before Start, because it runs while the tutorial wakes. The
    // lambdas hold references to the counters declared above.
    AwakeScript() = [&](ScriptedTutorial& t) { t.SetStartFunc([&] { ++started1; }, [&] { ++updates1; }, 0.0f); };
    ScriptedTutorial* tutorial = Start(kWithSteps);
    ASSERT_NE(tutorial, nullptr);
    pf::SceneObject* step1 = Under(tutorial, "Step1");
    pf::SceneObject* step2 = Under(tutorial, "Step2");
    EXPECT_EQ(started1, 0) << "a delay of 0 still waits a frame";
    EXPECT_FALSE(Active(step1));
    Frames(1);
    EXPECT_EQ(started1, 1);
    EXPECT_TRUE(Active(step1));
    EXPECT_EQ(tutorial->p_goStep(), step1);
    EXPECT_EQ(tutorial->p_step(), 1);

    // The two actions count into separate variables, so the checks can tell which one is running
    // during and after the delay.
    tutorial->NextStep([&] { ++started2; }, [&] { ++updates2; }, 0.5f);
    EXPECT_FALSE(Active(step1)) << "the step ends at once";
    EXPECT_EQ(tutorial->p_step(), 2);
    int before = updates1;
    // A frame is 0.02 s, so 20 frames stop short of the 0.5 s delay. The six frames that follow
    // bring the total to 0.52 s and let step 2 begin.
    Frames(20); // 0.4 s
    EXPECT_GT(updates1, before) << "the running step's action goes on through the delay";
    EXPECT_EQ(started2, 0);
    EXPECT_FALSE(Active(step2));
    Frames(6);
    EXPECT_EQ(started2, 1);
    EXPECT_TRUE(Active(step2));
    EXPECT_FALSE(Active(step1)) << "earlier steps stay hidden";
    // The first counter kept rising during the delay, so it is read again here. From this point on
    // it must stand still.
    before = updates1;
    const int before2 = updates2;
    Frames(3);
    EXPECT_EQ(updates1, before) << "replaced by the new step's action";
    EXPECT_GT(updates2, before2);

    // A step the template lacks is made, empty, under the step root.
    tutorial->gameObject()->SetLayer(5);
    // Neither function is given, which must be allowed. Layer 5 was set on the tutorial just
    // before, so the new step can be seen to take its layer from there.
    tutorial->NextStep(nullptr, nullptr, 0.0f);
    Frames(1);
    pf::SceneObject* step3 = tutorial->p_goStep();
    ASSERT_NE(step3, nullptr);
    EXPECT_EQ(step3->Name(), "Step3");
    EXPECT_EQ(step3->Parent(), Under(tutorial, "StepObject"));
    EXPECT_EQ(step3->ChildCount(), 0);
    EXPECT_EQ(step3->Layer(), 5);
    EXPECT_EQ(step3->transform()->LocalScale(), pf::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(Active(step3));
    // Read after the change has taken place, since the old action may still run while a change is
    // pending.
    const int stopped = updates2;
    Frames(3);
    EXPECT_EQ(updates2, stopped) << "no action given clears it";

    // Hiding the tutorial drops a pending step change.
    bool late = false;
    // The delay lasts five frames. Ten frames pass while the tutorial is hidden and ten more after
    // it is shown again, so the change may neither run while hidden nor resume later.
    tutorial->NextStep([&] { late = true; }, nullptr, 0.1f);
    tutorial->gameObject()->SetActive(false);
    Frames(10);
    tutorial->gameObject()->SetActive(true);
    Frames(10);
    EXPECT_FALSE(late);
}

// Covers a template with no step root: made steps become siblings of the tutorial, so removing the
// tutorial's object alone would leave them and their focus copies behind.
TEST_F(ScriptedTutorialBaseTest, WithoutAStepRootTheMadeStepSitsBesideTheTutorialAndGoesWithIt) {
    // Set before Start so that the dimmer's template is already absent when the tutorial builds
    // its shared parts.
    missing = "TutorialUI_TouchBackBG";
    ScriptedTutorial* tutorial = Start(kWithoutSteps);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->p_touchBG(), nullptr) << "a missing shared template leaves the part out";
    Frames(1);
    // A Ref turns false once its object is destroyed, so it can still be tested after the tutorial
    // ends, when a raw pointer could not.
    pf::Ref<pf::SceneObject> step(tutorial->p_goStep());
    ASSERT_TRUE(step);
    EXPECT_EQ(step->Name(), "Step1");
    EXPECT_EQ(step->Parent(), uiRoot);
    pf::SceneObject* card = Element("Card");
    pf::Ref<pf::SceneObject> copy(tutorial->FocusUI(card, [] {}));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), step.Get());

    // Moves on to step 2 while the handle stays on step 1. Ending must therefore remove earlier
    // hidden steps as well as the current one.
    tutorial->NextStep(nullptr, nullptr, 0.0f);
    Frames(1);
    EXPECT_EQ(tutorial->p_step(), 2);
    EXPECT_FALSE(step->ActiveSelf());

    tutorial->EndTutorial();
    // The handles are read after one frame, when the removal has been carried out.
    Frames(1);
    EXPECT_FALSE(step) << "steps made outside the tutorial leave with it";
    EXPECT_FALSE(copy) << "so no focus copy stays touchable";
    int missingLogged = 0;
    // Each comparison adds 0 or 1, so the sum is the number of warnings that name the template.
    // Exactly one is expected.
    for (const std::string& line : warnings) missingLogged += line.find("TutorialUI_TouchBackBG") != std::string::npos;
    EXPECT_EQ(missingLogged, 1);
}

// A step change clears whatever the last step left under the tutorial, except for a few children
// that have to outlive it.
TEST_F(ScriptedTutorialBaseTest, AStepChangeHidesTheBoxCursorAndOtherChildrenButKeepsDimmerStepsFadeAndOpening) {
    ScriptedTutorial* tutorial = Start(kWithSteps);
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    pf::SceneObject* fade = tutorial->p_fadeInOut()->gameObject();
    pf::SceneObject* cursor = tutorial->p_goCusor();
    pf::SceneObject* box = tutorial->p_messageBox()->gameObject();
    // Switched on by hand, so that finding it hidden later is the work of the step change.
    box->SetActive(true);
    // This object and the next are made the same way and differ only in name, yet one stays and
    // the other is hidden: the name decides.
    pf::SceneObject* opening = Element("Tutorial_Opening", tutorial->gameObject());
    pf::SceneObject* extra = Element("Hint", tutorial->gameObject());
    // Confirms the starting state first. An object that was already hidden, or sat elsewhere,
    // would make the later checks meaningless.
    for (pf::SceneObject* child : {fade, cursor, box, opening, extra}) {
        ASSERT_EQ(child->Parent(), tutorial->gameObject());
        ASSERT_TRUE(Active(child)) << child->Name();
    }
    EXPECT_EQ(fade->Name(), "UIT_FadeInOut");
    EXPECT_EQ(cursor->Name(), "TutorialUI_Cursor");
    EXPECT_EQ(box->Name(), "TutorialUI_Dialogue");

    tutorial->NextStep(nullptr, nullptr, 0.0f);
    Frames(1);
    for (pf::SceneObject* hidden : {cursor, box, extra}) EXPECT_FALSE(Active(hidden)) << hidden->Name();
    for (pf::SceneObject* kept : {fade, opening, tutorial->p_touchBG()->gameObject(), Under(tutorial, "StepObject")})
        EXPECT_TRUE(Active(kept)) << kept->Name();

    // The cursor under a target sits at the asked point, above the target.
    pf::SceneObject* target = Element("Target");
    // Gives the target a depth of its own for the cursor to be compared with.
    target->AddComponent<pf::ui::Panel>();
    // The cursor was hidden by the step change above, so this call has to show it again as well as
    // move it under the target.
    tutorial->SetCursorUI(target, 12.0f, -7.0f);
    EXPECT_TRUE(Active(cursor));
    EXPECT_EQ(cursor->Parent(), target);
    EXPECT_EQ(cursor->transform()->LocalPosition(), pf::Vector3(12.0f, -7.0f, 0.0f));
    EXPECT_EQ(cursor->transform()->LocalScale(), pf::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_GT(cursor->GetComponent<pf::ui::Panel>()->Depth(), target->GetComponent<pf::ui::Panel>()->Depth());
    tutorial->SetCursorUIPosition(3.0f, 4.0f);
    EXPECT_EQ(cursor->transform()->LocalPosition(), pf::Vector3(3.0f, 4.0f, 0.0f));
}

// Depths are handed out upwards from the tutorial's own panel. Focus copies come first, then the
// skip button, then the message box, and a new step starts the count again.
TEST_F(ScriptedTutorialBaseTest, DepthsStackOwnPanelCopiesSkipButtonAndBoxAndStartAgainEachStep) {
    AwakeScript() = [](ScriptedTutorial& t) {
        // This is the base for the numbers below: with 50 for the tutorial's own panel, the skip
        // button gets 51 and the box 52.
        t.set_p_maxDepth(50);
        t.SetStartFunc(nullptr, nullptr, 0.0f);
    };
    ScriptedTutorial* tutorial = Start(kWithSteps);
    ASSERT_NE(tutorial, nullptr);
    pf::ui::Panel* skip = tutorial->p_touchBG()->p_skipPanel();
    ASSERT_NE(skip, nullptr);
    pf::SceneObject* box = tutorial->p_messageBox()->gameObject();
    EXPECT_EQ(tutorial->gameObject()->GetComponent<pf::ui::Panel>()->Depth(), 50);
    EXPECT_EQ(skip->Depth(), 51) << "placed before the first step";
    EXPECT_EQ(Depths(box), std::vector<int>{52});
    Frames(1);

    pf::SceneObject* two = Element("TwoPanels");
    two->AddComponent<pf::ui::Panel>();
    Element("Inner", two)->AddComponent<pf::ui::Panel>();
    pf::SceneObject* one = Element("OnePanel");
    one->AddComponent<pf::ui::Panel>();
    pf::SceneObject* firstCopy = tutorial->FocusUI(two, [] {});
    pf::SceneObject* secondCopy = tutorial->FocusUI(one, [] {});
    // The first copy has two panels and takes 51 and 52. The skip button then moves above it to
    // 53, so the second copy gets 54, the skip button 55 and the box 56.
    EXPECT_EQ(Depths(firstCopy), (std::vector<int>{51, 52}));
    EXPECT_EQ(Depths(secondCopy), std::vector<int>{54});
    EXPECT_EQ(skip->Depth(), 55);
    EXPECT_EQ(Depths(box), std::vector<int>{56});
    EXPECT_EQ(Depths(two), std::vector<int>({0, 0})) << "the copied elements keep theirs";

    // A given depth renumbers from it and leaves the count alone.
    tutorial->SetPanelDepth(two, 100);
    EXPECT_EQ(Depths(two), (std::vector<int>{101, 102}));
    // The count stands at the skip button's 55, not the box's 56. The box is drawn one above the
    // top without using up a number.
    EXPECT_EQ(tutorial->p_topPanelDepth(), 55);

    tutorial->NextStep(nullptr, nullptr, 0.0f);
    Frames(1);
    // Counting is back at 50, so the single copy takes 51. Without the restart the numbers would
    // go on climbing from 55.
    EXPECT_EQ(Depths(tutorial->FocusUI(one, [] {})), std::vector<int>{51});
    EXPECT_EQ(skip->Depth(), 52);
    EXPECT_EQ(Depths(box), std::vector<int>{53});
}

TEST_F(ScriptedTutorialBaseTest, AFocusCopySitsOnItsElementAndItsTouchRunsTheElementsClickThenTheTutorials) {
    ScriptedTutorial* tutorial = Start(kWithSteps);
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    // The element itself is never given layer 7, so finding it on the copy and on its child shows
    // that the step's layer is applied all the way down.
    tutorial->p_goStep()->SetLayer(7);
    std::vector<std::string> log;
    auto end = [&] { log.push_back("end"); };

    pf::SceneObject* panelRow = Element("Row");
    // The offset row makes local and world positions differ. Measured from the row's parent the
    // button sits at (140, 60), so carrying over its local (100, 50) alone would misplace the
    // copy.
    panelRow->transform()->SetLocalPosition({40.0f, 10.0f, 0.0f});
    pf::SceneObject* org = Element("Btn_Go", panelRow);
    org->transform()->SetLocalPosition({100.0f, 50.0f, 0.0f});
    org->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    org->AddComponent<pf::BoxCollider>();
    org->AddComponent<pf::ui::DragScrollView>();
    Element("Icon", org);
    ZuUIButton::EventClick(org, [&] { log.push_back("org"); });

    pf::SceneObject* copy = tutorial->FocusUI(org, end, Dir::None);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Btn_Go");
    EXPECT_EQ(copy->Parent(), tutorial->p_goStep());
    EXPECT_EQ(copy->transform()->Position(), org->transform()->Position());
    EXPECT_EQ(copy->transform()->LocalScale(), pf::Vector3(2.0f, 2.0f, 1.0f));
    EXPECT_EQ(copy->Layer(), 7);
    EXPECT_EQ(copy->GetChild(0)->Layer(), 7);
    EXPECT_EQ(Under(tutorial, "TutorialUI_GuideArrow"), nullptr) << "no arrow for None";
    // The frame gives the removal of the drag component time to take effect. The element must keep
    // its own, as it goes on being used after the tutorial.
    Frames(1);
    EXPECT_EQ(copy->GetComponent<pf::ui::DragScrollView>(), nullptr);
    EXPECT_NE(org->GetComponent<pf::ui::DragScrollView>(), nullptr);
    Click(copy);
    EXPECT_EQ(log, (std::vector<std::string>{"org", "end"}));

    // The focused copy's touch surfaces switch off and on again.
    auto* box = copy->GetComponent<pf::BoxCollider>();
    // These two colliders are added after the copy was made, so the switch has to look for
    // colliders when it is called, and for all three kinds.
    auto* box2D = copy->AddComponent<pf::BoxCollider2D>();
    auto* polygon = copy->AddComponent<pf::PolygonCollider2D>();
    tutorial->SetActiveColliderFocusUI(false);
    EXPECT_FALSE(box->Enabled() || box2D->Enabled() || polygon->Enabled());
    tutorial->SetActiveColliderFocusUI(true);
    EXPECT_TRUE(box->Enabled() && box2D->Enabled() && polygon->Enabled());

    // Without a button kind a game button is added that runs the tutorial's action only.
    log.clear();
    // The card has no button, so there is no original click to run first and the log holds the
    // tutorial's entry alone.
    pf::SceneObject* plainCopy = tutorial->FocusUI(Element("Card"), end);
    Click(plainCopy);
    EXPECT_EQ(log, std::vector<std::string>{"end"});

    // The flag form: no click action; with deleteCollider the copy's active
    // parts take no touch.
    pf::SceneObject* shown = Element("Shown");
    shown->AddComponent<pf::BoxCollider>();
    Element("Part", shown)->AddComponent<pf::BoxCollider2D>();
    pf::SceneObject* hiddenPart = Element("HiddenPart", shown);
    hiddenPart->AddComponent<pf::BoxCollider2D>();
    hiddenPart->SetActive(false);
    // The bool argument selects the overload that takes no click action, which is why no button is
    // expected on this copy.
    pf::SceneObject* still = tutorial->FocusUI(shown, true);
    EXPECT_EQ(still->GetComponent<ZuUIButton>(), nullptr);
    EXPECT_FALSE(still->GetComponent<pf::BoxCollider>()->Enabled());
    // Children keep the order they were made in: index 0 is the active part and index 1 the hidden
    // one.
    EXPECT_FALSE(still->GetChild(0)->GetComponent<pf::BoxCollider2D>()->Enabled());
    EXPECT_TRUE(still->GetChild(1)->GetComponent<pf::BoxCollider2D>()->Enabled()) << "inactive parts are left";
    // The same element is copied again with the flag off. Its collider is still enabled, so the
    // earlier copy's switching did not reach back to the source.
    EXPECT_TRUE(tutorial->FocusUI(shown, false)->GetComponent<pf::BoxCollider>()->Enabled());
    EXPECT_EQ(tutorial->FocusUI(nullptr, end), nullptr);

    tutorial->FocusUIAllHide();
    // The copies come from three separate calls, so the tutorial has to keep track of more than
    // the latest one.
    for (pf::SceneObject* made : {copy, plainCopy, still}) EXPECT_FALSE(made->ActiveSelf()) << made->Name();
}

// Covers the other two button kinds. A tab's copy passes its touch on to the real tab, while a
// studio button's copy works through its own callback list.
TEST_F(ScriptedTutorialBaseTest, TheCopyOfATabSelectsTheTabItselfAndTheCopyOfAStudioButtonKeepsOrReplacesItsCallbacks) {
    ScriptedTutorial* tutorial = Start(kWithSteps);
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    std::vector<std::string> log;
    auto end = [&] { log.push_back("end"); };

    pf::SceneObject* shopTab = Element("Tab_Shop");
    pf::SceneObject* shopMark = Element("Selected", shopTab);
    pf::SceneObject* homeTab = Element("Tab_Home");
    pf::SceneObject* homeMark = Element("Selected", homeTab);
    ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Shop, shopTab, "Tab_Shop", [&] { log.push_back("shop"); });
    ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Shop, homeTab, "Tab_Home", [&] { log.push_back("home"); });
    // Starts with the shop unselected and home still marked, so both marks have to change for the
    // test to pass.
    shopMark->SetActive(false);
    const int soundsBefore = sounds;

    pf::SceneObject* copy = tutorial->FocusUI(shopTab, end);
    auto* copyTab = copy->GetComponent<ZuUITabButton>();
    ASSERT_NE(copyTab, nullptr);
    // The copy must leave the group. If it stayed, the group would hold a third tab and selection
    // could land on the copy.
    EXPECT_EQ(copyTab->p_groupType(), ZuE_TOOGLE_GROUP::None);
    for (const auto& tab : ZuUITabButton::GroupTabs(ZuE_TOOGLE_GROUP::L_Shop)) EXPECT_NE(tab.Get(), copyTab);
    copyTab->OnClick();
    EXPECT_EQ(log, (std::vector<std::string>{"shop", "end"}));
    EXPECT_TRUE(shopMark->ActiveSelf()) << "the real tab is selected";
    EXPECT_FALSE(homeMark->ActiveSelf());
    EXPECT_GT(sounds, soundsBefore);

    // A studio button's copy adds the tutorial's action to the callbacks it
    // copied, or with ClearSet has only that one.
    pf::SceneObject* studio = Element("Btn_Studio");
    auto* button = studio->AddComponent<OvikTweenButton>();
    button->onClick.emplace_back([&] { log.push_back("studio"); });
    pf::SceneObject* kept = Element("Kept");
    // Assigning the list by hand gives these two objects what a real copy would have carried over
    // from the studio button.
    kept->AddComponent<OvikTweenButton>()->onClick = button->onClick;
    pf::SceneObject* cleared = Element("Cleared");
    cleared->AddComponent<OvikTweenButton>()->onClick = button->onClick;
    tutorial->AddButtonUI(kept, studio, end, false);
    tutorial->AddButtonUI(cleared, studio, end, true);
    log.clear();
    pf::ui::EventDelegate::Execute(kept->GetComponent<OvikTweenButton>()->onClick);
    // "studio" appears once, so the source button's list is not run on top of the copied one.
    EXPECT_EQ(log, (std::vector<std::string>{"studio", "end"}));
    log.clear();
    pf::ui::EventDelegate::Execute(cleared->GetComponent<OvikTweenButton>()->onClick);
    EXPECT_EQ(log, std::vector<std::string>{"end"});

    // ClearSet on a game button runs the tutorial's action alone.
    pf::SceneObject* game = Element("Btn_Game");
    ZuUIButton::EventClick(game, [&] { log.push_back("game"); });
    pf::SceneObject* gameCopy = Element("Btn_GameCopy");
    // Source and copy log different words, so the result shows that neither the source's handler
    // nor the one already on the copy runs.
    ZuUIButton::EventClick(gameCopy, [&] { log.push_back("copied"); });
    tutorial->AddButtonUI(gameCopy, game, end, true);
    log.clear();
    Click(gameCopy);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

// One arrow serves every call: it is moved under each new target, then placed and turned according
// to the direction.
TEST_F(ScriptedTutorialBaseTest, TheGuideArrowGoesToTheSideItIsToldOrStaysWhereItIsForNone) {
    ScriptedTutorial* tutorial = Start(kWithSteps);
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    pf::SceneObject* target = Element("Target");
    target->AddComponent<pf::ui::Sprite>()->SetDimensions(200, 100);
    pf::SceneObject* hiddenWidget = Element("HiddenPart", target);
    hiddenWidget->AddComponent<pf::ui::Sprite>()->SetDimensions(200, 300);
    hiddenWidget->SetActive(false);
    // The bounds count the inactive part too: 200 x 300.
    struct Case {
        Dir dir;
        float x, y, angle;
    };
    // Half the bounds is 100 by 150, and the offset (10, 20) is added after the side is chosen.
    // Top gives y = 150 + 20 = 170, Left gives x = -100 + 10 = -90, and BottomRight gives (110,
    // -130). Center is the offset alone.
    const std::vector<Case> cases{
        {Dir::Top, 10, 170, 0},      {Dir::Center, 10, 20, 0},        {Dir::Bottom, 10, -130, 180},
        {Dir::Left, -90, 20, -90},   {Dir::Right, 110, 20, 90},       {Dir::TopLeft, -90, 170, 45},
        {Dir::TopRight, 110, 170, -45}, {Dir::BottomLeft, -90, -130, 135}, {Dir::BottomRight, 110, -130, -135},
    };
    // Declared outside the loop because the checks after it go on with the same arrow, left at
    // BottomRight by the last case.
    pf::SceneObject* arrow = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        arrow = tutorial->LocateGuideArrow(target, c.dir, 10.0f, 20.0f);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->Name(), "TutorialUI_GuideArrow");
        EXPECT_EQ(arrow->Parent(), target);
        EXPECT_TRUE(Active(arrow));
        EXPECT_EQ(arrow->transform()->LocalPosition(), pf::Vector3(c.x, c.y, 0.0f));
        // The expected angle goes through the same conversion, so a negative angle and its
        // positive equivalent, such as -90 and 270, compare as equal.
        const pf::Vector3 expected = pf::Quaternion::Euler({0.0f, 0.0f, c.angle}).EulerAngles();
        EXPECT_NEAR(arrow->transform()->LocalEulerAngles().z, expected.z, 1e-3f);
    }

    pf::SceneObject* other = Element("Other");
    other->transform()->SetLocalPosition({300.0f, 0.0f, 0.0f});
    // Taken before the arrow changes parent. The new target is 300 units away, so keeping the
    // local position instead of the world one would show.
    const pf::Vector3 world = arrow->transform()->Position();
    // Hidden on purpose, so that the call with None has to show it again.
    arrow->SetActive(false);
    EXPECT_EQ(tutorial->LocateGuideArrow(other, Dir::None, 50.0f, 50.0f), arrow);
    EXPECT_EQ(arrow->Parent(), other);
    EXPECT_TRUE(Active(arrow));
    EXPECT_EQ(arrow->transform()->Position(), world) << "None shows it under the target without moving it";

    // FocusUI with a direction places the one arrow by the copy.
    pf::SceneObject* copy = tutorial->FocusUI(target, [] {}, Dir::Right, 0.0f, 0.0f);
    EXPECT_EQ(arrow->Parent(), copy);
    EXPECT_EQ(arrow->transform()->LocalPosition(), pf::Vector3(100.0f, 0.0f, 0.0f));
}

// FindUI has a side effect: a name it cannot find ends the tutorial and counts it as complete, so
// the player is not left stuck on it.
TEST_F(ScriptedTutorialBaseTest, FindUIPassesOverAnEmptyPlaceholderAndAMissingTargetEndsTheTutorialAsDone) {
    ScriptedTutorial* tutorial = Start(kWithoutSteps);
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    // Both objects have the same name and only the second has a child, which is what sets the real
    // element apart from the placeholder.
    pf::SceneObject* placeholder = Element("Btn_Shop");
    pf::SceneObject* real = Element("Btn_Shop");
    pf::SceneObject* icon = Element("Icon", real);
    EXPECT_EQ(tutorial->FindUI(nullptr, "Btn_Shop"), real);
    EXPECT_FALSE(placeholder->ActiveSelf()) << "the empty placeholder stays hidden";
    EXPECT_EQ(tutorial->FindUI(real, "Icon"), icon);
    EXPECT_EQ(tutorial->FindUI(real, "Btn_Shop"), real) << "the parent itself counts";
    // Checked just before the failing search, so the completion seen afterwards can only come from
    // that search.
    EXPECT_FALSE(manager().IsCompleteTutorial(kWithoutSteps));

    // Taken while the tutorial still exists. After the failed search its raw pointer is not used
    // again.
    pf::Ref<ScriptedTutorial> handle(tutorial);
    EXPECT_EQ(tutorial->FindUI(real, "Nowhere"), nullptr);
    EXPECT_TRUE(manager().IsCompleteTutorial(kWithoutSteps));
    EXPECT_EQ(manager().GetTutorial(kWithoutSteps), nullptr);
    EXPECT_EQ(manager().p_curTutorial(), nullptr);
    Frames(1);
    EXPECT_FALSE(handle) << "the tutorial's object is gone";
}

// Covers the dimmer's alpha, its touch listeners and its skip button, which has to keep working
// after the step has changed.
TEST_F(ScriptedTutorialBaseTest, TheDimmerRaisesItsTouchInOrderAndItsSkipButtonEndsTheTutorialAtAnyStep) {
    ScriptedTutorial* tutorial = Start(kWithoutSteps);
    ASSERT_NE(tutorial, nullptr);
    Frames(1);
    ZuTutorialUI_TouchBackBG* dimmer = tutorial->p_touchBG();
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->gameObject()->Name(), "TutorialUI_TouchBackBG");
    EXPECT_EQ(dimmer->gameObject()->Parent(), tutorial->gameObject());
    ASSERT_NE(dimmer->p_sprBG(), nullptr);
    EXPECT_FLOAT_EQ(dimmer->p_sprBG()->Alpha(), 0.66f);
    dimmer->SetBackgroundAlpha(0.2f);
    EXPECT_FLOAT_EQ(dimmer->p_sprBG()->Alpha(), 0.2f);
    dimmer->SetDefaultAlpha();
    EXPECT_FLOAT_EQ(dimmer->p_sprBG()->Alpha(), 0.66f);

    pf::SceneObject* touchArea = ZuObjectFinder::FindChild(dimmer->gameObject(), "BTN_TouchBG");
    Click(touchArea); // nobody listens: nothing happens
    std::vector<int> order;
    // Only the first listener's token is kept, since it is the one removed later. The second has
    // to stay subscribed after that.
    const pf::EventToken first = dimmer->Touch().Add([&] { order.push_back(1); });
    dimmer->Touch().Add([&] { order.push_back(2); });
    Click(touchArea);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    dimmer->Touch().Remove(first);
    order.clear();
    // Calls the dimmer directly instead of pressing its touch area. Both routes raise the same
    // event.
    dimmer->OnClick();
    EXPECT_EQ(order, std::vector<int>{2});

    pf::SceneObject* skip = dimmer->p_goBtnSkip();
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->Name(), "BTN_Skip");
    // The parent's name is compared exactly as the object spells it.
    EXPECT_EQ(skip->Parent()->Name(), "TopRigth");
    dimmer->ActiveSkipButton(false);
    EXPECT_FALSE(skip->ActiveSelf());
    dimmer->ActiveSkipButton(true);
    dimmer->SetSkipDepth(77);
    EXPECT_EQ(dimmer->p_skipPanel()->Depth(), 77);

    // Two changes bring the tutorial from step 1 to step 3, while the skip button found during
    // step 1 is still the one pressed.
    tutorial->NextStep(nullptr, nullptr, 0.0f);
    Frames(1);
    tutorial->NextStep(nullptr, nullptr, 0.0f);
    Frames(1);
    EXPECT_EQ(tutorial->p_step(), 3);
    Click(skip);
    EXPECT_TRUE(manager().IsCompleteTutorial(kWithoutSteps));
    EXPECT_EQ(manager().p_curTutorial(), nullptr);
}

// While the lock is on, an ordinary back press is swallowed. TutorialOnBack lets a single press
// through and then puts the lock back to its earlier state.
TEST_F(ScriptedTutorialBaseTest, TheTutorialsBackActionGoesThroughTheLockOnceAndLeavesTheLockAsItWas) {
    pf::SceneObject* popupObject = pf::SceneObject::Create("Popup");
    auto* popup = popupObject->AddComponent<BackCountingPopup>();
    // The popup is made active so that a back press that gets through has a receiver that counts
    // it.
    ZuUIPopupManager::Instance().ActivePopup(popup, true);

    ScriptedTutorial* locked = Start(kWithoutSteps);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(manager().IsOnBackLock());
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(popup->backs, 0) << "the lock holds the back key";
    locked->TutorialOnBack();
    EXPECT_EQ(popup->backs, 1);
    EXPECT_TRUE(manager().IsOnBackLock());
    // A second ordinary press must still be held, which shows that the lock works again and is not
    // merely reported as on.
    ZuUIManager::Instance().OnBack();
    EXPECT_EQ(popup->backs, 1);
    // Ends the first tutorial so that the next one starts without its lock.
    locked->EndTutorial();
    Frames(1);

    // A tutorial without the lock does not gain one.
    ScriptedTutorial* open = Start(4);
    ASSERT_NE(open, nullptr);
    ASSERT_FALSE(manager().IsOnBackLock());
    open->TutorialOnBack();
    // The count goes from 1 to 2 and the lock stays off, so the call restores the earlier state
    // instead of always switching the lock on.
    EXPECT_EQ(popup->backs, 2);
    EXPECT_FALSE(manager().IsOnBackLock());
    ZuUIPopupManager::Instance().ActivePopup(popup, false);
}

// Stories go to whichever player holds the BattleStories role, and endings go to the tutorial
// manager. The test checks what is passed on and when the callbacks run.
TEST_F(ScriptedTutorialBaseTest, StoriesAndEndingGoThroughTheirPlayers) {
    // Records the arguments and keeps the end callback without running it, so the test decides
    // when the story is over.
    struct StoriesDouble final : dw::BattleStories {
        std::string code;
        std::vector<std::pair<std::string, std::string>> variables;
        // Starts as true, so the false passed in the first call has to arrive for the check to
        // succeed.
        bool destroy = true;
        std::function<void()> onEnd;
        void StartTutorialStory(const std::string& c, const std::vector<std::pair<std::string, std::string>>& v,
                                std::function<void()> end, bool isEndDestroy) override {
            code = c;
            variables = v;
            destroy = isEndDestroy;
            onEnd = std::move(end);
        }
    } stories;
    dw::SetRole<dw::BattleStories>(&stories);
    ScriptedTutorial* tutorial = Start(kWithSteps);
    ASSERT_NE(tutorial, nullptr);
    int ended = 0;
    tutorial->StartStory("Tutorial_2", [&] { ++ended; }, false, {{"field", "area1"}});
    EXPECT_EQ(stories.code, "Tutorial_2");
    EXPECT_EQ(stories.variables, (ZuTutorialUI::StoryVariables{{"field", "area1"}}));
    EXPECT_FALSE(stories.destroy);
    EXPECT_EQ(ended, 0);
    stories.onEnd();
    EXPECT_EQ(ended, 1);
    tutorial->StartStory("Tutorial_3", nullptr, true, {});
    EXPECT_TRUE(stories.destroy);
    // Calling an empty std::function throws std::bad_function_call, so StartStory has to pass on
    // something callable even when it was given nullptr.
    stories.onEnd(); // no callback given: nothing to run

    dw::SetRole<dw::BattleStories>(static_cast<dw::BattleStories*>(nullptr));
    // Cleared so that exactly one error can be expected from the call without a player.
    errors.clear();
    tutorial->StartStory("Tutorial_1", [&] { ++ended; }, true, {});
    EXPECT_EQ(ended, 2) << "without a player the caller goes on at once";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tutorial_1"), std::string::npos);

    // Ending hands the callback to the manager, which runs it once and takes the object away.
    pf::Ref<ScriptedTutorial> handle(tutorial);
    int callbacks = 0;
    // The callback has run by the time this returns, while the object itself is checked a frame
    // later.
    tutorial->EndTutorial([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    // The manager's slot is empty again, so a later ending cannot run this callback a second time.
    EXPECT_FALSE(manager().p_endCallBack);
    EXPECT_TRUE(manager().IsCompleteTutorial(kWithSteps));
    Frames(1);
    EXPECT_FALSE(handle);
}

} // namespace
