#pragma once
// The small parts the battle widgets' templates are made of: a UI child with
// a label, a sprite, a texture, a tappable button (sprite, collider and the
// game's button behaviour) or a tab of a tab group. Each returns the new child.
#include <string>

#include "core/app/Callbacks.h"
#include "ui/widgets/ZuUITabButton.h"

class OvikTweenButton;

namespace pf {
class SceneObject;
}

namespace dw::battleui {

pf::SceneObject* LabelChild(pf::SceneObject& parent, const std::string& name);
pf::SceneObject* SpriteChild(pf::SceneObject& parent, const std::string& name);
pf::SceneObject* TextureChild(pf::SceneObject& parent, const std::string& name);
// Where a tapped part shows on its panel (design units, from the panel's
// middle), its size, which its collider takes, and its depth on the panel.
struct Spot {
    float x = 0.f;
    float y = 0.f;
    int width = 200;
    int height = 80;
    int depth = 10;
};
// Makes `root` a list cell a finger finds: a square sprite of `size` at
// `depth` with a collider of its size. Returns the sprite's object.
pf::SceneObject* CellChild(pf::SceneObject& root, int size, int depth);
// A button with a caption label "Label" under it, one depth above it.
pf::SceneObject* ButtonChild(pf::SceneObject& parent, const std::string& name, const Spot& spot = {});
// A tab: a tappable sprite with a caption `label` under each of its children
// "Selected" and "UnSelected" (the group shows one of them).
pf::SceneObject* TabChild(pf::SceneObject& parent, const std::string& name, const std::string& label,
                          const Spot& spot = {});
// Switches a studio button on or off as the battle means it: greyed when off
// and taking no touch at all, whichever collider its template gave it (the
// studio button alone switches only a 2D one, and keeps a grey button with a
// box collider tappable).
void SwitchTweenButton(OvikTweenButton& button, bool enabled, bool checkSprite = false);
// Puts the tab `name` under `root` into the group with its click callback
// and writes `text` into both captions; the tab's object, or none when the
// template lacks it.
pf::SceneObject* SetUpTab(ZuE_TOOGLE_GROUP group, pf::SceneObject* root, const std::string& name,
                          const std::string& label, const std::string& text, Callback onClick);

} // namespace dw::battleui
