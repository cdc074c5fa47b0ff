#include "features/characters/collection/ZuUIL_Collection.h"

#include <string>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "ui/widgets/ZuUIScrollView.h"

void ZuUIL_Collection::_OnCreate() {
    std::vector<ZuUIScrollView*> views;
    ZuObjectFinder::FindComponentsInchild<ZuUIScrollView>(gameObject(), views);
    if (!views.empty()) _scrollView = pf::Ref<ZuUIScrollView>(views.front());
}

bool ZuUIL_Collection::MoveScrollView(Duskwarden::Model::ProductName product,
                                      std::function<void(pf::SceneObject*)> callback) {
    const std::string name = PfEnumTable(product).ToString(product);
    for (std::size_t i = 0; i < _infoList.size(); ++i) {
        const ZuCollectionItemInfo& info = _infoList[i];
        if (!info.invenGoods || info.invenGoods->subType() != name) continue;
        const int index = static_cast<int>(i);
        _scrolledRow = index / ITEMS_PER_ROW;
        if (_scrollView) _scrollView->MoveToItemPos(_scrolledRow, false);
        StartRoutine(CallBackLater(index, std::move(callback)), "MoveScrollView");
        return true;
    }
    return false;
}

pf::Routine ZuUIL_Collection::CallBackLater(int index, std::function<void(pf::SceneObject*)> callback) {
    co_await pf::WaitForSeconds(SCROLL_CALLBACK_DELAY);
    // The list may have been rebuilt in the meantime: the entry at the index now.
    if (callback && index < static_cast<int>(_infoList.size())) callback(_infoList[static_cast<std::size_t>(index)].bindItem.Get());
}
