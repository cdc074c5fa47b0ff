#pragma once
// The small parts the battle widgets' templates are made of: a UI child with
// a label, a sprite, a texture, or a tappable button (sprite, collider and
// the game's button behaviour). Each returns the new child.
#include <string>

namespace pf {
class SceneObject;
}

namespace dw::battleui {

pf::SceneObject* LabelChild(pf::SceneObject& parent, const std::string& name);
pf::SceneObject* SpriteChild(pf::SceneObject& parent, const std::string& name);
pf::SceneObject* TextureChild(pf::SceneObject& parent, const std::string& name);
// A button with a caption label "Label" under it.
pf::SceneObject* ButtonChild(pf::SceneObject& parent, const std::string& name);

} // namespace dw::battleui
