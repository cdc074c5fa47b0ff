// The result screen's player card on the manual clock: its level and bar
// from the researcher level table, the fill through each level gained with
// its sound and flash, and a skip at any moment landing on the end state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/result/IngameUserInfo.h"
#include "data/records/BattleRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ResearchLevelDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/support/SoundTestFixture.h"

namespace {

using Duskwarden::Model::BattleResult;
const std::string kLevelUpFx = "event:/SFX/EffectStatus";
constexpr float kCardStep = 0.02f;

class ResultCard : public soundtest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        InitWith(Event(kLevelUpFx));
        // Level L from 100 x (L - 1) experience on, up to level 10.
        ResearchLevelDB::Model model;
        for (int level = 1; level <= 10; ++level) model.researcherLevels.push_back({level, (level - 1) * 100, {}});
        GameDB::set_researcherLevel(std::make_shared<ResearchLevelDB>(std::move(model)));
        pf::SceneObject* root = pf::SceneObject::Create("UserInfo");
        IngameUserInfo::BuildTemplate(*root);
        card = root->GetComponent<IngameUserInfo>();
        // Level 5 half through, to level 7 a fifth through.
        result.beforeResearcherExp = 450;
        result.researcherExp = 620;
    }
    void TearDown() override {
        GameDB::Clear();
        SoundTest::TearDown();
    }
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kCardStep + 0.5f); ++i) engine.Step(kCardStep);
    }
    std::string Level() const { return card->level->Text(); }
    float Bar() const { return card->silderExp->Value(); }
    bool Flash() const { return card->effectLevelUpBar->ActiveSelf(); }
    bool LevelUpEffect() const { return card->effectLevelUp->ActiveSelf(); }
    int LevelUpSounds() const { return static_cast<int>(Instances(kLevelUpFx).size()); }

    IngameUserInfo* card = nullptr;
    BattleResult result;
};

TEST_F(ResultCard, StartsInvisibleAndAScenarioOrNoResultKeepsItSo) {
    EXPECT_FLOAT_EQ(card->widget->Alpha(), 0.f);
    EXPECT_FLOAT_EQ(Bar(), 0.f);
    card->Init(false, nullptr);
    EXPECT_FLOAT_EQ(card->widget->Alpha(), 0.f);
    card->Init(true, &result);
    EXPECT_FLOAT_EQ(card->widget->Alpha(), 0.f);
    EXPECT_EQ(card->nickName->transform()->LocalPosition().x, IngameUserInfo::tutorialNickNamePos.x);
    card->Init(false, &result);
    EXPECT_FLOAT_EQ(card->widget->Alpha(), 1.f);
    EXPECT_EQ(card->nickName->transform()->LocalPosition().x, IngameUserInfo::basicNickNamePos.x);
}

TEST_F(ResultCard, FromFiveToSevenFillsTwiceWithALevelUpEachThenToTheFinalShare) {
    card->Init(false, &result);
    EXPECT_EQ(Level(), "5");
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(card->leftLevelIcon->SpriteName(), "Icon_Userlevel_01");
    EXPECT_FLOAT_EQ(card->CurrentExpValue(), 0.2f);
    bool done = false;
    card->StartRoutine([](IngameUserInfo* info, bool* flag) -> pf::Routine {
        co_await info->Show();
        *flag = true;
    }(card, &done));

    Advance(0.3f);
    EXPECT_EQ(Level(), "5");
    EXPECT_GT(Bar(), 0.5f);
    EXPECT_EQ(LevelUpSounds(), 0);
    Advance(0.3f); // the first fill to full is over
    EXPECT_EQ(Level(), "6");
    EXPECT_TRUE(Flash());
    EXPECT_EQ(LevelUpSounds(), 1);
    EXPECT_LT(Bar(), 0.5f) << "the bar starts over";
    EXPECT_FALSE(LevelUpEffect());
    Advance(0.5f); // the second
    EXPECT_EQ(Level(), "7");
    EXPECT_EQ(LevelUpSounds(), 2);
    EXPECT_TRUE(LevelUpEffect());
    Advance(0.85f);
    EXPECT_FALSE(done) << "Show waits 0.5 s a level and 1 s";
    Advance(0.1f);
    EXPECT_TRUE(done);
    Advance(0.2f);
    EXPECT_NEAR(Bar(), 0.2f, 1e-6f);
    EXPECT_FALSE(Flash());
    EXPECT_LE(LevelUpSounds(), 2) << "no third level-up (a played sound may be released by now)";
}

// A skip moment and the level-ups played before it.
struct CardSkip {
    float at;
    int soundsBefore;
};

class ResultCardSkip : public ResultCard, public ::testing::WithParamInterface<CardSkip> {};

TEST_P(ResultCardSkip, ShowsTheFinalLevelAndShareAndPlaysNoFurtherLevelUp) {
    const CardSkip c = GetParam();
    card->Init(false, &result);
    card->StartRoutine(card->Show());
    Advance(c.at);
    // Played sounds are released once they end, so only new ones are counted.
    const int atSkip = LevelUpSounds();
    EXPECT_LE(atSkip, c.soundsBefore);
    card->Skip();
    EXPECT_EQ(Level(), "7");
    EXPECT_NEAR(Bar(), 0.2f, 1e-6f);
    Advance(2.5f);
    EXPECT_EQ(Level(), "7");
    EXPECT_NEAR(Bar(), 0.2f, 1e-6f);
    EXPECT_FALSE(Flash());
    EXPECT_LE(LevelUpSounds(), atSkip) << "no level-up after the skip";
}

// Before the first fill, in it, in the second, in the last, after the end.
INSTANTIATE_TEST_SUITE_P(Moments, ResultCardSkip,
                         ::testing::Values(CardSkip{0.f, 0}, CardSkip{0.3f, 0}, CardSkip{0.7f, 1},
                                           CardSkip{1.3f, 2}, CardSkip{3.0f, 2}));

TEST_F(ResultCard, TheTopOfTheTableAndExperienceBeyondItShowAFullBar) {
    struct Case {
        std::int32_t before;
        std::int32_t after;
        const char* level;
        float share;
    };
    const Case cases[] = {
        {450, 450, "5", 0.5f},   // nothing gained
        {400, 400, "4", 1.f},    // exactly on a threshold: the end of the level below
        {0, 0, "1", 0.f},        // no point into the first level
        {850, 880, "9", 1.f},    // the last level the table answers
        {850, 99999, "9", 1.f},  // beyond the last threshold: the top level, full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        result.beforeResearcherExp = c.before;
        result.researcherExp = c.after;
        card->Init(false, &result);
        card->Skip();
        EXPECT_EQ(Level(), c.level);
        EXPECT_NEAR(Bar(), c.share, 1e-6f);
    }
}

} // namespace
