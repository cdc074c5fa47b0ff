/*
 * Runs the lobby's home screen: it builds the template, wires the buttons and keeps them in step
 * with the player's state. _OnCreate finds the objects by the names BuildTemplate gave them, so
 * the two must agree. UpdateData refreshes the screen on a scene change, while LobbyOpenEvent
 * handles the opening with its popups, fade and character voice. Most decisions are read afresh
 * from ZuPlayerInfo and the matching overlay, and other features are reached through roles and
 * hooks that may be absent. Server replies arrive later, so reply callbacks that touch the screen
 * hold a pf::Ref and test it first.
 */
#include "lobby/shell/ZuUIL_Lobby.h"

#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuNetworkManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuSocialManager.h"
#include "core/app/ZuTimer.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuCharacterVoiceManager.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuLoopService.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/GoodsSubTypes.h"
#include "lobby/LobbyCharacters.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyExpedition.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyShop.h"
#include "lobby/LobbySocial.h"
#include "lobby/LobbyTutorial.h"
#include "lobby/shell/ZuRedDotChecker.h"
#include "lobby/shell/ZuUIL_BuffUI.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "lobby/shell/ZuUIL_LobbyCharacter.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "lobby/shell/ZuUIL_LobbyIsmpassButton.h"
#include "lobby/shell/ZuUIL_LobbyTeamChat.h"
#include "lobby/shell/ZuUIL_LobbyYVLive.h"
#include "lobby/shell/ZuUIL_Lobby_TournamentInfo.h"
#include "lobby/shell/ZuUIL_MatchingUI.h"
#include "net/api/BattleApi.h"
#include "net/api/CharacterApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Wait.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::AuthProvider;
using Duskwarden::Model::PlayMode;

// The roles are looked up on each call and not stored, and each can be null, so callers test the
// result before using it.
dw::LobbyHooks& Hooks() { return dw::LobbyHooks::Get(); }
dw::LobbyShop* HomeShop() { return dw::RoleOf<dw::LobbyShop>(); }
dw::LobbySocial* HomeSocial() { return dw::RoleOf<dw::LobbySocial>(); }
dw::LobbyEvents* HomeEvents() { return dw::RoleOf<dw::LobbyEvents>(); }

using dw::Ask;
using dw::Call;

// An empty reference is ignored, so a template that lacks a child costs only that child and needs
// no test at the call.
void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetChildLabel(pf::SceneObject* button, const std::string& text) {
    if (!button) return;
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(button, "Label", false)) label->SetText(text);
}

// A null button gives an empty reference, which SetActive then skips.
pf::Ref<pf::SceneObject> RedDotOf(pf::SceneObject* button) {
    return pf::Ref<pf::SceneObject>(button ? ZuObjectFinder::FindChild(button, "Sprite_RedDot") : nullptr);
}

// The day of a once-a-day popup: the local date.
std::string LocalToday() { return pf::DateTime::Now().ToString("yyyy-MM-dd"); }

// The first first-purchase attendance record neither rewarded nor expired.
int FirstIapRecordIndex() {
    // The result is a position in p_attendanceEventRecords, or -1 when the records are not there
    // or none fits. It holds only as long as that list is unchanged, so callers use it at once.
    const auto& records = ZuPlayerInfo::Get().p_attendanceEventRecords;
    if (!records) return -1;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const auto& record = (*records)[i];
        if (record.eventId == ZuUIL_Lobby::FIRST_IAP_EVENT_ID && !record.rewarded && !record.IsExpired())
            return static_cast<int>(i);
    }
    return -1;
}

// Promotion packs that may get a banner or popup: not bought, and of the
// daily packs only DAILY_PACK_C.
std::vector<dw::LobbyShop::HomePackage> OfferedPromotionPacks() {
    std::vector<dw::LobbyShop::HomePackage> offered;
    // Both the banner strip and the popups take their packs from here, so a pack refused here
    // appears in neither. Without the shop the list is empty.
    if (!HomeShop()) return offered;
    for (const auto& pack : HomeShop()->GetPackageListPromotionPack()) {
        if (pack.purchased) continue;
        if (pack.isDaily && pack.productName != ZuUIL_Lobby::DAILY_PACK_C) continue;
        offered.push_back(pack);
    }
    return offered;
}

// The indices in p_pickUpEvents of the events in progress; none while the
// confirmed pick-up is not active.
std::vector<int> ProgressPickUpEventIndices() {
    std::vector<int> indices;
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->IsActiveConfirmedPickUpEvent()) return indices;
    // The list is dereferenced without a test of its own, so IsActiveConfirmedPickUpEvent has to
    // be false whenever p_pickUpEvents is unset.
    const auto& events = *player->p_pickUpEvents;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (ZuPlayerInfo::IsPickUpEventProgress(events[i])) indices.push_back(static_cast<int>(i));
    return indices;
}

// The gem-accumulation event's expiry, none without it.
std::optional<pf::DateTime> GemAccumulateEventExpiry(bool isCheckAllComplete) {
    // The flag is passed straight on: the banner asks with false and the popup with true, so the
    // two can differ for the same event.
    return HomeSocial() ? HomeSocial()->IsExistGemAccumulateEvent(isCheckAllComplete) : std::nullopt;
}

// Without the shop the answer is false, which also holds back the first-purchase and gem popups.
bool UsesDimdPopup(std::int32_t bannerType) { return HomeShop() && HomeShop()->FindUseDimdPopup(bannerType); }

