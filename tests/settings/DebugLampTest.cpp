// The lamp test bench on the manual clock, one fixed step of 0.02 s a frame:
// one search at a time with the normal search's timings, the background laid
// over the screen, the time of day under the blur shader, and the day/night
// blend that takes no second change while it runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "settings/debug/LampTest.h"
#include "tests/support/EmptyScene.h"

namespace {

constexpr float kLampFixedStep = 0.02f;

class DebugLampTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kLampFixedStep);
        pf::Screen::SetSize(1280, 720);
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { logged.emplace_back(text); });
        pf::SceneObject* root = pf::SceneObject::Create("LampTest");
        pf::SceneObject* background = pf::SceneObject::Create("BackGround");
        background->transform()->SetParent(root->transform());
        pf::SceneObject* lantern = pf::SceneObject::Create("Lantern");
        lantern->transform()->SetParent(root->transform());
        lanternFX = lantern->AddComponent<LanternFX_PlayControl>();
        auto* effect = root->AddComponent<LampEffect_Test>();
        effect->lanternFX = pf::Ref<LanternFX_PlayControl>(lanternFX);
        bench = root->AddComponent<LampTest>();
        bench->BackGround = pf::Ref<pf::SpriteRenderer>(background->AddComponent<pf::SpriteRenderer>());
        bench->textureDayTime = pf::Ref<pf::Texture2D>(pf::Texture2D::Create(640, 360));
        bench->textureNightTime = pf::Ref<pf::Texture2D>(pf::Texture2D::Create(640, 360));
        bench->lamp = pf::Ref<LampEffect_Test>(effect);
        Frame(); // Start
    }
    void TearDown() override { ZuFirebase::SetLineView({}); }

    void Frame() { engine.Step(kLampFixedStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    float Value(const char* name) const { return bench->shader->material->GetFloat(name); }
    int Count(const std::string& part) const {
        int n = 0;
        for (const std::string& line : logged) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // The seconds the first line holding `part` reports after it.
    float SecondsOf(const std::string& part) const {
        for (const std::string& line : logged)
            if (auto at = line.find(part); at != std::string::npos) return std::stof(line.substr(at + part.size()));
        return -1.0f;
    }

    pf::Engine engine;
    LampTest* bench = nullptr;
    LanternFX_PlayControl* lanternFX = nullptr;
    std::vector<std::string> logged;
};

TEST_F(DebugLampTest, TheBackgroundCoversTheScreenAndFortyEightPixelsMore) {
    const pf::Vector3 scale = bench->transBackGround->LocalScale();
    // The sprite is 6.4 x 3.6 world units (100 pixels a unit).
    EXPECT_NEAR(scale.x, 1280.0f / 6.4f, 1e-3f);
    EXPECT_NEAR(scale.y, (720.0f + 48.0f) / 3.6f, 1e-3f);
    EXPECT_FLOAT_EQ(Value("_UVCorrection"), 0.2f);
    EXPECT_FLOAT_EQ(Value("_Duration1"), LampTest::Start_Duration);
    EXPECT_FALSE(lanternFX->gameObject()->ActiveSelf());
}

TEST_F(DebugLampTest, ASecondPressDuringASearchIsIgnoredUntilTheResultShows) {
    bench->Search();
    EXPECT_TRUE(lanternFX->gameObject()->ActiveSelf());
    Frames(10);
    bench->Search();
    bench->Search_Debuff();
    EXPECT_EQ(Count("[START] search"), 1);
    ASSERT_TRUE(bench->isSearching);
    for (int i = 0; i < 200 && bench->isSearching; ++i) Frame();
    EXPECT_EQ(Count("[End] search[Walk2] = "), 1);
    EXPECT_FALSE(lanternFX->gameObject()->ActiveSelf()) << "the lantern goes with the result";
    EXPECT_FLOAT_EQ(Value("_Duration1"), LampTest::Start_Duration);
    bench->Search();
    EXPECT_EQ(Count("[START] search"), 2) << "a new search once the result showed";
}

TEST_F(DebugLampTest, TheNormalSearchsWalksTakeTheirSecondsAtSpeedPointNine) {
    bench->Search();
    EXPECT_FLOAT_EQ(bench->searchTimeScale, 0.9f);
    // Walk 1 lasts 0.63 s; its alpha blend starts once its clock passes
    // 0.9 x 0.63 x 0.643 = 0.3646 s, so not at 0.36 s and at 0.38 s.
    Frames(18);
    EXPECT_FALSE(bench->isBlendingAlpha) << "0.36 s";
    Frames(1);
    EXPECT_TRUE(bench->isBlendingAlpha) << "0.38 s";
    Frames(1);
    EXPECT_GT(Value("_BlendTime"), 0.0f);
    for (int i = 0; i < 200 && bench->isSearching; ++i) Frame();
    // Walk 1 ends at the first step past 0.63 s (0.64); walk 2 shows the
    // result when its t passes 0.8, 0.648 s in: the step at 0.66. The game
    // clock the log reads may sit up to a step off the fixed steps; a walk
    // at speed 1 instead of 0.9 would end 0.12 s later.
    EXPECT_NEAR(SecondsOf("[End] search[Walk2] = "), 0.64f + 0.66f, 0.03f);
    EXPECT_NE(Count("/ wasShownResult = True"), 0);
}

TEST_F(DebugLampTest, UnderTheBlurTheTimeOfDayFlipsWithAWarningAndTheSearchShaderSetsItBack) {
    bench->SetBlurEffect(true);
    EXPECT_TRUE(bench->shader->IsUsingShader2());
    EXPECT_FLOAT_EQ(Value("_Weight"), 1.3f);
    const float nightBefore = Value("_NightAmount");
    bench->OnDayAndNightTime();
    Frames(120);
    EXPECT_TRUE(bench->isNight);
    EXPECT_EQ(bench->GetLabel, "밤");
    EXPECT_EQ(Count("[OnNightTime] using blur shader"), 1);
    EXPECT_FLOAT_EQ(Value("_NightAmount"), nightBefore);
    bench->SetBlurEffect(false);
    EXPECT_FALSE(bench->shader->IsUsingShader2());
    EXPECT_FLOAT_EQ(Value("_NightAmount"), 1.0f);
    EXPECT_EQ(Count("[ChangeShader] Blur OFF / _MainTex : Night"), 1);
}

TEST_F(DebugLampTest, TheNightBlendRunsTwoSecondsAndTakesNoSecondChangeMeanwhile) {
    bench->OnDayAndNightTime();
    EXPECT_EQ(bench->GetLabel, "밤");
    Frames(50); // 1 s
    EXPECT_NEAR(Value("_NightAmount"), 0.5f, 0.02f);
    bench->OnDayAndNightTime(); // ignored: the blend runs
    EXPECT_TRUE(bench->isNight);
    Frames(55);
    EXPECT_FLOAT_EQ(Value("_NightAmount"), 1.0f);
    EXPECT_FALSE(bench->isBlendingNight);
    EXPECT_EQ(Count("[BG] BlendNight [End]"), 1);
    bench->OnDayAndNightTime();
    EXPECT_EQ(bench->GetLabel, "낮");
}

} // namespace
