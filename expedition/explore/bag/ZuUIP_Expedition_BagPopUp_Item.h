#pragma once
// The rows of the expedition bag popup: every item the run holds (worn by the
// three units, in the bag, in the storage), collected and ordered for its
// list, the row widget of one of them, and the where-to-find texts of its
// detail panel.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ItemData;
class PlacedItemData;

namespace pf {
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvEGameManager;

PF_ENUM(ZuE_HAS_TYPE, std::int32_t, (Character_First, 0), (Character_Second, 1), (Character_Third, 2), (Bag, 3),
        (Warehouse, 4));

// One row of the list: the item's icon and count, the wearer's picture or
// the bag or storage mark, the selection mark and a dim mark on items that
// make nothing. A press selects the row and asks the popup for its detail.
class ZuUIP_Expedition_BagPopUp_Item : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE = "UIP_Expedition_BagPopUp_Item";

    struct ItemInfo {
        Duskwarden::Model::FieldItem fieldItem;
        ZuE_HAS_TYPE _hasType = ZuE_HAS_TYPE::Bag;
        std::int32_t characterSkinCode = 0; // of the unit that wears it; 0 elsewhere
    };

    // The list in its shown order: the items worn by the player's units
    // (slot FIRST to THIRD), then the storage, then the bag, sorted by
    // SortRows. Empty without a game manager.
    static std::vector<ItemInfo> CollectRows(const ZuPvEGameManager* manager);

    // Rows that can be made into a higher item first, then by where they are
    // (units, bag, storage), then by the item type's list order; rows worn
    // by a unit stop there, ammunition goes by what it loads, the rest by
    // grade (higher first), the type's main stat (higher first) and item
    // code (higher first). Each row gets one key of its own, so the order is
    // a strict weak one whatever types share a list place; ties keep the
    // collected order.
    static void SortRows(std::vector<ItemInfo>& rows);

    // Whether the item has a higher expedition item it is a material of.
    static bool HasUpperItem(const ::ItemData* item);

    // The row's parts by the names it finds them by.
    static void BuildTemplate(pf::SceneObject& root);

    // Only ItemInfo entries are taken.
    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;

    const ItemInfo* p_info() const { return info ? &*info : nullptr; }
    pf::ui::Label* p_labelNumber() const { return label_Number.Get(); }
    pf::SceneObject* p_character() const;
    pf::SceneObject* p_bagMark() const { return sprite_Bag.Get(); }
    pf::SceneObject* p_warehouseMark() const { return sprite_Warehouse.Get(); }
    pf::SceneObject* p_selected() const { return selected.Get(); }
    pf::SceneObject* p_dimd() const { return sprite_Dimd.Get(); }

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    std::optional<ItemInfo> info;
    pf::Ref<pf::ui::TextureWidget> texture_Item;
    pf::Ref<pf::ui::Label> label_Number;
    pf::Ref<pf::ui::TextureWidget> texture_Character;
    pf::Ref<pf::SceneObject> sprite_Bag;
    pf::Ref<pf::SceneObject> sprite_Warehouse;
    pf::Ref<pf::SceneObject> selected;
    pf::Ref<pf::SceneObject> sprite_Dimd;
};

// The "where to find it" block of the detail panel.
struct ZuExpeditionFindDesc {
    struct Location {
        std::string name;   // the area name
        std::string number; // "{0}개" with the count
    };
    std::string title;
    std::vector<Location> locations; // at most two, in placement order
    std::string detail;

    // From the item and its expedition placement (none: not placed).
    static ZuExpeditionFindDesc Build(const ::ItemData& item, const PlacedItemData* placed);
};

} // namespace Duskwarden::PvE