// Two is the least width, not the most: 5 gives "05" and 125 gives "125". The buffer fits the
// longest long long, 20 characters with its sign, plus the end mark.
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

} // namespace

// ---------------------------------------------------------------- template

void ZuUIL_Lobby::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Place;
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();
    // A grid of 250 x 86 cells, four columns, six rows of 80-high buttons
    // from just under the navigation bar and its buff row (they take the
    // 1280 x 720 screen's top 205) down to 5 above the screen's bottom.
    auto at = [](int column, int row) { return std::pair(-375.f + 250.f * column, 115.f - 86.f * row); };
    const char* menu[] = {"BTN_Character", "BTN_Experiment", "BTN_Technology", "BTN_Shop",
                          "BTN_Quest",     "BTN_MockTest",   "BTN_Dictionary", "BTN_Collection"};
    for (int i = 0; i < 8; ++i) {
        // The index runs along the rows: i = 5, BTN_MockTest, falls in column 1, row 1, which is x
        // = -125 and y = 29.
        const auto [x, y] = at(i % 4, i / 4);
        Button(root, menu[i], x, y, depth);
    }
    for (const char* name : {"BTN_Technology", "BTN_Shop", "BTN_Quest", "BTN_MockTest"}) {
        // The result is used without a null test because the loop above has just made all four
        // buttons under these names.
        pf::SceneObject* button = ZuObjectFinder::FindChild(&root, name);
        Place(*button, "Sprite_RedDot", 80.f, 30.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    }
    pf::SceneObject* mockTest = ZuObjectFinder::FindChild(&root, "BTN_MockTest");
    Place(*mockTest, "Sprite_Icon", 0.f, 10.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    // The lock lies one depth above the icon, so it stays readable over it when UpdateMockTestBtn
    // shows both.
    Place(*mockTest, "Sprite_Lock", 0.f, 10.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);

    struct Cell {
        const char* name;
        int column, row;
        bool labelled;
    };
    // Btn_GameReady and Btn_GameWaiting share one cell on purpose: UpdateGameReadyBtn shows one
    // and hides the other. The labelled entries are the ones that _OnCreate binds with a label
    // key.
    const Cell cells[] = {
        {"Btn_Google", 0, 2, false},    {"Btn_Laboratory", 1, 2, false}, {"Btn_Codex", 2, 2, false},
        {"Btn_Admin", 3, 2, false},     {"Btn_TeamChat", 3, 3, true},
        {"Btn_Tournament", 1, 5, true}, {"Btn_GameReady", 3, 5, true},   {"Btn_GameWaiting", 3, 5, true}};
    for (const Cell& cell : cells) {
        const auto [x, y] = at(cell.column, cell.row);
        Button(root, cell.name, x, y, depth, cell.labelled);
    }
    pf::SceneObject* tournament = ZuObjectFinder::FindChild(&root, "Btn_Tournament");
    Place(*tournament, "Lock", 0.f, 0.f)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    pf::SceneObject* waiting = Place(*tournament, "TournamentWaiting_Time", 0.f, -30.f);
    Place(*waiting, "Label", 0.f, 0.f)->AddComponent<pf::ui::Label>()->SetDepth(depth + 2);

    // The left column, from the top of its cell down: the shown side buttons
    // one under the other a row apart, and the banner strip under them when
    // it is first made.
    const auto [leftX, leftY] = at(0, 3);
    // The table grows down from its top edge, so it is placed at the top of the cell and not at
    // its centre: row 3 has its centre at -143, and half a row of 43 more gives -100.
    pf::SceneObject* left = Place(root, "Table_LeftButton", leftX, leftY + 43.f);
    auto* column = left->AddComponent<pf::ui::Table>();
    column->columns = 1;
    column->pivot = pf::ui::Pivot::Top;
    column->cellAlignment = pf::ui::Pivot::Top;
    // A button 80 high with 3 above and 3 below takes 86, the row step of the grid.
    column->padding = pf::Vector2(0.f, 3.f);
    Button(*left, "Btn_Ban", 0.f, 0.f, depth, false);
    Button(*left, "Btn_TimeEvent", 0.f, -86.f, depth, false);
    pf::SceneObject* timeEvent = ZuObjectFinder::FindChild(left, "Btn_TimeEvent");
    Place(*timeEvent, "Lable_time", 0.f, 0.f)->AddComponent<pf::ui::Label>()->SetDepth(depth + 1);

    // The character in the middle; its picture is its button.
    const auto [charX, charY] = at(1, 4);
    pf::SceneObject* character = Place(root, "MainCharacter", charX, charY);
    ZuUIL_LobbyCharacter::BuildTemplate(*character);
    pf::SceneObject* picture = ZuObjectFinder::FindChild(character, "UIL_SkinRenderer");
    picture->AddComponent<pf::ui::Sprite>()->SetDimensions(200, 80);
    // The collider has the same 200 x 80 size as the sprite, so a change to one needs the same
    // change to the other to keep the whole picture clickable.
    picture->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(200.f, 80.f, 0.f));
    // The renderer is the battle presentation's, found by its registered name.
    if (!picture->AddComponent("SkinRenderer"))
        ZuLogger::LogWarning("[ZuUIL_Lobby.BuildTemplate] no component type SkinRenderer for UIL_SkinRenderer");
    // A missing renderer costs a warning only; the character part is still completed and the rest
    // of the screen is built.
    character->AddComponent<ZuUIL_LobbyCharacter>();

    const auto [passX, passY] = at(2, 3);
    pf::SceneObject* pass = Place(root, "IsmPass", passX, passY);
    ZuUIL_LobbyIsmpassButton::BuildTemplate(*pass);
    pass->AddComponent<ZuUIL_LobbyIsmpassButton>();
    const auto [infoX, infoY] = at(2, 4);
    pf::SceneObject* info = Place(root, "TournamentInfo", infoX, infoY);
    ZuUIL_Lobby_TournamentInfo::BuildTemplate(*info);
    info->AddComponent<ZuUIL_Lobby_TournamentInfo>();
    // Starts hidden; UpdateTournament shows it while a tournament match is being waited for.
    info->SetActive(false);
    const auto [chatX, chatY] = at(0, 5);
    pf::SceneObject* chat = Place(root, "TeamChat", chatX, chatY);
    ZuUIL_LobbyTeamChat::BuildTemplate(*chat);
    chat->AddComponent<ZuUIL_LobbyTeamChat>();
    chat->SetActive(false);
    const auto [liveX, liveY] = at(3, 4);
    pf::SceneObject* live = Place(root, "YVLive", liveX, liveY);
    ZuUIL_LobbyYVLive::BuildTemplate(*live);
    live->AddComponent<ZuUIL_LobbyYVLive>();
}

