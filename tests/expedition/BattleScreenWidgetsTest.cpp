// The battle panels' small widgets on the expedition scene: the pooled
// floating number (its text, marks, colours, drift and return to the pool)
// and the effect icon's count.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/DamageEffect.h"
#include "expedition/explore/scene/ZuPvEEffectManager.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EffectUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_HpUI.h"
#include "expedition/session/units/ZuPvESkillEffectBase.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/expedition/BattleScreenFixture.h"

namespace dwtest::bscreen {
namespace {

using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuE_EFFECT_TYPE;
using Duskwarden::PvE::ZuPvEEffectManager;
using Duskwarden::PvE::ZuPvESkillEffectBase;
using Duskwarden::PvE::ZuUIP_BattleUI_EffectUI;
using Duskwarden::PvE::ZuUIP_BattleUI_HpUI;

// Takes floating numbers from the pool through the two create calls, lets them play or returns
// them by hand, and compares their label, marks, colours and place; one more test feeds effects to
// a single icon. The tests share one UI panel as parent and one unit as the target of the hits.
// Returned numbers are handed out again, so several checks look for traces of the previous use,
// and a number has to be returned before the next one is created for that to work.
pf::Color WidgetsHex(const char* hex) { return ZuUIComponent::ConvertHex2Color(hex); }

class FloatingNumberTest : public BattleScreenFixture {
protected:
    void SetUp() override {
        BattleScreenFixture::SetUp();
        holder = pf::SceneObject::CreateUI("UnitPanel");
        target = Side(TeamID::BLUE, {1}, false)->GetCharacters()[0];
    }
    // Only the damage and the two flags vary; the target and the ATTACK type stay the same, so the
    // colours checked are those of an attack.
    ZuPvEDamageData Hit(float damage, bool critical, bool guard) const {
        return ZuPvEDamageData(ExpeditionSkillStep::NONE, nullptr, target, damage, 0, critical, guard,
                               ZuE_DAMAGE_TYPE::ATTACK);
    }
    pf::SceneObject* holder = nullptr;
    Unit target;
};

struct DamageCase {
    const char* name;
    float damage;
    bool critical;
    bool guard;
    const char* text;
};

TEST_F(FloatingNumberTest, AHitShowsItsTruncatedDamageWithAMinusSignAndTheMarksItEarned) {
    // 37.9 must give "-37", where rounding would give "-38". The critical case comes first, so the
    // plain one also shows that its mark does not linger on a reused number.
    const DamageCase cases[] = {
        {"Critical", 37.f, true, false, "-37"},
        {"Plain", 37.f, false, false, "-37"},
        {"Guarded", 37.f, false, true, "-37"},
        {"TruncatedNotRounded", 37.9f, false, false, "-37"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        ZuUIP_BattleUI_HpUI* number = ZuUIP_BattleUI_HpUI::Create_DamageUI(holder, Hit(c.damage, c.critical, c.guard));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->transform()->parent(), holder->transform());
        // A damage number starts 20 units to the left of the panel's origin, while a recovery
        // starts at the origin itself.
        EXPECT_EQ(number->transform()->LocalPosition(), pf::Vector3(-20.f, 0.f, 0.f));
        DamageUILabel* label = number->p_lblHp();
        EXPECT_EQ(label->Text(), c.text);
        EXPECT_EQ(label->FontSize(), 30);
        EXPECT_EQ(number->p_goCriticalHit()->ActiveSelf(), c.critical);
        EXPECT_EQ(number->p_goGuard()->ActiveSelf(), c.guard);
        // The same two colours are expected in every case: neither a critical hit nor a guard
        // changes the gradient.
        EXPECT_EQ(label->GradientTop(), WidgetsHex("FFA767"));
        EXPECT_EQ(label->GradientBottom(), WidgetsHex("FF1D00"));
        number->Return();
    }
}

TEST_F(FloatingNumberTest, ARecoveryShowsItsAmountWithoutSignOrMarksEvenOnANumberThatWasACriticalHit) {
    // Both marks are switched on so that one left over from the hit would show up on the recovery.
    ZuUIP_BattleUI_HpUI* hit = ZuUIP_BattleUI_HpUI::Create_DamageUI(holder, Hit(37.f, true, true));
    ASSERT_NE(hit, nullptr);
    hit->Return();
    ZuUIP_BattleUI_HpUI* heal = ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(holder, 15);
    // An assertion, because the checks that follow prove a reset only if this is the very object
    // that showed the hit.
    ASSERT_EQ(heal, hit) << "the pooled number is reused";
    EXPECT_EQ(heal->p_lblHp()->Text(), "15");
    EXPECT_FALSE(heal->p_goCriticalHit()->ActiveSelf());
    EXPECT_FALSE(heal->p_goGuard()->ActiveSelf());
    EXPECT_EQ(heal->p_lblHp()->GradientTop(), (pf::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(heal->p_lblHp()->GradientBottom(), WidgetsHex("00FFF5"));
    EXPECT_EQ(heal->transform()->LocalPosition(), pf::Vector3(0.f, 0.f, 0.f)) << "a recovery is not moved aside";
}

TEST_F(FloatingNumberTest, ANumberDriftsUpAndFadesThenGoesBackToThePoolAfterHalfASecond) {
    ZuUIP_BattleUI_HpUI* number = ZuUIP_BattleUI_HpUI::Create_DamageUI(holder, Hit(37.f, false, false));
    ASSERT_NE(number, nullptr);
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    // Read while the number is already out of the pool, so its return has to raise this count by
    // exactly one.
    const std::size_t idle = pool->p_idle(ZuE_EFFECT_TYPE::HpUI);
    float lastY = number->transform()->LocalPosition().y;
    float lastAlpha = number->p_lblHp()->GradientTop().a;
    int frames = 0;
    // The limit of 100 frames turns a number that never ends into a failed bound below instead of
    // an endless loop.
    while (number->p_isPlaying() && frames < 100) {
        Frame();
        ++frames;
        // On its last frame the number has already left the panel, so its place and colours no
        // longer belong to the drift.
        if (!number->p_isPlaying()) break;
        const pf::Color top = number->p_lblHp()->GradientTop();
        EXPECT_GT(number->transform()->LocalPosition().y, lastY);
        EXPECT_LT(top.a, lastAlpha);
        EXPECT_FLOAT_EQ(number->p_lblHp()->GradientBottom().a, top.a) << "both colours fade together";
        lastY = number->transform()->LocalPosition().y;
        lastAlpha = top.a;
    }
    // 25 frames of 0.02 s make up the half second; up to two more are accepted.
    EXPECT_GE(frames, 25);
    EXPECT_LE(frames, 27);
    EXPECT_FALSE(number->gameObject()->ActiveSelf());
    EXPECT_NE(number->transform()->parent(), holder->transform());
    EXPECT_EQ(pool->p_idle(ZuE_EFFECT_TYPE::HpUI), idle + 1);

    // Reused, it starts opaque again.
    ASSERT_EQ(ZuUIP_BattleUI_HpUI::Create_DamageUI(holder, Hit(5.f, false, false)), number);
    EXPECT_EQ(number->p_lblHp()->GradientTop().a, 1.f);
}

TEST_F(FloatingNumberTest, AValueIsTruncatedTowardZeroOneThatIsNoNumberShowsZeroAndNoParentShowsNothing) {
    ZuUIP_BattleUI_HpUI* small = ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(holder, 1);
    ASSERT_NE(small, nullptr);
    // SetData_Damage takes the signed value itself, unlike a hit, whose positive damage gets its
    // minus sign on creation. Rounding down would turn -0.6 into -1, and the result must not read
    // "-0" either.
    small->SetData_Damage(-0.6f, 30, false, false);
    EXPECT_EQ(small->p_lblHp()->Text(), "0") << "toward zero, not down";
    small->SetData_Damage(-36.99f, 30, false, false);
    EXPECT_EQ(small->p_lblHp()->Text(), "-36");
    small->Return();
    // None of these fits a 32-bit integer (3e10 is above 2147483647), and converting such a float
    // directly is undefined in C++, so the text must fall back to "0".
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 3e10f}) {
        ZuUIP_BattleUI_HpUI* number = ZuUIP_BattleUI_HpUI::Create_DamageUI(holder, Hit(bad, false, false));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->p_lblHp()->Text(), "0") << bad;
        number->Return();
    }
    EXPECT_EQ(ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(nullptr, 15), nullptr);

