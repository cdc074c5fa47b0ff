// The rewarded advert of the revival on the manual clock: a Finished showing
// reaches the characters' revival once, a skipped one does not (a failed one
// tells the player), a service
// that is not ready (or never answers within the bounded wait) tells the
// player and ends the playback, and a second Play during one is refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/Roles.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "features/characters/CharactersRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/kits/Ads.h"
#include "platform/kits/Kits.h"
#include "settings/AdManager.h"
#include "settings/AdvertReward.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

using pf::kits::ShowResult;

// Plays the revival advert through AdManager against a scripted adverts service, stepping the
// engine by hand and reading the results from three doubles: the loading overlay, the message box
// and a reward that counts its calls. SetUp puts the doubles in place after the characters'
// registration, since the counting reward replaces the one registered there. The tests script the
// service's delays and result first and call Play afterwards.
class AdvertLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override {
        shown = show;
        // Hiding the overlay leaves the count alone, so it tells how often a playback raised it.
        if (show) ++shows;
    }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
    int shows = 0;
};

class CountingReward final : public dw::AdvertReward {
public:
    void RecoverCharacter() override { ++recovered; }
    int recovered = 0;
};

class AdvertRevivalTest : public ::testing::Test {
protected:
    void SetUp() override {
        dwtest::StartInEmptyScene();
        RegisterFeaturesCharacters();
        ASSERT_NE(dw::RoleOf<dw::AdvertReward>(), nullptr) << "the characters play the advert's reward";
        dw::SetRole<dw::AdvertReward>(&reward);
        // The test keeps its own share of the service, so it can change the script between
        // showings.
        ads = std::make_shared<pf::kits::ScriptedAds>();
        pf::kits::Kits::SetAdverts(ads);
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<AdvertLoading>();
        ZuUIManager::Instance().set_p_s_messageBox(box);
        ZuUIManager::Instance().set_p_s_loading(loading);
    }
    // The role points at a member of this fixture, so it is emptied before that member is
    // destroyed.
    void TearDown() override { dw::SetRole<dw::AdvertReward>(static_cast<dw::AdvertReward*>(nullptr)); }

    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(dt);
    }

    pf::Engine engine;
    CountingReward reward;
    std::shared_ptr<pf::kits::ScriptedAds> ads;
    dwtest::RecordingMessageBox* box = nullptr;
    AdvertLoading* loading = nullptr;
};

TEST_F(AdvertRevivalTest, OnlyAFinishedShowingRevives) {
    struct Case {
        ShowResult result;
        int recovered;
    };
    ASSERT_TRUE(AdManager::Instance().Init());
    for (const Case& c : {Case{ShowResult::Finished, 1}, Case{ShowResult::Skipped, 0}, Case{ShowResult::Failed, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        reward.recovered = 0;
        ads->showResult = c.result;
        // Two frames to get ready and three to show make about five, well within the twelve
        // stepped below.
        ads->readyDelayFrames = 2;
        ads->showDelayFrames = 3;
        AdManager& manager = AdManager::Instance();
        const int shows = loading->shows;
        manager.Play();
        EXPECT_EQ(loading->shows, shows + 1);
        EXPECT_TRUE(manager.p_isPlaying()) << "the showing runs";
        // This call comes while the first showing runs. Six calls over the three cases therefore
        // leave three entries in ads->shown.
        manager.Play();
        Frames(12);
        EXPECT_FALSE(manager.p_isPlaying());
        EXPECT_FALSE(loading->shown);
        EXPECT_EQ(reward.recovered, c.recovered);
        // The box is not emptied between cases, so Failed has to stay last: its message would
        // otherwise still be there when a later case expects none.
        EXPECT_EQ(box->shown.empty(), c.result != ShowResult::Failed);
    }
    EXPECT_EQ(ads->initializeCount, 1) << "initialised once";
    EXPECT_EQ(ads->shown, (std::vector<std::string>(3, "rewardedVideoZone"))) << "one showing per Play under way";
}

TEST_F(AdvertRevivalTest, AServiceThatNeverGetsReadyEndsThePlaybackAtTheTimeOut) {
    // At 0.1 s a frame this is 100 s, far beyond the wait, so the service cannot become ready
    // first.
    ads->readyDelayFrames = 1000;
    AdManager& manager = AdManager::Instance();
    ASSERT_TRUE(manager.Init());
    manager.Play();
    // 98 frames make 9.8 s, and the three further down bring it to 10.1 s, so the time out falls
    // between the two checks.
    Frames(98); // just under 10 s
    EXPECT_TRUE(manager.p_isPlaying());
    EXPECT_TRUE(loading->shown);
    Frames(3);
    EXPECT_FALSE(manager.p_isPlaying());
    EXPECT_FALSE(loading->shown);
    ASSERT_EQ(box->shown.size(), 1u);
    // The text holds a backslash and the letter n as two characters, not a line break.
    EXPECT_EQ(box->shown[0].message, "죄송합니다.\\n동영상 시청을 할 수 없습니다.");
    EXPECT_TRUE(ads->shown.empty());
    EXPECT_EQ(reward.recovered, 0);
}

TEST_F(AdvertRevivalTest, ADeviceWithoutTheServiceIsToldAtOnce) {
    ads->supported = false;
    // Init is not called here: Play itself finds the service unsupported, and the service is never
    // initialised.
    AdManager::Instance().Play();
    EXPECT_FALSE(AdManager::Instance().p_isPlaying());
    EXPECT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(ads->initializeCount, 0);
}

} // namespace
