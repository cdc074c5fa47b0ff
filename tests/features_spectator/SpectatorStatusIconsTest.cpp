// The detail view's status icons: the label's stack and seconds, the mask of
// a running span on the frame clock, and the strip's icons by kind (skills
// with their groups and order, wounds, the almost-broken weapon).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/model/PlayerSkillContext.h"
#include "features/spectator/views/SpectatorStatusIconPanel.h"
#include "features/spectator/views/Spectator_StatusIcon.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/features_spectator/SpectatorModelFixture.h"

namespace {

using Duskwarden::Model::SkillColor;
using Duskwarden::Model::SkillHolder;
using Duskwarden::Model::SkillType;
using Duskwarden::Model::WoundType;
using namespace spectator_model_test;

constexpr std::int32_t kItemSkill = 301;     // group 0
constexpr std::int32_t kGreenBuff = 302;     // group 2
constexpr std::int32_t kRedEffect = 303;     // group 4
constexpr std::int32_t kCharSkill = 304;     // group 4
// Its row has the same type, holder and colour as those of kRedEffect and kPublicField, yet the
// three are expected in groups 5, 4 and 6. Only the ids differ, so the group depends on this
// number and it can't be changed freely.
constexpr std::int32_t kRecovery = 10008;    // a recovery debuff: group 5, never in the strip
constexpr std::int32_t kPublicField = 13501; // group 6

// It adds a small skill table, one free-standing icon and one strip to the model fixture, so icon
// behaviour and strip layout can be tested apart.
class SpectatorStatusIconsTest : public SpectatorModelTest {
protected:
    // The base SetUp must come first, as the skill table is installed on top of what it prepares.
    // The table in turn has to be in place before a test calls Row or Context, which read it
    // through GameDB.
    void SetUp() override {
        SpectatorModelTest::SetUp();
        RegisterFeaturesSpectator();
        SkillDB::Model skills;
        // The id and the skillId are the same number, so a row found by id carries the skillId
        // that the contexts use.
        const auto row = [&](std::int32_t id, SkillType type, SkillHolder holder, SkillColor color) {
            SkillData r;
            r.id = id;
            r.skillId = id;
            r.skillType = type;
            r.holder = holder;
            r.skillColor = color;
            skills.skillData.push_back(r);
        };
        // This row and the one of kCharSkill differ, apart from the id, only in the holder. That
        // puts one in group 0 and the other in group 4.
        row(kItemSkill, SkillType::COMBAT, SkillHolder::ITEM, SkillColor::NONE);
        row(kGreenBuff, SkillType::EFFECT, SkillHolder::NONE, SkillColor::GREEN);
        row(kRedEffect, SkillType::EFFECT, SkillHolder::NONE, SkillColor::RED);
        row(kCharSkill, SkillType::COMBAT, SkillHolder::CHARACTER, SkillColor::NONE);
        row(kRecovery, SkillType::EFFECT, SkillHolder::NONE, SkillColor::RED);
        row(kPublicField, SkillType::EFFECT, SkillHolder::NONE, SkillColor::RED);
        // The rows are moved into the table here, so no row may be added through the lambda after
        // this line.
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        Watch({Player(1)});

        pf::SceneObject* iconRoot = pf::SceneObject::CreateUI("Icon");
        Spectator_StatusIcon::BuildTemplate(*iconRoot);
        icon = iconRoot->GetComponent<Spectator_StatusIcon>();
        pf::SceneObject* stripRoot = pf::SceneObject::CreateUI("Strip");
        SpectatorStatusIconPanel::BuildTemplate(*stripRoot);
        strip = stripRoot->GetComponent<SpectatorStatusIconPanel>();
        // A frame of zero length lets the new objects run once without moving the clock.
        Frame(0.f);
    }
    // The result of Find is dereferenced unchecked, so the id must be one of the six rows above.
    // The reference is good only while this table stays installed.
    static const SkillData& Row(std::int32_t id) { return *GameDB::skill()->Find(id); }
    // The time left and the full time get the same value, so each span starts whole.
    // Context(kCharSkill, 0, 7, 1, 2), for example, has no duration, a 7 s cooldown and stack 1 of
    // 2.
    static PlayerSkillContext Context(std::int32_t id, float duration = 0, float cooltime = 0, int stacks = 0,
                                      int maxStacks = 0) {
        PlayerSkillContext context;
        context.skillId = id;
        context.data = Row(id);
        context.duration = duration;
        context.initialDuration = duration;
        context.cooltime = cooltime;
        context.initialCooltime = cooltime;
        context.stackCount = stacks;
        context.maxStackCount = maxStacks;
        return context;
    }
    // The ids come in the strip's own order, so comparing the vector checks the layout and also
    // that nothing extra is shown.
    std::vector<std::int32_t> Order() const {
        std::vector<std::int32_t> ids;
        for (const Spectator_StatusIcon* shown : strip->Icons()) ids.push_back(shown->p_skillId());
        return ids;
    }

