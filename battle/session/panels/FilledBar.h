#pragma once
// The bar of the battle's timed panels (cast, hacking, revive): a child
// whose own filled sprite is the bar's foreground.
#include <string>

namespace pf {
class SceneObject;
}
namespace pf::ui {
class ProgressBar;
}

pf::ui::ProgressBar* CreateFilledBar(pf::SceneObject& parent, const std::string& name);
