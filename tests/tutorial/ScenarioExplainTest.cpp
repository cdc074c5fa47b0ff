// The speech-bubble boxes on the scripted battle, on the manual clock: the
// explanation box's text, place, arrow and visibility rule (explain), and
// the hints that wait for their trigger in the battle state (advice).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/panels/Ingame_Rest.h"
#include "core/text/LocalizationDB.h"
#include "data/model/Inventory.h"
#include "platform/engine/Quaternion.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/tutorial/ScenarioCursorBattleFixture.h"
#include "tutorial/scenario/tutorial/Explain.h"
#include "tutorial/scenario/tutorial/ExplainUI.h"

namespace {

using Pivot = pf::ui::Pivot;
using Scenario::AdviceUI;
using Scenario::ExplainUI;
using Scenario::ScenarioMethods::Tutorial::Explain;
using Trigger = AdviceUI::AdviceTrigger;

// Runs tutorial steps on the scripted battle and reads the result off the live widgets. SetUp
// finds the one explanation box and closes every panel that can hide it, so a test starts with no
// panel open. Explain tests play XML and look at `box`. Hint tests either play an advice job and
// look its box up with Hint(), or build one with MakeHint() and arm it by hand, which leaves the
// interpreter's job out of the picture.
class ScenarioExplainTest : public dwtest::ScenarioTutorialBattle {
protected:
    void SetUp() override {
        ScenarioTutorialBattle::SetUp();
        // A failed ASSERT in the base's SetUp only returns from that function, so without this
        // check the lines below would run on a half-built battle.
        if (HasFatalFailure()) return;
        LoadGroup();
        // The box belongs to the battle's screen and is only borrowed here; LoadGroup runs first.
        box = Explain::Screen();
        ASSERT_NE(box, nullptr);
        for (pf::SceneObject* panel : Panels()) {
            ASSERT_NE(panel, nullptr);
            panel->SetActive(false);
        }
    }

    // An absent panel stays in the list as null instead of being dropped, so that SetUp's ASSERT
    // reports it. The visibility test closes the same list before each of its rows.
    std::vector<pf::SceneObject*> Panels() const {
        return {Object(Ingame_ItemPopup::inst()), Object(Ingame_MakeItem::inst()), Object(Ingame_MiniMap::inst()),
                Object(Ingame_CharInfo::inst()), Object(Ingame_AliveList::inst()), Object(Ingame_Rest::inst())};
    }
    // Lets the list be built even when an inst() is null, where a direct gameObject() call would
    // dereference it.
    static pf::SceneObject* Object(pf::Component* panel) { return panel ? panel->gameObject() : nullptr; }
    // Frames enough for a step's start and its box's 0.1 s fade.
    void Settle() { Frames(3); }
    // Reads the panel on the box's own object, so the value covers the whole box. It takes hint
    // boxes as well, because AdviceUI is used as an ExplainUI.
    static float AlphaOf(const ExplainUI& shown) { return shown.gameObject()->GetComponent<pf::ui::Panel>()->Alpha(); }
    // The hint box the running advice job holds (one at a time here).
    AdviceUI* Hint() const {
        // Looks the box up by name at each call. Null is the sign that no job holds a box, so
        // tests ask again after the frames in which a job may have ended instead of trusting an
        // older pointer.
        pf::Transform* at = interpreter->transform()->Find("Advice");
        return at ? at->gameObject()->GetComponent<AdviceUI>() : nullptr;
    }

    // A hint box of the template, as an advice job makes it, armed by the test.
    AdviceUI* MakeHint() const {
        // Built below the interpreter but owned by no job: nothing removes it when it finishes, so
        // a test that makes several destroys each one itself.
        pf::SceneObject* made = pf::BuildTemplate(pf::Resources::Load<pf::Template>(AdviceUI::kTemplate), interpreter);
        return made->GetComponent<AdviceUI>();
    }

