#include "story/actors/ui/ClickThroughPanel.h"

#include "story/engine/Engine.h"
#include "story/engine/input/InputManager.h"

namespace KestroCommon {

Kestrova::InputManager* ClickThroughPanel::Input() const {
    return Kestrova::Engine::GetService<Kestrova::InputManager>();
}

void ClickThroughPanel::Show(bool hideOnClick, std::function<void()> onClick,
                             std::vector<std::string> allowedSamplers) {
    onClick_ = std::move(onClick);
    hideOnClick_ = hideOnClick;
    ScriptableUIBehaviour::Show();
    if (Kestrova::InputManager* input = Input()) {
        input->AddBlockingUI(this, std::move(allowedSamplers));
        registered_ = true;
    }
}

void ClickThroughPanel::Hide() {
    onClick_ = nullptr;
    if (registered_) {
        if (Kestrova::InputManager* input = Input()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
    ScriptableUIBehaviour::Hide();
}

void ClickThroughPanel::OnPointerClick(pf::canvas::PointerEventData& /*eventData*/) {
    // The action may hide the panel (the UI toggle does), which forgets it.
    if (std::function<void()> action = onClick_) action();
    if (hideOnClick_) Hide();
}

// The input service keeps the panel by address: a panel destroyed while
// registered must not stay there.
void ClickThroughPanel::OnRemove() {
    if (registered_) {
        if (Kestrova::InputManager* input = Input()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
    ScriptableUIBehaviour::OnRemove();
}

} // namespace KestroCommon
