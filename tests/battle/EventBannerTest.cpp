// The event banners: the queue check every 0.3 s replacing the banner on
// screen, IsPlayingEvent on the wall clock, the placement of solo and team
// modes, the miss and guard markers, the raisers' calls, and a panel
// destroyed while its banners move.
#include "battle/presentation/EventEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/Label.h"
#include "ui/popup/DelegateQueueControl.h"

namespace {

class EventBannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(2);
        engine.Step(kStep);
        session = Ingame::InitScenario();
        RegisterBanners();
        root = pf::SceneObject::Create("EventEffect");
        EventEffect::BuildTemplate(*root);
        engine.Step(kStep);
        banners = EventEffect::inst();
        ASSERT_NE(banners, nullptr);
        ASSERT_EQ(banners->arrEventEffectForm.size(), 5u);
    }
    void TearDown() override { pf::SceneManager::ClearBuildList(); }

    // Game time and wall clock move together.
    void Run(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < steps; ++i) {
            wall.Advance(pf::TimeSpan::FromSeconds(kStep));
            engine.Step(kStep);
        }
    }
    EventEffectUI& Slot(int i) { return *banners->arrEventEffectForm[static_cast<std::size_t>(i)]; }
    bool Shown(int i) { return Slot(i).GetRoot()->ActiveSelf(); }
    pf::Vector3 At(int i) { return Slot(i).GetRoot()->transform()->LocalPosition(); }
    static bool Active(const pf::Ref<pf::SceneObject>& o) { return o.Get() && o.Get()->ActiveSelf(); }

    static constexpr float kStep = 0.02f;
    pf::ManualWallClock wall{pf::DateTime(2026, 12, 30, 1, 0, 0, pf::DateTimeKind::Utc)};
    pf::Engine engine;
    Ingame* session = nullptr;
    pf::SceneObject* root = nullptr;
    EventEffect* banners = nullptr;
};

TEST_F(EventBannerTest, ThreeEventsInOneFrameFollowEachOtherEveryCheck) {
    EXPECT_FALSE(banners->IsPlayingEvent()); // nothing shown and nothing queued
    banners->AddNewEventEffect(EventEffectType::NOISY);
    banners->AddNewEventEffect(EventEffectType::GUN_SHOT_SOUND);
    banners->AddNewEventEffect(EventEffectType::BAN_MAP_SIREN);
    // The first check runs at once.
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(banners->queEventEffect.size(), 2u);
    EXPECT_EQ(Slot(0).eventEffectType, EventEffectType::NOISY);
    EXPECT_TRUE(banners->IsPlayingEvent());

    Run(0.3f); // the first slides out, the second in
    EXPECT_EQ(banners->queEventEffect.size(), 1u);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(Slot(1).eventEffectType, EventEffectType::GUN_SHOT_SOUND);
    ASSERT_EQ(banners->curEffectList.size(), 1u);
    EXPECT_EQ(banners->curEffectList.front(), &Slot(1));

    Run(0.3f);
    // The first slot's exit slide ended at 0.5 s, so the third takes it again.
    EXPECT_TRUE(banners->queEventEffect.empty());
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(Slot(0).eventEffectType, EventEffectType::BAN_MAP_SIREN);
    ASSERT_EQ(banners->curEffectList.size(), 1u) << "the second was sent away";
    EXPECT_EQ(banners->curEffectList.front(), &Slot(0));
    EXPECT_TRUE(banners->IsCheckingQueue());

    Run(0.32f); // the check at 0.9 s finds the queue empty and stops
    EXPECT_FALSE(banners->IsCheckingQueue());
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(0));

    // The third runs its steps: slide 0.2 s, exit 2.5 s after step 1, exit slide 0.2 s.
    Run(2.3f);
    EXPECT_TRUE(Shown(0));
    Run(0.4f);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Slot(0).IsIdle());

    // A later event starts the check again, at once.
    banners->AddNewEventEffect(EventEffectType::NOISY);
    EXPECT_TRUE(banners->IsCheckingQueue());
    EXPECT_TRUE(banners->queEventEffect.empty());
}

