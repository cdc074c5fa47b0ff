#pragma once
// The expedition's item detail popup: one row of the item table with its
// name, kind, description, load capacity, stats, item skill and where it is
// found; the items it is a material of; and its crafting tree two levels
// down. Opened from the dictionary with that page's list, it pages left and
// right through it. Pressing a higher-rank item or a tree node shows that
// item in the same popup and remembers the one before on a back stack that
// "Btn_Return" walks back.
//
// The scene's screen root makes it from TEMPLATE_NAME on first use and opens
// and closes it; the popup's own presses go back through the root
// (ZuUIP_SceneUI::Open_ItemDetailUI and friends), so a dictionary below it
// hears of them too. Widgets are found by name below the popup; a missing
// one is left out.
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuScriptObject.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIComponent.h"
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

namespace Duskwarden::PvE {

class ZuUIP_ItemDetailPopUpUI : public ZuUIComponent {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_ItemDetailPopUp";
    static constexpr int TREE_NODE_COUNT = 7;

    // The information column ("ItemInfo").
    class ItemInfoUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        explicit ItemInfoUI(pf::SceneObject* root);
        void Set(const ItemData& item);
        void OnItemDesc();
        void OnItemDescClose();

        pf::Ref<pf::ui::TextureWidget> texture_Icon;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_Mastery;
        pf::Ref<pf::ui::Label> label_Desc;
        pf::Ref<pf::ui::Label> label_Bullet;
        pf::Ref<pf::ui::Label> label_PropertiesTitle;
        pf::Ref<pf::ui::Label> label_SkillTitle;
        pf::Ref<pf::ui::Table> table_Info;
        pf::Ref<pf::SceneObject> goItemInfo;
        pf::Ref<Item_Properties> uiItemProperties;
        pf::Ref<pf::ui::Sprite> sprite_SkillIcon;
        pf::Ref<pf::ui::Label> label_SkillName;
        pf::Ref<pf::ui::Label> label_SkillDesc;
        pf::Ref<pf::ui::ScrollView> scrollView;
        pf::Ref<pf::SceneObject> goSkillInfo;
        pf::Ref<pf::ui::Label> label_FindTitle;
        pf::Ref<pf::ui::Label> label_FindDetail;

        // The load label's text: a projectile weapon's capacity, a quiver's
        // or a magazine's extra rounds, or nothing.
        static std::string LoadText(const ItemData& item);
        // Where the expedition places the item, at random too, and whether
        // only crafting makes it.
        static std::string FindDetailText(const ItemData& item);
    };

    // One entry of the higher-rank list; the template is the popup's child
    // "EquipmentItem".
    class HighRankItemUI : public ZuUIScrollViewItem {
    public:
        // A const ItemData* (not none) is shown; anything else leaves the
        // entry without an item.
        void SetData(const std::any& data) override;
        using ZuUIScrollViewItem::SetData;

        const ItemData* itemData = nullptr;
        pf::Ref<pf::ui::TextureWidget> texture_Icon;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_Desc;

    protected:
        void _Init() override;
        void _Clear() override { itemData = nullptr; }
        void _OnClick_Btn() override;
    };

    // The higher-rank column ("HighRank").
    class HighRankUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        HighRankUI(pf::SceneObject* root, pf::SceneObject* itemTemplate);
        void Set(const ItemData& item);

