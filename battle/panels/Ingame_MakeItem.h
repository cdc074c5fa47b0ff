#pragma once
// The battle's crafting panel. Its make view shows one item with its
// two-level recipe tree (held marks, lines lit where a material is held),
// its description and ability, how it compares with what is worn in its
// slot, where on the island it lies and which higher items it makes; it
// sends "makeNewItem" for the item shown (or crafts on the scripted player
// in a tutorial battle, where no request facade exists), makes the item the
// navigator's target and moves towards an area where it lies. The item
// popup's make button opens it (OpenMakeView).
//
// Decided:
// - The back history holds an item once in a row: a push of the item on
//   top of the history is dropped, so one back tap always leaves the item
//   shown (the search view pushed the item shown before it twice).
// - The move buttons go to the island map; without one they only close the
//   panels.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/session/panels/Ingame_Panel.h"
#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"

class ButtonProperty;
class ItemData;
class OvikUIRecycle_NewIcon;
class TouchGesture;
class Item_Properties;
class ZuUIButton;
namespace pf::ui {
class Label;
class Sprite;
class TextureWidget;
class TweenAlpha;
class WrapContent;
} // namespace pf::ui

// One node of the recipe tree.
struct ItemSetObj {
    pf::Ref<pf::SceneObject> Parent;
    pf::Ref<pf::SceneObject> Focus;
    pf::Ref<pf::SceneObject> Have;
    pf::Ref<pf::ui::Sprite> IconBG;
    pf::Ref<pf::ui::Label> Name;
    pf::Ref<pf::ui::Label> Point;
    pf::Ref<pf::ui::Label> MakeCount; // absent in some nodes
    pf::Ref<pf::ui::TextureWidget> Icon;
    const ItemData* currentItem = nullptr;

    // Finds the node's parts under root (a missing root leaves it inert).
    void Find(pf::SceneObject* root);
    // None clears the node.
    void SetupInfo(const ItemData* item);
    void ClearItem();
    void SetGray(bool gray);
    void SetupGradeHaveColor(bool have);
    void SetActive(bool active);
    void SetActiveHave(bool active);
    bool GetActiveHave() const;
    void SetActiveFocus(bool active);
    bool IsActive() const;
    const ItemData* GetItemData() const { return currentItem; }
};

// One cell of a search page.
struct SearchItemInfo {
    pf::Ref<pf::SceneObject> Parent;
    pf::Ref<pf::ui::TextureWidget> Icon;
    pf::Ref<pf::ui::Label> Name;
    pf::Ref<pf::ui::Label> Point;
    const ItemData* currentItem = nullptr;

    void Find(pf::SceneObject* root);
    // None hides the cell and clears it.
    void SetupInfo(const ItemData* item);
    void ClearItem();
    void SetItemIcon(const ItemData* item);
    const ItemData* GetItemData() const { return currentItem; }
};

// One recycled row of the higher-items list.
struct HighRankInfo {
    pf::Ref<pf::SceneObject> Parent;
    pf::Ref<pf::ui::Sprite> ItemBG;
    pf::Ref<pf::ui::TextureWidget> Icon;
    pf::Ref<pf::ui::Label> Name;
    pf::Ref<pf::ui::Label> Point;
    pf::Ref<pf::ui::Sprite> focus;
    pf::Ref<OvikUIRecycle_NewIcon> newMark; // on a row craftable now
    const ItemData* currentItem = nullptr;

    void Find(pf::SceneObject* root);
    void SetupName(int index);
    // None clears the row; craftable now (with the HUD present) the row is
    // in colour, else grey.
    void SetupInfo(const ItemData* item);
    void SetGray(bool gray);
    void ClearItem();
};

class Ingame_MakeItem : public Ingame_Panel<Ingame_MakeItem>, public dw::IBackKeyTarget {
public:
    static constexpr int MAX_COUNT = 6;
    static constexpr int SEARCH_PAGE_SIZE = 12;
    static constexpr int SEARCH_PAGE_DOTS = 6;
    // The make and search views swap with fades this short.
    static constexpr float kViewFadeSeconds = 0.01f;

