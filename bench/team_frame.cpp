// A battle frame of a team match with the team HUD live beside a frame of a
// solo match, in the same run, both in the built battle scene: three mates in
// the team status panel whose health changes every half second, and in the
// team players view (its tab shown) each mate's entry with its alert lane fed
// a new alert whenever it has shown the last one, the first mate's revive
// countdown started again when it ends. The solo frame is the same scene with
// the team panels hidden and inert; the difference is what the team HUD costs
// a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/panels/BattlePanelsRegistration.h"
#include "battle/panels/PanelAllTeamPlayers.h"
#include "battle/panels/PanelTeamStatus.h"
#include "battle/panels/TeamAlert.h"
#include "battle/panels/TeamPlayerViewEntries.h"
#include "battle/panels/TeamReviveView.h"
#include "battle/panels/TeamViews.h"
#include "battle/session/BattleSceneBuild.h"
#include "battle/session/BattleSessionRegistration.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "bench/BattleTicker.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ModelEnums.h"
#include "data/model/BattleNotifications.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::PlayMode;
using Duskwarden::Model::TeamAlertType;
using Duskwarden::Model::TeamPlayer;
using Duskwarden::Model::TeamPlayerLog;

constexpr float kFrame = 1.f / 60.f;
constexpr int kScene = static_cast<int>(ZuE_GAMESCENE_TYPE::Ingame);
const std::vector<std::string> kMates = {"Ash", "Fox", "Moss"};

using dwbench::LoadedObjects;

TeamPlayer Mate(const std::string& name, float hp) {
    TeamPlayer mate;
    mate.nickName = name;
    mate.hp = hp;
    mate.totalHp = 100.f;
    return mate;
}

// The battle scene built for a match of `mode`, on the manual clock; in a
// team mode with three mates and the team players view shown.
class BattleFrame {
public:
    explicit BattleFrame(PlayMode mode) {
        pf::SetLogEcho(getenv("DW_BENCH_LOG") != nullptr);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        pf::SceneManager::ClearBuildList();
        RegisterUi();
        RegisterBattleSession();
        RegisterBattlePanels();
        pf::SceneManager::RegisterScene(kScene, "Ingame", BuildBattleScene);
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::PLAYING);
        Ingame* session = Ingame::InitScenario();
        if (mode == PlayMode::TEAM || mode == PlayMode::TEAM_PRIVATE) {
            auto team = std::make_unique<TeamGameContext>(*session->eventManager);
            team_ = team.get();
            session->game = std::move(team);
            for (const std::string& name : kMates) team_->teamPlayers.Set(name, Mate(name, 100));
        }
        session->game->mode = static_cast<int>(mode);
        pf::SceneManager::LoadScene(kScene);
        engine_.Step(kFrame);
        if (team_) ShowTeamEntries();
        engine_.Step(kFrame);
    }
    ~BattleFrame() {
        if (Ingame::inst()) Ingame::Destroy();
        ZuGameManager::Instance().set_p_modeStatus(ZuE_GAME_MODE::NONE);
        pf::SceneManager::ClearBuildList();
    }
    BattleFrame(const BattleFrame&) = delete;
    BattleFrame& operator=(const BattleFrame&) = delete;

    void Frame() {
        if (team_) {
            // Every 30th frame one mate is hit or healed.
            if (frame_ % 30 == 0) {
                const std::string& name = kMates[(frame_ / 30) % kMates.size()];
                hp_ = hp_ > 30.f ? hp_ - 25.f : 100.f;
                team_->UpdateTeamPlayer(std::vector<TeamPlayer>{Mate(name, hp_)});
            }
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                PanelTeamAlert* lane = entries_[i]->Alert();
                if (!lane || !LaneIdle(*lane)) continue;
                TeamPlayerLog log;
                log.alertType = TeamAlertType::Help;
                log.nickName = kMates[i];
                log.desc = kMates[i] + " alert " + std::to_string(frame_);
                entries_[i]->ShowLog(log);
                ++alertsShown_;
            }
            TeamReviveView* revive = entries_.empty() ? nullptr : entries_.front()->ReviveView();
            if (revive && !revive->IsRunning()) {
                entries_.front()->ShowReviveTime(5.f);
                ++countdowns_;
            }
        }
        ++frame_;
        engine_.Step(kFrame);
    }

    // What the team frame had live: three mates shown in the status panel
    // and in the team players view, lanes showing alerts one after another, a
    // countdown that ran to its end at least once.
    int EntriesShown() const {
        int n = 0;
        for (const TeamPlayerViewEntry* entry : entries_)
            if (entry->gameObject()->ActiveInHierarchy()) ++n;
        return n;
    }
    int MatesShown() const {
        PanelTeamStatus* panel = PanelTeamStatus::inst();
        if (!panel || !panel->GetView()) return 0;
        int n = 0;
        for (const auto& entry : panel->GetView()->Entries())
            if (entry && entry->gameObject()->ActiveInHierarchy()) ++n;
        return n;
    }
    long AlertsShown() const { return alertsShown_; }
    long Countdowns() const { return countdowns_; }
    bool TeamPanelShown() const {
        PanelTeamStatus* panel = PanelTeamStatus::inst();
        PanelAllTeamPlayers* players = PanelAllTeamPlayers::inst();
        return (panel && panel->gameObject()->ActiveInHierarchy()) ||
               (players && players->gameObject()->ActiveInHierarchy());
    }

