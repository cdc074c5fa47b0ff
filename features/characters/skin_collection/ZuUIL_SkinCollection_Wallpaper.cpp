/*
 * Builds and runs the poster view: a code-built template of boards and tab buttons, a lookup of
 * those children by name, and the switching, tinting and capture hooks that work on them. Two
 * tables, one by year and one by weapon class, drive the template, the lookup and the click
 * handlers alike. _OnCreate has to fill the references before _Show uses them. _Show stores the
 * current UI part, and that stored part later decides which tab grid the capture hooks switch.
 */
#include "features/characters/skin_collection/ZuUIL_SkinCollection_Wallpaper.h"

#include <charconv>
#include <string_view>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUITabButton.h"

using Wallpaper = ZuUIL_SkinCollection_Wallpaper;

namespace wallpaper {

using StrategyType = Duskwarden::Model::StrategyType;

// One year tab: the year a click selects, the board object it shows and the button object that
// takes the click.
struct YearBoard {
    int year;
    const char* board;
    const char* button;
};
struct WeaponBoard {
    StrategyType type;
    const char* board;
    const char* button;
};

// _Show opens on 2018 and "Button_18" as literals, so a change to that row has to be made there
// too.
const YearBoard kYears[] = {
    {2018, "SKin_18", "Button_18"},
    {2019, "SKin_19", "Button_19"},
    {2020, "SKin_20", "Button_20"},
    {2021, "SKin_21", "Button_21"},
};
// BuildTemplate looks up "SKin_Punch" and "SKin_Gun", and _Show names "Button_Punch", as literals;
// renaming those rows needs the same change there.
const WeaponBoard kWeapons[] = {
    {StrategyType::PUNCH, "SKin_Punch", "Button_Punch"}, {StrategyType::BLUNT, "SKin_Blunt", "Button_Blunt"},
    {StrategyType::BLADE, "SKin_Blade", "Button_Blade"}, {StrategyType::STAB, "SKin_Stab", "Button_Stab"},
    {StrategyType::THROW, "SKin_Throw", "Button_Throw"}, {StrategyType::GUN, "SKin_Gun", "Button_Gun"},
    {StrategyType::BOW, "SKin_Bow", "Button_Bow"},
};

// The pictures the code-built boards carry; the content team's boards list
// their own. Each board shows the skins released or fighting with it.
const std::vector<int>& YearPictures(int year) {
    // Static, because the caller receives a reference that must outlive the call. A year without a
    // case, such as 2021, gets the empty list and so a board without pictures.
    static const std::vector<int> y18{101, 201, 301};
    static const std::vector<int> y19{102, 202};
    static const std::vector<int> y20{103};
    static const std::vector<int> none;
    switch (year) {
    case 2018: return y18;
    case 2019: return y19;
    case 2020: return y20;
    default: return none;
    }
}

// EventClick and ActiveTabButtonUI must be given the same group for the same row of tabs.
constexpr ZuE_TOOGLE_GROUP kYearGroup = ZuE_TOOGLE_GROUP::L_SkinCollectionWallPaper_Skin;
constexpr ZuE_TOOGLE_GROUP kWeaponGroup = ZuE_TOOGLE_GROUP::L_SkinCollectionWallPaper_Charcter;

// ActiveSkinUI later parses this name: code 101 gives "Texture_Collection_CharFull_101". A picture
// without the marker in its name would not be tinted.
void Picture(pf::SceneObject& board, int code, float x) {
    const std::string name = std::string(Wallpaper::SKIN_ROOT_NAME) + std::to_string(code);
    dw::templates::Place(board, name.c_str(), x, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(5);
}

} // namespace wallpaper

void Wallpaper::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using dw::templates::Place;
    using namespace wallpaper;
    root.AddComponent<pf::ui::Panel>();
    Hit<pf::ui::Sprite>(root, BUTTON_CLOSE, 580, 320, 60, 60, 20);
    Hit<pf::ui::Sprite>(root, BUTTON_CAPTURE, 500, -320, 80, 60, 20);
    Hit<pf::ui::Sprite>(root, BUTTON_SHARE, 580, -320, 80, 60, 20);

