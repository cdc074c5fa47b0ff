// The skill button's cover, seconds and charges frame by frame on the
// manual clock, its usability and its force-block; the move button's
// cooldown at its boundaries; the stance choice's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/skills/ButtonCoolDownControl.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/CharacterStanceButton.h"
#include "battle/session/skills/SkillButton.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/BattleDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/HudCommandsFixture.h"

namespace {

using dwtest::HudScene;
using Duskwarden::Model::CharacterStance;
using Duskwarden::Model::SkillType;
using Duskwarden::Model::StackType;

pf::SceneObject* Child(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// Builds a bare button from its named parts and drives it through engine steps, so every expected
// fill and text follows from the frame lengths alone.
class SkillButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        scene.Build();
        pf::SceneObject* object = pf::SceneObject::Create("SkillButton");
        object->AddComponent<pf::ui::Sprite>();
        object->AddComponent<pf::BoxCollider>();
        // The parts are created before SkillButton is added, so a lookup by name finds them as
        // soon as the component exists.
        for (const char* part : {"Icon", "Cover"}) Child(*object, part)->AddComponent<pf::ui::Sprite>();
        for (const char* part : {"CoolTime", "Name"}) Child(*object, part)->AddComponent<pf::ui::Label>();
        button = object->AddComponent<SkillButton>();
    }
    void TearDown() override { scene.Clear(); }

    // The usability checks ask for a facade: one without a client will do.
    void WithFacade() { pf::SceneObject::Create("Ingame_Socket")->AddComponent<Ingame_Socket>(); }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }
    // Adds a field skill with the given charge settings and returns the context by reference. The
    // id is the same each time, so the cases differ only in kind, count and limit.
    CharacterSkillContext& Skill(StackType type, int stack, int maxStack) {
        CharacterSkillContext& context = scene.AddSkill(2001, SkillType::FIELD);
        context.skillData.stackType = type;
        context.stack = stack;
        context.maxStack = maxStack;
        return context;
    }

    pf::Engine engine;
    HudScene scene;
    SkillButton* button = nullptr;
};

TEST_F(SkillButtonTest, ACooldownOfNoTimeLeftUncoversAtOnceAndAPartlyElapsedOneResumesItsFill) {
    // The first argument is the time left and the second the full length. With nothing left no
    // cooldown starts, whatever the length.
    button->StartCoolTime(0, 5, 0, 0, StackType::NONE);
    EXPECT_FALSE(button->p_isProgress());
    EXPECT_FLOAT_EQ(button->p_coverFill(), 0.f);
    EXPECT_EQ(button->p_cooltimeText(), "");

    // 1 s of 4 already elapsed: covered now, three quarters from the next frame.
    button->StartCoolTime(3, 4, 0, 0, StackType::NONE);
    EXPECT_TRUE(button->p_isProgress());
    EXPECT_FLOAT_EQ(button->p_coverFill(), 1.f);
    EXPECT_EQ(button->p_cooltimeText(), "3");
    // Half a second passes on top of the one already elapsed, so 1.5 of 4 s are gone and the fill
    // is 0.625. A quarter second is exact in binary, so the sums carry no rounding error up to the
    // end.
    Frames(2, 0.25f);
    EXPECT_NEAR(button->p_coverFill(), 1.f - 1.5f / 4.f, 1e-5);
    EXPECT_EQ(button->p_cooltimeText(), "3") << "2.5 s left round up";
    // Exactly 2 s are left now. Rounding up leaves a whole number as it is, so the text changes to
    // 2 here and not a frame later.
    Frames(2, 0.25f);
    EXPECT_EQ(button->p_cooltimeText(), "2");

    // The end: still drawn a frame before the full length, over once it is reached.
    Frames(7, 0.25f); // 3.75 s in
    EXPECT_TRUE(button->p_isProgress());
    EXPECT_EQ(button->p_cooltimeText(), "1");
    // Reaches 4 s exactly and ends on equality, unlike the move button's cooldown below, which
    // ends only once its time is exceeded.
    engine.Step(0.25f);
    EXPECT_FALSE(button->p_isProgress());
    EXPECT_FLOAT_EQ(button->p_coverFill(), 0.f);
    EXPECT_EQ(button->p_cooltimeText(), "");
}

