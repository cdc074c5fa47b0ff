#pragma once
// The character tab of the skin collection screen: every character by its
// default look, filtered by weapon class, with one progress bar per weapon
// class of the characters the player owns. An entry opens the character's
// detail screen; "Button_AllCollection" opens the wallpaper view.
//
// - The lists are built on the first show after the screen opened and kept
//   until it closes; ownership is read when they are built.
// - A character with several main weapon classes is listed under each of
//   them and once under "Tab_All".
// - Decided: a weapon list without characters shows 0 % on its bar, never
//   "NaN%".
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class Material;
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuSkinCollectionData;
class ZuUIScrollView;

class ZuUIL_SkinCollectionPart_CharacterCollection : public ZuUIPart {
public:
    using ZuE_WEAPON_TYPE = Duskwarden::Model::ZuE_WEAPON_TYPE;
    using Entry = std::shared_ptr<ZuSkinCollectionData>;
    using EntryList = std::vector<Entry>;
    static constexpr const char* ITEM_TEMPLATE = "UIL_SkinCollection_CharacterItem";
    static constexpr const char* COUNT_FORMAT = "[ffb156]{0}[-] / {1}";
    static constexpr const char* GAUGE_FORMAT = "{0:0.##}%";
    static constexpr const char* ALL_NAME_KEY = "전체";

    // The part's children under root ("Part_CharacterCollection").
    static void BuildTemplate(pf::SceneObject& root);
    // The lists' keys, NONE (every character) first.
    static const std::vector<ZuE_WEAPON_TYPE>& WeaponKeys();

    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }

    void SetSkinData();
    void SetProgressUI();
    static int GetHaveCount(const EntryList& list);
    void SetUI(const EntryList& list);
    // The tab of that weapon list (NONE: "Tab_All"); a type without a list
    // shows nothing new.
    void OnClick_Btn_Weapon(ZuE_WEAPON_TYPE type);
    void OnClick_Btn_AllCollection();
    // Empties the list view and the lists (the screen closes).
    void Clear();
    void Init();

    const std::map<ZuE_WEAPON_TYPE, EntryList>& p_dicSkinCollection() const { return _dicSkinCollection; }
    ZuUIScrollView* p_scrollView() const { return _scr.Get(); }

private:
    std::map<ZuE_WEAPON_TYPE, EntryList> _dicSkinCollection;
    pf::Ref<pf::ui::Label> _lblCount;
    pf::Ref<ZuUIScrollView> _scr;
    bool _isInit = false;
};

// One character of the character tab.
class ZuUIL_SkinCollection_CharacterItem : public ZuUIScrollViewItem {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SkinCollection_CharacterItem";
    static constexpr const char* MASK_SHADER = "Unlit/Transparent Masked";
    static constexpr const char* MASK_TEXTURE = "256";

    ZuUIL_SkinCollection_CharacterItem() = default;
    // A copy finds its own children and makes its own material.
    ZuUIL_SkinCollection_CharacterItem(const ZuUIL_SkinCollection_CharacterItem& other) : ZuUIScrollViewItem(other) {}

    static void BuildTemplate(pf::SceneObject& root);

    // A ZuSkinCollectionData entry; anything else clears the item's entry.
    void SetData(const std::any& data) override;
    // Opens the character's detail screen, this screen reserved to come back.
    void OnClick_Btn_Info();
    void OnDestroy() override;

    const std::shared_ptr<ZuSkinCollectionData>& p_data() const { return _data; }
    pf::SceneObject* p_dimd() const { return _goDisble.Get(); }
    pf::ui::Label* p_nameLabel() const { return _lblName.Get(); }
    pf::ui::Label* p_codeLabel() const { return _lblCodeName.Get(); }
    pf::Material* p_material() const { return _material; }

protected:
    void _Init() override;

private:
    std::shared_ptr<ZuSkinCollectionData> _data;
    pf::Ref<pf::ui::TextureWidget> _texSkin;
    pf::Ref<pf::SceneObject> _goDisble;
    pf::Ref<pf::ui::Label> _lblName;
    pf::Ref<pf::ui::Label> _lblCodeName;
    pf::Material* _material = nullptr;
    bool _isInit = false;
};
