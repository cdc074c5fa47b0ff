/*
 * Drives rig models, blinking eyes and a skeletal character through a real engine and checks the
 * values they report. The fixture builds the engine on a manual clock, so time moves only by what
 * a test passes to Step, and it registers the component types by name before a test body runs.
 * Most tests start from MakeRig, whose three parameters have known ranges and defaults. Two
 * channels carry results back besides return values: the warnings list, fed by a log handler, and
 * the static list behind Heard, fed by EventProbe. Registries, layers, resources and the clock
 * outlive a single test, so construction and teardown put them back in a fixed order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Exceptions.h"
#include "platform/rig/EyeBlink.h"
#include "platform/rig/RigModel.h"
#include "platform/rig/RigTypes.h"
#include "platform/rig/SkeletalRig.h"

using namespace pf;
using namespace pf::rig;

namespace {

// The list is static because the engine creates EventProbe itself, leaving no constructor through
// which a test could hand in its own list. It therefore survives from one test to the next and has
// to be emptied by the fixture.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Receiver for named events. RaiseEvent knows a method only by its string, so a method added here
// is reached only once it is also registered under that name in the RigTest constructor.
class EventProbe : public ScriptBehaviour {
public:
    void attack() { Heard().push_back("attack"); }
    void enemy_damage() { Heard().push_back("enemy_damage"); }
};

// Fixture whose constructor and destructor mirror each other: whatever global state the first one
// changes, the second one puts back.
class RigTest : public ::testing::Test {
protected:
    RigTest() {
        SetLogEcho(false);
        Time::Reset();
        Time::UseManualClock();
        engine = std::make_unique<Engine>();
        RegisterAnimatorTypes();
        RegisterRigTypes();
        TypeRegistry::Register<EventProbe, ScriptBehaviour>("test.EventProbe")
            .Method("attack", &EventProbe::attack)
            .Method("enemy_damage", &EventProbe::enemy_damage);
        // Without this, names heard by an earlier test in the same process would still be in the
        // static list and break the exact comparison of events.
        Heard().clear();
        // The handler captures this, so it must be removed before the fixture dies; the id is kept
        // for that. It stores warnings alone, which lets a test count them without being disturbed
        // by plain messages or errors.
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
    }
    ~RigTest() override {
        // The engine goes first and by hand. Left to the unique_ptr, it would be destroyed after
        // the destructor body, when the resources, layers and clock its objects may use have
        // already been reset. The log handler is still attached here, and the warnings list is
        // still alive to receive text.
        engine.reset();
        RemoveLogHandler(logId);
        Resources::ResetForTests();
        SortingLayer::ResetLayers();
        Time::Reset();
        SetLogEcho(true);
    }
    // Builds the common model: healthStatus runs 0..2 and starts at 0, both eye parameters run
    // 0..1 and start at 1, which is open. The pointer is not owned by the caller; the object lives
    // in the engine's scene.
    RigModel* MakeRig() {
        SceneObject* o = SceneObject::Create("L2D_00001");
        RigModel* m = o->AddComponent<RigModel>();
        m->AddParameter("healthStatus", 0.f, 2.f, 0.f);
        m->AddParameter("ParamEyeLOpen", 0.f, 1.f, 1.f);
        m->AddParameter("ParamEyeROpen", 0.f, 1.f, 1.f);
        return m;
    }

    std::unique_ptr<Engine> engine;
    LogHandlerId logId = 0;
    std::vector<std::string> warnings;
};

// The rows run in order on one model, and the last one depends on it: infinity leaves the eye at
// 1, then NaN must leave that 1 alone. NaN needs its own refusal, since it compares false with
// both limits. For the plain rows, 5 written into the range 0..2 reads back as 2, and -3 as 0.
TEST_F(RigTest, ParametersClampAndReadBackUnderEitherIdForm) {
    RigModel* m = MakeRig();
    struct Case { const char* id; float set; float expected; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"healthStatus", 1.f, 1.f},
        {"healthStatus", 5.f, 2.f},
        {"healthStatus", -3.f, 0.f},
        {"Parameters/ParamEyeLOpen", 0.25f, 0.25f},
        {"ParamEyeLOpen", std::numeric_limits<float>::infinity(), 1.f},
        {"ParamEyeLOpen", nan, 1.f}, // refused: keeps the previous value
    };
    for (const Case& c : cases) {
        m->SetParameterValue(c.id, c.set);
        EXPECT_FLOAT_EQ(m->GetParameterValue(c.id), c.expected) << c.id << " <- " << c.set;
    }
    EXPECT_FLOAT_EQ(m->GetParameterValue("Parameters/ParamEyeLOpen"), m->GetParameterValue("ParamEyeLOpen"));

    // A lookup with the prefix finds a parameter that was added without it. The assertion stops
    // the test on null because the pointer is read next.
    const RigParameter* p = m->FindParameter("Parameters/healthStatus");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->minimum, 0.f);
    EXPECT_EQ(p->maximum, 2.f);
    m->ResetParameters();
    EXPECT_EQ(m->GetParameterValue("healthStatus"), 0.f);
    EXPECT_EQ(m->GetParameterValue("ParamEyeLOpen"), 1.f);
}

// An unknown id is not an error that throws: the write returns false, the read gives 0, and each
// of them logs one warning, which makes the two counted below. Adding a parameter is stricter and
// throws.
TEST_F(RigTest, BadParametersAreRefusedOrWarned) {
    RigModel* m = MakeRig();
    EXPECT_FALSE(m->SetParameterValue("ParamMouthOpenY", 1.f));
    EXPECT_EQ(m->GetParameterValue("ParamMouthOpenY"), 0.f);
    // Stops here on a wrong count, so that the first element exists when it is read.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("ParamMouthOpenY"), std::string::npos);
    EXPECT_THROW(m->AddParameter("Inverted", 1.f, 0.f, 0.f), ArgumentException);
    // The prefix is ignored when ids are compared, so this is a duplicate of healthStatus and not
    // a new parameter.
    EXPECT_THROW(m->AddParameter("Parameters/healthStatus", 0.f, 1.f, 0.f), ArgumentException);
    // A default outside the range starts clamped.
    EXPECT_EQ(m->AddParameter("ParamAngleX", -30.f, 30.f, 90.f).value, 30.f);
}

// The effective colour is the drawable's colour times the rig's, channel by channel, with alpha
// also multiplied by opacity and dropped to 0 when hidden. For the first drawable green is 0.5 *
// 0.5 = 0.25. The second one was never coloured and counts as white.
TEST_F(RigTest, RigColourTintsEveryDrawable) {
    RigModel* m = MakeRig();
    // The reference is held while a second drawable is added and then compared by address, so
    // storage for drawables must not move existing ones when it grows.
    RigDrawable& a = m->AddDrawable("ArtMesh26");
    RigDrawable& b = m->AddDrawable("Drawables/ArtMesh27");
    EXPECT_EQ(m->FindDrawable("Drawables/ArtMesh26"), &a);
    EXPECT_EQ(m->FindDrawable("ArtMesh27"), &b);
    EXPECT_EQ(m->FindDrawable("ArtMesh99"), nullptr);

    a.SetColor({1.f, 0.5f, 0.f, 1.f});
    m->SetRenderColor({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(m->EffectiveColor(a), (Color{0.5f, 0.25f, 0.f, 0.5f}));
    EXPECT_EQ(m->EffectiveColor(b), (Color{0.5f, 0.5f, 0.5f, 0.5f}));

    b.SetOpacity(2.f); // clamped to 1
    EXPECT_EQ(m->EffectiveColor(b).a, 0.5f);
    // Alpha is now 1 * 0.5 from the rig * 0.5 opacity = 0.25.
    b.SetOpacity(0.5f);
    EXPECT_EQ(m->EffectiveColor(b).a, 0.25f);
    b.SetVisible(false);
    // Hiding affects alpha only; red keeps its tinted value, as the next check shows.
    EXPECT_EQ(m->EffectiveColor(b).a, 0.f);
    EXPECT_EQ(m->EffectiveColor(b).r, 0.5f);
}

// Two vertices make 0 and 1 the valid indices. Index 2 is the first one past the end, and since
// the index is signed, -1 has to be caught separately from the upper bound.
TEST_F(RigTest, DrawableVerticesAreCheckedByIndex) {
    RigModel* m = MakeRig();
    RigDrawable& d = m->AddDrawable("ArtMesh28");
    d.SetVertexPositions({{0, 0, 0}, {1, 2, 0}});
    EXPECT_EQ(d.VertexPosition(1), (Vector3{1, 2, 0}));
    d.SetVertexPosition(0, {3, 4, 0});
    EXPECT_EQ(d.VertexPosition(0), (Vector3{3, 4, 0}));
    EXPECT_THROW(d.VertexPosition(2), ArgumentOutOfRangeException);
    EXPECT_THROW(d.SetVertexPosition(-1, {}), ArgumentOutOfRangeException);
}

// An unknown layer name falls back to Default instead of keeping Character, the layer set before
// it. The order is capped at 32767, the largest signed 16-bit value. The layer table is global,
// which is why the fixture resets it.
TEST_F(RigTest, RenderControllerSortingAndGreyFlag) {
    SortingLayer::SetLayers({{"Default", 0}, {"Character", 5}, {"Top", 1}});
    RigModel* m = MakeRig();
    m->SetSortingLayerName("Character");
    EXPECT_EQ(m->SortingLayerName(), "Character");
    EXPECT_EQ(m->SortingLayerID(), 5);
    m->SetSortingLayerName("NoSuchLayer");
    EXPECT_EQ(m->SortingLayerName(), "Default");
    EXPECT_EQ(m->SortingLayerID(), 0);
    m->SetSortingOrder(100000);
    EXPECT_EQ(m->SortingOrder(), 32767);
    m->SetSortingMode(RigSortingMode::BackToFrontOrder);
    EXPECT_EQ(m->SortingMode(), RigSortingMode::BackToFrontOrder);

    EXPECT_FALSE(m->IsGray());
    m->SetGrayScale(true);
    EXPECT_TRUE(m->IsGray());
}

// Releasing gives up the created state of a texture but not the object, so the old pointers can
// still be asked about it.
TEST_F(RigTest, MaskTexturesAreReleasedOnRequestAndOnDestroy) {
    RigModel* m = MakeRig();
    RenderTexture* t1 = m->AddMask(256, 256);
    RenderTexture* t2 = m->AddMask(128, 64);
    EXPECT_TRUE(t1->IsCreated());
    EXPECT_TRUE(t2->IsCreated());
    m->ReleaseMaskTextures();
    EXPECT_FALSE(t1->IsCreated());
    EXPECT_FALSE(t2->IsCreated());
    EXPECT_THROW(m->AddMask(0, 16), ArgumentException);

    RenderTexture* t3 = m->AddMask(32, 32);
    // Holds on to the texture so it can be questioned after its rig is gone.
    Ref<RenderTexture> keep(t3);
    pf::Destroy(m->gameObject());
    // Destroy only marks the object; the frame has to run for the rig to be torn down and to
    // release its mask.
    engine->Step(0.1f);
    ASSERT_TRUE(keep);
    EXPECT_FALSE(keep->IsCreated());
}

// Walks one full blink in 0.01 s frames. The frame counts are chosen to land inside a phase, away
// from its edges, so changing the phase lengths in EyeBlink means working them out again.
TEST_F(RigTest, EyesBlinkThroughTheCycleUnderScaledTime) {
    RigModel* m = MakeRig();
    EyeBlink* blink = m->gameObject()->AddComponent<EyeBlink>();
    blink->SetSeed(7);
    float wait = blink->TimeToNextBlink();
    EXPECT_GE(wait, EyeBlink::kShortestInterval);
    EXPECT_LT(wait, 2.f * blink->MeanInterval());

    // A frame of zero length lets Start run without using up any of the wait.
    engine->Step(0.f); // Start
    // Step to the moment the eyes start closing, in frames of 0.01 s.
    int frames = static_cast<int>(std::ceil(wait / 0.01f));
    // Rounding up overshoots by less than a frame: a wait of 2.345 s gives 235 frames, or 2.35 s,
    // which is 0.005 s into closing. The lids have barely moved, hence a value still above 0.5.
    for (int i = 0; i < frames; ++i) engine->Step(0.01f);
    EXPECT_EQ(blink->Phase(), BlinkPhase::Closing);
    EXPECT_GT(m->GetParameterValue("ParamEyeLOpen"), 0.5f);

    for (int i = 0; i < 10; ++i) engine->Step(0.01f);
    EXPECT_EQ(blink->Phase(), BlinkPhase::Closed);
    EXPECT_FLOAT_EQ(m->GetParameterValue("ParamEyeLOpen"), 0.f);
    EXPECT_FLOAT_EQ(m->GetParameterValue("Parameters/ParamEyeROpen"), 0.f);

    // A paused game keeps the eyes shut.
    Time::SetTimeScale(0.f);
    // Half a second would be ample to open the eyes again, as 23 frames at normal speed do below,
    // so staying closed shows that the blink follows scaled time.
    for (int i = 0; i < 50; ++i) engine->Step(0.01f);
    EXPECT_EQ(blink->Phase(), BlinkPhase::Closed);
    Time::SetTimeScale(1.f);

    // Thirteen frames run out the closed phase and stop part way through opening, where the value
    // lies strictly between 0 and 1.
    for (int i = 0; i < 5 + 8; ++i) engine->Step(0.01f);
    EXPECT_EQ(blink->Phase(), BlinkPhase::Opening);
    float mid = m->GetParameterValue("ParamEyeLOpen");
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    for (int i = 0; i < 10; ++i) engine->Step(0.01f);
    EXPECT_EQ(blink->Phase(), BlinkPhase::Open);
    EXPECT_FLOAT_EQ(m->GetParameterValue("ParamEyeLOpen"), 1.f);
}

// Both blinkers stand alone, without an object or engine, and are moved by Advance. Equal seeds
// must give equal waits over five draws in a row, not just for the first.
TEST_F(RigTest, BlinkIntervalsRepeatFromASeedAndALongFrameCrossesPhases) {
    EyeBlink a, b;
    a.SetSeed(42);
    b.SetSeed(42);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(a.TimeToNextBlink(), b.TimeToNextBlink());
        // One step covers the wait and the three phases plus 0.001 s, so a single Advance has to
        // pass through closing, closed and opening and finish in the next open phase. Handling one
        // phase change per call would leave it stuck earlier.
        float step = a.TimeToNextBlink() + EyeBlink::kClosing + EyeBlink::kClosed + EyeBlink::kOpening + 0.001f;
        a.Advance(step);
        b.Advance(step);
        EXPECT_EQ(a.Phase(), BlinkPhase::Open);
    }
    EXPECT_THROW(a.SetMeanInterval(0.1f), ArgumentException);
    EXPECT_THROW(a.SetMeanInterval(std::numeric_limits<float>::infinity()), ArgumentException);
}

// PlayMotion looks for an Animator each time it is needed: the first call finds none, warns and
// returns false, and the same rig succeeds once a child object carries one.
TEST_F(RigTest, MotionsCrossFadeOnTheAnimator) {
    RigModel* m = MakeRig();
    EXPECT_FALSE(m->PlayMotion("Idle"));
    EXPECT_FALSE(warnings.empty());

    SceneObject* character = SceneObject::Create("AnimationCharacter");
    character->transform()->SetParent(m->transform(), false);
    Animator* a = character->AddComponent<Animator>();
    auto* c = AnimatorController::Create("Rig");
    // Idle is the default state, which gives the cross fade something to leave.
    c->Layer(0).AddState("Idle", AnimationClip::Create("idle", 1.f)).defaultState = true;
    c->Layer(0).AddState("OverlaySkinTwinkle", AnimationClip::Create("twinkle", 1.f));
    a->SetRuntimeAnimatorController(c);

    EXPECT_TRUE(m->PlayMotion("OverlaySkinTwinkle"));
    EXPECT_TRUE(a->IsInTransition(0));
    engine->Step(0.02f); // within 0.03 of the 1 s state
    EXPECT_TRUE(a->IsInTransition(0));
    // The two frames add up to 0.04 s, past the 0.03 s fade, so the new state is now the current
    // one.
    engine->Step(0.02f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("OverlaySkinTwinkle"));
}

TEST_F(RigTest, SkeletalRigSetsMaterialsAndForwardsEvents) {
    SkeletalRig* rig = SkeletalRig::CreateCharacter();
    EXPECT_EQ(rig->gameObject()->Name(), "AnimationCharacter");
    ASSERT_NE(rig->GetAnimator(), nullptr);
    MeshRenderer* r = rig->GetRenderer();
    ASSERT_NE(r, nullptr);
    r->SetSharedMaterial(Material::Create(Shader::Find("Unlit/Transparent Colored (Gray)")));

    rig->SetGrayScale(true);
    rig->SetColor({1.f, 0.f, 0.f, 1.f});
    // Fetched once and kept: the later SetGrayScale(false) must show up through this same pointer,
    // so the rig has to keep writing to the material that GetMaterial returns.
    Material* mat = r->GetMaterial();
    EXPECT_EQ(mat->GetFloat("_GrayPhase"), 1.f);
    EXPECT_EQ(mat->GetColor("_Color"), (Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(rig->IsGray());
    rig->SetGrayScale(false);
    EXPECT_EQ(mat->GetFloat("_GrayPhase"), 0.f);
    EXPECT_EQ(r->SharedMaterial()->GetFloat("_GrayPhase"), 0.f);

    // An event goes two ways, to a registered method of that name on the object and to the
    // subscribers of EventRaised. A name without a method still reaches the subscribers; an empty
    // name reaches neither.
    rig->gameObject()->AddComponent<EventProbe>();
    std::vector<std::string> raised;
    rig->EventRaised.Add([&](const std::string& n) { raised.push_back(n); });
    rig->RaiseEvent("attack");
    rig->RaiseEvent("enemy_damage");
    rig->RaiseEvent("no_receiver");
    rig->RaiseEvent("");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"attack", "enemy_damage"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"attack", "enemy_damage", "no_receiver"}));
}

// Creation by string needs the registration done in the fixture, and CanCreate tells whether the
// entry comes with a way to build the type.
TEST_F(RigTest, TypesAreRegisteredByName) {
    for (const char* name : {"RigModel", "EyeBlink", "SkeletalRig"}) {
        const TypeInfo* info = TypeRegistry::Find(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->CanCreate()) << name;
    }
    SceneObject* o = SceneObject::Create("L2D_00002");
    // Only EyeBlink is added, yet a RigModel is found afterwards: adding the blinker brings along
    // the model it drives.
    EXPECT_NE(o->AddComponent("EyeBlink"), nullptr);
    EXPECT_NE(o->GetComponent<RigModel>(), nullptr);
}

} // namespace
