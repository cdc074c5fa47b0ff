// The scripted first battle's HUD switches on the real battle HUD: greyed and
// untouchable buttons, touch-only switches, the fades, the ring, the
// banners, the tutorial-mode trim of the field commands (once), the
// crafting panel's drop-area moves without a battle facade, and the
// low-health warning overlay.
#include "tests/tutorial/ScenarioTutorialBattleFixture.h"

#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_CharInfo.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "battle/presentation/EventEffect.h"
#include "battle/presentation/effects/BloodEffect.h"
#include "battle/session/hud/InventoryRotate.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tutorial/scenario/tutorial/HudControlMethods.h"

using namespace Duskwarden::Model;
using Scenario::ScenarioMethods::Tutorial::AssertUI;
using Scenario::ScenarioMethods::Tutorial::IngameUIControl;
using Scenario::ScenarioMethods::Tutorial::TutoAssertEffect;
namespace TutorialHud = Scenario::ScenarioMethods::Tutorial::TutorialHud;

namespace {

// Each test starts from a loaded battle with its HUD in place. Jobs are played as scenario markup
// through the base fixture, and the HUD objects are then read directly, so a check covers both the
// parsing of the job and its effect on the real panel.
class ScenarioHudControlTest : public dwtest::ScenarioTutorialBattleFixture {
protected:
    // The base SetUp comes first because PlayOut and Frames work on what it builds. A failed
    // assertion here keeps the test body from running, so no test goes on to look for panels that
    // were never loaded.
    void SetUp() override {
        ScenarioTutorialBattleFixture::SetUp();
        ASSERT_TRUE(PlayOut("<ingameLoad/>"));
        Frames(16); // the battle screen's own opening fades are over
    }
    // A failed ASSERT leaves only this helper, not the calling test, which carries on and then
    // reports its own expectations too. The values go into single-quoted attributes, so neither
    // may contain an apostrophe.
    void Switch(const std::string& target, const std::string& enable) {
        ASSERT_TRUE(PlayOut("<ingameUIControl target='" + target + "' enable='" + enable + "'/>"));
    }
    // Whether a tap on the object reaches it: any collider it has is on.
    static bool Touchable(const pf::SceneObject* object) {
        // An object with neither kind of collider gives false, the same answer as one that is
        // switched off. Callers that expect true must therefore know that a collider exists.
        const auto* box = object->GetComponent<pf::Collider>();
        const auto* box2 = object->GetComponent<pf::Collider2D>();
        return (box && box->Enabled()) || (box2 && box2->Enabled());
    }
};

// Each row goes off and then on, so the button ends enabled and a later row that shares a panel
// does not start from a greyed one.
TEST_F(ScenarioHudControlTest, ASpriteSwitchGreysAButtonAndTakesItsTouchAndGivesBothBack) {
    struct Target {
        const char* name;
        // Held as the common base type so that rows for different panel classes fit in one table;
        // the path is looked up beneath this panel.
        const pf::Component* panel;
        const char* path;
    };
    // navigatorOpenBtn is listed twice because one switch has to grey both the button and the
    // background sprite beneath it. Each row checks one of the two objects through a full off and
    // on.
    const std::vector<Target> targets{
        {"fieldBtn1", Ingame_Basic::inst(), "FieldCommand/Button_01"},
        {"fieldBtn2", Ingame_Basic::inst(), "FieldCommand/Button_02"},
        {"fieldBtn3", Ingame_Basic::inst(), "FieldCommand/Button_03"},
        {"runBtn", Ingame_Basic::inst(), "CombatCommand/Button_03"},
        {"itemInfoBtn1", Ingame_ItemPopup::inst(), "ItemFrameBasic/Btn_01"},
        {"itemInfoBtn3", Ingame_ItemPopup::inst(), "ItemFrameBasic/Btn_03"},
        {"giveUpInfo", Ingame_CharInfo::inst(), "Info/Btn_GiveUp"},
        {"navigatorOpenBtn", Ingame_TreeNavigator::Instance(), "target/btn_select"},
        {"navigatorOpenBtn", Ingame_TreeNavigator::Instance(), "target/btn_select/btn_select_bg"},
        {"makeItemTargetBtn", Ingame_MakeItem::inst(), "MakeParent/CurrentItem/Btn_Target"},
    };
    for (const Target& t : targets) {
        pf::SceneObject* object = TutorialHud::Find(t.panel, t.path);
        ASSERT_NE(object, nullptr) << t.path;
        auto* sprite = object->GetComponent<pf::ui::Sprite>();
        ASSERT_NE(sprite, nullptr) << t.path;
        // Not every target is required to carry a collider. Without this guard a target with none
        // would pass the "off" check for no reason and fail the "on" check, since Touchable
        // answers false for it.
        const bool hasCollider = object->GetComponent<pf::Collider>() || object->GetComponent<pf::Collider2D>();

        Switch(t.name, "false");
        EXPECT_TRUE(sprite->IsGray()) << t.path;
        if (hasCollider) {
            EXPECT_FALSE(Touchable(object)) << t.path;
        }
        Switch(t.name, "true");
        EXPECT_FALSE(sprite->IsGray()) << t.path;
        if (hasCollider) {
            EXPECT_TRUE(Touchable(object)) << t.path;
        }
    }
    // The crafting target button also shows or hides with its switch.
    auto* target = TutorialHud::Find<pf::ui::Sprite>(Ingame_MakeItem::inst(), "MakeParent/CurrentItem/Btn_Target");
    // The loop left this button switched on, so the alpha of 0 has to come from this switch. Both
    // values are read with no extra frames in between: the change is complete once the job has
    // played out.
    Switch("makeItemTargetBtn", "false");
    EXPECT_FLOAT_EQ(target->Alpha(), 0.f);
    Switch("makeItemTargetBtn", "true");
    EXPECT_FLOAT_EQ(target->Alpha(), 1.f);
}

// The grey state is read while the button is off, the moment when a sprite switch would have
// greyed it. That is what separates this group from the one above.
TEST_F(ScenarioHudControlTest, ATouchSwitchKeepsTheButtonsColours) {
    // The table is a temporary, but the range-for keeps it alive for the whole loop, so the bound
    // references stay valid.
    for (const auto& [name, path] : std::vector<std::pair<std::string, std::string>>{
             {"chatBtn", "InfoCommand/Buttons/Btn_Chat"},
             {"aliveBtn", "InfoCommand/Buttons/Btn_Alive"},
             {"emoji", "InfoCommand/Buttons/Emoji/Btn_Emoji"}}) {
        pf::SceneObject* button = TutorialHud::Find(Ingame_Basic::inst(), path);
        ASSERT_NE(button, nullptr) << path;
        auto* widget = button->GetComponent<pf::ui::Widget>();
        Switch(name, "false");
        EXPECT_FALSE(Touchable(button)) << name;
        EXPECT_FALSE(widget->IsGray()) << name;
        Switch(name, "true");
        EXPECT_TRUE(Touchable(button)) << name;
    }
}

// The five targets go through different kinds of switch: a greyed button, a touch-only button, two
// fades and the ring's rotation. Each has to refuse the value itself, so one representative would
// not be enough.
TEST_F(ScenarioHudControlTest, AnEnableOtherThanTrueOrFalseChangesNothingAndSaysSo) {
    pf::SceneObject* move = TutorialHud::Find(Ingame_Basic::inst(), "FieldCommand/Button_01");
    auto* field = TutorialHud::Find<pf::ui::Widget>(Ingame_Basic::inst(), "FieldCommand");
    // Taken before the bad jobs, so the later comparison is with whatever alpha the battle left
    // rather than with an assumed 1.
    const float alpha = field->Alpha();
    for (const char* target : {"fieldBtn1", "chatBtn", "fieldBtnVisible", "naviVisible", "invenRotate"}) {
        Switch(target, "maybe");
        EXPECT_TRUE(Logged("[IngameUIContext] 적합하지 않은 enable maybe")) << target;
    }
    // A fade started by mistake would not show in the alpha at once; these frames give it time to
    // move before the values are compared.
    Frames(4);
    EXPECT_FALSE(move->GetComponent<pf::ui::Sprite>()->IsGray());
    EXPECT_TRUE(Touchable(move));
    EXPECT_FLOAT_EQ(field->Alpha(), alpha);
    EXPECT_TRUE(InventoryRotate::Instance()->isRotateOn);

    // The remember button is accepted and does nothing; an unknown target is named.
    ASSERT_TRUE(PlayOut("<ingameUIControl target='rememberBtn' enable='false'/>"));
    // The loop above has already logged lines with this prefix, so this check relies on Logged not
    // counting messages from before the latest job.
    EXPECT_FALSE(Logged("[IngameUIContext]"));
    ASSERT_TRUE(PlayOut("<ingameUIControl target='jetpack' enable='true'/>"));
    EXPECT_TRUE(Logged("[IngameUIContext] 적합하지 않은 target jetpack"));
}

TEST_F(ScenarioHudControlTest, PanelsFadeOverAThirdOfASecondAndThePotentialButtonHidesAtOnce) {
    auto* field = TutorialHud::Find<pf::ui::Widget>(Ingame_Basic::inst(), "FieldCommand");
    // The alpha is read twice: straight after the job, when a fade has not reached 0 yet, and
    // again after enough frames for it to finish. An immediate cut would fail the first check, a
    // fade that never ends the second.
    Switch("fieldBtnVisible", "false");
    EXPECT_GT(field->Alpha(), 0.f) << "a fade, not a cut";
    Frames(8); // well past 0.3 s of the tweens' clock
    EXPECT_NEAR(field->Alpha(), 0.f, 1e-3f);
    Switch("fieldBtnVisible", "true");
    Frames(8);
    EXPECT_NEAR(field->Alpha(), 1.f, 1e-3f);

    auto* potential = TutorialHud::Find<pf::ui::Sprite>(Ingame_Basic::inst(), "FieldCommand/Potential/PotentialBtn");
    // No frames are run between the switch and the checks, unlike the panel fade above. Both the
    // active flag and the alpha must change, and both must come back.
    Switch("potentialBtnVisible", "false");
    EXPECT_FALSE(potential->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(potential->Alpha(), 0.f);
    Switch("potentialBtnVisible", "true");
    EXPECT_TRUE(potential->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(potential->Alpha(), 1.f);
}

TEST_F(ScenarioHudControlTest, TheRingShowsTurnsAndStopsAsTold) {
    InventoryRotate* ring = InventoryRotate::Instance();
    auto* widget = ring->gameObject()->GetComponent<pf::ui::Widget>();
    Switch("invenVisible", "false");
    EXPECT_FLOAT_EQ(widget->Alpha(), 0.f);
    Switch("invenVisible", "true");
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.f);
    Switch("invenRotate", "false");
    EXPECT_FALSE(ring->isRotateOn);
    Switch("invenRotate", "true");
    EXPECT_TRUE(ring->isRotateOn);
    // The slot is given by its own attribute, not by enable, so Switch cannot be used. The ring
    // needs some frames to turn before the slot in view is the requested one.
    ASSERT_TRUE(PlayOut("<ingameUIControl target='invenSlot' slot='3'/>"));
    Frames(8);
    EXPECT_EQ(ring->p_slotInView(), 3);
}

TEST_F(ScenarioHudControlTest, TheBloodOverlayTakesTheNamedStatusAndABadNameLeavesIt) {
    BloodEffect* blood = BloodEffect::inst();
    ASSERT_NE(blood, nullptr);
    // A valid status goes first so that the bad name has something to preserve. Checking against
    // the initial status could not tell "left alone" from "reset".
    ASSERT_TRUE(PlayOut("<ingameUIControl target='bloodEffect' health='serious'/>"));
    EXPECT_EQ(blood->currentStatus, HealthStatus::SERIOUS);
    ASSERT_TRUE(PlayOut("<ingameUIControl target='bloodEffect' health='bruised'/>"));
    EXPECT_EQ(blood->currentStatus, HealthStatus::SERIOUS);
    EXPECT_TRUE(Logged("is no health status"));
}

// The trim belongs to the creation of the method, not to a target. If the width were halved on
// every job, 240 would go 120, 60, 30, 15; the expected 120 proves that it happened a single time.
TEST_F(ScenarioHudControlTest, TheTutorialTrimOfTheFieldCommandsIsMadeOnceHoweverManyJobsRun) {
    Ingame_Basic* hud = Ingame_Basic::inst();
    pf::SceneObject* strip = TutorialHud::Find(hud, "FieldCommand/Buttons");
    ASSERT_NE(strip, nullptr);
    // The strip gets a widget of its own, which no creation has trimmed yet.
    auto* widget = strip->GetComponent<pf::ui::Widget>();
    // Only a widget has a width to trim, so one is added if the strip lacks it. The known 240 by
    // 60 then makes the result exact.
    if (!widget) widget = strip->AddComponent<pf::ui::Widget>();
    widget->SetDimensions(240, 60);
    // Switched on by hand, so that finding it inactive at the end is the work of the trim and not
    // its earlier state.
    TutorialHud::Find(hud, "FieldCommand/Buttons/Button_Quick")->SetActive(true);

    // rememberBtn has no effect of its own, so whatever changes on the strip comes from the method
    // objects being made. The one constructed directly afterwards must not trim again either.
    for (int job = 0; job < 4; ++job) ASSERT_TRUE(PlayOut("<ingameUIControl target='rememberBtn'/>"));
    IngameUIControl another;
    EXPECT_EQ(widget->Width(), 120);
    EXPECT_EQ(widget->Height(), 60);
    EXPECT_FALSE(widget->IsAnchored());
    EXPECT_FALSE(TutorialHud::Find(hud, "FieldCommand/Buttons/Button_Quick")->ActiveSelf());
    EXPECT_FALSE(TutorialHud::Find(hud, "FieldCommand/Buttons/Sprite_Line")->ActiveSelf());
}

TEST_F(ScenarioHudControlTest, WithoutABattleFacadeTheCraftingPanelsDropAreaMovesAreGreyAndUntouchable) {
    // Constructing the method is enough to grey the buttons; no job is played here.
    IngameUIControl control;
    for (const char* path : {"MakeParent/DropInfo/Place_1/Btn_Move", "MakeParent/DropInfo/Place_2/Btn_Move"}) {
        pf::SceneObject* move = TutorialHud::Find(Ingame_MakeItem::inst(), path);
        ASSERT_NE(move, nullptr) << path;
        EXPECT_TRUE(move->GetComponent<pf::ui::Sprite>()->IsGray()) << path;
        EXPECT_FALSE(Touchable(move)) << path;
    }
}

TEST_F(ScenarioHudControlTest, WithABattleFacadeTheDropAreaMovesKeepTheirState) {
    pf::SceneObject* move = TutorialHud::Find(Ingame_MakeItem::inst(), "MakeParent/DropInfo/Place_1/Btn_Move");
    ASSERT_NE(move, nullptr);
    // The state is set by hand to the opposite of what the method would impose without a facade,
    // so an unwanted change shows whatever ran before.
    move->GetComponent<pf::ui::Sprite>()->SetGray(false);
    TutorialHud::SetColliders(move, true);
    // The facade must exist before the method is constructed, because the constructor is where the
    // choice is made.
    pf::SceneObject* socket = pf::SceneObject::Create("Ingame_Socket");
    socket->AddComponent<Ingame_Socket>();
    {
        // The method is built and destroyed inside this block, so the checks below cover its
        // destructor as well.
        IngameUIControl control;
    }
    EXPECT_FALSE(move->GetComponent<pf::ui::Sprite>()->IsGray());
    EXPECT_TRUE(Touchable(move));
    // Destroyed at once rather than at the end of a frame. The checks above are non-fatal, so this
    // line is reached even when they fail and the facade does not linger.
    pf::DestroyImmediate(socket);
}

// --- the low-health warning ---

TEST_F(ScenarioHudControlTest, TheWarningStaysWhileThePlayerIsInDangerAndGoesOnceOutOfIt) {
    // Read before any tutoAssertEffect job is played, so the overlay cannot have been made by one.
    AssertUI* overlay = TutoAssertEffect::p_assertUI();
    ASSERT_NE(overlay, nullptr) << "the group's registration made the overlay";
    EXPECT_EQ(overlay->gameObject()->Name(), "Assert");
    EXPECT_EQ(overlay->transform()->parent(), manager->transform());
    EXPECT_FLOAT_EQ(overlay->transform()->LocalPosition().x, -640.f);
    EXPECT_FLOAT_EQ(overlay->transform()->LocalPosition().y, 360.f);
    ASSERT_NE(overlay->healthAssert, nullptr);
    pf::SceneObject* health = overlay->healthAssert->gameObject();

    // Only health is in danger here: 20 is below 30, while a stamina of 50 is well above its limit
    // of 20. The frames after the job show that the warning stays up by itself.
    Player().ability->health = 20;
    Player().ability->stamina = 50;
    ASSERT_TRUE(PlayOut("<tutoAssertEffect type='health' enable='true'/>"));
    Frames(4);
    EXPECT_TRUE(health->ActiveSelf()) << "health below 30";

    // Out of danger: health 30 and stamina 20 are enough.
    Player().ability->health = 30;
    // Health 30 is already enough, so 19 keeps the warning up through stamina alone. Raising it to
    // 20 clears the last condition, which shows that both limits count as safe and that both must
    // be met.
    Player().ability->stamina = 19;
    Frames(2);
    EXPECT_TRUE(health->ActiveSelf()) << "stamina below 20";
    Player().ability->stamina = 20;
    Frames(1);
    EXPECT_FALSE(health->ActiveSelf());

    // Shown while safe: put away by the overlay's next frame.
    Player().ability->health = 50;
    // Play only starts the job, so the frames can be counted by hand: one to run it, and one for
    // the overlay to notice that the player is safe.
    Play("<tutoAssertEffect type='health' enable='true'/>");
    Frames(1);
    Frames(1);
    EXPECT_FALSE(health->ActiveSelf());

    // Hidden by a later job, whatever the danger; another type is named.
    Player().ability->health = 10;
    // With health at 10 the overlay would keep the warning up, so only the second job can have
    // hidden it. Here enable='no' simply means off; it is not rejected as it is by
    // ingameUIControl.
    ASSERT_TRUE(PlayOut("<tutoAssertEffect type='health' enable='true'/><tutoAssertEffect type='health' enable='no'/>"));
    EXPECT_FALSE(health->ActiveSelf());
    ASSERT_TRUE(PlayOut("<tutoAssertEffect type='stamina' enable='true'/>"));
    EXPECT_TRUE(Logged("[TutoAssertEffect] 적합하지 않은 타입 stamina"));
}

TEST_F(ScenarioHudControlTest, ReleasingTheWarningHidesAndDestroysTheOverlayAndTheNextMethodMakesItAgain) {
    AssertUI* overlay = TutoAssertEffect::p_assertUI();
    ASSERT_NE(overlay, nullptr);
    {
        // Release is called on a method built here, not on the one that made the overlay, so the
        // overlay has to be shared between methods. The local pointer must not be used after this.
        TutoAssertEffect method;
        method.Release();
    }
    // The destruction takes effect with the frame; only then is the accessor expected to give
    // null.
    Frames(1);
    EXPECT_EQ(TutoAssertEffect::p_assertUI(), nullptr);
    ASSERT_TRUE(PlayOut("<tutoAssertEffect type='health' enable='true'/>"));
    ASSERT_NE(TutoAssertEffect::p_assertUI(), nullptr);
    EXPECT_EQ(TutoAssertEffect::p_assertUI()->gameObject()->Name(), "Assert");
}

} // namespace

// The scenario's staged notices are the battle's own banners: a death from
// "???" with the given skin, and a scream, each shown in a banner slot.
TEST_F(ScenarioHudControlTest, TheFakeDeathAndTheNoiseAreTheBattlesBannersOfTheirKind) {
    struct Case {
        std::string element;
        EventEffectType shown;
        int skin;
        std::string nickname;
    };
    const std::vector<Case> cases = {
        {"<ingameUIControl target='fakeDeadNoti' value='1201'/>", EventEffectType::ANYONE_DIE, 1201, "???"},
        {"<ingameUIControl target='noiseSound'/>", EventEffectType::SCREAM, 0, ""},
    };
    EventEffect* banners = EventEffect::inst();
    ASSERT_NE(banners, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        // Searches the slots afresh on each call, because a banner may appear in any of them and
        // goes inactive when it leaves. Null means that no banner of this kind is showing at the
        // moment.
        const auto shown = [&]() -> const EventEffectUI* {
            for (const auto& slot : banners->arrEventEffectForm)
                if (slot->root && slot->root->ActiveSelf() && slot->eventEffectType == c.shown) return slot.get();
            return nullptr;
        };
        ASSERT_TRUE(PlayOut(c.element));
        // The wait is capped at 120 frames, so a banner that never comes fails the assertion below
        // instead of hanging the run.
        for (int i = 0; i < 120 && !shown(); ++i) Frames(1);
        const EventEffectUI* slot = shown();
        ASSERT_NE(slot, nullptr) << "no banner of the kind shows";
        EXPECT_EQ(slot->eventCharImgNumb, c.skin);
        EXPECT_EQ(slot->name_text, c.nickname);
        // The banner leaves before the next case.
        for (int i = 0; i < 600 && shown(); ++i) Frames(1);
    }
}

TEST_F(ScenarioHudControlTest, ClosePopupShutsTheNavigatorsTargetList) {
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::Instance();
    ASSERT_NE(navigator, nullptr);
    NavigatorTargetList* list = navigator->targetSelectList.Get();
    ASSERT_NE(list, nullptr);
    // Opened by hand first; a list that was never open would pass the final check without
    // closePopup doing anything.
    list->gameObject()->SetActive(true);
    Frames(2);
    ASSERT_TRUE(PlayOut("<ingameUIControl target='closePopup'/>"));
    // Closing may take some frames, so the loop polls and stops as soon as the list is inactive,
    // or after 120 frames, when the check below fails.
    for (int i = 0; i < 120 && list->gameObject()->ActiveSelf(); ++i) Frames(1);
    EXPECT_FALSE(list->gameObject()->ActiveSelf());
}
