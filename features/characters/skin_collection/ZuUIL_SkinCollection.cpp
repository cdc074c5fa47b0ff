/*
 * Builds and runs the skin collection screen: three tabs, a part for each, and a share view that
 * can cover them. The tab table drives the template, the button setup and the highlighting, so the
 * three stay in step. A tap does not switch anything itself; it asks the UI manager for a scene
 * change, and _ChangeScene then closes the share view and marks the tab. While the share view is
 * up, the navigation bar is hidden and the back key goes to that view first.
 */
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_CharacterCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_ThemeCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection_Wallpaper.h"
#include "features/shop/share/ZuUI_Share.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

// One tab: the part it opens, the name of its button object and the text key of its caption. The
// button name is used to create the button, to find it again and to mark it active.
struct Tab {
    ZuE_UI_PART part;
    const char* button;
    const char* caption;
};

// Row order is the order on screen, left to right.
const Tab kTabs[] = {
    {ZuE_UI_PART::L_SkinCollection_ThemeCollection, ZuUIL_SkinCollection::THEME_TAB, "COLLECTION_THEME_TAB_01"},
    {ZuE_UI_PART::L_SkinCollection_SkinCollection, ZuUIL_SkinCollection::SKIN_TAB, "COLLECTION_THEME_TAB_02"},
    {ZuE_UI_PART::L_SkinCollection_CharacterCollection, ZuUIL_SkinCollection::CHARACTER_TAB,
     "COLLECTION_THEME_TAB_03"},
};

// Looked up on each call and null while there is no lobby overlay, so callers must check the
// result.
ZuUIL_LobbyGlobalUI_NaviBar* NaviBar() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return overlay ? overlay->p_lobbyNaviBar() : nullptr;
}

} // namespace

// The child names set here are the ones _OnCreate searches for; renaming one means changing both
// places.
void ZuUIL_SkinCollection::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    // Centre of the first tab; with steps of 240 the three sit at -360, -120 and 120, which leaves
    // 20 between buttons 220 wide.
    float x = -360.f;
    for (const Tab& tab : kTabs) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(root, tab.button, x, 320, 220, 56, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*button, "Label_Selected", 0, 0, 12);
        Caption(*button, "Label_UnSelected", 0, 0, 12);
        if (tab.part == ZuE_UI_PART::L_SkinCollection_ThemeCollection)
            Place(*button, "Sprite_RedDot", 100, 24)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
        x += 240.f;
    }
    pf::SceneObject* theme = Place(root, "Part_ThemeCollection", 0, 0);
    ZuUIL_SkinCollectionPart_ThemeCollection::BuildTemplate(*theme);
    // Each part and the share view start inactive, so a new screen shows none of them until one is
    // activated.
    theme->SetActive(false);
    pf::SceneObject* skins = Place(root, "Part_SkinCollection", 0, 0);
    ZuUIL_SkinCollectionPart_SkinCollection::BuildTemplate(*skins);
    skins->SetActive(false);
    pf::SceneObject* character = Place(root, "Part_CharacterCollection", 0, 0);
    ZuUIL_SkinCollectionPart_CharacterCollection::BuildTemplate(*character);
    character->SetActive(false);
    pf::SceneObject* share = Place(root, SHARE_CHILD, 0, 0);
    ZuUIL_SkinCollection_Wallpaper::BuildTemplate(*share);
    share->SetActive(false);
    root.AddComponent<ZuUIL_SkinCollection>();
}

void ZuUIL_SkinCollection::_OnCreate() {
    _partTheme = pf::Ref(FindPart<ZuUIL_SkinCollectionPart_ThemeCollection>(
        ZuE_UI_PART::L_SkinCollection_ThemeCollection, "Part_ThemeCollection"));
    _partSkin = pf::Ref(FindPart<ZuUIL_SkinCollectionPart_SkinCollection>(ZuE_UI_PART::L_SkinCollection_SkinCollection,
                                                                          "Part_SkinCollection"));
    _partCharacter = pf::Ref(FindPart<ZuUIL_SkinCollectionPart_CharacterCollection>(
        ZuE_UI_PART::L_SkinCollection_CharacterCollection, "Part_CharacterCollection"));
    // Without this child _share stays empty; _OnBack, HideShare and ShowShare each check for that.
    if (pf::SceneObject* share = ZuObjectFinder::FindChild(gameObject(), SHARE_CHILD))
        _share = pf::Ref<ZuUI_Share>(share->GetComponent<ZuUI_Share>());

    ZuUIManager& ui = ZuUIManager::Instance();
    for (const Tab& tab : kTabs) {
        // Copied so that the click handler captures the value and does not depend on the loop
        // variable.
        const ZuE_UI_PART part = tab.part;
        pf::SceneObject* button = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_SkinCollection, gameObject(),
                                                            tab.button, [part] {
                                                                ZuUIManager::Instance().ChangeScene(
                                                                    ZuE_UI_SCENE::L_SkinCollection, part);
                                                            });
        // A missing button costs only its own captions and red dot; the remaining tabs are still
        // set up.
        if (!button) continue;
        // Both labels get the same caption, so the text does not change with the tab's selected
        // state.
        ui.SetUILabel(button, "Label_Selected", tab.caption, true);
        ui.SetUILabel(button, "Label_UnSelected", tab.caption, true);
        if (part == ZuE_UI_PART::L_SkinCollection_ThemeCollection) {
            _goThemeRedDot = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(button, "Sprite_RedDot"));
            if (_goThemeRedDot) _goThemeRedDot->SetActive(false);
        }
    }
    if (_partTheme) _partTheme->Init();
    if (_partSkin) _partSkin->Init();
    if (_partCharacter) _partCharacter->Init();
}

// The share view goes first so that it does not stay over the newly chosen tab. A part without a
// row in the table leaves the tab marks as they are.
void ZuUIL_SkinCollection::_ChangeScene(ZuE_UI_PART partType) {
    HideShare();
    for (const Tab& tab : kTabs)
        if (tab.part == partType) ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_SkinCollection, tab.button);
}

// While the share view is active its own answer is passed on; otherwise false reports that the
// screen did not handle the key.
bool ZuUIL_SkinCollection::_OnBack() {
    if (_share && _share->gameObject()->ActiveSelf()) return _share->OnBack();
    return false;
}

void ZuUIL_SkinCollection::_CloseScene() {
    if (_partTheme) _partTheme->Clear();
    if (_partSkin) _partSkin->Clear();
    if (_partCharacter) _partCharacter->Clear();
}

// A view that is shown is closed through Close, not just switched off, because ShowShare hands it
// a callback that brings the navigation bar back. One that isn't shown is only made inactive.
void ZuUIL_SkinCollection::HideShare() {
    if (!_share) return;
    if (_share->IsShown()) _share->Close();
    else _share->gameObject()->SetActive(false);
}

void ZuUIL_SkinCollection::ShowShare() {
    // Checked before the bar is touched; otherwise the bar would be hidden with no view whose
    // closing could restore it.
    if (!_share) {
        ZuLogger::LogWarning("[ZuUIL_SkinCollection.ShowShare] no wallpaper view");
        return;
    }
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = NaviBar()) bar->UIActive(false);
    // The callback finds the bar again instead of keeping the pointer from above, since the
    // overlay may have changed or gone by the time it runs.
    _share->Show([] {
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = NaviBar()) bar->UIActive(true);
    });
}
