#pragma once
// A page of the shop screen, one per tab. The contract every page keeps:
// Init(scrollView) once from the screen's set-up; when shown it joins
// ZuPurchaseManager's onRefresh, tells the screen (tab and scroll view) and
// fills itself (SetData); when left it leaves onRefresh, so at most one page
// refills after a purchase. The back key is never the page's.
//
// The seven pages choose and order what the shop offers; the category
// blocks, the banner carousel and the item builder lay it out and lead from
// a tile to the purchase. The block pages share the screen's table and make
// their blocks under it on first need, reused on every fill and hidden when
// the page is left; the skin and voice pack pages bind the wrap list and
// offer a filter drop-down in its title bar.
//
// Decided:
// - A refill hides the blocks of the page's previous fill that this fill
//   leaves out (a sale block whose promotions ended), so no block shows
//   what is no longer on sale.
// - The recommend page keeps its blocks in one order in the table
//   (carousel, daily, special, new, character sale, skin sale) whatever
//   order they are first needed in.
// - The recommend and package pages refill even when "/products/all" fails
//   (from the state held: the purchase result was applied before onRefresh);
//   the skin and potential pages refill only on their request's reply. A
//   reply that comes after the page was left fills nothing.
// - The skin page's OWN filter lists every owned skin that is not a default
//   skin and that the shop sells, of any grade.
#include <optional>
#include <vector>

#include "data/records/CharacterCollection.h"
#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"

namespace pf::ui {
class Table;
}
class ZuUIL_Shop;
class ZuUIL_ShopBannerViewer;
class ZuUIL_ShopCategoryItem;
class ZuUIScrollView;

class ZuUIL_ShopPart : public ZuUIPart {
public:
    static constexpr const char* SHOP_BANNER_VIEWER_TEMPLATE = "UIL_ShopBannerViewer";
    static constexpr const char* SHOP_CATEGORY_ITEM_TEMPLATE = "UIL_ShopCategoryItem";

    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    virtual void Init(ZuUIScrollView* scrollView);
    // In the base: the one-frame repositioning of the bound scroll view.
    virtual void SetData();
    // After a purchase result was applied, while the page is shown.
    virtual void OnRefresh() {}

    ZuUIScrollView* p_bindScrollView() const { return _bindScrollView.Get(); }
    // Whether the page is subscribed to onRefresh now.
    bool p_isRefreshSubscribed() const { return _isRefreshSubscribed; }

    void OnDestroy() override;

protected:
    ZuUIL_Shop* Shop() const;
    pf::Routine RepositionNextFrame();

    pf::Ref<ZuUIScrollView> _bindScrollView;

private:
    void RaiseRefresh() { OnRefresh(); }
    void Unsubscribe();

    bool _isRefreshSubscribed = false;
};

// The pages that stack category blocks in the screen's table.
class ZuUIL_ShopTablePart : public ZuUIL_ShopPart {
public:
    // Binds the view and the first table under it.
    void Init(ZuUIScrollView* scrollView) override;
    // The contract; then every block of the last fill is hidden.
    void _ClosePart() override;

    pf::ui::Table* p_uiTable() const { return _uiTable.Get(); }
    // The blocks of the last fill, in fill order.
    const std::vector<pf::Ref<ZuUIL_ShopCategoryItem>>& p_categoryList() const { return _categoryList; }

protected:
    // A new block from "UIL_ShopCategoryItem" under the table, initialised;
    // none (logged) when it cannot be made.
    ZuUIL_ShopCategoryItem* CreateCategory();
    // Starts a fill: the previous fill's blocks are kept aside.
    void BeginFill();
    // Ends a fill: blocks of the previous fill left out of this one hide.
    void EndFill();
    // Refills only while shown: a reply may come after the page was left.
    bool IsShown() const;

    pf::Ref<pf::ui::Table> _uiTable;
    std::vector<pf::Ref<ZuUIL_ShopCategoryItem>> _categoryList;

private:
    std::vector<pf::Ref<ZuUIL_ShopCategoryItem>> _previousList;
};

class ZuUIL_ShopPart_Recommend : public ZuUIL_ShopTablePart {
public:
    // The carousel, the daily deals, the special and new products, the
    // characters and skins on sale; then the one-frame repositioning.
    void SetData() override;
    // "/products/all" again, then SetData.
    void OnRefresh() override;

    ZuUIL_ShopBannerViewer* p_shopBannerViewer() const { return _shopBannerViewer.Get(); }
    ZuUIL_ShopCategoryItem* p_dailyProductCategory() const { return _dailyProductCategory.Get(); }
    ZuUIL_ShopCategoryItem* p_specialProductCategory() const { return _specialProductCategory.Get(); }
    ZuUIL_ShopCategoryItem* p_newProductCategory() const { return _newProductCategory.Get(); }
    ZuUIL_ShopCategoryItem* p_saleCharacterCategory() const { return _saleCharacterCategory.Get(); }
    ZuUIL_ShopCategoryItem* p_saleSkinCategory() const { return _saleSkinCategory.Get(); }

private:
    void FillNewProducts(pf::Ref<ZuUIL_ShopCategoryItem>& block, Duskwarden::Model::NewProductType type);
    void FillSale(pf::Ref<ZuUIL_ShopCategoryItem>& block, Duskwarden::Model::GoodsType goodsType);
    // Keeps the blocks that exist in their fixed order in the table.
    void OrderBlocks();

