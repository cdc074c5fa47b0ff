// The area picture frame by frame on the manual clock, one fixed step per
// frame: the search walk's moments at the search time scales 1 and 0.9, the
// picture blend that a slow walk never reaches, the lantern, skipping, the
// day and night blend, an area change held back by a fight's blur, the
// game-over blur and the shader's refusals.
#include "battle/presentation/background/BackGroundMapEffect.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/battle/ConnectionRoleDoubles.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

// The same value is the fixed step and the frame length, so time in these tests advances in whole
// steps. The timing tolerances are multiples of it: 2.5 steps are 0.05 s.
constexpr float kBackgroundWalkStep = 0.02f; // one fixed step per frame

// Tests drive the background component directly and read the outcome from its public state, the
// material's values, the lantern object and the captured log. Time moves on only when a test calls
// engine.Step.
class BackgroundWalkTest : public ::testing::Test {
protected:
    // The fixed step is set before any frame runs, and the background is registered before its
    // objects are built. The one frame after that lets the new objects start, so the instance can
    // be fetched. A failed assertion here keeps the test body from running with a null background.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kBackgroundWalkStep);
        dwtest::ServeBasicLantern();
        RegisterBackground();
        BuildBackgroundObjects();
        engine.Step(kBackgroundWalkStep);
        background = BackGroundMapEffect::Instance();
        ASSERT_NE(background, nullptr);
        ASSERT_NE(EffectManager::inst(), nullptr);
        ASSERT_TRUE(EffectManager::inst()->lantern) << "the lantern is made hidden with the layer";
    }
    // The template loader sits in the shared core roles rather than in the fixture, so it is
    // cleared here and does not carry over into the next test.
    void TearDown() override { dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr; }

    // Reads the material itself, not BackgroundShader::GetFloat, which answers 0 for a property
    // the shader in use lacks. That is why _NightAmount can still be checked while the blur shader
    // is on.
    float Value(const char* name) { return background->shader->Material()->GetFloat(name); }
    bool LanternShown() { return EffectManager::inst()->lantern->gameObject()->ActiveSelf(); }

    // The moments of one walk, in seconds after the search began.
    struct Moments {
        // An empty value means that the moment did not come before the walk ended or the frame
        // limit ran out.
        std::optional<float> blend, secondStep, result, lanternOff, end;
    };
    // Runs one search to its end with the same scale for both arguments and notes the first frame
    // in which each moment is seen. Time is added after the step, so a moment carries the time at
    // the end of its frame.
    Moments Walk(float scale) {
        Moments m;
        background->Search(scale, scale);
        EXPECT_TRUE(LanternShown());
        float t = 0;
        // 300 frames are 6 s, well beyond the slowest walk here, so a walk that hangs fails on the
        // empty end instead of looping without limit.
        for (int i = 0; i < 300 && !m.end; ++i) {
            engine.Step(kBackgroundWalkStep);
            t += kBackgroundWalkStep;
            if (!m.blend && background->isBlendingAlpha) m.blend = t;
            // _Duration2 rising above 0 marks the start of the second step, which is the end of
            // the first.
            if (!m.secondStep && Value("_Duration2") > 0) m.secondStep = t;
            if (!m.result && background->wasShownResult) m.result = t;
            if (!m.lanternOff && !LanternShown()) m.lanternOff = t;
            // Checked last, so the frame that ends the walk can still fill in the other moments.
            if (background->currentSequence == BackGroundMapEffect::SequenceBG::None) m.end = t;
        }
        return m;
    }

    // The log's engine steps the frames.
    dw::test::CapturedLog log;
    // Members are initialised in the order they are declared, so log has to stay above this line:
    // its engine must exist before Current() is dereferenced.
    pf::Engine& engine = *pf::Engine::Current();
    BackGroundMapEffect* background = nullptr;
};

