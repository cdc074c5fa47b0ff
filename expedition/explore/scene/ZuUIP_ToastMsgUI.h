#pragma once
// A one-line notice of the expedition scene: shown at full alpha for half a
// second, then fading linearly to nothing over the rest of its time, then
// hidden. The fade follows the game's scaled frame time.
//
// Decided: a toast that replaces a running one runs the replaced one's finish
// callback at once (its notice has ended), instead of dropping it; a caller
// that waits for its notice to finish (the ally contact starting its battle
// after "the party is full") would otherwise wait for ever.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_ToastMsgUI : public ZuUIComponent {
public:
    using Callback = std::function<void()>;
    // Full alpha before the fade starts.
    static constexpr float SHOW_TIME = 0.5f;

    // The toast registered when its object woke up; else the first in the
    // scene; else a new object named "ZuUIP_ToastMsgUI" with a new toast,
    // initialised at once.
    static ZuUIP_ToastMsgUI* Instance();
    // Fills a fresh root with the toast's parts.
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void OnDestroy() override;
    void Initialize() override;

    // An empty message does nothing. A time at or below 0 keeps the toast
    // until Hide().
    void Show(const std::string& message, float time, Callback finish);
    // Hides, clears the text, runs the finish callback once and forgets it.
    void Hide();

    pf::ui::Label* p_label() const { return label_Message.Get(); }
    // The seconds the last toast shows for (0: until hidden).
    float p_time() const { return time_; }

private:
    pf::Routine Fade(float time);

    pf::Ref<pf::ui::Label> label_Message;
    pf::RoutineHandle fadeRoutine;
    Callback callFinish;
    float time_ = 0.0f;
};

} // namespace Duskwarden::PvE
