#pragma once
// The expedition's item dictionary: the items of the expedition by category
// (four tabs, each with its sub-tabs), eight to a page, with page dots, two
// page arrows and horizontal swipes. As the scene's dictionary a pressed item
// opens the item detail popup over it with the sub-tab's list; as the craft
// popup's dictionary (its child "ItemDictionary") a pressed item asks the
// preparation screen to show that item in the craft popup
// (PREPARATION_OPEN_CRAFT to PREPARATION_UI).
//
// Sub-tabs, entries and dots are made on demand and reused for every later
// category and opening; an opening always starts on the weapon tab's first
// sub-tab, page 1. Widgets are found by name; a missing one is left out.
//
// Decided: a category's first sub-tab is pressed even when the previous
// press was less than the tab debounce ago; otherwise a quick switch would
// relabel the sub-tabs and keep showing the last category's items.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIComponent.h"

class ItemData;
class TouchGesture;
class ZuUITabButton;
class ZuUI_Dot;

namespace pf {
class SceneObject;
class Template;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuUIP_DictionaryPopup_ItemUI;

class ZuUIP_ItemDictionaryPopUpUI : public ZuUIComponent {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_ItemDictionaryPopUp";
    static constexpr const char* SUB_TAB_TEMPLATE = "UIP_ItemDictionaryPopUp_DetailTab";
    static constexpr const char* ITEM_TEMPLATE = "UIP_ItemDictionaryPopUp_Item";
    static constexpr const char* DOT_TEMPLATE = "UI_Dot";
    static constexpr int SEARCH_MAX_COUNT = 8;

    PF_ENUM_IN_CLASS(ZuE_DICTIONARY_POPUP_TYPE, std::int32_t, (Dictionary, 0), (CraftDictionary, 1));
    // The sub-tabs; the *Count values end a tab's range and list nothing.
    PF_ENUM_IN_CLASS(ZuE_SEARCH_TYPE, std::int32_t, (None, 0), (BLADE, 1), (STAB, 2), (BLUNT, 3), (THROW, 4), (GUN, 5),
                     (BOW, 6), (PUNCH, 7), (TRAP, 8), (WeaponCount, 9), (HEAD, 10), (CHEST, 11), (ARM, 12), (LEG, 13),
                     (TRINKET, 14), (ArmorCount, 15), (HEALTH, 16), (STAMINA, 17), (FoodCount, 18), (ENHANCEMENT, 19),
                     (SPECIAL, 20), (MATERIAL, 21), (MiscellanyCount, 22));

    using Callback = std::function<void()>;
    using Items = std::vector<const ItemData*>;

    // What a sub-tab lists: by item type or by weapon kind (NONE for the
    // other), and its label's text key; all empty without a filter.
    struct SearchFilter {
        Duskwarden::Model::ItemType itemType = Duskwarden::Model::ItemType::NONE;
        Duskwarden::Model::ZuE_WEAPON_TYPE weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
        const char* labelKey = nullptr;
    };
    static SearchFilter Filter(ZuE_SEARCH_TYPE type);
    // The expedition's items of that sub-tab in display order.
    static Items FindItems(ZuE_SEARCH_TYPE type);

    // The popup's parts by the names it looks for (the scene's template and
    // the craft popup's child).
    static void BuildTemplate(pf::SceneObject& root);
    static void BuildSubTabTemplate(pf::SceneObject& root);

    bool OnBack() override;
    void Initialize() override;

    // Nothing while already shown. Otherwise takes the Dictionary input
    // context, keeps the kind and the close callback, shows the weapon tab's
    // first sub-tab and watches swipes.
    void Open(ZuE_DICTIONARY_POPUP_TYPE type, Callback closeCb);
    // Only while shown: resets the input context, stops the swipe watch,
    // hides, then runs the close callback once.
    void Close();
    void OnClick_Btn_Close();

    void OnClick_Tab_Weapon();
    void OnClick_Tab_Armor();
    void OnClick_Tab_Food();
    void OnClick_Tab_Normal();
    // The sub-tabs of [startType, countType), the first one pressed.
    void SetSubTabUI(ZuE_SEARCH_TYPE startType, ZuE_SEARCH_TYPE countType);
    void OnClick_SubTab(ZuE_SEARCH_TYPE type);
    // A page outside 1.._maxPage does nothing.
    void SetSearchUI(int page);
    void OnClick_Btn_PageLeft();
    void OnClick_Btn_PageRigth();
    // Starts the swipe watch: a left swipe shows the next page, a right one
    // the previous page.
    void ExecuteGesture();

    ZuE_DICTIONARY_POPUP_TYPE p_popupType() const { return _popupType; }
    int p_curPage() const { return _curPage; }
    int p_maxPage() const { return _maxPage; }
    const Items& p_lstItemDatas() const { return lstItemDatas; }
    const std::vector<pf::Ref<ZuUITabButton>>& p_lstSubTab() const { return lstSubTab; }
    const std::vector<pf::Ref<ZuUIP_DictionaryPopup_ItemUI>>& p_lstItems() const { return lstItems; }
    const std::vector<pf::Ref<ZuUI_Dot>>& p_lstDot() const { return lstDot; }
    pf::ui::Label* p_labelEmpty() const { return label_Empty.Get(); }

private:
    void MakeItems();
    void ShowDots();

    pf::Ref<pf::Template> template_SubTab;
    std::vector<pf::Ref<ZuUITabButton>> lstSubTab;
    pf::Ref<pf::SceneObject> uiGridSubTab;
    pf::Ref<pf::Template> template_Item;
    std::vector<pf::Ref<ZuUIP_DictionaryPopup_ItemUI>> lstItems;
    Items lstItemDatas;
    pf::Ref<pf::SceneObject> uiGridItem;
    std::vector<pf::Ref<ZuUI_Dot>> lstDot;
    pf::Ref<pf::SceneObject> uiGridDot;
    int _curPage = 1;
    int _maxPage = 0;
    pf::Ref<pf::ui::Label> label_Empty;
    pf::Ref<TouchGesture> touchGesture;
    ZuE_DICTIONARY_POPUP_TYPE _popupType = ZuE_DICTIONARY_POPUP_TYPE::Dictionary;
    Callback _closeCb;
    bool _initialized = false;
};

// One entry of a page: the item's icon, its dictionary name in its grade
// colour and its point line; pressing it acts by the dictionary's kind.
class ZuUIP_DictionaryPopup_ItemUI : public ZuUIComponent {
public:
    using Kind = ZuUIP_ItemDictionaryPopUpUI::ZuE_DICTIONARY_POPUP_TYPE;

    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    // Keeps the three; none leaves the texts as they were.
    void SetData(Kind type, const std::vector<const ItemData*>& itemDatas, const ItemData* itemData);
    // The dictionary: the item detail popup with the list. The craft
    // dictionary: PREPARATION_OPEN_CRAFT for the craft popup's unit, then
    // the scene's dictionary closes.
    void OnItemInfo();

    const ItemData* p_data() const { return data; }
    const std::vector<const ItemData*>& p_itemDatas() const { return itemDatas; }
    pf::ui::Label* p_labelName() const { return label_Name.Get(); }
    pf::ui::Label* p_labelDesc() const { return label_Desc.Get(); }

private:
    pf::Ref<pf::ui::TextureWidget> texture_Icon;
    pf::Ref<pf::ui::Label> label_Name;
    pf::Ref<pf::ui::Label> label_Desc;
    Kind _popupType = Kind::Dictionary;
    const ItemData* data = nullptr;
    std::vector<const ItemData*> itemDatas;
    bool _initialized = false;
};

} // namespace Duskwarden::PvE
