#pragma once
// The item popup of the dictionary (p_itemDetail, template
// "UIL_Dictionary_ItemDetailPopup"): one island item in full (picture, name,
// type, description, stat rows, ammunition, skill, where it is found), the
// items it can be made into and its crafting tree three levels deep. The
// arrows page through the opener's list; a tree slot or a product steps to
// that item; the return button walks the history back.
//
// - Opened with a ZuDictionaryItemInfo; anything else leaves it empty.
// - The history grows with every arrow, tree and product step and shrinks
//   with every return; closing clears it and runs the opener's close action.
// - After a tree or product step (or a return) the list paged through is
//   the like items of the item shown; a popup opened without a list never
//   pages.
//
// Decided: a step to an item that is not in its like-items list (a product
// of another map, say) still shows that item, without paging, rather than
// growing the history and showing nothing new.
#include <any>
#include <memory>
#include <stack>
#include <vector>

#include "features/codex/dictionary/ZuUIL_Dictionary_ItemInfo.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/ZuUIPopup.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

class ItemData;
class Item_Properties;
class ZuUIScrollView;
namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Sprite;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

// One slot of the crafting tree.
class ZuUIL_Dictionary_EquipmentPopup_TreeItem : public pf::ScriptBehaviour {
public:
    ZuUIL_Dictionary_EquipmentPopup_TreeItem() = default;
    ZuUIL_Dictionary_EquipmentPopup_TreeItem(const ZuUIL_Dictionary_EquipmentPopup_TreeItem& other)
        : pf::ScriptBehaviour(other) {}

    void Init();
    // No item keeps the slot hidden; "More" shows when the item has a recipe of its own.
    void SetData(const ItemData* item);
    const ItemData* GetItemData() const { return _data; }
    void OnClick_Btn_Info();

private:
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<pf::ui::Label> _lblCount;
    pf::Ref<pf::SceneObject> _goMore;
    const ItemData* _data = nullptr;
};

// One item this item is a material of.
class ZuUIL_Dictionary_EquipmentPopup_HighRankItem : public ZuUIScrollViewItem {
public:
    ZuUIL_Dictionary_EquipmentPopup_HighRankItem() = default;
    ZuUIL_Dictionary_EquipmentPopup_HighRankItem(const ZuUIL_Dictionary_EquipmentPopup_HighRankItem& other)
        : ZuUIScrollViewItem(other) {}

    void SetData(const std::any& data) override;
    using ZuUIScrollViewItem::SetData;
    void OnClick_Btn_Info();
    const ItemData* p_data() const { return _data; }

protected:
    void _Init() override;

private:
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblDesc;
    const ItemData* _data = nullptr;
};

class ZuUIL_Dictionary_ItemDetailPopup : public ZuUIPopup {
public:
    using ZuDataInfo = ZuDictionaryItemInfo;
    static constexpr const char* TEMPLATE_NAME = "UIL_Dictionary_ItemDetailPopup";
    static constexpr int TREE_SLOT_COUNT = 7;
    // Top, Middle 1 and 2, Bottom 1 to 4.
    static const char* const TREE_SLOTS[TREE_SLOT_COUNT];

    ZuUIL_Dictionary_ItemDetailPopup() = default;
    ZuUIL_Dictionary_ItemDetailPopup(const ZuUIL_Dictionary_ItemDetailPopup& other) : ZuUIPopup(other) {}
    static void BuildTemplate(pf::SceneObject& root);

    // Moves the open popup to the item; pushFlag keeps the shown one in the history.
    void SetUI(const ItemData* item, bool pushFlag);

    void OnClick_Btn_Info();
    void OnClick_Btn_InfoClose();
    void OnClick_Btn_Left();
    void OnClick_Btn_Rigth();
    void OnClick_Btn_Reverse();

    const ItemData* p_curItemData() const { return _curItemData; }
    std::size_t p_historySize() const { return _stackSelectItem.size(); }
    bool p_hasData() const { return _data != nullptr; }
    const ZuDataInfo* p_data() const { return _data.get(); }
    const ZuUIL_Dictionary_EquipmentPopup_TreeItem* p_treeItem(int slot) const { return _listTreeItem[slot].Get(); }

protected:
    void _OnCreate() override;
    void _SetData(const std::any& data) override;
    void _Close() override;

private:
    void SetUI(int index);
    void SetPopupUI(const ItemData* item);
    void SetItemInfoUI();
    void SetHighRankUI();
    void SetTreeUI();
    void ShowArrows(bool show);

    std::shared_ptr<ZuDataInfo> _data;
    int _index = 0;
    const ItemData* _curItemData = nullptr;
    std::stack<const ItemData*> _stackSelectItem;
    pf::Ref<ZuUIL_Dictionary_EquipmentPopup_TreeItem> _listTreeItem[TREE_SLOT_COUNT];
    pf::Ref<pf::SceneObject> _goBtntReverse;
    pf::Ref<pf::SceneObject> _goBtnLeft;
    pf::Ref<pf::SceneObject> _goBtnRigth;

    pf::Ref<Item_Properties> _properties;
    pf::Ref<pf::ui::TextureWidget> _texIcon;
    pf::Ref<pf::ui::Sprite> _sprSkill;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblMastery;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<pf::ui::Label> _lblSkillName;
    pf::Ref<pf::ui::Label> _lblSkillDesc;
    pf::Ref<pf::ui::Label> _lblFindTitle;
    pf::Ref<pf::ui::Label> _lblFindDetail;
    pf::Ref<pf::ui::Label> _lblHighRank;
    pf::Ref<pf::ui::Label> _lblNoHighRank;
    pf::Ref<pf::ui::Label> _lblNoMake;
    pf::Ref<pf::ui::Label> _lblBullet;
    pf::Ref<pf::ui::ScrollView> _scrSkill;
    pf::Ref<ZuUIScrollView> _scrHighRank;
    pf::Ref<pf::ui::Table> _tbInfo;
    pf::Ref<pf::SceneObject> _goItemDesc;
    pf::Ref<pf::SceneObject> _goItemSkill;
    pf::Ref<pf::SceneObject> _goLineTop;
    pf::Ref<pf::SceneObject> _goLineLeft;
    pf::Ref<pf::SceneObject> _goLineRight;
};
