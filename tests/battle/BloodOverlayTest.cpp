// The blood overlay: each health status's animator state, the heartbeat that
// only a critical status starts, statuses after the game's end, the closing
// panel, and the session's health event and the HUD's slot reaching it.
#include "battle/presentation/effects/BloodEffect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/presentation/registration/PresentationRegistrationParts.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/sound/ZuSoundFx.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/audio/EventInstance.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"

namespace {

using Status = BloodEffect::HealthStatus;

// Builds the overlay alone, in an empty scene, with a session and just enough sound data for the
// heartbeat. The sound manager, game mode, voice language and text hook outlive a test, so
// TearDown resets them.
class BloodOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        // With the manual clock, time moves only when the engine is stepped, so animator and sound
        // states do not depend on how fast the test runs.
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(2);
        engine.Step(kStep);
        // The heartbeat's event, read by the sound manager through the text-asset hook.
        LocalizationDB::voiceLanguage = SupportLanguage::Korean;
        // Just enough for the sound manager: a master list without events, one sound type, and a
        // bank with a single event. That event is far longer than the few short steps a test runs,
        // so a beat that falls silent was stopped and did not simply run out.
        const std::map<std::string, std::string> assets{
            {"Duskwarden_Sound_Korean_Master.strings.bytes", R"({"events": []})"},
            {"SoundTypeData.xml", R"(<SoundTypeData><Entry SoundType="SFX"/></SoundTypeData>)"},
            {"Duskwarden_Sound_Korean_SFX.bytes",
             R"({"events": [{"path": "event:/SFX/EffectStatus", "length": 60000}]})"},
        };
        // The map is captured by value, because the hook is still called after SetUp has returned
        // and its local map is gone. Names outside the map give no data.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [assets](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(name);
            if (it == assets.end()) return std::nullopt;
            return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
        };
        // Must follow the hook and the voice language, since Init loads the sound data through
        // them.
        ZuSoundManager::Instance().Init();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);

        // Made before the overlay, which has to hear this session's health event in the last test.
        session = Ingame::InitScenario();
        RegisterBloodEffect();
        pf::SceneObject* root = pf::SceneObject::Create("BloodEffect");
        BloodEffect::BuildTemplate(*root);
        engine.Step(kStep);
        blood = BloodEffect::inst();
        ASSERT_NE(blood, nullptr);
    }
    void TearDown() override {
        // One test leaves the mode at PLAYEND, and that would make the overlay ignore statuses in
        // the next one.
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        ZuSoundManager::Instance().Clear();
        dwtest::CoreRoles().Resources().loadTextAsset = {};
        LocalizationDB::voiceLanguage = SupportLanguage{};
        pf::SceneManager::ClearBuildList();
    }

    // True only for a valid instance whose state can be read and is neither stopped nor stopping.
    // A beat that is still fading out thus counts as silent, so a test need not wait for the fade
    // to finish.
    static bool Heartbeat() {
        const pf::audio::EventInstance& beat = ZuSoundManager::Instance().p_soundFx()->p_heartBeat();
        pf::audio::PlaybackState state{};
        return beat.IsValid() && beat.GetPlaybackState(state) == pf::audio::Result::OK &&
               state != pf::audio::PlaybackState::Stopped && state != pf::audio::PlaybackState::Stopping;
    }
    bool InState(const char* name) const { return blood->animator->GetCurrentAnimatorStateInfo(0).IsName(name); }

    static constexpr float kStep = 0.02f;
    pf::Engine engine;
    Ingame* session = nullptr;
    BloodEffect* blood = nullptr;
};

