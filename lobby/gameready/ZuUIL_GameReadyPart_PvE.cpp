/*
 * Runs the expedition tab, from showing it to handing a run over to dw::LobbyExpedition.
 * _ChangePart selects EASY and refreshes the player's goods, or reuses them if the last refresh is
 * recent; SetData then turns the goods into icons, a start button and the ticket board. A start
 * press passes the mode, character and membership checks, takes the run data from _cacheData or a
 * request, and passes it on with hooks that lead back into the tab. Replies and popup answers that
 * touch the tab or the board hold a pf::Ref and test it first, since either may be gone by then.
 */
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <utility>
#include <vector>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/player/ZuTimeCacheService.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "lobby/LobbyExpedition.h"
#include "lobby/LobbyStories.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/MethodTable.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::InvenGoods;
using Duskwarden::Model::MembershipType;
using Duskwarden::Model::PlayMode;

constexpr const char* kNotPlayable = "PVE_EXCEPTION_NOT_RELEASE_POPUP_LABEL_01";
constexpr const char* kMembershipExpired = "LOBBY_START_PVE_EXPIRED_MEMBERSHIP_SP";
constexpr const char* kTicketEmpty = "PVE_PURCHASE_GUIDE_TICKET_POPUP_LABEL_01";
constexpr const char* kTicketPurchase = "PVE_PURCHASE_TICKET_POPUP_LABEL_01";
// The Korean text is itself the key given to LocalizationDB::Dynamic, so rewording it changes
// which entry is looked up.
constexpr const char* kPurchased = "상품 구매 성공";
constexpr const char* kMembershipStartText = "LOBBY_START_PVE_MEMBERSHIP_START_BTN";
constexpr const char* kPrologueStory = "Labyrinth_Prologure";
constexpr const char* kMembershipSubType = "LABYRINTH_MEMBERSHIP";
constexpr const char* kMembershipTicketSubType = "LABYRINTH_MEMBERSHIP_TICKET";
constexpr float kPrologueFadeSeconds = 0.5f;

dw::IMessageBox* GameReadyPvEBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

const ZuInvenManager* PvEInven() { return ZuPlayerInfo::Get().p_invenManager.get(); }

// Without an inventory the count is 0, so the board shows "0 / 3" and the start takes the path for
// a player with no tickets.
int PvETicketCount() {
    const ZuInvenManager* inven = PvEInven();
    return inven ? inven->GetPvETicketCount() : 0;
}

// Hands out a copy, so what the tab keeps does not change or dangle when the inventory does; it is
// as old as the last SetData.
std::optional<InvenGoods> PvEOwned(GoodsType type, const char* subType) {
    const ZuInvenManager* inven = PvEInven();
    const InvenGoods* entry = inven ? inven->GetInvenGoods(type, subType) : nullptr;
    return entry ? std::optional<InvenGoods>(*entry) : std::nullopt;
}

// Whether the expedition can be played with the entering character.
bool IsPlayable(const ZuPlayerInfo& player) {
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    // Missing data counts as not playable: without the unit table or an entering character, the
    // start ends in the kNotPlayable box.
    if (!units || !player.p_enterCharacter) return false;
    const auto& playable = units->p_playableCharacterList();
    return std::find(playable.begin(), playable.end(), player.p_enterCharacter->characterClass) != playable.end();
}

// A null parent gives null, which lets lookups be nested, as ActiveIcon does with an icon and its
// sprites, with one check at the end.
pf::SceneObject* PvEChild(pf::SceneObject* parent, std::string_view name) {
    return parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
}

void SetPvELabel(pf::SceneObject* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->GetComponentInChildren<pf::ui::Label>(true)) label->SetText(text);
}

// The label an object of the tab shows its text in: its own, else the
// first among its direct children.
pf::ui::Label* PvEOwnLabel(pf::SceneObject* object) {
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<pf::ui::Label>()) return own;
    for (int i = 0; i < object->ChildCount(); ++i)
        if (auto* label = object->GetChild(i)->GetComponent<pf::ui::Label>()) return label;
    return nullptr;
}

