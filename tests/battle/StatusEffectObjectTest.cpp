// The status visuals on the manual clock: the class the factory picks, the
// timer that stops on the first frame after the duration and a renewal that
// only moves the end, the standalone and duration kinds, the blood
// transfusion's end and its delayed finish call, the paint colours by stack,
// the drunken master's overlay of the area picture and its exit, and the
// self effects raised by the hub.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/background/BackgroundShader.h"
#include "battle/presentation/skills/StandaloneStatusEffects.h"
#include "battle/presentation/skills/StatusEffectObject.h"
#include "battle/presentation/skills/StatusSelfEffect.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "tests/battle/SkillEffectFixture.h"

namespace {

using Duskwarden::Model::SkillLogNotiType;

constexpr int kPlain = 1006, kPlainTeam = 1506; // a self effect and its team row, shown as 1006
constexpr int kStatusStandalone = 13531, kStatusTransfusion = 2031, kPaint = 3037, kDrunken = 1018;
constexpr float kDt = 0.25f; // exact in binary: the timer's frames are counted exactly

class StatusEffectObjectTest : public skillfxtest::SkillEffectFixture {
protected:
    // Rows exist for these six ids only, and tests use 13540, 4242 and 424242 as ids without one.
    // The skill table is set before the session is created. Templates are found by name, so the
    // names must match the ones the effect classes load.
    void SetUp() override {
        pf::PlayerPrefs::Reset();
        SkillDB::Model model;
        for (int id : {kPlain, kPlainTeam, kStatusStandalone, kStatusTransfusion, kPaint, kDrunken}) {
            SkillData row;
            row.id = row.skillId = id;
            model.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(model)));
        session = Ingame::InitScenario();
        AddEffect("Effect/Skill/skill_1006");
        AddRootEffect("StandaloneEffect_skill_13531");
        AddRootEffect("skill_2031");
        templates["StandaloneEffect_skill_3037"] = pf::Template::Create(
            "StandaloneEffect_skill_3037", pf::TemplateRecipe{[](pf::SceneObject& root) {
                // The recipe runs on the root of an instance made from the template, so the
                // animator and the three colour widgets belong to that instance. The class finds
                // the colours among these children.
                root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(skillfxtest::EffectController("paint"));
                for (const char* colour : {"SubEffect_Yellow", "SubEffect_Red", "SubEffect_Blue"})
                    pf::CreateChild(root, colour)->AddComponent<pf::ui::TextureWidget>();
            }});
    }
    // The overlay: the standard animator on its root and two texture widgets.
    void AddDrunkenMaster() {
        // Not part of SetUp, so a test that needs the overlay has to call this before the factory
        // creates the object, which loads its template at that point.
        templates["StandaloneEffect_skill_1018"] = pf::Template::Create(
            "StandaloneEffect_skill_1018", pf::TemplateRecipe{[](pf::SceneObject& root) {
                root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(skillfxtest::EffectController("drunk"));
                for (const char* name : {"Effect", "SubEffect"})
                    pf::CreateChild(root, name)->AddComponent<pf::ui::TextureWidget>();
            }});
    }
    // The renderer gets its material before the background component is added. The picture passed
    // in is the day picture, the one the overlay takes over when it starts.
    BackGroundMapEffect* Background(pf::Texture2D* shown) {
        pf::SceneObject* object = pf::SceneObject::Create("BackGround");
        object->AddComponent<pf::SpriteRenderer>()->SetSharedMaterial(
            pf::Material::Create(pf::Shader::Find(BackgroundShader::SearchShaderName)));
        auto* background = object->AddComponent<BackGroundMapEffect>();
        background->textureDayTime = pf::Ref<pf::Texture2D>(shown);
        return background;
    }
    void TearDown() override {
        GameDB::set_skill(nullptr);
        pf::PlayerPrefs::Reset();
    }
    // Find is dereferenced directly, so the id must be among the rows made in SetUp. The returned
    // reference stays valid when the list grows, because the list holds pointers to the contexts.
    CharacterSkillContext& GiveSkill(int id) {
        auto& list = session->player->characterSkillContextList;
        list.push_back(std::make_unique<CharacterSkillContext>(*GameDB::skill()->Find(id), *session->player));
        return *list.back();
    }
    // The cast cuts off any remainder, so pass multiples of 0.25: 3 seconds are 12 frames and 4.75
    // are 19, but 0.6 would run just 2 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kDt), kDt); }
    // Compares whole lines and searches everything logged since the last Clear, so a message from
    // an earlier step of the same test also counts as found.
    bool Logged(const std::string& text) const {
        for (const std::string& line : log.Texts())
            if (line == text) return true;
        return false;
    }

