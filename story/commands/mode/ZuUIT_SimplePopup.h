#pragma once
// The story's message popup with a confirm and a cancel button, opened
// through ZuKestrovaManager::ShowPopup. Confirm closes it and runs the apply
// step; cancel and the close button close it and run the cancel step (a
// step may open it again).
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "story/commands/mode/ZuUIT_BasePopup.h"

namespace pf::canvas {
class Text;
} // namespace pf::canvas

namespace ZovuzaPass::Story {

class ZuUIT_SimplePopup : public ZuUIT_BasePopup {
public:
    // The popup as the story screen's template holds it: "UIT_SimplePopup"
    // below `screen`, its frame, "TextLabel", "ConfirmButton" with
    // "ConfirmLabel" and "CancelButton" with "CancelLabel" (each with its
    // "Tx_Deco"), and "Button_Close".
    static void BuildTemplate(pf::SceneObject& screen);

    // Finds its parts, labels and skins the buttons and attaches the clicks
    // once; then skins the frame.
    void Init() override;
    // The message with each "\n" (backslash, n) as a line break.
    void ShowPopup(const std::string& message, std::function<void()> applyCallback,
                   std::function<void()> cancelCallback);
    void OnClickConfirmButton() override;
    void OnClickCancelButton() override;

    // What the popup shows.
    std::string p_message() const;

private:
    pf::Ref<pf::canvas::Text> _textLabel;
    std::function<void()> _bindApplyCallback;
    std::function<void()> _bindCancelCallback;
    bool clicksAttached_ = false;
};

} // namespace ZovuzaPass::Story