// The owned goods changed: the navigation bar's counters read them again.
void RefreshPvENaviGoods() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
}

// A lobby screen reached from the tab; one this client does not have yet is
// refused (logged) and the tab stays, rather than closing onto nothing.
void OpenPvELobbyScreen(ZuE_UI_SCENE type) {
    ZuUIManager& ui = ZuUIManager::Instance();
    // The change is tried first and judged by its result: if the manager holds no screen of this
    // type afterwards, it is sent back to this tab.
    ui.ChangeScene(type, ZuE_UI_PART::None);
    if (ui.GetSceneUI(type)) return;
    ZuLogger::LogWarning("ZuUIL_GameReadyPart_PvE: the screen " + std::string(PfEnumTable(type).ToString(type)) +
                         " is not available.");
    ui.ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_PvE);
}

} // namespace

// --- the difficulty button ---

void ZuPvE_DifficultyButton::Init() {
    // SetData and SetSelect both call Init, so the children are found whichever comes first, and
    // looked up once. FirstShow relies on this when it adds the component and fills it at once.
    if (_isInitialized) return;
    _isInitialized = true;
    _selectObject = PvEChild(gameObject(), "Selected");
    _unSelectObject = PvEChild(gameObject(), "UnSelected");
}

void ZuPvE_DifficultyButton::SetData(const std::string& categoryName, std::function<void()> onClick) {
    Init();
    std::string upper = categoryName;
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string text = LocalizationDB::Dynamic("PVE_DIFFICULTY_" + upper + "_BTN_LABEL_01");
    // Both states get the same text, since SetSelect shows one and hides the other and the label
    // must not change with it.
    SetPvELabel(_selectObject.Get(), text);
    SetPvELabel(_unSelectObject.Get(), text);
    // The wrapper lets a caller pass no handler: calling an empty std::function would throw.
    ZuUIButton::EventClick(gameObject(), [onClick = std::move(onClick)] {
        if (onClick) onClick();
    });
}

// The enum value's text serves as the category name, so EASY asks for
// "PVE_DIFFICULTY_EASY_BTN_LABEL_01".
void ZuPvE_DifficultyButton::SetData(ZuE_EXPEDITION_DIFFICULTY difficulty, std::function<void()> onClick) {
    SetData(PfEnumTable(difficulty).ToString(difficulty), std::move(onClick));
}

void ZuPvE_DifficultyButton::SetSelect(bool isSelect) {
    Init();
    if (_selectObject) _selectObject->SetActive(isSelect);
    if (_unSelectObject) _unSelectObject->SetActive(!isSelect);
}

// No flag is kept beside the objects: the Selected child's own active state is the answer, and it
// is false until Init has found that child.
bool ZuPvE_DifficultyButton::p_isSelected() const { return _selectObject && _selectObject->ActiveSelf(); }

// --- the ticket board ---

void ZuUIL_GameReadyPart_PvE_TicketBoard::Awake() {
    ZuObjectFinder::FindComponent(gameObject(), "Label_TicketCount", _ticketCountLabel, false);
    ZuObjectFinder::FindComponent(gameObject(), "Label_Time", _ticketTimeLabel, true);
    _timerBackgroundObject = PvEChild(gameObject(), "Sprite_Bg_02");
    ZuUIButton::EventClick(gameObject(), "Button_TicketAdd", [this] { OnClickTicketBoard(); });
}

void ZuUIL_GameReadyPart_PvE_TicketBoard::OnEnable() {
    // Picks up the countdown that SetTicketTimer put off while the board was hidden. The count
    // needs no redraw here, because StartBoard had already set it.
    if (_timerWaitsToShow) SetTicketTimer();
}

