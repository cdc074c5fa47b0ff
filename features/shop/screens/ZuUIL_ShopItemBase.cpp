/*
 * Wires a tile's tap handler by handing its game object to ZuUIButton.
 */
#include "features/shop/screens/ZuUIL_ShopItemBase.h"

#include <utility>

#include "ui/base/ZuUIButton.h"

void ZuUIL_ShopItemBase::SetOnClickEvent(ClickCallback callback) {
    ZuUIButton::EventClick(gameObject(), std::move(callback), ZuE_SOUND_FX_TYPE::UI_BTN);
}
