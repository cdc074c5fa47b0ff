#pragma once
// One collected DNA in the reward panel: the signature's icon, its kind's
// colour and text, and the character's name.
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
class Sprite;
} // namespace pf::ui
class ZuUIL_Dna_Icon;
struct SignatureData;

class ZuUIL_SDRoom_ProductionRewardItemUI : public ZuUIComponent {
public:
    ZuUIL_SDRoom_ProductionRewardItemUI() = default;
    ZuUIL_SDRoom_ProductionRewardItemUI(const ZuUIL_SDRoom_ProductionRewardItemUI& other) : ZuUIComponent(other) {}

    void Initialize() override;
    // No data hides the item; otherwise it is filled and shown.
    void Set(const SignatureData* signatureData);

    pf::Ref<ZuUIL_Dna_Icon> uiIcon;
    pf::Ref<pf::ui::Sprite> sprite_TypeBG;
    pf::Ref<pf::ui::Label> label_Type;
    pf::Ref<pf::ui::Label> label_Name;
};