void ZuUIL_GameReadyPart_PvE_TicketBoard::StartBoard() {
    // Drops a countdown still waiting from an earlier call; otherwise a board that has since
    // become full would start it in OnEnable. SetTicketTimer raises the flag again if the board is
    // hidden now.
    _timerWaitsToShow = false;
    SetTicketCount();
    const auto& user = ZuPlayerInfo::Get().p_user();
    // MinValue stands for no refill time received; counting from it would give a meaningless span.
    const bool known = user && user->lastUpdatePvETicketDtm != pf::DateTime::MinValue;
    // The countdown runs below the maximum: with 2 tickets 2 <= 2 holds, with 3 it does not, and
    // the timer and its background are cleared below.
    if (PvETicketCount() <= kMaxTicketCount - 1 && known) {
        SetTicketTimer();
        if (_timerBackgroundObject) _timerBackgroundObject->SetActive(true);
        return;
    }
    if (_ticketTimeLabel) {
        // A timer left over from an earlier call is stopped as well as blanked, or it would run on
        // behind a full board.
        _ticketTimeLabel->StopTimer();
        _ticketTimeLabel->SetLabel(std::string());
    }
    if (_timerBackgroundObject) _timerBackgroundObject->SetActive(false);
}

void ZuUIL_GameReadyPart_PvE_TicketBoard::SetTicketCount() {
    // The count is not capped, so 2 tickets read "2 / 3" and 4 would read "4 / 3".
    if (_ticketCountLabel) _ticketCountLabel->SetText(pf::Format("{0} / {1}", PvETicketCount(), kMaxTicketCount));
}

void ZuUIL_GameReadyPart_PvE_TicketBoard::SetTicketTimer() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    if (!_ticketTimeLabel || !user) return;
    // ActiveInHierarchy also covers a hidden parent, such as a closed tab. The same line clears
    // the flag once the board is in sight, so the call from OnEnable goes through to the timer.
    _timerWaitsToShow = !gameObject()->ActiveInHierarchy();
    if (_timerWaitsToShow) return;
    _ticketTimeLabel->Clear(true);
    // The refill time is an instant: the span to it plus 8 hours is taken on
    // the server-corrected UTC clock, whatever the device's zone.
    const pf::DateTime refill = user->lastUpdatePvETicketDtm.ToUniversalTime();
    // An update at 10:00 UTC read at 15:30 gives 18:00 - 15:30, so 2 h 30 min are left.
    const pf::TimeSpan left = refill.AddHours(kTicketRefreshHours) - ZuTimer::GetUTC().ToUniversalTime();
    pf::Ref<ZuUIL_GameReadyPart_PvE_TicketBoard> self(this);
    // The end of the countdown adds no ticket locally. It asks for a refresh, and the reply runs
    // StartBoard, which redraws the count and starts the next countdown if the board is still
    // below the maximum. The board is tested both here and in the reply, as it may go in between.
    _ticketTimeLabel->SetTimer(left, false, false, [self] {
        auto* expedition = dw::RoleOf<dw::LobbyExpedition>();
        if (!self || !expedition) return;
        expedition->Refresh([self] {
            if (self) self->StartBoard();
        });
    });
}

void ZuUIL_GameReadyPart_PvE_TicketBoard::OnClickTicketBoard() {
    dw::IMessageBox* box = GameReadyPvEBox();
    // Without a message box nothing is bought, because the purchase depends on the player's OK.
    // OpenTicketEmptyPopup comes through here too.
    if (!box) return;
    pf::Ref<ZuUIL_GameReadyPart_PvE_TicketBoard> self(this);
    box->ShowMessageFromGameText(kTicketPurchase, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                 [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                                     if (self && answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) self->PurchaseTicket();
                                 });
}

void ZuUIL_GameReadyPart_PvE_TicketBoard::PurchaseTicket() {
    auto* expedition = dw::RoleOf<dw::LobbyExpedition>();
    if (!expedition) return;
    pf::Ref<ZuUIL_GameReadyPart_PvE_TicketBoard> self(this);
    expedition->PurchaseTicket([self] {
        if (!self) return;
        // The navigation bar is updated as soon as the purchase is answered, while the board's own
        // count and countdown follow when the player closes the success box.
        RefreshPvENaviGoods();
        if (dw::IMessageBox* box = GameReadyPvEBox())
            box->ShowMessage(LocalizationDB::Dynamic(kPurchased), std::string(), ZuE_MESSAGE_BOX_TYPE::OK,
                             [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                                 if (self) self->StartBoard();
                             });
    });
}

