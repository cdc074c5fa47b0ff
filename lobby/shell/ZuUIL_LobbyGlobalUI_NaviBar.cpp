/*
 * Runs the lobby's navigation bar: the buttons, the player's profile, the currency counters, the
 * drop-down menu and the full currency window. Awake finds the children and binds the clicks; the
 * currency window is filled once, by Start or the first ChangeScene. ChangeScene puts the bar in a
 * default state, applies the exceptions of the new screen, then chooses the main counters and
 * closes both windows. Counters live in two lists, the main row and the window, and amount updates
 * go to both. The menu and the currency window are not open together: opening one closes the
 * other.
 */
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"

#include <algorithm>
#include <any>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/EventRecords.h"
#include "data/records/LeagueRecords.h"
#include "data/tables/GameDB.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbySocial.h"
#include "lobby/shell/ZuUIL_BuffUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuNotchAnchor.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::League;
using Duskwarden::Model::LeagueExtension;
using Scene = ZuE_UI_SCENE;
using Part = ZuE_UI_PART;
using GoodsType = ZuUIL_LobbyGlobalUI_NaviBar::GoodsType;
using GoodsItem = ZuUIL_LobbyGlobalUI_GoodsItem;

namespace {

// Child names used by both the lookups and BuildTemplate; a change on one side alone would leave
// references empty.
constexpr const char* kRedDot = "Sprite_RedDot";
constexpr const char* kGoodsTemplate = "Btn_TabButton";
constexpr const char* kGoodsTable = "Table_GoodsList";
constexpr const char* kMainGoods = "Tb_MainGoods";
constexpr const char* kVoteEntry = "BTN_Vote";

// A null parent gives null, so lookups can be chained through a part that is absent and the checks
// are made once at the end.
pf::SceneObject* Child(pf::SceneObject* parent, std::string_view name) {
    return parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
}

template <class T>
T* ComponentOf(pf::SceneObject* parent, std::string_view name) {
    pf::SceneObject* child = Child(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
}

void LobbyGlobalUINaviBarSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Reads the object's own flag, so a window under a hidden parent still counts as open.
bool IsActive(const pf::Ref<pf::SceneObject>& object) { return object && object->ActiveSelf(); }

void OpenPopup(ZuUIPopup* popup) {
    if (popup) popup->SetData(std::any());
}

} // namespace

// --- Per screen ---------------------------------------------------------------------------

std::vector<GoodsType> ZuUIL_LobbyGlobalUI_NaviBar::MainGoodsOf(Scene type, Part part) {
    using G = GoodsType;
    // The order in each list is the slot order in the row, and an empty list hides the row. The
    // part matters for L_Technology and L_Quest alone: L_Quest with L_Quest_Weekly gives ticket,
    // gem and Vorn point, while an unlisted part of it falls to gem, gold and Vorn point.
    switch (type) {
    case Scene::L_Character:
    case Scene::L_Character_Detail: return {G::Gem, G::Gold};
    case Scene::L_Collection:
    case Scene::L_Community:
    case Scene::L_Experiment_Perk_Edit:
    case Scene::L_Dictionary:
    case Scene::L_TournamentRank:
    case Scene::L_Vote_Ranking:
    case Scene::L_Vote_Privilege: return {};
    case Scene::L_Experiment: return {G::Gold};
    case Scene::L_Shop: return {G::Gem, G::Gold, G::Credit};
    case Scene::L_Technology:
        if (part == Part::L_Technology_VornPoint) return {G::Gem, G::Gold, G::VornPoint};
        if (part == Part::L_Technology_ConfirmedPickUp) return {G::Gem};
        return {G::Gem, G::Mileage, G::Credit};
    case Scene::L_GameReady:
    case Scene::L_SkinCollection: return {G::Gem};
    case Scene::L_ZovuzaPass_Archive:
    case Scene::L_ZovuzaPass_Detail: return {G::Memory};
    case Scene::L_Tournament: return {G::Gem, G::Tournament_Tiket, G::Tournament_Point};
    case Scene::L_TournamentShop: return {G::Tournament_Tiket, G::Tournament_Point};
    case Scene::L_Quest:
        if (part == Part::L_Quest_Daily) return {G::VornPoint};
        if (part == Part::L_Quest_Weekly) return {G::Tournament_Tiket, G::Gem, G::VornPoint};
        if (part == Part::L_Quest_Zovuza) return {G::Gem};
        return {G::Gem, G::Gold, G::VornPoint};
    case Scene::L_MockTest: return {G::Gem, G::VornPoint};
    case Scene::L_Vote: return {G::VoteTicket, G::VoteStamp};
    case Scene::L_Vote_Voting: return {G::VoteTicket};
    case Scene::L_Vote_Shop: return {G::VoteStamp};
    case Scene::L_PvE_Shop: return {G::Gem, G::Labyrinth_Point};
    default: return {G::Gem, G::Gold, G::VornPoint};
    }
}

// --- Creation -------------------------------------------------------------------------------

void ZuUIL_LobbyGlobalUI_NaviBar::Awake() {
    pf::SceneObject* self = gameObject();
    _tbMainGoods = ComponentOf<pf::ui::Table>(self, kMainGoods);
    _goHamburgerWinodw = Child(self, "HamburgerWindow");
    // Both windows have a child named "Sprite_Bg", so each search starts at its own window and not
    // at the bar.
    _hambugerWindowBgWidget = ComponentOf<pf::ui::Widget>(_goHamburgerWinodw.Get(), "Sprite_Bg");
    _goGoodsList = Child(self, "GoodsList");
    _goGoodsListWinodw = Child(_goGoodsList.Get(), "GoodsListWindow");
    _goodsWindowBgWidget = ComponentOf<pf::ui::Widget>(_goGoodsListWinodw.Get(), "Sprite_Bg");
    _goBtnBack = Child(self, "BTN_Back");
    _goBtnHome = Child(self, "BTN_Home");
    _goProfile = Child(self, "Btn_Profile");
    _goBtnRecord = Child(self, "BTN_Record");
    _sprBG = ComponentOf<pf::ui::Sprite>(self, "Spr_BackGround");
    // Added when the object lacks one, so ChangeScene can realign the bar on each screen change.
    _notch = self->GetComponent<ZuNotchAnchor>();
    if (!_notch) _notch = self->AddComponent<ZuNotchAnchor>();
    _buffUI = ComponentOf<ZuUIL_BuffUI>(self, "BuffUI");
    _voteStateLabel = ComponentOf<pf::ui::Label>(self, "Label_VoteTitle");
    _hamburgerVoteBtnObj = Child(_goHamburgerWinodw.Get(), kVoteEntry);

    // Collects the counters in child order; SetMainGoodsList fills them by index, so child order
    // is the order on screen. Children without the counter component are passed over.
    if (pf::Transform* row = _tbMainGoods ? _tbMainGoods->transform() : nullptr)
        for (int i = 0; i < row->ChildCount(); ++i)
            if (auto* item = row->GetChild(i)->gameObject()->GetComponent<GoodsItem>()) _listMainGoods.emplace_back(item);

    // Handlers hold this reference and test it at click time, because a click or a popup action
    // may come when the bar is gone.
    pf::Ref<ZuUIL_LobbyGlobalUI_NaviBar> bar(this);
    auto bind = [&](pf::SceneObject* parent, const char* name, void (ZuUIL_LobbyGlobalUI_NaviBar::*method)()) {
        return ZuUIButton::EventClick(parent, name, [bar, method] {
            if (bar) ((*bar).*method)();
        });
    };
    // Reserving remembers the screen the player came from, for back.
    auto change = [](Scene scene, Part part, bool reserve) {
        return [scene, part, reserve] {
            ZuUIManager& ui = ZuUIManager::Instance();
            if (reserve) ui.SetReservationScene();
            ui.ChangeScene(scene, part);
        };
    };
    // The action runs first and the menu closes after it. Close also recomputes the red dots, so
    // they reflect what the action changed.
    auto thenClose = [bar](std::function<void()> action) {
        return [bar, action = std::move(action)] {
            action();
            if (bar) bar->Close();
        };
    };
    auto popups = [] { return &ZuUIPopupManager::Instance(); };
    SetHamburgerButtonInfo("BTN_Notify", "LOBBY_COLLAPSED_01",
                           thenClose([popups] { OpenPopup(popups()->p_notice<ZuUIPopup>()); }));
    // Not wrapped in thenClose: with no event running, the message box appears and the menu stays
    // open behind it.
    SetHamburgerButtonInfo("BTN_Evnet", "LOBBY_COLLAPSED_02", [bar, popups] {
        if (!IsExistEvent()) {
            if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                box->ShowMessageFromGameText("진행 중인 이벤트가 없습니다", ZuE_MESSAGE_BOX_TYPE::OK, {});
            return;
        }
        OpenPopup(popups()->p_event<ZuUIPopup>());
        if (bar) bar->Close();
    });
    SetHamburgerButtonInfo("BTN_MailBox", "LOBBY_COLLAPSED_03", thenClose(change(Scene::L_MailBox, Part::None, true)));
    SetHamburgerButtonInfo("BTN_Community", "LOBBY_COLLAPSED_04",
                           thenClose(change(Scene::L_Community, Part::L_Community_Friend, true)));
    SetHamburgerButtonInfo("BTN_YVLive", "LOBBY_COLLAPSED_05",
                           thenClose(change(Scene::L_YVLive, Part::L_YVLive_YVLive, true)));
    SetHamburgerButtonInfo("BTN_Avatar", "LOBBY_COLLAPSED_06", thenClose(change(Scene::L_SDRoom, Part::None, true)));
    SetHamburgerButtonInfo("BTN_Custom", "LOBBY_COLLAPSED_07",
                           thenClose(change(Scene::L_ResearchRoom, Part::None, true)));
    SetHamburgerButtonInfo("BTN_Ranking", "LOBBY_COLLAPSED_08", thenClose(change(Scene::L_Ranking, Part::None, true)));
    SetHamburgerButtonInfo("BTN_Setting", "LOBBY_COLLAPSED_09", [bar, popups] {
        // The busy guard shows its own message.
        if (!bar || bar->MatchingWaits(true)) return;
        OpenPopup(popups()->p_setting<ZuUIPopup>());
        bar->Close();
    });
    SetHamburgerButtonInfo("BTN_Collection", "LOBBY_COLLAPSED_10",
                           thenClose(change(Scene::L_SkinCollection, Part::L_SkinCollection_ThemeCollection, true)));
    // Passes false for reserve, so unlike the other menu screens this one does not mark the
    // current screen for back. While matching waits, the click neither changes the screen nor
    // closes the menu.
    SetHamburgerButtonInfo(kVoteEntry, "VOTE_TITLE_01", [bar, go = change(Scene::L_Vote, Part::None, false)] {
        if (!bar || bar->MatchingWaits(true)) return;
        go();
        bar->Close();
    });

    // The opening button and the window's own close button share one toggle, and the returned
    // object is kept so ChangeScene can hide the button per screen.
    _hamburgerBtnObj = bind(self, "BTN_Hamburger", &ZuUIL_LobbyGlobalUI_NaviBar::ToggleHamburger);
    bind(_goHamburgerWinodw.Get(), "Btn_HamburgerClose", &ZuUIL_LobbyGlobalUI_NaviBar::ToggleHamburger);
    _goodsListBtnObj = bind(self, "BTN_GoodsList", &ZuUIL_LobbyGlobalUI_NaviBar::ToggleGoodsList);
    bind(_goGoodsListWinodw.Get(), "Btn_GoodsListClose", &ZuUIL_LobbyGlobalUI_NaviBar::ToggleGoodsList);
    bind(self, "BTN_Back", &ZuUIL_LobbyGlobalUI_NaviBar::OnClick_Btn_Back);
    ZuUIButton::EventClick(self, "BTN_Home", [] {
        // The stored previous screen is reset before the change, so going home does not build on
        // the path that led here.
        ZuUIManager::Instance().ResetPrevScene();
        ZuUIManager::Instance().ChangeScene(Scene::L_Lobby, Part::None);
    });
    ZuUIButton::EventClick(self, "Btn_Profile", [bar] {
        if (bar) bar->Close();
        ZuUIManager::Instance().ChangeScene(Scene::L_Profile, Part::L_Profile_Profile);
    });
    ZuUIButton::EventClick(self, "BTN_Record",
                           [] { ZuUIManager::Instance().ChangeScene(Scene::L_ZovuzaPass_Archive, Part::None); });
    if (pf::SceneObject* dmm = Child(self, "BTN_DMM")) dmm->SetActive(false);
    // Needs _hamburgerBtnObj, which the binding above sets; looked up earlier it would stay empty.
    _goHamburgerRedDot = Child(_hamburgerBtnObj.Get(), kRedDot);
    LobbyGlobalUINaviBarSetActive(_goHamburgerWinodw, false);
    LobbyGlobalUINaviBarSetActive(_goGoodsListWinodw, false);
}

// Covers a bar that has had no screen change yet; if ChangeScene came first, this call does
// nothing.
void ZuUIL_LobbyGlobalUI_NaviBar::Start() { BuildGoodsWindow(); }

void ZuUIL_LobbyGlobalUI_NaviBar::SetHamburgerButtonInfo(const std::string& name, const std::string& textKey,
                                                         std::function<void()> action) {
    // Without the menu entry there is no label or dot to set up, so an entry can be left out of
    // the scene without breaking the rest.
    pf::SceneObject* button = ZuUIButton::EventClick(_goHamburgerWinodw.Get(), name, std::move(action));
    if (!button) return;
    ZuUIManager::Instance().SetUILabel(button, "Label", textKey, true);
    pf::SceneObject* dot = Child(button, kRedDot);
    // Keeps the first dot found per button name. It starts hidden and is driven by RefreshRedDot
    // from then on.
    if (dot && !_dicHamburgerRedDot.contains(name)) {
        _dicHamburgerRedDot.emplace(name, dot);
        dot->SetActive(false);
    }
}

void ZuUIL_LobbyGlobalUI_NaviBar::BuildGoodsWindow() {
    if (goodsWindowBuilt_) return;
    // Set before the lookups, so the work is tried once even when the table or its template is
    // missing.
    goodsWindowBuilt_ = true;
    pf::SceneObject* table = Child(_goGoodsListWinodw.Get(), kGoodsTable);
    pf::SceneObject* source = Child(table, kGoodsTemplate);
    if (!table || !source) return;
    // Starts at 1 to skip None and runs to kLastGoodsType, giving eleven counters in enum order.
    // This relies on the enum values having no gaps; a new currency must raise kLastGoodsType to
    // get a counter here.
    for (int value = 1; value <= GoodsItem::kLastGoodsType; ++value) {
        pf::SceneObject* copy = pf::Instantiate(source, table);
        copy->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
        auto* item = copy->GetComponent<GoodsItem>();
        if (!item) item = copy->AddComponent<GoodsItem>();
        item->SetData(static_cast<GoodsType>(value));
        _listGoods.emplace_back(item);
    }
    // The source entry is hidden and left out of _listGoods, so it takes no updates. The layout
    // runs last, once the copies are in and the source is out of view.
    source->SetActive(false);
    if (auto* layout = table->GetComponent<pf::ui::Table>()) layout->Reposition();
}

// --- Screen changes -------------------------------------------------------------------------

bool ZuUIL_LobbyGlobalUI_NaviBar::MatchingWaits(bool showPopup) const {
    // Looks the overlay up on each call, from the parents and including inactive ones. Without an
    // overlay or a matching part the answer is false, so nothing is blocked.
    ZuUIL_LobbyGlobalUI* overlay = gameObject()->GetComponentInParent<ZuUIL_LobbyGlobalUI>(true);
    ZuUIL_MatchingUI* matching = overlay ? overlay->p_matchingUI() : nullptr;
    return matching && matching->IsWaiting(showPopup);
}

void ZuUIL_LobbyGlobalUI_NaviBar::ChangeScene(Scene type, Part part) {
    // The counters must exist before GoodsListRefresh below can bring them up to date. From here
    // to the switch the bar is put in its default state, so a screen's exceptions don't leak into
    // the next one and a case lists just its differences.
    BuildGoodsWindow();
    LobbyGlobalUINaviBarSetActive(_goBtnBack, true);
    LobbyGlobalUINaviBarSetActive(_goBtnHome, true);
    LobbyGlobalUINaviBarSetActive(_goBtnRecord, false);
    SetActiveProfile(false);
    if (_buffUI) _buffUI->gameObject()->SetActive(false);
    if (_sprBG) _sprBG->SetAlpha(kDefaultAlpha);
    LobbyGlobalUINaviBarSetActive(_goodsListBtnObj, true);
    LobbyGlobalUINaviBarSetActive(_hamburgerBtnObj, true);
    if (_voteStateLabel) _voteStateLabel->gameObject()->SetActive(false);

    switch (type) {
    case Scene::L_Lobby:
        // The lobby is the home screen, so it has no back or home button. It is also the one
        // screen here that shows the buffs and the profile.
        LobbyGlobalUINaviBarSetActive(_goBtnBack, false);
        LobbyGlobalUINaviBarSetActive(_goBtnHome, false);
        if (_buffUI) _buffUI->gameObject()->SetActive(true);
        SetPlayerProfile();
        if (_sprBG) _sprBG->SetAlpha(kLobbyAlpha);
        break;
    case Scene::L_Experiment_Perk_Edit:
        LobbyGlobalUINaviBarSetActive(_goBtnHome, false);
        LobbyGlobalUINaviBarSetActive(_goodsListBtnObj, false);
        LobbyGlobalUINaviBarSetActive(_hamburgerBtnObj, false);
        break;
    case Scene::L_TechnologyGacha:
    case Scene::L_TechnologyVornPoint:
    // Hides the whole bar, but the rest of the method still runs and sets counters and windows on
    // the hidden object.
    case Scene::L_GameWaiting: UIActive(false); break;
    case Scene::L_ZovuzaPass_Archive: LobbyGlobalUINaviBarSetActive(_goBtnRecord, false); break;
    case Scene::L_ZovuzaPass_Detail: LobbyGlobalUINaviBarSetActive(_goBtnRecord, true); break;
    case Scene::L_Vote_Voting:
    case Scene::L_Vote_Privilege:
        if (_voteStateLabel) _voteStateLabel->gameObject()->SetActive(true);
        break;
    default: break;
    }

    // Choosing the counters turns the main row on, so the matching check has to come last; done
    // earlier, its hiding would be undone. Refreshing drops pending changes, and Close updates the
    // red dots.
    SetMainGoodsList(type, part);
    GoodsListRefresh();
    Close();
    if (_notch) _notch->UpdateAnchor();
    if (MatchingWaits(false)) ActiveGoods(false);
}

void ZuUIL_LobbyGlobalUI_NaviBar::SetMainGoodsList(Scene type, Part part) {
    const std::vector<GoodsType> goods = MainGoodsOf(type, part);
    pf::SceneObject* row = p_mainGoodsRow();
    // The row is shown only if all its currencies fit: three currencies with two slots hide it
    // rather than show a part. The result is kept for ActiveGoods, which must not bring back an
    // unwanted row.
    mainRowWanted_ = !goods.empty() && _listMainGoods.size() >= goods.size();
    if (!mainRowWanted_) {
        if (row) row->SetActive(false);
        return;
    }
    // All slots are hidden first, and SetData shows those in use again. With one currency and
    // three slots, slot 0 appears and the other two stay hidden.
    for (auto& slot : _listMainGoods)
        if (slot) slot->SetActive(false);
    for (std::size_t i = 0; i < goods.size(); ++i)
        if (_listMainGoods[i]) _listMainGoods[i]->SetData(goods[i]);
    if (row) row->SetActive(true);
    // Laid out after the slots are switched, so the positions follow the set of counters now in
    // use.
    if (_tbMainGoods) _tbMainGoods->Reposition();
}

pf::SceneObject* ZuUIL_LobbyGlobalUI_NaviBar::p_mainGoodsRow() const {
    return _tbMainGoods ? _tbMainGoods->gameObject() : nullptr;
}

// --- Counters -------------------------------------------------------------------------------

void ZuUIL_LobbyGlobalUI_NaviBar::GoodsListRefresh() {
    // Drops the pending change of each counter and shows the stored amounts again.
    for (auto* list : {&_listGoods, &_listMainGoods})
        for (auto& item : *list)
            if (item) item->RefreshUI();
}

// The type comes as a plain number and is compared with the enum value: type 2 with -500 lowers
// the gold shown in the window and in the main row alike. A type that no counter holds changes
// nothing.
void ZuUIL_LobbyGlobalUI_NaviBar::UpdateGoods(std::int32_t goodsType, std::int64_t changeGoodsCount) {
    for (auto* list : {&_listGoods, &_listMainGoods})
        for (auto& item : *list)
            if (item && static_cast<std::int32_t>(item->p_type()) == goodsType) item->UpdateGoods(changeGoodsCount);
}

void ZuUIL_LobbyGlobalUI_NaviBar::ActiveGoods(bool isActive) {
    // A screen without main counters keeps its row hidden when matching
    // gives the counters back.
    if (pf::SceneObject* row = p_mainGoodsRow()) row->SetActive(isActive && mainRowWanted_);
    LobbyGlobalUINaviBarSetActive(_goGoodsList, isActive);
}

// Switches the bar's own object, so everything under it goes with it.
void ZuUIL_LobbyGlobalUI_NaviBar::UIActive(bool active) { gameObject()->SetActive(active); }

// --- Windows --------------------------------------------------------------------------------

void ZuUIL_LobbyGlobalUI_NaviBar::ToggleHamburger() {
    LobbyGlobalUINaviBarSetActive(_goHamburgerWinodw, !IsActive(_goHamburgerWinodw));
    LobbyGlobalUINaviBarSetActive(_goGoodsListWinodw, false);
    // Runs on each toggle, so the vote entry and the background heights fit the current vote state
    // when the menu appears.
    UpdateVoteUI();
}

void ZuUIL_LobbyGlobalUI_NaviBar::ToggleGoodsList() {
    LobbyGlobalUINaviBarSetActive(_goGoodsListWinodw, !IsActive(_goGoodsListWinodw));
    LobbyGlobalUINaviBarSetActive(_goHamburgerWinodw, false);
}

// Safe to call with nothing open. Since ChangeScene ends here too, the red dots are recomputed on
// every screen change as well as after a menu action.
void ZuUIL_LobbyGlobalUI_NaviBar::Close() {
    LobbyGlobalUINaviBarSetActive(_goHamburgerWinodw, false);
    LobbyGlobalUINaviBarSetActive(_goGoodsListWinodw, false);
    RefreshRedDot();
}

// True means the back key was used up by closing a window, so the screen should not act on it;
// false passes it on. At most one window is closed per press.
bool ZuUIL_LobbyGlobalUI_NaviBar::OnBack() {
    if (IsActive(_goHamburgerWinodw)) {
        _goHamburgerWinodw->SetActive(false);
        return true;
    }
    if (IsActive(_goGoodsListWinodw)) {
        _goGoodsListWinodw->SetActive(false);
        return true;
    }
    return false;
}

void ZuUIL_LobbyGlobalUI_NaviBar::OnClick_Btn_Back() {
    // The windows are closed first because the manager offers back to this overlay before the
    // screen: with a window still open, the press would be spent on closing it.
    Close();
    ZuUIManager::Instance().OnBack();
}

void ZuUIL_LobbyGlobalUI_NaviBar::Update() {
    // Nothing to do while both windows are closed, so the pointer and physics queries run only
    // when a touch could close something.
    if (!IsActive(_goHamburgerWinodw) && !IsActive(_goGoodsListWinodw)) return;
    if (!pf::Input::GetPrimaryPointerDown()) return;
    const pf::Vector2 screen = pf::Input::PrimaryPointerPosition();
    // Without a UI camera the raw screen position is used; otherwise it is turned into world
    // space, where the 2D colliders are.
    pf::Vector2 point = screen;
    if (pf::Camera* camera = ZuUIManager::Instance().p_uiRootCamera()) {
        const pf::Vector3 world = camera->ScreenToWorldPoint(pf::Vector3(screen.x, screen.y, 0.f));
        point = pf::Vector2(world.x, world.y);
    }
    // One collider with the window tag under the pointer is enough to keep the window open; other
    // colliders are ignored.
    for (pf::Collider2D* hit : pf::Physics2D::OverlapPointAll(point))
        if (hit && hit->gameObject()->CompareTag(kBoxTag)) return;
    Close();
}

// --- Menu entries ---------------------------------------------------------------------------

void ZuUIL_LobbyGlobalUI_NaviBar::UpdateVoteUI() {
    auto* events = dw::RoleOf<dw::LobbyEvents>();
    // Without the events role the vote counts as hidden.
    const bool showVote = events && events->IsShowVoteView();
    if (!showVote) {
        bool removed = false;
        // Takes the two vote counters out of the window list and destroys their objects. Empty
        // references are erased as well, but they don't set the flag, since nothing on screen
        // changed. The main row's list is left alone.
        std::erase_if(_listGoods, [&](const pf::Ref<GoodsItem>& item) {
            if (!item) return true;
            if (item->p_type() != GoodsType::VoteTicket && item->p_type() != GoodsType::VoteStamp) return false;
            pf::Destroy(item->gameObject());
            removed = true;
            return true;
        });
        if (removed)
            if (auto* table = ComponentOf<pf::ui::Table>(_goGoodsListWinodw.Get(), kGoodsTable)) table->Reposition();
    }
    // Must follow the removal, as the height comes from the list's size: eleven counters less the
    // two vote ones give nine rows.
    if (_goodsWindowBgWidget) _goodsWindowBgWidget->SetHeight(kGoodsRowHeight * static_cast<int>(_listGoods.size()));
    LobbyGlobalUINaviBarSetActive(_hamburgerVoteBtnObj, showVote);
    // The vote entry is the menu's last row, so hiding it needs a shorter background and no moving
    // of other entries.
    if (_hambugerWindowBgWidget) _hambugerWindowBgWidget->SetHeight(showVote ? kMenuHeightWithVote : kMenuHeight);
}

void ZuUIL_LobbyGlobalUI_NaviBar::UpdateVoteStateLabel(const std::string& text) {
    if (_voteStateLabel) _voteStateLabel->SetText(text);
}

// Null for a name that was never registered with a dot.
pf::SceneObject* ZuUIL_LobbyGlobalUI_NaviBar::RedDotOf(const std::string& buttonName) const {
    const auto found = _dicHamburgerRedDot.find(buttonName);
    return found == _dicHamburgerRedDot.end() ? nullptr : found->second.Get();
}

void ZuUIL_LobbyGlobalUI_NaviBar::RefreshRedDot() {
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    const auto show = [this](const char* name, bool on) {
        if (pf::SceneObject* dot = RedDotOf(name)) dot->SetActive(on);
    };
    // Before the login there is no user record, so the mail dot is off.
    show("BTN_MailBox", player.p_user() && player.p_user()->newPostArrived);
    show("BTN_Setting", player.p_HelpshiftNotiCount > 0);
    auto* characters = dw::RoleOf<dw::LobbyCharacters>();
    show("BTN_Collection", characters && characters->GetSkinCollectionReward());
    bool any = false;
    // Reads each dot's own flag, which holds even while the menu window around it is hidden. The
    // button's dot is thus lit if at least one entry's dot is.
    for (const auto& [name, dot] : _dicHamburgerRedDot) any = any || (dot && dot->ActiveSelf());
    LobbyGlobalUINaviBarSetActive(_goHamburgerRedDot, any);
}

bool ZuUIL_LobbyGlobalUI_NaviBar::IsExistEvent() {
    auto* social = dw::RoleOf<dw::LobbySocial>();
    return (social && social->IsExistGemEvent()) || IsExistAttendanceEvent();
}

bool ZuUIL_LobbyGlobalUI_NaviBar::IsExistAttendanceEvent() {
    const auto& records = ZuPlayerInfo::Get().p_attendanceEventRecords;
    if (!records) return false;
    for (const auto& record : *records)
        if (!record.IsContainEventView()) return false;
    // An empty list gives false here, as std::any_of finds nothing in it.
    return std::any_of(records->begin(), records->end(), [](const auto& record) { return !record.IsExpired(); });
}

// --- Profile --------------------------------------------------------------------------------

void ZuUIL_LobbyGlobalUI_NaviBar::SetActiveProfile(bool isActive) { LobbyGlobalUINaviBarSetActive(_goProfile, isActive); }

void ZuUIL_LobbyGlobalUI_NaviBar::SetPlayerProfile() {
    // Shown before the user test, so without a user record the profile is visible but its contents
    // are left unchanged.
    SetActiveProfile(true);
    pf::SceneObject* profile = _goProfile.Get();
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (!profile || !user) return;
    if (auto* name = ComponentOf<pf::ui::Label>(profile, "Label_NickName"))
        name->SetText(pf::ui::Markup::EscapeSymbols(user->nickname));

    const ProductDB* products = GameDB::product();
    // The title stays null when the product table or the title itself is missing, and the sprite
    // is then hidden. A code of 0 or less counts as no title.
    const ResearcherTitleType* title = products ? products->FindResearcherTitle(user->researcherTitleCode) : nullptr;
    if (auto* sprite = ComponentOf<pf::ui::Sprite>(profile, "Sprite_TournamentTitle")) {
        const bool shown = title && title->p_code() > 0;
        sprite->gameObject()->SetActive(shown);
        if (shown) sprite->SetSpriteName(title->p_texture());
    }
    // Laid out again after the title sprite was switched on or off, so the row closes up or makes
    // room.
    if (auto* table = ComponentOf<pf::ui::Table>(profile, "Table_NicName")) table->Reposition();

    auto* rankIcon = ComponentOf<pf::ui::Sprite>(profile, "Sprite_RankIcon");
    auto* rankNumber = ComponentOf<pf::ui::Sprite>(profile, "Sprite_RankNumber");
    auto* points = ComponentOf<pf::ui::Label>(profile, "Label_RP");
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // While the league is being assigned there is no rank to show: the icon of League::NONE, no
    // number and a placement text stand in, and the league lookups below are skipped.
    if (player.IsAssigningLeague()) {
        if (rankIcon) rankIcon->SetSpriteName(LeagueExtension::GetIconName(League::NONE));
        if (rankNumber) rankNumber->gameObject()->SetActive(false);
        if (points) points->SetText(LocalizationDB::Dynamic("배치"));
        return;
    }
    // An earlier call during assignment may have hidden the number, so it has to be switched on
    // again.
    if (rankNumber) rankNumber->gameObject()->SetActive(true);
    if (rankIcon) rankIcon->SetSpriteName(LeagueExtension::GetIconName(user->league));
    const LeagueDB* leagues = GameDB::league();
    if (rankNumber && leagues)
        if (const LeagueData* row = leagues->Find(user->league)) rankNumber->SetSpriteName(row->GetLevelMarkSprite());
    if (!points) return;
    // With league upgrade information present, a dash is shown instead of the points.
    if (player.p_upgradeLeagueInfo) {
        points->SetText("RP :  - ");
        return;
    }
    const bool herbivorous = player.IsHerbivoreLeague();
    // Without the league table the points from the user record are shown unconverted.
    const std::int32_t shown = leagues ? leagues->GetPointFromServer(!herbivorous, user->leaguePoint) : user->leaguePoint;
    points->SetText((herbivorous ? "XP : " : "RP : ") + LocalizationDB::GetNumberComma(shown));
}

// --- Template -------------------------------------------------------------------------------

namespace {

using dw::templates::Hit;
using dw::templates::Place;

// A window the outside-touch check leaves open: tagged, with a 2D collider
// of its size.
pf::SceneObject* Window(pf::SceneObject& parent, const char* name, float x, float y, int w, int h) {
    // The tag and the collider belong together: Update finds the window by a 2D point query and
    // then checks the tag. Collider and background get the same size, so a touch on the visible
    // window counts as inside.
    pf::SceneObject* window = Place(parent, name, x, y);
    window->SetTag(ZuUIL_LobbyGlobalUI_NaviBar::kBoxTag);
    window->AddComponent<pf::BoxCollider2D>()->SetSize(pf::Vector2(float(w), float(h)));
    Place(*window, "Sprite_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDimensions(w, h);
    return window;
}

void Counter(pf::SceneObject& parent, const std::string& name) {
    // The component goes on after the children are built, so they are in place whenever it looks
    // for them.
    pf::SceneObject* counter = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    GoodsItem::BuildTemplate(*counter);
    counter->AddComponent<GoodsItem>();
}

void Labelled(pf::SceneObject& parent, const char* name, float x, float y, bool redDot) {
    // One row of the menu's 35-unit pitch, so no entry lies over the next.
    pf::ui::Sprite* button = Hit<pf::ui::Sprite>(parent, name, x, y, 300, 32, 12);
    // Depths rise from button to label to dot, 12, 13 and 14, to keep the text and the dot above
    // the button.
    Place(*button->gameObject(), "Label", 0, 0)->AddComponent<pf::ui::Label>()->SetDepth(13);
    if (redDot) Place(*button->gameObject(), kRedDot, 140, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(14);
}

} // namespace

// Names and nesting here must match the lookups in Awake and SetPlayerProfile. mainSlots should be
// at least 3, the longest list MainGoodsOf returns; with 2, screens with three currencies would
// show no main row.
void ZuUIL_LobbyGlobalUI_NaviBar::BuildTemplate(pf::SceneObject& root, int mainSlots) {
    Place(root, "Spr_BackGround", 0, 270)->AddComponent<pf::ui::Sprite>()->SetDimensions(1000, 60);
    Hit<pf::ui::Sprite>(root, "BTN_Back", -460, 270, 50, 50, 2);
    Hit<pf::ui::Sprite>(root, "BTN_Home", -400, 270, 50, 50, 2);
    Hit<pf::ui::Sprite>(root, "BTN_Record", 200, 270, 50, 50, 2);
    Hit<pf::ui::Sprite>(root, "BTN_DMM", 260, 270, 50, 50, 2);

    pf::SceneObject* profile = Hit<pf::ui::Sprite>(root, "Btn_Profile", -260, 270, 200, 50, 2)->gameObject();
    Place(*profile, "Label_NickName", 0, 10)->AddComponent<pf::ui::Label>()->SetDepth(3);
    pf::SceneObject* names = Place(*profile, "Table_NicName", 0, -10);
    names->AddComponent<pf::ui::Table>();
    Place(*names, "Sprite_TournamentTitle", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    Place(*profile, "Sprite_RankIcon", -80, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    Place(*profile, "Sprite_RankNumber", -80, -15)->AddComponent<pf::ui::Sprite>()->SetDepth(4);
    Place(*profile, "Label_RP", 40, -15)->AddComponent<pf::ui::Label>()->SetDepth(3);

    pf::SceneObject* row = Place(root, kMainGoods, 0, 270);
    row->AddComponent<pf::ui::Table>();
    // The numbers in the names serve to tell the slots apart; Awake finds them by component and
    // order.
    for (int i = 0; i < mainSlots; ++i) Counter(*row, "GoodsItem_" + std::to_string(i));

    Hit<pf::ui::Sprite>(root, "BTN_GoodsList", 330, 270, 50, 50, 2);
    pf::SceneObject* hamburger = Hit<pf::ui::Sprite>(root, "BTN_Hamburger", 440, 270, 50, 50, 2)->gameObject();
    Place(*hamburger, kRedDot, 20, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(3);

    pf::SceneObject* holder = Place(root, "GoodsList", 0, 0);
    // The height is for eleven rows, one per currency, and has to grow together with
    // kLastGoodsType.
    pf::SceneObject* goods = Window(*holder, "GoodsListWindow", 300, -20, 360, kGoodsRowHeight * 11);
    pf::SceneObject* table = Place(*goods, kGoodsTable, 0, 0);
    table->AddComponent<pf::ui::Table>();
    // The single entry that BuildGoodsWindow copies for each currency and then hides.
    Counter(*table, kGoodsTemplate);
    Hit<pf::ui::Sprite>(*goods, "Btn_GoodsListClose", 150, 240, 40, 40, 12);

    pf::SceneObject* menu = Window(root, "HamburgerWindow", 320, 20, 320, kMenuHeightWithVote);
    // The close button above the first entry and every entry inside the
    // window's box: a touch outside the box closes the menu before its click.
    Hit<pf::ui::Sprite>(*menu, "Btn_HamburgerClose", 130, 195, 40, 40, 12);
    // The flag gives an entry a red dot, and the three set to true are the ones RefreshRedDot
    // drives. The vote entry has to stay last, because the menu is shortened from the bottom when
    // it is hidden.
    const std::pair<const char*, bool> entries[] = {
        {"BTN_Notify", false}, {"BTN_Evnet", false},   {"BTN_MailBox", true},     {"BTN_Community", false},
        {"BTN_Avatar", false}, {"BTN_Custom", false},  {"BTN_Ranking", false},    {"BTN_Setting", true},
        {"BTN_Collection", true}, {"BTN_YVLive", false}, {kVoteEntry, false}};
    // Eleven entries at a pitch of 35 run from 155 down to 155 - 10 * 35 = -195; another entry
    // needs a taller window.
    float y = 155;
    for (const auto& [name, dot] : entries) {
        Labelled(*menu, name, 0, y, dot);
        y -= 35;
    }

    Place(root, "Label_VoteTitle", 0, 230)->AddComponent<pf::ui::Label>();
    ZuUIL_BuffUI::BuildTemplate(*Place(root, "BuffUI", -400, 210), 5);
    // Added last, so the children exist by the time Awake searches for them.
    root.AddComponent<ZuUIL_LobbyGlobalUI_NaviBar>();
}
