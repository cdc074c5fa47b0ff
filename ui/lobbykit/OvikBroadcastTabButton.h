#pragma once
// The broadcast panels' tab button: selecting recolours its body sprites,
// its first decorations and its label (size, outline colour and distance);
// deselecting restores the other style. A sprite marked "First" (its
// ButtonProperty's optionText) is a first decoration; any other marked sprite
// ("Second") keeps its own colour. Style setters take effect at the next
// select or deselect.
#include <vector>

#include "platform/lib/Color.h"
#include "ui/studio/OvikTabButton.h"

class OvikBroadcastTabButton : public OvikTabButton {
public:
    static constexpr const char* FIRST_DECO = "First";
    static constexpr const char* SECOND_DECO = "Second";

    void OnCreate() override;
    void OnShow() override;
    void SelectEvent() override;
    void DeselectEvent() override;

    void SetFontSize(int selected, int unselected);
    void SetButtonColor(pf::Color32 selected, pf::Color32 unselected);
    void SetFirstColor(pf::Color32 selected, pf::Color32 unselected);
    // The label's outline colours.
    void SetLabelColor(pf::Color32 selected, pf::Color32 unselected);
    void ChangeColor(pf::Color32 body, pf::Color32 first);

    int ACTIVE_FONT_SIZE = 27;
    int DEACTIVE_FONT_SIZE = 27;
    pf::Color32 ACTIVE_BUTTON_COLOR{57, 151, 224, 255};
    pf::Color32 ACTIVE_FIRST_DECO_COLOR{129, 197, 245, 255};
    pf::Color32 ACTIVE_EFFECT_COLOR{9, 83, 140, 255};
    pf::Color32 DEACTIVE_BUTTON_COLOR{100, 100, 100, 255};
    pf::Color32 DEACTIVE_FIRST_DECO_COLOR{210, 222, 233, 255};
    pf::Color32 DEACTIVE_EFFECT_COLOR{0, 0, 0, 255};
    float ACTIVE_OUTLINE8 = 1.5f;
    float DEACTIVE_OUTLINE8 = 1.f;

    pf::Ref<pf::ui::Label> label;
    std::vector<pf::Ref<pf::ui::Sprite>> bodySprites;
    std::vector<pf::Ref<pf::ui::Sprite>> firstDecoSprites;

private:
    void ApplyStyle(int fontSize, pf::Color32 effect, float outline, pf::Color32 body, pf::Color32 first);
};