// ---------------------------------------------------------------- hooks

void ZuUIL_Lobby::_OnCreate() {
    pf::SceneObject* go = gameObject();
    // Finds a button under the screen, attaches its handler and, if a key is given, sets its
    // label. The returned reference is empty when the button is missing, which RedDotOf and
    // SetActive accept.
    auto bind = [go](const char* name, const char* labelKey, ZuUIButton::ClickCallback onClick) {
        pf::SceneObject* button = ZuUIButton::EventClick(go, name, std::move(onClick));
        if (labelKey) SetChildLabel(button, LocalizationDB::Label(labelKey));
        return pf::Ref<pf::SceneObject>(button);
    };
    // The returned handler holds copies of the two enum values and nothing of the screen, so it
    // does not depend on the screen's lifetime.
    auto change = [](ZuE_UI_SCENE type, ZuE_UI_PART part) {
        return [type, part] { ZuUIManager::Instance().ChangeScene(type, part); };
    };
    bind("BTN_Character", "캐릭터", change(ZuE_UI_SCENE::L_Character, ZuE_UI_PART::L_Character_All));
    bind("BTN_Experiment", "도감", change(ZuE_UI_SCENE::L_Experiment, ZuE_UI_PART::L_Experiment_Perk));
    _technologyBtnRedDotObj = RedDotOf(
        bind("BTN_Technology", "기술실", change(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::None)).Get());
    _shopBtnRedDotObj = RedDotOf(
        bind("BTN_Shop", "상점", change(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Recommend)).Get());
    _questBtnRedDotObj = RedDotOf(
        bind("BTN_Quest", "SB_IP_25", change(ZuE_UI_SCENE::L_Quest, ZuE_UI_PART::L_Quest_Daily)).Get());
    // No label key is given because the text depends on the league; UpdateMockTestBtn sets it.
    // Handlers that capture this rely on their button living under this screen's object.
    _mockTestBtnObj = bind("BTN_MockTest", nullptr, [this] { OnClick_Btn_MockTest(); });
    _mockTestBtnRedDotObj = RedDotOf(_mockTestBtnObj.Get());
    bind("BTN_Dictionary", "GNB_DICTIONARY", change(ZuE_UI_SCENE::L_Dictionary, ZuE_UI_PART::L_Dictionary_Item));
    bind("BTN_Collection", "가방", change(ZuE_UI_SCENE::L_Collection, ZuE_UI_PART::None));
    _gameReadyBtnObj = bind("Btn_GameReady", "LOBBY_START_BTN_01", [this] { OnClick_Btn_GameReady(); });
    _gameWaitingBtnObj = bind("Btn_GameWaiting", "LOBBY_START_BTN_02", [] { OnClick_Btn_GameWaiting(); });
    _googleBtnObj = bind("Btn_Google", nullptr, [this] { OnClick_Btn_Google(); });
    bind("Btn_Laboratory", nullptr, change(ZuE_UI_SCENE::L_ResearchRoom, ZuE_UI_PART::None));
    _goBtnBan = bind("Btn_Ban", nullptr, [this] { OnClick_Btn_Ban(); });
    // Hidden until LobbyOpenEvent finds a banned character or mode.
    SetActive(_goBtnBan, false);
    _codexBtnObj = bind("Btn_Codex", nullptr, [this] { OnClick_Btn_Codex(); });
    _goSpecialQuestUI = bind("Btn_TimeEvent", nullptr, [this] { OnClick_Btn_SpecialQuest(); });
    pf::Ref<pf::SceneObject> tournament = bind("Btn_Tournament", "TOURNAMENT_01", [this] { OnClick_Btn_Tournament(); });
    // _teamChat is still empty at this point and is looked up further down. The handler tests it
    // at the time of the click, so binding first does no harm.
    _teamChatBtnObj = bind("Btn_TeamChat", "LOBBY_MATCHING_01", [this] {
        if (_teamChat) _teamChat->Open();
    });
    // The developer tool's entry: bound, then hidden, and nothing shows it again.
    _goBtnAdmin = bind("Btn_Admin", nullptr, [] {
        dw::IUIPopup* found = ZuUIPopupManager::Instance().GetPopupUI(ZuE_UIPopup_Type::Admin, "UIL_AdminPopup");
        if (auto* popup = dynamic_cast<ZuUIPopup*>(found)) popup->SetData(std::any());
    });
    SetActive(_goBtnAdmin, false);

    ZuObjectFinder::FindComponent(go, "MainCharacter", _lobbyCharacter, true);
    ZuObjectFinder::FindComponent(go, "IsmPass", _ismpassBtn, false);
    _tbLeftButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Table_LeftButton"));
    // Without the button there is nothing to search in, and the lock, the waiting object and its
    // label stay empty; the updates pass over them.
    if (tournament) {
        _tournamentLockObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(tournament.Get(), "Lock"));
        _tournamentWaitingTimeObj = pf::Ref<pf::SceneObject>(
            ZuObjectFinder::FindChild(tournament.Get(), "TournamentWaiting_Time"));
        if (_tournamentWaitingTimeObj)
            ZuObjectFinder::FindComponent(_tournamentWaitingTimeObj.Get(), "Label", _tournamentWaitingTimeLabel, false);
    }
    ZuObjectFinder::FindComponent(go, "TournamentInfo", _tournamentInfo, false);
    ZuObjectFinder::FindComponent(go, "TeamChat", _teamChat, false);
    if (_teamChat) _teamChat->Init();
    ZuObjectFinder::FindComponent(go, "YVLive", _yvLive, false);
    if (_yvLive) _yvLive->Init();
}