    Ingame* session = nullptr;
};

// An object is made even when its template is missing: 13540 and 4242 come back with the right
// class and skill id but a null transform. Callers therefore can't take a returned object as proof
// that there is something to show.
TEST_F(StatusEffectObjectTest, TheFactoryPicksTheClassBySkillAndBindsIt) {
    struct Case {
        int id;
        const char* kind;
        bool loaded;
    };
    AddDrunkenMaster();
    for (const Case c : {Case{kDrunken, "drunken", true}, Case{kStatusTransfusion, "blood", true},
                         Case{kPaint, "paint", true},
                         Case{kStatusStandalone, "standalone", true}, Case{13540, "standalone", false},
                         Case{kPlain, "plain", true}, Case{4242, "plain", false}}) {
        SCOPED_TRACE(c.id);
        const auto made = StatusEffectObjectFactory::Create(*parent, c.id);
        EXPECT_EQ(made->bindSkillId(), c.id);
        EXPECT_EQ(made->transform() != nullptr, c.loaded);
        // The special kinds are tried before StandaloneStatusEffectObject, since a cast to a base
        // class also succeeds for its subclasses. With the general cast first, they would be
        // reported as "standalone".
        const std::string kind = dynamic_cast<DrunkenMaster_StandaloneStatusEffectObject*>(made.get()) ? "drunken"
                                 : dynamic_cast<BloodTransfusion_StandaloneStatusEffectObject*>(made.get()) ? "blood"
                                 : dynamic_cast<PaintPlay_StandaloneStatusEffectObject*>(made.get())    ? "paint"
                                 : dynamic_cast<StandaloneStatusEffectObject*>(made.get())              ? "standalone"
                                                                                                        : "plain";
        EXPECT_EQ(kind, c.kind);
    }
}

// The renewal at 3 seconds moves the end to 8. One frame and then 19 more use up those 5 seconds
// exactly, yet the timer still reports running, and the frame after that starts the end state. The
// object stays visible until that state has played.
TEST_F(StatusEffectObjectTest, TheTimerStopsOnTheFirstFrameAfterItsTimeAndARenewalOnlyMovesTheEnd) {
    const auto effect = StatusEffectObjectFactory::Create(*parent, kPlain);
    effect->StartDuration(5.f, kPlain, SkillLogNotiType::Cast_Effect);
    EXPECT_TRUE(effect->GetActiveEffect());
    EXPECT_TRUE(effect->isduration());
    Seconds(3.f);
    const float played = StateTime(effect->animator());
    effect->StartDuration(5.f, kPlain, SkillLogNotiType::Cast_Effect); // renewed at 3 s for 5 s
    EXPECT_FLOAT_EQ(effect->duration(), 5.f);
    Frames(1, kDt);
    // A replay would have put the state time back near zero, so a larger value than before shows
    // that the start state simply went on.
    EXPECT_GT(StateTime(effect->animator()), played) << "no replay on a renewal";
    Seconds(5.f - kDt); // 8 s: the last of the time is counted off
    EXPECT_TRUE(InState(effect->animator(), "start"));
    EXPECT_TRUE(effect->isduration());
    Frames(1, kDt);
    EXPECT_TRUE(InState(effect->animator(), "end"));
    EXPECT_FALSE(effect->isduration());
    EXPECT_FLOAT_EQ(effect->duration(), 0.f);
    Seconds(1.f);
    EXPECT_FALSE(effect->GetActiveEffect()) << "hidden once its end is through";
}

