#pragma once
// A tab that recolours its button sprites, its decoration sprites (those
// whose object carries a ButtonProperty with optionText "deco") and the
// outline of its label "Label": blue when selected, grey when not. It builds
// no colour tweens of its own (disableColorTween is set when shown).
#include <string>
#include <vector>

#include "platform/lib/Color.h"
#include "ui/studio/OvikTabButton.h"

class OvikParalleoTabButton : public OvikTabButton {
public:
    static constexpr pf::Color32 ACTIVE_BUTTON_COLOR{69, 137, 189, 255};
    static constexpr pf::Color32 ACTIVE_DECO_COLOR{106, 172, 225, 255};
    static constexpr pf::Color32 ACTIVE_LABEL_COLOR{5, 62, 121, 255};
    static constexpr pf::Color32 DEACTIVE_BUTTON_COLOR{100, 100, 100, 255};
    static constexpr pf::Color32 DEACTIVE_DECO_COLOR{122, 128, 135, 255};
    static constexpr const char* DECO = "deco";

    void OnCreate() override;
    void OnShow() override;
    void SelectEvent() override;
    void DeselectEvent() override;

    // originalColor = the button colour, Reset, then both sprite lists recoloured.
    void ChangeColor(pf::Color buttonColor, pf::Color decoColor);
    void SetLabel(const std::string& text);

    std::vector<pf::Ref<pf::ui::Sprite>> buttonSprites;
    std::vector<pf::Ref<pf::ui::Sprite>> decoSprites;
    pf::Ref<pf::ui::Label> label;
};
