/*
 * Each row keeps its own copy of a find, so the caller's item need not outlive Set. In the
 * selectable row a touch moves that copy into an event for the scene and leaves the row empty, and
 * Set fills it again. The high-rank row has no such path and just holds the copy.
 */
#include "expedition/explore/search/ZuUIP_Search_FoundItemRows.h"

#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

void ZuUIP_Search_ItemSelect_ItemUI::Initialize() {
    label_Name = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Name", true));
    label_Desc = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Desc", true));
    texture_Icon =
        pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Item", true));
    pf::Ref<ZuUIP_Search_ItemSelect_ItemUI> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnSelectItem();
    });
}

void ZuUIP_Search_ItemSelect_ItemUI::Set(const Duskwarden::Model::FieldItem* item) {
    if (!item) {
        fieldItem.reset();
        SetActive(false);
        return;
    }
    fieldItem = *item;
    const ItemData* row = item->GetItemData();
    SetLabel(label_Name.Get(), row ? row->GetDicItemName() : std::string());
    SetLabel(label_Desc.Get(), pf::Format(LocalizationDB::LoadText("{0}개"), item->quantity));
    if (row) SetTexture(texture_Icon.Get(), row->GetIconTexture(), false);
    SetActive(true);
}

void ZuUIP_Search_ItemSelect_ItemUI::OnSelectItem() {
    if (!fieldItem) return;
    Duskwarden::Model::FieldItem taken = std::move(*fieldItem);
    // Moving from the value leaves the optional engaged, so it has to be reset for the check above
    // to refuse the next touch. This is done before the event is posted. The row itself stays
    // visible until Set is called with none.
    fieldItem.reset();
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::SEARCH_ITEM_SELECT, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE,
                            {pf::Box(std::move(taken))});
}

void ZuUIP_Search_SelectedItem_HighRankItemUI::Set(const Duskwarden::Model::FieldItem* item) {
    // Unlike the selectable row, none is an error here and the find kept before stays.
    if (!item) {
        ZuLogger::LogError("FieldItem is null.");
        return;
    }
    fieldItem = *item;
}

} // namespace Duskwarden::PvE