TEST_F(StatusEffectObjectTest, IdleObjectsTakeZeroDurationsAndStandaloneKindsWithoutATimer) {
    const auto plain = StatusEffectObjectFactory::Create(*parent, kPlain);
    plain->StartDuration(0.f, kPlain, SkillLogNotiType::Cast_Effect);
    EXPECT_FALSE(plain->GetActiveEffect()) << "a zero duration only sounds";
    // The kind of notice decides about the timer, not the duration: the same 5 seconds that ran a
    // timer as Cast_Effect leave the duration at 0 here.
    plain->StartDuration(5.f, kPlain, SkillLogNotiType::Standalone_Effect);
    EXPECT_TRUE(plain->GetActiveEffect()) << "played once";
    EXPECT_FALSE(plain->isduration());
    EXPECT_FLOAT_EQ(plain->duration(), 0.f);

    const auto standalone = StatusEffectObjectFactory::Create(*parent, kStatusStandalone);
    standalone->StartDuration(5.f, kStatusStandalone, SkillLogNotiType::Standalone_Effect);
    ASSERT_TRUE(standalone->GetActiveEffect());
    Seconds(0.5f);
    ASSERT_GT(StateTime(standalone->animator()), 0.4f);
    // In contrast to the renewal of a plain effect, a second start rewinds the animation. The
    // check comes without a frame in between, so the rewind happens inside the call.
    standalone->StartDuration(5.f, kStatusStandalone, SkillLogNotiType::Standalone_Effect);
    EXPECT_LT(StateTime(standalone->animator()), 0.1f) << "the whole-screen template starts over";
    standalone->ForceStop();
    EXPECT_FALSE(standalone->GetActiveEffect());

    // Clearing the log ties the message below to this one call. An object without a template
    // reports the problem and returns, so playing it must not reach for its animator.
    log.Clear();
    const auto missing = StatusEffectObjectFactory::Create(*parent, 13540);
    missing->StartDuration(5.f, 13540, SkillLogNotiType::Standalone_Effect);
    EXPECT_TRUE(Logged("[StandaloneStatusEffectObject.Play] Effect Object is Null"));
}

// A zero duration shows nothing, even though the notice is a standalone one. With 2 seconds, eight
// frames use up the time and the ninth enters the end state. Hiding waits for that state, so code
// that checks for visibility still sees the object after the timer is done.
TEST_F(StatusEffectObjectTest, TheBloodTransfusionShowsForAPositiveDurationAndEndsWithItsEndState) {
    const auto blood = StatusEffectObjectFactory::Create(*parent, kStatusTransfusion);
    EXPECT_EQ(blood->transform()->parent(), parent->transform());
    blood->StartDuration(0.f, kStatusTransfusion, SkillLogNotiType::Standalone_Effect);
    EXPECT_FALSE(blood->GetActiveEffect());
    EXPECT_FALSE(blood->isduration());
    blood->StartDuration(2.f, kStatusTransfusion, SkillLogNotiType::Standalone_Effect);
    EXPECT_TRUE(InState(blood->animator(), "start"));
    Seconds(2.f + kDt);
    EXPECT_TRUE(InState(blood->animator(), "end"));
    EXPECT_TRUE(blood->GetActiveEffect()) << "its end state still plays";
    Seconds(1.f);
    EXPECT_FALSE(blood->GetActiveEffect());
}

// The delay of 1 second is four frames: after three the flag is untouched, and the fourth sets it.
// The context has to belong to the session's player, where the call looks it up by skill. The flag
// is cleared by hand so that the first call finds a duration still open.
TEST_F(StatusEffectObjectTest, TheBloodTransfusionsDelayedCallAsksThePlayersContextOnce) {
    CharacterSkillContext& context = GiveSkill(kStatusTransfusion);
    context.isFinishDurationCall = false; // its duration is under way
    auto made = SkillEffectObject::Make<BloodTransfusion_StandaloneStatusEffectObject>(*parent, kStatusTransfusion);
    made->DelayDurationCall(1.f);
    Seconds(1.f - kDt);
    EXPECT_FALSE(context.isFinishDurationCall);
    Frames(1, kDt);
    EXPECT_TRUE(context.isFinishDurationCall);
    EXPECT_TRUE(Logged("BLOOD_TRANSFUSION Skill Finish Duration Call Yet"));
    // The flag is now set, so this second call takes the other branch and logs the other text.
    // That is how the test tells a repeated call from the first one.
    made->DelayDurationCall(0.5f);
    Seconds(1.f);
    EXPECT_TRUE(Logged("2031 Skill Finish Duration Call"));
}

