#pragma once
// The two small found-item rows: a row that takes its find through the scene
// once, and the high-rank row that only keeps its find.
#include <optional>

#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

namespace pf::ui {
class Label;
class TextureWidget;
} // namespace pf::ui

namespace Duskwarden::PvE {

class ZuUIP_Search_ItemSelect_ItemUI : public ZuUIComponent {
public:
    void Initialize() override;
    // None hides the row.
    void Set(const Duskwarden::Model::FieldItem* item);
    // Takes the find through the scene; a second touch does nothing.
    void OnSelectItem();

    std::optional<Duskwarden::Model::FieldItem> fieldItem;
    pf::Ref<pf::ui::Label> label_Name;
    pf::Ref<pf::ui::Label> label_Desc;
    pf::Ref<pf::ui::TextureWidget> texture_Icon;
};

class ZuUIP_Search_SelectedItem_HighRankItemUI : public ZuUIComponent {
public:
    void Set(const Duskwarden::Model::FieldItem* item);

    std::optional<Duskwarden::Model::FieldItem> fieldItem;
};

} // namespace Duskwarden::PvE