    // Under a hidden panel: back in the pool at once, not left out of it.
    ZuPvEEffectManager* pool = ZuPvEEffectManager::Instance();
    // Taken with the earlier numbers back in the pool. Creating under the hidden panel takes one
    // out and puts it back within the call, so the count must end up unchanged; a lost number
    // would leave it one lower.
    const std::size_t idle = pool->p_idle(ZuE_EFFECT_TYPE::HpUI);
    holder->SetActive(false);
    ZuUIP_BattleUI_HpUI* hidden = ZuUIP_BattleUI_HpUI::Create_RecoveryHPUI(holder, 15);
    // The caller still gets a pointer although the number is already back in the pool, so a
    // non-null result does not mean that it is playing.
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->p_isPlaying());
    EXPECT_NE(hidden->transform()->parent(), holder->transform());
    EXPECT_EQ(pool->p_idle(ZuE_EFFECT_TYPE::HpUI), idle);
    EXPECT_EQ(ZuUIP_BattleUI_HpUI::Create_DamageUI(nullptr, Hit(1.f, false, false)), nullptr);
}

// ---- the effect icon ----

struct EffectIconCase {
    const char* name;
    std::int32_t skillType;
    std::int32_t stacks;
    std::int32_t turns;
    std::int32_t count;
    const char* text;
};

