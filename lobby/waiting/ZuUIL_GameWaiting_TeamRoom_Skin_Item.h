#pragma once
// One skin of the picked character in the team pick's skin list: its
// picture (grey when not owned), its name, the skin-grade frame and the
// focus mark of the current skin. A click on an owned skin picks it.
#include <optional>

#include "data/records/CharacterCollection.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_ListPicture.h"
#include "platform/engine/Object.h"
#include "ui/widgets/ZuUIScrollViewItem.h"

namespace pf::ui {
class Label;
}

class ZuUIL_GameWaiting_TeamRoom_Skin_Item : public ZuUIScrollViewItem {
public:
    using ZuUIScrollViewItem::SetData;
    // Anything but a CharacterSkin record is ignored.
    void SetData(const std::any& data) override;
    int GetSkinCode() const { return _characterSkin ? _characterSkin->characterSkinType : 0; }
    bool IsActiveLive2D() const { return _characterSkin && _characterSkin->activeLive2D; }
    bool IsOwn() const { return _characterSkin && _characterSkin->owned; }
    void OnFocus(bool focus);
    bool p_isFocused() const;
    bool p_isGray() const { return _picture.p_isGray(); }

    void OnDestroy() override;
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override;
    void _OnClick_Btn() override;

private:
    ZuUIL_GameWaiting_TeamRoom_ListPicture _picture;
    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::SceneObject> _focusObj;
    std::optional<Duskwarden::Model::CharacterSkin> _characterSkin;
};
