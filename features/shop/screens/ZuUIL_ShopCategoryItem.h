#pragma once
// A category block of the shop's table pages ("UIL_ShopCategoryItem"): a
// titled section with an optional countdown and a table of tiles. The page
// hands it a category and a list of entries; the block grows its tiles to
// the list (they are never destroyed, only hidden), lays the table out for
// the kind of tile and passes each tile with its entry to the builder.
//
// Entry lists SetData takes (anything else sets only the title):
// - std::vector<std::string>: product ids, any category;
// - std::vector<UserDailyProduct>: daily deals, any category;
// - std::vector<LimitedPackageEntry>: PACKAGE_LIMITED only;
// - std::vector<PackageEntry>: PACKAGE_NORMAL only.
// An empty list hides the block (with a log line); a tile that fails to be
// made hides it too, since the list would show fewer tiles than entries.
#include <any>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/ProductRecords.h"
#include "data/tables/ProductDB.h"
#include "features/shop/screens/ZuShopCategoryType.h"
#include "features/shop/screens/ZuShopItemBuildManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/DateTime.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Table;
} // namespace ui
} // namespace pf
class ZuUIL_ExpiredTimeLabel;
class ZuUIL_ShopItemBase;

class ZuUIL_ShopCategoryItem : public pf::ScriptBehaviour {
public:
    using LimitedPackageEntry = std::tuple<Duskwarden::Model::Product, PackData, pf::DateTime>;
    using PackageEntry = std::tuple<Duskwarden::Model::Product, PackData>;

    static constexpr const char* TEMPLATE_NAME = "UIL_ShopCategoryItem";
    static constexpr const char* SHOP_ITEM_TEMPLATES = "UIL_ShopItem";
    static constexpr int SHOP_TABLE_COLUMNS = 6;
    static constexpr int SHOP_PACKAGE_TABLE_COLUMNS = 4;
    static constexpr pf::Vector2 SHOP_TABLE_PADDING{9.f, 12.f};
    static constexpr pf::Vector2 SHOP_PACKAGE_TABLE_PADDING{18.f, 4.f};

    ZuUIL_ShopCategoryItem() = default;
    // A copy finds its own parts at its Init.
    ZuUIL_ShopCategoryItem(const ZuUIL_ShopCategoryItem& other) : pf::ScriptBehaviour(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // Run once by the page right after making the block: the first label of
    // the block is its title, "Timer" its countdown (hidden), "Table" its
    // table.
    virtual void Init();
    virtual void SetData(ZuE_CATEGORY_TYPE categoryType, const std::any& data);

    // Counts down to the next midnight in Korea (15:00 UTC), with the
    // "remaining" suffix; nothing without a countdown.
    void SetTimer();
    void SetTimer(const pf::DateTime& expiredTime);
    void SetTable(int columns, pf::Vector2 padding);

    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    pf::SceneObject* p_timer() const { return _timer.Get(); }
    ZuUIL_ExpiredTimeLabel* p_expiredTimeLabel() const { return _expiredTimeLabel.Get(); }
    pf::ui::Table* p_table() const { return _table.Get(); }
    // The tiles in creation order (none read as none once destroyed).
    const std::vector<pf::Ref<ZuUIL_ShopItemBase>>& p_shopItemList() const { return _shopItemList; }

protected:
    void SetCategoryItem(const std::vector<std::string>& productIds);
    void SetDailyCategoryItem(const std::vector<Duskwarden::Model::UserDailyProduct>& dailyProducts);
    void SetLimitedPackageCategoryItem(const std::vector<LimitedPackageEntry>& entries, ZuE_CATEGORY_TYPE type);
    void SetPackageCategoryItem(const std::vector<PackageEntry>& entries, ZuE_CATEGORY_TYPE type);

    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _timer;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _expiredTimeLabel;
    pf::Ref<pf::ui::Table> _table;
    std::vector<pf::Ref<ZuUIL_ShopItemBase>> _shopItemList;

private:
    // Grows the tiles to `count` from the template; false (the block hidden
    // unless said otherwise) when the list is empty or a tile failed.
    bool SetShopItemList(std::size_t count);
    bool SetPackageItemList(std::size_t count, const std::string& templateName);
    void FillPackages(std::vector<ZuShopPackageItemInfo> infos, ZuE_CATEGORY_TYPE type);
    void ShowBlock(bool show);
};
