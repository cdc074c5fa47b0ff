#pragma once
// One running card use as the skill engine sees it: the played card with its
// chosen targets, the units the card's scripts share as their target list,
// and who to tell when the card use ends.
#include <functional>
#include <memory>
#include <vector>

#include "data/tables/ExpeditionCardDB.h"
#include "expedition/session/units/ZuPvEBattleRecords.h"
#include "expedition/session/units/ZuPvETeam.h"

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuPvESkillSimpleInfo {
public:
    using Unit = std::shared_ptr<ZuPvECharacter>;
    using UnitList = std::vector<Unit>;

    // An empty target list and no card use.
    ZuPvESkillSimpleInfo();
    // The targets are the use's own target units, then every unit (fallen
    // ones too) of each of its target teams, in that order.
    ZuPvESkillSimpleInfo(std::shared_ptr<ZuPvESimpleUseCardInfo> useCardInfo, std::function<void()> endCall);

    const std::shared_ptr<ZuPvESimpleUseCardInfo>& p_useCardInfo() const { return _useCardInfo; }
    // Shared with every script of the card use, never copied.
    const std::shared_ptr<UnitList>& p_listTarget() const { return _listTarget; }
    // The owner of a skill card, else the first target; none without a use.
    Unit p_user() const;
    ZuE_CARD_TYPE p_cardType() const;
    // The user's team; RED without user.
    ZuPvETeam::TeamID p_curTeam() const;

    // Calls the end callback when there is one.
    void Finish() const;

private:
    std::shared_ptr<ZuPvESimpleUseCardInfo> _useCardInfo;
    std::shared_ptr<UnitList> _listTarget;
    std::function<void()> _endCall;
};

} // namespace Duskwarden::PvE