TEST_F(FloatingNumberTest, AnEffectIconCountsStacksOfAStackEffectAndTurnsOfAnyOther) {
    // Type 601 with 2 stacks and 5 turns shows "2", while type 0 with 2 stacks and 3 turns shows
    // "3". Stacks and turns differ in each row, so reading the wrong one is noticed.
    const EffectIconCase cases[] = {
        {"StackShowsStacks", 601, 2, 5, 2, "2"},     {"TimedShowsTurns", 0, 2, 3, 3, "3"},
        {"LastTurnShowsOne", 0, 0, 1, 1, "1"},       {"NoTurnsLeftShowsNothing", 0, 4, 0, 0, ""},
        {"PermanentShowsNothing", 0, 0, -1, -1, ""}, {"NoStacksShowsNothing", 601, 0, 3, 0, ""},
    };
    pf::SceneObject* icon = pf::BuildTemplate(pf::Resources::Load<pf::Template>(ZuUIP_BattleUI_EffectUI::TEMPLATE_NAME),
                                              holder);
    ASSERT_NE(icon, nullptr);
    auto* ui = icon->GetComponent<ZuUIP_BattleUI_EffectUI>();
    ASSERT_NE(ui, nullptr);
    // The label is found by its child name, which the template must keep.
    auto* count = icon->transform()->Find("Label_Count")->gameObject()->GetComponent<pf::ui::Label>();
    // One icon serves all cases in turn, so a case with an empty text also shows that the previous
    // count, such as the "1" of the last turn, is wiped.
    for (const EffectIconCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpeditionSkillData row;
        row.expeditionSkillId = 7001;
        row.skillGroupId = 70;
        row.skillType = c.skillType;
        row.initialStack = c.stacks;
        row.duration = c.turns;
        ui->SetData(std::make_shared<ZuPvESkillEffectBase>(row));
        EXPECT_EQ(ui->p_count(), c.count);
        // The icon's id is the skill group, 70, and not the skill's own id, 7001.
        EXPECT_EQ(ui->p_id(), 70);
        EXPECT_EQ(count->Text(), c.text);
    }
    // Clearing the effect must also drop the id, or the icon would still pass for group 70.
    ui->SetData(nullptr);
    EXPECT_EQ(count->Text(), "");
    EXPECT_EQ(ui->p_id(), 0);
}

} // namespace
} // namespace dwtest::bscreen
