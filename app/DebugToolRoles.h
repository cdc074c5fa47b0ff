#pragma once
// The settings' developer tools reach modules above them: the
// administration popup the shop, the quests, the tournament, the tutorial
// and the lobby's screens, the interaction test the avatar room's spots. The
// application plays the roles they name for them.
namespace app {

void SetDebugToolRoles();

} // namespace app
