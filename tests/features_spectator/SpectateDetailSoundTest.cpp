// The detail view's sounds through the sound facade: each event tag's
// effect sound (none for an effect without a tag), the kill announcement for
// a player's count of 1 to 9 only, a weapon's impact sound just after its
// damage mark (none for an ignored one), and the trap strike's sound a
// second into it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/sound/ZuSoundAnnounce.h"
#include "features/spectator/views/KillEffect.h"
#include "features/spectator/views/PlayerRenderer.h"
#include "features/spectator/views/SimpleEventEffectUI.h"
#include "features/spectator/views/SpectateDetailCenterUI.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/SoundTestFixture.h"

namespace {

using namespace soundtest;
using Duskwarden::Model::FightAddtionalEffect;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

const std::string kHitFx = "event:/SFX/Hit";
const std::string kStatusFx = "event:/SFX/EffectStatus";
const std::string kEventFx = "event:/SFX/EffectEvent";
const std::string kSearchFx = "event:/SFX/Search";
const std::string kKillLine = std::string("event:/Announce/") + ZuSoundAnnounce::DEFAULT_ANNOUNCER + "/alarm_kill";

// Holds the shared way of listening: a test acts on a view, then compares Started() with the
// expected "path@second" entries. The second belongs in the comparison because several effects
// share one event and differ just in where playback begins.
class SpectateDetailSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Started() polls these same five paths, so a further event has to be added both here and
        // in its list; a sound missing from that list would go unnoticed.
        InitWith(Event(kHitFx) + "," + Event(kStatusFx) + "," + Event(kEventFx) + "," + Event(kSearchFx) + "," +
                 Event(kKillLine));
    }
    // The sounds started since the last look, as "path@second".
    std::vector<std::string> Started() {
        // The entries come out grouped by path in the order of the list below, not in the order
        // the sounds began.
        std::vector<std::string> started;
        for (const std::string& path : {kHitFx, kStatusFx, kEventFx, kSearchFx, kKillLine})
            for (const EventInstance& instance : Instances(path)) {
                // Integer division drops the part of a second already played, so a position of
                // 7040 ms still reads "@7".
                const std::string entry = path + "@" + std::to_string(PositionMs(instance) / 1000);
                // The insert succeeds just once per instance id, so a sound still playing from an
                // earlier step is not reported again.
                if (seen_.insert(instance.Id()).second) started.push_back(entry);
            }
        return started;
    }
    // Fills a fresh root object through the view's own template function and hands back the
    // component found on it, so the tests run on the same object tree the template makes.
    template <class T>
    static T* Build(void (*build)(pf::SceneObject&), const char* name) {
        pf::SceneObject* root = pf::SceneObject::Create(name);
        build(*root);
        return root->GetComponent<T>();
    }

private:
    // Grows through the whole test and is never cleared; gtest makes a new fixture per test, so
    // each one starts empty.
    std::set<std::uint64_t> seen_;
};

TEST_F(SpectateDetailSoundTest, EachTagPlaysItsEffectSoundAndAnEffectWithoutATagNone) {
    auto* tags = Build<SimpleEventEffectUI>(&SimpleEventEffectUI::BuildTemplate, "EventTags");
    struct Case {
        FightAddtionalEffect effect;
        std::vector<std::string> sounds;
    };
    // The two broken states play the same event and are told apart by the second alone: 26 for
    // half, 16 for complete.
    const Case cases[] = {
        {FightAddtionalEffect::HALF_BROKEN, {kStatusFx + "@26"}},
        {FightAddtionalEffect::COMPLETE_BROKEN, {kStatusFx + "@16"}},
        {FightAddtionalEffect::WOUND_CHEST, {kEventFx + "@5"}},
        {FightAddtionalEffect::CRITICAL, {}},
        {FightAddtionalEffect::EXAUST_WEAPON, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        // No frame runs between the push and the check, so the sound has to start within Push
        // itself.
        tags->Push(c.effect);
        EXPECT_EQ(Started(), c.sounds);
    }
}

TEST_F(SpectateDetailSoundTest, APlayersKillOfOneToNineIsAnnouncedAndNoOtherKill) {
    auto* kill = Build<KillEffect>(&KillEffect::BuildTemplate, "Kill");
    struct Case {
        int count;
        bool monster;
        std::vector<std::string> sounds;
    };
    // A count n starts the announcement at second n - 1: 3 gives "@2" and 9 gives "@8". Counts 0
    // and 12 lie outside the range, and the last row repeats the valid count 3 with the monster
    // flag, so the flag alone silences it.
    const Case cases[] = {
        {3, false, {kKillLine + "@2"}}, {1, false, {kKillLine + "@0"}}, {9, false, {kKillLine + "@8"}},
        {12, false, {}},                {0, false, {}},                 {3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        kill->Play(c.count, c.monster);
        EXPECT_EQ(Started(), c.sounds);
    }
    kill->Play();
    EXPECT_EQ(Started(), std::vector<std::string>{}) << "the plain form says nothing";
}

TEST_F(SpectateDetailSoundTest, AWeaponsImpactSoundsJustAfterItsMark) {
    pf::SceneObject* root = pf::SceneObject::Create("Enemy");
    PlayerRenderer::BuildTemplate(*root, PlayerRenderer::Side::Enemy);
    auto* figure = root->GetComponent<EnemyPlayerRenderer>();
    struct Case {
        ZuE_WEAPON_TYPE weapon;
        bool ignore;
        std::vector<std::string> sounds;
    };
    // NONE shares second 3 with PUNCH, so a blow without a weapon still sounds. Silence comes from
    // the ignore flag, as the GUN row shows.
    const Case cases[] = {
        {ZuE_WEAPON_TYPE::BOW, false, {kHitFx + "@8"}},
        {ZuE_WEAPON_TYPE::PUNCH, false, {kHitFx + "@3"}},
        {ZuE_WEAPON_TYPE::NONE, false, {kHitFx + "@3"}},
        {ZuE_WEAPON_TYPE::STAB, false, {kHitFx + "@6"}},
        {ZuE_WEAPON_TYPE::GUN, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.weapon));
        figure->SetDamage(3, false, false, c.weapon, c.ignore);
        // Two frames make 0.1 s, still silent; the third reaches 0.15 s and the impact has begun.
        // All cases use the same figure, so a late sound of one would show up in this check of the
        // next.
        Frames(2, 0.05f);
        EXPECT_EQ(Started(), std::vector<std::string>{}) << "the mark shows first";
        Frames(1, 0.05f);
        EXPECT_EQ(Started(), c.sounds);
    }
}

TEST_F(SpectateDetailSoundTest, TheTrapStrikeSoundsASecondIntoItAndEndsAFifthLater) {
    auto* layer = Build<SpectatePlayerEffect>(&SpectatePlayerEffect::BuildTemplate, "Effect");
    layer->OnStartTrapEffect();
    EXPECT_TRUE(layer->Attack_Trap->ActiveSelf());
    // 19 frames make 0.95 s and the two after them 1.05 s, so the checks lie on either side of the
    // one-second point and do not depend on how the float steps add up to exactly 1.0.
    Frames(19, 0.05f);
    EXPECT_EQ(Started(), std::vector<std::string>{});
    Frames(2, 0.05f);
    EXPECT_EQ(Started(), std::vector<std::string>{kSearchFx + "@7"});
    EXPECT_TRUE(layer->Attack_Trap->ActiveSelf());
    // Four more frames bring the strike to 1.25 s, past its end at 1.2 s.
    Frames(4, 0.05f);
    EXPECT_FALSE(layer->Attack_Trap->ActiveSelf());
}

} // namespace
