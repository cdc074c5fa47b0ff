// The detail view's area effects on the play clock: the start 200 ms after
// the followed player meets an effect, the hide on leaving, the closing
// animation at the end and the visual gone 1.5 s of play time later, the
// status icon leaving at the end, renewals, and the effects option.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/SpectatorFieldEffect.h"
#include "features/spectator/views/SpectatorStatusIconPanel.h"
#include "features/spectator/views/Spectator_PlayerUI.h"
#include "features/spectator/views/Spectator_StatusIcon.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "tests/features_spectator/SpectatorModelFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Record = SpectatorFieldEffect::SpectatorFieldEffectStatus;
using namespace spectator_model_test;

// An area skill names its status effects, and the layer keeps its records by status effect and not
// by skill. That is why the tests release 900 but look up 901, and why 900 and 910 can share a
// record's number.
constexpr std::int32_t kAreaSkill = 900;   // an area skill with one status effect
constexpr std::int32_t kAreaStatus = 901;  // its status effect, with a visual
constexpr std::int32_t kTwinSkill = 910;   // an area skill with two status effects
constexpr std::int32_t kTwinStatus = 911;  // ... the second has no visual
constexpr std::int32_t kBareSkill = 920;   // an area skill without status effects

// Two clocks run side by side here. Tick sets the play time in milliseconds, on which effects
// start, end and vanish; Frame runs the engine's frames, on which the status icons appear and the
// panel closes. Tests move them separately to show which one each step waits for.
class SpectatorFieldEffectTest : public SpectatorModelTest {
protected:
    void SetUp() override {
        SpectatorModelTest::SetUp();
        RegisterFeaturesSpectator();
        InstallAreaSkills();
        // Stands in for the loading of visuals: names that AddVisual has stored give their
        // template, others give null. The function holds this fixture's address, so TearDown has
        // to clear it.
        dwtest::CoreRoles().Resources().loadTemplateAsset = [this](const std::string& name) -> pf::Template* {
            const auto found = templates.find(name);
            return found == templates.end() ? nullptr : found->second;
        };
        // Registers a visual for 901 alone; 911 finds none, which the test of two status effects
        // relies on.
        AddVisual("fieldStatus_" + std::to_string(kAreaStatus));
        // Player 1 is followed in the harbour; 2 stands in the factory.
        Watch({Player(1, kHarbor), Player(2, kFactory)});
        pf::SceneObject* root = pf::SceneObject::CreateUI("SpectatorDetailPanel");
        SpectatorDetailPanel::BuildTemplate(*root);
        panel = root->GetComponent<SpectatorDetailPanel>();
        panel->open();
        Frame(0.f);
        layer = panel->center->effect->fieldEffect.Get();
        // Sets the play time that the tests count from: an effect of 10 s released now ends at
        // 11000.
        Tick(1000);
    }
    void TearDown() override {
        // The option belongs to a shared instance and one test turns it off, so it is turned on
        // again for the tests that follow.
        ZuUserConfig::Instance().SetIngameEffectOption(true);
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        SpectatorModelTest::TearDown();
    }

    // Status effects and area skills are rows of the same table, told apart by their type; an area
    // skill lists the numbers of its effects.
    static void InstallAreaSkills() {
        using namespace Duskwarden::Model;
        SkillDB::Model skills;
        const auto row = [&](std::int32_t id, SkillType type, std::vector<std::int32_t> effects) {
            SkillData r;
            r.id = id;
            r.skillId = id;
            r.skillType = type;
            r.holder = SkillHolder::CHARACTER;
            r.statusEffects = std::move(effects);
            skills.skillData.push_back(r);
        };
        row(kAreaStatus, SkillType::EFFECT, {});
        row(kTwinStatus, SkillType::EFFECT, {});
        row(kAreaSkill, SkillType::FIELD, {kAreaStatus});
        row(kTwinSkill, SkillType::FIELD, {kAreaStatus, kTwinStatus});
        row(kBareSkill, SkillType::FIELD, {});
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    }
    // A visual whose "Effect" child carries particles and the states
    // "start" and "end" (both holding, so only the layer hides it).
    void AddVisual(const std::string& name) {
        // The recipe keeps its own copy of the name, since it may run after this call's reference
        // has gone.
        templates[name] = pf::Template::Create(name, pf::TemplateRecipe{[name](pf::SceneObject& root) {
            pf::SceneObject* effect = pf::CreateChild(root, "Effect");
            effect->AddComponent<pf::ParticleSystem>();
            auto* controller = pf::AnimatorController::Create(name);
            // The controller rests in "idle", so finding "start" or "end" later means that the
            // layer has played it.
            controller->Layer(0).AddState("idle", pf::AnimationClip::Create("idle", 1.f, true)).defaultState = true;
            controller->Layer(0).AddState("start", pf::AnimationClip::Create("start", 1.f, true));
            controller->Layer(0).AddState("end", pf::AnimationClip::Create("end", 1.f, true));
            effect->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
        }});
    }

