/*
 * Runs the sound manager on in-memory assets, so a test describes its banks and events as strings
 * and then inspects the event instances that result. AddBank, AddStrings and AddTable fill
 * `assets`, the loader installed by SetUp looks names up there, and InitWith fills in a small set
 * before it starts the manager. Frames moves the engine on, and the static helpers read path,
 * state, position and volume from instances. Log output gathers in `lines` and `errors` during the
 * test.
 */
#pragma once
// The sound tests' engine: a manual clock, text assets served from a map
// (banks as the engine's JSON, XML tables), log lines captured, the voice
// language Korean, the settings in a temporary folder.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/log/ZuFirebase.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/audio/EventDescription.h"
#include "platform/audio/RuntimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/TempDir.h"

namespace soundtest {

using pf::audio::EventInstance;
using pf::audio::PlaybackState;

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir / "persistent");
        pf::PlayerPrefs::Reset();
        pf::Time::UseManualClock();
        // The engine starts in a scene of index 0, the start scene, where no
        // effect plays: the tests run in the lobby.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::RegisterScene(1, "LobbyScene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        LocalizationDB::voiceLanguage = SupportLanguage::Korean;
        // The map is searched at each request, so a test can add assets after SetUp, provided they
        // are in before they are asked for. An unknown name gives nullopt, which differs from an
        // asset that is there but empty.
        dwtest::CoreRoles().Resources().loadTextAsset =
            [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            auto it = assets.find(name);
            if (it == assets.end()) return std::nullopt;
            return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
        };
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            // Each line is kept here whatever its level, and errors are kept a second time in
            // `errors`.
            lines.emplace_back(text);
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        // The installed view captures this fixture, so it must go before the fixture does.
        ZuFirebase::SetLineView({});
        LocalizationDB::voiceLanguage = SupportLanguage{};
        pf::SceneManager::ClearBuildList();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::Time::Reset();
    }

    // A bank of the sound table with these events (JSON objects, comma-joined).
    void AddBank(const std::string& name, const std::string& events) {
        // The map is keyed by name, so adding the same bank again replaces it.
        assets[name + ".bytes"] = "{\"events\": [" + events + "]}";
    }
    void AddStrings(const std::string& events = {}) {
        assets["Duskwarden_Sound_Korean_Master.strings.bytes"] = "{\"events\": [" + events + "]}";
    }
    void AddTable(const std::string& entries) {
        assets["SoundTypeData.xml"] = "<SoundTypeData>" + entries + "</SoundTypeData>";
    }
    // The strings bank and one bank "Duskwarden_Sound_Korean_SFX" with these
    // events, then Init.
    void InitWith(const std::string& events) {
        // Replaces a strings bank or sound table added earlier in the test; banks under other
        // names stay.
        AddStrings();
        AddTable(R"(<Entry SoundType="SFX"/>)");
        AddBank("Duskwarden_Sound_Korean_SFX", events);
        manager().Init();
    }
    // `extra` goes in before the closing brace and must bring its own leading comma: path "a",
    // length 500 and extra `, "x": 1` give {"path": "a", "length": 500, "x": 1}.
    static std::string Event(const std::string& path, int lengthMs = 60000, const std::string& extra = {}) {
        return "{\"path\": \"" + path + "\", \"length\": " + std::to_string(lengthMs) + extra + "}";
    }

    ZuSoundManager& manager() { return ZuSoundManager::Instance(); }
    // Four frames at the default step make one second.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    static std::string PathOf(const EventInstance& instance) {
        pf::audio::EventDescription description;
        instance.GetDescription(description);
        return description.Path();
    }
    // An invalid handle or a failed state query counts as silent; any state but Stopped counts as
    // sounding.
    static bool Sounding(const EventInstance& instance) {
        PlaybackState state{};
        return instance.IsValid() && instance.GetPlaybackState(state) == pf::audio::Result::OK &&
               state != PlaybackState::Stopped;
    }
    static int PositionMs(const EventInstance& instance) {
        // Stays -1 if the call writes nothing, which tells that apart from position 0.
        int ms = -1;
        instance.GetTimelinePosition(ms);
        return ms;
    }
    static float VolumeOf(const EventInstance& instance) {
        float volume = -1.0f;
        instance.GetVolume(volume);
        return volume;
    }
    // The live instances of the event at `path`.
    static std::vector<EventInstance> Instances(const std::string& path) {
        std::vector<EventInstance> list;
        pf::audio::RuntimeManager::GetEventDescription(path).GetInstanceList(list);
        return list;
    }
    static std::vector<EventInstance> SoundingOf(const std::string& path) {
        std::vector<EventInstance> list;
        for (const EventInstance& instance : Instances(path))
            if (Sounding(instance)) list.push_back(instance);
        return list;
    }
    bool Logged(const std::string& line) const {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }

    pf::Engine engine;
    dwtest::TempDir dir;
    std::map<std::string, std::string> assets;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

} // namespace soundtest