TEST_F(SkillButtonTest, AChargeSkillShowsItsChargesByItsLimit) {
    // The limit decides what is shown. 99999 counts as unlimited and shows the bare count, 1 to
    // 99998 show count and limit, and 0 means no charges, so the label is free for the seconds of
    // the cooldown.
    struct Case {
        const char* name;
        int stack, maxStack;
        const char* atInit;
        const char* whileCooling; // 2 of 4 s left
    } cases[] = {
        {"unlimited", 7, 99999, "7", "7"},
        {"the last limited count", 2, 99998, "2/99998", "2/99998"},
        {"a limit", 1, 3, "1/3", "1/3"},
        {"no limit", 0, 0, "", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->Init(Skill(StackType::CHARGE, c.stack, c.maxStack));
        EXPECT_EQ(button->p_cooltimeText(), c.atInit);
        button->StartCoolTime(2, 4, c.stack, c.maxStack, StackType::CHARGE);
        EXPECT_EQ(button->p_cooltimeText(), c.whileCooling);
        // Ends the running cooldown, so the next case's Init is not read through the progress of
        // this one.
        button->ResetProgress();
    }
    // A cooldown of another kind shows its seconds, and nothing once it is over.
    button->Init(Skill(StackType::STACK, 2, 3));
    EXPECT_EQ(button->p_cooltimeText(), "");
    button->StartCoolTime(2, 4, 2, 3, StackType::STACK);
    EXPECT_EQ(button->p_cooltimeText(), "2");
    button->ResetProgress();
    EXPECT_EQ(button->p_cooltimeText(), "");
}

TEST_F(SkillButtonTest, AStartOutsideTheLimitsKeepsTheChargesShown) {
    button->Init(Skill(StackType::CHARGE, 1, 3));
    // A limit within range replaces what Init stored, so 1/3 becomes 2/3.
    button->StartCoolTime(2, 4, 2, 3, StackType::CHARGE);
    EXPECT_EQ(button->p_cooltimeText(), "2/3");
    // An unlimited or missing limit is no new count: the last one stays.
    button->StartCoolTime(2, 4, 9, 99999, StackType::CHARGE);
    EXPECT_EQ(button->p_cooltimeText(), "2/3");
    // After an Init without a limit the same kind of start shows seconds, as the table above has
    // it. Here the stored limit of 3 is still in force, so the charges stay in front and the
    // passed count of 9 is ignored.
    button->StartCoolTime(2, 4, 9, 0, StackType::CHARGE);
    EXPECT_EQ(button->p_cooltimeText(), "2/3");
}

TEST_F(SkillButtonTest, OnlyAnEnabledOrRemainingStackSkillIsUsableAndOnlyWithAFacade) {
    // Even the best status with a passing stack check is refused while no facade exists, so this
    // must run before WithFacade.
    EXPECT_FALSE(SkillButton::ChackEnable(ZuE_SkillStatus::Enable, true)) << "no facade";
    WithFacade();
    // The icon and the button are greyed separately. On Cooldown the button is grey and cannot be
    // tapped, but the icon keeps its colour; on Disable and Activate both turn grey.
    struct Case {
        ZuE_SkillStatus status;
        bool usable, iconGray;
    } cases[] = {
        {ZuE_SkillStatus::Disable, false, true},  {ZuE_SkillStatus::Enable, true, false},
        {ZuE_SkillStatus::Activate, false, true}, {ZuE_SkillStatus::Cooldown, false, false},
        {ZuE_SkillStatus::RemainStack, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        button->OnUpdateSkillStatus(c.status, true);
        EXPECT_EQ(button->IsTappable(), c.usable);
        EXPECT_EQ(button->p_buttonGray(), !c.usable);
        EXPECT_EQ(button->p_iconGray(), c.iconGray);
        // A failed stack check overrules the status, so even Enable and RemainStack become
        // untappable.
        button->OnUpdateSkillStatus(c.status, false);
        EXPECT_FALSE(button->IsTappable()) << "the context's stack check says no";
    }
    // A remaining charge stays usable under a running cooldown.
    button->StartCoolTime(3, 4, 1, 3, StackType::CHARGE);
    button->OnUpdateSkillStatus(ZuE_SkillStatus::RemainStack, true);
    EXPECT_TRUE(button->p_isProgress());
    EXPECT_TRUE(button->IsTappable());
    EXPECT_FALSE(button->p_iconGray());
}

TEST_F(SkillButtonTest, AForceBlockIgnoresStatusUpdatesUntilItIsLifted) {
    WithFacade();
    button->OnUpdateSkillStatus(ZuE_SkillStatus::Enable, true);
    button->SetBlockButton();
    // This status would normally make the button usable, which is what shows that the block holds.
    button->OnUpdateSkillStatus(ZuE_SkillStatus::Enable, true);
    EXPECT_TRUE(button->p_forceBlock());
    EXPECT_FALSE(button->IsTappable());
    EXPECT_TRUE(button->p_buttonGray());

    // Lifts the block and frees the button in one call, with no status update needed afterwards.
    button->SetEnableButton();
    EXPECT_FALSE(button->p_forceBlock());
    EXPECT_TRUE(button->IsTappable());
    EXPECT_FALSE(button->p_buttonGray());
    button->OnUpdateSkillStatus(ZuE_SkillStatus::Cooldown, true);
    EXPECT_FALSE(button->IsTappable()) << "updates count again";

    // The area's blackout greys and blocks without the force-block, so a
    // status update frees it again.
    button->OnUpdateSkillStatus(ZuE_SkillStatus::Enable, true);
    button->SetBlockBlackButton();
    EXPECT_FALSE(button->IsTappable());
    EXPECT_FALSE(button->p_forceBlock());
    // Takes the grey off directly, without waiting for the next status update.
    button->SetButttonOpen();
    EXPECT_FALSE(button->p_buttonGray());
}

// The move button's cooldown.
class SkillButtonMoveCoolDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        // The Korean word is the key under which the resting label is looked up. Giving it an
        // English text shows that the label goes through the localization table. The table is
        // static, so TearDown empties it.
        LocalizationDB::localData.Set("이동", "Move");
        pf::SceneObject* object = pf::SceneObject::Create("Button_01");
        Child(*object, "Cover")->AddComponent<pf::ui::Sprite>();
        block = Child(*object, "Block");
        block->AddComponent<pf::BoxCollider>();
        desc = Child(*object, "Desc")->AddComponent<pf::ui::Label>();
        control = object->AddComponent<ButtonCoolDownControl>();
    }
    void TearDown() override { LocalizationDB::localData.clear(); }
    float Fill() const { return control->buttonCover->FillAmount(); }
    // Counts in quarter seconds, which add up exactly, so a test can stop precisely on the
    // boundary.
    void Frames(int quarters) {
        for (int i = 0; i < quarters; ++i) engine.Step(0.25f);
    }

    pf::Engine engine;
    pf::SceneObject* block = nullptr;
    pf::ui::Label* desc = nullptr;
    ButtonCoolDownControl* control = nullptr;
};

