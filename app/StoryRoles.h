#pragma once
// The story mode's roles (story/commands/mode/StoryModeRoles.h), played by
// the lobby's overlay, the battle session and the player's owned goods; and
// the account and nickname requests for the story's nickname popup; and
// the roles the story mode plays for the core (the UI manager's back key) and
// the battle (a guided tutorial's victory story); and the resource manager
// for the story development tools.
namespace app {

void SetStoryRoles();

} // namespace app
