#include "expedition/explore/search/ZuUIP_Search_ItemChangePopup.h"

#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/search/ZuSearchBagType.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/engine/Texture.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

void ChangePopupPost(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID to, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::SEARCH_ITEM_CHANGE_POPUP, to, std::move(param));
}

void ChangePopupBagMode(ZuE_SEARCH_BAG_TYPE mode) {
    ChangePopupPost(ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_CHANGE_STATE, ZuE_OBJECT_ID::SEARCH_BAG_UI, {pf::Box(mode)});
}

} // namespace

void ZuUIP_Search_ItemChangePopup::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _lblContents = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Change", true));
    _lblContentsSub = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_ChangeSub", true));
    pf::Ref<ZuUIP_Search_ItemChangePopup> self(this);
    ZuUIButton::EventClick(gameObject(), "Button_Close", [self] {
        if (self) self->Close();
    });
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

std::int32_t ZuUIP_Search_ItemChangePopup::objId() const {
    return static_cast<std::int32_t>(ZuE_OBJECT_ID::SEARCH_ITEM_CHANGE_POPUP);
}

void ZuUIP_Search_ItemChangePopup::OnDestroy() {
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

void ZuUIP_Search_ItemChangePopup::OnEvent(Duskwarden::Event::ZuEventMessage message) {
    if (message.eventId != static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_ITEM_POPUP_SELECT)) {
        ZuLogger::LogWarning(pf::Format("ZuUIP_Search_ItemChangePopup: event {0} is not handled.", message.eventId));
        return;
    }
    const Duskwarden::Model::FieldItem* bagItem =
        message.param.empty() ? nullptr : message.param[0].TryValue<Duskwarden::Model::FieldItem>();
    SelectItem(bagItem);
}

void ZuUIP_Search_ItemChangePopup::Open(const Duskwarden::Model::FieldItem* item, Completion completion) {
    if (!item) {
        Close();
        return;
    }
    // The search screen does not initialise this popup; the first use does.
    Initialize();
    onSelectComplete = std::move(completion);
    SetActive(true);
    _selectItem = *item;
    const ItemData* row = item->GetItemData();
    const std::string name = row ? row->GetDicItemName() : std::string();
    SetLabel(_lblContents.Get(), pf::Format(LocalizationDB::LoadText("PVE_SEARCH_POPUP_CHANGE_LABEL_01"), name));
    SetLabel(_lblContentsSub.Get(), LocalizationDB::LoadText("PVE_SEARCH_POPUP_CHANGE_LABEL_02"));
    if (row)
        SetTexture(FindComponent<pf::ui::TextureWidget>(transform(), "Texture_Item", true), row->GetIconTexture(),
                   false);
    ChangePopupBagMode(ZuE_SEARCH_BAG_TYPE::CAHNGE_ITEM);
}

void ZuUIP_Search_ItemChangePopup::SelectItem(const Duskwarden::Model::FieldItem* bagItem) {
    if (!bagItem) return;
    // A choice that arrives with no found item waiting would only destroy a
    // bag item: it is refused.
    if (!_selectItem) {
        ZuLogger::LogWarning("ZuUIP_Search_ItemChangePopup: no found item waits for room.");
        return;
    }
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run) return;
    // The given-up stack is found by its instance key: the message carries a
    // copy, and the bag removes only the very stack it holds.
    Duskwarden::Model::FieldItem* held = nullptr;
    for (Duskwarden::Model::FieldItem* each : run->p_Bag.GetAllItems())
        if (each && each->fieldItemCode == bagItem->fieldItemCode && each->item == bagItem->item) {
            held = each;
            break;
        }
    if (!held) {
        ZuLogger::LogWarning("ZuUIP_Search_ItemChangePopup: the chosen item is not in the bag.");
        return;
    }
    run->p_Bag.RemoveItem(held);
    if (!onSelectComplete) {
        ChangePopupPost(ZuE_EVENT_MESSAGE_ID::SEARCH_ITEM_SELECT, ZuE_OBJECT_ID::SCENE, {pf::Box(*_selectItem)});
        ChangePopupPost(ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_UPDATE, ZuE_OBJECT_ID::SEARCH_BAG_UI);
        // The scene takes the item and returns the search to Ready2Action;
        // nothing is left to give up.
        _selectItem.reset();
        Close();
        return;
    }
    Completion run_ = std::move(onSelectComplete);
    onSelectComplete = nullptr;
    const Duskwarden::Model::FieldItem found = *_selectItem;
    _selectItem.reset();
    run_(&found);
    ChangePopupBagMode(ZuE_SEARCH_BAG_TYPE::USE_WAIT);
    SetActive(false);
}

void ZuUIP_Search_ItemChangePopup::Close() {
    Completion cancelled = std::move(onSelectComplete);
    onSelectComplete = nullptr;
    _selectItem.reset();
    if (cancelled) cancelled(nullptr);
    SetActive(false);
    // A swap asked for by the found-items popup hands the search back to that
    // popup, which returns it to Ready2Action when it closes. Posting it here
    // too would let a step start behind the popup shown again.
    if (!cancelled)
        ChangePopupPost(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STATE_READY2ACTION, ZuE_OBJECT_ID::SCENE);
    ChangePopupBagMode(ZuE_SEARCH_BAG_TYPE::USE_WAIT);
}

} // namespace Duskwarden::PvE
