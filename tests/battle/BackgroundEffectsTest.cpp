// The small effects of the search and of rig pictures, frame by frame on
// the manual clock: the found-item burst per grade, the spectator's lantern
// wait, a lantern without particles, the title rig fitted to the screen,
// and a fill that starts empty whenever it is shown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/presentation/effects/LandEffectPosition.h"
#include "battle/presentation/effects/ShaderLinkers.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/effects/Live2DHelpers.h"
#include "battle/presentation/effects/TextureAnimators.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using Duskwarden::Model::ItemGrade;

// Starts each test in an empty scene; the tests build the few objects they need by hand and step
// the engine.
class BackgroundEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { dwtest::StartInEmptyScene(); }

    // At the default step 20 frames make one second.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    dw::test::CapturedLog log;
    pf::Engine& engine = *pf::Engine::Current();
};

// Each grade is played on the same effect in turn, so a burst left on from the case before would
// show up.
TEST_F(BackgroundEffectsTest, AFoundItemShowsOnlyItsGradesBurstAndHidesTheOneBefore) {
    pf::SceneObject* root = pf::SceneObject::Create("FindItem");
    for (const char* name : {"rare", "epic", "legend"}) {
        pf::SceneObject* burst = pf::CreateChild(*root, name);
        burst->AddComponent<pf::ParticleSystem>();
        burst->SetActive(false);
    }
    auto* effect = root->AddComponent<FindItemEffect>();
    // Joins the names of the bursts now switched on, so two at once read as "epiclegend" and none
    // as an empty string. Either way one comparison covers all three.
    auto shown = [&] {
        std::string names;
        for (const auto* burst : {&effect->rare, &effect->epic, &effect->legend})
            if ((*burst)->gameObject()->ActiveSelf()) names += (*burst)->gameObject()->Name();
        return names;
    };
    struct Case {
        ItemGrade grade;
        const char* bursts;
    };
    // The uncommon grade follows the legend one, and none follows rare, so a grade without a burst
    // is seen to hide the one before it.
    for (const Case c : {Case{ItemGrade::EPIC, "epic"}, Case{ItemGrade::LEGEND, "legend"},
                         Case{ItemGrade::UNCOMMON, ""}, Case{ItemGrade::RARE, "rare"}, Case{ItemGrade::NONE, ""}}) {
        effect->PlayFindItemEffect(c.grade);
        EXPECT_EQ(shown(), c.bursts) << static_cast<int>(c.grade);
    }
    effect->PlayFindItemEffect(ItemGrade::LEGEND);
    EXPECT_TRUE(effect->legend->IsPlaying());
}

// A lantern whose animator plays a 1 s clip, with or without particles.
LanternFX_PlayControl* Lantern(bool withParticles) {
    pf::SceneObject* go = pf::SceneObject::Create("Lantern");
    auto* controller = pf::AnimatorController::Create("Lantern");
    // The clip's length of one second is the base of the waits expected below.
    controller->Layer(0).AddState("swing", pf::AnimationClip::Create("swing", 1.0f, true));
    go->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
    if (withParticles) pf::CreateChild(*go, "Sparks")->AddComponent<pf::ParticleSystem>();
    return go->AddComponent<LanternFX_PlayControl>();
}

