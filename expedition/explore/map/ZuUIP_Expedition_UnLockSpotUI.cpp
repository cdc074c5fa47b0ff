/*
 * Runs the screen on which a path district opens one further map area. Show keeps the path area
 * and district, then marks each map item as open or restricted by the district's code. Pressing an
 * open item posts an event to the scene, and SelectField_ShowPopup passes the chosen area with the
 * kept path area to the detail popup. The popup's select button sends the open request, checks the
 * reply, uploads the run and then posts the event that names both areas. Initialize must run
 * before Show, since it collects the items that Show marks.
 */
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI.h"

#include <string>

#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/scene/ZuPvESceneProtocol.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

// --- map item ---

void ZuUIP_MapItemUI_UnlockSpotUI::SelectField() {
    // An area can be drawn open and still ignore the press: at an explore rate of 1.0 p_pressable
    // is false and no event is posted.
    if (!p_pressable()) return;
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_UNLOCKSPOT_SELECT_FIELD, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE, {pf::Box(p_FieldType)});
}

// --- detail item ---

void ZuUIP_Expedition_UnLockSpotUI_Detail_Item::_Init() {
    _icon = pf::Ref<pf::ui::TextureWidget>(
        ZuUIComponent::FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Item", true));
}

void ZuUIP_Expedition_UnLockSpotUI_Detail_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the type differs. The match
    // is exact, so the data must hold a const ItemData*, the element type of the popup's items_; a
    // plain ItemData* would leave the icon unchanged.
    const ItemData* const* item = std::any_cast<const ItemData*>(&data);
    if (!item || !*item) return;
    ZuUIComponent::SetTexture(_icon.Get(), (*item)->GetIconTexture(), false);
}

// --- detail popup ---

void ZuUIP_Expedition_UnLockSpotUI_Detail::Initialize() {
    pf::Ref<ZuUIP_Expedition_UnLockSpotUI_Detail> self(this);
    // The handlers hold a reference to the popup and test it on each click, so a click does
    // nothing once the reference is empty.
    ZuUIButton::EventClick(gameObject(), "Button_Detail", [self] {
        if (self) self->OnClick_Btn_Detail();
    });
    ZuUIButton::EventClick(gameObject(), "Button_Close", [self] {
        if (self) self->Close();
    });
    ZuUIButton::EventClick(gameObject(), "Button_Selected", [self] {
        if (self) self->OnClick_Btn_Select();
    });
    _lblName = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Name", true));
    _lblDesc = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Desc", true));
    _lblItem = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Item", true));
    _lblBtnSelected = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Selected", true));
    _sprMapIcon = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(transform(), "Sprite_Map", true));
    _scr = pf::Ref<ZuUIScrollView>(FindComponent<ZuUIScrollView>(transform(), "ScrollView", true));
    if (ZuUIScrollView* scroll = _scr.Get()) scroll->SetTemplate(ITEM_TEMPLATE);
    SetLabel(_lblItem.Get(), LocalizationDB::StringFormat(ITEM_LABEL_KEY));
    SetLabel(_lblBtnSelected.Get(), LocalizationDB::StringFormat(SELECT_LABEL_KEY));
}

bool ZuUIP_Expedition_UnLockSpotUI_Detail::OnBack() {
    if (!activeSelf()) return false;
    Close();
    return true;
}

void ZuUIP_Expedition_UnLockSpotUI_Detail::Close() {
    // Both ids go back to 0 here, so whoever still needs them must read them before calling Close.
    _selectType = 0;
    _selectedType = 0;
    SetActive(false);
}

void ZuUIP_Expedition_UnLockSpotUI_Detail::Show(std::int32_t path, std::int32_t offered) {
    // The two names are easily swapped: _selectType is the area to be opened, _selectedType the
    // path area it is opened from.
    _selectType = offered;
    _selectedType = path;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const ExpeditionData* record = run ? run->GetField(offered) : nullptr;
    if (!record) return;
    const FieldTypeDB* fields = GameDB::fieldType();
    const FieldTypeData* area = fields ? fields->Find(record->fieldType) : nullptr;
    if (!area) {
        ZuLogger::LogError(pf::Format("Failed to find FieldTypeData. fieldType[{0}]", record->fieldType));
        return;
    }
    SetSprite(_sprMapIcon.Get(), MAP_SPRITE_PREFIX + area->MapCode(), false);
    // The same area on the main island map (201..222 name 1..22).
    SetLabel(_lblName.Get(),
             LocalizationDB::FieldName(static_cast<Duskwarden::Model::FieldType>(record->fieldType % 200)));
    const int line = pf::EngineRandom::Range(1, 4);
    SetLabel(_lblDesc.Get(), LocalizationDB::StringFormat(pf::Format(DESC_KEY, offered, line)));
    // The list is rebuilt on each Show so that items of the area shown before do not remain. Codes
    // the item table lacks are skipped, and the counts are not used.
    items_.clear();
    const ItemDB* itemTable = GameDB::item();
    for (const auto& [code, count] : area->fixedItems) {
        const ItemData* item = nullptr;
        if (itemTable && itemTable->TryFind(code, item) && item) items_.push_back(item);
    }
    if (ZuUIScrollView* scroll = _scr.Get()) {
        scroll->SetData(items_);
        scroll->ResetPosition();
    }
    // Activation comes last, so a hidden popup stays hidden when one of the lookups above returns
    // early.
    SetActive(true);
}

void ZuUIP_Expedition_UnLockSpotUI_Detail::OnClick_Btn_Detail() {
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_ITEM_DETAIL_POPUP, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE, {pf::Box(_selectType), pf::Box()});
}

