#pragma once
// One skin of the picked character in the team pick's skin list: its
// picture (grey when not owned), its name, the skin-grade frame and the
// focus mark of the current skin. A click on an owned skin picks it.
#include <optional>

#include "data/records/CharacterCollection.h"
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_ListItem.h"

class ZuUIL_GameWaiting_TeamRoom_Skin_Item : public ZuUIL_GameWaiting_TeamRoom_ListItem {
public:
    using ZuUIScrollViewItem::SetData;
    // Anything but a CharacterSkin record is ignored.
    void SetData(const std::any& data) override;
    int GetSkinCode() const { return _characterSkin ? _characterSkin->characterSkinType : 0; }
    bool IsActiveLive2D() const { return _characterSkin && _characterSkin->activeLive2D; }
    bool IsOwn() const { return _characterSkin && _characterSkin->owned; }

    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _Init() override { InitShared("ZuUIL_GameWaiting_TeamRoom_Skin_Item"); }
    void _OnClick_Btn() override;

private:
    std::optional<Duskwarden::Model::CharacterSkin> _characterSkin;
};
