#include <utility>
#include <vector>

#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

namespace {

void ItemUseFoundPost(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID to, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, ZuE_OBJECT_ID::SCENE_UI, to, std::move(param));
}

} // namespace

void ZuUIP_ItemUsePopUpUI::FoundOpen(const Duskwarden::Model::FieldItem& item) {
    p_foundItem = item;
    closeCall = [] {
        ItemUseFoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STATE_READY2ACTION, ZuE_OBJECT_ID::SCENE);
        ItemUseFoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_WAIT_FOR_MOVE_ENEMIES, ZuE_OBJECT_ID::SCENE);
    };
    SetActive(true);
}

void ZuUIP_ItemUsePopUpUI::DirectApplyButton() {
    if (p_foundItem && activeSelf()) {
        OnClick_Get();
        return;
    }
    ++p_applyCount;
}

void ZuUIP_ItemUsePopUpUI::DirectDrop() {
    if (p_foundItem && activeSelf()) {
        Close();
        return;
    }
    ++p_dropCount;
}

void ZuUIP_ItemUsePopUpUI::OnClick_Get() {
    if (!p_foundItem) return;
    const Duskwarden::Model::FieldItem item = *p_foundItem;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (run && run->p_Bag.IsAddableItem(item)) {
        ItemUseFoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_ITEM_SELECT, ZuE_OBJECT_ID::SCENE, {pf::Box(item)});
        ItemUseFoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_UPDATE, ZuE_OBJECT_ID::SEARCH_BAG_UI);
    } else {
        ItemUseFoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_ITEM_POPUP_OPEN, ZuE_OBJECT_ID::SCENE, {pf::Box(item)});
    }
    // The take or the swap returns the search; closing here would return it
    // a second time, under a step that may already have started.
    p_foundItem.reset();
    closeCall = nullptr;
    SetActive(false);
}

void ZuUIP_ItemUsePopUpUI::Close() {
    p_foundItem.reset();
    SetActive(false);
    if (Callback run = std::move(closeCall)) run();
}

} // namespace Duskwarden::PvE
