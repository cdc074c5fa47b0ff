#include "battle/session/registration/SessionRegistrationParts.h"

#include "battle/matching/MatchingLobbyScreens.h"
#include "battle/matching/MatchingTournamentEntry.h"
#include "core/app/Roles.h"

void RegisterMatching() {
    // What the matchmaking socket reaches of the lobby and of the tournament manager.
    dw::ExpectRole<dw::MatchingLobbyScreens>("dw::MatchingLobbyScreens");
    dw::ExpectRole<dw::MatchingTournamentEntry>("dw::MatchingTournamentEntry");
}
