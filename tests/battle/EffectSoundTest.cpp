// The effect layer's sounds through the sound facade: the kill announcer's
// line by count (none past Exterminate, none for monsters), the layer's own
// sounds and their silence while muted (the announcer and the coins sound
// on), a rest asked twice sounding twice, and the coins' sound again on a
// restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/presentation/effects/EffectManager.h"
#include "battle/presentation/effects/ExpEffect.h"
#include "core/sound/ZuSoundAnnounce.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/support/SoundTestFixture.h"

namespace {

using namespace soundtest;

// Checks which sounds the effect layer starts by calling an EffectManager directly and then
// reading the event instances the sound layer reports. One event carries several sounds, told
// apart by where on the timeline an instance starts, so the tests compare positions as well as
// instance counts. A start position can be read until the next frame moves the clock, which is why
// the checks follow the call at once and the loops step a frame at their end.
const std::string kSearchFx = "event:/SFX/Search";
const std::string kStatusFx = "event:/SFX/EffectStatus";
const std::string kKillLine = std::string("event:/Announce/") + ZuSoundAnnounce::DEFAULT_ANNOUNCER + "/alarm_kill";

class EffectSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        InitWith(Event(kSearchFx) + "," + Event(kStatusFx) + "," + Event(kKillLine));
        effects = fxtest::BuildEffectLayer();
        ASSERT_NE(effects, nullptr);
    }

    // The live instances of the event that start at `second` of its timeline
    // (the effect table's entry); read before the clock moves on.
    static int StartedAt(const std::string& path, int second) {
        // The match is exact: second 17 counts instances at 17000 ms, so one that has already
        // played on for a frame is no longer counted.
        int count = 0;
        for (const EventInstance& instance : Instances(path))
            if (PositionMs(instance) == second * 1000) ++count;
        return count;
    }

    // As a fixture member it is constructed before SetUp builds the layer and destroyed after
    // TearDown.
    fxtest::SavedEffectHooks saved;
    EffectManager* effects = nullptr;
};

TEST_F(EffectSoundTest, TheKillAnnouncerSaysTheLineOfTheCountUpToExterminate) {
    struct Case {
        int count;
        bool monster;
        int line; // -1: none
    };
    for (const Case c : {Case{1, false, 0}, Case{9, false, 8}, Case{10, false, -1}, Case{3, true, -1}}) {
        SCOPED_TRACE(c.count);
        // Instances from earlier cases may still be listed, so silence is judged by an unchanged
        // number, not by an empty list.
        const auto before = Instances(kKillLine).size();
        effects->OnStartKillEffect(c.count, c.monster);
        if (c.line < 0) {
            EXPECT_EQ(Instances(kKillLine).size(), before);
        } else {
            EXPECT_EQ(StartedAt(kKillLine, c.line), 1);
        }
        Frames(1);
    }
}

TEST_F(EffectSoundTest, TheLayersOwnSoundsPlayAtTheirTimelinePoints) {
    struct Case {
        const char* what;
        void (*call)(EffectManager&);
        const std::string* path;
        int second;
    };
    const Case cases[] = {
        {"exhaustion", [](EffectManager& e) { e.OnStartExhaust(); }, &kSearchFx, 17},
        {"stance", [](EffectManager& e) { e.OnStartStanceEffect(1.f, 1.f); }, &kSearchFx, 25},
        {"level-up", [](EffectManager& e) { e.OnStartLevelUp(); }, &kStatusFx, 0},
        {"health rest", [](EffectManager& e) { e.OnStartSetRestHp(false); }, &kStatusFx, 4},
        {"stamina rest", [](EffectManager& e) { e.OnStartSetRestSt(true); }, &kStatusFx, 8},
    };
    // The muted call comes first, so the expected 0 and then 1 show that the second call alone
    // made the sound.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        effects->SetMuteSound(true);
        c.call(*effects);
        EXPECT_EQ(StartedAt(*c.path, c.second), 0) << "muted";
        effects->SetMuteSound(false);
        c.call(*effects);
        EXPECT_EQ(StartedAt(*c.path, c.second), 1);
        // Moves this case's instance off its start position before the next case counts.
        Frames(1);
    }
}

TEST_F(EffectSoundTest, AMutedTrapIsSilentWhileTheAnnouncerAndTheCoinsSoundOn) {
    effects->SetMuteSound(true);
    effects->OnStartTrapEffect(3, nullptr);
    // Gives the trap at most 40 frames of 0.05 s, 2 s in all, so a trap that never ends fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 40 && effects->IsPlayingTrap(); ++i) Frames(1, 0.05f);
    EXPECT_FALSE(effects->IsPlayingTrap());
    EXPECT_TRUE(Instances(kSearchFx).empty()) << "no trap sound";

    effects->OnStartKillEffect(2, false);
    EXPECT_EQ(StartedAt(kKillLine, 1), 1);
    effects->OnStartGetExpEffect();
    EXPECT_EQ(StartedAt(kSearchFx, 3), 1);

    effects->SetMuteSound(false);
    // The coins have just sounded on the same event, so the trap's sound has to show as growth
    // over this number.
    const auto before = Instances(kSearchFx).size();
    effects->OnStartTrapEffect(3, nullptr);
    bool heard = false;
    // The trap's sound does not come with the call itself, so the loop looks after each frame and
    // stops at the first new instance.
    for (int i = 0; i < 40 && !heard; ++i) {
        Frames(1, 0.05f);
        heard = Instances(kSearchFx).size() > before;
    }
    EXPECT_TRUE(heard) << "the trap sounds after its hit";
}

TEST_F(EffectSoundTest, ARestAskedTwiceSoundsTwiceAndTheCoinsRestartWithTheirSound) {
    effects->OnStartSetRestHp(true);
    effects->OnStartSetRestHp(true);
    // No frame has run between the two calls, so both instances still stand at 4000 ms.
    EXPECT_EQ(StartedAt(kStatusFx, 4), 2);
    EXPECT_TRUE(effects->RestHp->ActiveSelf());

    ExpEffect& coins = *effects->GoCoin;
    coins.Play();
    // Restarts an effect that is already playing; the second start must add its own instance at
    // 3000 ms and leave the coins playing.
    coins.Play();
    EXPECT_EQ(StartedAt(kSearchFx, 3), 2);
    EXPECT_TRUE(coins.IsPlaying());
    EXPECT_TRUE(coins.gameObject()->ActiveSelf());
}

} // namespace
