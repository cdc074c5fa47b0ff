#pragma once
// A page of the shop screen, one per tab. The contract every page keeps:
// Init(scrollView) once from the screen's set-up; when shown it joins
// ZuPurchaseManager's onRefresh, tells the screen (tab and scroll view) and
// fills itself (SetData); when left it leaves onRefresh, so at most one page
// refills after a purchase. The back key is never the page's.
//
// Least form of the seven pages: each keeps the contract as it stands; the
// package page also marks the new packages and promotions as seen when it
// is shown. What each page lists is still to come.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIPart.h"

class ZuUIL_Shop;
class ZuUIScrollView;

class ZuUIL_ShopPart : public ZuUIPart {
public:
    static constexpr const char* SHOP_BANNER_VIEWER_TEMPLATE = "UIL_ShopBannerViewer";
    static constexpr const char* SHOP_CATEGORY_ITEM_TEMPLATE = "UIL_ShopCategoryItem";

    void _ChangePart() override;
    void _ClosePart() override;
    bool _OnBack() override { return false; }

    virtual void Init(ZuUIScrollView* scrollView);
    // In the base: the one-frame repositioning of the bound scroll view.
    virtual void SetData();
    // After a purchase result was applied, while the page is shown.
    virtual void OnRefresh() {}

    ZuUIScrollView* p_bindScrollView() const { return _bindScrollView.Get(); }
    // Whether the page is subscribed to onRefresh now.
    bool p_isRefreshSubscribed() const { return _isRefreshSubscribed; }

    void OnDestroy() override;

protected:
    ZuUIL_Shop* Shop() const;
    pf::Routine RepositionNextFrame();

    pf::Ref<ZuUIScrollView> _bindScrollView;

private:
    void RaiseRefresh() { OnRefresh(); }
    void Unsubscribe();

    bool _isRefreshSubscribed = false;
};

// Least forms: every page but the item page refills on onRefresh.
class ZuUIL_ShopPart_Recommend : public ZuUIL_ShopPart {
public:
    void OnRefresh() override { SetData(); }
};

class ZuUIL_ShopPart_Package : public ZuUIL_ShopPart {
public:
    // The contract, then the packages and promotions count as seen, so the
    // package tab's red dot stays off until something new arrives.
    void _ChangePart() override;
    void OnRefresh() override { SetData(); }
};

class ZuUIL_ShopPart_IAP : public ZuUIL_ShopPart {
public:
    void OnRefresh() override { SetData(); }
};

class ZuUIL_ShopPart_Item : public ZuUIL_ShopPart {};

class ZuUIL_ShopPart_Skin : public ZuUIL_ShopPart {
public:
    void OnRefresh() override { SetData(); }
};

class ZuUIL_ShopPart_VoicePack : public ZuUIL_ShopPart {
public:
    void OnRefresh() override { SetData(); }
};

class ZuUIL_ShopPart_Potential : public ZuUIL_ShopPart {
public:
    void OnRefresh() override { SetData(); }
};
