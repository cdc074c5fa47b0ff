// The area-effect visuals driven by the hub: a public field skill's notice
// plays and replays one object, other skills show nothing, an area status
// end and a status-effect end stop the field skill's object, and the forced
// stop hides every shown one but the wild animals' debuffs; statuses held
// when it starts show, the objects of the enemies' skills are made once,
// handlers stay single over a disable and enable, and nothing happens with
// the effect setting off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "battle/presentation/skills/FieldSkillEffect.h"
#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/config/ZuUserConfig.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/battle/SkillEffectFixture.h"

namespace {

using Duskwarden::Model::FieldStatusNoti;
using Duskwarden::Model::FieldStatusSet;
using MonsterDebuff = Duskwarden::Model::MonsterDebuffResult::MonsterDebuff;

constexpr int kPeacemaker = 13501; // shown as 2001 among the status effects
// kOctagon has a template but no row in the skill table, while kNotPublic has both. So neither a
// row nor a template alone decides whether a status is shown.
constexpr int kArson = 13503, kOctagon = 13528, kNotPublic = 13504;

// Drives a FieldSkillEffect through the session's event hub, with no user interface involved. The
// skill table and the templates are ready before a test starts; enemies, held statuses and the
// effect setting are added by the tests that need them, before they call Effects().
class SkillEffectFieldTest : public skillfxtest::SkillEffectFixture {
protected:
    void SetUp() override {
        pf::PlayerPrefs::Reset();
        SkillDB::Model model;
        for (int id : {kPeacemaker, 2001, kArson, kNotPublic}) {
            SkillData row;
            row.id = row.skillId = id;
            model.skillData.push_back(row);
        }
        // Two enemy classes whose skills cause the arson and a private status.
        for (auto [id, effects] : {std::pair{5001, std::vector<int>{kArson, kNotPublic}},
                                   std::pair{5002, std::vector<int>{kArson}}}) {
            SkillData row;
            row.id = row.skillId = id;
            // Links an enemy's skill to the statuses it causes. Both 5001 and 5002 cause the
            // arson, so a test can check that a shared status gives one object and not two.
            row.statusEffects = effects;
            model.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(model)));
        session = Ingame::InitScenario();
        // The private status and 2001 get templates too, so when no object appears for them, a
        // missing template is not the cause.
        for (int id : {kPeacemaker, 2001, kArson, kOctagon, kNotPublic}) AddEffect("fieldStatus_" + std::to_string(id));
    }
    void TearDown() override {
        GameDB::set_skill(nullptr);
        // Set by the last test alone, but cleared after every one so the global table never
        // outlives its test.
        GameDB::set_character(nullptr);
        pf::PlayerPrefs::Reset();
    }
    FieldSkillEffect* Effects() {
        // The component is subscribed by the time this returns: tests raise events right after it,
        // without running a frame.
        return pf::SceneObject::Create("FieldSkillEffect")->AddComponent<FieldSkillEffect>();
    }
    // Builds the smallest notice that carries a status. A default FieldStatusNoti leaves
    // fieldStatusSet empty, which is the other case the tests send.
    static FieldStatusNoti Notice(int skillId) {
        FieldStatusNoti notice;
        notice.fieldStatusSet = FieldStatusSet{};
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
    // Six frames are 0.3 s, so the 1 s "start" clip stands near 0.3. The second notice must bring
    // it back under 0.05 on the same object, which tells a replay from a clip that simply ran on.
    Frames(6);
    ASSERT_GT(StateTime(peacemaker->animator()), 0.2f);
    hub().FieldStatusActivated(Notice(kPeacemaker));
    EXPECT_EQ(effects->Find(kPeacemaker), peacemaker);
    EXPECT_LT(StateTime(peacemaker->animator()), 0.05f) << "its start plays again";
    EXPECT_EQ(peacemaker->transform()->parent(), effects->transform()) << "made under the component's object";

    hub().FieldStatusActivated(Notice(kNotPublic));
    hub().FieldStatusActivated(FieldStatusNoti{}); // a notice without status
    // The private skill and the empty notice made nothing, so the peacemaker's object is still
    // alone.
    EXPECT_EQ(effects->Count(), 1u);
    hub().FieldStatusActivated(Notice(kOctagon));
    EXPECT_NE(dynamic_cast<Octagon_FieldSkillEffectObject*>(effects->Find(kOctagon)), nullptr);
}

TEST_F(SkillEffectFieldTest, AreaAndStatusEndsStopByTheirIdsAndTheForcedStopHidesAtOnce) {
    FieldSkillEffect* effects = Effects();
    hub().FieldStatusActivated(Notice(kPeacemaker));
    hub().FieldStatusActivated(Notice(kArson));
    hub().StatusEffectDeactivated(kPeacemaker); // shown as 2001, which has no object: its own stops
    EXPECT_TRUE(InState(effects->Find(kPeacemaker)->animator(), "end"));
    // The arson must still be in "start", which shows that a status end stops the object of its
    // own id and leaves the others.
    EXPECT_TRUE(InState(effects->Find(kArson)->animator(), "start"));
    hub().FieldEffectDeactivated(Notice(kArson));
    EXPECT_TRUE(InState(effects->Find(kArson)->animator(), "end"));
    // Puts the arson back into "start" after its end. Without this, the check below that it is not
    // in "end" could not tell a forced hide from the earlier stop.
    hub().FieldStatusActivated(Notice(kArson));

    hub().FieldEffectForceDeactivated();
    EXPECT_FALSE(effects->Find(kPeacemaker)->GetActiveEffect());
    EXPECT_FALSE(effects->Find(kArson)->GetActiveEffect());
    EXPECT_FALSE(InState(effects->Find(kArson)->animator(), "end")) << "hidden without its end";
    hub().FieldEffectDeactivated(Notice(424242)); // nothing made for it: nothing to stop
    // The forced stop hides objects but keeps them, so both are still counted, and the unknown id
    // 424242 added none.
    EXPECT_EQ(effects->Count(), 2u);
}

TEST_F(SkillEffectFieldTest, StatusesHeldWhenEnabledShowOnlyWithTheEffectSettingOn) {
    // The status is already held when the components are built and no notice is raised for it, so
    // its object can come only from the player's list.
    session->player->fieldStatusSet.push_back(*Notice(kArson).fieldStatusSet);
    ZuUserConfig::Instance().SetIngameEffectOption(false);
    FieldSkillEffect* off = Effects();
    hub().FieldStatusActivated(Notice(kPeacemaker));
    // Neither the held arson nor the new notice makes an object while the setting is off.
    EXPECT_EQ(off->Count(), 0u);

    ZuUserConfig::Instance().SetIngameEffectOption(true);
    FieldSkillEffect* on = Effects();
    ASSERT_NE(on->Find(kArson), nullptr);
    EXPECT_TRUE(on->Find(kArson)->GetActiveEffect());
    pf::DestroyImmediate(on->gameObject());
    // The first component still exists here, yet the events must have no handlers left once the
    // second is destroyed.
    EXPECT_FALSE(hub().OnFieldStatusActivated.HasHandlers());
    EXPECT_FALSE(hub().OnStatusEffectDeactivated.HasHandlers());
    hub().FieldEffectForceDeactivated();
}

TEST_F(SkillEffectFieldTest, MonsterDebuffsPlayTheirTemplatesAndOutliveTheForcedStop) {
    // These templates have the animator on their root, unlike the area statuses, which have it on
    // the "Effect" child.
    for (const char* name : {"Mon_Bigbang", "Mon_Claw", "Mon_Poison", "Mon_DeadlyPoison"}) AddRootEffect(name);
    FieldSkillEffect* effects = Effects();
    hub().MonsterEffectActivate(MonsterDebuff::NONE);
    EXPECT_EQ(effects->MonsterCount(), 0u);

    // Each debuff carries either a sound type or a character situation, with the other left at
    // NONE. The gorilla and the bear have a sound; both RUVEZAZU steps have MEET.
    const struct {
        MonsterDebuff debuff;
        ZuE_SOUND_FX_TYPE fx;
        ZuE_CHARACTER_SITUATION situation;
    } cases[] = {
        {MonsterDebuff::GORILLA_30, ZuE_SOUND_FX_TYPE::GORILLA_SKILL, ZuE_CHARACTER_SITUATION::NONE},
        {MonsterDebuff::BEAR_70, ZuE_SOUND_FX_TYPE::BEAR_SKILL, ZuE_CHARACTER_SITUATION::NONE},
        {MonsterDebuff::RUVEZAZU_70, ZuE_SOUND_FX_TYPE::NONE, ZuE_CHARACTER_SITUATION::MEET},
        {MonsterDebuff::RUVEZAZU_30, ZuE_SOUND_FX_TYPE::NONE, ZuE_CHARACTER_SITUATION::MEET},
    };
    for (const auto& c : cases) {
        hub().MonsterEffectActivate(c.debuff);
        auto* shown = dynamic_cast<FieldSkillEffectObject*>(effects->Find(c.debuff));
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->GetActiveEffect());
        EXPECT_EQ(shown->soundFXType, c.fx);
        EXPECT_EQ(shown->_monsterSituation, c.situation);
        EXPECT_EQ(shown->animator()->gameObject(), shown->transform()->gameObject()) << "read from the root";
    }
    // Kept before the second notice so that the pointer comparison shows the object is reused, not
    // replaced by a new one under the same debuff.
    SkillEffectObject* bear = effects->Find(MonsterDebuff::BEAR_70);
    hub().MonsterEffectActivate(MonsterDebuff::BEAR_70);
    EXPECT_EQ(effects->Find(MonsterDebuff::BEAR_70), bear) << "made once";

