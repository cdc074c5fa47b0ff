#pragma once
// The set-up the vote screens' tests share: a session against the
// development server (devserver/routes/vote.py), the lobby scene with the UI
// and the events' screens registered, the message box and loading overlay
// as global screens, the sample character table with its skins, and the
// device clock held by the test, set on a season laid out in hours from
// kVoteBegin.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/TournamentRecords.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/events/EventsRegistration.h"
#include "features/events/vote/ZuVoteManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "core/text/LocalizationDB.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "ui/UiRegistration.h"

namespace dwtest {

using VotePhaseType = Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;
using VoteSchedule = Duskwarden::Model::ZuE_VOTE_SCHEDULE_TYPE;

inline const pf::DateTime kVoteBegin(2026, 6, 1, 10, 0, 0, pf::DateTimeKind::Local);

inline Duskwarden::Model::VotePhase VoteRow(VotePhaseType type, double beginHours, double endHours,
                                            VoteSchedule schedule = VoteSchedule::BASIC_VOTE, int safeRank = 0) {
    Duskwarden::Model::VotePhase row;
    row.phaseType = static_cast<std::int32_t>(type);
    row.voteScheduleType = static_cast<std::int32_t>(schedule);
    row.beginDtm = kVoteBegin.AddHours(beginHours);
    row.endDtm = kVoteBegin.AddHours(endHours);
    row.safeRank = safeRank;
    return row;
}

inline Duskwarden::Model::ZuVoteResultCharacter VoteStanding(int characterClass, int rank, int votes,
                                                             VoteSchedule schedule = VoteSchedule::OPEN_LIVE_CUMULATIVE_VOTE,
                                                             VotePhaseType phase = VotePhaseType::PHASE_1) {
    Duskwarden::Model::ZuVoteResultCharacter c;
    c.season = 1;
    c.phase = static_cast<std::int32_t>(phase);
    c.characterClass = characterClass;
    c.voteCount = votes;
    c.scheduleType = static_cast<std::int32_t>(schedule);
    c.rank = rank;
    return c;
}

// A loading overlay that only says whether it is shown.
class VoteLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

class VoteScreenTest : public RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        clock = std::make_unique<pf::ManualWallClock>(kVoteBegin);
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        files["CharacterSkinData.xml"] = ReadSource("content/bundles/lobby_common/tables/CharacterSkinData.xml");
        files["CharacterGradeData.xml"] = ReadSource("content/bundles/lobby_common/tables/CharacterGradeData.xml");
        CoreRoles().Resources().loadTextAsset = [this](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            const auto found = files.find(name);
            if (found == files.end()) return std::nullopt;
            return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
        };
        RegisterUi();
        RegisterFeaturesEvents();
        InstantiateScreensFromRegisteredTemplates();
        CoreRoles().Resources().loadTemplateAsset = [](const std::string& name) {
            return pf::Resources::Load<pf::Template>(name);
        };
        global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<RecordingMessageBox>();
        loading = global->AddComponent<VoteLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        GameDB::set_character(std::make_shared<CharacterDB>(
            pf::FromJson<CharacterDB::Model>(ReadSource("content/metaData/character.json"))));
        LoadShippedTexts();
        SignInFreshUser();
        MarkRequests();
    }
    // The first language of the shipped text database.
    static void LoadShippedTexts() {
        LocalizationDB::localData.clear();
        std::istringstream lines(ReadBundleFile("gametext/GameText.strings.bytes"));
        const std::string separator = "\xE2\x94\x83";
        for (std::string line; std::getline(lines, line);) {
            const std::size_t key = line.find(separator);
            if (key == std::string::npos) continue;
            const std::size_t from = key + separator.size();
            LocalizationDB::localData[line.substr(0, key)] = line.substr(from, line.find(separator, from) - from);
        }
    }
    void TearDown() override {
        dwtest::DevControl(*server, "/_dev/vote/fail", R"({"path": ""})");
        GameDB::Clear();
        LocalizationDB::localData.clear();
        clock.reset();
        RestSessionTest::TearDown();
    }

    static std::string ReadSource(const std::string& path) {
        std::ifstream in(std::string(DW_SOURCE_DIR) + "/" + path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    ZuVoteManager& Vote() { return *ZuVoteManager::Instance(); }
    void SetTickets(int tickets) { ZuPlayerInfo::Instance()->p_user()->voteTicket = tickets; }
    void At(double hours) { clock->Set(kVoteBegin.AddHours(hours)); }
    // Moves the device clock and the engine's game time on together, in
    // quarter-second frames (a frame's game time is bounded by a third).
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds * 4; ++i) {
            clock->Advance(pf::TimeSpan::FromMilliseconds(250));
            engine.Step(0.25f);
        }
    }
    // One second of game time on a held device clock: one refresh of a
    // screen that refreshes once a second.
    void Tick() {
        for (int i = 0; i < 4; ++i) engine.Step(0.25f);
    }
    // Frames until the loading overlay of the last request has gone.
    bool Answered() {
        return StepUntil([&] { return !loading->shown; });
    }
    std::string User() const { return std::to_string(userNum); }

    std::unique_ptr<pf::ManualWallClock> clock;
    std::map<std::string, std::string> files;
    pf::SceneObject* global = nullptr;
    RecordingMessageBox* box = nullptr;
    VoteLoading* loading = nullptr;
};

} // namespace dwtest
