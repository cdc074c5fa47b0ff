#pragma once
#include <string>

namespace pf::ui {

// Registers every widget-kit component type (names, method tables,
// requirements) and the headless view's describers. Safe to call again.
void RegisterUiTypes();

// Each part of the kit registers its own types.
void RegisterUiCoreTypes();     // rects, widgets, panels, roots, anchors
void RegisterUiTextTypes();     // labels, typewriter
void RegisterUiInputTypes();    // camera, listeners, buttons, toggles, sliders, inputs
void RegisterUiScrollTypes();   // scroll views, springs, grids, tables, wrap content, centring
void RegisterUiVisualTypes();   // sprites, textures, atlases, frame animation, tweens

// A number as the headless view's describers print it: shortest form ("%g").
std::string ViewNumber(float v);

} // namespace pf::ui
