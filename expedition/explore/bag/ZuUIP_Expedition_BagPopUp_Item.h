#pragma once
// The rows of the expedition bag popup: every item the run holds (worn by the
// three units, in the bag, in the storage), collected and ordered for its
// list, and the where-to-find texts of its detail panel. The popup's widgets
// are not built yet; what it shows is decided here.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/Inventory.h"
#include "platform/lib/EnumTable.h"

class ItemData;
class PlacedItemData;

namespace Duskwarden::PvE {

class ZuPvEGameManager;

PF_ENUM(ZuE_HAS_TYPE, std::int32_t, (Character_First, 0), (Character_Second, 1), (Character_Third, 2), (Bag, 3),
        (Warehouse, 4));

class ZuUIP_Expedition_BagPopUp_Item {
public:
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