    // The tree ("UI/Ingame_MakeItem") with the parts the panel finds by
    // name; the object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // --- called by other panels ---
    // Shows the item in the make view; the view and the history stay.
    void SetupAllMakeInfo(const ItemData* item);
    // The item popup's make button: the make view on the item, opened.
    void OpenMakeView(const ItemData& item);
    void SetActiveMakeOrSearch(bool isSearchPanel);
    // A refused craft: the red reason in the title and a shake, only while
    // the panel is fully shown.
    void Vibration(const std::string& text);
    void SetTitleText(const std::string& text);
    void ScrollActive(bool active);
    bool ItemDescOpened() const;
    bool AbilityDescOpened() const;
    void SetActiveItemDesc(bool active);
    void SetActiveAbilityDesc(bool active);
    const ItemData* GetCurrentItem() const { return CurrentItem; }

    // --- dw::IBackKeyTarget: the open description first, then the ability ---
    bool IsBackKeyActive(dw::BackKeyTarget kind) const override;
    void OnBackKey(dw::BackKeyTarget kind) override;

    // --- buttons ---
    void OnClickMakeSelectItem();
    void OnClickSelectTarget();
    void OnClickRequestTeamItem();
    void OnClickTreeItem(const ButtonProperty& property);
    void OnClickLowItem(const ButtonProperty& property);
    void OnClickHighRankItem(const ButtonProperty& property);
    void OnClickBeforeItem();
    void OnClickSearchPanel() { SetActiveMakeOrSearch(true); }
    void OnClickBack2MakePanel() { SetActiveMakeOrSearch(false); }
    void OnClickMoveFirstMap() { OnClickMovePlace(FirstMap); }
    void OnClickMoveSecondMap() { OnClickMovePlace(SecondMap); }
    void ChangeActiveItemDesc() { SetActiveItemDesc(!ItemDescOpened()); }
    void ChangeActiveAbilityDesc() { SetActiveAbilityDesc(!AbilityDescOpened()); }
    void UpdateHighRankItem(int index);
    // The wrap list's fill: row `wrapIndex` now shows the entry `realIndex`.
    void HighRankContents(pf::SceneObject* row, int wrapIndex, int realIndex);

    // --- the make view's steps ---
    void SetupMainItem(const ItemData* item);
    void SetupTree(const ItemData* item);
    void SetupHighRankList(const ItemData* item);
    void SetupDropInfo(const ItemData* item);
    void TreeFocus(int type);
    std::string CompareEquipedItem(const ItemData& item) const;
    void SetNavigatorTargetButton(bool isTarget);

    // --- history ---
    void EnqueueItem();
    const ItemData* DequeueItem();
    void OnClearSelectedList();
    void OnClearTextureRf();

    // --- the search view ---
    // The chosen type's items on this map (blade weapons at the first visit).
    void SetSelectedCategory();
    // Big category 1 weapon, 2 armour, 3 food, 4 miscellany.
    void SetupItemDetailType(const ButtonProperty& property);
    // A type toggle of the group: "<any>_<category>_<number>" names its parent.
    void SetCheckBox(const std::string& objectName, bool value);
    void ToggleCheckBox(const std::string& name, bool value);
    void SetButtonGray(int index);
    void OnClickSearchItem(const ButtonProperty& property);
    void SearchNextPage();
    void SearchBeforePage();
    void UpdateUI(const std::vector<const ItemData*>& list);
    void UpdateSearchListPage(int page);
    void OnOpenItemTree(const ItemData* item);

    std::array<SearchItemInfo, SEARCH_PAGE_SIZE> SearchObjects;
    std::vector<const ItemData*> SearchResult;
    int SearchMaxPage = 1;
    int SearchCurPage = 0;
    std::array<pf::Ref<pf::ui::Sprite>, SEARCH_PAGE_DOTS> CircleObject;
    std::array<pf::Ref<pf::SceneObject>, 4> ItemTypes;
    std::array<pf::Ref<pf::ui::Sprite>, 4> searchParent_Btns;
    Duskwarden::Model::ItemType SelectType = Duskwarden::Model::ItemType::NONE;
    Duskwarden::Model::ZuE_WEAPON_TYPE SelectWpType = Duskwarden::Model::ZuE_WEAPON_TYPE::NONE;
    pf::Ref<TouchGesture> touch;

