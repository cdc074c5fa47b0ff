// The fight's damage numbers on the manual clock: the value and marks each
// strike shows, the pop and its restart, and the label that keeps its text
// and font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/DamageEffect.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Font.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiFont.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kFightDamageNumbersStep = 0.01f;

// Builds the effect from its own template in an empty scene and drives it by fixed steps, so every
// time in the tests counts from the strike and not from a real clock. The effect belongs to the
// scene; the fixture holds a bare pointer to it.
class FightDamageNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        dwtest::StartInEmptyScene();
        pf::SceneObject* root = pf::SceneObject::Create("DamageEffect");
        DamageEffect::BuildTemplate(*root);
        effect = root->GetComponent<DamageEffect>();
    }
    void TearDown() override { pf::SetLogEcho(true); }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest number of steps. A quotient such as 0.06 / 0.01 may
        // come out just under 6 in floats, and plain truncation would then run 5 steps.
        for (int i = 0; i < static_cast<int>(seconds / kFightDamageNumbersStep + 0.5f); ++i) engine.Step(kFightDamageNumbersStep);
    }
    static std::string Shown(const DamageNumber& n) { return n.damageLabel->Text(); }
    // A mark that is absent or destroyed counts as off, so the checks need no separate null test.
    static bool On(const pf::Ref<pf::SceneObject>& mark) { return mark && mark->ActiveSelf(); }

    pf::Engine engine;
    DamageEffect* effect = nullptr;
};

