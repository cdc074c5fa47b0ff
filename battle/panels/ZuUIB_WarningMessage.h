#pragma once
// The one-line notice at the top of the battle screen: its text fades in,
// stays, and fades out, and the notice then waits, transparent, for the next
// text. A new text replaces the old and fades in again from where the alpha
// is. It is not closed with the match's end.
#include "battle/panels/ZuBattleUI.h"
#include "platform/engine/Object.h"

namespace pf::ui {
class Label;
}

class ZuUIB_WarningMessage : public ZuBattleUI {
public:
    static constexpr const char* TemplateName = "UIB_WarningMessage";
    // How long a notice given no life time stays fully shown.
    static constexpr float DefaultLifeTime = 1.f;

    void Init() override;
    void Clear() override;
    void SetData(const pf::Box& info) override;

    pf::ui::Label* label() const { return _label.Get(); }
    float messageLifeTime() const { return _messageLifeTime; }

    static void BuildTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::Label> _label;
    float _messageLifeTime = 0.f;
};