    ExplainUI* box = nullptr;
};

// --- explain ---

TEST_F(ScenarioExplainTest, SetTextPlacesTheBoxAtItsMarkerFitsTheFrameAndShowsIt) {
    // The pivot is set in a step of its own so that the check further down can show that a later
    // setText leaves it alone.
    Play("<explain type='pivot' pivot='Top'/>");
    Frames(1);
    Play("<explain type='setText' target='Left' text='NO_SUCH_EXPLAIN_KEY'/>");
    Settle();
    EXPECT_FALSE(Running()) << "explain steps end at once";
    // The marker named Left sits at (-300, 40); the box takes over that place.
    EXPECT_FLOAT_EQ(box->position->transform()->LocalPosition().x, -300.f);
    EXPECT_FLOAT_EQ(box->position->transform()->LocalPosition().y, 40.f);
    // The expected text goes through the same lookup as the box's, so the test does not depend on
    // what the lookup makes of an unknown key.
    EXPECT_EQ(box->label->Text(), LocalizationDB::Dynamic("NO_SUCH_EXPLAIN_KEY"));
    // The frame is sized from the laid-out label plus 25 in each direction: a label 200 wide and
    // 40 high would give a frame of 225 by 65.
    EXPECT_EQ(box->bg->Width(), box->label->Width() + 25);
    EXPECT_EQ(box->bg->Height(), box->label->Height() + 25);
    EXPECT_EQ(box->bg->GetPivot(), Pivot::Top) << "the frame keeps its pivot";
    EXPECT_TRUE(box->show);
    EXPECT_FLOAT_EQ(AlphaOf(*box), 1.f);

    Play("<explain type='setText' target='Missing' text='X'/>");
    Frames(1);
    // The step before left the box at x -300, so 0 shows that an unknown target moves it to the
    // middle and does not leave it where it was.
    EXPECT_FLOAT_EQ(box->position->transform()->LocalPosition().x, 0.f);
    EXPECT_TRUE(Logged("[Cursor.GetTargetPosition] target is null"));
}

TEST_F(ScenarioExplainTest, ThePivotPlacesTheArrowOrHidesItForCenter) {
    // One row per pivot: what the frame's pivot must do to the arrow's own pivot, its turn, its
    // vertical flip and the two ends of its swing.
    struct Case {
        Pivot pivot;
        Pivot arrowPivot;
        float rotationZ, scaleY;
        pf::Vector3 from, to;
        float arrowAlpha;
    };
    // Any offset other than zero will do. With 8 the arrow swings between 8 and 13: downwards (-8
    // to -13) for the top and bottom pivots, along x for the left and right ones.
    const float o = 8.f;
    const Case cases[] = {
        {Pivot::TopLeft, Pivot::TopLeft, 0.f, -1.f, {0.f, -o, 0.f}, {0.f, -(o + 5.f), 0.f}, 1.f},
        {Pivot::Top, Pivot::Top, 0.f, -1.f, {0.f, -o, 0.f}, {0.f, -(o + 5.f), 0.f}, 1.f},
        {Pivot::BottomRight, Pivot::TopRight, 0.f, 1.f, {0.f, -o, 0.f}, {0.f, -(o + 5.f), 0.f}, 1.f},
        {Pivot::Bottom, Pivot::Top, 0.f, 1.f, {0.f, -o, 0.f}, {0.f, -(o + 5.f), 0.f}, 1.f},
        {Pivot::Left, Pivot::Top, 90.f, -1.f, {o, 0.f, 0.f}, {o + 5.f, 0.f, 0.f}, 1.f},
        {Pivot::Right, Pivot::Top, 90.f, 1.f, {o, 0.f, 0.f}, {o + 5.f, 0.f, 0.f}, 1.f},
        {Pivot::Center, Pivot::Top, 0.f, 1.f, {o, 0.f, 0.f}, {o + 5.f, 0.f, 0.f}, 0.f},
    };
    // Set before the first SetPivot, since the ends of the swing are worked out from it.
    box->arrowOffset = o;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        // Called directly, without a step, so each row tests the placement alone.
        box->SetPivot(c.pivot);
        EXPECT_EQ(box->bg->GetPivot(), c.pivot);
        EXPECT_FLOAT_EQ(box->arrow->Alpha(), c.arrowAlpha);
        if (c.arrowAlpha == 0.f) continue; // Center: no arrow, the rest as the step before left it
        pf::Transform* arrow = box->arrow->transform();
        EXPECT_EQ(box->arrow->GetPivot(), c.arrowPivot);
        // The angle is read back from the stored rotation, so it gets a tolerance, while the scale
        // and the swing's ends are compared as written.
        EXPECT_NEAR(arrow->LocalEulerAngles().z, c.rotationZ, 1e-3f);
        EXPECT_FLOAT_EQ(arrow->LocalScale().y, c.scaleY);
        EXPECT_EQ(box->arrowTween->from, c.from);
        EXPECT_EQ(box->arrowTween->to, c.to);
    }
    // As a step: a name of the kit's pivots, else nothing changes.
    Play("<explain type='pivot' pivot='Center'/>");
    Frames(1);
    EXPECT_FLOAT_EQ(box->arrow->Alpha(), 0.f);
    Play("<explain type='pivot' pivot='middle'/>");
    Frames(1);
    EXPECT_EQ(box->bg->GetPivot(), Pivot::Center);
    EXPECT_TRUE(Logged("적합하지 않은 pivot middle"));
}

