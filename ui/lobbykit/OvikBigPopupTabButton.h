#pragma once
// The big popup's tab button: its sprite shows the normal or the selected
// picture.
#include <string>

#include "ui/studio/OvikTabButton.h"

class OvikBigPopupTabButton : public OvikTabButton {
public:
    static constexpr const char* BUTTON_NORMAL = "PopupTabButton_Normal";
    static constexpr const char* BUTTON_SELECT = "PopupTabButton_Select";

    void OnCreate() override;
    void SelectEvent() override;
    void DeselectEvent() override;
    // The object's sprite and the first label under it (none without one).
    void Init();
    // Nothing without a label.
    void SetLabel(const std::string& text);

    pf::Ref<pf::ui::Sprite> uiSprite;
    pf::Ref<pf::ui::Label> label;
};
