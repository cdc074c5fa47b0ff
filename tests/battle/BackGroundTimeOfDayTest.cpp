// The area picture in a running match, frame by frame on the manual clock:
// the match's day and night event with and without a fight, a blend cut off
// by a cancel, the pictures of an area without night, the result and share
// tints, the shakes coming back to rest, and the restricted-area warning
// refreshed with each area shown.
#include "battle/presentation/background/BackGroundMapEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/config/GlobalConfig.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

using Sequence = BackGroundMapEffect::SequenceBG;

// At this step 50 frames make one second, which is how the frame counts in the tests below turn
// into time.
constexpr float kBackGroundTimeOfDayStep = 0.02f; // one fixed step per frame
// The same area the player starts in, so the warning is already due when the first picture is
// shown.
constexpr int kBackGroundTimeOfDayWarnedArea = 5;

// Runs a real session, background and effect layer against texture and table doubles. Tests call
// the background or the session directly, let frames pass, then read the result from the material,
// the session or the log.
class BackGroundTimeOfDayTest : public ::testing::Test {
protected:
    // The order matters: the texture loader, the area table and the session are in place before
    // the background objects are built, so the first step can already show area 5's picture.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kBackGroundTimeOfDayStep);
        // Area 5's pictures "B3" and "B3N"; area 11 ("C4") and the camp
        // (23, "S1") have no night.
        for (const char* name : {"B3", "B3N", "C4", "S1", "O1"}) pictures[name] = pf::Texture2D::Create(200, 100);
        // Looks the name up in the map on each call, so a test can erase an entry to make that
        // picture missing. A name not in the map gives null.
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            const auto found = pictures.find(name);
            return found == pictures.end() ? nullptr : found->second;
        };
        FieldTypeDB::Model areas;
        for (int code : {5, 11, 23}) {
            FieldTypeData row;
            row.code = code;
            areas.fields.push_back(row);
        }
        // The rows carry nothing but their code.
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(areas), nullptr));
        session = Ingame::InitScenario();
        session->player->currentFieldType = 5;
        session->game->reservedRestrictFieldTypes = {kBackGroundTimeOfDayWarnedArea};
        RegisterAreaAlerts();
        RegisterBackground();
        BuildBackgroundObjects();
        // The instance is fetched only after one step has run. A failed assert below is fatal in
        // SetUp, so the test body is then skipped instead of using a null background.
        engine.Step(kBackGroundTimeOfDayStep);
        background = BackGroundMapEffect::Instance();
        ASSERT_NE(background, nullptr);
        ASSERT_EQ(background->textureDayTime.Get(), pictures["B3"]);
    }
    // The table and the loader live outside the fixture, and the loader holds a pointer to this
    // object, so both are cleared before the fixture goes.
    void TearDown() override {
        Ingame::Destroy();
        GameDB::set_fieldType(nullptr);
        dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
    }

    // Asks the shader for its material afresh each time, because turning the blur on or off
    // changes which shader the picture is drawn with.
    float Value(const char* name) { return background->shader->Material()->GetFloat(name); }
    pf::Color Tint() { return background->shader->Material()->GetColor("_Color"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kBackGroundTimeOfDayStep);
    }

    dw::test::CapturedLog log;
    // Bound while the fixture is constructed, before SetUp runs, so an engine has to be current by
    // then.
    pf::Engine& engine = *pf::Engine::Current();
    std::map<std::string, pf::Texture2D*> pictures;
    Ingame* session = nullptr;
    BackGroundMapEffect* background = nullptr;
};