TEST_F(SkillButtonMoveCoolDownTest, TheCooldownBlocksUntilItsTimeHasPassedThenEndsOnce) {
    // The blocker is hidden from the start, before any cooldown has run.
    EXPECT_FALSE(block->ActiveSelf());
    int ended = 0, blockedTaps = 0;
    // The second argument runs when the cooldown ends, the third when the blocker is tapped
    // meanwhile. Both count by reference, so a repeated call would show.
    control->StartCoolDown(3, [&] { ++ended; }, [&] { ++blockedTaps; });
    EXPECT_TRUE(control->IsDuration());
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(desc->Text(), "3");
    control->OnClickBlock();
    EXPECT_EQ(blockedTaps, 1);

    // 0.5 of 3 s have passed, so five sixths of the cover remain.
    Frames(2);
    EXPECT_FLOAT_EQ(Fill(), 1.f - 0.5f / 3.f);
    EXPECT_EQ(desc->Text(), "3") << "2.5 s left round up";
    // Twelve quarters make exactly 3 s. The end needs more than the full time, so the label
    // already shows its resting text while the blocker stays up and the end callback waits.
    Frames(10); // exactly 3 s: not past it yet
    EXPECT_TRUE(control->IsDuration());
    EXPECT_EQ(desc->Text(), "Move") << "no time left";
    EXPECT_EQ(ended, 0);

    engine.Step(0.016f);
    EXPECT_FALSE(control->IsDuration());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_FLOAT_EQ(Fill(), 0.f);
    EXPECT_EQ(desc->Text(), "Move");
    // A further frame must not call the end again.
    engine.Step(0.016f);
    EXPECT_EQ(ended, 1);
}

TEST_F(SkillButtonMoveCoolDownTest, AStartOfNoTimeCutsARunningCooldownShortOnTheNextFrame) {
    int firstEnded = 0, secondEnded = 0;
    control->StartCoolDown(5, [&] { ++firstEnded; });
    Frames(4);
    // The new start comes 1 s into the 5 and replaces both the length and the end callback of the
    // first.
    control->StartCoolDown(0, [&] { ++secondEnded; });
    EXPECT_EQ(desc->Text(), "Move") << "at once";
    // Zero elapsed is not more than zero, so the cooldown still counts as running until a frame
    // brings time past it.
    EXPECT_TRUE(control->IsDuration());
    engine.Step(0.016f);
    EXPECT_FALSE(control->IsDuration());
    EXPECT_EQ(firstEnded, 0) << "the replaced end is forgotten";
    EXPECT_EQ(secondEnded, 1);
    EXPECT_FALSE(block->ActiveSelf());
}

