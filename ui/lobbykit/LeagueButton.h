#pragma once
// The player's league on the lobby: icon, level mark, name and points, in
// placement "배치중" with the carnivore placement games left of ten, and
// with a running league promotion its gained points and the points the
// next promotion league needs ("MAX" at DRAGON1).
//
// - Points read "XP : n" while the player's own league is a herbivore
//   league (below 26), "RP : n" otherwise, n being the server's point as
//   the league table converts it.
// - The parts are the children "LeagueIcon", "LeagueNumber", "LeagueLabel",
//   "Table_RP" with "Table_RP/Label_RP" and "Table_RP/Label_PromotionRP",
//   unless set on the template; missing ones are logged and skipped. The
//   league data comes through dw::CoreGameTables (ShownLeague,
//   LeaguePointFromServer) and dw::CorePlayerData (CarnivorePlacementGames,
//   LeaguePromotion, PlayerLeague).
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Label;
class Sprite;
class Table;
} // namespace pf::ui

class LeagueButton : public pf::ScriptBehaviour {
public:
    static constexpr int PlacementGames = 10;

    // league: a League value (MOUSE5 1 .. DRAGON1 50).
    void UpdateLeague(int league, int point, bool isAssigningLeague);

    void Awake() override;

    pf::Ref<pf::ui::Table> tableRP;
    pf::Ref<pf::ui::Sprite> leagueIcon;
    pf::Ref<pf::ui::Sprite> leagueNumber;
    pf::Ref<pf::ui::Label> leagueLabel;
    pf::Ref<pf::ui::Label> leagueRP;
    pf::Ref<pf::ui::Label> leaguePromotionRP;
};
