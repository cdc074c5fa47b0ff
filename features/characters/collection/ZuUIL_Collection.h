#pragma once
// The goods collection screen (L_Collection, "UIL_Collection"; the player's
// bag, texts "MYBAG_"): the goods the player owns that stay in the inventory,
// browsed by tabs, one ZuCollectionItemInfo per entry shown by the list items
// (ZuUIL_CollectionItem, "UIL_CollectionItem") of one scroll view, five to a
// row. The entry chosen last shows in the item info view ("ItemInfo"); on the
// DNA tab the player sorts three ways and switches to batch mode, where the
// batch view ("BatchInfo") replaces the info view and many character DNA
// entries are decomposed in one request.
//
// - The list is rebuilt from ZuInvenManager's owned goods on every opening
//   and every inventory event, so ticks and decompose amounts of batch mode
//   never outlive a change of what is owned; batch mode itself stays.
// - Default order: goods types by the inventory order, then per type (period
//   goods by expiry, lanterns and music by number, voice packs by the skin of
//   their voice row, DNA samples before character DNA by class then type,
//   the rest by amount). On the DNA tabs the chosen sort ("FilteringSortTyp",
//   kept across restarts) runs over a shuffled copy, so entries it ties come
//   out in a random order each time.
//
// Decided:
// - Both orders are total, as std::sort needs: DNA whose sub type names no
//   character and signature ties only with its own kind and sorts after the
//   DNA that does; a voice pack without a voice row sorts after those with one.
// - The manage button reads "닫기" whenever batch mode is on, also after a
//   redraw of the batch list, not only right after the button was pressed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/GoodsSubTypes.h"
#include "data/records/OwnedGoods.h"
#include "data/records/ProductTableRecords.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIScene.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIScrollView;
class ZuUIComboBox;
class ZuUIL_Dna_Icon;
class ZuUIL_CollectionItem;
class ZuUIL_CollectionItemInfoView;
class ZuUIL_CollectionBatchInfoView;

// The tabs; DNA_BATCH is the DNA tab in batch mode and has no button.
PF_ENUM(ZuE_TabSortType, std::int32_t, (NONE, 0), (ALL, 1), (PERIOD, 2), (ITEM, 3), (DNA, 4), (LANTERN, 5),
        (VOICE_PACK, 6), (BGM, 7), (EMOTICON, 8), (MATCHING_EFFECT, 9), (SPECIAL_EFFECT, 10), (DNA_BATCH, 1004));

// One entry of the list.
struct ZuCollectionItemInfo {
    ZuCollectionItemInfo() = default;
    // Unticked, taking the whole owned amount.
    explicit ZuCollectionItemInfo(std::shared_ptr<Duskwarden::Model::InvenGoods> goods);

    // The owned entry (a copy of the inventory's, shared with the views).
    std::shared_ptr<Duskwarden::Model::InvenGoods> invenGoods;
    // The object of the list item that last showed this entry.
    pf::Ref<pf::SceneObject> bindItem;
    // Chosen for batch decompose.
    bool isBatchCheck = false;
    // How many of this entry batch decompose takes.
    int decomposeAmount = 0;

    void ResetDecomposeAmount();
    // "{taken} / {owned}", taken never above owned; "0 / 0" without goods.
    std::string GetBatchCount() const;
};

class ZuCollectionSortExtension {
public:
    ZuCollectionSortExtension() = delete;
    // TESTER on the DNA tab, NONE on every other.
    static ZuE_FilteringSortType GetDefaultSortType(ZuE_TabSortType tab);
    // The text of "MYBAG_ITEM_FILTER_01" .. "_03".
    static std::string GetComboBoxLabel(ZuE_FilteringSortType filter);
};

class ZuUIL_Collection : public ZuUIScene {
public:
    using InvenGoods = Duskwarden::Model::InvenGoods;
    using InfoPtr = std::shared_ptr<ZuCollectionItemInfo>;
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;

    static constexpr const char* TEMPLATE_NAME = "UIL_Collection";
    static constexpr const char* COLLECTION_ITEM_PREFAB = "UIL_CollectionItem";
    static constexpr int ITEMS_PER_ROW = 5;
    static constexpr float SCROLL_CALLBACK_DELAY = 0.25f;

