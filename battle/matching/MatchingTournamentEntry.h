#pragma once
// What the tournament manager is to the matchmaking socket: the choice a
// tournament entry carries. The events' registration sets the player; without
// one, or with no tournament chosen, the entry carries zeros.
#include <cstdint>
#include <optional>

namespace dw {

struct TournamentEntryChoice {
    std::int32_t selectedMode = 0;         // the selected mode
    std::int32_t selectedLeagueBorder = 0; // the selected league border (a LeagueBorder)
    std::int32_t stage = 0;                // the summary's stage
};

class MatchingTournamentEntry {
public:
    virtual ~MatchingTournamentEntry() = default;
    // The selected mode, league border and the summary's stage; none when no
    // tournament is chosen.
    virtual std::optional<TournamentEntryChoice> EntryChoice() = 0;
};

} // namespace dw