        pf::Ref<pf::ui::Label> label_HighRank;
        pf::Ref<pf::ui::Label> label_NoHighRank;
        pf::Ref<ZuUIScrollView> scrollView;
        pf::Ref<pf::SceneObject> template_HighRankItem;
    };

    // One node of the crafting tree.
    class TreeItemUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        explicit TreeItemUI(pf::SceneObject* root);
        // None: the node stays hidden.
        void Set(const ItemData* item);
        void OnClick() const;

        pf::Ref<pf::ui::TextureWidget> texture_Icon;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_Desc;
        pf::Ref<pf::ui::Label> label_Count;
        pf::Ref<pf::SceneObject> goMore;
        const ItemData* itemData = nullptr;
    };

    // The crafting tree ("MakeTree"): the item, its two materials and
    // theirs.
    class MakeTreeUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        static constexpr const char* NODE_NAMES[TREE_NODE_COUNT] = {
            "Top_ItemSet",      "Middle_ItemSet_1", "Middle_ItemSet_2", "Bottom_ItemSet_1",
            "Bottom_ItemSet_2", "Bottom_ItemSet_3", "Bottom_ItemSet_4"};

        explicit MakeTreeUI(pf::SceneObject* root);
        void Set(const ItemData& item);
        // The seven slots of a template's tree, with the parts they look for.
        static void BuildSlots(pf::SceneObject& tree);

        pf::Ref<pf::SceneObject> goLineTop;
        pf::Ref<pf::SceneObject> goLineLeft;
        pf::Ref<pf::SceneObject> goLineRight;
        pf::Ref<pf::ui::Label> label_NoMake;
        // A node missing from the layout is none.
        std::array<std::unique_ptr<TreeItemUI>, TREE_NODE_COUNT> treeItems;
    };

    // The popup's parts by the names it looks for.
    static void BuildTemplate(pf::SceneObject& root);

    void Initialize() override;
    bool OnBack() override;

    // From the dictionary: with an item, shows the popup and pages through
    // the list; without, nothing.
    void Open(const std::vector<const ItemData*>& itemDatas, const ItemData* data);
    // A jump to a related item, the shown one pushed first when asked.
    void Open(const ItemData* data, bool push);
    void SetData(const std::vector<const ItemData*>& itemDatas, const ItemData* data, bool push);
    void Set(const ItemData* data, bool push);
    // An index inside the list is shown; others do nothing.
    void Set(int index);
    void SetUI(const ItemData& data);
    void OnLeft();
    void OnRight();
    void OnReverse();
    // Hides and forgets the back stack.
    void Close();

    int p_idx() const { return idx; }
    const ItemData* p_itemData() const { return itemData; }
    const std::vector<const ItemData*>& p_itemStack() const { return itemStack; }
    const std::vector<const ItemData*>& p_lstItemDatas() const { return lstItemDatas; }
    ItemInfoUI* p_uiItemInfo() const { return uiItemInfo.get(); }
    HighRankUI* p_uiHighRank() const { return uiHighRank.get(); }
    MakeTreeUI* p_uiMakeTree() const { return uiMakeTree.get(); }
    pf::SceneObject* p_goLeftBtn() const { return goLeftBtn.Get(); }
    pf::SceneObject* p_goRightBtn() const { return goRightBtn.Get(); }
    pf::SceneObject* p_goReverseBtn() const { return goReverseBtn.Get(); }
    pf::SceneObject* p_goBackBtn() const { return goBackBtn.Get(); }

    // A pressed node or entry below `from`, or the back key's pop: through
    // the scene's screen root when the popup there is the one below `from`,
    // else on that popup itself.
    static void OpenRelated(pf::SceneObject* from, const ItemData* item, bool push);

private:
    std::unique_ptr<ItemInfoUI> uiItemInfo;
    std::unique_ptr<HighRankUI> uiHighRank;
    std::unique_ptr<MakeTreeUI> uiMakeTree;
    pf::Ref<pf::SceneObject> goLeftBtn;
    pf::Ref<pf::SceneObject> goRightBtn;
    pf::Ref<pf::SceneObject> goReverseBtn;
    pf::Ref<pf::SceneObject> goBackBtn;
    int idx = -1;
    const ItemData* itemData = nullptr;
    // Top is the back.
    std::vector<const ItemData*> itemStack;
    std::vector<const ItemData*> lstItemDatas;
};

} // namespace Duskwarden::PvE