    // One tab button: its child name and caption key, in wiring order.
    struct TabInfo {
        ZuE_TabSortType tab;
        const char* button;
        const char* captionKey;
    };
    static const std::vector<TabInfo>& tabInfoList();

    // --- the orders (also used by the benchmark) ---
    // Sorts owned goods by the default order (stable: equal entries keep
    // their order).
    static void SortDefault(std::vector<std::shared_ptr<InvenGoods>>& goods);
    static void SortDefault(std::vector<InvenGoods>& goods);
    // Sorts list entries by a DNA sort; NONE leaves them as they are.
    static void SortByFilter(std::vector<InfoPtr>& entries, ZuE_FilteringSortType filter);
    // Whether the tab lists the owned entry (DNA_BATCH: character DNA only).
    static bool IsOnTab(ZuE_TabSortType tab, const InvenGoods& goods);

    // --- the screen ---
    // Rebuilds the list from the owned goods and shows the tab.
    void SetData(ZuE_TabSortType tab);
    void OnClickTabButton(ZuE_TabSortType tab);
    // A value that is no sort, or the current one, is ignored.
    void OnChangeFiltering(std::int32_t value);
    void OnClickManage();
    void OnSelectItem(ZuUIL_CollectionItem* item);
    // The inventory-changed handler.
    void OnRefresh();

    // --- batch mode ---
    void SetBatchMode(bool on);
    // None outside batch mode; else a copy of each ticked entry, in list
    // order, whose amount is the entry's decompose amount.
    std::optional<std::vector<InvenGoods>> GetBatchList() const;
    // Hands the character DNA entries to the batch view for its total.
    void UpdateBatchInfo();
    // The decompose popup's choice for one entry: below 1 unticks it.
    void UpdateBatchInfo(const InvenGoods* goods, int amount);
    // A radio box: NONE ticks or unticks every character DNA entry; a type
    // ticks exactly the entries of that type (active) or unticks all.
    void UpdateBatchInfo(SignatureType signatureType, bool active);
    void ClearBatchInfo();

    // Scrolls to the row of the first entry whose goods' sub type is the
    // product's name and, 0.25 s later, calls back with that entry's list
    // item object. False, and nothing happens, when no entry matches.
    bool MoveScrollView(Duskwarden::Model::ProductName product, std::function<void(pf::SceneObject*)> callback);

    // Replaces the list entries without the owned goods (the tutorial's
    // tests place entries of their own).
    void SetInfoList(const std::vector<ZuCollectionItemInfo>& infoList);

