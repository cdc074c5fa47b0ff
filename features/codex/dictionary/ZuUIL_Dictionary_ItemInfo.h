#pragma once
// What opens the dictionary's item popup (p_itemDetail): the list its arrows
// page through (empty: no paging), the item shown first and what runs when
// the popup closes. The list is shared with the opener, not copied.
#include <functional>
#include <memory>
#include <vector>

class ItemData;

struct ZuDictionaryItemInfo {
    using List = std::vector<const ItemData*>;

    ZuDictionaryItemInfo() = default;
    ZuDictionaryItemInfo(std::shared_ptr<const List> list, const ItemData* item, std::function<void()> closeCall)
        : _listData(list ? std::move(list) : std::make_shared<const List>()), _curItem(item),
          _closeCall(std::move(closeCall)) {}

    const List& p_listData() const { return *_listData; }
    const std::shared_ptr<const List>& p_sharedList() const { return _listData; }
    const ItemData* p_curItem() const { return _curItem; }
    const std::function<void()>& p_closeCall() const { return _closeCall; }

private:
    std::shared_ptr<const List> _listData = std::make_shared<const List>();
    const ItemData* _curItem = nullptr;
    std::function<void()> _closeCall;
};