TEST_F(StatusEffectObjectTest, ThePaintShowsTheColourOfThePlayersStack) {
    const auto made = SkillEffectObject::Make<PaintPlay_StandaloneStatusEffectObject>(*parent, kPaint);
    ASSERT_NE(made->yellowEffect(), nullptr);
    EXPECT_GE(made->blueEffect()->Width(), 1280);
    EXPECT_GE(made->blueEffect()->Height(), 720);
    // The player has no paint skill yet, so there is no stack to choose a colour from. Play logs
    // this and leaves the object hidden.
    made->Play();
    EXPECT_TRUE(Logged("ctx is Null"));
    EXPECT_FALSE(made->GetActiveEffect());

    CharacterSkillContext& paint = GiveSkill(kPaint);
    // Joins the names of all visible colours, so two colours left on together would read
    // "yellowred" and fail the comparison.
    const auto shown = [&made] {
        std::string colours;
        if (made->yellowEffect()->gameObject()->ActiveSelf()) colours += "yellow";
        if (made->redEffect()->gameObject()->ActiveSelf()) colours += "red";
        if (made->blueEffect()->gameObject()->ActiveSelf()) colours += "blue";
        return colours;
    };
    struct Case {
        int stack;
        const char* colours;
    };
    // One object goes through all the stacks, so each Play must also hide the colour of the one
    // before. Stack 3 has no colour: the object is still shown and its start state plays, but with
    // none of the three widgets on.
    for (const Case c : {Case{2, "yellow"}, Case{1, "red"}, Case{0, "blue"}, Case{3, ""}}) {
        SCOPED_TRACE(c.stack);
        paint.stack = c.stack;
        made->Play();
        EXPECT_TRUE(made->GetActiveEffect());
        EXPECT_EQ(shown(), c.colours);
        EXPECT_TRUE(InState(made->animator(), "start"));
    }
}

// The component listens to the hub from the moment it is added. The team row 1506 is stored under
// 1006, so the next notice for 1006 reuses that object, and the standalone skill brings the count
// to 2.
TEST_F(StatusEffectObjectTest, TheHubsSelfEffectsReachOneObjectPerShownSkill) {
    auto* self = pf::SceneObject::Create("StatusSelfEffect")->AddComponent<StatusSelfEffect>();
    IngameEventManager& hub = *session->eventManager;
    hub.SpecialtyLogEffect(kPlainTeam, 2.f, SkillLogNotiType::Cast_Effect);
    ASSERT_NE(self->Find(kPlain), nullptr) << "the team row shows as the solo skill";
    EXPECT_TRUE(self->Find(kPlain)->isduration());
    hub.SpecialtyLogEffect(kPlain, 2.f, SkillLogNotiType::No_Damage_Cast_Effect);
    // A duration of 0 still shows this kind, because it runs without a timer, while a plain effect
    // with a zero duration stays hidden.
    hub.SpecialtyLogEffect(kStatusStandalone, 0.f, SkillLogNotiType::Standalone_Effect);
    EXPECT_EQ(self->Count(), 2u);
    EXPECT_TRUE(self->Find(kStatusStandalone)->GetActiveEffect());

    hub.SpecialtyLogEffect(kPaint, 2.f, SkillLogNotiType::Cast); // not a visual kind
    // The kind is a visual one this time, so the missing row is what stops it. The notice is
    // logged and dropped before an object is made, which keeps the count at 2.
    hub.SpecialtyLogEffect(424242, 2.f, SkillLogNotiType::Cast_Effect);
    EXPECT_EQ(self->Count(), 2u);
    EXPECT_TRUE(Logged("[StatusSelfEffect.Play] no skill row 424242"));

    // Destroying the component must take its handler off the hub, which lives on in the session
    // and would otherwise call into a destroyed object with the next notice.
    pf::DestroyImmediate(self->gameObject());
    EXPECT_FALSE(hub.OnSpecialtyLogEffect.HasHandlers());
}