// The blend runs on the fixed step: 25 frames are 0.5 s, a quarter of the two seconds, so the
// amount should be near 0.25. A search is started first to show that the two run side by side.
TEST_F(BackGroundTimeOfDayTest, NightFallsLinearlyOverTwoSecondsAndThePictureShownTurnsOnlyAtFullNight) {
    background->Search(0.9f, 0.9f); // a walk beside the blend
    session->game->SetNight(true);
    ASSERT_TRUE(background->isBlendingNight);
    struct Point {
        int frames;
        float amount;
    };
    int at = 0;
    // The frame numbers count from the start of the blend, so each round steps only the
    // difference: 25, 25, then 49. The tolerance of 0.011 is just over the 0.01 the amount moves
    // in one step.
    for (const Point p : {Point{25, 0.25f}, Point{50, 0.5f}, Point{99, 0.99f}}) {
        Frames(p.frames - at);
        at = p.frames;
        EXPECT_NEAR(Value("_NightAmount"), p.amount, 0.011f) << "after " << p.frames << " steps";
        EXPECT_EQ(background->GetBackgroundTexture2D(), pictures["B3"]) << "the day picture until full night";
    }
    Frames(3); // 2 s and one fixed step
    EXPECT_FALSE(background->isBlendingNight);
    // Compared exactly, because the blend has to land on 1 and not merely come close to it.
    EXPECT_EQ(Value("_NightAmount"), 1.0f);
    EXPECT_EQ(log.Texts().back(), "[BG] BlendNight [End]");
    EXPECT_EQ(background->GetBackgroundTexture2D(), pictures["B3N"]);
    EXPECT_TRUE(background->wasShownResult) << "the walk went on beside the blend";
    EXPECT_EQ(background->currentSequence, Sequence::None);
}

// The night event must not start a blend while the blur shader is on; the change is caught up with
// when the blur goes off.
TEST_F(BackGroundTimeOfDayTest, NightDuringAFightWaitsForTheBlurToGoOffAndThenComesAtOnce) {
    background->SetBlurEffect(true);
    // Drops the lines logged by the blur itself, so the message looked for below can only come
    // from the night event.
    log.Clear();
    session->game->SetNight(true);
    EXPECT_FALSE(background->isBlendingNight);
    const auto texts = log.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "[OnNightTime] using blur shader"), texts.end());
    // 150 frames are 3 s, longer than a whole blend, so one running unseen would have finished by
    // now.
    Frames(150);
    EXPECT_EQ(background->shader->Material()->GetTexture("_MainTex"), pictures["B3"])
        << "the blur keeps the picture of the fight's start";

    // No frame is stepped before the checks, so the full amount is set inside this call and not
    // reached by blending.
    background->SetBlurEffect(false);
    EXPECT_EQ(Value("_NightAmount"), 1.0f);
    EXPECT_FALSE(background->isBlendingNight);
    EXPECT_EQ(background->shader->Material()->GetTexture("_MainTex"), pictures["B3"]) << "the search shader's day";
}

// A cut blend has to clear its running flag, or the next change of time would not blend. Both ways
// of cutting it are tried.
TEST_F(BackGroundTimeOfDayTest, ABlendCutOffByACancelOrASkipLetsTheNextChangeBlend) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        // Night is set at once and the blend back to day then runs 20 frames, 0.4 s of 2 s,
        // leaving the amount at about 0.8. This also gives the second round the same start as the
        // first.
        background->OnNightTime(false);
        background->OnDayTime(true);
        Frames(20);
        if (cancel) {
            background->CancelSearch();
        } else {
            background->Search(0.9f, 0.9f);
            background->SkipSearch();
        }
        EXPECT_FALSE(background->isBlendingNight);
        const float cutAt = Value("_NightAmount");
        // The bounds around 0.8 show that the blend had begun and that the cut left the amount
        // where it was, without jumping to day or back to night.
        EXPECT_GT(cutAt, 0.5f);
        EXPECT_LT(cutAt, 0.85f);
        background->OnNightTime(true);
        EXPECT_TRUE(background->isBlendingNight);
        // 2.2 s, enough for a whole blend whatever amount it starts from.
        Frames(110);
        EXPECT_EQ(Value("_NightAmount"), 1.0f);
        EXPECT_FALSE(background->isBlendingNight);
    }
}

