#pragma once
// The found-items popup (two or three finds). Only what the scene's screen
// root calls is here so far: showing a list (nothing for an empty one) and
// the key choice of a row. The rows are not built yet.
#include <cstdint>
#include <vector>

#include "data/model/Inventory.h"
#include "ui/ZuUIComponent.h"

namespace Duskwarden::PvE {

class ZuUIP_Search_MultipleItemPopUpUI : public ZuUIComponent {
public:
    void Show(const std::vector<Duskwarden::Model::FieldItem>& items) {
        if (items.empty()) return;
        p_items = items;
        SetActive(true);
    }
    void Hide() { SetActive(false); }
    void DirectSelectItem(std::int32_t index) { p_selected.push_back(index); }

    std::vector<Duskwarden::Model::FieldItem> p_items;
    std::vector<std::int32_t> p_selected;
};

} // namespace Duskwarden::PvE