// The order of the cases matters, as they share one overlay. Serious follows critical to show that
// the beat stops, and the second critical shows that it can start again. Normal then comes
// straight after critical, so the scratched look must be a real change and not left over from an
// earlier case.
TEST_F(BloodOverlayTest, EachStatusShowsItsStateAndOnlyCriticalBeats) {
    struct Case {
        Status status;
        const char* state;
        bool beat;
    };
    const Case cases[] = {
        {Status::CRITICAL, BloodEffect::State_Critical, true},
        {Status::SERIOUS, BloodEffect::State_Serious, false}, // leaving critical silences it
        {Status::SLIGHT, BloodEffect::State_Slight, false},
        {Status::SCRATCHED, BloodEffect::State_Scratched, false},
        {Status::CRITICAL, BloodEffect::State_Critical, true},
        {Status::NORMAL, BloodEffect::State_Scratched, false}, // normal looks scratched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        blood->SetStatus(c.status);
        // The animator needs a step to enter the new state before it can be checked.
        engine.Step(kStep);
        // The status is stored as given: NORMAL stays NORMAL here even though it shows the
        // scratched state.
        EXPECT_EQ(blood->currentStatus, c.status);
        EXPECT_TRUE(InState(c.state));
        EXPECT_EQ(Heartbeat(), c.beat);
    }
}

TEST_F(BloodOverlayTest, NoneAndUnknownStatusesKeepTheLookAndSilenceTheBeat) {
    // The value 6 stands for a status the overlay has no look for. Each round starts from critical
    // again, so there is both a look to keep and a beat to lose.
    for (const Status odd : {Status::NONE, static_cast<Status>(6)}) {
        SCOPED_TRACE(static_cast<int>(odd));
        blood->SetStatus(Status::CRITICAL);
        engine.Step(kStep);
        ASSERT_TRUE(Heartbeat());
        blood->SetStatus(odd);
        engine.Step(kStep);
        EXPECT_TRUE(InState(BloodEffect::State_Critical));
        EXPECT_FALSE(Heartbeat());
    }
}

// After the end, SLIGHT stops the beat but changes neither the stored status nor the look, so both
// stay critical.
TEST_F(BloodOverlayTest, AfterTheGameEndsAStatusOnlySilencesTheBeat) {
    blood->SetStatus(Status::CRITICAL);
    engine.Step(kStep);
    ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYEND);
    blood->SetStatus(Status::SLIGHT);
    engine.Step(kStep);
    EXPECT_FALSE(Heartbeat());
    EXPECT_EQ(blood->currentStatus, Status::CRITICAL);
    EXPECT_TRUE(InState(BloodEffect::State_Critical));

    // The stored status is already critical, so this also shows that a repeated critical does not
    // bring the beat back.
    blood->SetStatus(Status::CRITICAL);
    EXPECT_FALSE(Heartbeat()) << "a critical status after the end starts nothing";
}

TEST_F(BloodOverlayTest, ClosingThePanelSilencesTheBeat) {
    blood->open();
    engine.Step(kStep);
    blood->SetStatus(Status::CRITICAL);
    engine.Step(kStep);
    ASSERT_TRUE(Heartbeat());
    blood->close();
    // Checked with no step in between: close itself has to silence the beat, not a later update.
    EXPECT_FALSE(Heartbeat());
}

TEST_F(BloodOverlayTest, TheHealthEventAndTheHudsHealthBarReachTheOverlay) {
    // Raise calls its listeners at once, so the status can be read on the next line without a
    // step.
    session->eventManager->OnUpdateHealthStatus.Raise(Status::SERIOUS);
    EXPECT_EQ(blood->currentStatus, Status::SERIOUS);
    RegisterBattleSession();
    pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
    Ingame_Basic::BuildTemplate(*hudRoot);
    // 10 of 100 is 0.1, which the health bar reports as critical. The overlay held SERIOUS until
    // now, so the change can only have come through the HUD.
    hudRoot->GetComponent<Ingame_Basic>()->SetHealth(10, 100); // a tenth left
    EXPECT_EQ(blood->currentStatus, Status::CRITICAL);

    pf::Destroy(blood->gameObject());
    // Destroy takes effect at the end of a frame, so the overlay is gone only after this step.
    engine.Step(kStep);
    // The session outlives the overlay, so the overlay must have dropped its listener; one left
    // behind would be called on a destroyed object.
    session->eventManager->OnUpdateHealthStatus.Raise(Status::SLIGHT); // no one listens any more
    EXPECT_EQ(BloodEffect::inst(), nullptr);
}

} // namespace
