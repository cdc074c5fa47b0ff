#pragma once
// The skin collection screen (L_SkinCollection, template "UIL_SkinCollection"):
// three tabs, one screen part each: the themed collections with their
// progress, reward claim and story (ZuUIL_SkinCollectionPart_ThemeCollection),
// every skin, and every character's default look. The lobby menu's
// "BTN_Collection" opens it on the theme tab.
//
// - Tabs switch only through ZuUIManager::ChangeScene(L_SkinCollection, part);
//   the screen marks the tab of the part shown and hides the wallpaper view.
// - Closing the screen clears the three parts, so the next opening asks the
//   server again.
// - The wallpaper view is the share card on the child
//   "UIL_SkinCollection_Share"; it covers the screen with the navigation bar
//   hidden and brings the bar back when it ends.

#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIScene.h"

namespace pf {
class SceneObject;
}
class ZuUI_Share;
class ZuUIL_SkinCollectionPart_ThemeCollection;

class ZuUIL_SkinCollectionPart_SkinCollection;

class ZuUIL_SkinCollectionPart_CharacterCollection;

class ZuUIL_SkinCollection : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_SkinCollection";
    static constexpr const char* SHARE_CHILD = "UIL_SkinCollection_Share";
    static constexpr const char* THEME_TAB = "BTN_ThemaCollection";
    static constexpr const char* SKIN_TAB = "BTN_SkinCollection";
    static constexpr const char* CHARACTER_TAB = "BTN_CharacterCollection";

    // The tabs, the three parts (the theme part with its list, slider, combo
    // box and buttons) and the wallpaper's place.
    static void BuildTemplate(pf::SceneObject& root);

    // The wallpaper view over the screen, the navigation bar hidden until it
    // ends; a template without the card is logged.
    void ShowShare();
    // Ends the wallpaper view when it is shown (its pictures deleted, the bar
    // back); each tab calls it as it shows, as a tab change inside the screen
    // does not pass through _ChangeScene.
    void HideShare();

    ZuUIL_SkinCollectionPart_ThemeCollection* p_partThemeCollection() const { return _partTheme.Get(); }
    ZuUIL_SkinCollectionPart_SkinCollection* p_partSkinCollection() const { return _partSkin.Get(); }
    ZuUIL_SkinCollectionPart_CharacterCollection* p_partCharacterCollection() const { return _partCharacter.Get(); }
    // The wallpaper view.
    ZuUI_Share* p_share() const { return _share.Get(); }
    // The red dot of the theme tab: a collection's reward waits.
    pf::SceneObject* p_themeRedDot() const { return _goThemeRedDot.Get(); }

protected:
    void _OnCreate() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override;
    bool _OnBack() override;

private:
    pf::Ref<ZuUIL_SkinCollectionPart_ThemeCollection> _partTheme;
    pf::Ref<ZuUIL_SkinCollectionPart_SkinCollection> _partSkin;
    pf::Ref<ZuUIL_SkinCollectionPart_CharacterCollection> _partCharacter;
    pf::Ref<ZuUI_Share> _share;
    pf::Ref<pf::SceneObject> _goThemeRedDot;
};
