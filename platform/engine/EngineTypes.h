#pragma once

namespace pf {

// Registers every component type of the engine with the type registry, so they
// can be added and found by name and cloned. Called once by the Engine's
// constructor; registering again only replaces the same records.
void RegisterEngineTypes();

} // namespace pf
