/*
 * Builds the rows of a booster or supply-box list and keeps their ticks within what the user's
 * gems can pay. UpdateData joins the product table with the player's inventory, hands the rows to
 * the scroll view and empties the id list. TapItem, TickAll and UntickAll then change ticks that
 * live in the row items themselves, and Register turns them into product ids. Both lists draw on
 * the same gems, so a price test goes through the panel to add up the ticks of both. Init has to
 * run before UpdateData, which fills the scroll view Init finds.
 */
#include "lobby/loadout/LoadoutTickList.h"

#include <any>
#include <exception>
#include <string>

#include "core/log/ZuLogger.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/gameready/ZuUIL_GameReady_Help_Popup.h"
#include "lobby/loadout/ZuUIL_GameReadySetting.h"
#include "lobby/loadout/ZuUIL_GameReady_Booster.h"
#include "lobby/loadout/ZuUIL_GameReady_SupplyBox.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::Product;

dw::IMessageBox* LoadoutTickListBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Without a player or user record the balance counts as 0, so CanPay then refuses any row with a
// price.
std::int64_t UserGem() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->gem : 0;
}

// The first product of the goods type and sub type that sells exactly one.
const Product* OfferedProduct(const ProductDB& products, Duskwarden::Model::GoodsType type, const std::string& subType) {
    // Table order decides between several matches, and a product without goods or one selling a
    // bundle, such as amount 10, is passed over. The pointer leads into the table itself, so
    // UpdateData copies the product into its row.
    for (const Product& product : products.products) {
        if (!product.goods) continue;
        const auto& goods = *product.goods;
        if (goods.goodsType() == type && goods.subType() == subType && goods.amount == 1) return &product;
    }
    return nullptr;
}

} // namespace

bool LoadoutTickList::InHerbivoreLeague() {
    using Duskwarden::Model::League;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const League league = player && player->p_user() ? player->p_user()->league : League::NONE;
    return Duskwarden::Model::LeagueExtension::IsHerbivoreLeague(league);
}

void LoadoutTickList::Init() {
    pf::SceneObject* self = gameObject();
    ZuUIButton::EventClick(self, "Btn_Help", [this] { OnClick_Btn_Help(); });
    if (auto* caption = ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Label_Name", false))
        caption->SetText(LocalizationDB::Dynamic(CaptionKey()));
    ZuObjectFinder::FindComponent<ZuUIScrollView>(self, "ScrollView", _scrollView, false);
    // The lock's object is kept because UpdateData shows or hides it by play mode.
    _lockObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "Btn_Lock", [this] { OnClick_Btn_Lock(); }));
    if (_scrollView) _scrollView->SetTemplate(ITEM_TEMPLATE);
}

void LoadoutTickList::UpdateData(ZuUIL_GameReadySetting* gameReadySetting) {
    // Has to be set before the rows are built: each row is given this reference, and
    // PanelTickedPrice reaches the other list through it.
    _readySetting = pf::Ref<ZuUIL_GameReadySetting>(gameReadySetting);
    std::optional<std::vector<std::string>>& ids = IdList();
    // Leaves a present but empty list, even where there was none, so ids registered for the former
    // rows do not outlive them.
    ids.emplace();
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const ProductDB* products = GameDB::product();
    const GoodsType type = ListGoodsType();

    std::vector<Item::ItemData> rows;
    // The all row goes in ahead of the try block, so the list still has it when reading the goods
    // fails at the first entry.
    rows.push_back({true, type, std::nullopt, std::nullopt, _readySetting});
    try {
        const std::vector<InvenGoods> owned = player && player->p_invenManager
                                                  ? player->p_invenManager->GetInvenGoodsList(type)
                                                  : std::vector<InvenGoods>{};
        for (const std::string& subType : OfferedSubTypes()) {
            const Product* product = products ? OfferedProduct(*products, type, subType) : nullptr;
            if (!product) {
                ZuLogger::LogWarning("[LoadoutTickList.UpdateData] no product sells one " + subType + " of goods type " +
                                     std::to_string(static_cast<int>(type)));
                continue;
            }
            Item::ItemData row{false, type, *product, std::nullopt, _readySetting};
            // The first inventory entry that holds the sub type wins; without one invenGoods stays
            // empty.
            for (const InvenGoods& entry : owned)
                if (entry.IsHaveGoods(subType)) {
                    row.invenGoods = entry;
                    break;
                }
            rows.push_back(std::move(row));
        }
    } catch (const std::exception& e) {
        // A goods code the records cannot read: the list shows what it read
        // before it.
        ZuLogger::LogError("[LoadoutTickList.UpdateData] " + std::string(e.what()));
    }
    if (_scrollView) _scrollView->SetData(rows);

    if (_lockObj) _lockObj->SetActive(IsLocked(player ? player->p_PlayMode : PlayMode{}));
}

std::vector<LoadoutTickList::Item*> LoadoutTickList::Items() const {
    std::vector<Item*> items;
    if (!_scrollView) return items;
    // GetItemList gives no value before the first refresh, which counts as no rows here. Items
    // without data are left out, so callers may read a row's data without testing for it.
    for (Item* item : _scrollView->GetItemList<Item>(true).value_or(std::vector<Item*>{}))
        if (item->IsBound()) items.push_back(item);
    return items;
}

LoadoutTickList::Item* LoadoutTickList::AllItem() const {
    for (Item* item : Items())
        if (item->IsAllRow()) return item;
    return nullptr;
}

