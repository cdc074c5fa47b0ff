// The area-effect visuals driven by the hub: a public field skill's notice
// plays and replays one object, other skills show nothing, an area status
// end and a status-effect end stop by their ids, and the forced stop hides
// every shown one; statuses held when it starts show, and nothing happens
// with the effect setting off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/presentation/skills/FieldSkillEffect.h"
#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/config/ZuUserConfig.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/battle_presentation/SkillEffectFixture.h"

namespace {

using Duskwarden::Model::FieldStatusNoti;
using Duskwarden::Model::FieldStatusSet;

// Two ids stand for one skill: the field notice carries 13501, while the status effect that
// belongs to it is numbered 2001. A status end for 13501 must therefore leave the object of 13501
// alone.
constexpr int kPeacemaker = 13501; // shown as 2001 among the status effects
constexpr int kArson = 13503, kOctagon = 13528, kNotPublic = 13504;

// Tests raise events on the session's hub and read the outcome from the component's objects by
// skill id. SetUp starts from empty preferences, so the effect setting has its default unless a
// test changes it.
class SkillEffectFieldTest : public skillfxtest::SkillEffectFixture {
protected:
    void SetUp() override {
        pf::PlayerPrefs::Reset();
        SkillDB::Model model;
        for (int id : {kPeacemaker, 2001}) {
            SkillData row;
            row.id = row.skillId = id;
            model.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(model)));
        session = Ingame::InitScenario();
        // The non-public skill gets an effect registered too, so when nothing shows for it the
        // reason lies in the skill and not in a lacking effect.
        for (int id : {kPeacemaker, 2001, kArson, kOctagon, kNotPublic}) AddEffect("fieldStatus_" + std::to_string(id));
    }
    void TearDown() override {
        // The table is held by GameDB and not by the fixture, so it has to be taken out here or
        // its two rows would reach the next test.
        GameDB::set_skill(nullptr);
        pf::PlayerPrefs::Reset();
    }
    // The component takes in the held statuses and the effect setting as it is added, so a test
    // must prepare both before this call.
    FieldSkillEffect* Effects() {
        return pf::SceneObject::Create("FieldSkillEffect")->AddComponent<FieldSkillEffect>();
    }
    static FieldStatusNoti Notice(int skillId) {
        FieldStatusNoti notice;
        notice.fieldStatusSet = FieldStatusSet{};
        // The status is optional in a notice and must be given a value before it is written
        // through; a plain FieldStatusNoti carries none.
        notice.fieldStatusSet->skillId = skillId;
        return notice;
    }
    IngameEventManager& hub() { return *session->eventManager; }

    Ingame* session = nullptr;
};

TEST_F(SkillEffectFieldTest, APublicFieldSkillPlaysAndReplaysOneObjectAndOthersShowNothing) {
    FieldSkillEffect* effects = Effects();
    hub().FieldStatusActivated(Notice(kPeacemaker));
    SkillEffectObject* peacemaker = effects->Find(kPeacemaker);
    ASSERT_NE(peacemaker, nullptr);
    EXPECT_TRUE(peacemaker->GetActiveEffect());
    // Six frames carry the start state beyond 0.2, so a time below 0.05 after the second notice
    // can come only from a restart.
    Frames(6);
    ASSERT_GT(StateTime(peacemaker->animator()), 0.2f);
    hub().FieldStatusActivated(Notice(kPeacemaker));
    EXPECT_EQ(effects->Find(kPeacemaker), peacemaker);
    EXPECT_LT(StateTime(peacemaker->animator()), 0.05f) << "its start plays again";
    EXPECT_EQ(peacemaker->transform()->parent(), effects->transform()) << "made under the component's object";

    hub().FieldStatusActivated(Notice(kNotPublic));
    hub().FieldStatusActivated(FieldStatusNoti{}); // a notice without status
    // Still one object: the repeated notice reused it, and neither the non-public skill nor the
    // empty notice added another.
    EXPECT_EQ(effects->Count(), 1u);
    hub().FieldStatusActivated(Notice(kOctagon));
    // The cast gives null for a missing object as well as for one of another kind, so this line
    // checks both.
    EXPECT_NE(dynamic_cast<Octagon_FieldSkillEffectObject*>(effects->Find(kOctagon)), nullptr);
}

TEST_F(SkillEffectFieldTest, AreaAndStatusEndsStopByTheirIdsAndTheForcedStopHidesAtOnce) {
    FieldSkillEffect* effects = Effects();
    hub().FieldStatusActivated(Notice(kPeacemaker));
    hub().FieldStatusActivated(Notice(kArson));
    hub().StatusEffectDeactivated(kPeacemaker); // its status is shown as 2001: not this object
    EXPECT_TRUE(InState(effects->Find(kPeacemaker)->animator(), "start"));
    hub().FieldEffectDeactivated(Notice(kPeacemaker));
    EXPECT_TRUE(InState(effects->Find(kPeacemaker)->animator(), "end"));

    // The two objects are in different states here, 13501 in its end and 13503 still in its start,
    // and both must be hidden.
    hub().FieldEffectForceDeactivated();
    EXPECT_FALSE(effects->Find(kPeacemaker)->GetActiveEffect());
    EXPECT_FALSE(effects->Find(kArson)->GetActiveEffect());
    EXPECT_FALSE(InState(effects->Find(kArson)->animator(), "end")) << "hidden without its end";
    hub().FieldEffectDeactivated(Notice(424242)); // nothing made for it: nothing to stop
    // Stopped and hidden objects stay counted, so the two made above remain and the unknown id
    // added none.
    EXPECT_EQ(effects->Count(), 2u);
}

TEST_F(SkillEffectFieldTest, StatusesHeldWhenEnabledShowOnlyWithTheEffectSettingOn) {
    // The status goes straight into the player's list with no notice raised, so an object for it
    // can come only from the component reading that list.
    session->player->fieldStatusSet.push_back(*Notice(kArson).fieldStatusSet);
    ZuUserConfig::Instance().SetIngameEffectOption(false);
    FieldSkillEffect* off = Effects();
    hub().FieldStatusActivated(Notice(kPeacemaker));
    EXPECT_EQ(off->Count(), 0u);

    ZuUserConfig::Instance().SetIngameEffectOption(true);
    // The component made with the setting off is still alive. As the hub has no handlers once the
    // second one is destroyed, the first cannot have subscribed either.
    FieldSkillEffect* on = Effects();
    ASSERT_NE(on->Find(kArson), nullptr);
    EXPECT_TRUE(on->Find(kArson)->GetActiveEffect());
    pf::DestroyImmediate(on->gameObject());
    EXPECT_FALSE(hub().OnFieldStatusActivated.HasHandlers());
    EXPECT_FALSE(hub().OnStatusEffectDeactivated.HasHandlers());
    // Raised once more with the component gone: a handler left behind would be called on a
    // destroyed object.
    hub().FieldEffectForceDeactivated();
}

} // namespace
