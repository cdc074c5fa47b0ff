// The preparation screen's crafting: the craft popup's request, settled at
// once when the materials lie in the bag or the storage or are worn by the
// popup's unit or by the one member who wears the missing one; with several
// such members the team item craft navigator asks which one gives it up.
// What counts as at hand and what is used up is the run manager's.
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_TeamItemCraft.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/lib/Box.h"
#include "ui/ZuUIComponentManager.h"

namespace Duskwarden::PvE {

namespace {

using PrepCraftId = ZuE_EVENT_MESSAGE_ID;
using PrepCraftObj = ZuE_OBJECT_ID;
using PrepCraftMat = ZuPvEGameManager::ZuE_MAT_TYPE;
using PrepCraftNavigator = ZuUIP_BattlePreparationUI_TeamItemCraft;
using PrepCraftUnit = std::shared_ptr<ZuPvECharacter>;

constexpr auto kPrepCraftMap = Duskwarden::Model::MapType::EXPEDITION;

void PrepCraftToast(std::string_view key) {
    ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::Dynamic(key), ZuUIP_BattlePreparationUI::kToastSeconds, nullptr);
}

// The item row of a request: the craft popup shares the table's row.
const ::ItemData* PrepCraftRowAt(const std::vector<pf::Box>& param, std::size_t i) {
    if (i >= param.size()) return nullptr;
    if (std::shared_ptr<const ::ItemData> row = param[i].TryObject<const ::ItemData>()) return row.get();
    return param[i].TryValue<::ItemData>();
}

PrepCraftUnit PrepCraftUnitAt(const std::vector<pf::Box>& param, std::size_t i) {
    return i < param.size() ? param[i].TryObject<ZuPvECharacter>() : nullptr;
}

const ::ItemData* PrepCraftMaterial(const ::ItemData& item, PrepCraftMat type) {
    return type == PrepCraftMat::Mat02 ? item.GetMaterialData2(kPrepCraftMap) : item.GetMaterialData1(kPrepCraftMap);
}

PrepCraftMat PrepCraftOther(PrepCraftMat type) {
    return type == PrepCraftMat::Mat01 ? PrepCraftMat::Mat02 : PrepCraftMat::Mat01;
}

const std::vector<PrepCraftUnit>& PrepCraftWearers(const ZuPvEGameManager::CraftInfo& info, PrepCraftMat type) {
    static const std::vector<PrepCraftUnit> none;
    const auto it = info.hasMatCharacterDic.find(type);
    return it == info.hasMatCharacterDic.end() ? none : it->second;
}

// The craft popup closes without touching the input context, and the unit
// info popup the request may have come through closes with it.
void PrepCraftClosePopups() {
    if (auto* craft = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup())) craft->CraftClose();
    if (auto* info = dynamic_cast<ZuUIP_TeamUI_InfoPopup*>(ZuUIP_SceneUI::p_teamUIInfoPopup()))
        if (info->activeSelf()) info->Close();
}

} // namespace

void ZuUIP_BattlePreparationUI::MakeTeamItemCraft() {
    if (_teamItemCraft) return;
    auto* navigator = ZuUIComponentManager::AttatchUI<PrepCraftNavigator>(gameObject(),
                                                                          PrepCraftNavigator::TEMPLATE_NAME, true);
    if (!navigator) return;
    navigator->SetActive(false);
    navigator->Initialize();
    _teamItemCraft = navigator;
}