TEST_F(ScenarioExplainTest, TheVisibilityRuleFollowsTheOpenPanels) {
    // `situation` runs just before the step is played, and `shown` is what the box must have
    // settled on afterwards.
    struct Case {
        const char* state;
        std::function<void()> situation;
        bool shown;
    };
    // Returns the opening as a function to be called later. Opening the panel while the table is
    // being built would be undone by the reset at the top of each row.
    auto open = [](pf::Component* panel) { return [panel] { panel->gameObject()->SetActive(true); }; };
    // Basic wants all six panels closed and the player out of battle; one open panel is enough to
    // hide the box. Item wants the item popup open, and Craft wants the crafting panel, for which
    // an open item popup is no substitute.
    const Case cases[] = {
        {"Basic", [] {}, true},
        {"Basic", open(Ingame_ItemPopup::inst()), false},
        {"Basic", open(Ingame_MakeItem::inst()), false},
        {"Basic", open(Ingame_MiniMap::inst()), false},
        {"Basic", open(Ingame_CharInfo::inst()), false},
        {"Basic", open(Ingame_AliveList::inst()), false},
        {"Basic", open(Ingame_Rest::inst()), false},
        {"Basic", [this] { session->game->gameStatus = GameContext::IngameStatus::Battle; }, false},
        {"Item", [] {}, false},
        {"Item", open(Ingame_ItemPopup::inst()), true},
        {"Craft", open(Ingame_ItemPopup::inst()), false},
        {"Craft", open(Ingame_MakeItem::inst()), true},
    };
    for (const Case& c : cases) {
        // The row's index is added because eight rows share the state Basic; the second row reads
        // "Basic 1".
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(&c - cases));
        // Panels, battle status and box all go back to rest, so that neither a panel left open nor
        // a box still showing from the row before decides this one.
        for (pf::SceneObject* panel : Panels()) panel->SetActive(false);
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        box->InternalHide();
        c.situation();
        Play(std::string("<explain type='ui' state='") + c.state + "'/>");
        Settle();
        // The flag is the rule's decision and the alpha is what the player sees once the fade is
        // over; both must agree.
        EXPECT_EQ(box->show, c.shown);
        EXPECT_FLOAT_EQ(AlphaOf(*box), c.shown ? 1.f : 0.f);
    }
}