    pf::SceneObject* years = Place(root, "SkinList", 0, 0);
    for (const YearBoard& entry : kYears) {
        pf::SceneObject* board = Place(*years, entry.board, 0, 0);
        // A nested row: the pictures are found at any depth.
        pf::SceneObject* row = Place(*board, "Row", 0, 0);
        // Pictures stand 200 apart: the three of 2018 land at x -400, -200 and 0.
        float x = -400.f;
        for (int code : YearPictures(entry.year)) {
            Picture(*row, code, x);
            x += 200.f;
        }
    }
    pf::SceneObject* weapons = Place(root, "CharacterList", 0, 0);
    for (const WeaponBoard& entry : kWeapons) Place(*weapons, entry.board, 0, 0);
    if (pf::SceneObject* punch = ZuObjectFinder::FindChild(weapons, "SKin_Punch")) Picture(*punch, 101, 0);
    if (pf::SceneObject* gun = ZuObjectFinder::FindChild(weapons, "SKin_Gun")) Picture(*gun, 201, 0);

    // Both tab grids are placed at the same spot, which works because _Show switches on at most
    // one of them.
    pf::SceneObject* yearGrid = Place(root, "Grid_Skin", -500, 320);
    yearGrid->AddComponent<pf::ui::Grid>();
    for (const YearBoard& entry : kYears) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*yearGrid, entry.button, 0, 0, 100, 48, 20)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(21);
    }
    pf::SceneObject* weaponGrid = Place(root, "Grid_Character", -500, 320);
    weaponGrid->AddComponent<pf::ui::Grid>();
    for (const WeaponBoard& entry : kWeapons) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*weaponGrid, entry.button, 0, 0, 100, 48, 20)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(21);
    }
    // Added last, when the children that _OnCreate looks up by name are all in place.
    root.AddComponent<ZuUIL_SkinCollection_Wallpaper>();
}

void Wallpaper::_OnCreate() {
    using namespace wallpaper;
    pf::SceneObject* go = gameObject();
    _gridSkin = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_Skin"));
    _gridCharacter = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid_Character"));
    _goSkinListRoot = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "SkinList"));
    _goCharacterRoot = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "CharacterList"));
    // Cleared so that a second run does not list each board twice.
    _listSkinObject.clear();
    _listCharacterObject.clear();
    for (const YearBoard& entry : kYears)
        _listSkinObject.emplace_back(entry.year, pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, entry.board)));
    for (const WeaponBoard& entry : kWeapons)
        _listCharacterObject.emplace_back(entry.type,
                                          pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, entry.board)));
    pf::Ref<Wallpaper> me(this);
    for (const YearBoard& entry : kYears) {
        const int year = entry.year;
        // The handler tests a pf::Ref before use instead of holding a bare this, and copies the
        // year, so each button keeps its own: "Button_19" shows the 2019 board.
        ZuUITabButton::EventClick(kYearGroup, go, entry.button, [me, year] {
            if (me) me->SetSkinCollectionUI(year);
        });
    }
    for (const WeaponBoard& entry : kWeapons) {
        const StrategyType type = entry.type;
        ZuUITabButton::EventClick(kWeaponGroup, go, entry.button, [me, type] {
            if (me) me->SetCharacterCollectionUI(type);
        });
    }
}