    // Takes the play time itself and not a step: Tick(1100) after Tick(1000) moves on by 100 ms.
    void Tick(double playMs) { Spectator::inst()->eventManager().UpdateServerTime(playMs); }
    // The default actor is player 2, who isn't followed, so what shows depends on the area and not
    // on who caused the effect. The length is passed as text, in seconds.
    void Release(std::int32_t area, std::int32_t skillId, const std::string& seconds, std::int64_t actor = 2) {
        BattleActionSet set = Action(BattleActionType::FIELD_EFFECT, actor, {}, seconds);
        set.fieldType = area;
        set.skillId = skillId;
        Spectator::inst()->eventManager().ReceiveLog(set);
    }
    // Moves the followed player to another area and tells the views; the followed player stays the
    // same.
    void Follow(std::int32_t area) {
        Spectator::inst()->context().current()->currentFieldType = area;
        Spectator::inst()->eventManager().UpdateFiled();
    }
    Record& Effect(std::int32_t statusId = kAreaStatus) {
        Record* record = layer->Find(statusId);
        EXPECT_NE(record, nullptr);
        return *record;
    }
    // Also false when the record has no visual or no animator.
    static bool InState(const Record& record, const char* state) {
        const pf::Animator* animator = record.visual() ? record.visual()->animator() : nullptr;
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    SpectatorStatusIconPanel& Strip() { return *panel->playerUI->statusIconPanel; }

    std::map<std::string, pf::Template*> templates;
    SpectatorDetailPanel* panel = nullptr;
    SpectatorFieldEffect* layer = nullptr;
};

// Released at 1000 with 10 s, the effect ends at 11000 and its visual goes at 12500.
TEST_F(SpectatorFieldEffectTest, AnEffectInTheFollowedAreaRunsItsTenSecondsThenClosesForOneAndAHalf) {
    Release(kHarbor, kAreaSkill, "10");
    Frame(0.f);
    ASSERT_EQ(Strip().FieldIcons().size(), 1u) << "the status icon comes one frame after the action";
    EXPECT_EQ(Strip().FieldIcons()[0]->LabelText(), "10");
    EXPECT_FALSE(Effect().VisualShown()) << "nothing shows before a play-time tick";

    // A record that has had no tick yet takes its start on its first tick.
    Tick(1050);
    // Just 50 ms have passed since the release, so the 200 ms of an entered area don't apply to a
    // record's first tick.
    EXPECT_TRUE(Effect().VisualShown());
    EXPECT_TRUE(Effect().isPlaying());
    EXPECT_TRUE(InState(Effect(), "start"));

    Tick(10999);
    EXPECT_FALSE(Effect().p_isEnd());
    // The remaining time is in seconds: 11000 - 10999 is 1 ms, or 0.001.
    EXPECT_NEAR(Effect().GetRemainTime(), 0.001, 1e-9);
    Tick(11000);
    EXPECT_TRUE(Effect().p_isEnd()) << "the effect ends at its tenth second";
    EXPECT_TRUE(Effect().VisualShown()) << "its closing animation shows";
    EXPECT_TRUE(InState(Effect(), "end"));
    EXPECT_EQ(Effect().GetRemainTime(), 0.0);
    EXPECT_TRUE(Strip().FieldIcons().empty()) << "the status icon leaves at the end";
    // An ended effect leaves the active list at once, though its closing animation still shows and
    // its record stays in effectList.
    EXPECT_TRUE(layer->GetActiveFieldEffectList(kHarbor).empty());

    // One millisecond before 11000 + 1500 the visual is still there.
    Tick(12499);
    EXPECT_TRUE(Effect().VisualShown());
    Tick(12500);
    EXPECT_FALSE(Effect().VisualShown()) << "gone 1.5 s of play time after the end";
    ASSERT_EQ(layer->effectList().size(), 1u) << "the ended record is kept";
}

TEST_F(SpectatorFieldEffectTest, EnteringAnAreaShowsItsEffect200msOfPlayTimeLaterAndLeavingHidesItAtOnce) {
    Release(kFactory, kAreaSkill, "10");
    // The record gets its first tick while the followed player is elsewhere, so the later entry
    // has to wait its 200 ms.
    Tick(1100);
    EXPECT_FALSE(Effect().VisualShown()) << "an effect in another area shows nothing";
    ASSERT_EQ(layer->GetActiveFieldEffectList(kFactory).size(), 1u);
    EXPECT_TRUE(layer->GetActiveFieldEffectList(kHarbor).empty());
    Frame(0.f);
    EXPECT_TRUE(Strip().FieldIcons().empty()) << "and adds no icon beside the followed player";

    // Entered at 1100, so the visual is due at 1300; the ticks below check both sides of that
    // limit.
    Follow(kFactory);
    Frame(0.f);
    ASSERT_EQ(Strip().FieldIcons().size(), 1u) << "the strip rebuilds its area icons one frame after the change";
    EXPECT_EQ(Strip().FieldIcons()[0]->LabelText(), "10") << "9.9 s left, rounded up";
    for (const auto& [playMs, shown] : std::vector<std::pair<double, bool>>{{1200, false}, {1299, false}, {1300, true}}) {
        Tick(playMs);
        EXPECT_EQ(Effect().VisualShown(), shown) << "at " << playMs;
    }

    // No tick follows before the check: the change of area itself hides the visual.
    Follow(kHarbor);
    EXPECT_FALSE(Effect().VisualShown()) << "leaving hides it at once";
    EXPECT_FALSE(Effect().isPlaying());
    Frame(0.f);
    EXPECT_TRUE(Strip().FieldIcons().empty());

    // Moves the play time on before the return, so the new wait counts from 2000 and ends at 2200.
    Tick(2000);
    Follow(kFactory);
    Tick(2199);
    EXPECT_FALSE(Effect().VisualShown());
    Tick(2200);
    EXPECT_TRUE(Effect().VisualShown()) << "coming back before the end shows it again";
}

// Follows one record through two renewals, the first while it runs and the second after it has
// ended.
TEST_F(SpectatorFieldEffectTest, ARenewalMovesTheEndAndTheAreaAndRevivesAnEndedEffect) {
    Release(kFactory, kAreaSkill, "5");
    Tick(3000);
    ASSERT_DOUBLE_EQ(Effect().endTime(), 6000.0);
    // Renewed at 3000 for 5 s, so the end moves from 6000 to 8000. The area changes to the harbour
    // too, and the visual is due at 3200.
    Release(kHarbor, kAreaSkill, "5");
    ASSERT_EQ(layer->effectList().size(), 1u) << "one record per status effect";
    EXPECT_DOUBLE_EQ(Effect().endTime(), 8000.0);
    EXPECT_EQ(Effect().p_fieldType(), kHarbor);
    EXPECT_FLOAT_EQ(Effect().p_maxTime(), 5.f) << "the length stays as first seen";
    Tick(3199);
    EXPECT_FALSE(Effect().VisualShown());
    Tick(3200);
    EXPECT_TRUE(Effect().VisualShown()) << "the renewed area is the followed one";

    Tick(8000);
    EXPECT_TRUE(Effect().p_isEnd());
    Tick(9500);
    EXPECT_FALSE(Effect().VisualShown());

    // Released at 9500, after the visual has gone: the new end is 9500 + 2000 = 11500 and the
    // start is due at 9700.
    Release(kHarbor, kAreaSkill, "2");
    EXPECT_FALSE(Effect().p_isEnd()) << "a later effect revives the record";
    EXPECT_DOUBLE_EQ(Effect().endTime(), 11500.0);
    Tick(9699);
    EXPECT_FALSE(Effect().VisualShown());
    Tick(9700);
    EXPECT_TRUE(Effect().VisualShown());
    EXPECT_EQ(layer->effectList().size(), 1u);
}

// Both records end at 2000. The one without a template runs through the same states with nothing
// to show.
TEST_F(SpectatorFieldEffectTest, EachStatusEffectOfASkillHasItsRecordAndOneWithoutVisualSimplyEnds) {
    Release(kHarbor, kTwinSkill, "1");
    Release(kHarbor, kBareSkill, "1");
    ASSERT_EQ(layer->effectList().size(), 2u) << "a skill without status effects adds nothing";
    EXPECT_EQ(layer->effectList()[0]->p_id(), kAreaStatus);
    EXPECT_EQ(layer->effectList()[1]->p_id(), kTwinStatus);
    EXPECT_EQ(layer->effectList()[1]->p_skillId(), kTwinSkill);
    // The visual object is there even without a template, but it has no transform.
    EXPECT_EQ(layer->effectList()[1]->visual()->transform(), nullptr) << "no template, no visual";
    Tick(1100);
    EXPECT_TRUE(Effect(kAreaStatus).VisualShown());
    EXPECT_FALSE(Effect(kTwinStatus).VisualShown());
    Tick(2000);
    EXPECT_TRUE(Effect(kTwinStatus).p_isEnd());
    EXPECT_FALSE(Effect(kTwinStatus).isPlaying());
    // isPlaying turns false at the end, although the closing animation is still in view until
    // 3500.
    EXPECT_FALSE(Effect(kAreaStatus).isPlaying()) << "closing";
    Tick(3500);
    EXPECT_FALSE(Effect(kAreaStatus).VisualShown());
}

TEST_F(SpectatorFieldEffectTest, ClosingTheViewHidesTheEffectsAndOpeningReplaysThoseStillRunning) {
    Release(kHarbor, kAreaSkill, "10");
    Tick(1100);
    ASSERT_TRUE(Effect().VisualShown());
    panel->close();
    // One second of frames lets the closing of the view finish, which hides the layer.
    for (int i = 0; i < 10; ++i) Frame(0.1f);
    EXPECT_FALSE(Effect().VisualShown());
    Tick(5000);
    EXPECT_FALSE(Effect().VisualShown()) << "a hidden layer takes no ticks";

    // Sets another scene first, so that the panel is opened from outside the detail view.
    Spectator::inst()->sceneType = SpectatorSceneType::MinimapView;
    panel->open();
    Frame(0.f);
    EXPECT_FALSE(Effect().VisualShown());
    // The record's last tick is from before the close: its start is due at once.
    Tick(5100);
    // The last tick it took was at 1100, so its start was due at 1300, long before 5100.
    EXPECT_TRUE(Effect().VisualShown()) << "the effect of the followed area shows again";
    // The end is still 1000 + 10000: the time spent closed counts and nothing is added for it.
    Tick(11000);
    EXPECT_TRUE(Effect().p_isEnd()) << "its end time was kept";
}

TEST_F(SpectatorFieldEffectTest, WithTheEffectsOptionOffNothingIsRecordedOrShown) {
    // Turned off before the release, so the action itself must leave no record, and the later tick
    // finds nothing to show.
    ZuUserConfig::Instance().SetIngameEffectOption(false);
    Release(kHarbor, kAreaSkill, "10");
    Tick(1100);
    EXPECT_TRUE(layer->effectList().empty());
    EXPECT_TRUE(layer->GetActiveFieldEffectList(kHarbor).empty());
}

} // namespace
