#pragma once
// What the defeat and the victory screen show alike: the portrait with the
// code under it, the team mates' portraits, the headline label, the continue
// button and the end animation. Each screen's tree holds these parts at the
// same paths; the screens add their own labels beside them.
#include <initializer_list>
#include <vector>

#include "platform/engine/Object.h"

namespace pf {
class Animator;
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui
class EndGameAnimation;

class EndScreenView {
public:
    // The continue button shows (the end animation has reached it).
    bool EnabledButton() const;

    pf::Ref<pf::Animator> anim;
    pf::Ref<pf::ui::TextureWidget> pic;
    pf::Ref<pf::SceneObject> team;
    std::vector<pf::Ref<pf::ui::TextureWidget>> team_pics;
    pf::Ref<pf::ui::Label> char_subjecCode;
    pf::Ref<pf::ui::Label> message;
    pf::Ref<pf::SceneObject> button;
    pf::Ref<EndGameAnimation> endGameAnimation;

protected:
    // "Pic", "Team" with "Team/Pic_01".., "Label_Code", "Label_Message", the
    // given labels, the continue button "GameWin/btn_off" (hidden), the
    // blinking cursor "Cursor", an Animator with the end sequence's
    // parameters and the EndGameAnimation on the root.
    static void BuildView(pf::SceneObject& root, std::initializer_list<const char*> ownLabels);
    void FindView(pf::SceneObject* root);
    // The own label at `path`, none when the tree lacks it.
    static pf::Ref<pf::ui::Label> LabelAt(pf::SceneObject* root, const char* path);
    // The end animation starts: the flag "Start", then the animation's own
    // course to the continue button and its end.
    void StartEndAnimation();
};
