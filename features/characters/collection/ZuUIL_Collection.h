#pragma once
// The goods collection screen (L_Collection, "UIL_Collection"): the goods
// the player owns that stay in the inventory, one ZuCollectionItemInfo per
// entry, shown by the list items of a scroll view, five to a row.
//
// Least form: the list of entries is handed in (SetInfoList) by whoever
// fills the screen, and the screen offers the scroll to a product that the
// nickname-ticket guide uses. Tabs, filters, the info view and batch
// decompose are still to come.
#include <functional>
#include <memory>
#include <vector>

#include "data/records/OwnedGoods.h"
#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
}
class ZuUIScrollView;

// One entry of the list.
struct ZuCollectionItemInfo {
    // The owned entry, shared with the inventory.
    std::shared_ptr<Duskwarden::Model::InvenGoods> invenGoods;
    // The object of the list item that last showed this entry.
    pf::Ref<pf::SceneObject> bindItem;
    bool isBatchCheck = false;
    int decomposeAmount = 0;
};

class ZuUIL_Collection : public ZuUIScene {
public:
    static constexpr int ITEMS_PER_ROW = 5;
    static constexpr float SCROLL_CALLBACK_DELAY = 0.25f;

    void SetInfoList(std::vector<ZuCollectionItemInfo> infoList) { _infoList = std::move(infoList); }
    const std::vector<ZuCollectionItemInfo>& p_infoList() const { return _infoList; }

    // Scrolls to the row of the first entry whose goods' sub type is the
    // product's name and, 0.25 s later, calls back with that entry's list
    // item object. False, and nothing happens, when no entry matches.
    bool MoveScrollView(Duskwarden::Model::ProductName product, std::function<void(pf::SceneObject*)> callback);
    // The row the last MoveScrollView went to; -1 before any.
    int p_scrolledRow() const { return _scrolledRow; }

protected:
    void _OnCreate() override;

private:
    pf::Routine CallBackLater(int index, std::function<void(pf::SceneObject*)> callback);

    std::vector<ZuCollectionItemInfo> _infoList;
    pf::Ref<ZuUIScrollView> _scrollView;
    int _scrolledRow = -1;
};
