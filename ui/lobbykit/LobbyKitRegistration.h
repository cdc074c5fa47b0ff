#pragma once
// The component types of the lobby's small widgets (ui/lobbykit/), under
// their class names; called from RegisterUi.
namespace dw {
void RegisterLobbyWidgets();
}
