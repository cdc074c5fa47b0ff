#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp.h"

#include "data/records/MapType.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/session/ExpeditionHooks.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"

namespace Duskwarden::PvE {

namespace {

// The item of an EXPEDITION_UPDATE_BAG_POPUP: a table row boxed as an object
// (the table owns it, so senders box a pointer that does not own it);
// anything else is no item.
const ::ItemData* BagPopUpItemOf(const Duskwarden::Event::ZuEventMessage& message) {
    if (message.param.empty()) return nullptr;
    return message.param[0].TryObject<const ::ItemData>().get();
}

} // namespace

void ZuUIP_Expedition_BagPopUp::Initialize() {
    if (registered || !ZuPvEScene::p_sEventMgr()) return;
    ZuPvEScene::AddReceiver(this);
    registered = true;
}

void ZuUIP_Expedition_BagPopUp::OnDestroy() {
    if (registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    registered = false;
}

void ZuUIP_Expedition_BagPopUp::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    switch (static_cast<ZuE_EVENT_MESSAGE_ID>(eventMessage.eventId)) {
    case ZuE_EVENT_MESSAGE_ID::EXPEDITION_OPEN_BAG_POPUP: SetData(); break;
    case ZuE_EVENT_MESSAGE_ID::EXPEDITION_UPDATE_BAG_POPUP: SetData_ItemDetailInfo(BagPopUpItemOf(eventMessage)); break;
    case ZuE_EVENT_MESSAGE_ID::BAG_CLOSE_COMMAND: OnClick_Btn_Close(); break;
    default: break;
    }
}

void ZuUIP_Expedition_BagPopUp::SetData() {
    open = true;
    if (gameObject()) gameObject()->SetActive(true);
    rows = ZuUIP_Expedition_BagPopUp_Item::CollectRows(ZuPvEScene::p_sGameManager());
    SetData_ItemDetailInfo(nullptr);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const auto& change = dw::ExpeditionHooks::Get().commandChangeState;
    if (run && run->p_commandController && change) change(*run->p_commandController, kCommandStateBag);
}

void ZuUIP_Expedition_BagPopUp::SetData_ItemDetailInfo(const ::ItemData* item) {
    detailItem = item;
    upperItems.clear();
    makeTree = MakeTree{};
    findDesc = ZuExpeditionFindDesc{};
    if (!item) return;
    using Duskwarden::Model::MapType;
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();

    if (run)
        if (auto upper = run->GetHighRankItemsWithCraftCondition(item)) upperItems = std::move(*upper);

    makeTree.top = item;
    const auto held = [run](const ::ItemData* at) { return run && at && run->IsHaveItemFromAll(at->code); };
    if (item->IsHighRankItem(MapType::EXPEDITION)) {
        makeTree.left = item->GetMaterialData1(MapType::EXPEDITION);
        makeTree.right = item->GetMaterialData2(MapType::EXPEDITION);
        if (makeTree.left && makeTree.right) makeTree.lineTop = held(item);
        if (makeTree.left) makeTree.lineLeft = held(makeTree.left);
        if (makeTree.right) makeTree.lineRight = held(makeTree.right);
    } else {
        makeTree.noMake = true;
    }

    std::shared_ptr<PlacedItemData> placed;
    if (const FieldTypeDB* fields = GameDB::fieldType()) placed = fields->FindPlacedItemData(MapType::EXPEDITION, item->code);
    findDesc = ZuExpeditionFindDesc::Build(*item, placed.get());
}

void ZuUIP_Expedition_BagPopUp::OnClick_Btn_Close() {
    open = false;
    if (gameObject()) gameObject()->SetActive(false);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    const auto& reset = dw::ExpeditionHooks::Get().commandResetState;
    if (run && run->p_commandController && reset) reset(*run->p_commandController);
}

bool ZuUIP_Expedition_BagPopUp::OnBack() {
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) return false;
    OnClick_Btn_Close();
    return true;
}

} // namespace Duskwarden::PvE
