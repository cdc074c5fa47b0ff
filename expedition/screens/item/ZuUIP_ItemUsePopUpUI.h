#pragma once
// The expedition's item popup: one field item with the actions that fit
// where it was opened. One class serves three situations:
// - USE (Open): an item of the preparation screen's bag or storage, a
//   freshly crafted item, or an item a unit wears: equip or unequip, use,
//   craft, drop, move to the bag.
// - FOUND (FoundOpen): the one item a search step found: take it or leave it.
// - SEARCH_USE (SearchUseOpen): an item of the search's bag: use or equip,
//   craft, drop.
// The popup changes no inventory itself: every action is an event of the
// scene's bus to the screen that owns the inventories or the units.
//
// Widgets are found by name below the popup; a popup object without them
// (the search layout adds the component to an empty object) gets them from
// BuildTemplate when it is initialised.
//
// Decided:
// - Taking a find ends the find itself (the scene returns the search, or the
//   item exchange does), so the take closes without the close action; only
//   leaving the find resumes the search through it.
// - During preparation, equipping, using, dropping and moving to the bag all
//   work on the storage. A bag item therefore offers only crafting (its
//   slot's own button takes it back to the storage): buttons that could
//   only do nothing are not shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app/ZuScriptObject.h"
#include "data/model/Inventory.h"
#include "platform/engine/Object.h"
#include "platform/lib/EnumTable.h"
#include "ui/ZuUIComponent.h"

class Item_Properties;
class ZuUIScrollView;

namespace pf {
class SceneObject;
namespace ui {
class Grid;
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuUIP_ItemUsePopUpUI : public ZuUIComponent {
public:
    using Callback = std::function<void()>;
    using FieldItem = Duskwarden::Model::FieldItem;

    static constexpr const char* TEMPLATE_NAME = "UIP_ItemUsePopUp";
    static constexpr int PROPERTY_ROWS = 6;

    PF_ENUM_IN_CLASS(ZuE_POPUP_TYPE, std::int32_t, (NONE, 0), (USE, 1), (FOUND, 2), (SEARCH_USE, 3));

    // What is shown: the item and the unit wearing it (none otherwise).
    struct PopupInfo {
        std::shared_ptr<ZuPvECharacter> character;
        std::optional<FieldItem> fieldItem;
    };

    // The item's information ("ItemInfo").
    class ItemInfoUI : public Duskwarden::Interface::ZuScriptObject {
    public:
        explicit ItemInfoUI(pf::SceneObject* root);
        // Nothing without an item.
        void Set(const FieldItem* fieldItem);
        // The item skill's tooltip at the icon.
        void OnSkill() const;

        // The point line, then a weapon's skill offence when above 0 (as the
        // unit info's equipment slots show it).
        static std::string StatText(FieldItem fieldItem);

        pf::Ref<pf::ui::TextureWidget> texture_Icon;
        pf::Ref<pf::ui::Label> label_Name;
        pf::Ref<pf::ui::Label> label_Stat;
        pf::Ref<pf::ui::Sprite> sprite_Skill;
        pf::Ref<Item_Properties> uiItemProperties;
        std::optional<FieldItem> _fieldItem;
    };

    // The children the popup looks for, without the component.
    static void BuildLayout(pf::SceneObject& root);
    // BuildLayout plus the component: the registered template.
    static void BuildTemplate(pf::SceneObject& root);

    bool OnBack() override;
    void Initialize() override;

    // USE: the preparation screen's item, worn by `character` or by nobody.
    void Open(const FieldItem& fieldItem, std::shared_ptr<ZuPvECharacter> character);
    // FOUND: a single find of the search.
    void FoundOpen(const FieldItem& fieldItem);
    // SEARCH_USE: an item of the search's bag.
    void SearchUseOpen(const FieldItem& fieldItem);
    // Forgets what is shown, hides, runs the close callback once and gives
    // the input context back.
    void Close();

    // The keys of the Item input context.
    void DirectApplyButton();
    void DirectDrop();
    void DirectMoveBag();
    void DirectOpenCraft();

    // ---- the buttons ----
    void OnDropSmall();
    void OnUse();
    void OnEquip();
    void OnUnEquip();
    void OnCraft();
    void OnGet();
    void OnClick_Get() { OnGet(); }
    void OnDrop();
    void On2Bag();

    const PopupInfo& p_PopupInfo() const { return _popupInfo; }
    const FieldItem* p_FieldItem() const { return _popupInfo.fieldItem ? &*_popupInfo.fieldItem : nullptr; }
    const std::shared_ptr<ZuPvECharacter>& p_Character() const { return _popupInfo.character; }
    ZuE_POPUP_TYPE p_popupType() const { return _popupType; }
    Callback& p_closeCall() { return closeCall; }
    ItemInfoUI* p_uiItemInfo() const { return uiItemInfo.get(); }
    pf::ui::Label* p_labelUseOrEquip() const { return label_UseOrEquip.Get(); }
    pf::SceneObject* p_highRankItemEmptyLabelObj() const { return _highRankItemEmptyLabelObj.Get(); }
    ZuUIScrollView* p_scrollView() const { return scrollView.Get(); }
    // Whether the button of that object name is shown now.
    bool IsButtonShown(const char* name) const;

    // Run once when the popup closes, then forgotten.
    Callback closeCall;

private:
    void SetData(ZuE_POPUP_TYPE type, const FieldItem& fieldItem, std::shared_ptr<ZuPvECharacter> character);
    void SetUI();
    void SetUI_Btn();
    void SetUI_HighRank();
    // The search waits while the popup is up: leaving it lets the search go
    // on, and the background leaves it until then.
    void ResumeSearchOnClose();
    void SetButtons(bool dropSmall, bool use, bool craft, bool drop, bool get);
    // Whether the preparation's bag holds the item and its storage does not.
    bool IsPreparationBagItem() const;
    void PostUse(bool equip);

    pf::Ref<ZuUIScrollView> scrollView;
    pf::Ref<pf::ui::Grid> uiGrid;
    pf::Ref<pf::ui::Grid> uiBtnGrid;
    pf::Ref<pf::ui::Label> label_UseOrEquip;
    std::unique_ptr<ItemInfoUI> uiItemInfo;
    pf::Ref<pf::SceneObject> goBtnDropSmall;
    pf::Ref<pf::SceneObject> goBtnGet;
    pf::Ref<pf::SceneObject> goBtnUseOrEquip;
    pf::Ref<pf::SceneObject> goBtnDrop;
    pf::Ref<pf::SceneObject> goBtnCraft;
    pf::Ref<pf::SceneObject> goBtn2Bag;
    pf::Ref<pf::SceneObject> goBackground;
    pf::Ref<pf::SceneObject> _highRankItemEmptyLabelObj;
    PopupInfo _popupInfo;
    ZuE_POPUP_TYPE _popupType = ZuE_POPUP_TYPE::NONE;
    bool _initialized = false;
    // The background leaves the item (FOUND and SEARCH_USE until closed).
    bool _backgroundDrops = false;
    bool _contextTaken = false;
};

} // namespace Duskwarden::PvE