TEST_F(EventBannerTest, IsPlayingEventLastsThreeSecondsAfterTheLastDequeue) {
    banners->AddNewEventEffect(EventEffectType::NOISY);
    EXPECT_TRUE(banners->queEventEffect.empty());
    Run(2.96f);
    EXPECT_TRUE(banners->IsPlayingEvent());
    Run(0.06f);
    EXPECT_FALSE(banners->IsPlayingEvent());
    EXPECT_FALSE(Shown(0)); // the banner itself left at about 2.9 s
}

TEST_F(EventBannerTest, BannersStopAtTheirModesPlace) {
    struct Case {
        bool team;
        float x, y;
    };
    for (const Case c : {Case{false, -200.f, -40.f}, Case{true, 300.f, -140.f}}) {
        SCOPED_TRACE(c.team);
        session->game->mode = c.team ? 40 : 20; // TEAM, NORMAL
        banners->AddNewEventEffect(EventEffectType::SCREAM);
        EXPECT_FLOAT_EQ(At(0).x, 1280.f); // enters from the right
        Run(0.22f);
        EXPECT_FLOAT_EQ(At(0).x, c.x);
        EXPECT_FLOAT_EQ(At(0).y, c.y);
        // Scream: 0.2 + 0.2 + 0.15 + 0.5 + 0.2 s plus a frame per entry.
        Run(1.2f);
        EXPECT_FALSE(Shown(0));
    }
}

TEST_F(EventBannerTest, AGuardedHitWithoutDamageShowsMissAndGuard) {
    banners->AddNewEventEffect(EventEffectType::ATTACKED, 0, "Moss", 0, 0, false);
    Run(0.26f);
    EventEffectUI& slot = Slot(0);
    EXPECT_TRUE(Active(slot.miss));
    EXPECT_TRUE(Active(slot.guard));
    EXPECT_EQ(slot.damage.Get()->Text(), "");

    banners->AddNewEventEffect(EventEffectType::ATTACKED, 0, "Moss", 12, 0, true);
    Run(0.32f);
    EventEffectUI& next = Slot(1);
    EXPECT_EQ(next.damage_text, "[b]12[/b]");
    EXPECT_FALSE(Active(next.miss));
    EXPECT_FALSE(Active(next.guard));
}

TEST_F(EventBannerTest, RaisersReachThePanelAndNoneIsIgnored) {
    banners->AddNewEventEffect(EventEffectType::NONE);
    banners->AddNewEventEffect(EventEffectType::NONE, 0, "Moss", 0, 0, true);
    EXPECT_FALSE(banners->IsCheckingQueue());
    EXPECT_FALSE(Shown(0));

    ASSERT_EQ(EventEffect::inst(), banners);
    banners->AddNewEventEffect(EventEffectType::BAN_MAP_SIREN); // as the HUD's countdown raises it
    banners->AddNewEventEffect(EventEffectType::INJURY);        // as the status strip raises a new wound's
    banners->AddNewEventEffect(static_cast<EventEffectType>(7), 0, "Moss", 0, 0, true);
    EXPECT_EQ(Slot(0).eventEffectType, EventEffectType::BAN_MAP_SIREN);
    ASSERT_EQ(banners->queEventEffect.size(), 2u);
    EXPECT_EQ(banners->queEventEffect.back().GetNickName(), "Moss");
}

TEST_F(EventBannerTest, APanelDestroyedMidBannerLeavesNothingRunning) {
    banners->AddNewEventEffect(EventEffectType::INJURY);
    banners->AddNewEventEffect(EventEffectType::ANYONE_DIE, 0, "Moss", 0, 0, true);
    Run(0.1f); // mid-slide
    pf::Destroy(root);
    Run(3.f); // the tweens and steps must not touch the destroyed slots
    EXPECT_EQ(EventEffect::inst(), nullptr);
    EXPECT_EQ(EventEffect::inst(), nullptr) << "the facade's hit banners find no panel";
}

} // namespace
