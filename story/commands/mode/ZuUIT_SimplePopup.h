#pragma once
// The story's message popup with a confirm and a cancel button, opened
// through ZuKestrovaManager::ShowPopup. Confirm closes it and runs the apply
// step; cancel and the close button close it and run the cancel step (a
// step may open it again). The frame's lobby skin is not drawn yet.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::canvas {
class Text;
} // namespace pf::canvas

namespace ZovuzaPass::Story {

class ZuUIT_SimplePopup : public pf::ScriptBehaviour {
public:
    // Finds its parts ("TextLabel", "ConfirmButton" with "ConfirmLabel",
    // "CancelButton" with "CancelLabel", "Button_Close") and attaches the
    // clicks once.
    virtual void Init();
    // The message with each "\n" (backslash, n) as a line break.
    void ShowPopup(const std::string& message, std::function<void()> applyCallback,
                   std::function<void()> cancelCallback);
    virtual void OnClickConfirmButton();
    virtual void OnClickCancelButton();

    // What the popup shows.
    std::string p_message() const;

private:
    pf::Ref<pf::canvas::Text> _textLabel;
    std::function<void()> _bindApplyCallback;
    std::function<void()> _bindCancelCallback;
    bool clicksAttached_ = false;
};

} // namespace ZovuzaPass::Story