// A faster lantern calls back sooner. The wait is the clip's length times two minus the speed: at
// 1.5 that is 1 s x 0.5, or 0.5 s.
TEST_F(BackgroundEffectsTest, TheSpectatorsLanternCallsBackAfterItsClipScaledByTwoMinusTheSpeed) {
    struct Case {
        float timeScale;
        bool trap;
        float seconds;
    };
    // The trap case does not follow the formula, which would give 1.1 s at speed 0.9; its callback
    // is due after 0.1 s.
    for (const Case c : {Case{1.0f, false, 1.0f}, Case{1.5f, false, 0.5f}, Case{0.9f, true, 0.1f}}) {
        SCOPED_TRACE(c.timeScale);
        LanternFX_PlayControl* lantern = Lantern(true);
        // Stopping switches the object off, so the check after the play call shows that playing
        // switches it on again.
        lantern->Stop();
        int calls = 0;
        lantern->Play_Spectator(c.timeScale, [&] { ++calls; }, c.trap);
        EXPECT_TRUE(lantern->gameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(lantern->particles.front()->Main().simulationSpeed, c.timeScale);
        // Rounded, not cut off, because a float division may land just below the whole number. The
        // cases give 20, 10 and 2 frames.
        const int frames = static_cast<int>(std::lround(c.seconds / 0.05f));
        // Stops one frame short, so the call is pinned to the exact frame at which the wait ends.
        Frames(frames - 1);
        EXPECT_EQ(calls, 0);
        Frames(1);
        EXPECT_EQ(calls, 1);
    }
}

// An empty particle list must not keep the speed from reaching the animator.
TEST_F(BackgroundEffectsTest, ALanternWithoutParticlesStillPlaysItsAnimationAtTheSpeedAsked) {
    LanternFX_PlayControl* lantern = Lantern(false);
    lantern->Play(0.855f);
    EXPECT_TRUE(lantern->particles.empty());
    EXPECT_FLOAT_EQ(lantern->animator->Speed(), 0.855f);
    lantern->Stop();
    EXPECT_FALSE(lantern->gameObject()->ActiveSelf());
}

// The component sits on the parent and works on two objects: the lift goes to its own position,
// the scale to the rig below it.
TEST_F(BackgroundEffectsTest, TheTitleRigLiftsAndGrowsOnATallScreenAndSitsAtScaleTwoPointSevenOnAWideOne) {
    pf::SceneObject* go = pf::SceneObject::Create("Title");
    pf::SceneObject* rig = pf::CreateChild(*go, "title_zividu");
    auto* resize = go->AddComponent<Live2D_Title_Resize>();
    struct Case {
        int width, height;
        float y, scale;
    };
    for (const Case c : {Case{1080, 1920, 13.11f, 8.571f}, Case{1920, 1080, 0.0f, 2.7f}}) {
        // The size changes between frames and the next step has to notice it, so the second case
        // also covers a resize while running.
        pf::Screen::SetSize(c.width, c.height);
        Frames(1);
        EXPECT_NEAR(go->transform()->LocalPosition().y, c.y, 0.01f) << c.width;
        EXPECT_NEAR(rig->transform()->LocalScale().x, c.scale, 0.001f) << c.width;
        // The rig grows only within the picture plane; its depth scale stays 1.
        EXPECT_EQ(rig->transform()->LocalScale().z, 1.0f);
    }
    // Holds the width of the last size handled.
    EXPECT_EQ(resize->pre_width, 1920);
}

// The first part shows that a frame carries the value to the sprite, which makes the later zero a
// real change from 0.7.
TEST_F(BackgroundEffectsTest, AFillShowsEmptyEachTimeItsObjectIsShownBeforeItsClipDrivesIt) {
    pf::SceneObject* go = pf::SceneObject::Create("Gauge");
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    auto* fill = go->AddComponent<FillAmount_Animation>();
    fill->type = FillAmount_Animation::State::Sprite;
    fill->value = 0.7f;
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.7f);
    go->SetActive(false);
    // No frame is stepped after this, so both the value and the sprite are emptied by the act of
    // showing the object, before an update could draw the old fill.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(fill->value, 0.0f);
    EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.0f);
}

