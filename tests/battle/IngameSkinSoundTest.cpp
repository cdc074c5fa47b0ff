// The opponent's picture's sounds through the sound facade: the opponent's
// attack voice, the landing's sound (miss, critical or the player's hit
// line) and the player's death line, with and without the developer's
// `test` flag; the player's strike's landing sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/panels/BattleCharacter.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/presentation/BattlePresentationRegistration.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/sound/ZuSoundVoice.h"
#include "data/model/EnemyRecords.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "tests/support/SoundTestFixture.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using namespace soundtest;
using namespace Duskwarden::Model;

// Skins 1001 and 1002 are both Zividu's: the player speaks the line set
// "Zividu_Lobby", the opponent the character's own.
const std::string kVoiceMine = "event:/Character/Voice/001.Zividu/Zividu_Lobby";
const std::string kVoiceTheirs = "event:/Character/Voice/001.Zividu/Zividu";
const std::string kHitFx = "event:/SFX/Hit";
// The frame length of Run. A sound is looked at within one such frame of its start, so a voice
// begun at 4000 ms is still read near 4010 ms and its whole second stays 4.
constexpr float kHeardStep = 0.01f;

// Equality takes in both the path and the second, so comparing two lists of these checks which
// sounds came, from which point, in what order and how many.
struct Heard {
    std::string path;
    int second; // where on its timeline it started: the situation or the effect's point
    bool operator==(const Heard& other) const { return path == other.path && second == other.second; }
};
// GoogleTest finds this by its name and argument type and uses it to print a failed comparison.
void PrintTo(const Heard& h, std::ostream* out) { *out << h.path << " @" << h.second; }

class IngameSkinSound : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Gives a skin's thousands as its character: 1001 and 1002 both become 1. A skin below
        // 1000 has no character.
        dwtest::CoreRoles().Player().characterNumOfSkin = [](int skin) {
            return skin / 1000 > 0 ? std::optional<int>(skin / 1000) : std::nullopt;
        };
        InitWith(Event(kVoiceMine) + "," + Event(kVoiceTheirs) + "," + Event(kHitFx));
        RegisterBattleSession();
        RegisterBattlePanels();
        RegisterBattlePresentation();
        Ingame* session = Ingame::InitScenario();
        ASSERT_NE(session, nullptr);
        session->player->fieldCharacter->activeCharacterSkinType = 1001;
        // Matches the last part of kVoiceMine. Skins 1001 and 1002 give the same character, so
        // this name is what sets the player's voice apart from the opponent's.
        session->player->fieldCharacter->voiceName = "Zividu_Lobby";
        pf::Instantiate(pf::Resources::Load<pf::Template>("UI/BattleCharacter"));
        // Walks up from the renderer's object to the root, because an object counts as active in
        // the scene only when its ancestors are active too.
        for (pf::Transform* t = BattleCharacter::inst()->skinRendererObject->transform(); t; t = t->parent())
            t->gameObject()->SetActive(true);
        engine.Step(kHeardStep);
        renderer = BattleCharacter::inst()->skinRendererObject->GetComponent<IngameSkinRenderer>();
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The session may be missing if SetUp stopped at an assertion, so it is destroyed only
        // when there is one.
        if (Ingame::inst()) Ingame::Destroy();
        dwtest::CoreRoles().Player().characterNumOfSkin = nullptr;
        SoundTest::TearDown();
    }

    // Notes every sound begun since the last look: the player's voice
    // channel (the opponent's voice is a character line too) and the hit
    // effects.
    void Listen() {
        const EventInstance own = manager().p_soundVoice()->p_character();
        // The channel keeps its instance over many frames, so a voice is noted only when the
        // instance differs from the last one seen.
        if (own.IsValid() && !(own == lastVoice)) {
            heard.push_back({PathOf(own), PositionMs(own) / 1000});
            lastVoice = own;
        }
        // Several effects can exist at once, so each instance is remembered. The memory outlives a
        // test's single case: clearing `heard` does not bring an earlier case's effect back.
        for (const EventInstance& fx : Instances(kHitFx))
            if (std::find(seenFx.begin(), seenFx.end(), fx) == seenFx.end()) {
                seenFx.push_back(fx);
                heard.push_back({kHitFx, PositionMs(fx) / 1000});
            }
    }
    void Run(float seconds) {
        // The added half rounds to the nearest frame count: 1.05 s gives 105 frames even if the
        // division comes out slightly below.
        for (int i = 0; i < static_cast<int>(seconds / kHeardStep + 0.5f); ++i) {
            engine.Step(kHeardStep);
            Listen();
        }
    }
    static BattleUserInfo Opponent() {
        EnemyInfomation enemy;
        enemy.userNickname = "Moss";
        enemy.activeCharacterSkinType = 1002;
        return BattleUserInfo(enemy);
    }
    // The values are filled in by position, and critical stands before missed there, the reverse
    // of the parameter order. The other members are the same for each case.
    static BattleManager::AttackResultAttributes Outcome(bool missed, bool critical, bool dead) {
        return {12, true, false, critical, missed, dead, false, true, ZuE_WEAPON_TYPE::BLADE};
    }

    IngameSkinRenderer* renderer = nullptr;
    std::vector<Heard> heard;
    EventInstance lastVoice;
    std::vector<EventInstance> seenFx;
};

// Each case plays a whole attack and compares the full list, so the attack voice must come before
// the landing and the death line last. With the flag set, the same deadly critical leaves the
// death line alone.
TEST_F(IngameSkinSound, TheOpponentsAttackSpeaksLandsAndDiesAndTheTestFlagKeepsOnlyTheDeath) {
    const Heard attack{kVoiceTheirs, 4}, myHit{kVoiceMine, 5}, myDeath{kVoiceMine, 6};
    const Heard miss{kHitFx, 0}, critical{kHitFx, 1};
    struct Case {
        const char* what;
        bool test, missed, critical, dead;
        std::vector<Heard> sounds;
    };
    const Case cases[] = {
        {"a plain hit", false, false, false, false, {attack, myHit}},
        {"a miss", false, true, false, false, {attack, miss}},
        {"a deadly critical", false, false, true, true, {attack, critical, myDeath}},
        {"test, deadly", true, false, true, true, {myDeath}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        pf::RoutineHandle run = renderer->EnemyAttack(Opponent(), Outcome(c.missed, c.critical, c.dead), c.test);
        ASSERT_TRUE(run);
        // Notes what the call itself began, before a frame passes.
        Listen();
        Run(1.05f);
        EXPECT_FALSE(run.IsRunning());
        EXPECT_EQ(heard, c.sounds);
    }
}

// The landing is pinned between 0.70 s and 0.75 s after the call: silent up to the first, exactly
// one sound by the second. A plain hit is heard in the opponent's voice, since here the opponent
// is the one struck.
TEST_F(IngameSkinSound, ThePlayersStrikeLandsWithTheMissTheCriticalOrTheOpponentsHitLine) {
    struct Case {
        const char* what;
        bool missed, critical;
        Heard sound;
    };
    const Case cases[] = {
        {"a miss", true, false, {kHitFx, 0}},
        {"a critical", false, true, {kHitFx, 1}},
        {"a plain hit", false, false, {kVoiceTheirs, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        pf::RoutineHandle hit = renderer->Hit(Opponent(), Outcome(c.missed, c.critical, false));
        ASSERT_TRUE(hit);
        Run(0.7f);
        EXPECT_TRUE(heard.empty()) << "the strike sounds when it lands";
        Run(0.05f);
        EXPECT_EQ(heard, std::vector<Heard>{c.sound});
    }
}

} // namespace
