#pragma once
namespace pf::canvas {

// Registers every canvas UI component type and the headless view's
// describers. Safe to call again.
void RegisterCanvasTypes();

} // namespace pf::canvas
