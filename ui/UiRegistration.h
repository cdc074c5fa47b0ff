#pragma once
// The UI framework's part of start-up: the global screens' component types.
void RegisterUi();