TEST_F(BackgroundWalkTest, TheWalkShowsTheResultAtEightyPercentOfItsSecondStep) {
    struct Case {
        // Expected times in seconds for time scale T. For T = 0.9 the blend is due at 0.4501 x
        // 0.81 = 0.3646, the first step ends at 0.63, and the result shows at 0.63 + 0.8 x 0.81 =
        // 1.278.
        float scale, blend, firstStep, result;
    };
    // blend 0.4501 T^2, first step 0.7 T, result 0.7 T + 0.8 x 0.9 T.
    for (const Case c : {Case{1.0f, 0.45f, 0.70f, 1.42f}, Case{0.9f, 0.3646f, 0.63f, 1.278f}}) {
        // Both cases run in the same scene, so the second one also shows that a finished walk
        // leaves the background ready for another search.
        SCOPED_TRACE(c.scale);
        const Moments m = Walk(c.scale);
        // Has to be fatal: the lines below dereference these optionals.
        ASSERT_TRUE(m.blend && m.secondStep && m.result && m.lanternOff && m.end);
        EXPECT_NEAR(*m.blend, c.blend, 2.5f * kBackgroundWalkStep);
        EXPECT_NEAR(*m.secondStep, c.firstStep, 2.5f * kBackgroundWalkStep);
        EXPECT_NEAR(*m.result, c.result, 2.5f * kBackgroundWalkStep);
        // Both times are the same running sum taken in the same frame, so they can be compared
        // without the step tolerance.
        EXPECT_FLOAT_EQ(*m.lanternOff, *m.result) << "the lantern stops as the result shows";
        // After the walk _Duration1 is back at its starting value, while _BlendTime stays at 1,
        // the finished blend.
        EXPECT_FLOAT_EQ(Value("_Duration1"), BackGroundMapEffect::Start_Duration);
        EXPECT_FLOAT_EQ(Value("_BlendTime"), 1.0f);
    }
}

TEST_F(BackgroundWalkTest, AWalkSlowerThanAboutOnePointFiveFiveNeverBlendsThePicture) {
    // The blend is due at 0.4501 T^2 and the first step ends at 0.7 T; the two meet at T = 0.7 /
    // 0.4501, about 1.555. At 1.6 the blend would be due at 1.152 s, after the first step has
    // ended at 1.12 s.
    const Moments slow = Walk(1.6f);
    EXPECT_FALSE(slow.blend);
    EXPECT_FLOAT_EQ(Value("_BlendTime"), 0.0f);
    ASSERT_TRUE(slow.result);
    // 1.12 + 1.152 = 2.272 s: without the blend the result still comes at its usual share of the
    // second step.
    EXPECT_NEAR(*slow.result, 0.7f * 1.6f + 0.8f * 0.9f * 1.6f, 2.5f * kBackgroundWalkStep);
}

TEST_F(BackgroundWalkTest, ASecondSearchDuringAWalkIsRefusedAndASkipEndsTheWalkAtOnce) {
    log.Clear();
    background->Search(1.0f, 1.0f);
    // 0.2 s, long before the result at 1.42 s, so the second search meets a walk in progress.
    for (int i = 0; i < 10; ++i) engine.Step(kBackgroundWalkStep);
    background->Search(1.0f, 1.0f);
    // Comparing the whole list also proves that the first search raised no error.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[BackGroundMapEffect.Search] currentSequence is not None == Search"});

    // No frame is stepped between the skip and the checks below, so all of its effects must happen
    // inside the call.
    background->Interrupt();
    EXPECT_TRUE(background->wasShownResult);
    EXPECT_FALSE(LanternShown());
    EXPECT_FLOAT_EQ(Value("_Duration1"), BackGroundMapEffect::Start_Duration) << "walk values at rest";
    EXPECT_EQ(background->currentSequence, BackGroundMapEffect::SequenceBG::Battle) << "the surprise's fight blur";
    EXPECT_TRUE(background->shader->IsBlurShader());
    // 2 s is longer than the rest of the walk, so a routine that survived the skip would have had
    // time to move the sequence on.
    for (int i = 0; i < 100; ++i) engine.Step(kBackgroundWalkStep);
    EXPECT_EQ(background->currentSequence, BackGroundMapEffect::SequenceBG::Battle) << "no routine is left";
}

TEST_F(BackgroundWalkTest, ANightBlendEndsExactlyAtItsTargetUnlessTheBlurComesBetween) {
    background->OnNightTime(true);
    EXPECT_TRUE(background->isBlendingNight);
    // Half the amount after 1 s means that the full blend takes about 2 s.
    for (int i = 0; i < 50; ++i) engine.Step(kBackgroundWalkStep); // 1 s
    EXPECT_NEAR(Value("_NightAmount"), 0.5f, 0.02f);
    background->OnDayTime(true);
    EXPECT_TRUE(background->isBlendingNight) << "a second blend waits for the first";
    // This brings the time to 2.2 s, past the end of the night blend. The amount then stands at 1
    // with no blend running, so the day request made on the way has not started one of its own.
    for (int i = 0; i < 60; ++i) engine.Step(kBackgroundWalkStep);
    EXPECT_FALSE(background->isBlendingNight);
    // Exact on purpose: the blend must finish on the target itself, not on the last interpolated
    // value near it.
    EXPECT_EQ(Value("_NightAmount"), 1.0f);

    log.Clear();
    background->OnDayTime(true);
    for (int i = 0; i < 10; ++i) engine.Step(kBackgroundWalkStep);
    // Taken 0.2 s into the way back to day, so it lies between the two ends and shows whether the
    // blend jumped to either.
    const float before = Value("_NightAmount");
    background->SetBlurEffect(true);
    // The running blend notices the blur on its next frame, hence one step before the checks.
    engine.Step(kBackgroundWalkStep);
    EXPECT_FALSE(background->isBlendingNight);
    EXPECT_EQ(log.Texts().back(), "[BG] BlendNight [End]");
    EXPECT_EQ(Value("_NightAmount"), before) << "the blend broke off where it was";
}

