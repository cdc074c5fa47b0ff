#pragma once
// The equipped item popup of the unit info: an equipped item's icon, name,
// stat, stat rows and item skill (its tooltip on the skill button), and the
// higher-rank items it is a material of, lit when they can be crafted now.
// The scene's screen root makes it from its template and opens it with an
// item (ZuUIP_SceneUI::OpenTeamUIItemDetailPopup). It keeps what it shows
// until its close button clears it; the background and the back key only
// hide it.
#include <optional>

#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"

class Item_Properties;
class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp : public ZuUIComponent {
public:
    using FieldItem = Duskwarden::Model::FieldItem;

    static constexpr const char* TEMPLATE_NAME = "UIP_TeamUI_InfoPopup_ItemDetailPopUp";
    static constexpr int PROPERTY_ROWS = 5;
    static constexpr int PANEL_DEPTH = 60;

    static void BuildTemplate(pf::SceneObject& root);

    bool OnBack() override;
    void Initialize() override;

    // None: Clear() only (neither shown nor hidden).
    void SetData(const FieldItem* item);
    void SetData(const FieldItem& item) { SetData(&item); }
    void Clear();
    void OnClick_Btn_Close();
    void OnClick_Btn_ItemSkill();

    // The row's stat rows with the item's own bonuses, and the item skill's
    // tooltip at `target`: the item popup shows an item the same way.
    static void SetProperties(Item_Properties* properties, FieldItem& item);
    static void ShowItemSkillTooltip(const FieldItem& item, pf::SceneObject* target);

    const FieldItem* p_fieldItem() const { return _fieldItem ? &*_fieldItem : nullptr; }
    ZuUIScrollView* p_topItemScrollView() const { return _topItemScrollView.Get(); }
    Item_Properties* p_properties() const { return _properties.Get(); }

private:
    void SetTopItems(const ::ItemData& row);

    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Label> _statLabel;
    pf::Ref<pf::ui::Sprite> _itemSkillSprite;
    pf::Ref<Item_Properties> _properties;
    pf::Ref<ZuUIScrollView> _topItemScrollView;
    std::optional<FieldItem> _fieldItem;
    bool _initialized = false;
};

} // namespace Duskwarden::PvE
