#pragma once
// The story screen's skip confirmation: a label, an apply, a cancel and a
// close button over a skinned panel. The references come from the story
// screen's template. Apply runs its step and leaves the popup open (the
// story ends under it); cancel and close run theirs and close it.
//
// Decided:
// - Init attaches the click handlers once, however often it runs.
// - A step is copied before it runs, so a step that opens the popup again
//   with new steps does not replace the one running.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::canvas {
class Button;
class RawImage;
class Text;
} // namespace pf::canvas

namespace ZovuzaPass::Story {

class KestoCustomPopup : public pf::ScriptBehaviour {
public:
    static constexpr const char* POPUP_PANEL_TEXTURE = "ZovuzaStory_SkipPopUp";
    static constexpr const char* OK_BUTTON_TEXTURE = "ZovuzaStory_BTN_OK";
    static constexpr const char* CANCEL_BUTTON_TEXTURE = "ZovuzaStory_BTN_Cancel";
    static constexpr const char* CLOSE_BUTTON_TEXTURE = "ZovuzaStory_Btn_X";
    static constexpr const char* BUTTON_SCALE_TWEEN = "ButtonScaleTween";

    void Init();
    void OpenPopup(const std::string& text, std::function<void()> applyCallback, std::function<void()> cancelCallback);
    void ApplyPopup();
    void CancelPopup();

    pf::Ref<pf::canvas::Text> label;
    pf::Ref<pf::canvas::Text> applyLabel;
    pf::Ref<pf::canvas::Text> cancelLabel;
    pf::Ref<pf::canvas::Button> applyButton;
    pf::Ref<pf::canvas::Button> cancelButton;
    pf::Ref<pf::canvas::Button> closeButton;
    pf::Ref<pf::canvas::RawImage> backgroundImage;
    pf::Ref<pf::canvas::RawImage> okButtonImage;
    pf::Ref<pf::canvas::RawImage> cancelButtonImage;
    pf::Ref<pf::canvas::RawImage> closeButtonImage;
    std::function<void()> OnApply;
    std::function<void()> OnCancel;

private:
    static void PlayScaleTween(pf::canvas::Button* button);

    bool handlersAttached_ = false;
};

} // namespace ZovuzaPass::Story
