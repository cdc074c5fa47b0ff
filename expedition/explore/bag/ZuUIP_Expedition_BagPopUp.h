#pragma once
// The map's bag popup (EXPEDITION_BAG_POPUP, 1113): the run's items in one
// sorted list and, for the item chosen, its higher items (craftable first),
// its make tree and where it is found. Everything that changes what it shows
// arrives on the scene's bus, its own clicks included: 1010 opens it, 1011
// with an ItemData (boxed as an object the table owns, the box not owning it)
// shows that item's detail (anything else empties it), 30061
// closes it. What it decided to show is kept here for the widgets, which
// read it; the widgets themselves are not built yet.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/app/ZuEventManager.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_Item.h"
#include "ui/ZuUIComponent.h"

class ItemData;

namespace Duskwarden::PvE {

class ZuUIP_Expedition_BagPopUp : public ZuUIComponent, public Duskwarden::Event::IEventReceiver {
public:
    static constexpr std::int32_t kObjId = 1113;
    static constexpr std::int32_t kCommandStateBag = 2; // ZuE_PVE_COMMAND_STATE Bag

    // The make tree of the detail: the item, its two materials and which of
    // the three lines show, each with whether the player holds the item at
    // its end (HAVE) or not (HAVE_NOT).
    struct MakeTree {
        const ::ItemData* top = nullptr;
        const ::ItemData* left = nullptr;  // none: the left set is hidden
        const ::ItemData* right = nullptr; // none: the right set is hidden
        bool noMake = false;               // "Label_NoMake" shown
        std::optional<bool> lineTop, lineLeft, lineRight; // none: hidden; else held
    };

    void Initialize() override;
    bool OnBack() override;
    void OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) override;
    std::int32_t objId() const override { return kObjId; }

    void SetData();
    void SetData_ItemDetailInfo(const ::ItemData* item);
    void OnClick_Btn_Close();

    bool p_isOpen() const { return open; }
    const std::vector<ZuUIP_Expedition_BagPopUp_Item::ItemInfo>& p_rows() const { return rows; }
    const ::ItemData* p_detailItem() const { return detailItem; }
    const std::vector<std::pair<const ::ItemData*, bool>>& p_upperItems() const { return upperItems; }
    const MakeTree& p_makeTree() const { return makeTree; }
    const ZuExpeditionFindDesc& p_findDesc() const { return findDesc; }

protected:
    void OnDestroy() override;

private:
    std::vector<ZuUIP_Expedition_BagPopUp_Item::ItemInfo> rows;
    const ::ItemData* detailItem = nullptr;
    std::vector<std::pair<const ::ItemData*, bool>> upperItems;
    MakeTree makeTree;
    ZuExpeditionFindDesc findDesc;
    bool open = false;
    bool registered = false;
};

} // namespace Duskwarden::PvE
