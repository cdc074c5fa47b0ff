#pragma once
// The application core's component types in the engine's type registry, so
// scene files and bundle templates can name them. Called by the app's one
// start-up registration; calling it again replaces the same records.
void RegisterCoreTypes();
