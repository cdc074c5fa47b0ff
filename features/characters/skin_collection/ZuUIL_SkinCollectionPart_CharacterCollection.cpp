/*
 * Sorts the characters' default looks into one list per main weapon class plus one list of all,
 * and shows the list of the pressed tab as cards. Control starts in _ChangePart: Init finds the
 * children by name, SetSkinData fills the map when it is empty, and the tab handler passes one
 * list through SetUI to the scroll view, whose cards receive single entries in SetData. The map is
 * the state these steps share, and Clear empties it. The names given to children in the two
 * BuildTemplate methods are the ones Init and _Init search for, so a name has to change in both
 * places.
 */
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_CharacterCollection.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using CharacterPart = ZuUIL_SkinCollectionPart_CharacterCollection;
using CharacterItem = ZuUIL_SkinCollection_CharacterItem;

namespace charactertab {

// Ties a weapon list's key to the name of the tab child that shows it.
struct WeaponTab {
    ZuE_WEAPON_TYPE type;
    const char* tab;
};

// One table drives the tabs from left to right, the progress bars from top to bottom and the keys
// of the lists. A weapon class without a row here has no list, and SetSkinData passes over it when
// it sorts the characters.
const WeaponTab kWeaponTabs[] = {
    {ZuE_WEAPON_TYPE::NONE, "Tab_All"},    {ZuE_WEAPON_TYPE::PUNCH, "Tab_Punch"}, {ZuE_WEAPON_TYPE::BLUNT, "Tab_Blunt"},
    {ZuE_WEAPON_TYPE::BLADE, "Tab_Blade"}, {ZuE_WEAPON_TYPE::STAB, "Tab_Stab"},   {ZuE_WEAPON_TYPE::THROW, "Tab_Throw"},
    {ZuE_WEAPON_TYPE::GUN, "Tab_Gun"},     {ZuE_WEAPON_TYPE::BOW, "Tab_Bow"},
};

// Init registers the tabs in this group and _ChangePart lights "Tab_All" in it, so both must use
// the same value.
constexpr ZuE_TOOGLE_GROUP kCharacterGroup = ZuE_TOOGLE_GROUP::L_SkinCollectionCharacterCollection;

} // namespace charactertab

using charactertab::kWeaponTabs;
using charactertab::WeaponTab;
using charactertab::kCharacterGroup;

const std::vector<ZuE_WEAPON_TYPE>& CharacterPart::WeaponKeys() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid for callers.
    static const std::vector<ZuE_WEAPON_TYPE> keys = [] {
        std::vector<ZuE_WEAPON_TYPE> out;
        for (const WeaponTab& tab : kWeaponTabs) out.push_back(tab.type);
        return out;
    }();
    return keys;
}

// Init and SetProgressUI later find these children by name. Captions lie one depth above the
// sprites they label, 11 over 10, so the text is drawn on top.
void CharacterPart::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    pf::SceneObject* all = Hit<pf::ui::Sprite>(root, "Button_AllCollection", -420, -280, 200, 60, 10)->gameObject();
    Caption(*all, "Label_Btn", 0, 0, 11);
    Caption(root, "Label_Title", -420, 280, 11);
    Caption(root, "Label_Count", -420, 240, 11);
    // Tabs are 100 wide and 110 apart, which leaves gaps of 10: the eight centres run from -120 to
    // -120 + 7 * 110 = 650.
    float x = -120.f;
    for (const WeaponTab& tab : kWeaponTabs) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(root, tab.tab, x, 280, 100, 48, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        x += 110.f;
    }
    float y = 200.f;
    for (const WeaponTab& tab : kWeaponTabs) {
        // SetProgressUI puts the bar's name together the same way, from the enumeration's text. If
        // the two differ, the bar is not found and is skipped there without a message.
        const std::string name = "ProgressUI_" + PfEnumTable(tab.type).ToString(tab.type);
        pf::SceneObject* bar = Place(root, name.c_str(), -420, y);
        Caption(*bar, "Label", -80, 0, 11);
        Place(*bar, "Slider", 40, 0)->AddComponent<pf::ui::Slider>();
        Caption(*bar, "Label_Gauge", 120, 0, 11);
        y -= 56.f;
    }
    pf::SceneObject* view = Place(root, "ScrollView", 200, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The clip region holds exactly four columns and two rows of the grid below: 4 * 200 = 800
    // wide and 2 * 260 = 520 high. The grid starts at -300, so the columns are centred at -300,
    // -100, 100 and 300.
    clip->SetBaseClipRegion({0.f, 0.f, 800.f, 520.f});
    auto* grid = Place(*view, "Grid", -300, 200)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 200.f;
    grid->cellHeight = 260.f;
    grid->maxPerLine = 4;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
}

