#pragma once
// The expedition's crafting page for one item: what it is and where the map
// places it, the items it is a material of (lit when they can be made now),
// and its recipe three levels deep with the held materials and their lines
// lit. Pressing a higher-rank entry or a tree slot shows that item here and
// remembers the one before for "Btn_Return". The craft button only asks the
// preparation screen to craft (PREPARATION_CRAFT_ITEM to PREPARATION_UI);
// during a search it stays pressable but grey and only says why it cannot.
//
// The scene's screen root makes it from TEMPLATE_NAME and opens it through
// OpenCraftPopup. Widgets are found by name; a missing one is left out.
//
// Decided: in the recipe tree the left branch's "Line_Right_02" follows the
// second of that branch's materials, as "Line_Right" does; lighting it for
// the first material would show a line to a material that is not held.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuScriptObject.h"
#include "expedition/screens/item/ZuUIP_ItemDetailPopUpUI.h"
#include "platform/engine/Object.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIComponent.h"

class ItemData;
class Item_Properties;
class ZuUIScrollView;

namespace pf {
class BoxCollider;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class Table;
class TextureWidget;
class Widget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;
class ZuUIP_ItemDictionaryPopUpUI;
class ZuUIP_ItemPopup_TopItem;

class ZuUIP_CraftPopUpUI : public ZuUIComponent {
public:
    static constexpr const char* TEMPLATE_NAME = "UIP_CraftPopUp";
    static constexpr float RETURN_ON_ALPHA = 1.0f;
    static constexpr float RETURN_OFF_ALPHA = 0.15f;
    static constexpr float TOAST_TIME = 1.5f;

    PF_ENUM_IN_CLASS(ZuE_POPUP_TYPE, std::int32_t, (BattlePreparation, 0), (Search, 1));

    // The item's information ("ItemInfo").
    class ItemInfoUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        struct SkillTooltip {
            std::string titleMsg;
            std::string descMsg;
        };

        explicit ItemInfoUI(pf::SceneObject* root);
        void Set(const ItemData& item);
        void OnItemDesc();
        void OnItemDescClose();
        // The tooltip in the scene's tooltip box at the skill icon.
        void OnSkill() const;

        // The areas' detail line: the third and later areas (and the random
        // places) after the two shown with counts, and whether only crafting
        // makes the item.
        static std::string FindDetailText(const ItemData& item);

        pf::Ref<pf::ui::TextureWidget> texture_Icon;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_Mastery;
        pf::Ref<pf::ui::Label> label_AddAbility;
        pf::Ref<pf::ui::Label> label_Desc;
        pf::Ref<pf::ui::Label> label_Bullet;
        pf::Ref<pf::SceneObject> goItemInfo;
        pf::Ref<Item_Properties> uiItemProperties;
        pf::Ref<pf::ui::Sprite> sprite_SkillIcon;
        pf::Ref<pf::ui::Table> _findTable;
        pf::Ref<pf::ui::Label> label_FindTitle;
        pf::Ref<pf::ui::Label> label_FindDetail;
        pf::Ref<pf::ui::Label> label_Location_01;
        pf::Ref<pf::ui::Label> label_LocationCount_01;
        pf::Ref<pf::ui::Label> label_Location_02;
        pf::Ref<pf::ui::Label> label_LocationCount_02;
        pf::Ref<pf::SceneObject> goLocation_01;
        pf::Ref<pf::SceneObject> goLocation_02;
        SkillTooltip _skillTooltip;
    };

    // The items the shown one is a material of ("TopItem").
    class HighRankUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        HighRankUI(pf::SceneObject* root, ZuUIP_CraftPopUpUI& owner);
        // False when the run gave no answer (the list is then cleared).
        bool Set(const ItemData& item);
        // Lays the shown list out again and takes its entries.
        void Reposition();

        pf::Ref<pf::ui::Label> label_HighRank;
        pf::Ref<ZuUIScrollView> scrollView;
        std::vector<pf::Ref<ZuUIP_ItemPopup_TopItem>> itemList;