void ZuUIP_Expedition_UnLockSpotUI_Detail::OnClick_Btn_Select() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    if (!run || !protocol) return;
    pf::Ref<ZuUIP_Expedition_UnLockSpotUI_Detail> self(this);
    // The path area sent is the run's p_SelectedFieldType, not the popup's own _selectedType. The
    // popup stays open while the request runs, because OnOpenAreaReply compares the answer with
    // _selectType.
    protocol->OnSend_OpenArea(run->p_SelectedFieldType, _selectType, [self](std::int32_t opened) {
        if (self) self->OnOpenAreaReply(opened);
    });
}

void ZuUIP_Expedition_UnLockSpotUI_Detail::OnOpenAreaReply(std::int32_t openedFieldType) {
    if (openedFieldType != _selectType) {
        ZuLogger::LogError(pf::Format("FieldType Error. Select[{0}] / result[{1}]", _selectType, openedFieldType));
        if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) run->EndPvE();
        return;
    }
    ZuPvESceneProtocol* protocol = ZuPvEScene::p_Protocol();
    if (!protocol) return;
    pf::Ref<ZuUIP_Expedition_UnLockSpotUI_Detail> self(this);
    // The scene hears of the opened area from OnUploaded, not from here, so the event follows the
    // upload's callback.
    protocol->OnSend_Update([self] {
        if (self) self->OnUploaded();
    });
}

void ZuUIP_Expedition_UnLockSpotUI_Detail::OnUploaded() {
    // The event must be posted before Close, which zeroes both ids; in the other order it would
    // carry 0 and 0.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_UNLOCKSPOT_OPEN_FIELD, ZuE_OBJECT_ID::SCENE_UI,
                            ZuE_OBJECT_ID::SCENE, {pf::Box(_selectedType), pf::Box(_selectType)});
    Close();
}

// --- unlock screen ---

void ZuUIP_Expedition_UnLockSpotUI::Initialize() {
    _detailPopup = pf::Ref<ZuUIP_Expedition_UnLockSpotUI_Detail>(AddByFind<ZuUIP_Expedition_UnLockSpotUI_Detail>(false, true));
    // Clearing first keeps a repeated Initialize from listing the same items twice.
    _listMapItem.clear();
    for (ZuUIP_MapItemUI_UnlockSpotUI* item : gameObject()->GetComponentsInChildren<ZuUIP_MapItemUI_UnlockSpotUI>(true)) {
        item->Initialize();
        // Items start restricted, so none can be pressed until one of the Show_PATH methods opens
        // it.
        item->OnFieldRestrict();
        _listMapItem.emplace_back(item);
    }
    _lblGuide = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Guide", true));
    SetLabel(_lblGuide.Get(), LocalizationDB::StringFormat(GUIDE_KEY));
}

ZuUIP_MapItemUI_UnlockSpotUI* ZuUIP_Expedition_UnLockSpotUI::GetFieldByType(std::int32_t fieldType) const {
    for (const auto& item : _listMapItem)
        if (item && item->p_FieldType == fieldType) return item.Get();
    return nullptr;
}

void ZuUIP_Expedition_UnLockSpotUI::Show(std::int32_t fieldType, const ExpeditionAreaData* district) {
    if (!district) {
        Close();
        return;
    }
    _selectedType = fieldType;
    // A copy is kept, so p_data does not depend on the caller's pointer after Show returns.
    _data = *district;
    SetActive(true);
    // A code other than 261 or 262 ends in Close, which undoes the state and activation set just
    // above.
    if (district->code == PATH_LABORATORY)
        Show_PATH_LABORATORY();
    else if (district->code == PATH_RESTRICT)
        Show_PATH_RESTRICT();
    else
        Close();
}

void ZuUIP_Expedition_UnLockSpotUI::Show_PATH_RESTRICT() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    for (const auto& ref : _listMapItem) {
        ZuUIP_MapItemUI_UnlockSpotUI* item = ref.Get();
        if (!item) continue;
        const ExpeditionData* record = run ? run->GetField(item->p_FieldType) : nullptr;
        // The drawing is the reverse of the run's state: an area already open in the run is
        // restricted here, and a closed one is drawn open because it can be chosen. Without a run
        // every record is null, so all items end up restricted.
        if (!record || record->p_IsOpen || record->fieldType == LABORATORY_EXPEDITION) {
            item->OnFieldRestrict();
            continue;
        }
        // p_pressable reads this rate, so it has to be current before the item can be pressed.
        item->Set_ExploreRate(record->p_ExpeditionRate());
        item->OnFieldOpen();
    }
}

void ZuUIP_Expedition_UnLockSpotUI::Show_PATH_LABORATORY() {
    for (const auto& ref : _listMapItem) {
        ZuUIP_MapItemUI_UnlockSpotUI* item = ref.Get();
        if (!item) continue;
        // Each item gets one of the two calls, which overwrites whatever an earlier Show for the
        // other path left on it.
        if (item->p_FieldType == LABORATORY_EXPEDITION)
            item->OnFieldOpen();
        else
            item->OnFieldRestrict();
    }
}

void ZuUIP_Expedition_UnLockSpotUI::SelectField_ShowPopup(std::int32_t fieldType) {
    // The path area comes from _selectedType, so this relies on an earlier Show; after Close it
    // would pass 0.
    if (ZuUIP_Expedition_UnLockSpotUI_Detail* popup = _detailPopup.Get()) popup->Show(_selectedType, fieldType);
}

void ZuUIP_Expedition_UnLockSpotUI::Close() {
    _data.reset();
    // The popup is closed along with the screen, so its chosen area does not carry over to the
    // next Show.
    if (ZuUIP_Expedition_UnLockSpotUI_Detail* popup = _detailPopup.Get()) popup->Close();
    _selectedType = 0;
    SetActive(false);
}

} // namespace Duskwarden::PvE