    // --- what tests and the views read ---
    const std::vector<InfoPtr>& p_infoList() const { return _infoList; }
    // The entries the shown tab lists, in the order shown.
    const std::vector<InfoPtr>& p_shownList() const { return _shownList; }
    bool p_isBatchMode() const { return _isBatchMode; }
    ZuE_TabSortType p_selectedTabSortType() const { return _selectedTabSortType; }
    ZuE_FilteringSortType p_selectedFilterSortType() const { return _selectedFilterSortType; }
    ZuUIL_CollectionItem* p_selectedItem() const { return _selectedItem.Get(); }
    // The row the last MoveScrollView went to; -1 before any.
    int p_scrolledRow() const { return _scrolledRow; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    ZuUIComboBox* p_filterComboBox() const { return _filterComboBox.Get(); }
    pf::ui::Label* p_noDataLabel() const { return _noDataLabel.Get(); }
    pf::SceneObject* p_manageButton() const { return _manageButtonObject.Get(); }
    pf::ui::Label* p_manageButtonLabel() const { return _manageButtonLabel.Get(); }
    ZuUIL_CollectionItemInfoView* p_itemInfoView() const { return _collectionItemInfoView.Get(); }
    ZuUIL_CollectionBatchInfoView* p_batchInfoView() const { return _collectionBatchInfoView.Get(); }
    // The shuffle's generator (tests seed it).
    std::mt19937& p_random() { return _random; }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override { return false; }

private:
    void FilteringCollection(ZuE_TabSortType tab);
    void ShowDnaControls();
    void SetNoData(bool empty, ZuE_TabSortType tab);
    void Subscribe();
    void Unsubscribe();
    pf::Routine CallBackLater(int index, std::function<void(pf::SceneObject*)> callback);

    pf::Ref<pf::ui::Grid> _tabGrid;
    pf::Ref<pf::ui::Label> _noDataLabel;
    pf::Ref<ZuUIComboBox> _filterComboBox;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<pf::SceneObject> _dragScrollView;
    pf::Ref<ZuUIL_CollectionItemInfoView> _collectionItemInfoView;
    pf::Ref<ZuUIL_CollectionBatchInfoView> _collectionBatchInfoView;
    pf::Ref<pf::SceneObject> _manageButtonObject;
    pf::Ref<pf::ui::Label> _manageButtonLabel;

    // The owned goods shown, sorted; the list entries share them.
    std::vector<std::shared_ptr<InvenGoods>> _cacheList;
    std::vector<InfoPtr> _infoList;
    std::vector<InfoPtr> _shownList;
    ZuE_TabSortType _selectedTabSortType = ZuE_TabSortType::NONE;
    ZuE_FilteringSortType _selectedFilterSortType = ZuE_FilteringSortType::NONE;
    pf::Ref<ZuUIL_CollectionItem> _selectedItem;
    bool _isBatchMode = false;
    int _scrolledRow = -1;
    std::optional<std::uint64_t> _invenHandler;
    std::mt19937 _random{std::random_device{}()};
};

// One list item: the goods' picture, its amount, and in batch mode the tick
// and the amount batch decompose takes (a tap there opens the decompose
// popup to narrow it).
class ZuUIL_CollectionItem : public ZuUIScrollViewItem {
public:
    using GoodsType = Duskwarden::Model::GoodsType;

    ZuUIL_CollectionItem() = default;
    ZuUIL_CollectionItem(const ZuUIL_CollectionItem& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    using ZuUIScrollViewItem::SetData;
    // Shows a ZuUIL_Collection::InfoPtr; any other data only clears.
    void SetData(const std::any& data) override;
    void SetDimensions(bool isSprite);
    void SetItemTypeIcon(GoodsType goodsType);
    void SetBatchCheck();
    void SetBatchCount();
    void PlayCharacterSound(GoodsType goodsType, const std::string& subType);
    void PlayAnnounceSound(GoodsType goodsType, const std::string& subType);
    void OnClickBatchInteraction();
    // The item's tap.
    void Click() { _OnClick_Btn(); }

    ZuCollectionItemInfo* p_bindItemInfo() const { return _bindItemInfo.get(); }
    pf::SceneObject* p_checkBox() const { return _checkBoxObject.Get(); }
    pf::SceneObject* p_checkMark() const { return _checkObject.Get(); }
    pf::SceneObject* p_batchInfo() const { return _batchInfoObject.Get(); }
    pf::ui::Label* p_batchCountLabel() const { return _batchCountLabel.Get(); }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::SceneObject* p_selectedMark() const { return _itemSelected.Get(); }

protected:
    void _Init() override;
    void _SelectItem(bool isSelected) override;
    void _Clear() override;
    void _OnClick_Btn() override;

private:
    pf::Ref<pf::ui::Sprite> _itemSprite;
    pf::Ref<pf::ui::TextureWidget> _itemTexture;
    pf::Ref<ZuUIL_Dna_Icon> _itemDna;
    pf::Ref<pf::ui::Sprite> _typeIconSprite;
    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::SceneObject> _itemSelected;
    pf::Ref<pf::SceneObject> _checkBoxObject;
    pf::Ref<pf::SceneObject> _checkObject;
    pf::Ref<pf::SceneObject> _batchInfoObject;
    pf::Ref<pf::ui::Label> _batchCountLabel;
    int _defaultWidth = 0;
    int _defaultHeight = 0;
    std::shared_ptr<ZuCollectionItemInfo> _bindItemInfo;
};
