#pragma once
// GameContext.IngameStatus values (the session's local action state), as the
// facade and the notification receivers read and set them through their
// slots: one list here, so the files of this module cannot drift apart.
namespace dw::ingame_status {
inline constexpr int StatusIdle = 1;
inline constexpr int StatusBattle = 3;
inline constexpr int StatusFieldCasting = 4;
inline constexpr int StatusWaitingResponse = 5;
} // namespace dw::ingame_status
