// One frame of a spectated match releasing 32 due actions, the most a frame
// releases, through the play clock's queue to the default view (its live log
// shown), beside the same 32 actions handed straight to the view's handler in
// a bare loop followed by the same frame with nothing queued, in the same run. The difference is what
// the way from a reply to the view costs: the queue's copy and sorting-out of
// due actions, the model's update of the kinds it follows and the hub's
// dispatch. The log's redraw of its 22 rows is in both.
//
// Counters: ReleaseFrame's "ratio_to_bare" is its time per frame over
// BareHandlers' median (0 when that was filtered out); "lines" the log lines
// one frame writes (the same in both, or the release stops: the two would
// not compare).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/BaselineRuns.h"
#include "core/text/LocalizationDB.h"
#include "data/model/MatchSideRecords.h"
#include "data/model/SpectatorRecords.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorQueueManager.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectateLogPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/SampleTables.h"

namespace {

using Duskwarden::Model::BattleActionSet;
using Duskwarden::Model::BattleActionType;
using Duskwarden::Model::UnitInfo;

constexpr float kReleaseFrame = 1.f / 60.f;
// A reply of as many due actions as a frame releases: the queue hands them
// all to the view in the frame and nothing waits for the next.
constexpr std::size_t kReleaseActions = SpectatorQueueManager::RELEASE_PER_FRAME;
// A match some minutes in: the log holds as many lines as it keeps, so each
// new line also drops its oldest.
constexpr std::size_t kReleaseHistory = SpectateLogPanel::MAX_LOG_LINES;
// A frame's lines are counted on an empty log, which must hold them all.
static_assert(kReleaseActions < SpectateLogPanel::MAX_LOG_LINES);
constexpr std::int64_t kReleaseFirstMs = 300000;

dwbench::BaselineRuns bareRuns;
// The lines a bare frame writes (0 when that was filtered out).
std::size_t bareLines = 0;

// The narrated kinds of a match in turn: a trap of the sample items, a
// sample skill, wild animals of the island, players 11 to 14.
std::vector<BattleActionSet> ReleaseActions() {
    std::vector<BattleActionSet> actions;
    for (int i = 0; actions.size() < kReleaseActions; ++i) {
        BattleActionSet a;
        a.time = kReleaseFirstMs + i * 10;
        a.fieldType = 1 + i % 3;
        const std::int64_t actor = 11 + i % 4;
        const std::int64_t other = 11 + (i + 1) % 4;
        switch (i % 8) {
        case 0:
            a.battleActionType = BattleActionType::HACKING;
            a.myInfo = UnitInfo{actor, 0};
            break;
        case 1:
            a.battleActionType = BattleActionType::KILL_CHARACTER;
            a.myInfo = UnitInfo{actor, 0};
            a.enemyInfoList = {UnitInfo{other, 0}};
            break;
        case 2:
            a.battleActionType = BattleActionType::KILL_MONSTER;
            a.myInfo = UnitInfo{actor, 0};
            a.enemyInfoList = {UnitInfo{0, 1}};
            break;
        case 3:
            a.battleActionType = BattleActionType::MONSTER_APPEAR;
            a.monsterFieldTypeMap = {{1, 1}, {2, 2}};
            break;
        case 4:
            a.battleActionType = BattleActionType::ITEM_USE;
            a.myInfo = UnitInfo{actor, 0};
            a.subParam1 = "71001";
            break;
        case 5:
            a.battleActionType = BattleActionType::FIELD_SOUND;
            a.subParam1 = std::to_string(1 + i % 3);
            break;
        case 6:
            a.battleActionType = BattleActionType::FIELD_EFFECT;
            a.myInfo = UnitInfo{actor, 0};
            a.skillId = 2001;
            a.subParam1 = "12.5";
            break;
        default:
            a.battleActionType = BattleActionType::UNLOCK_MAP;
            a.myInfo = UnitInfo{actor, 0};
            break;
        }
        actions.push_back(std::move(a));
    }
    return actions;
}

// The spectated match with its default view shown: the engine on the manual
// clock, the sample tables, four players, pictures by name (one texture
// each, kept), the panel made and opened.
class ReleaseStage {
public:
    ReleaseStage() {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "Observer", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        dwtest::CoreRoles().Resources().loadTexture = [this](const std::string& name, bool) -> pf::Texture* {
            return Picture(name);
        };
        dwtest::CoreRoles().Resources().loadTexture2D = [this](const std::string& name, bool) -> pf::Texture2D* {
            return Picture(name);
        };
        RegisterFeaturesSpectator();
        DecodeSampleTables({"field", "monster", "item", "skill"});
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"observer_log_002", "{0} burnt out"},
                 {"observer_log_005", "{0} killed {1}"},
                 {"observer_log_006", "{0} cast {1}"},
                 {"observer_log_007", "{0} set {2} in {1}"},
                 {"observer_log_008", "{0} hacked {1}"},
                 {"observer_log_009", "{0} unlocked the map"},
                 {"observer_log_010", "noise in {0}"},
                 {"observer_log_011", "a scream in {0}"},
                 {"observer_log_012", "gunfire in {0}"},
                 {"observer_log_014", "{0} appeared"},
             })
            LocalizationDB::localData.Set(key, text);
        Duskwarden::Model::MyInfoData record;
        record.mode = static_cast<std::int32_t>(Duskwarden::Model::PlayMode::RANK);
        for (auto [num, nick] : {std::pair{11, "Ann"}, {12, "Bob"}, {13, "Cid"}, {14, "Dee"}}) {
            Duskwarden::Model::PlayerInformation p;
            p.userNum = num;
            p.userNickname = nick;
            p.skinType = 1000 + num;
            record.observerPlayers.push_back(p);
        }
        Spectator::Update(record, false);
        pf::SceneObject* root = pf::SceneObject::Create("SpectatorDefaultPanel");
        SpectatorDefaultPanel::BuildTemplate(*root);
        panel_ = root->GetComponent<SpectatorDefaultPanel>();
        panel_->open();
        Frame();
        actions_ = ReleaseActions();
    }
    ~ReleaseStage() {
        queue_.reset();
        Spectator::Destroy();
        Frame();
        dwtest::CoreRoles().Resources().loadTexture = nullptr;
        dwtest::CoreRoles().Resources().loadTexture2D = nullptr;
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    ReleaseStage(const ReleaseStage&) = delete;
    ReleaseStage& operator=(const ReleaseStage&) = delete;

    bool Ready() const { return panel_ && panel_->logPanel && panel_->logPanel->gameObject()->ActiveInHierarchy(); }
    void MakeQueue() { queue_ = std::make_unique<SpectatorQueueManager>(); }
    SpectatorDefaultPanel& panel() { return *panel_; }
    std::size_t Lines() const { return panel_->logPanel->logs.size(); }

    void Frame() { pf::Engine::Current()->Step(kReleaseFrame); }
    // The log emptied, to count what one frame writes into it.
    void ClearLog() { panel_->logPanel->logs.clear(); }
    // A reply whose actions are all due, then the frame that releases them.
    void ReleaseFrame() {
        queue_->Enqueue(actions_, true, static_cast<double>(kReleaseFirstMs + 10 * kReleaseActions));
        Frame();
    }
    // The same actions straight to the view's handler, then the same frame.
    void BareFrame() {
        for (const BattleActionSet& action : actions_) panel_->ReceiveMessage(action);
        Frame();
    }

private:
    pf::Texture2D* Picture(const std::string& name) {
        std::unique_ptr<pf::Texture2D>& kept = pictures_[name];
        if (!kept) {
            kept = std::make_unique<pf::Texture2D>(4, 4);
            kept->SetName(name);
        }
        return kept.get();
    }

    pf::Engine engine_;
    std::map<std::string, std::unique_ptr<pf::Texture2D>> pictures_;
    SpectatorDefaultPanel* panel_ = nullptr;
    std::unique_ptr<SpectatorQueueManager> queue_;
    std::vector<BattleActionSet> actions_;
};

