/*
 * Runs the rig add-ons against a live engine: lip sync that drives mouth parameters, part groups
 * that show one drawable out of several, draw order, and cloning. Each test gets a fresh engine
 * and a rig with two mouth parameters from the fixture. A test configures a component through its
 * public calls, lets frames or direct updates carry the state over to the rig, then reads it back.
 * Logged warnings are collected along the way, so a test can tell a reported problem from a silent
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Exceptions.h"
#include "platform/rig/LipSync.h"
#include "platform/rig/RigModel.h"
#include "platform/rig/RigParts.h"
#include "platform/rig/RigTypes.h"

using namespace pf;
using namespace pf::rig;

namespace {

class RigExtrasTest : public ::testing::Test {
protected:
    RigExtrasTest() {
        SetLogEcho(false);
        // Time is process-wide state, so it is reset here and again in the destructor to keep one
        // test's clock out of the next.
        Time::Reset();
        Time::UseManualClock();
        engine = std::make_unique<Engine>();
        RegisterRigTypes();
        // The handler captures this, so it has to be removed before the fixture's members are
        // destroyed; the destructor body does that.
        logId = AddLogHandler([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Warning) warnings.push_back(text);
        });
        rig = SceneObject::Create("L2D_00001")->AddComponent<RigModel>();
        rig->AddParameter("ParamMouthOpenY", 0.f, 1.f, 0.f);
        // The maximum of 0.5 is deliberately below 1, so the parameter's own clamp can be told
        // apart from the 0..1 clamp on the target.
        rig->AddParameter("ParamMouthForm", -1.f, 0.5f, 0.f);
    }
    ~RigExtrasTest() override {
        engine.reset();
        RemoveLogHandler(logId);
        Resources::ResetForTests();
        Time::Reset();
        SetLogEcho(true);
    }
    std::unique_ptr<Engine> engine;
    LogHandlerId logId = 0;
    std::vector<std::string> warnings;
    RigModel* rig = nullptr;
};

TEST_F(RigExtrasTest, LipSyncFollowsTheCodeValueWithGainAfterAnimations) {
    LipSync* lip = rig->gameObject()->AddComponent<LipSync>();
    // An id may be a bare name or a path; both forms must reach the parameter.
    lip->SetParameterIds({"ParamMouthOpenY", "Parameters/ParamMouthForm", "ParamMissing"});
    struct Case { float level, gain, mouth, form; };
    // The target is level times gain, clamped to 0..1 before it is written. 0.8 x 2 = 1.6 becomes
    // 1, and then 0.5 for the form. The level of -1 gives 0 for the form too, although its range
    // reaches down to -1.
    const Case cases[] = {
        {0.4f, 1.f, 0.4f, 0.4f},
        {0.4f, 2.f, 0.8f, 0.5f},  // the form parameter's own range clamps it
        {0.8f, 2.f, 1.f, 0.5f},   // the target itself is clamped to 0..1
        {-1.f, 1.f, 0.f, 0.f},
        {std::numeric_limits<float>::infinity(), 1.f, 1.f, 0.5f},
    };
    engine->Step(0.f);
    for (const Case& c : cases) {
        lip->SetValue(c.level);
        lip->SetGain(c.gain);
        rig->SetParameterValue("ParamMouthOpenY", 0.123f); // an animation's value is overwritten
        engine->Step(0.02f);
        EXPECT_FLOAT_EQ(rig->GetParameterValue("ParamMouthOpenY"), c.mouth) << c.level << " x " << c.gain;
        EXPECT_FLOAT_EQ(rig->GetParameterValue("ParamMouthForm"), c.form) << c.level << " x " << c.gain;
    }
    EXPECT_TRUE(warnings.empty()); // a missing parameter is skipped silently
    // NaN is ignored, so the infinity from the last table row remains. Value() returns the level
    // as it was set, not the clamped target.
    lip->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(lip->Value(), std::numeric_limits<float>::infinity());
    EXPECT_THROW(lip->SetGain(-1.f), ArgumentException);
    EXPECT_THROW(lip->SetGain(std::nanf("")), ArgumentException);
    EXPECT_THROW(lip->SetSmoothing(-0.1f), ArgumentException);
}

TEST_F(RigExtrasTest, LipSyncSmoothsOverScaledTime) {
    LipSync* lip = rig->gameObject()->AddComponent<LipSync>();
    lip->SetSmoothing(0.1f);
    lip->SetValue(1.f);
    lip->Advance(0.1f);
    // After one smoothing time the mouth has covered 1 - e^-1, about 0.632, of the way from 0 to
    // the target.
    EXPECT_NEAR(lip->MouthValue(), 1 - std::exp(-1.f), 1e-5f);
    // Two half steps land where one whole step does: frame-rate independent.
    LipSync other;
    other.SetSmoothing(0.1f);
    other.SetValue(1.f);
    // Each half step leaves e^-0.5, about 0.607, of the gap; two of them leave 0.368, the same as
    // e^-1.
    other.Advance(0.05f);
    other.Advance(0.05f);
    EXPECT_NEAR(other.MouthValue(), lip->MouthValue(), 1e-5f);
    // A paused game holds the mouth.
    float held = lip->MouthValue();
    lip->Advance(0.f);
    EXPECT_FLOAT_EQ(lip->MouthValue(), held);
    // No engine step ran in this test, so Advance itself must write the parameter.
    EXPECT_FLOAT_EQ(rig->GetParameterValue("ParamMouthOpenY"), held);
}

TEST_F(RigExtrasTest, LipSyncFromAnAudioSourceCountsOnlyWhilePlaying) {
    LipSync* lip = rig->gameObject()->AddComponent<LipSync>();
    SceneObject* voice = SceneObject::Create("Voice");
    AudioSource* source = voice->AddComponent<AudioSource>();
    // Ten seconds of samples, so the clip cannot run out during the 0.02 s steps.
    source->SetClip(AudioClip::Create("line", 44100 * 10, 1, 44100, false));
    source->SetVolume(0.5f);
    lip->SetAudioSource(source);
    lip->SetAudioLevel(0.8f);
    EXPECT_EQ(lip->Source(), LipSyncSource::Audio);
    EXPECT_FLOAT_EQ(lip->TargetValue(), 0.f); // not playing yet
    source->Play();
    engine->Step(0.02f);
    EXPECT_FLOAT_EQ(rig->GetParameterValue("ParamMouthOpenY"), 0.4f); // level x volume
    source->Stop();
    engine->Step(0.02f);
    EXPECT_FLOAT_EQ(rig->GetParameterValue("ParamMouthOpenY"), 0.f);
    source->Play();
    // The source is playing again, so only its destruction can explain a target of 0. The lip sync
    // still refers to it and must cope with that on the next step.
    DestroyImmediate(voice);
    engine->Step(0.02f);
    EXPECT_FLOAT_EQ(rig->GetParameterValue("ParamMouthOpenY"), 0.f);
    // Going back to the code value.
    lip->SetValue(0.3f);
    EXPECT_EQ(lip->Source(), LipSyncSource::Value);
    // Clearing the audio source must not switch the mode back to Audio.
    lip->SetAudioSource(nullptr);
    EXPECT_EQ(lip->Source(), LipSyncSource::Value);
}

TEST_F(RigExtrasTest, PartGroupsShowOnePartEach) {
    for (const char* n : {"HatA", "HatB", "HatC", "Glasses", "NoGlasses"}) rig->AddDrawable(n);
    RigParts* parts = rig->gameObject()->AddComponent<RigParts>();
    // The first member starts out visible. Path prefixes are stripped, and HatGone is accepted
    // although the rig has no such drawable.
    parts->AddGroup("hat", {"HatA", "Drawables/HatB", "HatC", "HatGone"});
    parts->AddGroup("glasses", {"Glasses", "NoGlasses"});
    auto visible = [&] {
        std::string out;
        for (const auto& d : rig->Drawables())
            if (d->Visible()) out += d->Name() + " ";
        return out;
    };
    EXPECT_EQ(visible(), "HatA Glasses ");
    EXPECT_TRUE(parts->SetVisiblePart("hat", "Drawables/HatC"));
    EXPECT_EQ(parts->VisiblePart("hat"), "HatC");
    EXPECT_TRUE(parts->SetVisiblePart("glasses", "NoGlasses"));
    EXPECT_EQ(visible(), "HatC NoGlasses ");
    // A part with no drawable hides the rest of its group.
    EXPECT_TRUE(parts->SetVisiblePart("hat", "HatGone"));
    EXPECT_EQ(visible(), "NoGlasses ");

    // Unknown group or part: a warning, nothing changes.
    EXPECT_FALSE(parts->SetVisiblePart("hat", "Glasses"));
    EXPECT_FALSE(parts->SetVisiblePart("shoes", "HatA"));
    // Exactly two warnings for the whole test so far, so choosing HatGone above logged nothing.
    EXPECT_EQ(warnings.size(), 2u);
    EXPECT_EQ(parts->VisiblePart("hat"), "HatGone");
    EXPECT_EQ(parts->VisiblePart("shoes"), "");

    // An animation showing another alternative is put right by the next frame.
    parts->SetVisiblePart("hat", "HatA");
    // This goes around RigParts, leaving two hats visible until the step applies the group's
    // choice again.
    rig->FindDrawable("HatB")->SetVisible(true);
    engine->Step(0.02f);
    EXPECT_EQ(visible(), "HatA NoGlasses ");

    EXPECT_THROW(parts->AddGroup("hat", {"X"}), ArgumentException);
    EXPECT_THROW(parts->AddGroup("empty", {}), ArgumentException);
    // Duplicates are compared after the prefix is stripped, so both names count as HatA.
    EXPECT_THROW(parts->AddGroup("twice", {"HatA", "Drawables/HatA"}), ArgumentException);
    EXPECT_EQ(parts->Groups().size(), 2u);
}

TEST_F(RigExtrasTest, DrawablesSortByTheRenderControllerMode) {
    SortingLayer::ResetLayers();
    // These references are used after further AddDrawable calls, so adding a drawable must not
    // move the earlier ones.
    RigDrawable& body = rig->AddDrawable("Body");
    RigDrawable& face = rig->AddDrawable("Face");
    RigDrawable& hair = rig->AddDrawable("Hair");
    RigDrawable& arm = rig->AddDrawable("Arm");
    body.SetRenderOrder(0); body.SetDepth(3.f);
    face.SetRenderOrder(2); face.SetDepth(1.f);
    hair.SetRenderOrder(3); hair.SetDepth(1.f); // same depth as the face: added order decides
    arm.SetRenderOrder(1); arm.SetDepth(2.f);
    rig->SetSortingOrder(10);

    auto names = [&] {
        std::string out;
        for (const RigDrawable* d : rig->DrawSequence()) out += d->Name() + " ";
        return out;
    };
    struct Case { RigSortingMode mode; const char* sequence; int bodyOrder, hairOrder; };
    // Back to front adds the render order to the rig's 10, so hair gets 10 + 3 = 13. Front to back
    // mirrors it, so body gets 10 + 3 - 0 = 13. In the Z modes body and hair both keep the plain
    // 10. Face stays ahead of Hair in both Z modes, because ties keep the added order instead of
    // reversing.
    const Case cases[] = {
        {RigSortingMode::BackToFrontOrder, "Body Arm Face Hair ", 10, 13},
        {RigSortingMode::FrontToBackOrder, "Hair Face Arm Body ", 13, 10},
        {RigSortingMode::BackToFrontZ, "Body Arm Face Hair ", 10, 10},
        {RigSortingMode::FrontToBackZ, "Face Hair Arm Body ", 10, 10},
    };
    for (const Case& c : cases) {
        rig->SetSortingMode(c.mode);
        EXPECT_EQ(names(), c.sequence) << static_cast<int>(c.mode);
        EXPECT_EQ(rig->DrawableSortingOrder(body), c.bodyOrder) << static_cast<int>(c.mode);
        EXPECT_EQ(rig->DrawableSortingOrder(hair), c.hairOrder) << static_cast<int>(c.mode);
    }
    // Sorting orders stay in the renderer's range at the top.
    rig->SetSortingMode(RigSortingMode::BackToFrontOrder);
    rig->SetSortingOrder(32766);
    // 32766 + 3 would be 32769, so it is capped at the 16-bit maximum instead of wrapping
    // negative.
    EXPECT_EQ(rig->DrawableSortingOrder(hair), 32767);
    RigDrawable stranger("Stranger");
    EXPECT_THROW(rig->DrawableSortingOrder(stranger), ArgumentException);
    // NaN compares false with everything and would break the depth sort, so the old depth is kept.
    face.SetDepth(std::nanf(""));
    EXPECT_FLOAT_EQ(face.Depth(), 1.f);
}

TEST_F(RigExtrasTest, NewComponentsAreRegisteredAndCloneWithTheRig) {
    for (const char* name : {"LipSync", "RigParts"}) ASSERT_NE(TypeRegistry::Find(name), nullptr) << name;
    rig->AddDrawable("A");
    rig->AddDrawable("B").SetRenderOrder(5);
    rig->gameObject()->AddComponent<RigParts>()->AddGroup("g", {"A", "B"});
    // B is not the default choice, so the clone passes only if the selection itself was copied.
    rig->gameObject()->GetComponent<RigParts>()->SetVisiblePart("g", "B");
    SceneObject* copy = Instantiate(rig->gameObject());
    auto* parts = copy->GetComponent<RigParts>();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->VisiblePart("g"), "B");
    EXPECT_EQ(copy->GetComponent<RigModel>()->FindDrawable("B")->RenderOrder(), 5);
}

} // namespace