    // Both point to components on scene objects, and the fixture never deletes them.
    Spectator_StatusIcon* icon = nullptr;
    SpectatorStatusIconPanel* strip = nullptr;
};

// The maximum decides the form. At 0 or below the label is blank, from 1 to 99998 it shows both
// numbers, and at 99999 the stack stands alone. A stack of 0 is still shown when the maximum is 1.
TEST_F(SpectatorStatusIconsTest, TheLabelShowsTheStackByItsMaximum) {
    struct Case {
        int stack, max;
        const char* text;
    };
    for (const Case& c : {Case{3, 5, "3/5"}, Case{3, 0, ""}, Case{3, -1, ""}, Case{3, 99998, "3/99998"},
                          Case{3, 99999, "3"}, Case{0, 1, "0/1"}}) {
        icon->SetStack(c.stack, c.max, false);
        EXPECT_EQ(icon->label->Text(), c.text) << c.stack << " of " << c.max;
    }
}

TEST_F(SpectatorStatusIconsTest, ADurationCountsDownOnTheFrameClockAndEndsWithItsCallbackOnce) {
    int ended = 0;
    // The first number is the time left and the second the full length, so this span begins with 6
    // of its 10 seconds already gone. Even so the mask reads 0 until the first frame moves it.
    icon->StartDuration(4.f, 10.f, [&ended] { ++ended; });
    EXPECT_EQ(icon->label->Text(), "4") << "the seconds left at once";
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0.f) << "a duration fills from empty";
    EXPECT_TRUE(icon->mask->Invert());
    Frame(0.25f);
    Frame(0.25f);
    // With 6 s gone at the start and 0.5 s since, the fill is 6.5 / 10 = 0.65. The 3.5 s left
    // round up, so the label still says 4.
    EXPECT_NEAR(icon->MaskFill(), 0.65f, 1e-4) << "six tenths of the way, and half a second on";
    EXPECT_EQ(icon->label->Text(), "4");
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_EQ(icon->label->Text(), "3") << "2.9 s left, rounded up";

    // The third argument decides whether the stack covers the seconds while a span runs. With
    // true, the next frame must not write the seconds over it.
    icon->SetStack(2, 3, true);
    Frame(0.25f);
    EXPECT_EQ(icon->label->Text(), "2/3") << "a shown stack stays over the seconds";
    icon->SetStack(2, 3, false);

    // About 2.65 s are left after the frames so far, which takes some 27 steps of 0.1 s. The limit
    // of 30 keeps a span that never ends from hanging the test; the check after the loop fails
    // instead.
    for (int i = 0; i < 30 && icon->IsProgress(); ++i) Frame(0.1f);
    EXPECT_FALSE(icon->IsProgress());
    EXPECT_FLOAT_EQ(icon->MaskFill(), 1.f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(icon->label->Text(), "2/3") << "the stack once the time is up";
    // One more frame after the end would catch a callback that is raised again on each update.
    Frame(0.25f);
    EXPECT_EQ(ended, 1);
}

// The two kinds run in opposite directions: a cooldown's mask goes from 1 to 0, a duration's from
// 0 to 1. With no time left each goes straight to its own end value.
TEST_F(SpectatorStatusIconsTest, ASpanWithNothingLeftStartsNothing) {
    icon->StartCooltime(0.f, 8.f);
    EXPECT_FALSE(icon->IsProgress());
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0.f) << "a spent cooldown leaves the mask empty";
    EXPECT_FALSE(icon->mask->Invert());
    icon->StartDuration(0.f, 8.f);
    EXPECT_FALSE(icon->IsProgress());
    EXPECT_FLOAT_EQ(icon->MaskFill(), 1.f) << "a spent duration leaves it full";

    icon->StartCooltime(8.f, 8.f);
    EXPECT_FLOAT_EQ(icon->MaskFill(), 1.f) << "a fresh cooldown starts covered";
    // Reset is called while the cooldown runs with a full mask, so it has to stop the span and
    // empty the mask as well.
    icon->Reset();
    EXPECT_FALSE(icon->IsProgress());
    EXPECT_FLOAT_EQ(icon->MaskFill(), 0.f);
}

TEST_F(SpectatorStatusIconsTest, SkillsTakeTheirGroupAndLayOutByGroupThenCreation) {
    struct Case {
        std::int32_t id;
        int group;
    };
    for (const Case& c : {Case{kItemSkill, 0}, Case{kGreenBuff, 2}, Case{kRedEffect, 4}, Case{kCharSkill, 4},
                          Case{kRecovery, 5}, Case{kPublicField, 6}})
        EXPECT_EQ(SpectatorStatusIconPanel::GetGroup(Row(c.id)), c.group) << c.id;

    // The strip takes pointers to the contexts, so they are named locals that live until the end
    // of the test.
    const PlayerSkillContext red = Context(kRedEffect, 5.f);
    const PlayerSkillContext own = Context(kCharSkill, 0.f, 7.f, 1, 2);
    const PlayerSkillContext buff = Context(kGreenBuff, 3.f);
    const PlayerSkillContext recovery = Context(kRecovery, 3.f);
    // They are handed over with groups 4, 4, 2 and 5, so a strip that kept the order of arrival
    // would not put the buff first.
    for (const PlayerSkillContext* c : {&red, &own, &buff, &recovery}) strip->UpdateSkillStatus(c);
    Frame(0.f);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{kGreenBuff, kRedEffect, kCharSkill}))
        << "the buff first, then the two of group 4 in creation order; no recovery debuff";
    EXPECT_EQ(strip->StatusIcon(kCharSkill)->label->Text(), "1/2") << "a stack shows over the cooldown";
    // This context has a maximum stack of 0, so there is no stack to show and the label gives the
    // 5 s of its duration.
    EXPECT_EQ(strip->StatusIcon(kRedEffect)->label->Text(), "5");

    strip->UpdateSkillStatus(&red);
    EXPECT_EQ(strip->Icons().size(), 3u) << "an update refreshes the icon it has";
    strip->DeleteSkillStatus(kRedEffect);
    // The second call finds no icon for the id and must change nothing.
    strip->DeleteSkillStatus(kRedEffect);
    Frame(0.f);
    EXPECT_EQ(Order(), (std::vector<std::int32_t>{kGreenBuff, kCharSkill}));
}

