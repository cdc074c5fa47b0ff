// The lamp test bench on the manual clock, one fixed step of 0.02 s a frame:
// one search at a time with the normal search's timings, the background laid
// over the screen, the time of day under the blur shader, and the day/night
// blend that takes no second change while it runs.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(DebugLampTest, EachSearchsWalksTakeTheirSecondsAtItsSpeed) {
    struct Case {
        const char* name;
        void (LampTest::*press)();
        float speed;
        int blendFrame; // the first fixed step whose walk-1 clock passes speed x 0.7 speed x 0.643
        float endSeconds; // walk 1's first step past 0.7 speed, then walk 2's past 0.8 x 0.9 speed
    };
    // Normal: 0.3646 s (step 19, 0.38 s); walk 1 ends at 0.64, walk 2 at
    // 0.66. Debuff (1.3 x 0.9 = 1.17): 0.616 s (step 31); 0.82 and 0.86.
    const std::vector<Case> cases{{"Search", &LampTest::Search, 0.9f, 19, 0.64f + 0.66f},
                                  {"Search_Debuff", &LampTest::Search_Debuff, 1.17f, 31, 0.82f + 0.86f}};
    for (const Case& c : cases) {
        logged.clear();
        (bench->*c.press)();
        EXPECT_FLOAT_EQ(bench->searchTimeScale, c.speed) << c.name;
        Frames(c.blendFrame - 1);
        EXPECT_FALSE(bench->isBlendingAlpha) << c.name;
        Frame();
        EXPECT_TRUE(bench->isBlendingAlpha) << c.name;
        Frame();
        EXPECT_GT(Value("_BlendTime"), 0.0f) << c.name;
        for (int i = 0; i < 200 && bench->isSearching; ++i) Frame();
        // The game clock the log reads may sit up to a step off the fixed
        // steps; a walk at the wrong speed ends a tenth of a second off.
        EXPECT_NEAR(SecondsOf("[End] search[Walk2] = "), c.endSeconds, 0.03f) << c.name;
        EXPECT_NE(Count("/ wasShownResult = True"), 0) << c.name;
        Frames(40); // the alpha blend's end
    }
}

TEST_F(DebugLampTest, TheJoltSwingsBothWaysAndEndsStraightAndANewOneTakesOver) {
    bench->RotateEffect(30.0f);
    Frames(5); // 0.1 s: the first turn, to -30, about done
    EXPECT_NEAR(bench->transBackGround->LocalEulerAngles().z, 330.0f, 3.0f);
    float farthestOtherWay = 0.0f; // the swing to +30
    for (int i = 0; i < 5; ++i) {
        Frame();
        const float z = bench->transBackGround->LocalEulerAngles().z;
        if (z < 180.0f) farthestOtherWay = std::max(farthestOtherWay, z);
    }
    EXPECT_GT(farthestOtherWay, 5.0f) << "cut short by the third turn after 0.05 s, but past straight";
    bench->RotateEffect(30.0f); // starts again from where it stands
    Frames(5);
    EXPECT_NEAR(bench->transBackGround->LocalEulerAngles().z, 330.0f, 3.0f);
    Frames(20);
    EXPECT_NEAR(bench->transBackGround->LocalEulerAngles().z, 0.0f, 0.01f);
}

TEST_F(DebugLampTest, AMotionBlurMovesTheWeightOverItsDuration) {
    bench->SetBlurEffect(true);
    bench->MotionBlur(1.3f, 0.0f, 0.2f, 0.0f);
    Frames(5);
    EXPECT_NEAR(Value("_Weight"), 0.65f, 0.01f);
    Frames(8);
    EXPECT_FLOAT_EQ(Value("_Weight"), 0.0f);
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