std::vector<LoadoutTickList::Item*> LoadoutTickList::ProductItems() const {
    std::vector<Item*> items;
    for (Item* item : Items())
        if (!item->IsAllRow()) items.push_back(item);
    return items;
}

// Reads the ticks anew on each call, with no running total to keep in step. With ticked priced
// rows of 30 and 50 and a ticked owned row, the sum is 80.
std::int64_t LoadoutTickList::TickedPrice() const {
    std::int64_t sum = 0;
    for (const Item* item : Items())
        if (item->IsPriced() && item->IsSelected()) sum += item->WholePrice();
    return sum;
}

std::int64_t LoadoutTickList::PanelTickedPrice() const {
    const ZuUIL_GameReadySetting* setting = _readySetting.Get();
    if (!setting) return TickedPrice();
    std::int64_t sum = 0;
    // The casts bring the two list types to their common base, and a list the panel lacks stays
    // null and is skipped. The sum includes this list itself, since it is one of the two.
    for (const LoadoutTickList* list : {static_cast<LoadoutTickList*>(setting->p_booster()),
                                        static_cast<LoadoutTickList*>(setting->p_supplyBox())})
        if (list) sum += list->TickedPrice();
    return sum;
}

// `extra` must hold only rows not yet ticked, or they would count twice. With 100 gems and ticks
// of 40 in one list and 30 in the other, an extra of 30 passes (100 >= 100) and 31 fails.
bool LoadoutTickList::CanPay(std::int64_t extra) const { return UserGem() >= PanelTickedPrice() + extra; }

void LoadoutTickList::Register() {
    std::optional<std::vector<std::string>>& ids = IdList();
    // Starting from an empty list keeps a second call from doubling the ids. Ticked owned rows are
    // listed too, as a product row carries its product whether or not the player has the goods.
    ids.emplace();
    for (const Item* item : ProductItems())
        if (item->IsSelected() && item->p_itemData().product) ids->push_back(item->p_itemData().product->productId);
}

void LoadoutTickList::TapItem(Item* clickedItem) {
    if (!clickedItem) return;
    // Unpriced rows need no gem test. A priced row is tested while still unticked, so its price is
    // not yet part of the panel's sum and goes in as the extra.
    if (!clickedItem->IsPriced()) {
        clickedItem->Select();
        clickedItem->UpdateItemCount();
    } else if (clickedItem->IsSelected()) {
        clickedItem->Select(false);
    } else if (!CanPay(clickedItem->WholePrice())) {
        ShowGemShortage();
    } else {
        clickedItem->Select(true);
    }
    // Comes after all the branches, so a tick refused for lack of gems also clears the all row.
    if (!clickedItem->IsSelected())
        if (Item* all = AllItem()) all->Select(false);
}

// Unpriced rows are ticked in the first pass and stay ticked even when the gems fall short. With
// 100 gems, a priced row of 40 already ticked and two unticked ones of 30 and 50, the cost is 80;
// 40 + 80 = 120 exceeds 100, so neither is ticked.
void LoadoutTickList::TickAll(Item* allItem, const std::vector<Item*>& rows) {
    std::int64_t cost = 0;
    for (Item* row : rows) {
        if (!row->IsPriced()) {
            row->Select(true);
            row->UpdateItemCount();
        } else if (!row->IsSelected()) {
            // Rows already ticked are left out because CanPay finds them in the panel's sum.
            cost += row->WholePrice();
        }
    }
    if (!CanPay(cost)) {
        if (allItem) allItem->Select(false);
        ShowGemShortage();
        return;
    }
    if (allItem) allItem->Select(true);
    for (Item* row : rows)
        if (row->IsPriced()) row->Select(true);
}

void LoadoutTickList::UntickAll(Item* allItem, const std::vector<Item*>& rows) {
    if (allItem) allItem->Select(false);
    for (Item* row : rows) {
        row->Select(false);
        row->UpdateItemCount();
    }
}

void LoadoutTickList::OnClick_Btn_Help() {
    if (auto* help = ZuUIPopupManager::Instance().p_gameReadyHelp()) help->SetData(std::any());
}

void LoadoutTickList::ShowGemShortage() {
    dw::IMessageBox* box = LoadoutTickListBox();
    if (!box) return;
    // The answer may come after the list is gone, so the callback holds a reference it can test
    // instead of a bare this.
    pf::Ref<LoadoutTickList> self(this);
    box->ShowCustomMessage(LocalizationDB::Dynamic("보석부족"), LocalizationDB::Dynamic("알림"),
                           LocalizationDB::Dynamic("구매하기"), LocalizationDB::Dynamic("취소"),
                           ZuE_MESSAGE_BOX_TYPE::YES_NO, [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                               if (self) self->GoToShop(answer);
                           });
}

void LoadoutTickList::GoToShop(ZuE_MESSAGE_BOX_CONFIRM_TYPE type) {
    if (type != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_IAP);
}

void LoadoutTickList::ShowOkMessage(const std::string& key) {
    if (dw::IMessageBox* box = LoadoutTickListBox()) box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, {});
}

// Each reference held by this class needs its line here; one left out would keep a copied list
// working on the widgets of the list it was copied from.
void LoadoutTickList::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(_scrollView, remap);
    pf::RemapClonedRef(_lockObj, remap);
    pf::RemapClonedRef(_readySetting, remap);
}