TEST_F(SpectatorStatusIconsTest, ResetRebuildsSkillsAndWoundsButTheLeftOutSkills) {
    PlayerSkillContext red = Context(kRedEffect, 5.f);
    PlayerSkillContext own = Context(kCharSkill, 2.f);
    strip->UpdateSkillStatus(&red);
    strip->AddWound(WoundType::ARM);
    Frame(0.f);
    // The arguments are the skills to show, the ids to leave out and the wounds. Of the two skills
    // only kRedEffect gets an icon, and the repeated HEAD counts once, so 1 skill and 2 wounds
    // make 3 icons. The strip is filled beforehand to show that old wounds don't carry over.
    strip->Reset({&own, &red}, {kCharSkill}, {WoundType::HEAD, WoundType::LEG, WoundType::HEAD});
    Frame(0.f);
    EXPECT_EQ(strip->StatusIcon(kCharSkill), nullptr) << "the main-skill display shows it";
    ASSERT_NE(strip->StatusIcon(kRedEffect), nullptr);
    EXPECT_EQ(strip->WoundIcon(WoundType::ARM), nullptr) << "the earlier player's wound is gone";
    EXPECT_NE(strip->WoundIcon(WoundType::HEAD), nullptr);
    EXPECT_NE(strip->WoundIcon(WoundType::LEG), nullptr);
    EXPECT_EQ(strip->Icons().size(), 3u) << "each wound once";
    EXPECT_EQ(strip->WoundIcon(WoundType::HEAD)->sortingGroup, SpectatorStatusIconPanel::GROUP_WOUND);

    // The list names the wounds that remain, not those to take away: passing LEG keeps LEG and
    // removes HEAD.
    strip->RemoveWound({WoundType::LEG});
    Frame(0.f);
    EXPECT_EQ(strip->WoundIcon(WoundType::HEAD), nullptr);
    EXPECT_NE(strip->WoundIcon(WoundType::LEG), nullptr);
    // Adding NONE just before Clear means the empty strip below has to hold after that call too.
    strip->AddWound(WoundType::NONE);
    strip->Clear();
    Frame(0.f);
    EXPECT_TRUE(strip->Icons().empty());
}

// The warning is looked up through StatusIcon like a skill, with banpa as its key, and is sorted
// into the recovery group.
TEST_F(SpectatorStatusIconsTest, AnAlmostBrokenWeaponShowsOneWarningUntilRepaired) {
    Duskwarden::Model::Equipments equipments;
    equipments.AddEquipItem(Duskwarden::Model::ItemType::WEAPON, kMixedBlade);
    strip->UpdateWeaponStatus(equipments);
    EXPECT_EQ(strip->StatusIcon(SpectatorStatusIconPanel::banpa), nullptr);

    // The flag is changed on the equipped item itself, and the strip is then told through
    // UpdateWeaponStatus. The same pair of steps with false takes the icon away again.
    equipments.GetEquipItem(Duskwarden::Model::ItemType::WEAPON)->weaponAlmostBroken = true;
    strip->UpdateWeaponStatus(equipments);
    strip->UpdateWeaponStatus(equipments);
    Frame(0.f);
    ASSERT_NE(strip->StatusIcon(SpectatorStatusIconPanel::banpa), nullptr);
    EXPECT_EQ(strip->Icons().size(), 1u) << "repeated calls add no second icon";
    EXPECT_EQ(strip->StatusIcon(SpectatorStatusIconPanel::banpa)->sortingGroup, SpectatorStatusIconPanel::GROUP_RECOVERY);
    EXPECT_EQ(strip->StatusIcon(SpectatorStatusIconPanel::banpa)->iconSprite->SpriteName(), "S300080");

    equipments.GetEquipItem(Duskwarden::Model::ItemType::WEAPON)->weaponAlmostBroken = false;
    strip->UpdateWeaponStatus(equipments);
    Frame(0.f);
    EXPECT_EQ(strip->StatusIcon(SpectatorStatusIconPanel::banpa), nullptr);
    EXPECT_TRUE(strip->Icons().empty());
}

} // namespace
