#pragma once
// The stock panels the application ships under "Kestrova/DefaultUI", which
// the UI manager makes once per kind at the engine's start: the
// confirmation dialog, the click-through panel, the loading panel, the
// movie frame and the variable input. Each is a canvas with a canvas group
// and its panel on the root, the panel's references set to the children
// the builder makes, and starts hidden.
namespace Kestrova {

void RegisterDefaultUITemplates();

} // namespace Kestrova