void ZuUIL_Lobby::_OnBegin() {
    // The dots start hidden so that none shows before UpdateRedDot has data for it.
    for (auto* dot : {&_technologyBtnRedDotObj, &_shopBtnRedDotObj, &_questBtnRedDotObj, &_mockTestBtnRedDotObj})
        SetActive(*dot, false);
    if (_ismpassBtn) _ismpassBtn->Init();
    if (HomeSocial()) HomeSocial()->ClearStatisticsRequestTimeTable();
    if (auto* expedition = dw::RoleOf<dw::LobbyExpedition>()) expedition->ClearStatisticsRequestTimeTable();
}

// The part makes no difference here: any change to this scene refreshes everything.
void ZuUIL_Lobby::_ChangeScene(ZuE_UI_PART /*iPartType*/) { UpdateData(); }

// The character's voice would otherwise go on sounding over the next scene.
void ZuUIL_Lobby::_CloseScene() { ZuSoundManager::Instance().StopSignatureSound(); }

// The subscription lasts only while the screen is enabled, and the returned id is kept because
// OnDisable needs it to unsubscribe. Changes of provider made in the meantime are picked up by
// UpdateData, which reads the current identity.
void ZuUIL_Lobby::OnEnable() {
    pf::Ref<ZuUIL_Lobby> self(this);
    _socialHandler = ZuSocialManager::Instance().AddOnUpdateSocial([self](AuthProvider provider) {
        if (self) self->UpdateGoogleBtn(static_cast<std::int32_t>(provider));
    });
}

void ZuUIL_Lobby::OnDisable() {
    // An id of 0 is valid and a negative one means not subscribed. Resetting it to -1 keeps a
    // second OnDisable from removing a handler twice.
    if (_socialHandler >= 0) ZuSocialManager::Instance().RemoveOnUpdateSocial(_socialHandler);
    _socialHandler = -1;
    // Hiding ends the screen's routines.
    _tournamentCountdown = false;
}

// ---------------------------------------------------------------- state

dw::IMatchingUI* ZuUIL_Lobby::MatchingUI() {
    // Null when the overlay is not there. IsWaiting then answers false, and the waiting button's
    // click does nothing.
    auto* global = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>();
    return global ? global->p_matchingUI() : nullptr;
}

// The flag goes unchanged to the overlay: the refreshes pass false, while the clicks that matching
// blocks and LobbyOpenEvent pass true.
bool ZuUIL_Lobby::IsWaiting(bool isShowPopup) {
    dw::IMatchingUI* matching = MatchingUI();
    return matching && matching->IsWaiting(isShowPopup);
}

// The drawn locks and the click handlers both ask here, so a button that looks locked also refuses
// the click. Change the rule here and nowhere else.
bool ZuUIL_Lobby::IsLockedLeague() {
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    return player.IsHerbivoreLeague() || player.IsAssigningLeague();
}

// Having no entered character counts as not dead, so the callers go on in that case.
bool ZuUIL_Lobby::IsEnteredCharacterDead() {
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    return entered && entered->IsDead();
}

void ZuUIL_Lobby::ShowOkBox(const std::string& key) {
    // Without a message box the text is dropped silently; callers return after this call either
    // way.
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
}

ZuUIL_LobbyCharacter* ZuUIL_Lobby::p_lobbyCharacter() const { return _lobbyCharacter.Get(); }

// ---------------------------------------------------------------- updates

void ZuUIL_Lobby::UpdateData() {
    if (_lobbyCharacter) _lobbyCharacter->UpdateEnterCharacter();
    UpdateGameReadyBtn();
    UpdateMockTestBtn();
    const auto& identity = ZuPlayerInfo::Get().p_userIdentity();
    // With no identity the provider is NONE, which hides the Google button.
    UpdateGoogleBtn(static_cast<std::int32_t>(identity ? identity->authProvider : AuthProvider::NONE));
    UpdateTournament();
    UpdateTeamChat();
    if (_ismpassBtn) _ismpassBtn->SetData();
    UpdateEventBanner();
    UpdateRedDot();
    ShowYVLive();
}