void Wallpaper::_Show() {
    _curPart = ZuUIManager::Instance().p_curUIPart();
    // Everything goes off first, since an earlier showing may have left the other tab's grid and
    // boards on.
    for (pf::SceneObject* hidden :
         {_goSkinListRoot.Get(), _goCharacterRoot.Get(), _gridSkin.Get(), _gridCharacter.Get()})
        if (hidden) hidden->SetActive(false);
    if (_curPart == ZuE_UI_PART::L_SkinCollection_CharacterCollection) {
        if (_goCharacterRoot) _goCharacterRoot->SetActive(true);
        if (_gridCharacter) _gridCharacter->SetActive(true);
        // Covers the boards that are about to be hidden as well: the walk does not look at the
        // active state.
        ActiveSkinUI(_goCharacterRoot.Get());
        // The highlighted tab and the shown board are set by separate calls and must name the same
        // class.
        ZuUITabButton::ActiveTabButtonUI(wallpaper::kWeaponGroup, "Button_Punch");
        SetCharacterCollectionUI(StrategyType::PUNCH);
    } else if (_curPart == ZuE_UI_PART::L_SkinCollection_ThemeCollection) {
        if (_goSkinListRoot) _goSkinListRoot->SetActive(true);
        if (_gridSkin) _gridSkin->SetActive(true);
        ActiveSkinUI(_goSkinListRoot.Get());
        ZuUITabButton::ActiveTabButtonUI(wallpaper::kYearGroup, "Button_18");
        SetSkinCollectionUI(2018);
    }
}

// A year that has no board turns every board off.
void Wallpaper::SetSkinCollectionUI(int year) {
    for (const auto& [boardYear, board] : _listSkinObject)
        if (board) board->SetActive(boardYear == year);
}

void Wallpaper::SetCharacterCollectionUI(StrategyType type) {
    for (const auto& [boardType, board] : _listCharacterObject)
        if (board) board->SetActive(boardType == type);
}

void Wallpaper::ActiveSkinUI(pf::SceneObject* root) {
    if (!root) return;
    pf::Transform* parent = root->transform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        pf::SceneObject* child = parent->GetChild(i)->gameObject();
        const std::string& name = child->Name();
        const auto at = name.find(SKIN_ROOT_NAME);
        // No picture, so its own children are searched; this is how pictures inside a nested "Row"
        // are reached. A child that does carry the marker is not searched further.
        if (at == std::string::npos) {
            ActiveSkinUI(child);
            continue;
        }
        // Cutting out the marker leaves the code: "Texture_Collection_CharFull_201" becomes "201".
        const std::string code = name.substr(0, at) + name.substr(at + std::string_view(SKIN_ROOT_NAME).size());
        std::int32_t skinCode = 0;
        const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), skinCode);
        // from_chars stops at the first character that is no digit without reporting an error, so
        // the end is compared too: "201a" yields 201 but is rejected. An empty rest or an overflow
        // sets the error itself.
        if (error != std::errc() || end != code.data() + code.size()) {
            ZuLogger::LogWarning("[ZuUIL_SkinCollection_Wallpaper.ActiveSkinUI] not a skin code: " + name);
            continue;
        }
        if (skinCode < 1) continue;
        auto* texture = child->GetComponent<pf::ui::TextureWidget>();
        if (!texture) continue;
        texture->SetColor(ZuSkinCollectionManager::IsHaveSkin(skinCode) ? pf::Color{1.f, 1.f, 1.f, 1.f} : SKIN_DISBLE);
    }
}

// Null for any part but the two collection tabs, including None before the first _Show; the
// capture hooks then leave both grids alone.
pf::SceneObject* Wallpaper::CurrentGrid() const {
    if (_curPart == ZuE_UI_PART::L_SkinCollection_ThemeCollection) return _gridSkin.Get();
    if (_curPart == ZuE_UI_PART::L_SkinCollection_CharacterCollection) return _gridCharacter.Get();
    return nullptr;
}

void Wallpaper::OnUIForCapture() {
    ZuUI_Share::OnUIForCapture();
    // Only the open tab's grid comes back; switching on both would lay one row of tabs over the
    // other.
    if (pf::SceneObject* grid = CurrentGrid()) grid->SetActive(true);
}

void Wallpaper::OffUIForCapture() {
    ZuUI_Share::OffUIForCapture();
    if (pf::SceneObject* grid = CurrentGrid()) grid->SetActive(false);
}
