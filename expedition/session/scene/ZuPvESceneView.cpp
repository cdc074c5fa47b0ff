/*
 * Turns the state of an expedition run into one line of text, in a fixed order: search state,
 * field and district, team, battle turn, bag, enemies. It reads straight from the run it is given
 * and keeps nothing between calls. Lists are joined by putting a comma before an entry only when
 * the text so far is not empty, so skipped entries leave no stray comma.
 */
#include "expedition/session/scene/ZuPvESceneView.h"

#include <cstdint>

#include "expedition/battle/ZuPvEBattleController.h"
#include "expedition/battle/ZuPvEBattleData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Format.h"

namespace Duskwarden::PvE {

std::string DescribeExpeditionRun(const ZuPvEGameManager* run) {
    if (!run) return "no run";
    const std::string state = run->p_CurSearchStateKey();
    std::string line = "search=" + (state.empty() ? std::string("-") : state);
    if (run->p_AreaData)
        line += pf::Format(" field={0} district={1}", run->p_SelectedFieldType, run->p_SelectedDistrict());
    else
        line += " field=- district=-";

    line += " team=";
    // No team shows "-", while a team whose three slots hold no unit shows "[]".
    if (!run->myTeam) {
        line += "-";
    } else {
        std::string units;
        using Slot = ZuPvETeam::CharacterID;
        for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) {
            const auto unit = run->myTeam->GetCharacter(slot);
            // The slot number is printed with the unit, so a gap stays visible: if FIRST is
            // absent, the others keep their own numbers.
            if (!unit) continue;
            if (!units.empty()) units += ",";
            units += pf::Format("{0}:{1}:{2}", static_cast<std::int32_t>(slot),
                                static_cast<std::int32_t>(unit->p_Class), unit->p_CurHP());
        }
        line += "[" + units + "]";
    }

    // A battle's turn, while one is on: the view is the only window on the
    // battle that a run without a screen has.
    if (const auto* battle = dynamic_cast<const ZuPvEBattleController*>(run->p_battleController.get()))
        if (const auto& data = battle->p_battleData(); data && data->p_curTurnCount() > 0)
            line += pf::Format(" turn={0}", data->p_curTurnCount());

    // An empty bag still prints "bag=[]", which keeps this part in the line for tests that read
    // it.
    std::string items;
    for (const auto* item : run->p_Bag.GetAllItems()) {
        if (item->IsEmpty()) continue;
        if (!items.empty()) items += ",";
        items += pf::Format("{0}x{1}", item->item, item->quantity);
    }
    line += " bag=[" + items + "]";

    std::string teams;
    for (const auto& team : run->enemies) {
        // A null entry in the enemy list is passed over, as the next steps read through the
        // pointer.
        if (!team) continue;
        if (!teams.empty()) teams += ",";
        teams += pf::Format("{0}@{1:0.0}", team->groupCode, team->p_Position);
    }
    line += " enemies=[" + teams + "]";
    return line;
}

} // namespace Duskwarden::PvE