void ZuUIL_Lobby::UpdateGameReadyBtn() {
    // Read once, so that both buttons follow the same answer and exactly one of them is active.
    const bool waiting = IsWaiting(false);
    SetActive(_gameReadyBtnObj, !waiting);
    SetActive(_gameWaitingBtnObj, waiting);
}

void ZuUIL_Lobby::UpdateMockTestBtn() {
    if (!_mockTestBtnObj) return;
    const bool locked = IsLockedLeague();
    // When locked, the caption goes and the icon fades to 0.2, which leaves the lock as the main
    // thing to see. The button itself stays clickable, and its click explains the lock.
    SetChildLabel(_mockTestBtnObj.Get(), locked ? std::string() : LocalizationDB::Label("모의실험"));
    if (auto* icon = ZuObjectFinder::FindComponent<pf::ui::Sprite>(_mockTestBtnObj.Get(), "Sprite_Icon", false))
        icon->SetAlpha(locked ? 0.2f : 1.0f);
    if (pf::SceneObject* lock = ZuObjectFinder::FindChild(_mockTestBtnObj.Get(), "Sprite_Lock"))
        lock->SetActive(locked);
}

void ZuUIL_Lobby::UpdateGoogleBtn(std::int32_t authProvider) {
    const auto provider = static_cast<AuthProvider>(authProvider);
    ZuLogger::DebugHighlight("[google btn] authProvider = " + PfEnumTable(provider).ToString(provider));
    SetActive(_googleBtnObj, provider == AuthProvider::GOOGLE);
}

void ZuUIL_Lobby::UpdateTeamChat() {
    // Needs all three: team mode, matching in progress and company in the room. A user list of 1
    // keeps the button hidden, and 2 is the first size that shows it.
    const bool show = ZuPlayerInfo::Get().p_PlayMode == PlayMode::TEAM && IsWaiting(false) &&
                      ZuNetworkManager::Instance().p_teamRoomUserList().size() > 1;
    SetActive(_teamChatBtnObj, show);
    if (!_teamChat) return;
    // The chat's data is refreshed only when it can be opened, but the chat is closed in either
    // case, so a refresh never leaves it standing open.
    if (show) _teamChat->UpdateData();
    _teamChat->Close();
}

void ZuUIL_Lobby::UpdateTournament() {
    const bool locked = IsLockedLeague();
    // The countdown text is hidden first; only the routine brings it back, once its last stretch
    // begins.
    SetActive(_tournamentWaitingTimeObj, false);
    if (!locked && HomeEvents() && HomeEvents()->IsTournamentEnd()) {
        // This ends every routine of the screen, so repeated updates cannot leave two countdowns
        // running. A routine added later for another purpose would be stopped here as well.
        StopAllRoutines();
        _tournamentCountdown = false;
        const double remain = HomeEvents()->GetTournamentRemainTimeForOpen();
        // The flag is set before the start because a routine with no time left clears it itself;
        // setting it afterwards could overwrite that and report a countdown that is already over.
        _tournamentCountdown = true;
        if (!StartRoutine(UpdateTournmanetTime(static_cast<int>(remain)), "UpdateTournmanetTime"))
            _tournamentCountdown = false;
    }
    // While a tournament match is being waited for, the info panel is shown and the lock is left
    // as it was. In every other state the panel is hidden and the lock follows the league.
    if (ZuPlayerInfo::Get().p_PlayMode == PlayMode::TOURNURMENT && IsWaiting(false)) {
        if (_tournamentInfo) {
            _tournamentInfo->gameObject()->SetActive(true);
            _tournamentInfo->SetData(HomeEvents() ? HomeEvents()->TournamentSelectedMode() : std::int32_t{0});
        }
    } else {
        if (_tournamentInfo) _tournamentInfo->gameObject()->SetActive(false);
        SetActive(_tournamentLockObj, locked);
    }
}

// Waits out the time until the tournament opens in two stretches: one long wait with the text
// hidden, then a count by the second. With 30 seconds more than TOURNAMENT_COUNTDOWN_SECONDS it
// sleeps for 30, then counts from the limit.
pf::Routine ZuUIL_Lobby::UpdateTournmanetTime(int seconds) {
    if (seconds > TOURNAMENT_COUNTDOWN_SECONDS) {
        co_await pf::WaitForSeconds(static_cast<float>(seconds - TOURNAMENT_COUNTDOWN_SECONDS));
        seconds = TOURNAMENT_COUNTDOWN_SECONDS;
    }
    SetActive(_tournamentWaitingTimeObj, true);
    for (;;) {
        // A start value of 0 or less comes straight here and requests the summary without a wait.
        // From 2 the loop shows 2, then 1, and arrives here after two seconds.
        if (seconds < 1) {
            _tournamentCountdown = false;
            // The routine is finished before the reply comes, and the screen may be gone by then.
            // If it is still there, UpdateTournament judges the new state and may start another
            // countdown.
            pf::Ref<ZuUIL_Lobby> self(this);
            if (HomeEvents())
                HomeEvents()->RequestTournamentSummary([self](bool /*hasSummary*/) {
                    if (self) self->UpdateTournament();
                });
            co_return;
        }
        if (_tournamentWaitingTimeLabel)
            _tournamentWaitingTimeLabel->SetText(LocalizationDB::StringFormat(
                "TOURNAMENT_02_2", ZuTimer::GetTimeToString_AutoUseTwoUnit(seconds, false)));
        co_await pf::WaitForSeconds(1.0f);
        --seconds;
    }
}

