#pragma once
// A set of mate entries filled from the team context: entry `i` shows the
// `i`-th mate of the list the context gave when the view was last filled;
// entries beyond the mates stay hidden and mates beyond the entries are not
// shown. Refreshes touch only the entries in use and find each mate by
// nickname; the picture, the nickname and the order stay as filled.
//
// Decided: a mate the context holds no enemy record of loses the slayer tag.
#include <vector>

#include "platform/engine/Object.h"

class TeamPlayerStatusViewEntry;
namespace Duskwarden::Model {
struct TeamPlayer;
} // namespace Duskwarden::Model

class TeamViewParent {
public:
    TeamViewParent(std::vector<pf::Ref<TeamPlayerStatusViewEntry>> entries,
                   const std::vector<Duskwarden::Model::TeamPlayer>& players);
    virtual ~TeamViewParent() = default;

    void InitPlayer(const std::vector<Duskwarden::Model::TeamPlayer>& players);
    // Every entry in use cleared.
    void Clear();
    // The mates' records of the session's team context (on OnUpdateAllTeamPlayers).
    void UpdateTeamPlayerStatus();
    // The slayer tags from the context's enemy records (on OnEnemyUpdated).
    void UpdateSlayer();
    void UpdateTeamSameField(int myFieldType);

    const std::vector<pf::Ref<TeamPlayerStatusViewEntry>>& Entries() const { return playerViewEntries_; }

protected:
    std::vector<pf::Ref<TeamPlayerStatusViewEntry>> playerViewEntries_;
};
