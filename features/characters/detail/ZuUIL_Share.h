#pragma once
// The character share card (child "UIL_Share" of the detail main page): the
// character's full picture in the skin the page shows, the player's
// nickname, the skin's name and the researcher title, over the share card
// base's capture, share and close buttons.
//
// Decided:
// - The nickname is written with the labels' markup escaped, as the lobby's
//   profile writes it, so a name holding "[...]" shows as typed instead of
//   colouring the card.
// - A skin the page's list holds no record of is drawn without its Live2D
//   model.
#include "features/shop/share/ZuUI_Share.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
}
} // namespace pf

class ZuUIL_Share : public ZuUI_Share {
public:
    static constexpr const char* NICKNAME_KEY = "SB_NICKNAME_01";

    static void BuildTemplate(pf::SceneObject& root);

    pf::ui::Label* p_nameLabel() const { return _nameLabel.Get(); }
    pf::ui::Label* p_skinLabel() const { return _skinLabel.Get(); }
    pf::ui::Sprite* p_titleSprite() const { return _titleSprite.Get(); }
    pf::ui::Sprite* p_titleLabelSprite() const { return _titleLabelSprite.Get(); }
    SkinRenderer* p_skinRenderer() const { return skinRenderer.Get(); }

protected:
    void SetInfo() override;
    void _OnCreate() override;
    bool _OnBack() override;

private:
    pf::Ref<pf::ui::Label> _skinLabel;
};