void ZuUIP_BattlePreparationUI::CraftRequest(const std::vector<pf::Box>& param) {
    const ::ItemData* item = PrepCraftRowAt(param, 0);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!item || !run) return;
    const PrepCraftUnit unit = PrepCraftUnitAt(param, 1);
    const std::optional<ZuPvEGameManager::CraftInfo> info = run->GetCraftInfo(item);
    if (!info) return;
    if (!info->IsCraftable()) {
        PrepCraftToast("PVE_READY_EXCEPTION_ITEM_TM_03");
        return;
    }
    if (!run->IsAddableItem(item)) {
        PrepCraftToast("PVE_READY_EXCEPTION_ITEM_TM_04");
        return;
    }
    if (FieldItem* crafted = run->CraftItem(item, unit.get())) {
        SuccessCraft(crafted, true);
        return;
    }

    // A material is worn by other members: the one who wears it gives it up,
    // or the player picks among several.
    PrepCraftNavigator::CraftInfo ask;
    ask.targetItemData = item;
    std::vector<PrepCraftUnit> candidates;
    const PrepCraftMat atHand = info->GetExistMatTypeFromInven();
    FieldItem* crafted = nullptr;
    if (atHand != PrepCraftMat::None) {
        candidates = PrepCraftWearers(*info, PrepCraftOther(atHand));
        if (candidates.empty()) {
            // Everything was at hand, so the storage refused the result: the
            // unit's worn copy went first and freed no place there.
            if (run->IsCraftable(item, unit.get())) PrepCraftToast("PVE_READY_EXCEPTION_ITEM_TM_04");
            return;
        }
        ask.selectMatItemData = PrepCraftMaterial(*item, atHand);
        ask.otherCharMatItemData = PrepCraftMaterial(*item, PrepCraftOther(atHand));
        if (candidates.size() == 1) crafted = run->CraftItem(item, candidates.front().get());
    } else {
        if (!unit) return;
        const PrepCraftMat worn = info->GetExistMatTypeFromCharacter(static_cast<std::int32_t>(unit->p_characterID));
        const PrepCraftMat settled = worn == PrepCraftMat::None ? PrepCraftMat::Mat02 : worn;
        candidates = PrepCraftWearers(*info, PrepCraftOther(settled));
        if (candidates.empty()) return;
        ask.selectMatItemData = PrepCraftMaterial(*item, settled);
        ask.otherCharMatItemData = PrepCraftMaterial(*item, PrepCraftOther(settled));
        ask.targetCharacter = unit;
        if (candidates.size() == 1) crafted = run->CraftItem(item, unit.get(), candidates.front().get());
    }
    if (crafted) {
        SuccessCraft(crafted, true);
        return;
    }
    if (candidates.size() > 1) {
        for (const PrepCraftUnit& candidate : candidates)
            if (candidate) ask.otherCharacterIDs.push_back(candidate->p_characterID);
        ZuPvEScene::RegistEvent(PrepCraftId::BATTLE_PREPARATION_OPEN_TEAM_CRAFT_UI, PrepCraftObj::PREPARATION_UI,
                                PrepCraftObj::PREPARATION_TEAM_CRAFT_UI, {pf::Box(std::move(ask))});
    }
    PrepCraftClosePopups();
}

void ZuUIP_BattlePreparationUI::SelectCraftRequest(const std::vector<pf::Box>& param) {
    const ::ItemData* item = PrepCraftRowAt(param, 0);
    const PrepCraftUnit chosen = PrepCraftUnitAt(param, 2);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!item || !chosen || !run) return;
    const PrepCraftUnit unit = PrepCraftUnitAt(param, 1);
    SuccessCraft(unit ? run->CraftItem(item, unit.get(), chosen.get()) : run->CraftItem(item, chosen.get()), true);
}

void ZuUIP_BattlePreparationUI::SuccessCraft(const FieldItem* craftedItem, bool refreshTeam) {
    if (!craftedItem) {
        PrepCraftToast("PVE_READY_EXCEPTION_ITEM_TM_03");
        return;
    }
    const FieldItem crafted = *craftedItem;
    RefreshBag();
    RefreshWarehouse();
    PrepCraftClosePopups();
    // The item popup opens at once, through the screen's own request for an
    // item without a unit.
    Duskwarden::Event::ZuEventMessage open;
    open.eventId = static_cast<std::int32_t>(PrepCraftId::PREPARATION_SELECT_USE_ITEM);
    open.senderId = kObjId;
    open.receiverId = kObjId;
    open.param = {pf::Box(crafted)};
    OnEvent(std::move(open));
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (refreshTeam && run)
        ZuPvEScene::RegistEvent(PrepCraftId::UPDATE_TEAM_INFO_UI, PrepCraftObj::TEAM_UI_INFO_POPUP,
                                PrepCraftObj::PREPARATION_TEAM_UI, {pf::Box(run->myTeam)});
}

} // namespace Duskwarden::PvE