    private:
        pf::Ref<ZuUIP_CraftPopUpUI> _owner;
    };

    // A tree slot shows like the detail popup's; its press walks here.
    using TreeItemUI = ZuUIP_ItemDetailPopUpUI::TreeItemUI;

    // The recipe tree ("MakeTree"): the detail popup's tree with the held
    // materials and their connectors coloured.
    class MakeTreeUI : public ZuUIP_ItemDetailPopUpUI::MakeTreeUI {
    public:
        static constexpr pf::Color HAVE_NOT{1.0f, 1.0f, 1.0f, 0.6f};
        static constexpr pf::Color HAVE{1.0f, 0.6f, 0.0f, 1.0f};

        explicit MakeTreeUI(pf::SceneObject* root);
        void Set(const ItemData& item);

        pf::Ref<pf::ui::Widget> wLineTopT, wLineTopL, wLineTopR;
        pf::Ref<pf::ui::Widget> wLineLeftT, wLineLeftL, wLineLeftLB, wLineLeftR, wLineLeftRB;
        pf::Ref<pf::ui::Widget> wLineRightT, wLineRightL, wLineRightLB, wLineRightR, wLineRightRB;
    };

    // The popup's parts by the names it looks for.
    static void BuildTemplate(pf::SceneObject& root);

    bool OnBack() override;
    void Initialize() override;

    void Open(std::int32_t popupType, const ItemData* itemData, std::shared_ptr<ZuPvECharacter> character);
    // Forgets the unit, the item and the return stack, hides, and resets the
    // input context.
    void Close();
    // Close without touching the input context (after a craft).
    void CraftClose();
    void OnCraft();
    void OnItem(const ItemData* itemData);
    void OnReturn();
    void OpenDictionary();
    void OnBackDictionary();
    // The keys: the craft button when it is there and enabled; the
    // higher-rank entry at the index when it is there, shown and enabled.
    void DirectCraft();
    void DirectHighRankItem(std::int32_t index);

    const std::shared_ptr<ZuPvECharacter>& p_TargetCharacter() const { return _targetCharacter; }
    const ItemData* p_ItemData() const { return _itemData; }
    ZuE_POPUP_TYPE p_popupType() const { return _popupType; }
    const std::vector<const ItemData*>& p_stackItems() const { return stackItems; }
    ItemInfoUI* p_uiItemInfo() const { return uiItemInfo.get(); }
    HighRankUI* p_uiHighRank() const { return uiHighRank.get(); }
    MakeTreeUI* p_uiMakeTree() const { return uiMakeTree.get(); }
    pf::SceneObject* p_craftObj() const { return _craftObj.Get(); }
    pf::SceneObject* p_highRankItemEmptyLabelObj() const { return _highRankItemEmptyLabelObj.Get(); }
    ZuUIP_ItemDictionaryPopUpUI* p_dictionaryPopup() const { return _dictionaryPopup.Get(); }
    // Whether the craft button takes presses now.
    bool IsCraftButtonEnabled() const;

private:
    void SetCraftButton();
    void SetReturnButton(bool on);

    pf::Ref<pf::SceneObject> _craftObj;
    std::unique_ptr<ItemInfoUI> uiItemInfo;
    std::unique_ptr<HighRankUI> uiHighRank;
    std::unique_ptr<MakeTreeUI> uiMakeTree;
    pf::Ref<pf::SceneObject> uiBtnCraft;
    pf::Ref<pf::BoxCollider> _returnBtnCollider;
    pf::Ref<pf::ui::Sprite> _returnBtnSprite;
    pf::Ref<pf::SceneObject> _highRankItemEmptyLabelObj;
    ZuE_POPUP_TYPE _popupType = ZuE_POPUP_TYPE::BattlePreparation;
    std::shared_ptr<ZuPvECharacter> _targetCharacter;
    const ItemData* _itemData = nullptr;
    // Top is the back.
    std::vector<const ItemData*> stackItems;
    pf::Ref<ZuUIP_ItemDictionaryPopUpUI> _dictionaryPopup;
};

} // namespace Duskwarden::PvE
