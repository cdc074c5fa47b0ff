/*
 * Asks the battle session for its name first and the player data only when that gives none, so a
 * differing battle name already settles the answer as false.
 */
#include "core/text/StringExtension.h"

#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/CorePlayerData.h"
#include "core/app/CoreBattleSession.h"

bool StringExtension::IsMine(std::string_view name) {
    if (auto* battle = dw::RoleOf<dw::CoreBattleSession>()) {
        if (std::optional<std::string> mine = battle->MyNickname()) return *mine == name;
    }
    if (auto* data = dw::RoleOf<dw::CorePlayerData>()) {
        if (std::optional<dw::SignedInPlayer> mine = data->SignedIn()) return mine->nickname == name;
    }
    return false;
}