    // --- state, read by the tests and the key controls ---
    const ItemData* CurrentItem = nullptr;
    ItemSetObj TopItemSet;
    std::array<ItemSetObj, 2> MiddleItemSet;
    std::array<ItemSetObj, 4> BottomItemSet;
    std::array<pf::Ref<pf::SceneObject>, 4> BotMore;
    std::array<const ItemData*, 4> ciTreeBot{};
    const ItemData* ciTempItem = nullptr;
    // The line sprites: [0] the top group (top, left, right), [1] the left
    // group and [2] the right group (top, left mid, left bottom, right mid,
    // right bottom).
    std::array<pf::Ref<pf::SceneObject>, 3> LineGroups;
    std::array<pf::Ref<pf::ui::Sprite>, 3> LineTop;
    std::array<std::array<pf::Ref<pf::ui::Sprite>, 5>, 2> LineSide;
    pf::Ref<pf::SceneObject> NoMakeLabel;
    std::vector<const ItemData*> SelectedList; // back history, last is top
    pf::Ref<pf::ui::Sprite> ReturnBtn;
    pf::Ref<ZuUIButton> returnBtnCol;
    std::vector<const ItemData*> sortedSynthesizableItems;
    std::array<HighRankInfo, MAX_COUNT> HighRankInfoList;
    int nMaxCount = 0;
    pf::Ref<pf::SceneObject> NoHighRankLabel;
    pf::Ref<pf::SceneObject> HighRankList;
    std::int32_t FirstMap = 0;
    std::int32_t SecondMap = 0;
    std::array<pf::Ref<pf::SceneObject>, 2> DropBtn;
    std::array<pf::Ref<pf::ui::Label>, 2> lbDropPlace;
    std::array<pf::Ref<pf::ui::Label>, 2> lbDropCount;
    pf::Ref<pf::ui::Label> DropTitleLabel;
    pf::Ref<pf::ui::Label> DropDetailLabel;
    pf::Ref<pf::ui::Label> HighRankLabel;
    pf::Ref<pf::ui::Label> TitleLabel;
    pf::Ref<pf::ui::Label> NameLabel;
    pf::Ref<pf::ui::Label> PointLabel;
    pf::Ref<pf::ui::Label> CompareLabel;
    pf::Ref<pf::ui::Label> DescLabel;
    pf::Ref<pf::ui::Label> AbilityLabel;
    pf::Ref<pf::ui::Label> LoadingLabel;
    pf::Ref<pf::SceneObject> ItemDesc;
    pf::Ref<pf::SceneObject> AbilityDesc;
    pf::Ref<pf::SceneObject> AbilityIcon;
    pf::Ref<pf::ui::TextureWidget> MainIcon;
    pf::Ref<pf::SceneObject> MakeParent;
    pf::Ref<pf::SceneObject> SearchParent;
    // The view fades: forward shows the make view and hides the search view.
    pf::Ref<pf::ui::TweenAlpha> makeViewTween;
    pf::Ref<pf::ui::TweenAlpha> searchViewTween;
    pf::Ref<ZuUIButton> makeButton;
    pf::Ref<pf::ui::Sprite> makeButtonSprite;
    pf::Ref<pf::ui::Label> makeButtonLabel;
    pf::Ref<pf::ui::Sprite> spriteBtnTarget;
    pf::Ref<pf::ui::Label> labelTarget;
    pf::Ref<pf::SceneObject> requestButton;
    pf::Ref<Item_Properties> properties;
    const ItemData* UiSelectItem = nullptr;
    int UiSelectNum = 0;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void FindParts();
    void BindButtons();
    static void BuildSearchView(pf::SceneObject& search);
    void FindSearchParts();
    void StartSwipePaging();
    bool SearchViewShown() const;
    void OnClickMovePlace(std::int32_t fieldCode);
    void ShowHighRankList(std::vector<const ItemData*> list);
    pf::ui::WrapContent* Wrap() const;
    // Scripted battles: the two materials used up, the result added.
    void CraftOnScenarioPlayer(std::int32_t material1, std::int32_t material2);
    void SetReturnButton(bool usable);
    bool partsFound_ = false;
};