TEST_F(BackgroundWalkTest, AnAreaChangeDuringAFightIsAppliedOnTheFirstStepAfterTheBlur) {
    pf::Texture2D* shownBefore = background->textureDayTime.Get();
    int changes = 0;
    // Counts the notices to listeners; a change that fails at the lookup must not send one.
    background->OnChangeBackground.Add([&](pf::Texture2D*) { ++changes; });
    background->SetBlurEffect(true);
    log.Clear();
    background->ChangeBackGround(5, false);
    EXPECT_EQ(log.Texts().front(), "[Background] WaitingChange = 5");
    // An early lookup would have logged the unknown-area error, so an empty error list shows that
    // the change is still held back.
    for (int i = 0; i < 20; ++i) engine.Step(kBackgroundWalkStep);
    EXPECT_TRUE(log.Errors().empty()) << "nothing applied while the fight lasts";

    // Ending the blur resets the sequence within the call, but the held change needs the next
    // step.
    background->SetBlurEffect(false);
    EXPECT_EQ(background->currentSequence, BackGroundMapEffect::SequenceBG::None);
    engine.Step(kBackgroundWalkStep);
    // The tables here know no area 5: the change reached the lookup.
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_EQ(log.Errors().front(), "[BackGroundMapEffect.ChangeBackGround] unknown area 5: the picture stays");
    EXPECT_EQ(background->textureDayTime.Get(), shownBefore);
    EXPECT_EQ(changes, 0);
}

TEST_F(BackgroundWalkTest, TheGameOverBlurRampsTheWeightToTwoBackToOneAndUpToFourInFiveAndAHalfSeconds) {
    background->GameOver();
    EXPECT_EQ(background->currentSequence, BackGroundMapEffect::SequenceBG::GameOver);
    struct Point {
        // Three ramps in a row, sampled at their middles and ends: 0 to 2 in 2 s, 2 to 1 in 1.5 s,
        // and 1 to 4 in 2 s. At 2.75 s, for example, half of the second ramp has passed and the
        // weight is 1.5.
        float at, weight;
    };
    float t = 0;
    for (const Point p : {Point{1.0f, 1.0f}, Point{2.0f, 2.0f}, Point{2.75f, 1.5f}, Point{3.5f, 1.0f},
                          Point{4.5f, 2.5f}, Point{5.5f, 4.0f}}) {
        // The small margin absorbs the rounding of the summed steps, which could otherwise add a
        // frame before the sample.
        while (t < p.at - 1e-4f) {
            engine.Step(kBackgroundWalkStep);
            t += kBackgroundWalkStep;
        }
        // Each ramp ends a step and a frame after its time.
        EXPECT_NEAR(Value("_Weight"), p.weight, 0.25f) << "at " << p.at;
    }
    // Another 2 s show that the weight holds its last value exactly once the ramps are over.
    for (int i = 0; i < 100; ++i) engine.Step(kBackgroundWalkStep);
    EXPECT_EQ(Value("_Weight"), 4.0f);
}