// Runs on each show, but the flag limits the lookups and handler registrations to the first. A
// child that is not found leaves its reference empty, which is why later uses test the reference.
void CharacterPart::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    // The handlers capture this reference and test it on each click, so a click does nothing once
    // it is empty.
    pf::Ref<CharacterPart> me(this);
    if (pf::SceneObject* all = ZuUIButton::EventClick(go, "Button_AllCollection", [me] {
            if (me) me->OnClick_Btn_AllCollection();
        }))
        ZuUIManager::Instance().SetUILabel(all, "Label_Btn", "COLLECTION_LEFT_WALLPAPER_BTN_01", true);
    for (const WeaponTab& tab : kWeaponTabs) {
        const ZuE_WEAPON_TYPE type = tab.type;
        ZuUITabButton::EventClick(kCharacterGroup, go, tab.tab, [me, type] {
            if (me) me->OnClick_Btn_Weapon(type);
        });
    }
    ZuObjectFinder::FindComponent(go, "Label_Count", _lblCount, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scr, false);
    if (_scr) _scr->SetTemplate(ITEM_TEMPLATE);
    ZuUIManager::Instance().SetUILabel(go, "Label_Title", "COLLECTION_LEFT_01", true);
}

// The order matters: Init supplies the references, SetSkinData the lists, and only then can the
// tab's list be looked up and shown. Lighting the tab and showing its list are two separate calls
// here. The scroll position is set last, when the view already has its data.
void CharacterPart::_ChangePart() {
    Init();
    if (auto* screen = dynamic_cast<ZuUIL_SkinCollection*>(p_scene())) screen->HideShare();
    // SetSkinData adds its keys before it reads the table, so after one run the map is no longer
    // empty, whatever the table held. Only Clear brings the next build about.
    if (_dicSkinCollection.empty()) SetSkinData();
    ZuUITabButton::ActiveTabButtonUI(kCharacterGroup, "Tab_All");
    OnClick_Btn_Weapon(ZuE_WEAPON_TYPE::NONE);
    if (_scr) _scr->MoveToItemPos(0);
}

void CharacterPart::SetSkinData() {
    _dicSkinCollection.clear();
    // Indexing creates an empty list for each key. A class without characters therefore still gets
    // its bar drawn, and its tab shows an empty list instead of keeping the previous one.
    for (ZuE_WEAPON_TYPE key : WeaponKeys()) _dicSkinCollection[key];
    const CharacterDB* table = GameDB::character();
    if (!table) {
        ZuLogger::LogError("[ZuUIL_SkinCollectionPart_CharacterCollection.SetSkinData] no character table");
        SetProgressUI();
        return;
    }
    EntryList& all = _dicSkinCollection[ZuE_WEAPON_TYPE::NONE];
    // One counter numbers the entries across all lists, so a character has a different number in
    // each list. If the first character has two main weapon classes, its weapon entries get 1 and
    // 2 and its entry in the full list gets 3.
    int n = 0;
    for (const CharacterSkinData& skin : table->GetCharacterDefaultSkinList()) {
        const CharacterClassData* row = table->Find(skin.p_characterClass());
        // A look whose character has no table row enters no list, not even the full one.
        if (!row) continue;
        for (const auto& [type, familiarity] : row->FindMainFamiliarities()) {
            (void)familiarity;
            // NONE is the all list's key, never a weapon of its own.
            if (type == ZuE_WEAPON_TYPE::NONE) continue;
            auto found = _dicSkinCollection.find(type);
            // Uses find rather than indexing, so a class outside WeaponKeys does not add a list of
            // its own.
            if (found == _dicSkinCollection.end()) continue;
            found->second.push_back(std::make_shared<ZuSkinCollectionData>(++n, &skin, false));
        }
        // The full list is compared by character class, so a class with several rows among the
        // default looks appears there once, with its first row. A character without any main
        // weapon class still gets in.
        const bool listed = std::any_of(all.begin(), all.end(), [&skin](const Entry& entry) {
            return entry->p_data() && entry->p_data()->p_characterClass() == skin.p_characterClass();
        });
        if (!listed) all.push_back(std::make_shared<ZuSkinCollectionData>(++n, &skin, false));
    }
    SetProgressUI();
}

