#pragma once
// The developer administration popup (settings) reaches the shop, the quests,
// the tournament, the tutorial and the lobby's screens, which sit above it:
// the application plays the role the popup names for them.
namespace app {

void SetAdminPopupRoles();

} // namespace app