std::string ZuUIL_GameReadyPart_PvE_TicketBoard::p_ticketCountText() const {
    return _ticketCountLabel ? _ticketCountLabel->Text() : std::string();
}

bool ZuUIL_GameReadyPart_PvE_TicketBoard::p_timerShown() const {
    return _timerBackgroundObject && _timerBackgroundObject->ActiveSelf();
}

// --- the part ---

void ZuUIL_GameReadyPart_PvE::Awake() {
    // Both start buttons share one handler. It tells them apart by which one is showing, through
    // p_membershipStartShown, not by which was pressed.
    ZuUIButton::EventClick(gameObject(), kStartButton, [this] { OnClickStartButton(); });
    ZuUIButton::EventClick(gameObject(), kMembershipStartButton, [this] { OnClickStartButton(); });
    // A replay passes no callback, so it does not mark the prologue as played; that happens in the
    // hook of PvEStartProgress.
    ZuUIButton::EventClick(gameObject(), kPrologueButton, [this] { OnClickPrologue({}); });
    ZuUIButton::EventClick(gameObject(), kShopButton, [] { OpenPvELobbyScreen(ZuE_UI_SCENE::L_PvE_Shop); });
    ZuUIButton::EventClick(gameObject(), kRankButton, [] { OpenPvELobbyScreen(ZuE_UI_SCENE::L_PvE_Ranking); });
    ZuUIButton::EventClick(gameObject(), kMembershipIcon, [this] {
        // The flag is read at the press, not when the handler is set up, so the tooltip matches
        // the last ActiveIcon call.
        ShowIconTooltip(kMembershipIcon, _membershipOn, "LOBBY_START_PVE_MEMBERSHIP_ON_TOOLTIP",
                        "LOBBY_START_PVE_MEMBERSHIP_OFF_TOOLTIP");
    });
    ZuUIButton::EventClick(gameObject(), kBoosterIcon, [this] {
        ShowIconTooltip(kBoosterIcon, _boosterOn, "LOBBY_START_PVE_BOOSTER_ON_TOOLTIP",
                        "LOBBY_START_PVE_BOOSTER_OFF_TOOLTIP");
    });
    _startButton = PvEChild(gameObject(), kStartButton);
    _membershipStartButton = PvEChild(gameObject(), kMembershipStartButton);
    if (pf::SceneObject* label = PvEChild(_membershipStartButton.Get(), "Label"))
        _membershipStartLabel = label->GetComponent<pf::ui::Label>();
    // Neither state shows before the first owned goods have been read.
    for (const char* icon : {kMembershipIcon, kBoosterIcon})
        for (const char* state : {"Sprite_On", "Sprite_Off"})
            if (pf::SceneObject* sprite = PvEChild(PvEChild(gameObject(), icon), state)) sprite->SetActive(false);
    if (pf::SceneObject* board = PvEChild(gameObject(), kTicketBoard)) {
        _ticketBoard = board->GetComponent<ZuUIL_GameReadyPart_PvE_TicketBoard>();
        // Added where the object does not carry the component already, so that it never ends up
        // with two boards.
        if (!_ticketBoard) _ticketBoard = board->AddComponent<ZuUIL_GameReadyPart_PvE_TicketBoard>();
    }
    // --- the unit popup and help buttons ---
    ZuUIButton::EventClick(gameObject(), kCharacterInfoButton, [this] { OnClickCharacterInfo(); });
    ZuUIButton::EventClick(gameObject(), kHelpButton, [this] { OnClickHelp(); });
    _mainUI = PvEChild(gameObject(), kMainUI);
    _helpUI = PvEChild(gameObject(), kHelpUI);
    if (pf::SceneObject* help = _helpUI.Get()) {
        // The panel belongs to the expedition screens: added by its type name
        // and started by its named method, also while the tab is still
        // inactive; without those screens the panel stays as it is.
        pf::Component* panel = help->GetComponent(kHelpPanelType);
        if (!panel) panel = help->AddComponent(kHelpPanelType);
        if (panel) pf::CallNamedMethod(*panel, "Init");
        ZuUIButton::EventClick(help, "Button_Back", [this] { OnClickHelpBack(); });
    }
}