// Null entries count as not owned.
int CharacterPart::GetHaveCount(const EntryList& list) {
    return int(std::count_if(list.begin(), list.end(), [](const Entry& entry) { return entry && entry->p_isHaveSkin(); }));
}

void CharacterPart::SetProgressUI() {
    // The map orders its keys by value, which is the enumeration's order.
    for (const auto& [type, list] : _dicSkinCollection) {
        const std::string name = "ProgressUI_" + PfEnumTable(type).ToString(type);
        pf::SceneObject* bar = ZuObjectFinder::FindChild(gameObject(), name);
        if (!bar) continue;
        if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(bar, "Label", false))
            label->SetText(type == ZuE_WEAPON_TYPE::NONE ? LocalizationDB::Dynamic(ALL_NAME_KEY)
                                                         : WeaponTypeExtension::GetName(type));
        const float total = float(list.size());
        // Example: 3 owned of 8 gives 0.375, which sets the slider directly and reads "37.5%" on
        // the gauge after the multiplication by 100.
        const float ratio = total > 0.f ? float(GetHaveCount(list)) / total : 0.f;
        if (auto* slider = ZuObjectFinder::FindComponent<pf::ui::Slider>(bar, "Slider", false)) slider->SetValue(ratio);
        if (auto* gauge = ZuObjectFinder::FindComponent<pf::ui::Label>(bar, "Label_Gauge", false))
            gauge->SetText(pf::FormatOrRaw(GAUGE_FORMAT, ratio * 100.f));
    }
}

// The count covers the list being shown, not the whole collection, so it changes with the tab.
void CharacterPart::SetUI(const EntryList& list) {
    if (_lblCount) _lblCount->SetText(pf::FormatOrRaw(COUNT_FORMAT, GetHaveCount(list), int(list.size())));
    if (_scr) _scr->SetData(list, true);
}

void CharacterPart::OnClick_Btn_Weapon(ZuE_WEAPON_TYPE type) {
    const auto found = _dicSkinCollection.find(type);
    if (found != _dicSkinCollection.end()) SetUI(found->second);
}

void CharacterPart::OnClick_Btn_AllCollection() {
    if (auto* screen = dynamic_cast<ZuUIL_SkinCollection*>(p_scene())) screen->ShowShare();
}

// The empty map makes the next _ChangePart build the lists again. _isInit stays set, so the found
// children and the click handlers are kept.
void CharacterPart::Clear() {
    if (_scr) _scr->Clear(false);
    _dicSkinCollection.clear();
}

// ---------------------------------------------------------------- the item

void CharacterItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // The root itself carries the sprite and a collider of the same size, so the whole card takes
    // the click. At 180 by 240 it leaves 20 free in each direction of the 200 by 260 grid cell.
    auto* hit = root.AddComponent<pf::ui::Sprite>();
    hit->SetDimensions(180, 240);
    hit->SetDepth(12);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 240.f, 0.f));
    Place(root, "Texture_Character", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(13);
    // At depth 14 the dimming lies over the picture at 13 but under the captions at 15, so the
    // name and code of a character not owned stay undimmed.
    Place(root, "Sprite_Dimd", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(14);
    Caption(root, "Label_Name", 0, -90, 15);
    Caption(root, "Label_Number", 0, -110, 15);
    root.AddComponent<ZuUIL_SkinCollection_CharacterItem>();
}

// SetData calls this each time; the flag keeps the lookups and the new material to the first call.
void CharacterItem::_Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    _goDisble = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Dimd"));
    ZuObjectFinder::FindComponent(go, "Texture_Character", _texSkin, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _lblName, false);
    ZuObjectFinder::FindComponent(go, "Label_Number", _lblCodeName, false);
    pf::Ref<CharacterItem> me(this);
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn_Info();
    });
    if (_texSkin) {
        if (pf::Shader* shader = pf::Shader::Find(MASK_SHADER)) {
            // Each card needs a material of its own because SetData writes the card's picture
            // rectangle into it. With a shared one, the last card filled would set the rectangle
            // for all of them. Without the shader _material stays null and SetData leaves those
            // values out.
            _material = pf::Material::Create(shader);
            _material->SetTexture("_Mask", ZuResourceManager::Instance().LoadTexture2D(MASK_TEXTURE, false));
            _texSkin->SetMaterial(_material);
        } else {
            ZuLogger::LogWarning(std::string("[ZuUIL_SkinCollection_CharacterItem._Init] no shader ") + MASK_SHADER);
        }
    }
}

void CharacterItem::SetData(const std::any& data) {
    _Init();
    // The pointer form of any_cast returns null for another type instead of throwing. The type
    // must match exactly, so the value has to be the shared pointer itself, as in EntryList. With
    // _data reset, a click on the card does nothing.
    const auto* entry = std::any_cast<std::shared_ptr<ZuSkinCollectionData>>(&data);
    if (!entry || !*entry || !(*entry)->p_data()) {
        _data.reset();
        return;
    }
    _data = *entry;
    const CharacterSkinData& skin = *_data->p_data();
    if (_goDisble) _goDisble->SetActive(!_data->p_isHaveSkin());
    if (_lblName) _lblName->SetText(LocalizationDB::CharacterSkinName(skin.p_skinCode()));
    // The code's text key pads the class number to three digits: class 7 reads
    // "Character/Code/007".
    if (_lblCodeName)
        _lblCodeName->SetText(LocalizationDB::Dynamic(pf::FormatOrRaw("Character/Code/{0:000}", skin.p_characterClass())));
    if (_texSkin) {
        // Picture and rectangle are both looked up by the same skin code. The rectangle goes to
        // the widget and to the material, so the two work from the same part of the texture.
        const pf::Rect rect = CharacterDB::GetCharacterCollectionRect(skin.p_skinCode());
        _texSkin->SetMainTexture(CharacterDB::GetSkinTexture(skin.p_skinCode(), false));
        _texSkin->SetUvRect(rect);
        if (_material) {
            _material->SetFloat("_UVRectX", rect.x);
            _material->SetFloat("_UVRectY", rect.y);
            _material->SetFloat("_UVRectWidth", rect.width);
            _material->SetFloat("_UVRectHeight", rect.height);
        }
    }
}

void CharacterItem::OnClick_Btn_Info() {
    if (!_data || !_data->p_data()) return;
    // Copied before the scene changes, so nothing below reads the card's entry after this screen
    // has been left.
    const std::int32_t characterClass = _data->p_data()->p_characterClass();
    ZuUIManager& ui = ZuUIManager::Instance();
    // Has to come before ChangeScene, while this screen is still the current one.
    ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
    auto* detail = ui.GetSceneUI<ZuUIL_CharacterDetail>(ZuE_UI_SCENE::L_Character_Detail);
    if (ZuUIL_CharacterDetail_Part_Normal* normal = detail ? detail->p_partNormal() : nullptr)
        normal->SelectCharacter(characterClass, false, true);
}

// The card created the material in _Init and holds it by plain pointer, so it must destroy it
// here. Setting the pointer to null keeps p_material from handing out a destroyed object.
void CharacterItem::OnDestroy() {
    if (_material) pf::Destroy(_material);
    _material = nullptr;
}
