#pragma once
// A set of mate entries filled from the team context: entry `i` shows the
// `i`-th mate of the list the context gave when the view was last filled;
// entries beyond the mates stay hidden and mates beyond the entries are not
// shown. Refreshes touch only the entries in use and find each mate by
// nickname; the picture, the nickname and the order stay as filled.
//
// Decided: a mate the context holds no enemy record of loses the slayer tag.
#include <string>
#include <vector>

#include "platform/engine/Object.h"

class ItemToolTip;
class TeamPlayerStatusViewEntry;
class TeamPlayerViewEntry;
namespace Duskwarden::Model {
struct TeamPlayer;
struct TeamPlayerLog;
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

// The full entries of the team players view: the base's refreshes, the
// item tooltip in every entry, and the mates' logs and revive countdowns.
//
// Decided: a revive time that is not a number of seconds (a mate's client
// wrote it) is logged and starts nothing; clearing the logs also empties
// each mate's alert lane, so a refilled entry replays nothing stale.
class AllTeamView : public TeamViewParent {
public:
    AllTeamView(std::vector<pf::Ref<TeamPlayerViewEntry>> entries,
                const std::vector<Duskwarden::Model::TeamPlayer>& players, ItemToolTip* tooltip);

    void InitPlayers(const std::vector<Duskwarden::Model::TeamPlayer>& players) { InitPlayer(players); }
    void InitItemTooltip(ItemToolTip* tooltip);
    // To the first entry showing the log's player.
    void ShowTeamPlayerLog(const Duskwarden::Model::TeamPlayerLog& log);
    // The revive countdown of the mate the log names (never the local
    // player), for the seconds its text carries.
    void ShowReviveTime(const Duskwarden::Model::TeamPlayerLog& log);
    // Every entry's lane emptied, and the entry cleared.
    void ClearTeamPlayerLog();

    const std::vector<pf::Ref<TeamPlayerViewEntry>>& ViewEntries() const { return viewEntries_; }
    // Whether the session's local player goes by `nickName`.
    static bool IsLocalPlayer(const std::string& nickName);

private:
    TeamPlayerViewEntry* EntryOf(const std::string& nickName) const;

    std::vector<pf::Ref<TeamPlayerViewEntry>> viewEntries_;
};