// --- the unit popup and help buttons ---
void ZuUIL_GameReadyPart_PvE::OnClickCharacterInfo() {
    dw::IUIPopup* found =
        ZuUIPopupManager::Instance().GetPopupUI(ZuE_UIPopup_Type::GameReadyPvE, "UIL_GameReady_PvE_PopUp");
    // A dynamic_cast of null gives null, so a missing popup and one of another type take the same
    // logged path.
    if (auto* popup = dynamic_cast<ZuUIPopup*>(found))
        popup->SetData(std::any());
    else
        ZuLogger::LogWarning("ZuUIL_GameReadyPart_PvE: no unit popup");
}

void ZuUIL_GameReadyPart_PvE::OnClickHelp() {
    // Acts from the main view alone, so a second press does nothing. OnClickHelpBack mirrors this,
    // and the two views take turns.
    if (!_mainUI || !_mainUI->ActiveSelf()) return;
    _mainUI->SetActive(false);
    if (_helpUI) _helpUI->SetActive(true);
}

void ZuUIL_GameReadyPart_PvE::OnClickHelpBack() {
    if (!_helpUI || !_helpUI->ActiveSelf()) return;
    _helpUI->SetActive(false);
    if (_mainUI) _mainUI->SetActive(true);
}

void ZuUIL_GameReadyPart_PvE::ShowIconTooltip(const char* icon, bool isOn, const char* onKey, const char* offKey) {
    ZuUIG_ToolTipBox* tooltip = ZuUIManager::Instance().p_tooltipBox();
    if (!tooltip) return;
    tooltip->ShowMessageFromGameText(isOn ? onKey : offKey, PvEChild(gameObject(), icon), E_DIRECTION::Bottom, 0.f,
                                     0.f);
}

// Runs once, before the first selection in _ChangePart. The order matters: OnClickDifficultyButton
// reaches the buttons through _difficultyButtonDic, which is filled here.
void ZuUIL_GameReadyPart_PvE::FirstShow() {
    const std::pair<const char*, const char*> labels[] = {{"Label_CharacterInfo", "PVE_INVOKED_CHARACTER_BTN_01"},
                                                          {"Label_Rank", "LOBBY_COLLAPSED_08"},
                                                          {"Label_Button_Shop", "PVE_STORE_BTN_LABEL_01"},
                                                          {"ScrollView", "PVE_SYNOPSIS"},
                                                          {"MainUI", "PVE_TITLE_01"}};
    for (const auto& [name, key] : labels)
        if (pf::ui::Label* label = PvEOwnLabel(PvEChild(gameObject(), name))) label->SetText(LocalizationDB::Dynamic(key));
    const std::pair<const char*, ZuE_EXPEDITION_DIFFICULTY> difficulties[] = {
        {kEasyButton, ZuE_EXPEDITION_DIFFICULTY::EASY},
        {kNormalButton, ZuE_EXPEDITION_DIFFICULTY::NORMAL},
        {kHardButton, ZuE_EXPEDITION_DIFFICULTY::HARD}};
    for (const auto& [name, difficulty] : difficulties) {
        pf::SceneObject* child = PvEChild(gameObject(), name);
        if (!child) continue;
        auto* button = child->GetComponent<ZuPvE_DifficultyButton>();
        if (!button) button = child->AddComponent<ZuPvE_DifficultyButton>();
        pf::Ref<ZuUIL_GameReadyPart_PvE> self(this);
        // The init-capture makes a plain copy of the value, since a structured binding cannot be
        // captured directly before C++20.
        button->SetData(difficulty, [self, difficulty = difficulty] {
            if (self) self->OnClickDifficultyButton(difficulty);
        });
        _difficultyButtonDic[difficulty] = button;
    }
}

