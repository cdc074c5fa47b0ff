#pragma once
// The unit info popup (TEAM_UI_INFO_POPUP 1020) and its equipped item popup.
// Only what the scene's screen root calls is here so far: the item shown in
// the equipped item popup.
#include <optional>

#include "data/model/Inventory.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_TeamUI_InfoPopup : public ZuUIComponent {};

class ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp : public ZuUIComponent {
public:
    void SetData(const Duskwarden::Model::FieldItem& fieldItem) {
        p_fieldItem = fieldItem;
        SetActive(true);
    }
    std::optional<Duskwarden::Model::FieldItem> p_fieldItem;
};

} // namespace Duskwarden::PvE