TEST_F(BackgroundWalkTest, TheSearchButtonsSearchInAMatchEndsWhenTheWalkShowsItsResult) {
    // A server-less session in a match's mode (search time scale 0.9).
    Ingame* session = Ingame::InitScenario();
    session->game->mode = 20;
    session->game->gameStatus = GameContext::IngameStatus::Idle;
    session->player->currentFieldType = 5;
    SearchManager* search = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
    search->Search();
    // Fatal, because a search that had not started would leave the loop below at once with t = 0.
    ASSERT_EQ(search->currentSequence, SearchManager::SequenceSearch::Searching);
    EXPECT_TRUE(LanternShown());
    float t = 0;
    while (search->currentSequence != SearchManager::SequenceSearch::None && t < 3) {
        engine.Step(kBackgroundWalkStep);
        t += kBackgroundWalkStep;
    }
    // The same 1.278 s at which the walk shows its result at scale 0.9: the search ends there and
    // does not wait for the last fifth of the second step.
    EXPECT_NEAR(t, 1.278f, 2.5f * kBackgroundWalkStep);
    EXPECT_FALSE(LanternShown());
    // 0.4 s covers what is left of the walk, about 0.16 s, after which the background accepts a
    // search again.
    for (int i = 0; i < 20; ++i) engine.Step(kBackgroundWalkStep);
    EXPECT_EQ(background->currentSequence, BackGroundMapEffect::SequenceBG::None) << "ready for the next search";
    Ingame::Destroy();
}

TEST_F(BackgroundWalkTest, ASceneWithoutThePictureEndsTheSearchAtOnce) {
    Ingame* session = Ingame::InitScenario();
    session->game->mode = 20;
    session->game->gameStatus = GameContext::IngameStatus::Idle;
    session->player->currentFieldType = 5;
    // Destroyed immediately, so the picture is already gone when the search looks for it in the
    // same frame.
    pf::DestroyImmediate(background->gameObject());
    SearchManager* search = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
    search->Search();
    // Checked without stepping a frame: with no walk to wait for, the search must finish inside
    // its own call.
    EXPECT_EQ(search->currentSequence, SearchManager::SequenceSearch::None);
    Ingame::Destroy();
}

TEST_F(BackgroundWalkTest, AnAreaShowsItsDayAndNightPicturesScaledToTheScreenAndTheBlurTakesTheTimeOfDay) {
    std::map<std::string, pf::Texture2D*> pictures;
    for (const char* name : {"B3", "B3N", "S1"}) pictures[name] = pf::Texture2D::Create(200, 100);
    // Names outside the map load as null. The map is captured by reference and has to outlive this
    // loader.
    dwtest::CoreRoles().Resources().loadTexture2D = [&](const std::string& name, bool) -> pf::Texture2D* {
        const auto found = pictures.find(name);
        return found == pictures.end() ? nullptr : found->second;
    };
    FieldTypeDB::Model areas;
    // Rows for the two areas shown below; without a row the area counts as unknown and the picture
    // would stay.
    for (int code : {5, 23}) {
        FieldTypeData row;
        row.code = code;
        areas.fields.push_back(row);
    }
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(areas), nullptr));
    pf::Screen::SetSize(1280, 720);
    std::vector<pf::Texture2D*> told;
    background->OnChangeBackground.Add([&](pf::Texture2D* picture) { told.push_back(picture); });
    pf::Material* material = background->shader->Material();

    background->ChangeBackGround(5, false);
    EXPECT_EQ(material->GetTexture("_MainTex"), pictures["B3"]);
    EXPECT_EQ(material->GetTexture("_SubTex"), pictures["B3N"]);
    const pf::Vector3 scale = background->transBackGround->LocalScale();
    // The width is the screen's 1280 divided by the picture's 2 units, which gives 640. The height
    // is 1 unit, so it is scaled by the screen height plus bgRevision.
    EXPECT_FLOAT_EQ(scale.x, 1280.0f / 2.0f) << "a 200-pixel picture is 2 units wide";
    EXPECT_FLOAT_EQ(scale.y, (720.0f + BackGroundMapEffect::bgRevision) / 1.0f);
    background->ChangeBackGround(23, false);
    EXPECT_EQ(material->GetTexture("_SubTex"), pictures["S1"]) << "the camp has no night: its day picture";
    // Listeners get the picture that went into _SubTex, in the order of the changes: the night
    // picture for area 5 and the day picture for the camp.
    EXPECT_EQ(told, (std::vector<pf::Texture2D*>{pictures["B3N"], pictures["S1"]}));

    // At night the fight's blur shows the night picture, and its end puts
    // the night back.
    Ingame* session = Ingame::InitScenario();
    session->game->isNight = true;
    background->ChangeBackGround(5, false);
    background->SetBlurEffect(true);
    // The blur shader has no night amount to blend with, so the night picture itself has to take
    // the main slot during the fight.
    EXPECT_EQ(material->GetTexture("_MainTex"), pictures["B3N"]);
    background->SetBlurEffect(false);
    EXPECT_EQ(material->GetTexture("_MainTex"), pictures["B3"]);
    EXPECT_EQ(material->GetFloat("_NightAmount"), 1.0f);
    Ingame::Destroy();
    GameDB::set_fieldType(nullptr);
    // The loader refers to the local picture map, so it must be removed before the test returns.
    dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
}

