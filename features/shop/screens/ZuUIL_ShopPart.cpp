#include "features/shop/screens/ZuUIL_ShopPart.h"

#include "features/shop/ZuProductManager.h"
#include "features/shop/screens/ZuUIL_Shop.h"
#include "features/shop/store/ZuPurchaseManager.h"
#include "platform/engine/Wait.h"
#include "ui/widgets/ZuUIScrollView.h"

ZuUIL_Shop* ZuUIL_ShopPart::Shop() const { return dynamic_cast<ZuUIL_Shop*>(p_scene()); }

void ZuUIL_ShopPart::Init(ZuUIScrollView* scrollView) { _bindScrollView = pf::Ref<ZuUIScrollView>(scrollView); }

void ZuUIL_ShopPart::_ChangePart() {
    // A page shown twice without being left in between still refills once.
    ZuPurchaseManager::Instance().onRefresh.AddIfAbsent(this, &ZuUIL_ShopPart::RaiseRefresh);
    _isRefreshSubscribed = true;
    if (ZuUIL_Shop* shop = Shop()) shop->_ChangeScene(shop->p_curPart());
    SetData();
}

void ZuUIL_ShopPart::_ClosePart() { Unsubscribe(); }

void ZuUIL_ShopPart::OnDestroy() {
    // The manager outlives the lobby's screens: a handler left behind would
    // call a destroyed page.
    Unsubscribe();
    ZuUIPart::OnDestroy();
}

void ZuUIL_ShopPart::Unsubscribe() {
    if (!_isRefreshSubscribed) return;
    ZuPurchaseManager::Instance().onRefresh.Remove(this, &ZuUIL_ShopPart::RaiseRefresh);
    _isRefreshSubscribed = false;
}

void ZuUIL_ShopPart::SetData() {
    // Routines stop with a hidden object; a hidden page has nothing to lay out.
    if (gameObject()->ActiveInHierarchy()) StartRoutine(RepositionNextFrame());
}

pf::Routine ZuUIL_ShopPart::RepositionNextFrame() {
    co_await pf::NextFrame{};
    if (ZuUIScrollView* view = _bindScrollView.Get()) view->RePosition(false);
}

void ZuUIL_ShopPart_Package::_ChangePart() {
    ZuUIL_ShopPart::_ChangePart();
    ZuProductManager::Instance().RefreshPackageHistory();
}
