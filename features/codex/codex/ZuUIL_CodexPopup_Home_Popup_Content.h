#pragma once
// The content area of the app popup (child "Content"): the item clicked. Its
// text, photo and voice views are not built yet; it keeps the item shown and
// shows itself.
#include <optional>

#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Item.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIL_CodexPopup_Home_Popup_Content : public pf::ScriptBehaviour {
public:
    using ItemData = ZuUIL_CodexPopup_Home_Popup_Item::ItemData;

    void Init();
    void SetData(const ItemData& data);
    // True when the area was open and is now closed.
    bool Close();

    const ItemData* p_itemData() const { return _itemData ? &*_itemData : nullptr; }

private:
    std::optional<ItemData> _itemData;
};