void ZuUIL_GameReadyPart_PvE::_ChangePart() {
    if (!_shownOnce) {
        _shownOnce = true;
        FirstShow();
    }
    // With the mode hidden the player is sent to the multiplayer part before a difficulty is
    // chosen or a request goes out.
    if (ZuPlayerInfo::Get().IsHideLabyrinth) {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
        return;
    }
    _selectDifficultyType = ZuE_EXPEDITION_DIFFICULTY::None;
    // Until the reply comes, the buttons show the difficulty a start would send.
    OnClickDifficultyButton(ZuE_EXPEDITION_DIFFICULTY::EASY);
    auto& cache = ZuTimeCacheService::Instance();
    auto* expedition = dw::RoleOf<dw::LobbyExpedition>();
    // A showing within two minutes of the last answered refresh, or one without the expedition
    // module, is filled from the inventory as it stands.
    if (!cache.IsSpanOverMinutes(ZuE_TimeCacheType::PVE_REFRESH_CALL, kRefreshMinRequestMinutes) || !expedition) {
        SetData();
        return;
    }
    pf::Ref<ZuUIL_GameReadyPart_PvE> self(this);
    expedition->Refresh([self] {
        // Stamped on the reply rather than the request, so a refresh that failed does not hold
        // back the next showing. It comes before the test of self because the goods are fresh even
        // if the tab has gone.
        ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_REFRESH_CALL);
        if (self) self->SetData();
    });
}

void ZuUIL_GameReadyPart_PvE::_ClosePart() {
    _selectDifficultyType = ZuE_EXPEDITION_DIFFICULTY::None;
    // Dropping the run data makes the first start after reopening ask again, even inside the
    // two-minute window.
    _cacheData.reset();
    _bindMembershipTicket.reset();
}

void ZuUIL_GameReadyPart_PvE::ActiveIcon(const char* name, bool isOn, bool& state) {
    // The flag is set even if the sprites are missing, because the tooltips and PvEStartProgress
    // read the flag, not the picture.
    state = isOn;
    pf::SceneObject* icon = PvEChild(gameObject(), name);
    if (pf::SceneObject* on = PvEChild(icon, "Sprite_On")) on->SetActive(isOn);
    if (pf::SceneObject* off = PvEChild(icon, "Sprite_Off")) off->SetActive(!isOn);
}

void ZuUIL_GameReadyPart_PvE::SetData() {
    // The snapshots are taken before anything is drawn: the icon and the start button below depend
    // on the membership, and a later start reads both.
    _bindMembership = PvEOwned(GoodsType::MEMBERSHIP, kMembershipSubType);
    _bindMembershipTicket = PvEOwned(GoodsType::TICKET, kMembershipTicketSubType);
    // Owned but expired counts as not having it. The start compares the expiry again, since a
    // membership can run out while the tab is open.
    const bool hasMembership = _bindMembership && !_bindMembership->isExpired();
    const ZuInvenManager* inven = PvEInven();
    ActiveIcon(kMembershipIcon, hasMembership, _membershipOn);
    ActiveIcon(kBoosterIcon, inven && inven->HasMembership(MembershipType::LABYRINTH_BOOSTER), _boosterOn);
    SetStartButton(hasMembership);
    // The reply puts the selection back to EASY, also when the player picked another difficulty
    // while waiting.
    OnClickDifficultyButton(ZuE_EXPEDITION_DIFFICULTY::EASY);
    if (_ticketBoard) _ticketBoard->StartBoard();
}

void ZuUIL_GameReadyPart_PvE::SetStartButton(bool hasMembership) {
    // Both buttons go dark first, so at most one of them shows afterwards.
    if (_startButton) _startButton->SetActive(false);
    if (_membershipStartButton) _membershipStartButton->SetActive(false);
    const ZuInvenManager* inven = PvEInven();
    const int membershipTickets = inven ? inven->GetPvEMembershipTicketCount() : 0;
    // A membership without membership tickets falls back to the ordinary button. With 2 such
    // tickets the membership button shows, its text formatted with 2 and 3.
    if (hasMembership && membershipTickets != 0 && _membershipStartButton) {
        if (_membershipStartLabel)
            _membershipStartLabel->SetText(LocalizationDB::StringFormat(
                kMembershipStartText, membershipTickets, ZuUIL_GameReadyPart_PvE_TicketBoard::kMaxTicketCount));
        _membershipStartButton->SetActive(true);
    } else if (_startButton) {
        _startButton->SetActive(true);
    }
}

