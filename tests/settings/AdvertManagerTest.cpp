// The rewarded advert over the advert kit's double, frame by frame on the
// manual clock: what Init refuses, a Play before Init or during a playback,
// which showing's end revives or tells the player,
// and a service that never initialises or never gets ready, which ends the
// playback at the time limit with the message and opens playing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/kits/Ads.h"
#include "platform/kits/Kits.h"
#include "settings/AdManager.h"
#include "settings/AdvertReward.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using pf::kits::ShowResult;

// Stands in for the game's side of the reward and only counts the revivals.
class AdvertTestReward final : public dw::AdvertReward {
public:
    void RecoverCharacter() override { ++recovered; }
    int recovered = 0;
};

class AdvertManagerTest : public ::testing::Test {
protected:
    // The empty scene comes first, since the objects below are created in it. The message box and
    // the loading overlay are registered with the UI manager, through which the tests see what the
    // player would.
    void SetUp() override {
        dwtest::StartInEmptyScene();
        dw::SetRole<dw::AdvertReward>(&reward);
        ads = std::make_shared<pf::kits::ScriptedAds>();
        pf::kits::Kits::SetAdverts(ads);
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<dwtest::LoadingStandIn>();
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuUIManager::Instance().set_p_s_loading(loading);
    }
    // The role holds the address of a member of this fixture, so it is cleared before the fixture
    // is destroyed. Otherwise it would point to a dead object in the next test.
    void TearDown() override { dw::SetRole<dw::AdvertReward>(static_cast<dw::AdvertReward*>(nullptr)); }

    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) pf::Engine::Require().Step(dt);
    }
    // Finds the fragment anywhere within a line, so the tests need not repeat whole messages.
    bool Logged(const std::string& fragment) const {
        const auto lines = log.Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    // Members are built in order and destroyed in reverse, so as the first one this outlives the
    // reward and the adverts double. Keep it at the top.
    dw::test::CapturedLog log; // holds the engine
    AdvertTestReward reward;
    std::shared_ptr<pf::kits::ScriptedAds> ads;
    dwtest::RecordingMessageBox* box = nullptr;
    dwtest::LoadingStandIn* loading = nullptr;
};

// Only the first case may start the service; each other case breaks one condition. A refused Init
// also leaves playing closed, which is why p_callablePlayAdRoutine is expected to match the
// result.
TEST_F(AdvertManagerTest, InitStartsTheServiceOnceWithTheSettingsOfTheBuild) {
    struct Case {
        const char* name;
        std::string gameId;
        bool supported;
        bool initialisedBefore;
        bool started;
    };
    const Case cases[] = {
        {"the build's id", AdManager::DefaultGameId, true, false, true},
        {"no id", "", true, false, false},
        {"no service on the device", "123456", false, false, false},
        {"initialised already", "123456", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a manager that was never initialised and a new double, because both keep
        // their state from one Init to the next.
        AdManager::ResetInstanceForTests();
        ads = std::make_shared<pf::kits::ScriptedAds>();
        ads->supported = c.supported;
        pf::kits::Kits::SetAdverts(ads);
        if (c.initialisedBefore) ads->Initialize("other", false);
        // In the last case the double was already initialised once, by the test itself. Counting
        // from here keeps that call from being taken for one by the manager.
        const int before = ads->initializeCount;
        AdManager& manager = AdManager::Instance();
        manager.gameId = c.gameId;
        manager.enableTestMode = true;
        EXPECT_EQ(manager.Init(), c.started);
        EXPECT_EQ(manager.p_callablePlayAdRoutine(), c.started);
        EXPECT_EQ(ads->initializeCount, before + (c.started ? 1 : 0));
        if (c.started) {
            EXPECT_EQ(ads->gameId, c.gameId);
            EXPECT_TRUE(ads->testMode);
            EXPECT_FALSE(manager.Init()) << "a second Init changes nothing";
            EXPECT_EQ(ads->initializeCount, before + 1);
        }
    }
    EXPECT_EQ(std::string(AdManager::DefaultGameId).size(), 6u);
}

// The refusal must be complete: no playback, no overlay and no showing, just one message and a log
// line. The same manager then plays normally after Init, so the early call leaves nothing behind
// that blocks it.
TEST_F(AdvertManagerTest, PlayBeforeInitTellsThePlayerAndShowsNothing) {
    AdManager& manager = AdManager::Instance();
    manager.Play();
    Frames(5, 0.1f);
    EXPECT_FALSE(manager.p_isPlaying());
    EXPECT_FALSE(loading->showing);
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->shown[0].message, AdManager::NOT_READY_KEY);
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_TRUE(Logged("Play before the video advert service was initialised"));

    // Init opens playing.
    ASSERT_TRUE(manager.Init());
    manager.Play();
    Frames(5, 0.1f);
    EXPECT_EQ(ads->shown.size(), 1u);
    EXPECT_EQ(reward.recovered, 1);
}