TEST_F(FightDamageNumbers, EachStrikeShowsItsValueAndMarks) {
    struct Case {
        const char* name;
        bool hitNumber;
        int damage;
        bool critical;
        bool hitSuccess;
        std::string label;
        bool miss, criticalMark, guard, sprite;
    };
    // The damage is judged before the critical flag: 0 with critical set gives a miss and no
    // critical mark. A blocked hit of 12 shows -12 with the guard mark, again without the critical
    // mark. The minus sign comes from the hit side, not from the value.
    const std::vector<Case> cases = {
        {"a hit taken", true, 35, false, true, "-35", false, false, false, true},
        {"a strike dealt", false, 35, false, true, "35", false, false, false, true},
        {"a critical strike", false, 80, true, true, "80", false, true, false, true},
        {"a strike of 0", false, 0, true, true, "", true, false, false, false},
        {"a strike below 0", true, -3, false, true, "", true, false, false, false},
        {"a blocked hit", true, 12, true, false, "-12", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DamageNumber& number = c.hitNumber ? *effect->Hit : *effect->Attack;
        // Starts each case with the sprite off. That is how the blocked case can show that it
        // leaves the sprite alone, while a landed strike has to switch it on.
        number.damageSprite->SetActive(false);
        number.SetDamage(c.damage, c.critical, c.hitNumber, c.hitSuccess);
        EXPECT_EQ(Shown(number), c.label);
        EXPECT_EQ(On(number.miss), c.miss);
        EXPECT_EQ(On(number.critical), c.criticalMark);
        EXPECT_EQ(On(number.guard), c.guard);
        EXPECT_EQ(On(number.damageSprite), c.sprite) << "a blocked strike leaves the sprite as it was";
    }
}

TEST_F(FightDamageNumbers, ABlockedStrikeWithoutAGuardMarkKeepsTheNumberButStillPops) {
    DamageNumber& hit = *effect->Hit;
    // Destroyed at once and not at the end of a frame, so the strikes that follow already find no
    // guard mark.
    pf::DestroyImmediate(hit.guard.Get());
    effect->SetHitDamage(20, false, true);
    // Runs past the three seconds, so the first number is hidden again. The active number at the
    // end can then only come from the blocked strike, whose 50 is not written: the label still
    // reads -20.
    Run(3.5f);
    effect->SetHitDamage(50, true, false);
    EXPECT_EQ(Shown(hit), "-20");
    EXPECT_TRUE(hit.gameObject()->ActiveSelf());
}

TEST_F(FightDamageNumbers, ANumberPopsFadesAndHidesAfterThreeSeconds) {
    DamageNumber& attack = *effect->Attack;
    pf::Transform* label = attack.damageLabel->gameObject()->transform();
    effect->SetAttackDamage(40, false, true);
    EXPECT_TRUE(attack.gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(label->LocalScale().x, 2.f) << "the attack number shrinks in from 200 %";
    // Six steps complete the shrink from scale 2 to 1. The next 2.9 seconds bring the total to
    // 2.96, just before the end, and the last 0.1 to 3.06, just after it.
    Run(0.06f);
    EXPECT_NEAR(label->LocalScale().x, 1.f, 1e-4f);
    EXPECT_NEAR(attack.damageLabel->Alpha(), 1.f, 1e-4f);
    Run(2.9f);
    EXPECT_TRUE(attack.gameObject()->ActiveSelf());
    EXPECT_LT(attack.damageLabel->Alpha(), 0.2f) << "fading out over the last second";
    Run(0.1f);
    EXPECT_FALSE(attack.gameObject()->ActiveSelf());

    effect->SetHitDamage(40, false, true);
    EXPECT_FLOAT_EQ(effect->Hit->damageLabel->gameObject()->transform()->LocalScale().x, 0.1f)
        << "the hit number grows in from 10 %";
}

TEST_F(FightDamageNumbers, ASecondStrikeRestartsOnlyItsOwnNumber) {
    effect->SetAttackDamage(40, false, true);
    effect->SetHitDamage(10, false, true);
    // At 2.5 seconds the attack number is already in its final second and fading. The new strike
    // must drop that fade as well as restart the pop.
    Run(2.5f);
    effect->SetAttackDamage(60, false, true);
    EXPECT_EQ(Shown(*effect->Attack), "60");
    // The hit number is now at 3.1 seconds and gone, the attack number at 0.6 of its new run. Two
    // more seconds take it to 2.6, still showing, and the last half to 3.1, hidden.
    Run(0.6f);
    EXPECT_FALSE(effect->Hit->gameObject()->ActiveSelf()) << "the hit number ran its own course";
    EXPECT_TRUE(effect->Attack->gameObject()->ActiveSelf());
    EXPECT_NEAR(effect->Attack->damageLabel->Alpha(), 1.f, 1e-4f) << "the old fade-out no longer dims it";
    Run(2.0f);
    EXPECT_TRUE(effect->Attack->gameObject()->ActiveSelf());
    Run(0.5f);
    EXPECT_FALSE(effect->Attack->gameObject()->ActiveSelf());
}

TEST_F(FightDamageNumbers, HiddenNumbersIgnoreStrikesAndClearHidesBoth) {
    effect->SetAttackDamage(40, false, true);
    effect->SetHitDamage(10, false, true);
    effect->Clear();
    EXPECT_FALSE(effect->Attack->gameObject()->ActiveSelf());
    EXPECT_FALSE(effect->Hit->gameObject()->ActiveSelf());
    // Clear must also end the running animations; this leaves them time to finish before
    // visibility is switched off.
    Run(3.5f);

    effect->SetVisible(false);
    effect->SetAttackDamage(99, false, true);
    EXPECT_FALSE(effect->Attack->gameObject()->ActiveSelf());
    // The label still holds the 40 from before Clear, so the strike of 99 was dropped before any
    // text was written.
    EXPECT_EQ(Shown(*effect->Attack), "40");
}

TEST_F(FightDamageNumbers, TheLabelShowsItsTextVerbatimAndKeepsItsFont) {
    auto* label = static_cast<DamageUILabel*>(effect->Attack->damageLabel.Get());
    pf::Font* own = pf::Font::Create("Digits", 20);
    pf::Font* language = pf::Font::Create("Language", 20);
    // Sets a language font that differs from the label's own, so a label that followed the
    // language would show up in the font checks.
    LocalizationDB::languageFont = pf::Ref<pf::Font>(language);
    label->set_ambigiousFont(own);
    // The doubled backslash makes this a backslash followed by the letter n, not a line break. The
    // label must keep both characters as they are.
    label->SetText("12\\n34");
    EXPECT_EQ(label->Text(), "12\\n34");
    EXPECT_EQ(label->ambigiousFont(), own);
    // Null is kept as null, with no fallback to the language font.
    label->set_ambigiousFont(nullptr);
    EXPECT_EQ(label->ambigiousFont(), nullptr);
    // The language font is static and would otherwise carry over into later tests.
    LocalizationDB::languageFont = {};
}

} // namespace
