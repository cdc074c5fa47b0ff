/*
 * Derives an observed player's perk, mastery grade and potential icon through shared lookups, and
 * guards the user's chat flag with calls that log it.
 */
#include "data/model/MatchSideRecords.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "data/model/PlayerRecordLookups.h"

namespace Duskwarden::Model {

namespace {
void LogFlag(const char* method, bool flag) {
    ZuLogger::DebugHighlight(std::string("[MyInfoData.") + method + "] this.isChatRestricted = " +
                             (flag ? "True" : "False"));
}
} // namespace

// Index 0 is the main perk, which perkIdList holds first.
const PerkData* PlayerInformation::GetPerkData() const { return player_lookups::PerkRow(perkIdList, 0); }

VeteranGrade PlayerInformation::GetVeteranGradeByWeaponType() const {
    return player_lookups::VeteranGradeOf(weaponVeteranGrades, weaponType);
}

std::string PlayerInformation::GetPotentialSprite() const {
    // The first match wins, so list order decides.
    for (const SkillStatus& status : skillStatusList)
        if (player_lookups::IsPotentialSkill(status.skillId)) return player_lookups::SkillIcon(status.skillId);
    return player_lookups::DefaultPotentialSprite;
}

void MyInfoData::SetChatRestricted(bool restricted) {
    // Stored before logging, so the log shows the new value.
    isChatRestricted = restricted;
    LogFlag("SetChatRestricted", isChatRestricted);
}

bool MyInfoData::GetChatRestricted() const {
    // Reading logs too; frequent polling fills the log.
    LogFlag("GetChatRestricted", isChatRestricted);
    return isChatRestricted;
}

} // namespace Duskwarden::Model