// The fight holds the sequence, so a search is turned away with an error, while an area change is
// kept and applied later.
TEST_F(BackGroundTimeOfDayTest, DuringAFightASearchIsRefusedAndAnAreaChangeWaitsForTheBlurToGoOff) {
    background->SetBlurEffect(true);
    log.Clear();
    background->Search(0.9f, 0.9f);
    // The whole error list is compared, which works because the log was cleared after the blur
    // went on.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[BackGroundMapEffect.Search] currentSequence is not None == Battle"});
    EXPECT_EQ(background->currentSequence, Sequence::Battle);
    EXPECT_TRUE(background->shader->IsBlurShader());

    background->ChangeBackGround(23, false);
    Frames(30);
    EXPECT_EQ(session->player->currentFieldType, 5) << "the fight's area stays while it lasts";
    EXPECT_EQ(background->textureDayTime.Get(), pictures["B3"]);
    background->SetBlurEffect(false);
    // Taking the blur off does not itself move the player; the waiting change is picked up by the
    // next step.
    EXPECT_EQ(session->player->currentFieldType, 5);
    engine.Step(kBackGroundTimeOfDayStep);
    EXPECT_EQ(session->player->currentFieldType, 23) << "the first fixed step after the blur";
    EXPECT_EQ(background->textureDayTime.Get(), pictures["S1"]);
    Frames(30);
    EXPECT_EQ(background->textureDayTime.Get(), pictures["S1"]) << "applied once";
}

// With no night picture the day picture fills the second texture slot too, so a blend between the
// slots would show no difference.
TEST_F(BackGroundTimeOfDayTest, AnAreaWithoutNightShowsItsDayPictureTwiceAndTheBlurKeepsTheSprite) {
    for (int area : {11, 23}) {
        SCOPED_TRACE(area);
        background->ChangeBackGround(area, false);
        EXPECT_EQ(background->shader->Material()->GetTexture("_SubTex"), background->textureDayTime.Get());
        EXPECT_EQ(background->textureNightTime.Get(), nullptr);
        const pf::Sprite* shown = background->BackGround->GetSprite();
        // Sets the flag directly instead of going through SetNight, so the blur goes on in a night
        // match while the area has no night picture to offer. The sprite must stay the same
        // object.
        session->game->isNight = true;
        background->SetBlurEffect(true);
        EXPECT_EQ(background->BackGround->GetSprite(), shown);
        background->SetBlurEffect(false);
        session->game->isNight = false;
    }
}

// Each tint is called through a member pointer and checked by the values it leaves in the blur
// material.
TEST_F(BackGroundTimeOfDayTest, TheResultTintsAndTheShareScreenSetTheirBlurValues) {
    struct Case {
        const char* name;
        void (BackGroundMapEffect::*tint)();
        Sequence sequence;
        pf::Color color;
        float weight, black;
    };
    for (const Case c : {Case{"dark", &BackGroundMapEffect::SetColorDark, Sequence::Result, {0, 0, 0, 0}, 0, 0.7f},
                         Case{"red", &BackGroundMapEffect::SetColorRed, Sequence::Result, {0.4f, 0.1f, 0.1f, 0}, 1,
                              0.85f}}) {
        SCOPED_TRACE(c.name);
        (background->*c.tint)();
        EXPECT_TRUE(background->shader->IsBlurShader());
        EXPECT_EQ(background->currentSequence, c.sequence);
        EXPECT_EQ(Tint(), c.color);
        EXPECT_FLOAT_EQ(Value("_Weight"), c.weight);
        EXPECT_FLOAT_EQ(Value("_BlackAmount"), c.black);
        // Takes the blur off again so the next tint has to switch it on by itself.
        background->SetBlurEffect(false);
    }

    background->SetColorDark();
    // The share screen trades the two values: the dark tint's black amount of 0.7 becomes 0 and
    // the weight goes from 0 to 0.7. Closing it must restore both and leave the sequence at
    // Result.
    background->OnBlurForClickedSnsButton(true);
    EXPECT_FLOAT_EQ(Value("_Weight"), 0.7f);
    EXPECT_FLOAT_EQ(Value("_BlackAmount"), 0.0f);
    background->OnBlurForClickedSnsButton(false);
    EXPECT_FLOAT_EQ(Value("_Weight"), 0.0f);
    EXPECT_FLOAT_EQ(Value("_BlackAmount"), 0.7f);
    EXPECT_EQ(background->currentSequence, Sequence::Result);

    // Called with the result tint still on, so it has to replace both the sequence and the colour.
    background->GameOver();
    EXPECT_EQ(background->currentSequence, Sequence::GameOver);
    EXPECT_EQ(Tint(), (pf::Color{75.0f / 255.0f, 28.0f / 255.0f, 7.0f / 255.0f, 0.0f}));
}

