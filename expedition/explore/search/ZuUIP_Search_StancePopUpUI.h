#pragma once
// The stance popup of the search: the normal and the fast stance with what
// each costs and gives. A choice posts the stance to the scene, which sets it
// for the next steps; choosing the current stance only closes the popup.
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
} // namespace pf::ui

namespace Duskwarden::PvE {

class ZuUIP_Search_StancePopUpUI : public ZuUIComponent {
public:
    void Initialize() override;
    bool OnBack() override;

    void OnStanceNormal();
    void OnStanceSpeed();
    void Close();

    pf::Ref<pf::ui::Label> label_NormalStance;
    pf::Ref<pf::ui::Label> label_NormalNoise;
    pf::Ref<pf::ui::Label> label_NormalItem;
    pf::Ref<pf::ui::Label> label_NormalStamina;
    pf::Ref<pf::ui::Label> label_SpeedStance;
    pf::Ref<pf::ui::Label> label_SpeedNoise;
    pf::Ref<pf::ui::Label> label_SpeedItem;
    pf::Ref<pf::ui::Label> label_SpeedStamina;

private:
    void ChooseStance(bool fast);
};

} // namespace Duskwarden::PvE
