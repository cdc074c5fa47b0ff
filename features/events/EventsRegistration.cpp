#include "features/events/EventsRegistration.h"

#include <vector>

#include "features/events/ZuTournamentManager.h"
#include "features/events/ZuVoteManager.h"
#include "lobby/LobbyHooks.h"
#include "net/Hooks.h"

void RegisterFeaturesEvents() {
    dw::LobbyHooks::Get().voteManagerSetVotePhaseList = [](const std::vector<Duskwarden::Model::VotePhase>& list) {
        ZuVoteManager::Instance().p_votePhaseList = list;
    };
    dw::NetHooks::Get().setTournamentStartDtm = [](const pf::DateTime& start) {
        ZuTournamentManager::Instance().p_startDtm = start;
    };
}
