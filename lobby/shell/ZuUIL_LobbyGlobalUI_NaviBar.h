#pragma once
// The navigation bar along the top of every lobby screen (the overlay's
// child "NaviBar"): back and home, the profile (lobby screen only), up to
// three currency counters chosen per screen, the window of every counter,
// the menu window of shortcuts with red dots, the season-pass record
// button, the vote-state label and the bonus-event list.
//
// - Every screen change resets the bar to its defaults, applies the
//   screen's changes, chooses the main counters, re-reads every counter
//   and closes both windows; while matching waits the counters stay hidden
//   until the matching overlay closes.
// - A touch outside the objects tagged "Navibar_Box" closes an open window.
//
// Decided: when the matching overlay gives the counters back
// (ActiveGoods(true)), a screen that has no main counters keeps its row
// hidden; the row is not shown with the counters of an earlier screen.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUITypes.h"
#include "lobby/shell/ZuUIL_BuffUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_GoodsItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuNotchAnchor;
class ZuUIL_BuffUI;
namespace pf {
class SceneObject;
}
namespace pf::ui {
class Label;
class Sprite;
class Table;
class Widget;
} // namespace pf::ui

class ZuUIL_LobbyGlobalUI_NaviBar : public pf::ScriptBehaviour, public dw::ILobbyNaviBar {
public:
    using GoodsType = ZuUIL_LobbyGlobalUI_GoodsItem::ZuE_GOODS_TYPE;

    static constexpr const char* kBoxTag = "Navibar_Box";
    // The currency window's row height and the menu's heights with and
    // without the vote entry.
    static constexpr int kGoodsRowHeight = 49;
    static constexpr int kMenuHeightWithVote = 433;
    static constexpr int kMenuHeight = 373;
    static constexpr float kLobbyAlpha = 0.7f;
    static constexpr float kDefaultAlpha = 0.3f;

    void Awake() override;
    // The currency window is built once, on the bar's first frame.
    void Start() override;
    void Update() override;

    void ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART part);
    // The main counters of a screen and tab, left to right; empty: the row
    // is hidden.
    static std::vector<GoodsType> MainGoodsOf(ZuE_UI_SCENE type, ZuE_UI_PART part);

    void SetPlayerProfile();
    void SetActiveProfile(bool isActive);
    // Every counter re-reads its amount and drops its pending change.
    void GoodsListRefresh();
    // A pending change on every counter of the goods type.
    void UpdateGoods(std::int32_t goodsType, std::int64_t changeGoodsCount);
    void RefreshRedDot();
    void UpdateVoteUI();
    void UpdateVoteStateLabel(const std::string& text);
    void ActiveGoods(bool isActive);
    void UIActive(bool active) override;
    void Close();
    bool OnBack();
    static bool IsExistEvent();
    static bool IsExistAttendanceEvent();
    void OnClick_Btn_Back();

    ZuUIL_BuffUI* p_buffUI() const { return _buffUI.Get(); }
    void set_p_buffUI(ZuUIL_BuffUI* buffUI) { _buffUI = buffUI; }
    const std::vector<pf::Ref<ZuUIL_LobbyGlobalUI_GoodsItem>>& p_listMainGoods() const { return _listMainGoods; }
    const std::vector<pf::Ref<ZuUIL_LobbyGlobalUI_GoodsItem>>& p_listGoods() const { return _listGoods; }
    pf::SceneObject* p_hamburgerWindow() const { return _goHamburgerWinodw.Get(); }
    pf::SceneObject* p_goodsListWindow() const { return _goGoodsListWinodw.Get(); }
    pf::SceneObject* p_mainGoodsRow() const;
    // The red dot of a menu entry, none for an entry without one.
    pf::SceneObject* RedDotOf(const std::string& buttonName) const;
    pf::SceneObject* p_hamburgerRedDot() const { return _goHamburgerRedDot.Get(); }
    pf::ui::Sprite* p_background() const { return _sprBG.Get(); }

    // The bar's tree under `root`, with `mainSlots` main counter slots.
    static void BuildTemplate(pf::SceneObject& root, int mainSlots = 3);

private:
    void SetMainGoodsList(ZuE_UI_SCENE type, ZuE_UI_PART part);
    void BuildGoodsWindow();
    void SetHamburgerButtonInfo(const std::string& name, const std::string& textKey, std::function<void()> action);
    void ToggleHamburger();
    void ToggleGoodsList();
    void CloseOnOutsideTouch();
    bool MatchingWaits(bool showPopup) const;
    static void Reserve(ZuE_UI_SCENE type, ZuE_UI_PART part);

    pf::Ref<pf::ui::Table> _tbMainGoods;
    pf::Ref<pf::SceneObject> _goHamburgerWinodw;
    pf::Ref<pf::ui::Widget> _hambugerWindowBgWidget;
    pf::Ref<pf::SceneObject> _goGoodsList;
    pf::Ref<pf::SceneObject> _goGoodsListWinodw;
    pf::Ref<pf::ui::Widget> _goodsWindowBgWidget;
    pf::Ref<pf::SceneObject> _goBtnBack, _goBtnHome, _goProfile, _goBtnRecord;
    pf::Ref<pf::ui::Sprite> _sprBG;
    pf::Ref<ZuNotchAnchor> _notch;
    pf::Ref<ZuUIL_BuffUI> _buffUI;
    std::vector<pf::Ref<ZuUIL_LobbyGlobalUI_GoodsItem>> _listMainGoods;
    std::vector<pf::Ref<ZuUIL_LobbyGlobalUI_GoodsItem>> _listGoods;
    std::map<std::string, pf::Ref<pf::SceneObject>> _dicHamburgerRedDot;
    pf::Ref<pf::SceneObject> _goHamburgerRedDot;
    pf::Ref<pf::SceneObject> _hamburgerBtnObj, _goodsListBtnObj;
    pf::Ref<pf::ui::Label> _voteStateLabel;
    pf::Ref<pf::SceneObject> _hamburgerVoteBtnObj;
    bool goodsWindowBuilt_ = false;
    bool mainRowWanted_ = false; // the current screen has main counters
};
