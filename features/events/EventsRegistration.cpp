#include "features/events/EventsRegistration.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/LeagueRecords.h"
#include "features/events/ZuTournamentManager.h"
#include "battle/matching/MatchingSocketHooks.h"
#include "features/events/ZuVoteManager.h"
#include "lobby/LobbyHooks.h"
#include "core/app/Roles.h"
#include "net/api/NetTournament.h"

namespace {

void SetStartDtm(const pf::DateTime& start) { ZuTournamentManager::Instance().p_startDtm = start; }

void WireVote(dw::LobbyHooks& hooks) {
    hooks.voteManagerSetVotePhaseList = [](const std::vector<Duskwarden::Model::VotePhase>& list) {
        ZuVoteManager::Instance().p_votePhaseList = list;
    };
    hooks.voteManagerGetMiniBannerExpireTime = []() -> std::optional<pf::DateTime> {
        const ZuVoteManager& vote = ZuVoteManager::Instance();
        if (!vote.IsShowMiniBanner()) return std::nullopt;
        return vote.GetMiniBannerExpireTime();
    };
    hooks.voteManagerIsShowVoteView = [] { return ZuVoteManager::Instance().IsShowVoteView(); };
}

void WireTournament(dw::LobbyHooks& hooks) {
    hooks.tournamentManagerIsEnd = [] { return ZuTournamentManager::Instance().IsEnd(); };
    hooks.tournamentManagerGetRemainTimeForOpen = [] {
        return ZuTournamentManager::Instance().GetRemainTimeForOpen().TotalSeconds();
    };
    hooks.tournamentManagerRequestApiSummary = [](std::function<void(bool)> callback) {
        ZuTournamentManager::Instance().RequestApi_Summary([callback = std::move(callback)] {
            if (callback) callback(ZuTournamentManager::Instance().p_summary.has_value());
        });
    };
    hooks.tournamentManagerSelectedMode = [] {
        return static_cast<std::int32_t>(ZuTournamentManager::Instance().p_selectedMode());
    };
    hooks.tournamentManagerSetStartDtm = SetStartDtm;
    // --- the lobby side widgets (lobbywidgets) ---
    hooks.tournamentManagerSummary = [] { return ZuTournamentManager::Instance().p_summary; };
    hooks.zuTournamentManagerIsFinalStage = [] { return ZuTournamentManager::Instance().IsFinalStage(); };
    hooks.zuTournamentManagerSelectedLeagueBorderName = [] {
        return Duskwarden::Model::LeagueBorderExtension::GetName(ZuTournamentManager::Instance().p_selectedLeagueBorder());
    };
    hooks.tournamentManagerGetRemainTimeToString_For_EnterDeadLine = [](bool isElectronicClock) {
        return ZuTournamentManager::Instance().GetRemainTimeToString_For_EnterDeadLine(isElectronicClock);
    };
}

// The tournament's start as the replies carry it.
class EventsNetTournament : public dw::NetTournament {
public:
    void SetStartDtm(const pf::DateTime& when) override { ::SetStartDtm(when); }
};

} // namespace

void RegisterFeaturesEvents() {
    dw::LobbyHooks& hooks = dw::LobbyHooks::Get();
    WireVote(hooks);
    WireTournament(hooks);
    dw::SetRole<dw::NetTournament>(std::make_unique<EventsNetTournament>());
    // The entry names the tournament the player chose; without a summary
    // there is no stage to enter.
    dw::MatchingSocketHooks::Get().tournamentEntryChoice = []() -> std::optional<dw::TournamentEntryChoice> {
        const ZuTournamentManager& manager = ZuTournamentManager::Instance();
        if (!manager.p_summary) return std::nullopt;
        return dw::TournamentEntryChoice{static_cast<std::int32_t>(manager.p_selectedMode()),
                                         static_cast<std::int32_t>(manager.p_selectedLeagueBorder()),
                                         manager.p_summary->stage};
    };
}
