/*
 * Switches a tab between two child objects found by name, so that one hides as the other shows.
 */
#include "ui/widgets/ZuUIL_Tab.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Sprite.h"

void ZuUIL_Tab::Awake() {
    _selectedDecoObj = ZuObjectFinder::FindChild(transform(), "Sprite_Deco");
    _redDotObj = ZuObjectFinder::FindChild(transform(), "Sprite_RedDot");
    ShowRedDot(false);
}

void ZuUIL_Tab::ShowRedDot(bool isShow) {
    if (_selectedDecoObj) _selectedDecoObj->SetActive(!isShow);
    if (_redDotObj) _redDotObj->SetActive(isShow);
}

ZuUIL_Tab* ZuUIL_Tab::Build(pf::SceneObject& tab, int depth) {
    for (const char* mark : {"Sprite_Deco", "Sprite_RedDot"})
        pf::CreateChild(tab, mark, pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>()->SetDepth(depth);
    // The component comes after its children because Awake looks them up just once, and ShowRedDot
    // skips whatever was not found.
    return tab.AddComponent<ZuUIL_Tab>();
}
