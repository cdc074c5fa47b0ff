#pragma once
// What the quest screen's pass page (ZuUIL_QuestPart_Zovuza) is to the season
// pass manager, which sits below it: the page that shows the running
// episode's points and paid state between two openings of the quest screen.
// The manager hands it every newer record of the running episode it stores
// (a pass reward claimed, a quest claim's points, a fetched list), so the
// page's badge, bar and paid state follow on its next redraw without asking
// the server again.
//
// The quest screen's module plays it (set in its registration). Without a
// player, or while no quest screen exists, the record is only stored by the
// manager.
#include "data/records/ZovuzaPassRecords.h"

namespace dw {

class PassQuestPage {
public:
    virtual ~PassQuestPage() = default;
    // The page's p_ismPassProgress becomes the record, when the quest screen
    // exists; otherwise nothing happens. Called before the manager clears its
    // running pass for a stopped record, so the page sees the stop too.
    virtual void SetIsmPassProgress(const Duskwarden::Model::ZovuzaPassProgress& progress) = 0;
};

} // namespace dw