TEST_F(ScenarioExplainTest, HideFadesTheBoxOutAndItStopsFollowingThePanels) {
    Play("<explain type='ui' state='Item'/>");
    Ingame_ItemPopup::inst()->gameObject()->SetActive(true);
    Settle();
    ASSERT_TRUE(box->show);
    Play("<explain type='hide'/>");
    Settle();
    EXPECT_FALSE(box->show);
    EXPECT_EQ(box->state, ExplainUI::UIState::None);
    EXPECT_FLOAT_EQ(AlphaOf(*box), 0.f);
    // The item popup stays open over these frames. A box still in state Item would show itself
    // again here.
    Frames(4);
    EXPECT_FALSE(box->show) << "the popup is still open, but the box no longer follows it";
    Play("<explain type='ui' state='bogus'/>");
    Frames(1);
    EXPECT_EQ(box->state, ExplainUI::UIState::None);
    EXPECT_TRUE(Logged("적합하지 않은 state bogus"));
    // Hiding is not final: a new ui step makes the box follow the panels again, and the popup is
    // still open.
    Play("<explain type='ui' state='Item'/>");
    Settle();
    EXPECT_TRUE(box->show);
}

// --- advice ---

TEST_F(ScenarioExplainTest, ALowHealthHintShowsOnlyWhileHealthIsLowAndNoPopupIsOpen) {
    Player().ability->health = 45.f;
    // The 60 seconds are far longer than the test runs, so only the health can end this hint.
    Play("<advice text='HINT_LOW_HP' target='Top' ms='60000' pivot='Bottom' trigger='LowHP' offset='4'/>");
    Settle();
    AdviceUI* hint = Hint();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(hint->Started());
    EXPECT_FLOAT_EQ(AlphaOf(*hint), 0.f) << "laid out, hidden";
    EXPECT_EQ(hint->label->OverflowWidth(), 226);
    EXPECT_FLOAT_EQ(hint->position->transform()->LocalPosition().x, 120.f);

    // Together with the 30 further down this pins the limit: 29.5 counts as low, 30 no longer
    // does.
    Player().ability->health = 29.5f;
    Frames(3);
    EXPECT_TRUE(hint->Started());
    EXPECT_FLOAT_EQ(AlphaOf(*hint), 1.f);
    // The popup only covers the hint. The job goes on, which is why closing the popup brings the
    // same box back without a new step.
    Ingame_ItemPopup::inst()->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(AlphaOf(*hint), 0.f) << "a popup over the HUD hides the hint";
    Ingame_ItemPopup::inst()->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_FLOAT_EQ(AlphaOf(*hint), 1.f);

    Player().ability->health = 30.f;
    Frames(2);
    EXPECT_FALSE(Running());
    // The job ends first and its box is looked for one frame later.
    Frames(1);
    EXPECT_EQ(Hint(), nullptr) << "the job destroys its box";
}

TEST_F(ScenarioExplainTest, AHintLastsItsTimeWhenTheSituationStays) {
    // The stamina stays at 10 throughout, so nothing but the time can end the hint.
    Player().ability->stamina = 10.f;
    Play("<advice text='HINT_STAMINA' target='Left' ms='3000' pivot='Left' trigger='LowStamina' offset='0'/>");
    Frames(2);
    ASSERT_NE(Hint(), nullptr);
    ASSERT_TRUE(Hint()->Started());
    Frames(22); // 2.75 s after the start
    EXPECT_TRUE(Running());
    EXPECT_FLOAT_EQ(AlphaOf(*Hint()), 1.f);
    // A frame is 0.125 s: 22 frames made 2.75 s, and these four bring it to 3.25 s, past the 3000
    // ms.
    Frames(4);
    EXPECT_FALSE(Running());
}