// Both values are minutes. Progress 90 of 1500 reads "01(h):30(m) / 25(h)", and a maximum below 1
// reads as complete whatever the progress is.
std::string ZuUIL_Lobby::SpecialQuestText(std::int32_t questProgress, std::int32_t questMaxProgress) {
    if (questMaxProgress < 1) return LocalizationDB::Label("CUMULATIVE_PLAYTIME_COMPLETE");
    // Whole hours: a quest of a day or more reads 25(h), not 01(h).
    auto hoursAndMinutes = [](std::int32_t minutes, bool dropZeroMinutes) {
        const long long hours = minutes / 60;
        const long long rest = minutes % 60;
        std::string text = TwoDigits(hours) + "(h)";
        // Only the maximum drops its zero minutes: 120 reads "02(h):00(m)" as progress but "02(h)"
        // as the goal.
        if (!(dropZeroMinutes && rest == 0)) text += ":" + TwoDigits(rest) + "(m)";
        return text;
    };
    return hoursAndMinutes(questProgress, false) + " / " + hoursAndMinutes(questMaxProgress, true);
}

void ZuUIL_Lobby::UpdateSpecialQuestUI() {
    const ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // The button is hidden as well as shown here, so a quest that has ended disappears at the next
    // call.
    SetActive(_goSpecialQuestUI, player.isSpecialQuest);
    if (!player.isSpecialQuest || !_goSpecialQuestUI) return;
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(_goSpecialQuestUI.Get(), "Lable_time", false))
        label->SetText(SpecialQuestText(player.questProgress, player.questMaxProgress));
}

void ZuUIL_Lobby::UpdateEventBanner() {
    using Info = dw::LobbyHooks::HomeBannerInfo;
    // The list is built anew on each call, in the order the strip receives it. An entry holds the
    // kind, the product name or 0, the index of its record or -1, and the expiry if there is one.
    std::vector<Info> banners;
    if (HomeShop())
        for (const auto& pack : HomeShop()->GetNewCharacterPackageList())
            if (!pack.purchased) banners.push_back(Info{Product, pack.productName, -1, std::nullopt});
    for (const auto& pack : OfferedPromotionPacks())
        banners.push_back(Info{Product, pack.productName, -1, std::nullopt});
    // An index of 0 or more proves that the records exist, so the dereference needs no further
    // test.
    if (const int index = FirstIapRecordIndex(); index >= 0)
        banners.push_back(Info{FIRST_IAP, 0, index, (*ZuPlayerInfo::Get().p_attendanceEventRecords)[index].expireDtm});
    for (int index : ProgressPickUpEventIndices()) banners.push_back(Info{CONFIRMED_PICK_UP, 0, index, std::nullopt});
    if (auto expire = GemAccumulateEventExpiry(false)) banners.push_back(Info{GEM_ACCUMULATE_EVENT, 0, -1, expire});
    if (auto expire = HomeEvents() ? HomeEvents()->GetVoteMiniBannerExpireTime() : std::nullopt)
        banners.push_back(Info{VOTE, 0, -1, expire});

    // The strip is the events feature's; without it there is nothing to make.
    const auto& setData = Hooks().eventBannerViewerSetData;
    // Created once and reused by later updates. If CreateUI gives nothing, the reference stays
    // empty and the next update tries again.
    if (setData && !_eventBannerViewer && _tbLeftButton) {
        _eventBannerViewer =
            pf::Ref<pf::SceneObject>(ZuUIManager::Instance().CreateUI(_tbLeftButton.Get(), "UIL_EventBannerViewer"));
    }
    if (setData && _eventBannerViewer) setData(*_eventBannerViewer, banners);
    // The strip may have just joined the table, so the column is laid out again after it.
    if (_tbLeftButton)
        if (auto* table = _tbLeftButton->GetComponent<pf::ui::Table>()) table->Reposition();
}

void ZuUIL_Lobby::UpdateEventPopup() {
    using Info = dw::LobbyHooks::HomePopupInfo;
    std::vector<Info> popups;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // The map is kept in ZuPlayerInfo and so outlasts this screen; it is made here on first use.
    if (!player.p_needShowEventBannerPopup) player.p_needShowEventBannerPopup.emplace();
    auto& needShow = *player.p_needShowEventBannerPopup;
    for (const auto& pack : OfferedPromotionPacks()) {
        if (!pack.useDimdPopup) continue;
        // try_emplace keeps an entry that already exists: a new pack starts at true, while one set
        // to false stays false and is passed over.
        const auto name = static_cast<Duskwarden::Model::ProductName>(pack.productName);
        // Showing the page sets the entry false: each pack is offered once a sign-in.
        const bool show = needShow.try_emplace(name, true).first->second;
        if (show) popups.push_back(Info{Product, pack.productName, std::nullopt});
    }
    // The day is only compared here, not stored. Any other date lets the popup through, even an
    // earlier one after the clock was set back.
    const std::string today = LocalToday();
    ZuUserConfig& config = ZuUserConfig::Instance();
    // The records are tested first because the expiry is read from them below.
    if (player.p_attendanceEventRecords && UsesDimdPopup(FIRST_IAP) &&
        config.GetLatestShownFirstIAPEventDay() != today) {
        if (const int index = FirstIapRecordIndex(); index >= 0)
            popups.push_back(Info{FIRST_IAP, 0, (*player.p_attendanceEventRecords)[index].expireDtm});
    }
    if (auto expire = GemAccumulateEventExpiry(true);
        expire && UsesDimdPopup(GEM_ACCUMULATE_EVENT) && config.GetLatestShowGemAccumulateEventDay() != today)
        popups.push_back(Info{GEM_ACCUMULATE_EVENT, 0, expire});
    // An empty list is not handed over, so the popup page is not called without content.
    if (!popups.empty()) Call(Hooks().eventBannerPopupViewerSetData, popups);
}