// Both kinds of shake are cut off by the blur, which must not leave the picture at the offset of
// the moment.
TEST_F(BackGroundTimeOfDayTest, TheBlurPutsAShakenPictureBackAtItsRest) {
    pf::Transform* picture = background->transBackGround.Get();
    ASSERT_EQ(picture->LocalPosition(), GlobalConfig::InitBGPos);
    for (bool custom : {false, true}) {
        SCOPED_TRACE(custom);
        if (custom)
            background->ShakeBG(30, 2.0f, {50, 50, 0});
        else
            background->MoveLeftRight(true);
        // Five frames are enough to move the picture off its rest; without this check the test
        // could pass on a picture that never shook.
        Frames(5);
        EXPECT_NE(picture->LocalPosition(), GlobalConfig::InitBGPos);
        background->SetBlurEffect(true);
        EXPECT_EQ(picture->LocalPosition(), GlobalConfig::InitBGPos);
        background->SetBlurEffect(false);
    }
}

// The siren object follows the area shown: on for the reserved area 5, off for 23, on again on the
// return. No frames are stepped, so the refresh happens within the area change.
TEST_F(BackGroundTimeOfDayTest, EachAreaShownRefreshesTheRestrictedAreaWarning) {
    EffectManager* effects = EffectManager::inst();
    ASSERT_TRUE(effects && effects->sirenObject);
    EXPECT_TRUE(effects->sirenObject->ActiveSelf()) << "the first picture is the warned area";
    background->ChangeBackGround(23, false);
    EXPECT_FALSE(effects->sirenObject->ActiveSelf());
    // An area whose night picture is missing still refreshes the warning.
    pictures.erase("B3N");
    background->ChangeBackGround(kBackGroundTimeOfDayWarnedArea, false);
    EXPECT_TRUE(effects->sirenObject->ActiveSelf());
    // Area 23 had put its day picture in this slot, and a missing night picture does not overwrite
    // it.
    EXPECT_EQ(background->shader->Material()->GetTexture("_SubTex"), pictures["S1"]) << "the camp's stays";
}

TEST_F(BackGroundTimeOfDayTest, TheObserversPictureHasNoNightAndTheRectanglesStepByTheirSize) {
    background->ObserverStartChangeBG();
    EXPECT_EQ(background->textureDayTime.Get(), pictures["O1"]);
    EXPECT_EQ(background->shader->Material()->GetTexture("_SubTex"), pictures["O1"]);
    // The size is that of the 200 by 100 texture made in SetUp.
    EXPECT_EQ(background->GetBackgroundWidth(), 200);
    EXPECT_EQ(background->GetBackgroundHeight(), 100);
    // Column and row are multiplied by the cell size: 2 x 40 gives 80 and 3 x 30 gives 90.
    const pf::Rect cell = BackGroundMapEffect::GetRectPos(2, 3, 40, 30);
    EXPECT_EQ(cell.x, 80.0f);
    EXPECT_EQ(cell.y, 90.0f);
    EXPECT_EQ(cell.width, 40.0f);
    EXPECT_EQ(cell.height, 30.0f);
}

} // namespace
