/*
 * Turns a ban reply into display text, one text for banned play modes and one for banned
 * characters grouped by mode. Names come from the game tables role through small helpers that
 * still return a string when the role is missing, and the two methods only read the reply's lists.
 */
#include "net/api/CharacterBanListResult.h"

#include <algorithm>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "net/api/NetGameTables.h"
#include "core/app/Roles.h"

using namespace Duskwarden::Model;

namespace {

std::string PlayModeName(int mode) {
    const auto* tables = dw::RoleOf<dw::NetGameTables>();
    return tables ? tables->PlayModeName(mode) : std::string();
}

std::string CharacterName(int characterClass) {
    const auto* tables = dw::RoleOf<dw::NetGameTables>();
    return tables ? tables->CharacterName(characterClass) : std::string();
}

// Falls back to digits when the tables or the name are missing, so class 105 gives "105" and the
// text key built from it is never left without its last part.
std::string UnitClassName(int unitClass) {
    if (const auto* tables = dw::RoleOf<dw::NetGameTables>())
        if (auto name = tables->UnitClassName(unitClass)) return *name;
    return std::to_string(unitClass); // an enumeration value without a name prints as its digits
}

bool HasMode(const CharacterBan& ban, int mode) {
    return std::find(ban.battleModeList.begin(), ban.battleModeList.end(), mode) != ban.battleModeList.end();
}

} // namespace

std::string CharacterBanListResult::GetModeBanDesc() const {
    std::string text;
    for (const GameModeStatus& entry : gameStatusBanList) {
        // Only entries that are both set to BAN and not yet expired are listed.
        if (entry.status != GameStatus::BAN || entry.IsExpired()) continue;
        if (!text.empty()) text += ", ";
        text += PlayModeName(entry.mode);
    }
    return text;
}

std::string CharacterBanListResult::GetCharacterBanDesc(int enterCharacterClass) const {
    if (characterBanList.empty()) return {};
    // Collects each mode once, in the order first met: bans with modes 2, 5 and then 5, 1 give 2,
    // 5, 1, which is also the order of the lines.
    std::vector<int> modes;
    for (const CharacterBan& ban : characterBanList)
        for (int mode : ban.battleModeList)
            if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);

    std::string text;
    for (int mode : modes) {
        const std::string modeName = PlayModeName(mode);
        // Tested before anything is appended, so a mode without a name leaves no half-written
        // line.
        if (modeName.empty()) {
            ZuLogger::LogError("[CharacyerApi.CharacterBanListResult.GetDesc] modeName is null");
            continue;
        }
        text += modeName;
        text += " : ";
        std::vector<const CharacterBan*> bans;
        // The pointers refer to elements of characterBanList, which stays unchanged during this
        // const method.
        for (const CharacterBan& ban : characterBanList)
            if (HasMode(ban, mode)) bans.push_back(&ban);
        if (bans.empty()) {
            ZuLogger::LogError("[CharacyerApi.CharacterBanListResult.GetDesc] banCharacters is null");
            continue;
        }
        for (std::size_t i = 0; i < bans.size(); ++i) {
            if (i > 0) text += ", ";
            const int characterClass = bans[i]->characterClass;
            // The player's own class is tested first, so it gets the red markup even in the
            // labyrinth. Otherwise a labyrinth class of 101 or more takes a monster name, while
            // 100 still takes a character name.
            if (characterClass == enterCharacterClass)
                text += "[FF0000FF]" + CharacterName(characterClass) + "[-]";
            else if (mode == static_cast<int>(PlayMode::LABYRINTH) && characterClass > 100)
                text += LocalizationDB::Dynamic("Concept/Monster_Name/" + UnitClassName(characterClass));
            else
                text += CharacterName(characterClass);
        }
        text += "\n";
    }
    return text;
}
