#pragma once
// The UI framework's part of start-up: the global screens' component types
// and the templates the UI manager loads them from.
void RegisterUi();
