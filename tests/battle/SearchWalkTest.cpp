// The search walk handing over to a real SearchManager, frame by frame on
// the manual clock: the moment of the hand-over at the normal and the slowed
// time scale, one hand-over per walk however the walk ends, a cancel that
// hands nothing over, and a fight begun by the hand-over that keeps the
// picture in its fight state.
#include "battle/presentation/background/BackGroundMapEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/panels/BattleManager.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "data/model/ActionResults.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/battle/BackGroundScene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"

namespace {

using SequenceBG = BackGroundMapEffect::SequenceBG;
using Duskwarden::Model::BattleSearchResultType;

constexpr float kSearchWalkStep = 0.01f; // one fixed step per frame

class SearchWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kSearchWalkStep);
        dwtest::ServeBasicLantern();
        // A server-less match (search time scale 0.9), idle in area 5.
        session = Ingame::InitScenario();
        session->game->mode = 20;
        session->game->gameStatus = GameContext::IngameStatus::Idle;
        session->player->currentFieldType = 5;
        RegisterBackground();
        BuildBackgroundObjects();
        search = pf::SceneObject::Create("SearchManager")->AddComponent<SearchManager>();
        engine.Step(kSearchWalkStep);
        background = BackGroundMapEffect::Instance();
        ASSERT_NE(background, nullptr);
        ASSERT_TRUE(EffectManager::inst() && EffectManager::inst()->lantern);
    }
    void TearDown() override {
        Ingame::Destroy();
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
    }

    // Every call of SearchManager::End writes this line first.
    long HandOvers() const {
        const auto texts = log.Texts();
        return std::count_if(texts.begin(), texts.end(),
                             [](const std::string& line) { return line.rfind("[SearhMgr] End", 0) == 0; });
    }
    bool LanternShown() { return EffectManager::inst()->lantern->gameObject()->ActiveSelf(); }
    float Value(const char* name) { return background->shader->Material()->GetFloat(name); }
    // A search the manager started, as the search button does.
    void StartSearch() {
        search->Search();
        ASSERT_EQ(search->currentSequence, SearchManager::SequenceSearch::Searching);
        ASSERT_EQ(background->currentSequence, SequenceBG::Search);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kSearchWalkStep);
    }

    dw::test::CapturedLog log;
    pf::Engine& engine = *pf::Engine::Current();
    Ingame* session = nullptr;
    SearchManager* search = nullptr;
    BackGroundMapEffect* background = nullptr;
};

TEST_F(SearchWalkTest, TheResultIsHandedOverOnceAtEightyPercentOfTheSecondWalkAndTheLanternStopsThen) {
    struct Case {
        bool slowed;
        float handOver; // 0.7 T + 0.8 x 0.9 T after the search began
    };
    for (const Case c : {Case{false, 1.278f}, Case{true, 1.4697f}}) {
        SCOPED_TRACE(c.slowed);
        // The scales the manager takes while a slowing status effect is on.
        search->searchTimeScale = c.slowed ? 0.9f * SearchManager::SlowSearchFactor : 0.9f;
        search->lanternTimeScale = c.slowed ? 0.9f * SearchManager::SlowLanternFactor : 0.9f;
        log.Clear();
        StartSearch();
        EXPECT_TRUE(LanternShown());
        float t = 0;
        while (HandOvers() == 0 && t < 3) {
            engine.Step(kSearchWalkStep);
            t += kSearchWalkStep;
        }
        EXPECT_NEAR(t, c.handOver, 1.5f * kSearchWalkStep);
        EXPECT_FALSE(LanternShown()) << "the lantern stops with the hand-over";
        EXPECT_FLOAT_EQ(Value("_Duration1"), BackGroundMapEffect::Start_Duration);
        Frames(100);
        EXPECT_EQ(HandOvers(), 1);
        EXPECT_EQ(background->currentSequence, SequenceBG::None);
        EXPECT_EQ(search->currentSequence, SearchManager::SequenceSearch::None);
    }
}

TEST_F(SearchWalkTest, ASkipInTheFirstWalkHandsOverAtOnceAndNoSecondWalkFollows) {
    StartSearch();
    Frames(20); // 0.2 s into a first walk of 0.63 s
    log.Clear();
    background->Interrupt();
    EXPECT_EQ(HandOvers(), 1);
    EXPECT_FALSE(LanternShown());
    for (const char* name : {"_Duration2", "_MovingTime", "_BlendTime"}) EXPECT_EQ(Value(name), 0.0f) << name;
    EXPECT_EQ(background->currentSequence, SequenceBG::Battle) << "the interrupt's fight blur";

    Frames(200);
    EXPECT_EQ(HandOvers(), 1);
    EXPECT_EQ(Value("_Duration2"), 0.0f) << "the second walk never started";
    EXPECT_EQ(background->currentSequence, SequenceBG::Battle);

    // A skip after the hand-over, or outside a search, only logs.
    for (SequenceBG from : {SequenceBG::Battle, SequenceBG::None}) {
        if (from == SequenceBG::None) background->SetBlurEffect(false);
        log.Clear();
        background->SkipSearch();
        EXPECT_EQ(HandOvers(), 0);
        EXPECT_EQ(background->currentSequence, from);
    }
}

TEST_F(SearchWalkTest, ACancelStopsTheWalkWithoutAHandOver) {
    StartSearch();
    Frames(90); // into the second walk
    ASSERT_GT(Value("_Duration2"), 0.0f);
    log.Clear();
    background->CancelSearch();
    Frames(200);
    EXPECT_EQ(HandOvers(), 0);
    EXPECT_FALSE(LanternShown());
    EXPECT_EQ(background->currentSequence, SequenceBG::None);
    EXPECT_FLOAT_EQ(Value("_Duration1"), BackGroundMapEffect::Start_Duration);
    EXPECT_EQ(Value("_Duration2"), 0.0f);
}

TEST_F(SearchWalkTest, AFightBegunByTheHandOverKeepsThePictureInItsFightState) {
    search->searchResultProcess->searchResult->searchResultType = BattleSearchResultType::ENCOUNTER_MONSTER;
    search->searchResultProcess->searchResult->monsterClass = 4;
    StartSearch();
    Frames(250); // past the end of the whole walk
    // The fight view starts its fight with the blur on.
    const BattleManager* fight = BattleManager::Live();
    ASSERT_TRUE(fight && fight->IsBattle());
    EXPECT_EQ(fight->enemyInfo.monsterClass, 4);
    EXPECT_EQ(background->currentSequence, SequenceBG::Battle);
    EXPECT_FALSE(search->IsSearchable()) << "no search during the fight";

    background->SetBlurEffect(false);
    EXPECT_EQ(background->currentSequence, SequenceBG::None);
}

} // namespace
