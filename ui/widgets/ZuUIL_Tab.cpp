#include "ui/widgets/ZuUIL_Tab.h"

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"

void ZuUIL_Tab::Awake() {
    _selectedDecoObj = ZuObjectFinder::FindChild(transform(), "Sprite_Deco");
    _redDotObj = ZuObjectFinder::FindChild(transform(), "Sprite_RedDot");
    ShowRedDot(false);
}

void ZuUIL_Tab::ShowRedDot(bool isShow) {
    if (_selectedDecoObj) _selectedDecoObj->SetActive(!isShow);
    if (_redDotObj) _redDotObj->SetActive(isShow);
}