// Each case builds its own tree with one "Land", either beside the effect or one level higher
// beside its parent. The positions differ, so the effect cannot pass by resting at the origin.
TEST_F(BackgroundEffectsTest, AnEffectLandsOnItsSiblingLandElseOnItsGrandparentsChild) {
    struct Case {
        bool sibling;
        pf::Vector3 at;
    };
    for (const Case c : {Case{true, {5, 6, 0}}, Case{false, {-3, 2, 0}}}) {
        pf::SceneObject* top = pf::SceneObject::Create("Top");
        pf::SceneObject* parent = pf::CreateChild(*top, "Parent");
        pf::SceneObject* land = pf::CreateChild(c.sibling ? *parent : *top, "Land");
        land->transform()->SetPosition(c.at);
        auto* effect = pf::CreateChild(*parent, "Effect")->AddComponent<LandEffectPosition>();
        Frames(1);
        EXPECT_EQ(effect->transform()->Position(), c.at) << c.sibling;
    }
}

// Both animators sit on the same widget, one changing its rectangle and the other its colour, and
// neither may disturb the other.
TEST_F(BackgroundEffectsTest, TheTextureScrollsWithTimeAndTheColourAnimatorDrivesOnlyTheAlpha) {
    pf::SceneObject* go = pf::SceneObject::Create("Fx");
    auto* texture = go->AddComponent<pf::ui::TextureWidget>();
    texture->SetColor(pf::Color{0.2f, 0.4f, 0.6f, 1.0f});
    auto* flow = go->AddComponent<TexUVFlow>();
    flow->speed = 0.5f;
    auto* colour = go->AddComponent<TextureColorAnimation>();
    colour->value = 0.25f;
    Frames(20); // 1 s
    // The offset follows the engine's whole running time, not the time since the component was
    // added, so the expected value is taken from the clock.
    EXPECT_NEAR(texture->UvRect().x, 0.5f * pf::Time::TimeSinceStart(), 1e-4f);
    EXPECT_FLOAT_EQ(texture->UvRect().width, TexUVFlow::RectWidth);
    // Red, green and blue keep the values set above; only the alpha goes from 1 to 0.25.
    EXPECT_EQ(texture->GetColor(), (pf::Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

// The linkers act as soon as their object is active, which decides the order of the steps here.
TEST_F(BackgroundEffectsTest, TheLinkersPutTheirShadersOnAndALinkerWithoutARendererSaysSo) {
    pf::SceneObject* spark = pf::SceneObject::Create("Spark");
    auto* renderer = spark->AddComponent<pf::ParticleSystemRenderer>();
    renderer->SetSharedMaterial(pf::Material::Create(pf::Shader::Find("Sprites/Default")));
    // Switched off while the linker is added and its shader chosen; on an active object the linker
    // would run before the choice was made.
    spark->SetActive(false);
    spark->AddComponent<LanternFx_Linker>()->shader = LanternFx_Linker::ShaderType::MOBILE_PARTICLES_ALPHA_BLENDED;
    spark->SetActive(true);
    EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Mobile/Particles/Alpha Blended");

    pf::SceneObject::Create("Bare")->AddComponent<LanternFx_Linker>();
    // Adding the linker to an active object is enough to log this. The whole list is compared, so
    // the spark's linker must have logged no error.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"renderer is Null. Please Check ParticleSystemRenderer Component"});

    pf::SceneObject* rig = pf::SceneObject::Create("Rig");
    auto* mesh = pf::CreateChild(*rig, "Mesh")->AddComponent<pf::MeshRenderer>();
    mesh->SetSharedMaterial(pf::Material::Create(pf::Shader::Find("Sprites/Default")));
    auto* linker = rig->AddComponent<ShaderLinker>();
    // The mesh hangs on a child of the linker's object, so the shader has to reach down the
    // hierarchy.
    EXPECT_EQ(mesh->SharedMaterial()->GetShader()->Name(), ShaderLinker::RigShader);
    // Turning the stencil on sets the reference to 2, and turning it off puts it back to 0.
    linker->Stencil(true);
    EXPECT_EQ(mesh->GetMaterial()->GetInt("_StencilRef"), 2);
    linker->Stencil(false);
    EXPECT_EQ(mesh->GetMaterial()->GetInt("_StencilRef"), 0);
}

} // namespace
