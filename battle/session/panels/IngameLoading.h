#pragma once
// The blocking loading overlay of the battle scene: a full-screen shade and
// a spinner whose alpha tween restarts from its beginning at every opening.
// It may open after the match has ended (the result screens use it).
#include "battle/session/panels/Ingame_Panel.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class TweenAlpha;
}

class IngameLoading : public Ingame_Panel<IngameLoading> {
public:
    // "UI/IngameLoading": the panel with its "BackShade" and its "Spinner",
    // which carries the alpha tween.
    static void BuildTemplate(pf::SceneObject& root);

    pf::Ref<pf::SceneObject> backShade;
    pf::Ref<pf::SceneObject> spinner;
    pf::Ref<pf::ui::TweenAlpha> spinnerTween;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowParts(bool show);
};
