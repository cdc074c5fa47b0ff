/*
 * Fills one cell's widgets from an item row and passes a touch on the cell to the actions found on
 * the same object. Init comes first, since SetData writes only to widgets that have been found.
 */
#include "features/codex/ZuUIL_Dictionary_ItemView_Item.h"

#include "core/app/ZuObjectFinder.h"
#include "data/tables/ItemData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ItemCatalogueView.h"

void ZuUIL_Dictionary_ItemView_Item::Init() {
    pf::SceneObject* root = gameObject();
    ZuObjectFinder::FindComponent(root, "Texture_Item", _texIcon, false);
    ZuObjectFinder::FindComponent(root, "Label_Name", _lblName, false);
    ZuObjectFinder::FindComponent(root, "Label_Desc", _lblDesc, false);
    ZuUIButton::EventClick(root, [this] { OnClick_Btn_Info(); });
}

void ZuUIL_Dictionary_ItemView_Item::SetData(const std::vector<const ItemData*>& list, const ItemData* item) {
    // The cell's own copy of the pointers: the grid may clear its list without changing this one.
    // The rows themselves are not copied.
    _listData = list;
    // Stored before the null check, so a touch on an empty cell passes null and not the previous
    // item.
    _data = item;
    if (!item) return;
    // The colour prefix stays open: the whole name is drawn in the grade's colour.
    if (_lblName) _lblName->SetText(pf::Format("[{1}]{0}", item->GetDicItemName(), item->GetGradeColor(false)));
    if (_lblDesc) _lblDesc->SetText(item->GetCompletePoint());
    if (_texIcon) _texIcon->SetMainTexture(item->GetIconTexture());
}

void ZuUIL_Dictionary_ItemView_Item::OnClick_Btn_Info() {
    // A copy: an owner's action may close its screen and change the object.
    const ItemData* item = _data;
    // An override of this method replaces the whole loop, so these actions then run only if it
    // calls the base.
    for (dw::IItemCatalogueCell* cell : gameObject()->GetComponents<dw::IItemCatalogueCell>())
        cell->OnClick_Btn_Info(item);
}

void ZuUIL_Dictionary_ItemView_Item::OnDestroy() {
    if (_texIcon) _texIcon->SetMainTexture(nullptr);
}