    pf::Ref<ZuUIL_ShopBannerViewer> _shopBannerViewer;
    pf::Ref<ZuUIL_ShopCategoryItem> _dailyProductCategory;
    pf::Ref<ZuUIL_ShopCategoryItem> _specialProductCategory;
    pf::Ref<ZuUIL_ShopCategoryItem> _newProductCategory;
    pf::Ref<ZuUIL_ShopCategoryItem> _saleCharacterCategory;
    pf::Ref<ZuUIL_ShopCategoryItem> _saleSkinCategory;
};

class ZuUIL_ShopPart_Package : public ZuUIL_ShopTablePart {
public:
    // The contract, then the packages and promotions count as seen, so the
    // package tab's red dot stays off until something new arrives.
    void _ChangePart() override;
    // The limited packages (a promotion running, earliest end first) and
    // the packages always on sale.
    void SetData() override;
    void OnRefresh() override;

    ZuUIL_ShopCategoryItem* p_limitedCategoryItem() const { return _limitedCategoryItem.Get(); }
    ZuUIL_ShopCategoryItem* p_normalCategoryItem() const { return _normalCategoryItem.Get(); }

private:
    pf::Ref<ZuUIL_ShopCategoryItem> _limitedCategoryItem;
    pf::Ref<ZuUIL_ShopCategoryItem> _normalCategoryItem;
};

// Gold and gems are sold in the platform's store, which this client does not
// open: the page lists nothing and says so.
class ZuUIL_ShopPart_IAP : public ZuUIL_ShopTablePart {
public:
    void SetData() override;
    void OnRefresh() override { SetData(); }
};

// The same notice, shown each time the tab is chosen; nothing else.
class ZuUIL_ShopPart_Item : public ZuUIL_ShopTablePart {
public:
    void _ChangePart() override;
    void SetData() override {}
};

class ZuUIL_ShopPart_Potential : public ZuUIL_ShopTablePart {
public:
    // Also reads the potential products once.
    void Init(ZuUIScrollView* scrollView) override;
    void SetData() override;
    // The player's potentials again, then SetData.
    void OnRefresh() override;

    ZuUIL_ShopCategoryItem* p_normalPotentialCategory() const { return _normalPotentialCategory.Get(); }
    ZuUIL_ShopCategoryItem* p_teamPotentialCategory() const { return _teamPotentialCategory.Get(); }

    // The potential FINDBREAD is not sold in the shop.
    static constexpr std::int32_t FINDBREAD_SPECIALTY = 6001;

private:
    pf::Ref<ZuUIL_ShopCategoryItem> _normalPotentialCategory;
    pf::Ref<ZuUIL_ShopCategoryItem> _teamPotentialCategory;
    std::vector<Duskwarden::Model::Product> _cachePotentialProductList;
};

class ZuUIL_ShopPart_Skin : public ZuUIL_ShopPart {
public:
    PF_ENUM_IN_CLASS(ZuE_SkinFilteringType, std::int32_t, (NONE, 0), (ALL, 1), (BUY, 2), (OWN, 3), (SALE, 4));

    // Sets the wrap list's card template.
    void Init(ZuUIScrollView* scrollView) override;
    // The gem skins, the contract, then the drop-down (ALL at once).
    void _ChangePart() override;
    void SetData() override;
    // The skin list again, then the selected filter again.
    void OnRefresh() override;
    // A value of another enumeration is logged and changes nothing.
    void SelectComboBoxItem(const dw::EnumRef& type);

    ZuE_SkinFilteringType p_selectedFilter() const { return _selectedFilter; }
    const std::vector<Duskwarden::Model::CharacterSkin>& p_filteredSkinList() const { return _filteredSkinList; }
    const std::vector<Duskwarden::Model::CharacterSkin>& p_cacheAllGemSkinList() const { return _cacheAllGemSkinList; }
    const std::vector<ZuUIL_DropDown_Panel::DropDownData>& p_comboBoxItemList() const { return comboBoxItemList; }

private:
    void CacheGemSkins();
    void Filter(ZuE_SkinFilteringType type);

    std::vector<Duskwarden::Model::CharacterSkin> _cacheAllGemSkinList;
    std::vector<Duskwarden::Model::CharacterSkin> _filteredSkinList;
    std::vector<ZuUIL_DropDown_Panel::DropDownData> comboBoxItemList;
    ZuE_SkinFilteringType _selectedFilter = ZuE_SkinFilteringType::ALL;
};

PF_ENUM(ZuE_VoicePackFilteringType, std::int32_t, (ALL, 0), (BUY, 1), (OWN, 2));

class ZuUIL_ShopPart_VoicePack : public ZuUIL_ShopPart {
public:
    // Sets the wrap list's card template.
    void Start() override;
    // The contract, the voice packs, then the drop-down (ALL at once).
    void _ChangePart() override;
    void SetData() override;
    // The voice packs again and the selected filter again (no request).
    void OnRefresh() override;
    void SelectComboBoxItem(const dw::EnumRef& type);

    ZuE_VoicePackFilteringType p_selectedFilter() const { return _selectedFilter; }
    const std::vector<Duskwarden::Model::Product>& p_filteredVoicePackList() const { return _filteredVoicePackList; }
    const std::vector<Duskwarden::Model::Product>& p_voicePackList() const { return _voicePackList; }

private:
    void CacheVoicePacks();
    void Filter(ZuE_VoicePackFilteringType type);
    bool IsOwned(const Duskwarden::Model::Product& product) const;

    std::vector<Duskwarden::Model::Product> _voicePackList;
    std::vector<Duskwarden::Model::Goods> _ownVoicePackList;
    std::vector<Duskwarden::Model::Product> _filteredVoicePackList;
    std::vector<ZuUIL_DropDown_Panel::DropDownData> comboBoxItemList;
    ZuE_VoicePackFilteringType _selectedFilter = ZuE_VoicePackFilteringType::ALL;
};