// Tries a second Play in both phases, first while the service is getting ready and then while the
// advert shows. Neither may queue another showing: in the end there is one showing and one
// revival. The refusal goes to the log only, so the message box stays empty.
TEST_F(AdvertManagerTest, ASecondPlayDuringAPlaybackIsRefusedWithALogLine) {
    AdManager& manager = AdManager::Instance();
    ASSERT_TRUE(manager.Init());
    // The delays stretch both phases over several frames, so that the later Play calls fall inside
    // them.
    ads->readyDelayFrames = 3;
    ads->showDelayFrames = 4;
    manager.Play();
    Frames(1, 0.1f);
    manager.Play();
    EXPECT_TRUE(Logged("this Play is refused"));
    // Stops at the first frame that has a showing, with a bound of 20 frames so that a broken
    // playback fails the check below and does not hang the test.
    for (int i = 0; i < 20 && ads->shown.empty(); ++i) Frames(1, 0.1f);
    ASSERT_EQ(ads->shown.size(), 1u);
    manager.Play(); // while the advert shows
    // Ten frames are more than the show delay of four, so the playback has ended by the checks.
    Frames(10, 0.1f);
    EXPECT_FALSE(manager.p_isPlaying());
    EXPECT_EQ(ads->shown, std::vector<std::string>{"rewardedVideoZone"});
    EXPECT_EQ(reward.recovered, 1);
    EXPECT_TRUE(box->shown.empty());
    EXPECT_TRUE(manager.p_callablePlayAdRoutine());
}

// A skipped advert changes nothing for the player, a failed one brings a message without a
// revival, and a finished one revives without a message. All three run on one manager, so each
// case also needs the one before to have opened playing again.
TEST_F(AdvertManagerTest, OnlyAFinishedShowingRevivesAndOnlyAFailedOneTellsThePlayer) {
    struct Case {
        ShowResult result;
        int recovered;
        std::size_t boxes;
        const char* logged;
    };
    const Case cases[] = {{ShowResult::Skipped, 0, 0, "Video was skipped."},
                          {ShowResult::Failed, 0, 1, "Video failed to show."},
                          {ShowResult::Finished, 1, 0, "Video completed."}};
    AdManager& manager = AdManager::Instance();
    ASSERT_TRUE(manager.Init());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        reward.recovered = 0;
        box->shown.clear();
        ads->showResult = c.result;
        manager.Play();
        // At most 20 * 0.1 = 2 s pass here, well within the time limit, so an end of the playback
        // comes from the advert's result.
        for (int i = 0; i < 20 && manager.p_isPlaying(); ++i) Frames(1, 0.1f);
        EXPECT_FALSE(manager.p_isPlaying());
        EXPECT_EQ(reward.recovered, c.recovered);
        EXPECT_EQ(box->shown.size(), c.boxes);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_TRUE(manager.p_callablePlayAdRoutine()) << "playing is open again";
    }
}

// Both services stall for 100000 frames, far more than the 22 run here. Init still succeeds in
// both cases, so even a service that never initialises is noticed only by the playback's own wait.
TEST_F(AdvertManagerTest, AServiceThatNeverAnswersEndsThePlaybackAtTheTimeLimit) {
    struct Case {
        const char* name;
        int initDelayFrames;
        int readyDelayFrames;
    };
    for (const Case& c : {Case{"never ready", 0, 100000}, Case{"never initialised", 100000, 0}}) {
        SCOPED_TRACE(c.name);
        AdManager::ResetInstanceForTests();
        box->shown.clear();
        ads = std::make_shared<pf::kits::ScriptedAds>();
        ads->initDelayFrames = c.initDelayFrames;
        ads->readyDelayFrames = c.readyDelayFrames;
        pf::kits::Kits::SetAdverts(ads);
        AdManager& manager = AdManager::Instance();
        ASSERT_TRUE(manager.Init());
        manager.Play();
        Frames(1, 0.5f); // the frame the overlay shows
        // The limit is tested from both sides. After these frames 9 s of waiting have passed and
        // the playback must still be on, with the overlay up and no message. The three frames
        // further down bring it to 10.5 s, by which time it must have given up.
        Frames(18, 0.5f); // 9 s of waiting
        EXPECT_TRUE(manager.p_isPlaying());
        EXPECT_TRUE(loading->showing);
        EXPECT_TRUE(box->shown.empty());
        Frames(3, 0.5f);
        EXPECT_FALSE(manager.p_isPlaying());
        EXPECT_FALSE(loading->showing);
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].message, AdManager::NOT_READY_KEY);
        EXPECT_TRUE(ads->shown.empty());
        EXPECT_TRUE(manager.p_callablePlayAdRoutine()) << "playing is open again";
        EXPECT_TRUE(Logged("not ready in time"));
    }
    // Checked after both cases: running into the time limit never earns the reward.
    EXPECT_EQ(reward.recovered, 0);
}

} // namespace
