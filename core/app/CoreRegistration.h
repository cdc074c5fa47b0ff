#pragma once
// The application core's part of start-up: its component types in the
// engine's type registry, so scene files and bundle templates can name them.
//
// Every module has one such function (RegisterNet, RegisterData, ...): it
// registers the module's types and fills the hooks of lower modules that
// this module implements (core/Hooks.h). app/Registration.cpp
// calls them in the modules' build order, after the engine exists (the hooks
// return to empty with the engine's static reset). Calling one again
// replaces the same registrations.
void RegisterCore();