    // The arson is shown beside the debuffs so that one forced stop has something to hide and
    // something to leave alone.
    hub().FieldStatusActivated(Notice(kArson));
    hub().FieldEffectForceDeactivated();
    EXPECT_FALSE(effects->Find(kArson)->GetActiveEffect());
    EXPECT_TRUE(bear->GetActiveEffect()) << "an area move leaves the debuff running";

    // Find() still returns an object for the value 9, so later calls have something to act on, but
    // with no template it never counts as shown.
    hub().MonsterEffectActivate(static_cast<MonsterDebuff>(9)); // no template: an empty object
    EXPECT_FALSE(effects->Find(static_cast<MonsterDebuff>(9))->GetActiveEffect());
}

TEST_F(SkillEffectFieldTest, EnablingMakesTheEnemiesPublicStatusesOnceAndSubscribesOnce) {
    CharacterDB::Model characters;
    // Sets up the lookup from an enemy to its statuses: skin 71 belongs to class 1, whose skill
    // 5001 causes the arson and the private status; skin 72 leads through class 2 and skill 5002
    // to the arson again.
    for (auto [klass, skin, skill] : {std::tuple{1, 71, 5001}, std::tuple{2, 72, 5002}}) {
        CharacterClassData row;
        row.characterNum = klass;
        row.skins = {skin};
        row.skills = {skill};
        characters.characters.push_back(row);
    }
    GameDB::set_character(std::make_shared<CharacterDB>(std::move(characters)));
    // Enemy "c" wears skin 99, which no class in the table has, so it must add nothing and cause
    // no failure.
    for (auto [name, skin] : {std::pair{"a", 71}, std::pair{"b", 72}, std::pair{"c", 99}}) {
        Duskwarden::Model::EnemyInfomation enemy;
        enemy.userNickname = name;
        enemy.activeCharacterSkinType = skin;
        session->game->allEnemyInfos.SetEnemyInfomation(enemy);
    }
    FieldSkillEffect* effects = Effects();
    ASSERT_NE(effects->Find(kArson), nullptr);
    EXPECT_EQ(effects->Count(), 1u) << "both enemies' arson is one object, the private status none";
    EXPECT_FALSE(effects->Find(kArson)->GetActiveEffect()) << "made hidden";

    effects->gameObject()->SetActive(false);
    effects->gameObject()->SetActive(true);
    // Checked after a disable and enable: a count of 2 would mean the handlers were added again
    // without being removed, and one notice would then be handled twice.
    EXPECT_EQ(hub().OnFieldStatusActivated.Count(), 1u);
    EXPECT_EQ(hub().OnStatusEffectDeactivated.Count(), 1u);
    EXPECT_EQ(hub().OnMonsterEffectActivate.Count(), 1u);
    hub().FieldStatusActivated(Notice(kArson));
    Frames(6);
    hub().FieldStatusActivated(Notice(kArson));
    // After 0.3 s of play the second notice restarts the clip, so the handlers still work after
    // the component was switched off and on.
    EXPECT_LT(StateTime(effects->Find(kArson)->animator()), 0.05f);
    pf::DestroyImmediate(effects->gameObject());
    EXPECT_FALSE(hub().OnMonsterEffectActivate.HasHandlers());
}

} // namespace
