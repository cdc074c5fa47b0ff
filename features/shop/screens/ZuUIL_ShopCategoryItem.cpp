/*
 * Fills one titled section of the shop with tiles. SetData picks a filler by the exact type held
 * in the std::any; the filler first grows the tile list to the entry count, then sets the table's
 * columns, shows the block and hands the tiles with their entries to ZuShopItemBuildManager. Tiles
 * beyond the entry count are hidden and wait for a longer list. Init has to run first, as it binds
 * the parts the other methods use, and SetTimer has to come after SetData, which ends by switching
 * the countdown off.
 */
#include "features/shop/screens/ZuUIL_ShopCategoryItem.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "features/shop/screens/ZuUIL_ShopItem.h"
#include "features/shop/screens/ZuUIL_ShopPackageItem.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::UserDailyProduct;

constexpr const char* kTag = "[ZuUIL_ShopCategoryItem.SetShopItemList] ";

} // namespace

// Init finds "Timer" and "Table" by these names and the title by its type, so a name or an order
// changed here has to be matched there.
void ZuUIL_ShopCategoryItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = 15;
    // The title is the first label of the block's tree.
    Caption(root, "Label_Title", -500, 40, depth);
    pf::SceneObject* timer = Place(root, "Timer", 300, 40);
    pf::SceneObject* countdown = Place(*timer, "Label_Timer", 0, 0);
    countdown->AddComponent<pf::ui::Label>()->SetDepth(depth);
    countdown->AddComponent<ZuUIL_ExpiredTimeLabel>();
    Place(root, "Table", 0, 0)->AddComponent<pf::ui::Table>();
    root.AddComponent<ZuUIL_ShopCategoryItem>();
}

void ZuUIL_ShopCategoryItem::Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponentInChild(go, _titleLabel, false);
    _timer = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Timer"));
    // Looked for under the timer only, so a block without "Timer" has no countdown label either
    // and SetTimer returns early.
    if (_timer) ZuObjectFinder::FindComponentInChild(_timer.Get(), _expiredTimeLabel, false);
    pf::SceneObject* table = ZuObjectFinder::FindChild(go, "Table");
    _table = pf::Ref<pf::ui::Table>(table ? table->GetComponent<pf::ui::Table>() : nullptr);
    if (_timer) _timer->SetActive(false);
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the branches
// can try one type after another. The held type must match exactly: a vector of const char*, say,
// would set only the title.
void ZuUIL_ShopCategoryItem::SetData(ZuE_CATEGORY_TYPE categoryType, const std::any& data) {
    if (_titleLabel) _titleLabel->SetText(CategoryTypeExtension::GetCategoryName(categoryType));

    if (const auto* ids = std::any_cast<std::vector<std::string>>(&data)) {
        SetCategoryItem(*ids);
    } else if (const auto* deals = std::any_cast<std::vector<UserDailyProduct>>(&data)) {
        SetDailyCategoryItem(*deals);
    } else if (const auto* limited = std::any_cast<std::vector<LimitedPackageEntry>>(&data)) {
        // A package list under another category is dropped: the tiles and the block's visibility
        // stay as they were.
        if (categoryType == ZuE_CATEGORY_TYPE::PACKAGE_LIMITED) SetLimitedPackageCategoryItem(*limited, categoryType);
    } else if (const auto* normal = std::any_cast<std::vector<PackageEntry>>(&data)) {
        if (categoryType == ZuE_CATEGORY_TYPE::PACKAGE_NORMAL) SetPackageCategoryItem(*normal, categoryType);
    }

    // Runs after the fillers, since they change the columns, the padding and which tiles are
    // active.
    if (_table) _table->Reposition();
    // Every refill switches the countdown off, so a timer started before SetData would be hidden
    // here.
    if (_timer && _timer->ActiveSelf()) _timer->SetActive(false);
}

// ---------------------------------------------------------------- countdowns