TEST_F(ScenarioExplainTest, EachTriggerStartsAndEndsWithItsSituation) {
    using Duskwarden::Model::FieldItem;
    Ingame_Basic* hud = Ingame_Basic::inst();
    Ingame_RememberBox* remember = Ingame_RememberBox::inst();
    ASSERT_NE(remember, nullptr);
    Player().inventory->capacity = 6; // the scripted battle's bag
    // Overwrites the weapon slot with a new item, so the same call serves to break the weapon and
    // to replace it with a sound one.
    auto weapon = [this](bool broken) {
        FieldItem item;
        item.item = 11001;
        item.weaponAlmostBroken = broken;
        Player().equipments->equips[static_cast<int>(Duskwarden::Model::ItemType::WEAPON)] = item;
    };
    struct Case {
        // A trigger is described by two actions: `arise` must start the hint and `resolve` must
        // finish it.
        Trigger trigger;
        std::function<void()> arise, resolve;
    };
    // BrokenWeapon has two rows because the situation can end in two ways: the weapon is no longer
    // nearly broken, or there is no weapon any more.
    const Case cases[] = {
        {Trigger::BrokenWeapon, [&] { weapon(true); }, [&] { weapon(false); }},
        {Trigger::BrokenWeapon, [&] { weapon(true); }, [this] { Player().equipments->equips.clear(); }},
        {Trigger::WarningField,
         [&] {
             // The warning needs all three: the player's area is on the reserved list and fewer
             // than 20 s are left. Walking from area 23 to 24 ends it with the clock still at 19.
             Player().currentFieldType = 23;
             session->game->reservedRestrictFieldTypes = {23};
             hud->ShowTime(19);
         },
         [this] { Player().currentFieldType = 24; }},
        {Trigger::Wound, [this] { Player().woundTypes = {Duskwarden::Model::WoundType{}}; },
         [this] { Player().woundTypes.clear(); }},
        {Trigger::FullInven,
         [this] {
             // A bag of two holding two items is full; taking one out leaves 1 of 2 and ends the
             // situation.
             Player().inventory->capacity = 2;
             Player().inventory->FieldItems.assign(2, FieldItem{});
         },
         [this] { Player().inventory->FieldItems.pop_back(); }},
        {Trigger::AbandonItem, [&] { remember->curCount = 1; }, [&] { remember->curCount = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger));
        AdviceUI* hint = MakeHint();
        hint->SetAdviceUI("X", 0.f, 0.f, 600.f, Pivot::Top, c.trigger, 0.f);
        // A frame in the resting state first, so that a trigger which is true by default would be
        // caught.
        Frames(1);
        EXPECT_FALSE(hint->Started()) << "not before its situation";
        c.arise();
        Frames(1);
        EXPECT_TRUE(hint->Started());
        Frames(1);
        EXPECT_FALSE(hint->Finished()) << "it lasts while the situation does";
        c.resolve();
        Frames(1);
        EXPECT_TRUE(hint->Finished());
        // Removed at once, before the next row changes the player, so that an old hint cannot
        // react to it.
        pf::DestroyImmediate(hint->gameObject());
        // Undoes whatever the row left, such as a bag of two or area 24. The reserved list keeps
        // 23, but the player's area 0 is not on it.
        Player().equipments->equips.clear();
        Player().woundTypes.clear();
        Player().inventory->FieldItems.clear();
        Player().inventory->capacity = 6;
        Player().currentFieldType = 0;
        remember->curCount = 0;
    }
    // A soon-restricted area with 20 s or more left is no warning yet.
    AdviceUI* hint = MakeHint();
    // The counterpart of the table's 19 s row: same area, same list, one second more, and the hint
    // stays unstarted.
    hint->SetAdviceUI("X", 0.f, 0.f, 600.f, Pivot::Top, Trigger::WarningField, 0.f);
    Player().currentFieldType = 23;
    session->game->reservedRestrictFieldTypes = {23};
    hud->ShowTime(20);
    Frames(2);
    EXPECT_FALSE(hint->Started());
}

