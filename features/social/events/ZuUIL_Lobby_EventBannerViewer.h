#pragma once
// The lobby's banner strip beside the left button column ("UIL_EventBannerViewer",
// made by the lobby under its left table): one promoted pack or running
// event a page, one page dot each ("Grid_Page"), advancing by itself every
// 5 s, paged by horizontal swipes, a tap ("Btn_EventBanner") leading to the
// banner's screen or popup. The lobby hands it the whole list at every
// update (SetData); nothing else fills it.
//
// - Order: banners with a start before those without; the later start
//   first; equal starts by the banner table's sort order, ascending. Banners
//   that both lack a start keep the lobby's order.
// - One banner object per page kind under "Items", made on first need from
//   the kind's template and never destroyed; the page shown activates its
//   kind's object and fills it. A banner of no kind is a page that shows no
//   object.
// - The dots are clones of the grid's first child; exactly one a page is
//   active and only the current one's "Sprite_Selected" shows.
// - Every page change (timer, swipe, data) restarts the 5 s. Hidden, the
//   strip stops its watches and the advance until the next SetData.
// - A tap counts only when the press travelled no more than
//   TouchGesture::CHECK_SWIPE_DIST (10 px) from where it went down.
// - When the earliest end time passes, that banner is dropped and the strip
//   starts again at page 0 with the rest; the last one gone hides it.
//
// Decided: the banner dropped at its end is the very entry whose end came,
// found by its kind and value (the banner type for an event, the product
// name for a pack) and its place in the list, never by the bare number, so
// a pack whose product number equals an event type's number is not taken
// for that event, and of two pick-up banners the one that ended goes.
// Decided: the end watch reads the device clock every frame rather than
// waiting a span of game time, so a time scale or a clock change moves it
// with the countdown labels.
#include <map>
#include <vector>

#include "features/social/events/ZuUIL_Lobby_EventBanner.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
namespace ui {
class Grid;
}
} // namespace pf
class TouchGesture;

class ZuUIL_Lobby_EventBannerViewer : public pf::ScriptBehaviour {
public:
    using BannerInfo = ZuUIL_Lobby_EventBanner_Base::BannerInfo;
    using ProductName = Duskwarden::Model::ProductName;

    enum class ZuE_TYPE {
        None = 0,
        Normal = 1,
        PromotionPack = 2,
        SkinPack = 3,
        ConfiremdPickUp = 4,
        FirstInAppPack = 5,
        GemAccumulateEvent = 6,
        Vote = 7
    };

    static constexpr const char* TEMPLATE_NAME = "UIL_EventBannerViewer";
    static constexpr float AUTO_SHOW_BANNER_COOLTIME = 5.0f;
    static constexpr const char* AUTO_SHOW_METHOD = "ShowNextBanner";

    ZuUIL_Lobby_EventBannerViewer() = default;
    ZuUIL_Lobby_EventBannerViewer(const ZuUIL_Lobby_EventBannerViewer& other) : pf::ScriptBehaviour(other) {}

    static void BuildTemplate(pf::SceneObject& root);
    static ZuE_TYPE GetBannerType(ZuE_BANNER_TYPE bannerType, ProductName productName);
    static const char* GetBannerTemplate(ZuE_TYPE type);

    void Awake() override;
    void OnDisable() override;

    // Rebuilds the strip from the list; an empty list hides it.
    void SetData(std::vector<BannerInfo> bannerInfos);
    void ShowNextBanner();
    void ShowPrevBanner();
    // Stops the watches and the pending advance.
    void Clear();

    const std::vector<BannerInfo>& p_infoList() const { return _infoList; }
    int p_curBannerIdx() const { return _curBannerIdx; }
    bool p_isCanOnClick() const { return _isCanOnClick; }
    // The object of a kind; none before it was needed.
    ZuUIL_Lobby_EventBanner_Base* BannerObject(ZuE_TYPE type) const;
    // The dots' markers, one per active dot: whether each shows.
    std::vector<bool> PageMarks() const;
    // What a tap on the strip does now.
    void OnClickBanner();

private:
    void SetBannerData(int idx);
    pf::Routine CheckTap();
    pf::Routine WatchEndTime();

    pf::Ref<TouchGesture> _bannerTouchGesture;
    pf::Ref<pf::SceneObject> _btnObj;
    pf::Ref<pf::SceneObject> _itemsObjTr;
    pf::Ref<pf::ui::Grid> _pageGrid;
    std::vector<pf::Ref<pf::SceneObject>> _pageObjList;
    std::vector<pf::Ref<pf::SceneObject>> _pageSelectedObjList;
    std::map<ZuE_TYPE, pf::Ref<ZuUIL_Lobby_EventBanner_Base>> _bannerDic;
    std::vector<BannerInfo> _infoList;
    int _curBannerIdx = 0;
    bool _isCanOnClick = false;
    pf::Vector2 _pressPosition;
    bool _created = false;
};
