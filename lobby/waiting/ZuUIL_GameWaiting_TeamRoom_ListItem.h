#pragma once
// What the two lists of the team pick share in an item: a skin's picture cut
// to the team view's rectangle through a masked material the item makes
// once and keeps, grey when the player cannot take it; the frame of the
// skin's grade (shown only above the common grade); the name label; the
// focus mark of the current pick; and the item's own click.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf {
class Material;
class SceneObject;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
} // namespace ui
} // namespace pf
class ZuUIL_GameWaitingPart_TeamRoom;

class ZuUIL_GameWaiting_TeamRoom_ListItem : public ZuUIScrollViewItem {
public:
    ZuUIL_GameWaiting_TeamRoom_ListItem() = default;
    // A list copies its items from a prototype: a copy finds its own
    // children and makes its own material at its Init, never sharing one.
    ZuUIL_GameWaiting_TeamRoom_ListItem(const ZuUIL_GameWaiting_TeamRoom_ListItem& other) : ZuUIScrollViewItem(other) {}

    void OnFocus(bool focus);
    bool p_isFocused() const;
    bool p_isGray() const;
    void OnDestroy() override;

protected:
    // Binds the click and finds the shared children; makes the material once.
    void InitShared(const char* owner);
    void SetName(const std::string& name);
    void SetPicture(std::int32_t skinType, bool gray);
    void SetSkinGradeFrame(std::int32_t skinType, bool isActiveLive2D);
    // The shop's word on an owned skin: shown with its animated rig.
    static bool ActiveLive2DOf(std::int32_t skinType);
    // The pick part the item's list sits in; none outside one.
    ZuUIL_GameWaitingPart_TeamRoom* Part() const;
    // The shared children of an item's template.
    static void BuildSharedTemplate(pf::SceneObject& root);

private:
    pf::Ref<pf::ui::TextureWidget> _skinTexture;
    pf::Ref<pf::ui::Sprite> _skinGradeBgSprite;
    pf::Ref<pf::ui::Sprite> _skinGradeLineSprite;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _focusObj;
    pf::Material* _materialSkin = nullptr;
};
