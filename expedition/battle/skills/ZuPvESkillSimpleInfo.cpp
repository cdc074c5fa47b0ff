/*
 * Flattens a card use into one shared target list at construction and answers questions about the
 * user from the card use itself, with fixed fallbacks when there is none.
 */
#include "expedition/battle/skills/ZuPvESkillSimpleInfo.h"

#include "expedition/session/units/ZuPvECharacter.h"

namespace Duskwarden::PvE {

ZuPvESkillSimpleInfo::ZuPvESkillSimpleInfo() : _listTarget(std::make_shared<UnitList>()) {}

ZuPvESkillSimpleInfo::ZuPvESkillSimpleInfo(std::shared_ptr<ZuPvESimpleUseCardInfo> useCardInfo,
                                           std::function<void()> endCall)
    : _useCardInfo(std::move(useCardInfo)), _listTarget(std::make_shared<UnitList>()), _endCall(std::move(endCall)) {
    // The list is allocated before this check, so p_listTarget() is empty rather than null without
    // a card use.
    if (!_useCardInfo)
        return;
    for (const auto& unit : _useCardInfo->p_target())
        if (unit)
            _listTarget->push_back(unit);
    // Duplicates are not removed: a unit named directly and also through its team is listed twice.
    for (const auto& team : _useCardInfo->p_targetTeam()) {
        if (!team)
            continue;
        for (auto& unit : team->GetCharacters())
            if (unit)
                _listTarget->push_back(std::move(unit));
    }
}

ZuPvESkillSimpleInfo::Unit ZuPvESkillSimpleInfo::p_user() const {
    return _useCardInfo ? _useCardInfo->p_user() : nullptr;
}

ZuE_CARD_TYPE ZuPvESkillSimpleInfo::p_cardType() const {
    return _useCardInfo ? _useCardInfo->p_cardType() : ZuE_CARD_TYPE::NONE;
}

ZuPvETeam::TeamID ZuPvESkillSimpleInfo::p_curTeam() const {
    const auto user = p_user();
    return user ? user->p_teamID : ZuPvETeam::TeamID::RED;
}

// The callback is not cleared, so a second call runs it again.
void ZuPvESkillSimpleInfo::Finish() const {
    if (_endCall)
        _endCall();
}

} // namespace Duskwarden::PvE
