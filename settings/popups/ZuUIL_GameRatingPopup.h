#pragma once
// The full-screen game-rating notice of the PC page (template
// "UIL_GameRatingPopup"): the screen goes dark at once, the notice fades in
// over 0.5 s, stays 2 s, fades out over 0.5 s, then the screen clears (0.3 s
// delay, 0.2 s) and the notice hides. Each fade sets the panel's alpha on
// every frame after its start from the elapsed share of its duration, and
// ends on the first frame past the duration with the target alpha.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Panel;
}
} // namespace pf

class ZuUIL_GameRatingPopup : public pf::ScriptBehaviour {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_GameRatingPopup";
    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr float SHOWN_SECONDS = 2.0f;

    static void BuildTemplate(pf::SceneObject& root);

    void Open();
    // The alpha a fade sets `elapsed` seconds after its start.
    static float FadeAlpha(float from, float to, float elapsed, float duration);
    pf::ui::Panel* p_panel() const { return panel.Get(); }

private:
    pf::Routine ShowNotice();
    pf::Routine Fade(float from, float to, float duration);

    pf::Ref<pf::ui::Panel> panel;
};