// The stance choice.
class SkillButtonStanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::LoadEmptyBattleScene(engine);
        pf::SceneObject* object = pf::SceneObject::Create("Stance");
        // Sprites and labels are built before the component is added, as for the skill button. The
        // AVOID stance set afterwards is what selects the evasion icon in the first test.
        for (const char* part : {"Icon", "Button", "Selected"}) Child(*object, part)->AddComponent<pf::ui::Sprite>();
        for (const char* part : {"Name", "Offence", "Defence", "FindEnemy", "BeFind", "Basic"})
            Child(*object, part)->AddComponent<pf::ui::Label>();
        stance = object->AddComponent<CharacterStanceButton>();
        stance->stance = CharacterStance::AVOID;
    }
    float Height(pf::ui::Label* label) const { return label->transform()->LocalPosition().y; }

    pf::Engine engine;
    CharacterStanceButton* stance = nullptr;
};

TEST_F(SkillButtonStanceTest, OnlyTheRatesThatAreSetAreWrittenAndStackedFromTheTop) {
    // Marker text: a rate of zero must leave its label alone, so it has to survive the next call.
    stance->labelDeffenceRete->SetText("untouched");
    stance->labelOffenceRate->transform()->SetLocalPosition({12, 0, 0});
    stance->SetDesc(0.1f, 0, 0, 0, 0);
    // 0.1 becomes a signed whole percentage, +10%, in the colour for a gain.
    EXPECT_EQ(stance->labelOffenceRate->Text(), "[69E291]공격력 [b]+10%[/b][-]");
    // Rows lie 40 apart around a middle of 50: a single row sits at 50, and the three below at 90,
    // 50 and 10. Only the height is set, so the 12 across stays.
    EXPECT_FLOAT_EQ(Height(stance->labelOffenceRate.Get()), 50.f);
    EXPECT_FLOAT_EQ(stance->labelOffenceRate->transform()->LocalPosition().x, 12.f) << "keeps its place across";
    EXPECT_EQ(stance->labelDeffenceRete->Text(), "untouched");
    EXPECT_EQ(stance->iconStance->SpriteName(), "Ingame_Main_Icon_Stance_Evasion");

    // Three rows at 90, 50 and 10; more chance of being found is a loss.
    stance->SetDesc(0, -0.05f, 0, 0.2f, 0.25f);
    EXPECT_EQ(stance->labelDeffenceRete->Text(), "[DE6B5B]방어력 [b]-5%[/b][-]");
    EXPECT_EQ(stance->labelBeFindRate->Text(), "[DE6B5B]발견될 확률 [b]+20%[/b][-]");
    EXPECT_EQ(stance->labelBasicRate->Text(), "[69E291]아이템 발견률 [b]+25%[/b][-]");
    EXPECT_FLOAT_EQ(Height(stance->labelDeffenceRete.Get()), 90.f);
    EXPECT_FLOAT_EQ(Height(stance->labelBeFindRate.Get()), 50.f);
    EXPECT_FLOAT_EQ(Height(stance->labelBasicRate.Get()), 10.f);
}

TEST_F(SkillButtonStanceTest, ColoursFollowTheSignAndTheReversedRowAndSelectionShowsTheBackground) {
    // The second argument reverses the meaning of the sign, for rows where more is worse. Zero is
    // neither gain nor loss and keeps the neutral colour both ways.
    EXPECT_EQ(CharacterStanceButton::GetColor(0.1f, false), "[69E291]");
    EXPECT_EQ(CharacterStanceButton::GetColor(0.1f, true), "[DE6B5B]");
    EXPECT_EQ(CharacterStanceButton::GetColor(0, false), "[C3BEACFF]");
    EXPECT_EQ(CharacterStanceButton::GetColor(0, true), "[C3BEACFF]");
    EXPECT_EQ(CharacterStanceButton::GetColor(-0.1f, false), "[DE6B5B]");
    EXPECT_EQ(CharacterStanceButton::GetColor(-0.1f, true), "[69E291]");
    // Zero is written without a sign, unlike the +10% of a gain.
    EXPECT_EQ(CharacterStanceButton::GetPercentText(0), "0%");

    // Selecting greys the choice's button as well as showing its background, and Cancel has to
    // undo both.
    stance->Select();
    EXPECT_TRUE(stance->selectedBackground->gameObject()->ActiveSelf());
    EXPECT_TRUE(stance->buttonStance->IsGray());
    stance->Cancel();
    EXPECT_FALSE(stance->selectedBackground->gameObject()->ActiveSelf());
    EXPECT_FALSE(stance->buttonStance->IsGray());
}

} // namespace
