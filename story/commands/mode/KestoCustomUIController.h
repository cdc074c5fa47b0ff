#pragma once
// The story screen's controller on "UIContent" below the engine's root
// object. For now it only keeps what the story mode asked of it (skip button
// shown or hidden, the nickname popup and the simple popup requested) and
// answers a popup's callbacks when told; the screen's buttons, backlog and
// popups are still to be built here.
#include <functional>
#include <string>

#include "platform/engine/ScriptBehaviour.h"

namespace ZovuzaPass::Story {

class KestoCustomUIController : public pf::ScriptBehaviour {
public:
    void ActiveSkipButton(bool isActive) { p_isSkipButtonActive = isActive; }
    void ShowNickChangePopup() { ++p_nickChangePopupCount; }
    void ShowPopup(const std::string& message, std::function<void()> applyCallback,
                   std::function<void()> cancelCallback) {
        p_popupMessage = message;
        _applyCallback = std::move(applyCallback);
        _cancelCallback = std::move(cancelCallback);
    }

    bool p_isSkipButtonActive = true;
    int p_nickChangePopupCount = 0;
    std::string p_popupMessage;

private:
    std::function<void()> _applyCallback;
    std::function<void()> _cancelCallback;
};

} // namespace ZovuzaPass::Story