void ZuUIL_Lobby::UpdateRedDot() {
    // Only the technology dot waits for the server; it keeps its last state until the reply and
    // then shows if the remaining time is below 1. The other dots are set at once.
    pf::Ref<ZuUIL_Lobby> self(this);
    UserApi::RequestFreeVpRouletteTime([self](const UserApi::FreeVpRouletteTimeResult& result) {
        if (self) SetActive(self->_technologyBtnRedDotObj, result.remainTime < 1);
    });
    SetActive(_shopBtnRedDotObj, false);
    SetActive(_questBtnRedDotObj, ZuRedDotChecker::IsNeed_Lobby_Quest());
    SetActive(_mockTestBtnRedDotObj, ZuRedDotChecker::IsNeed_Lobby_MockTest());
}

void ZuUIL_Lobby::ShowYVLive() {
    if (_yvLive) _yvLive->Show();
}

void ZuUIL_Lobby::CheckServerMatchingStatus(Callback callback) {
    // The callback may run before this method returns, when nobody is waiting, or later, after the
    // server check. Callers must not count on either order. An empty one is skipped on the direct
    // path.
    if (IsWaiting(false)) {
        LobbyApi::RequestCheckRunningBattle(std::move(callback));
        return;
    }
    if (callback) callback();
}

// ---------------------------------------------------------------- opening

void ZuUIL_Lobby::LobbyOpenEvent() {
    if (auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar())
            if (ZuUIL_BuffUI* buffs = bar->p_buffUI()) buffs->SetData();
    if (_lobbyCharacter) _lobbyCharacter->UpdateEnterCharacter();
    // While matching is in progress the opening ends here: no popups, no ban button update, no
    // word to the tutorial, no fade and no voice. The buffs and the character above are refreshed
    // regardless.
    if (IsWaiting(true)) return;
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    // On the first visit the notice comes first and the event popups follow from its closing, so
    // they are not offered here as well. Later visits offer them directly.
    if (player.isFirstLobby) {
        // The notice's closing chain offers the event popups (CheckLobbyEventPopup).
        if (auto* notice = ZuUIPopupManager::Instance().p_notice<ZuUIPopup>()) {
            notice->SetData(std::any{});
        } else {
            // Without the notice nothing would ever end the login-time events,
            // and the lobby's guides wait for that end: go on as its closing would.
            ZuLogger::LogWarning("[ZuUIL_Lobby] no notice popup; the login-time events go on without it");
            player.CheckRewardAsset();
        }
    } else {
        UpdateEventPopup();
    }
    if (_ismpassBtn) _ismpassBtn->SetData();
    SetActive(_goBtnBan, player.p_isExsitBanCharacter || player.p_isExsitBanMode);
    // The ban button has just been shown or hidden, so the column is laid out again to fit.
    if (_tbLeftButton)
        if (auto* table = _tbLeftButton->GetComponent<pf::ui::Table>()) table->Reposition();
    if (auto* tutorial = dw::RoleOf<dw::LobbyTutorial>()) tutorial->SetFinishLobbyLoad(true);
    const auto& identity = player.p_userIdentity();
    // The setting is only ever switched on here; signing in with another provider does not clear
    // it.
    if (identity &&
        (identity->authProvider == AuthProvider::MOBTECH_QQ || identity->authProvider == AuthProvider::MOBTECH_SMS))
        ZuUserConfig::Instance().SetExistTransferAccountAuth(true);
    UpdateSpecialQuestUI();

    pf::Ref<ZuUIL_Lobby> self(this);
    // What has to wait until the screen is visible. The loop counter is reset before the voice
    // call because PlayLobbyCharacterVoice uses it to limit its repeats, and it is reset even if
    // this screen is gone.
    auto uncovered = [self] {
        ZuLoopService::Instance().InitLoop(0, 3);
        if (self) self->PlayLobbyCharacterVoice();
    };
    // Without a fade screen nothing would call the follow-up later, so it runs at once.
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeIn(0.3f, 0.2f, std::move(uncovered));
    else
        uncovered();
}

