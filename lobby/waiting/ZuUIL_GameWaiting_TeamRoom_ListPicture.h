#pragma once
// The picture part both lists of the team pick share: a skin's picture cut
// to the team view's rectangle through a masked material the item makes
// once and keeps, grey when the player cannot take it, and the frame of the
// skin's grade (shown only above the common grade).
#include <cstdint>

#include "platform/engine/Object.h"

namespace pf {
class Material;
class SceneObject;
namespace ui {
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_GameWaiting_TeamRoom_ListPicture {
public:
    ZuUIL_GameWaiting_TeamRoom_ListPicture() = default;
    // A list copies its items from a prototype: a copy finds its own
    // children and makes its own material at its Init, never sharing one.
    ZuUIL_GameWaiting_TeamRoom_ListPicture(const ZuUIL_GameWaiting_TeamRoom_ListPicture&) {}
    ZuUIL_GameWaiting_TeamRoom_ListPicture& operator=(const ZuUIL_GameWaiting_TeamRoom_ListPicture&) = delete;
    // Finds "Texture_Skin", "Sprite_Bg_SkinGrade" and
    // "Sprite_Bg_SkinGrade_Line" under the item; makes the material once.
    void Init(pf::SceneObject* item, const char* owner);
    void SetPicture(std::int32_t skinType, bool gray);
    void SetSkinGradeFrame(std::int32_t skinType, bool isActiveLive2D);
    void Release();
    bool p_isGray() const;
    pf::Material* p_material() const { return _materialSkin; }

    // The picture and the frame's two sprites, for an item's template.
    static void BuildTemplate(pf::SceneObject& item);

private:
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::ui::Sprite> _skinGradeBgSprite;
    pf::Ref<pf::ui::Sprite> _skinGradeLineSprite;
    pf::Material* _materialSkin = nullptr;
};
