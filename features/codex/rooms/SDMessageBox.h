#pragma once
// An avatar's speech bubble: a left and a right bubble, the one shown
// following the avatar's facing, placed 303 units above the avatar and drawn
// in front of it by its depth (500 and 501, less ten times its depth).
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animator;
class Transform;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class SDMessageBox : public pf::ScriptBehaviour {
public:
    static constexpr int default_sprite_depth = 500;
    static constexpr int default_label_depth = 501;
    static constexpr float HEIGHT = 303.f;

    SDMessageBox() = default;
    SDMessageBox(const SDMessageBox& other) = default;

    pf::Ref<pf::ui::Sprite> left, right;
    pf::Ref<pf::ui::Label> left_label, right_label;
    pf::Ref<pf::Animator> left_anim, right_anim;

    void Clear();
    void ShowMessage(const std::string& text, pf::Transform* avatar, bool isTalk);

    // The bubble's parts: "Left" and "Right", each a sprite with a "Label"
    // child and an animator.
    static void BuildTemplate(pf::SceneObject& root);
    static void RegisterType();
};