// Also decides the kind of start: the expiry check and the ticket rule in PvEStartProgress both
// depend on it.
bool ZuUIL_GameReadyPart_PvE::p_membershipStartShown() const {
    return _membershipStartButton && _membershipStartButton->ActiveSelf();
}

void ZuUIL_GameReadyPart_PvE::OnClickDifficultyButton(ZuE_EXPEDITION_DIFFICULTY type) {
    _selectDifficultyType = type;
    // One pass selects the match and clears the others; None matches no button and leaves all of
    // them unselected.
    for (auto& [difficulty, button] : _difficultyButtonDic)
        if (button) button->SetSelect(difficulty == type);
}

void ZuUIL_GameReadyPart_PvE::OnClickStartButton() {
    auto* screen = dynamic_cast<ZuUIL_GameReady*>(p_scene());
    if (!screen) return;
    pf::Ref<ZuUIL_GameReadyPart_PvE> self(this);
    // Everything below runs when CheckMode calls back, which may be after the tab has gone, hence
    // the test of self.
    screen->CheckMode(PlayMode::LABYRINTH, [self] {
        if (!self) return;
        ZuPlayerInfo& player = ZuPlayerInfo::Get();
        dw::IMessageBox* box = GameReadyPvEBox();
        if (!IsPlayable(player)) {
            if (box) box->ShowMessageFromGameText(kNotPlayable, ZuE_MESSAGE_BOX_TYPE::OK, {});
            return;
        }
        // An instant against an instant: the server's UTC clock and the expiry.
        if (self->p_membershipStartShown() && self->_bindMembership &&
            ZuTimer::GetUTC().ToUniversalTime() > self->_bindMembership->expireDtm.ToUniversalTime()) {
            // The button was chosen in SetData, so it can outlive the membership. The player goes
            // back to the lobby once the box is answered.
            if (box)
                box->ShowMessageFromGameText(kMembershipExpired, ZuE_MESSAGE_BOX_TYPE::OK, [](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
                    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
                });
            return;
        }
        // Stored before the branch below, so a start from the cache and one from a request both
        // carry the chosen difficulty.
        player.p_selectPvEDifficulty = self->_selectDifficultyType;
        auto& cache = ZuTimeCacheService::Instance();
        // A repeated press within two minutes reuses the last reply. A reply without data leaves
        // _cacheData empty, so the next press asks again whatever the time.
        if (self->_cacheData && !cache.IsSpanOverMinutes(ZuE_TimeCacheType::PVE_START_CALL, kStartMinRequestMinutes)) {
            self->PvEStartProgress(self->_cacheData);
            return;
        }
        auto* entry = dw::RoleOf<dw::LobbyExpedition>();
        if (!entry) return;
        entry->RequestInfo([self](const std::optional<Duskwarden::Model::LabyrinthData>& data) {
            // The time is noted even if the tab has gone; a reopened tab still asks again, because
            // its cache is empty.
            ZuTimeCacheService::Instance().SetRequestTimeNow(ZuE_TimeCacheType::PVE_START_CALL);
            if (!self) return;
            self->_cacheData = data;
            self->PvEStartProgress(data);
        });
    });
}