// The background has to exist before the overlay starts, because the overlay copies its current
// picture and then follows its changes. Two separate textures are used so that the pointer
// comparisons can tell the old picture from the new one.
TEST_F(StatusEffectObjectTest, TheDrunkenMasterFollowsTheAreaPictureAndHidesAfterItsEndState) {
    AddDrunkenMaster();
    pf::Texture2D* day = pf::Texture2D::Create(4, 4);
    pf::Texture2D* next = pf::Texture2D::Create(4, 4);
    BackGroundMapEffect* background = Background(day);
    auto made = StatusEffectObjectFactory::Create(*parent, kDrunken);
    auto* drunk = dynamic_cast<DrunkenMaster_StandaloneStatusEffectObject*>(made.get());
    ASSERT_NE(drunk, nullptr);
    ASSERT_NE(drunk->texture(), nullptr);
    ASSERT_NE(drunk->subTexture(), nullptr);

    drunk->StartDuration(1.f, kDrunken, SkillLogNotiType::Standalone_Effect);
    EXPECT_TRUE(drunk->GetActiveEffect());
    EXPECT_TRUE(InState(drunk->animator(), "start"));
    EXPECT_EQ(drunk->texture()->MainTexture(), day);
    const auto [width, height] = ZuUIManager::Instance().GetTightDimensions();
    EXPECT_EQ(drunk->subTexture()->Width(), width);
    EXPECT_EQ(drunk->subTexture()->Height(), height);
    background->OnChangeBackground(next);
    EXPECT_EQ(drunk->texture()->MainTexture(), next) << "a new area picture shows at once";
    // A change to no picture is ignored, so the overlay keeps the last real one and does not go
    // blank.
    background->OnChangeBackground(nullptr);
    EXPECT_EQ(drunk->texture()->MainTexture(), next);

    // Five frames: four count off the second and the fifth ends the timer. Following stops at that
    // moment and not when the overlay is hidden, so a change of area during the end state leaves
    // the picture as it was.
    Seconds(1.25f); // the timer's expiry
    EXPECT_FALSE(drunk->isduration());
    EXPECT_TRUE(InState(drunk->animator(), "end"));
    EXPECT_TRUE(drunk->GetActiveEffect()) << "the overlay stays while its end plays";
    background->OnChangeBackground(day);
    EXPECT_EQ(drunk->texture()->MainTexture(), next) << "no longer following";
    Frames(20);
    EXPECT_FALSE(drunk->GetActiveEffect());
}

TEST_F(StatusEffectObjectTest, TheDrunkenMastersExitSurvivesTheSceneThatHeldIt) {
    AddDrunkenMaster();
    Background(pf::Texture2D::Create(4, 4));
    auto made = StatusEffectObjectFactory::Create(*parent, kDrunken);
    made->Play();
    // Stop starts the end state and leaves a wait behind that would hide the overlay later. That
    // pending wait is what the following steps put to the test.
    made->Stop();
    // The scene goes while the exit waits: the overlay and its owner are destroyed.
    pf::DestroyImmediate(parent);
    // The owner goes after the scene objects, so its destructor also runs with the overlay already
    // destroyed. The frames that follow then give the leftover wait its chance to run.
    made.reset();
    Frames(20); // the sanitizer catches any touch of the destroyed overlay
    SUCCEED();
}

// Adding the component subscribes it once. Disabling must unsubscribe and enabling must subscribe
// again; if disabling kept the handler the count would be 2, and one notice would be handled
// twice.
TEST_F(StatusEffectObjectTest, ADisableAndEnableLeaveOneSelfEffectHandler) {
    auto* self = pf::SceneObject::Create("StatusSelfEffect")->AddComponent<StatusSelfEffect>();
    self->gameObject()->SetActive(false);
    self->gameObject()->SetActive(true);
    EXPECT_EQ(session->eventManager->OnSpecialtyLogEffect.Count(), 1u);
}

// The notice is one that makes an object in the hub test above, with the same skill and kind, so
// the setting alone accounts for the count of 0.
TEST_F(StatusEffectObjectTest, WithTheEffectSettingOffNoSelfEffectIsMade) {
    ZuUserConfig::Instance().SetIngameEffectOption(false);
    auto* self = pf::SceneObject::Create("StatusSelfEffect")->AddComponent<StatusSelfEffect>();
    session->eventManager->SpecialtyLogEffect(kPlain, 2.f, SkillLogNotiType::Cast_Effect);
    EXPECT_EQ(self->Count(), 0u);
}

} // namespace
