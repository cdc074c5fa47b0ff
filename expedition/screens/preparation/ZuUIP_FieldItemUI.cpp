/*
 * Fills a draggable widget with an item's icon and its localized count, while the drag itself
 * hands over nothing.
 */
#include "expedition/screens/preparation/ZuUIP_FieldItemUI.h"

#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"

namespace Duskwarden::PvE {

void ZuUIP_FieldItemUI::Initialize() {
    texture_Item_ = pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Item", true));
    label_Name_ = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Name", true));
}

void ZuUIP_FieldItemUI::Set(const Duskwarden::Model::FieldItem* fieldItem) {
    if (!fieldItem) return;
    // Set may come before Start, so it finds the parts itself. One found part is enough to skip
    // the search.
    if (!texture_Item_ && !label_Name_) Initialize();
    const ItemData* row = fieldItem->GetItemData();
    SetTexture(texture_Item_.Get(), row ? row->GetIconTexture() : nullptr, false);
    // The label called Label_Name carries the count here, not the item's name.
    SetLabel(label_Name_.Get(), LocalizationDB::StringFormat(COUNT_KEY, fieldItem->quantity));
    SetActive(true);
}

// The widget is dragged for its look alone.
void ZuUIP_FieldItemUI::_SetData(const pf::Box& /*data*/) {}

pf::Box ZuUIP_FieldItemUI::_GetData() const { return {}; }

} // namespace Duskwarden::PvE