// Lines one frame writes, counted on an emptied log, then the log filled to
// the history a timed frame starts with.
std::size_t ReleaseLinesOfFrame(ReleaseStage& stage, bool throughQueue) {
    const auto frame = [&] { throughQueue ? stage.ReleaseFrame() : stage.BareFrame(); };
    stage.ClearLog();
    frame();
    const std::size_t lines = stage.Lines();
    while (stage.Lines() < kReleaseHistory && lines > 0) frame();
    return lines;
}

void BareHandlers(benchmark::State& state) {
    ReleaseStage stage;
    if (!stage.Ready()) {
        state.SkipWithError("the default view's live log is not shown");
        return;
    }
    // Warm: the history full, every picture made once.
    for (std::size_t i = 0; i * kReleaseActions < 2 * kReleaseHistory; ++i) stage.BareFrame();
    const std::size_t lines = ReleaseLinesOfFrame(stage, false);
    if (lines == 0) {
        state.SkipWithError("the view wrote nothing to its live log");
        return;
    }
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.BareFrame(); });
    bareRuns.Add(state.iterations(), perFrame);
    bareLines = lines;
    state.counters["lines"] = static_cast<double>(lines);
}

void ReleaseFrame(benchmark::State& state) {
    ReleaseStage stage;
    if (!stage.Ready()) {
        state.SkipWithError("the default view's live log is not shown");
        return;
    }
    stage.MakeQueue();
    for (std::size_t i = 0; i * kReleaseActions < 2 * kReleaseHistory; ++i) stage.ReleaseFrame();
    const std::size_t lines = ReleaseLinesOfFrame(stage, true);
    if (lines == 0) {
        state.SkipWithError("the queue released nothing to the view");
        return;
    }
    if (bareLines > 0 && lines != bareLines) {
        state.SkipWithError("the queue handed the view other lines than the bare loop");
        return;
    }
    const double perFrame = dwbench::TimedLoop(state, [&stage] { stage.ReleaseFrame(); });
    const double bare = bareRuns.Median();
    state.counters["ratio_to_bare"] = bare > 0 ? perFrame / bare : 0;
    state.counters["lines"] = static_cast<double>(lines);
}

} // namespace

BENCHMARK(BareHandlers)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReleaseFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
