/*
 * Converts room settings between enum values, number codes and display names without keeping
 * state; the play mode trip loses detail, as a mode other than TEAM_PRIVATE becomes 0 and 0 comes
 * back as HIDDEN.
 */
#include "data/model/RoomResults.h"

#include "core/text/LocalizationDB.h"

namespace Duskwarden::Model {

std::string ReadyRoomTypeExtension::GetName(RoomMode roomMode) {
    // Stays empty when no case matches, so a number cast to RoomMode still reaches the lookup with
    // a defined key.
    std::string_view key;
    switch (roomMode) {
    case RoomMode::Team: key = "TeamModeKey"; break;
    case RoomMode::Classic: key = "ClassicModeKey"; break;
    }
    return LocalizationDB::Dynamic(key);
}

std::int32_t ReadyRoomTypeExtension::ConvertPlayMode(PlayMode playMode) {
    return static_cast<std::int32_t>(playMode == PlayMode::TEAM_PRIVATE ? RoomMode::Team : RoomMode::Classic);
}

PlayMode ReadyRoomTypeExtension::ConvertPlayMode(std::int32_t inputCode) {
    return inputCode == static_cast<std::int32_t>(RoomMode::Team) ? PlayMode::TEAM_PRIVATE : PlayMode::HIDDEN;
}

std::int32_t ReadyRoomTypeExtension::ConvertObserver(bool isObserver) {
    return static_cast<std::int32_t>(isObserver ? ObserverType::Observer : ObserverType::None);
}

bool ReadyRoomTypeExtension::ConvertObserver(std::int32_t inputCode) {
    return inputCode == static_cast<std::int32_t>(ObserverType::Observer);
}

} // namespace Duskwarden::Model
