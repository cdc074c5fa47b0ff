#pragma once
// The wallpaper view of the skin collection screen: a full-screen board of
// character pictures, one board per release year when opened from the theme
// tab and one per weapon class from the character tab. Pictures of skins the
// player does not own are darkened, so the board is a poster of the
// collection that the share card base saves or shares as a picture.
//
// - It is the share card on the screen's child "UIL_SkinCollection_Share";
//   ZuUIL_SkinCollection::ShowShare opens it, the back key or the close
//   button ends it (the base deletes only the pictures it captured itself).
// - A picture is a child named "Texture_Collection_CharFull_" and its skin
//   code; the tints are set once per showing, switching boards keeps them.
// - While a capture runs the card buttons and the tabs of the view are hidden,
//   so the picture holds only the board, and the back key is not taken.
// - Decided: a picture whose name does not end in a number is logged and
//   keeps its colour.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ZuUITypes.h"
#include "data/model/ItemTypeExtension.h"
#include "features/shop/share/ZuUI_Share.h"
#include "platform/engine/ColorMath.h"
#include "platform/engine/Object.h"

class ZuUIL_SkinCollection_Wallpaper : public ZuUI_Share {
public:
    using StrategyType = Duskwarden::Model::StrategyType;
    static constexpr const char* SKIN_ROOT_NAME = "Texture_Collection_CharFull_";
    static constexpr pf::Color SKIN_DISBLE{0.2f, 0.2f, 0.2f, 1.f};

    // The card under root (the screen's "UIL_SkinCollection_Share"): the
    // card buttons, both tab grids, both board roots with their boards.
    static void BuildTemplate(pf::SceneObject& root);

    void SetSkinCollectionUI(int year);
    void SetCharacterCollectionUI(StrategyType type);
    // Tints every picture under root by ownership (see the class comment).
    static void ActiveSkinUI(pf::SceneObject* root);

    void OnUIForCapture() override;
    void OffUIForCapture() override;

    ZuE_UI_PART p_curPart() const { return _curPart; }
    pf::SceneObject* p_gridSkin() const { return _gridSkin.Get(); }
    pf::SceneObject* p_gridCharacter() const { return _gridCharacter.Get(); }
    pf::SceneObject* p_skinListRoot() const { return _goSkinListRoot.Get(); }
    pf::SceneObject* p_characterRoot() const { return _goCharacterRoot.Get(); }

protected:
    void _OnCreate() override;
    void _Show() override;

private:
    pf::SceneObject* CurrentGrid() const;

    std::vector<std::pair<int, pf::Ref<pf::SceneObject>>> _listSkinObject;
    std::vector<std::pair<StrategyType, pf::Ref<pf::SceneObject>>> _listCharacterObject;
    pf::Ref<pf::SceneObject> _gridSkin;
    pf::Ref<pf::SceneObject> _gridCharacter;
    pf::Ref<pf::SceneObject> _goSkinListRoot;
    pf::Ref<pf::SceneObject> _goCharacterRoot;
    ZuE_UI_PART _curPart = ZuE_UI_PART::None;
};
