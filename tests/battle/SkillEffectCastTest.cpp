// The cast-skill effects on the manual clock, driven by the real casting
// bar and the session's hub: the parts of a cast, a team id sharing the
// solo id's object, hits by standalone, unknown and newly met skills, the
// blood transfusion's start, the forced stop and the effect setting.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/presentation/skills/CastSkillEffect.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Camera.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "tests/battle/SkillEffectFixture.h"

namespace {

using Duskwarden::Model::SkillLogNotiType;
using Duskwarden::Model::SkillType;

constexpr int kCast = 1001;       // the player's cast-effect skill
constexpr int kCastTeam = 1501;   // its team-mode row, shown as 1001
constexpr int kEnemyCast = 1502;  // an enemy's, shown as 1002; met in the fight
constexpr int kStandalone = 1005; // a standalone-effect skill
constexpr int kTransfusion = 2031;

// Runs the effects against a real casting bar and session. Each test calls Effects() itself, after
// it has put settings, handlers or casts in place, because what exists at that moment decides what
// the component makes and subscribes to.
class SkillEffectCastTest : public skillfxtest::SkillEffectFixture {
protected:
    void SetUp() override {
        pf::PlayerPrefs::Reset();
        RegisterBattleSession();
        RegisterSkillEffects();
        SkillDB::Model model;
        // Gives a row one number as both id and skillId, so the skill ids raised in the tests find
        // their rows directly. The notice kind is the one field that differs between rows.
        const auto add = [&model](int id, SkillLogNotiType kind) {
            SkillData row;
            row.id = row.skillId = id;
            row.skillType = SkillType::FIELD;
            row.castingTime = 1;
            row.skillLogNotiType = kind;
            model.skillData.push_back(row);
        };
        add(kCast, SkillLogNotiType::Cast_Effect);
        add(kCastTeam, SkillLogNotiType::Cast_Effect);
        add(kEnemyCast, SkillLogNotiType::Cast_Effect);
        add(kStandalone, SkillLogNotiType::Standalone_Effect);
        add(kTransfusion, SkillLogNotiType::Cast_Effect);
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(model)));
        session = Ingame::InitScenario();
        // The table has to be set before this line, since the context is built from the kCast row
        // found in it. This entry is why a new effects component already counts one object before
        // anything is cast.
        session->player->characterSkillContextList.push_back(
            std::make_unique<CharacterSkillContext>(*GameDB::skill()->Find(kCast), *session->player));
        // Parts are looked up as "skill_", the shown id, "_" and the part name. Nothing is
        // registered under 1501 or 1502, so those skills can show something only through 1001 and
        // 1002.
        for (const char* part : {"start", "end", "dmg"}) AddEffect(std::string("skill_1001_") + part);
        AddEffect("skill_1002_dmg");
        AddEffect("skill_1005_dmg");
        AddEffect("skill_2031_start");
        // The casting bar starts hidden: the effects find it under the main camera.
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        overlays = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/IngameUIManager"), camera)
                       ->GetComponentInChildren<IngameUIManager>(true);
        bar = overlays->panelSkillCasting();
    }
    void TearDown() override {
        // The skill table is global, so it is cleared here to keep these rows out of the next
        // test.
        GameDB::set_skill(nullptr);
        pf::PlayerPrefs::Reset();
    }
    CastSkillEffect* Effects() {
        return pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/CastSkillEffect"))
            ->GetComponent<CastSkillEffect>();
    }
    // The second argument is the cast length: 1 s, which is 20 frames of the default 0.05 s step.
    void Cast(int skillId) { overlays->ShowCastingUI(skillId, 1.f, "", "", {}, false); }

    Ingame* session = nullptr;
    IngameUIManager* overlays = nullptr;
    PanelSkillCasting* bar = nullptr;
};

TEST_F(SkillEffectCastTest, ACastShowsItsStartThenItsEndOnceTheBarIsFull) {
    CastSkillEffect* effects = Effects();
    CastSkillEffectObject* cast = effects->Find(kCast);
    ASSERT_NE(cast, nullptr) << "made for the player's cast skill at once";
    EXPECT_EQ(effects->Count(), 1u);
    // The start part is loaded before any cast but stays hidden, so the checks after Cast() see a
    // real change.
    EXPECT_TRUE(cast->start().Loaded());
    EXPECT_FALSE(cast->start().Shown());

    Cast(kCast);
    EXPECT_TRUE(cast->start().Shown());
    EXPECT_TRUE(InState(cast->start().animator.Get(), "start"));
    Frames(19); // 0.95 s of the 1 s cast
    EXPECT_FALSE(cast->end().Shown());
    // Two more frames bring the clock to 1.05 s, one frame past full, so rounding in the summed
    // steps cannot leave the bar just short. The start part then moves to its own "end" state
    // while the separate end part begins in "start".
    Frames(2);
    EXPECT_TRUE(InState(cast->start().animator.Get(), "end"));
    EXPECT_TRUE(cast->end().Shown());
    EXPECT_TRUE(InState(cast->end().animator.Get(), "start"));
}

