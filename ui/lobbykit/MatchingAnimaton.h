#pragma once
// The animated matching icon of the lobby's matching strip: the strip calls
// StartAnim when the fade-in of the icon panel ends (the state "StartAnim",
// the rig drawn from the sorting group's order, back to front, and the
// matching sound), and FinishAnim to fade the panel out backwards and hide
// it at the end.
//
// Its parts are on the same object when created: the animation state
// machine, the sorting group, the rig's render controller (a component
// implementing dw::IRigRenderController) and the alpha tween of animPanel
// (animPanel: the child "AnimPanel" unless set on the template). A missing
// part is skipped (without a tween FinishAnim hides the panel at once);
// when removed, an existing render controller frees its mask texture.
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace dw {
class IRigRenderController;
}
namespace pf {
class Animator;
class SceneObject;
class SortingGroup;
} // namespace pf
namespace pf::ui {
class TweenAlpha;
}

class MatchingAnimaton : public pf::ScriptBehaviour {
public:
    static constexpr std::string_view ANIMATION_START = "StartAnim";

    void StartAnim();
    void FinishAnim();

    void Awake() override;
    void OnDestroy() override;

    pf::Ref<pf::SceneObject> animPanel;
    pf::Ref<pf::SortingGroup> sortingGroup;
    pf::Ref<pf::Animator> animator;
    pf::Ref<pf::ui::TweenAlpha> tween;

    dw::IRigRenderController* p_rc() const;

private:
    pf::Ref<pf::Component> _rcOwner;
    dw::IRigRenderController* _rc = nullptr;
};
