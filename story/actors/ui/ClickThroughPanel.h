#pragma once
// A full-screen panel that takes pointer clicks: shown while the whole UI
// is hidden, a click runs its action (the UI manager's toggle) and hides
// it. While shown it blocks every story input but the allowed samplers:
// the UI toggle lets "Submit" and "ToggleUI" through, the settings'
// language switch nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/EventSystem.h"
#include "story/actors/ui/ScriptableUIBehaviour.h"

namespace Kestrova {
class InputManager;
}

namespace KestroCommon {

class ClickThroughPanel : public ScriptableUIBehaviour, public pf::canvas::IPointerClickHandler {
public:
    ClickThroughPanel() = default;
    // Settings only: a copy is neither shown nor registered.
    ClickThroughPanel(const ClickThroughPanel& other) : ScriptableUIBehaviour(other) {}

    // Keeps the action and the flag, shows the panel, and registers it with
    // the input service as a blocking UI letting `allowedSamplers` through.
    void Show(bool hideOnClick, std::function<void()> onClick, std::vector<std::string> allowedSamplers);
    using ScriptableUIBehaviour::Show;
    // Forgets the action and lifts the input blocking.
    void Hide() override;

    void OnPointerClick(pf::canvas::PointerEventData& eventData) override;

protected:
    void OnRemove() override;

private:
    Kestrova::InputManager* Input() const;

    std::function<void()> onClick_;
    bool hideOnClick_ = false;
    bool registered_ = false;
};

} // namespace KestroCommon
