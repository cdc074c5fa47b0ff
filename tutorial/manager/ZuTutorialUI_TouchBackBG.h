#pragma once
// The dimmer under a tutorial's focus copies, on the root of the template
// "TutorialUI_TouchBackBG": a touch on the dimmed area ("BTN_TouchBG")
// raises Touch; the skip button ("BTN_Skip", under the anchor "TopRigth",
// which follows the UI camera and carries the skip button's panel) ends the
// current tutorial as done.
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"

namespace pf {
class SceneObject;
namespace ui {
class Anchor;
class Panel;
class Sprite;
} // namespace ui
} // namespace pf

class ZuTutorialUI_TouchBackBG : public pf::ScriptBehaviour {
public:
    static constexpr float DEFAULT_ALPHA = 0.66f;
    using TouchBG_Handler = pf::Event<>;

    // Handlers run in subscription order.
    TouchBG_Handler& Touch() { return _touch; }

    void OnClick();
    void OnSkip();
    void SetSkipDepth(int depth);
    void ActiveSkipButton(bool active);
    void SetBackgroundAlpha(float value);
    void SetDefaultAlpha() { SetBackgroundAlpha(DEFAULT_ALPHA); }

    pf::SceneObject* p_goBtnSkip() const { return _goBtnSkip.Get(); }
    pf::ui::Panel* p_skipPanel() const { return _skipPanel.Get(); }
    pf::ui::Sprite* p_sprBG() const { return _sprBG.Get(); }

    void Awake() override;

private:
    pf::Ref<pf::ui::Anchor> _topRight;
    pf::Ref<pf::ui::Panel> _skipPanel;
    pf::Ref<pf::SceneObject> _goBtnSkip;
    pf::Ref<pf::ui::Sprite> _sprBG;
    TouchBG_Handler _touch;
};
