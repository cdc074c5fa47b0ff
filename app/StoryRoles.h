#pragma once
// The story mode's roles (story/commands/mode/StoryModeRoles.h), played by
// the lobby's overlay, the battle session and the player's owned goods.
namespace app {

void SetStoryRoles();

} // namespace app