// Plays the entered character's lobby voice if the player's level with that character is high
// enough. If the level is not known yet, it requests the character's details and calls itself
// again from the reply, within the limit of ZuLoopService.
void ZuUIL_Lobby::PlayLobbyCharacterVoice() {
    const auto& entered = ZuPlayerInfo::Get().p_enterCharacter;
    // The flag is set only when a voice has really been started, so an attempt that ended early
    // can succeed at a later opening, while a played voice is not repeated.
    if (_playCharcterVoice || !entered) return;
    const int code = entered->characterClass;
    int trustLevel = 0;
    // trustLevel is meaningful only after TryGetVoiceTrustLevel succeeds, so a failure of either
    // check ends the attempt before it is read.
    if (!ZuSoundManager::Instance().IsExistsSignatureType(code, ZuE_SIGNATURE_VOICE_TYPE::LOBBY) ||
        !ZuCharacterVoiceManager::Instance().TryGetVoiceTrustLevel(entered->GetCharacterClassType(),
                                                                   ZuE_SIGNATURE_VOICE_TYPE::LOBBY, trustLevel))
        return;
    auto* characters = dw::RoleOf<dw::LobbyCharacters>();
    const auto growth = static_cast<std::int32_t>(ZuScript::GameDB::ZuE_SignatureType::C_GROWTH);
    // Empty means the level is unknown, which also covers a missing role; that is a different case
    // from a known level that is too low.
    const std::optional<std::int32_t> level =
        characters ? characters->TryGetCharacterSignature(growth) : std::nullopt;
    if (level) {
        // A known level ends the matter without a request: with 3 needed, 2 stays silent and 3
        // plays.
        if (*level < trustLevel) return;
        _playCharcterVoice = true;
        ZuSoundManager::Instance().StopSignatureSound();
        ZuSoundManager::Instance().PlaySignatureSound(code, ZuE_SIGNATURE_VOICE_TYPE::LOBBY);
        return;
    }
    // This bounds the request loop. Without it, a level that stays unknown after each reply would
    // be requested without end.
    if (!ZuLoopService::Instance().DoIncrease()) return;
    pf::Ref<ZuUIL_Lobby> self(this);
    // The reply's content is not used; the second call looks up the level again. It also reads the
    // entered character anew, so a change made in the meantime is respected.
    CharacterApi::RequestCharacterInfo(code, [self](const CharacterDetailInfoResult&) {
        if (self) self->PlayLobbyCharacterVoice();
    });
}

// ---------------------------------------------------------------- clicks

void ZuUIL_Lobby::OnClick_Btn_MockTest() {
    // The locked button still takes clicks, so the same rule that draws the lock is checked again
    // here.
    if (IsLockedLeague()) {
        ShowOkBox(CARNIVORE_ONLY_KEY);
        return;
    }
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_MockTest, ZuE_UI_PART::None);
}

void ZuUIL_Lobby::OnClick_Btn_GameReady() {
    // Matching is checked before the character's state, so a waiting player is stopped there and
    // does not get the message about a dead character.
    if (IsWaiting(true)) return;
    if (IsEnteredCharacterDead()) {
        ShowOkBox(DEAD_CHARACTER_KEY);
        return;
    }
    // The request is only started here; the scene changes without waiting for the answer.
    BattleApi::RequestPingServerList();
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_GameReady, ZuE_UI_PART::L_GameReady_MultiPlay);
}

void ZuUIL_Lobby::OnClick_Btn_GameWaiting() {
    // The matching overlay asks whether to stop.
    if (auto* matching = dynamic_cast<ZuUIL_MatchingUI*>(MatchingUI())) matching->OnClickStopWaitingMatching();
}

void ZuUIL_Lobby::OnClick_Btn_Google() {
    if (IsWaiting(true)) return;
    // The check comes before the server call, so other platforms get the message and send nothing.
    if (!pf::Application::IsMobilePlatform()) {
        ShowOkBox(MOBILE_ONLY_KEY);
        return;
    }
    // What the account link should lead to is not settled: the follow-up is empty.
    CheckServerMatchingStatus({});
}

void ZuUIL_Lobby::OnClick_Btn_Ban() {
    if (auto* ban = ZuUIPopupManager::Instance().p_ban<ZuUIPopup>()) ban->SetData(std::any{});
}

void ZuUIL_Lobby::OnClick_Btn_Codex() {
    if (IsWaiting(true)) return;
    if (auto* codex = ZuUIPopupManager::Instance().p_codex<ZuUIPopup>()) codex->SetData(std::any{});
}

void ZuUIL_Lobby::OnClick_Btn_SpecialQuest() {
    if (auto* tip = ZuUIManager::Instance().p_tooltipBox())
        tip->ShowMessageFromGameText("CUMULATIVE_PLAYTIME_DES", _goSpecialQuestUI.Get(), E_DIRECTION::TopRight, 0.f,
                                     0.f);
}

void ZuUIL_Lobby::OnClick_Btn_Tournament() {
    pf::Ref<ZuUIL_Lobby> self(this);
    // Nothing is checked at the click itself. EnterTournament runs from the callback, and so
    // judges the character and the league as they are when the server has answered.
    ZuNetworkManager::Instance().CheckServerEnable([self] {
        if (self) self->EnterTournament();
    });
}

void ZuUIL_Lobby::EnterTournament() {
    if (IsEnteredCharacterDead()) {
        ShowOkBox(DEAD_CHARACTER_KEY);
        return;
    }
    if (IsLockedLeague()) {
        ShowOkBox("TOURNAMENT_SP_01");
        return;
    }
    pf::Ref<ZuUIL_Lobby> self(this);
    // Two answers are needed in turn: first that the mode is open, then that a summary exists. A
    // closed mode ends the entry with a log line.
    ZuNetworkManager::Instance().CheckModeEnable(PlayMode::TOURNURMENT, [self](bool enterable) {
        if (!enterable) {
            ZuLogger::DebugHighlight("[Lobby_Container_Main.OnClick_Btn_Tournament] is not enterable.");
            return;
        }
        if (HomeEvents())
            HomeEvents()->RequestTournamentSummary([self](bool hasSummary) {
                // The scene change does not need this screen and goes ahead even if it is gone;
                // only the error message depends on it.
                if (hasSummary)
                    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Tournament, ZuE_UI_PART::None);
                else if (self)
                    self->ShowOkBox("TOURNAMENT_EXCEPTION_ERROR_01");
            });
    });
}