void ZuUIL_ShopCategoryItem::SetTimer() {
    // Example: at 13:00 UTC it is 22:00 in Korea, so two hours are added and the countdown ends at
    // 15:00 UTC.
    SetTimer(pf::DateTime::Now() + ZuTimer::GetRemainingTimeUntilMidnightInKst());
}

void ZuUIL_ShopCategoryItem::SetTimer(const pf::DateTime& expiredTime) {
    // Without the label the timer object stays hidden rather than being shown with no time to
    // count.
    if (!_timer || !_expiredTimeLabel) return;
    if (!_timer->ActiveSelf()) _timer->SetActive(true);
    _expiredTimeLabel->SetTimer(expiredTime, false, true);
}

// Stores the layout only; the tiles move at the next Reposition, which SetData calls after the
// fillers.
void ZuUIL_ShopCategoryItem::SetTable(int columns, pf::Vector2 padding) {
    if (!_table) return;
    _table->columns = columns;
    _table->padding = padding;
}

// ---------------------------------------------------------------- growing the tiles

void ZuUIL_ShopCategoryItem::ShowBlock(bool show) {
    if (gameObject()->ActiveSelf() != show) gameObject()->SetActive(show);
}

// Makes only the missing tiles: with 4 tiles and a count of 6 it creates 2; with a count of 3 it
// creates none and the caller hides the fourth. A new tile gets its Init here, before an entry is
// rendered into it.
bool ZuUIL_ShopCategoryItem::SetShopItemList(std::size_t count) {
    if (count == 0) {
        ZuLogger::LogError(std::string(kTag) + "Count is Zero");
        ShowBlock(false);
        return false;
    }
    // Without a table the tiles hang directly under the block, and nothing here lays them out.
    pf::SceneObject* parent = _table ? _table->gameObject() : gameObject();
    while (_shopItemList.size() < count) {
        auto* card = ZuUIManager::Instance().CreateUI<ZuUIL_ShopItem>(parent, SHOP_ITEM_TEMPLATES, false);
        if (!card) break;
        _shopItemList.emplace_back(card);
        card->Init();
    }
    // Tiles made before the failure stay in the list, so a later call has fewer left to create.
    if (_shopItemList.size() < count) {
        ZuLogger::LogError(pf::Format("{0}Count different || objectList = {1} || _shopItemList {2}", kTag, count,
                                      _shopItemList.size()));
        ShowBlock(false);
        return false;
    }
    return true;
}