void ZuUIL_GameReadyPart_PvE::PvEStartProgress(const std::optional<Duskwarden::Model::LabyrinthData>& data) {
    auto* expedition = dw::RoleOf<dw::LobbyExpedition>();
    if (!expedition) return;
    pf::Ref<ZuUIL_GameReadyPart_PvE> self(this);
    dw::PvEEntryStart start;
    start.difficulty = _selectDifficultyType;
    const int tickets = PvETicketCount();
    // True with 0 ordinary tickets and the ordinary button; with the membership button showing it
    // is false, whatever the ordinary count.
    start.newRunWithoutTicket = tickets < 1 && !p_membershipStartShown();
    // The continue box goes by the membership icon's state, not by the button: with the membership
    // on, 2 membership tickets and 0 ordinary ones give false.
    start.continueBoxNewRunWithoutTicket =
        _membershipOn ? (_bindMembershipTicket && _bindMembershipTicket->amount <= 0) : tickets < 1;
    start.openTicketEmptyPopup = [self] {
        if (self) self->OpenTicketEmptyPopup();
    };
    start.playPrologue = [self](std::function<void()> then) {
        if (!self) return;
        // Not played: the first run still starts, and the prologue stays due.
        self->OnClickPrologue([then](bool played) {
            if (played) ZuUserConfig::Instance().SetPvEPrologue(true);
            if (then) then();
        });
    };
    start.storedRunDeleted = [self] {
        // The cached reply still describes the deleted run; without this reset a press within two
        // minutes would offer it again.
        if (self) self->_cacheData.reset();
    };
    expedition->PvEStartProgress(data, std::move(start));
}

void ZuUIL_GameReadyPart_PvE::OpenTicketEmptyPopup() {
    dw::IMessageBox* box = GameReadyPvEBox();
    if (!box) return;
    pf::Ref<ZuUIL_GameReadyPart_PvE> self(this);
    box->ShowMessageFromGameText(kTicketEmpty, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [self](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        // OK does not buy yet: it leads to the board's own question, which asks once more before
        // the purchase.
        if (self && answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK && self->_ticketBoard)
            self->_ticketBoard->OnClickTicketBoard();
    });
}

void ZuUIL_GameReadyPart_PvE::OnClickPrologue(std::function<void(bool played)> callback) {
    if (_isPlayingPrologue) {
        ZuLogger::LogWarning("ZuUIL_GameReadyPart_PvE: the prologue is playing already.");
        return;
    }
    // Set before the fade begins, so a press during the fade is refused too. The ended lambda is
    // what clears it, so each way out of the prologue has to go through it.
    _isPlayingPrologue = true;
    pf::Ref<ZuUIL_GameReadyPart_PvE> self(this);
    auto ended = [self, callback = std::move(callback)](bool played) {
        if (!self) return;
        // Cleared before the callback runs, so that whatever the callback starts finds the
        // prologue finished.
        self->_isPlayingPrologue = false;
        // Played or refused, the lobby was faded out first, so the picture and the music return
        // before the callback continues the run.
        if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>()) fade->FadeIn(0, kPrologueFadeSeconds, {});
        ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::LOBBY);
        ZuLogger::Log(played ? "ZuUIL_GameReadyPart_PvE: the prologue has ended."
                             : "ZuUIL_GameReadyPart_PvE: the prologue could not be played.");
        if (callback) callback(played);
    };
    // Runs when the fade-out has finished, or at once without a fade screen. It holds its own copy
    // of ended, which serves both the story's end and the refusal.
    auto play = [self, ended] {
        if (!self) return;
        auto* stories = dw::RoleOf<dw::LobbyStories>();
        const auto& user = ZuPlayerInfo::Get().p_user();
        // The story text gets the player's nickname; without a user record it is empty and the
        // story still starts.
        const std::vector<std::pair<std::string, std::string>> variables = {
            {"nickName", user ? user->nickname : std::string()}};
        // Refused (no story module, or another story playing): the lobby goes on at once.
        if (!stories || !stories->StartLabyrinthStory(kPrologueStory, ended, true, variables)) ended(false);
    };
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeOut(0, kPrologueFadeSeconds, play);
    else
        play();
}

void ZuUIL_GameReadyPart_PvE_TicketBoard::RemapClonedReferences(
    const std::function<pf::Object*(pf::Object*)>& remap) {
    // The base class remaps its own references first. A widget reference added to the board needs
    // a line below, or a copy would keep pointing at the source board's widget.
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(_ticketCountLabel, remap);
    pf::RemapClonedRef(_ticketTimeLabel, remap);
    pf::RemapClonedRef(_timerBackgroundObject, remap);
}