TEST_F(BackgroundWalkTest, ItsFirstPictureIsThePlayersAreaOrTheCampAndInATutorialOnlyWithAServer) {
    struct Case {
        bool session, tutorial;
        const char* shown; // the area whose (unknown here) picture was asked for
    };
    dwtest::TutorialState tutorial;
    for (const Case c : {Case{true, false, "7"}, Case{false, false, "23"}, Case{true, true, ""}}) {
        // The first case starts in area 7, the second has no session and falls back to area 23,
        // and the third has a session in a tutorial and asks for no picture.
        if (c.session) Ingame::InitScenario()->player->currentFieldType = 7;
        tutorial.Play(c.tutorial);
        log.Clear();
        // A picture of its own, taking the instance over from the fixture's.
        pf::SceneObject* another = pf::SceneObject::Create("Another");
        another->AddComponent<pf::SpriteRenderer>()->SetSharedMaterial(
            pf::Material::Create(pf::Shader::Find(BackgroundShader::SearchShaderName)));
        another->AddComponent<BackGroundMapEffect>();
        engine.Step(kBackgroundWalkStep);
        // The tables here hold no areas, so the error names the area that was asked for; no error
        // means that none was.
        const std::string asked = log.Errors().empty() ? "" : log.Errors().front();
        EXPECT_EQ(asked, *c.shown ? std::string("[BackGroundMapEffect.ChangeBackGround] unknown area ") + c.shown +
                                        ": the picture stays"
                                  : std::string());
        // The session is global, and the next case may need to start without one.
        if (Ingame::inst()) Ingame::Destroy();
    }
}

TEST_F(BackgroundWalkTest, AHitShakesThePictureForHalfASecondAndASecondHitRestartsFromRest) {
    pf::Transform* picture = background->transBackGround.Get();
    const pf::Vector3 rest = picture->LocalPosition();
    background->MoveLeftRight(true);
    // 0.2 s, inside the half-second shake, so the picture is off its place and the next hit
    // interrupts a shake.
    for (int i = 0; i < 10; ++i) engine.Step(kBackgroundWalkStep);
    EXPECT_NE(picture->LocalPosition(), rest);
    background->MoveUpDown(false);
    // 0.6 s outlasts the second shake. Had it taken the displaced position as its rest, the
    // picture would not return to where it began.
    for (int i = 0; i < 30; ++i) engine.Step(kBackgroundWalkStep);
    EXPECT_EQ(picture->LocalPosition(), rest);
}

TEST(BackgroundShaderTest, APropertyOrTextureTheShaderInUseLacksIsReportedAndChangesNothing) {
    dw::test::CapturedLog log;
    dwtest::StartInEmptyScene();
    pf::Material* material = pf::Material::Create(pf::Shader::Find(BackgroundShader::SearchShaderName));
    BackgroundShader shader(material);
    pf::Texture2D* day = pf::Texture2D::Create(2, 2);
    shader.SetTexture("_MainTex", day);
    // A null texture is refused, so the day picture set just before stays in the slot.
    shader.SetTexture("_MainTex", nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex"), day);

    shader.SetFloat("_NightAmount", 1.0f);
    shader.SetShader(true);
    EXPECT_TRUE(shader.IsBlurShader());
    EXPECT_EQ(shader.GetFloat("_NightAmount"), 0.0f) << "the blur shader has no night";
    // Refused while the blur shader is in use. The 1.0 set under the search shader must survive
    // both swaps, and this 0.5 must not show up after them.
    shader.SetFloat("_NightAmount", 0.5f);
    shader.SetShader(false);
    EXPECT_EQ(shader.GetFloat("_NightAmount"), 1.0f);
    // The complete log in order: accepted calls write nothing, and each swap and refusal writes
    // one line.
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "[BackShader] SetTexture: texture is null / property = _MainTex / shader name = Ovik_Shader/Search",
                  "[BackShader] SwapShader : to Ovik_Shader/Blur",
                  "[BackShader] GetFloat : does not exist property = _NightAmount / shader name = Ovik_Shader/Blur",
                  "[BackShader] SetFloat : does not exist property = _NightAmount / shader name = Ovik_Shader/Blur",
                  "[BackShader] SwapShader : to Ovik_Shader/Search"}));
}

} // namespace