TEST_F(ScenarioExplainTest, ALowMasteryHintWaitsForTheEquipThroughTheWarningAndTheUpdateAfterIt) {
    using Duskwarden::Model::FieldItem;
    FieldItem weapon;
    weapon.item = 11001;
    // The weapon goes on first because the grade below takes its type from what the player has
    // equipped.
    Player().equipments->equips[static_cast<int>(Duskwarden::Model::ItemType::WEAPON)] = weapon;
    Duskwarden::Model::FamiliarityStatus grade;
    grade.weaponType = Player().GetEquipedWeaponType();
    Player().fieldCharacter->weaponVeteranGrades = std::vector<Duskwarden::Model::FamiliarityStatus>{grade};
    Player().UpdateFamiliarity(grade.weaponType, 55.f);
    // Checked here because the hint's start depends on this value; a wrong one would otherwise
    // show up only as a confusing failure later.
    ASSERT_FLOAT_EQ(Player().GetFamiliarity(grade.weaponType), 55.f);
    // A battle with the request facade: the hint hears of mastery updates through it.
    auto* facade = pf::CreateChild(*interpreter, "Facade")->AddComponent<Ingame_Socket>();
    // The item popup, opened once, has found its warning.
    Ingame_ItemPopup::inst()->gameObject()->SetActive(true);
    Frames(1);
    Ingame_ItemPopup::inst()->gameObject()->SetActive(false);
    AdviceUI* hint = MakeHint();
    // Armed only after the facade exists and the popup has found its warning, because the test
    // later reaches the hint through callbacks held by both.
    hint->SetAdviceUI("X", 40.f, 60.f, 600.f, Pivot::Left, Trigger::WarningWeaponMastery, 0.f);
    EXPECT_EQ(hint->label->GetPivot(), Pivot::Left);
    // Half of the frame's 25 margin: a label hung by its left edge is moved in by 12.5 so that the
    // margin is equal on both sides.
    EXPECT_FLOAT_EQ(hint->label->transform()->LocalPosition().x, 12.5f);
    Frames(2);
    EXPECT_FALSE(hint->Started()) << "mastery 55 alone does not start it";
    // The scripted battle is the practice tutorial's mode, so the warning keeps the hint's callback.
    Item_VeteranAlertPopup* warning = Ingame_ItemPopup::inst()->p_veteranAlert();
    ASSERT_NE(warning, nullptr);
    warning->OnClickApply(); // the player equips through the warning
    EXPECT_TRUE(hint->isEquipedWarningWeaponFromVeteranAlertPopup);
    Frames(1);
    ASSERT_TRUE(hint->Started());
    // Kept as a copy, so that it can still be called after the hint is gone.
    const std::function<void()> update = facade->warningWeaponMasteryCallback();
    ASSERT_TRUE(update) << "the facade keeps it in the practice tutorial's mode";
    // The first update after equipping is not taken for an action of the player, so the hint
    // survives it; only the second finishes it.
    update(); // the equip's own update
    Frames(1);
    EXPECT_FALSE(hint->Finished());
    update(); // the next one: the player acted
    Frames(1);
    EXPECT_TRUE(hint->Finished());
    EXPECT_FALSE(hint->isExecuteAction);
    // The warning and the facade outlive the box: their callbacks then do nothing.
    pf::DestroyImmediate(hint->gameObject());
    warning->OnClickApply();
    update();
}

TEST_F(ScenarioExplainTest, AHintWithABadNameEndsAtOnceAndAStoppedOneTakesItsBoxAlong) {
    // Trigger names are matched with their case: LowHp is refused where LowHP is accepted. The job
    // logs it and ends without waiting.
    Play("<advice text='X' target='Top' ms='1000' pivot='Top' trigger='LowHp' offset='0'/>");
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Logged("적합하지 않은 trigger LowHp"));
    Frames(1);
    EXPECT_EQ(Hint(), nullptr);

    Player().ability->health = 80.f;
    Play("<advice text='X' target='Top' ms='1000' pivot='Top' trigger='LowHP' offset='0'/>");
    Frames(2);
    ASSERT_NE(Hint(), nullptr);
    EXPECT_TRUE(Running()) << "a situation that never arises keeps the job waiting";
    // Stops the job from outside while it is still waiting; its box must go with it, since nobody
    // else would remove it.
    manager->ClearContext();
    Frames(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Hint(), nullptr);
}

} // namespace