TEST_F(SkillEffectCastTest, TheTeamRowSharesTheSoloObjectAndACutCastStopsItsParts) {
    CastSkillEffect* effects = Effects();
    Cast(kCastTeam);
    // The team id 1501 is cast but the count stays at 1, and the object is then found under 1001:
    // the cast reused what was made for the player's solo skill.
    EXPECT_EQ(effects->Count(), 1u);
    CastSkillEffectObject* cast = effects->Find(kCast);
    EXPECT_TRUE(cast->start().Shown());
    Frames(4);
    // Hidden after 0.2 s of a 1 s cast, the bar never fills, so the start part must wind down
    // without the end part following.
    bar->Hide();
    EXPECT_TRUE(InState(cast->start().animator.Get(), "end"));
    EXPECT_FALSE(cast->start().particles->IsPlaying());
    EXPECT_FALSE(cast->end().Shown()) << "a cut cast shows no end";
}

TEST_F(SkillEffectCastTest, HitsPlayTheDamagePartOfCastSkillsOnly) {
    CastSkillEffect* effects = Effects();
    IngameEventManager& hub = *session->eventManager;
    struct Case {
        int skillId;
        std::size_t objects;
        int shown; // the UI id whose damage part shows, 0: none
    };
    // The cases share one component, so their order matters and the object counts add up. It
    // starts with 1 for the player's skill; ids 0, 424242 and 1005 add none; 1502 adds the object
    // 1002, making 2; 1501 maps to the existing 1001, so it stays 2.
    for (const Case c : {Case{0, 1, 0}, Case{424242, 1, 0}, Case{kStandalone, 1, 0}, Case{kEnemyCast, 2, 1002},
                         Case{kCastTeam, 2, 1001}}) {
        SCOPED_TRACE(c.skillId);
        hub.OnDamaged.Raise(c.skillId);
        EXPECT_EQ(effects->Count(), c.objects);
        if (c.shown != 0) {
            ASSERT_NE(effects->Find(c.shown), nullptr);
            EXPECT_TRUE(effects->Find(c.shown)->damage().Shown());
        }
    }
    // A damage template for 1005 is registered in SetUp, so the missing object comes from the
    // skill's notice kind and not from a missing template.
    EXPECT_EQ(effects->Find(1005), nullptr);
}

TEST_F(SkillEffectCastTest, TheBloodTransfusionNeverStartsACastEffectHere) {
    CastSkillEffect* effects = Effects();
    // The row is a Cast_Effect and its start template is registered, so neither explains the null
    // result below. The end and stop calls have no object to work on and must pass quietly.
    effects->PlayStart(kTransfusion);
    effects->PlayEnd(kTransfusion);
    effects->Stop(kTransfusion);
    EXPECT_EQ(effects->Find(kTransfusion), nullptr);
}

TEST_F(SkillEffectCastTest, AnAreaMoveHidesEveryShownPartAtOnce) {
    CastSkillEffect* effects = Effects();
    Cast(kCast);
    // The enemy's hit makes a second object with its damage part shown, so the forced stop has to
    // reach different parts of two objects.
    session->eventManager->OnDamaged.Raise(kEnemyCast);
    Frames(2);
    session->eventManager->FieldEffectForceDeactivated();
    EXPECT_FALSE(effects->Find(kCast)->start().Shown());
    EXPECT_FALSE(effects->Find(1002)->damage().Shown());
    EXPECT_FALSE(InState(effects->Find(kCast)->start().animator.Get(), "end")) << "hidden without its end";
}

TEST_F(SkillEffectCastTest, WithTheEffectSettingOffNothingIsMadeAndTheBarKeepsItsHandlers) {
    // Set before Effects(), so the component is built with the setting already off.
    ZuUserConfig::Instance().SetIngameEffectOption(false);
    int kept = 0;
    // Subscribed before the component is built, as in the replacing test below. There the handler
    // is dropped; here it must survive and count exactly one start.
    bar->OnPlayEffectStart.Subscribe([&](int) { ++kept; });
    CastSkillEffect* effects = Effects();
    EXPECT_EQ(effects->Count(), 0u);
    Cast(kCast);
    EXPECT_EQ(kept, 1);
    session->eventManager->OnDamaged.Raise(kCast);
    EXPECT_EQ(effects->Count(), 0u);
}

TEST_F(SkillEffectCastTest, TheEffectsReplaceTheBarsHandlersAndClearThemWhenDestroyed) {
    int replaced = 0;
    bar->OnPlayEffectStart.Subscribe([&](int) { ++replaced; });
    CastSkillEffect* effects = Effects();
    Cast(kCast);
    // The cast did start, but the earlier handler was not called: building the effects replaced it
    // instead of adding a second one beside it.
    EXPECT_EQ(replaced, 0);
    pf::DestroyImmediate(effects->gameObject());
    // With no handlers at all, the component has removed its own and has not put the earlier one
    // back.
    EXPECT_FALSE(bar->OnPlayEffectStart.HasHandlers());
    EXPECT_FALSE(bar->OnPlayEffectEnd.HasHandlers());
    EXPECT_FALSE(session->eventManager->OnDamaged.HasHandlers());
    // These two calls run the bar and the hub after the object is gone; a handler left behind
    // would reach into a destroyed component.
    bar->Hide();
    session->eventManager->OnDamaged.Raise(kCast); // nothing left to reach
}

} // namespace