private:
    // A lane whose last alert has slid in and faded out.
    static bool LaneIdle(const PanelTeamAlert& lane) {
        if (!lane.IsDone() || !lane.queueAlert.empty()) return false;
        for (const auto& banner : lane.alertEntries)
            if (banner && banner->gameObject()->ActiveSelf()) return false;
        return true;
    }

    // The HUD's team tab, as the player presses it, and the view's entries:
    // entry i shows mate i of the list the context held.
    void ShowTeamEntries() {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->OnClickTeamPlayers();
        PanelAllTeamPlayers* players = PanelAllTeamPlayers::inst();
        AllTeamView* view = players ? players->GetView() : nullptr;
        if (!view) return;
        for (const auto& entry : view->ViewEntries())
            if (entry) entries_.push_back(entry.Get());
    }

    pf::Engine engine_;
    TeamGameContext* team_ = nullptr;
    std::vector<TeamPlayerViewEntry*> entries_;
    long frame_ = 0;
    float hp_ = 100.f;
    long alertsShown_ = 0;
    long countdowns_ = 0;
};

void BattleFrameTeamHudLive(benchmark::State& state) {
    BattleFrame frame(PlayMode::TEAM);
    const int objects = LoadedObjects();
    for (auto _ : state) frame.Frame();
    if (frame.MatesShown() != PanelTeamStatus::EntryCount)
        state.SkipWithError("the team panel does not show three mates: the frame measured less than the team HUD");
    if (frame.EntriesShown() != PanelAllTeamPlayers::EntryCount)
        state.SkipWithError("the team players view does not show three mates: its entries' lanes and countdown idle");
    // A countdown lasts 5 s and an alert a few: a short run may see one of each.
    if (frame.AlertsShown() <= static_cast<long>(kMates.size()) && state.iterations() > 600)
        state.SkipWithError("the alert lanes stopped: the frame measured idle lanes");
    if (frame.Countdowns() < 2 && state.iterations() > 600)
        state.SkipWithError("the revive countdown never ended: the frame measured a stopped countdown");
    state.counters["objects"] = objects;
    state.counters["alerts"] = static_cast<double>(frame.AlertsShown());
    state.counters["countdowns"] = static_cast<double>(frame.Countdowns());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BattleFrameTeamHudLive)->Unit(benchmark::kMicrosecond);

void BattleFrameSolo(benchmark::State& state) {
    BattleFrame frame(PlayMode::NORMAL);
    const int objects = LoadedObjects();
    for (auto _ : state) frame.Frame();
    if (frame.TeamPanelShown()) state.SkipWithError("the team panel shows in a solo match");
    state.counters["objects"] = objects;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BattleFrameSolo)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