// Works like SetShopItemList, but makes package tiles from the template chosen by category. Both
// fill _shopItemList and compare only its size; the kind of a tile is checked later by the
// dynamic_cast in the fillers.
bool ZuUIL_ShopCategoryItem::SetPackageItemList(std::size_t count, const std::string& templateName) {
    if (count == 0) {
        ZuLogger::SimpleTrace("objectList Count is Zero");
        ShowBlock(false);
        return false;
    }
    pf::SceneObject* parent = _table ? _table->gameObject() : gameObject();
    while (_shopItemList.size() < count) {
        auto* card = ZuUIManager::Instance().CreateUI<ZuUIL_ShopPackageItem>(parent, templateName, true);
        if (!card) break;
        _shopItemList.emplace_back(card);
        card->Init();
    }
    if (_shopItemList.size() < count) {
        ZuLogger::SimpleTrace(
            pf::Format("Count different || objectList = {0} || _shopItemList {1}", count, _shopItemList.size()));
        ShowBlock(false);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- fillers

void ZuUIL_ShopCategoryItem::SetCategoryItem(const std::vector<std::string>& productIds) {
    // On false the block is already hidden and its tiles must not be filled.
    if (!SetShopItemList(productIds.size())) return;
    SetTable(SHOP_TABLE_COLUMNS, SHOP_TABLE_PADDING);
    // Brings back a block that an earlier empty list or failed tile had hidden.
    ShowBlock(true);
    // Runs over the tiles, not the ids, so that leftovers are reached: with 6 tiles and 4 ids,
    // tiles 0 to 3 are rendered and tiles 4 and 5 hidden.
    for (std::size_t i = 0; i < _shopItemList.size(); ++i) {
        auto* card = dynamic_cast<ZuUIL_ShopItem*>(_shopItemList[i].Get());
        if (!card) continue;
        if (i < productIds.size()) ZuShopItemBuildManager::RenderCategoryShopItem(card, productIds[i]);
        else card->SetActive(false);
    }
}

// Same steps as SetCategoryItem with the daily render call; the deals keep the order of the list.
void ZuUIL_ShopCategoryItem::SetDailyCategoryItem(const std::vector<UserDailyProduct>& dailyProducts) {
    if (!SetShopItemList(dailyProducts.size())) return;
    SetTable(SHOP_TABLE_COLUMNS, SHOP_TABLE_PADDING);
    ShowBlock(true);
    for (std::size_t i = 0; i < _shopItemList.size(); ++i) {
        auto* card = dynamic_cast<ZuUIL_ShopItem*>(_shopItemList[i].Get());
        if (!card) continue;
        if (i < dailyProducts.size()) ZuShopItemBuildManager::RenderDailyProduct(card, dailyProducts[i]);
        else card->SetActive(false);
    }
}

void ZuUIL_ShopCategoryItem::SetLimitedPackageCategoryItem(const std::vector<LimitedPackageEntry>& entries,
                                                           ZuE_CATEGORY_TYPE type) {
    if (!SetPackageItemList(entries.size(), CategoryTypeExtension::GetItemTemplate(type))) return;
    std::vector<ZuShopPackageItemInfo> infos;
    infos.reserve(entries.size());
    for (const auto& [product, pack, end] : entries) infos.emplace_back(product, pack, end);
    FillPackages(std::move(infos), type);
}

void ZuUIL_ShopCategoryItem::SetPackageCategoryItem(const std::vector<PackageEntry>& entries,
                                                    ZuE_CATEGORY_TYPE type) {
    if (!SetPackageItemList(entries.size(), CategoryTypeExtension::GetItemTemplate(type))) return;
    std::vector<ZuShopPackageItemInfo> infos;
    infos.reserve(entries.size());
    // A normal package carries no end time, so MinValue fills the slot; the builder learns the
    // kind from the isLimited flag in FillPackages.
    for (const auto& [product, pack] : entries) infos.emplace_back(product, pack, pf::DateTime::MinValue);
    FillPackages(std::move(infos), type);
}

// Shared last step of both package fillers, run once the tiles are grown, so there are at least as
// many tiles as infos. It takes the infos by value because it sorts them in place.
void ZuUIL_ShopCategoryItem::FillPackages(std::vector<ZuShopPackageItemInfo> infos, ZuE_CATEGORY_TYPE type) {
    // A stable sort over a total order: equal packages keep the page's order.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const ZuShopPackageItemInfo& a, const ZuShopPackageItemInfo& b) { return a.CompareTo(b) < 0; });
    SetTable(SHOP_PACKAGE_TABLE_COLUMNS, SHOP_PACKAGE_TABLE_PADDING);
    ShowBlock(true);
    const bool isLimited = type == ZuE_CATEGORY_TYPE::PACKAGE_LIMITED;
    for (std::size_t i = 0; i < _shopItemList.size(); ++i) {
        ZuUIL_ShopItemBase* base = _shopItemList[i].Get();
        if (!base) continue;
        // Checked before the cast, so a spare tile is hidden whatever its kind.
        if (i >= infos.size()) {
            base->gameObject()->SetActive(false);
            continue;
        }
        auto* card = dynamic_cast<ZuUIL_ShopPackageItem*>(base);
        const auto& goods = infos[i].product.goods;
        // Only a package tile whose product carries PACK goods is rendered; otherwise the tile
        // keeps what it showed.
        if (card && goods && goods->goodsType() == GoodsType::PACK)
            ZuShopItemBuildManager::RenderPackage(card, infos[i], isLimited);
    }
}
