#include "expedition/explore/map/ZuUIP_MapUI.h"

#include "platform/engine/SceneObject.h"

namespace Duskwarden::PvE {

void ZuUIP_MapUI::Initialize() {
    _listMapItem.clear();
    for (ZuUIP_MapItemUI* item : gameObject()->GetComponentsInChildren<ZuUIP_MapItemUI>(true)) {
        item->Initialize();
        _listMapItem.emplace_back(item);
    }
}

ZuUIP_MapItemUI* ZuUIP_MapUI::GetFieldByType(std::int32_t fieldType) const {
    for (const pf::Ref<ZuUIP_MapItemUI>& item : _listMapItem)
        if (item && item->p_FieldType == fieldType) return item.Get();
    return nullptr;
}

} // namespace Duskwarden::PvE
