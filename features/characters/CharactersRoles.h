#pragma once
// What the character screens ask of the modules above them (core/app/Roles.h
// tells how roles work).
#include <cstdint>
#include <string>

#include "data/tables/ExpeditionUnitEnums.h"

namespace dw {

// The expedition's names of its mastery kinds and ranks, which the mastery
// row shows for an expedition unit (played by the expedition's screens).
class CharacterPvEMasteryNames {
public:
    virtual ~CharacterPvEMasteryNames() = default;
    // The icon sprite of the mastery kind.
    virtual std::string IconName(Duskwarden::PvE::ZuE_MASTERY_TYPE masteryType) const = 0;
    // The shown name of the mastery rank.
    virtual std::string RankName(Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE masteryRankType) const = 0;
};

// The expedition's unit popup, which the skills page's expedition buttons
// open on a character's unit (played by the expedition's screens).
class CharacterPvEUnitPopup {
public:
    virtual ~CharacterPvEUnitPopup() = default;
    // Opens the popup without data, then the unit detail of the class at that
    // grade with its combat (true) or passive (false) skill card selected.
    virtual void ShowUnitDetail(std::int32_t classCode, std::int32_t grade, bool selectSkillCombat) = 0;
};

} // namespace dw
