#pragma once
// The short toast shown when the server has accepted a starting-set change:
// its text fades in, stays, fades out, and the toast closes itself. A new
// toast while one shows restarts the fade with the new text.
#include <string>

#include "battle/panels/ZuBattleUI.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf::ui {
class Label;
}

struct ZuStartSetToastMessageInfo {
    std::string message;
    float fadeIn = 0.f;
    float waitTime = 0.f;
    float fadeOut = 0.f;
};

class ZuUIB_StartSetToastMessage : public ZuBattleUI {
public:
    static constexpr const char* TemplateName = "UIB_ToastMessage_StartItem";

    void Init() override;
    void Clear() override;
    void SetData(const pf::Box& info) override;
    void Close() override;

    pf::ui::Label* messageLabel() const { return _messageLabel.Get(); }

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Routine Fade();

    pf::Ref<pf::ui::Label> _messageLabel;
    float _fadeInTime = 0.f;
    float _waitTime = 0.f;
    float _fadeOuTime = 0.f;
    pf::RoutineHandle _fade;
};
