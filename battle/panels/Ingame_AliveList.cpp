/*
 * Shows the players of the match as a popup list, one row each, with a mute button per row, a
 * reconnaissance button and a header for either team scores or the survivor count. The rows are
 * created once and reused: each refresh sorts the players, fills the first rows and hides the
 * rest. Data comes from the running session's game and player contexts, and session events trigger
 * the refreshes. Rows listen for mute changes and the list for player and score changes, so both
 * unsubscribe when they go away. Mute and reconnaissance requests go out through the socket
 * facade.
 */
#include "battle/panels/Ingame_AliveList.h"

#include <algorithm>
#include <tuple>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/PanelParts.h"
#include "battle/panels/ResultDetailItem.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/config/GlobalConfig.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/EnemyRecords.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"

using namespace Duskwarden::Model;

namespace {

constexpr int kAliveListPanelDepth = 20;
// Depth of the reconnaissance button; its label and the rows' mute buttons sit one higher, at 6.
constexpr int kAliveListDepth = 5;
constexpr float kAliveListTopY = 270.f;
constexpr float kAliveRowHeight = 56.f;
constexpr float kAliveMuteX = 420.f;
constexpr float kAliveButtonY = -310.f;
// MuteChat takes one of these two values; OnClickMute picks the one opposite to the present state.
constexpr int kMute = 1;
constexpr int kUnmute = 2;
// Below this many seconds a meeting was "a moment ago".
constexpr std::int64_t kMinute = 60;

bool IsTeamMode(int mode) { return PlayModeExtension::IsTeamMode(static_cast<PlayMode>(mode)); }

// Null without a session or while the session has no game, so callers test the result.
GameContext* Game() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

PlayerContext* AliveListPlayer() {
    Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// Null when there is no game or when the game is not a team game.
TeamGameContext* TeamGame() { return dynamic_cast<TeamGameContext*>(Game()); }

// Without a player nobody counts as muted.
bool IsMuted(const std::string& nick) {
    const PlayerContext* player = AliveListPlayer();
    return player && player->IsMuteUser(nick);
}

// Index 0 gives "UserListInfo_01" and index 9 "UserListInfo_10"; the names must match those
// BuildTree gives the rows.
std::string RowPath(int index) { return pf::Format("ListScroll/Grid/UserListInfo_{0:00}", index + 1); }

} // namespace

using dw::parts::At;
using dw::parts::ObjectAt;
using dw::parts::SetActive;

// --- AliveListItem ---

void AliveListItem::BuildRow(pf::SceneObject& row) {
    // The base row comes first; the parts added after it are those Init looks up by the same
    // names.
    PlayerListItem::BuildRow(row);
    pf::CreateChild(row, "tagSlayer", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* icon = pf::CreateChild(row, "Mute_Icon", pf::TemplateRoot::UI);
    icon->transform()->SetLocalPosition({kAliveMuteX, 0.f, 0.f});
    icon->AddComponent<pf::ui::Sprite>();
    BuildButton(*icon, "Mute_Button", 0.f, 0.f, 80, 48, kAliveListDepth + 1);
    pf::CreateChild(row, "Label_Time", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    row.AddComponent<AliveListItem>();
}

void AliveListItem::Init() {
    PlayerListItem::Init();
    // SetInfo calls Init on every refresh; the flag keeps the lookup, the click callback and the
    // subscription to a single time.
    if (rowFound) return;
    rowFound = true;
    pf::Transform* root = transform();
    tagSlayer = ObjectAt(root, "tagSlayer");
    muteIcon = At<pf::ui::Sprite>(root, "Mute_Icon");
    muteButton = At<OvikTweenButton>(root, "Mute_Icon/Mute_Button");
    lbLastTime = At<pf::ui::Label>(root, "Label_Time");
    currentNick.clear();
    if (OvikTweenButton* button = muteButton.Get()) button->SetClickCallback(pf::ui::EventDelegate([this] { OnClickMute(); }));
    // Subscribed with this as the key, which OnDestroy uses to remove it again; otherwise the
    // event would still call a destroyed row.
    if (Ingame* session = Ingame::inst()) session->eventManager->OnMuteUpdate.Subscribe(this, [this] { MuteUpdate(); });
}

void AliveListItem::OnDestroy() {
    if (Ingame* session = Ingame::inst()) session->eventManager->OnMuteUpdate.UnsubscribeAll(this);
}

void AliveListItem::InitConfig() {
    PlayerListItem::InitConfig();
    if (pf::ui::Label* label = lbLastTime.Get()) label->SetColor32(GlobalConfig::color32_AliveList_Init);
}

void AliveListItem::SetInfo(const EnemyInfomation* enemy) {
    // Makes the row usable even if it is filled before anything else has initialised it.
    Init();
    PlayerListItem::SetInfo(enemy);
    // The base class still gets the null player; the parts of this class then keep what they
    // showed.
    if (!enemy) return;
    SetMuteButton(enemy->userNickname, SessionMode());
    SetLabelMeetInfo(enemy->userNickname, enemy->GetLastTime(), ShowMap, enemy->Dead);
    SetSlayer(enemy->isSlayer);
}

void AliveListItem::SetMuteButton(const std::string& nick, int mode) {
    // Team games have no muting from this list: icon and button are hidden and the nickname is not
    // taken over.
    if (IsTeamMode(mode)) {
        if (pf::ui::Sprite* icon = muteIcon.Get()) icon->gameObject()->SetActive(false);
        if (OvikTweenButton* button = muteButton.Get()) button->gameObject()->SetActive(false);
        return;
    }
    if (nick != currentNick) currentNick = nick;
    // Runs even for an unchanged nickname, as the mute state may have changed since the last
    // refresh.
    MuteUpdate();
}

void AliveListItem::OnClickMute() {
    if (currentNick.empty()) return;
    // Only sends the request. The row changes its look when OnMuteUpdate fires and MuteUpdate
    // reads the new state.
    if (Ingame_Socket* facade = Ingame_Socket::instance())
        facade->MuteChat(currentNick, IsMuted(currentNick) ? kUnmute : kMute);
}

// The event names no player, so each row that hears it checks its own nickname again.
void AliveListItem::MuteUpdate() {
    const bool muted = IsMuted(currentNick);
    if (OvikTweenButton* button = muteButton.Get()) {
        button->GrayScale(muted);
        button->transform()->SetLocalEulerAngles({0.f, 0.f, muted ? 180.f : 0.f});
    }
    if (pf::ui::Sprite* icon = muteIcon.Get()) icon->SetSpriteName(muted ? MuteOffSprite : MuteOnSprite);
}

// Chooses the text beside a player by the first case that fits: nothing for the dead, the
// never-met text without an area, the bare area for the player and teammates, and otherwise the
// age of the last meeting with the area.
void AliveListItem::SetLabelMeetInfo(const std::string& nickName, std::int64_t seconds, const std::string& areaName,
                                     bool isDead) {
    pf::ui::Label* label = lbLastTime.Get();
    if (!label) return;
    const auto text = [&]() -> std::string {
        if (isDead) return {};
        // The area can also arrive as the literal text "null", which counts as no area.
        if (areaName.empty() || areaName == "null") return LocalizationDB::Dynamic("만난적없음");
        const PlayerContext* player = AliveListPlayer();
        if (player && nickName == player->GetMyNickname()) return areaName;
        // Only teammates leave here; an opponent in a team game falls through to the meeting time
        // below.
        if (IsTeamMode(SessionMode())) {
            const TeamGameContext* teamGame = TeamGame();
            if (!teamGame) return {};
            if (teamGame->IsMyTeamPlayer(nickName)) return areaName;
        }
        // Both formats get the same arguments, so the area is {1} in each even though this one
        // leaves the seconds out.
        if (seconds < kMinute) return LocalizationDB::StringFormat("조금전 [{1}]", seconds, areaName);
        // Whole minutes, rounded down: 60 to 119 seconds give 1, and 150 seconds give 2. The check
        // above means 0 is never shown.
        return LocalizationDB::StringFormat("{0}분전 [{1}]", seconds / kMinute, areaName);
    };
    label->SetText(text());
}

// The slayer tag belongs to team games; in other modes it stays hidden even for a slayer.
void AliveListItem::SetSlayer(bool isOn) { SetActive(tagSlayer, isOn && IsTeamMode(SessionMode())); }

// Switches the whole row between its living and dead look. Both directions set each colour again,
// since a reused row may have shown a dead player before.
void AliveListItem::SetAliveList(bool isDead) {
    const pf::Color32 labels = isDead ? GlobalConfig::color32_AliveList_1 : GlobalConfig::color32_AliveList_Init;
    for (const auto* label : {&UserName, &UserLevel, &KillCount, &deadCount, &assistCount, &lbLastTime})
        if (pf::ui::Label* live = label->Get()) live->SetColor32(labels);
    if (pf::ui::TextureWidget* picture = Img.Get())
        picture->SetColor32(isDead ? GlobalConfig::color32_AliveList_1 : GlobalConfig::color32_AliveList_Init);
    if (pf::ui::Sprite* bg = Img_BG.Get())
        bg->SetColor32(isDead ? GlobalConfig::color32_AliveList_2 : GlobalConfig::color32_AliveList_Init);
    if (isDead)
        if (pf::ui::Label* label = lbLastTime.Get()) label->SetText({});
    // Looks only at isDead, not at the mode, so in a team game SetMuteButton must run after this
    // to keep the icon hidden.
    if (pf::ui::Sprite* icon = muteIcon.Get()) icon->gameObject()->SetActive(!isDead);
    SetPotentialGray(isDead);
}

void AliveListItem::ChangeItemTexture(int index, const FieldItem* item) {
    if (!item) return;
    ResultDetailItem* cell = Equipment(index);
    // Called for an item the cell already shows, this does nothing, which saves the table lookup
    // and the new texture.
    if (!cell || cell->GetItemCode() == item->item) return;
    const ItemDB* items = GameDB::item();
    const ::ItemData* row = nullptr;
    if (items) items->TryFind(item->item, row);
    // The row is still null when the table is not there or has no such code, and the cell is then
    // set with null.
    cell->Set(row);
}

// --- Ingame_AliveList ---

void Ingame_AliveList::BuildTemplate(pf::SceneObject& root) {
    // BuildTree makes only the panel and its children; the list component and the inactive start
    // are added here.
    BuildTree(root);
    root.AddComponent<Ingame_AliveList>();
    root.SetActive(false);
}

void Ingame_AliveList::BuildTree(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // A popup over the HUD: the survivors one row each down the screen's
    // middle, each row's mute button at its right end, the reconnaissance
    // button under the list.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    panel->SetAlpha(0.f);
    panel->SetDepth(kAliveListPanelDepth);
    pf::SceneObject* scroll = pf::CreateChild(root, "ListScroll", TemplateRoot::UI);
    scroll->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    pf::SceneObject* grid = dw::templates::Place(*scroll, "Grid", 0.f, kAliveListTopY, TemplateRoot::UI);
    auto* layout = grid->AddComponent<pf::ui::Grid>();
    layout->arrangement = pf::ui::Grid::Arrangement::Vertical;
    layout->cellHeight = kAliveRowHeight;
    // The rows are placed by the same step the grid uses: row 0 at 0, row 3 at -168 below the
    // grid's origin.
    for (int i = 0; i < MAX_USER_LIST; ++i)
        AliveListItem::BuildRow(*dw::templates::Place(*grid, pf::Format("UserListInfo_{0:00}", i + 1).c_str(), 0.f,
                                                      -kAliveRowHeight * static_cast<float>(i), TemplateRoot::UI));
    pf::SceneObject* recon =
        PlayerListItem::BuildButton(root, "Btn_Reconnoiter", 0.f, kAliveButtonY, 200, 70, kAliveListDepth);
    pf::CreateChild(*recon, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>()->SetDepth(kAliveListDepth + 1);
    pf::SceneObject* top = pf::CreateChild(root, "bg_top", TemplateRoot::UI);
    pf::SceneObject* teamHeader = pf::CreateChild(*top, "team", TemplateRoot::UI);
    pf::CreateChild(*teamHeader, "myTeamScore", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*teamHeader, "otherTeamScore", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* classicHeader = pf::CreateChild(*top, "classic", TemplateRoot::UI);
    pf::CreateChild(*classicHeader, "aliveCount", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

void Ingame_AliveList::_OnCreate() {
    SetOption(Options::Closable);
    pf::Transform* root = transform();
    ScrollPanel = At<pf::ui::ScrollView>(root, "ListScroll");
    reconButton = At<OvikTweenButton>(root, "Btn_Reconnoiter");
    reconLabel = At<pf::ui::Label>(root, "Btn_Reconnoiter/Label");
    if (OvikTweenButton* button = reconButton.Get()) button->SetClickCallback(pf::ui::EventDelegate([this] { OnClickReconnoiter(); }));
    UserListInfo.clear();
    for (int i = 0; i < MAX_USER_LIST; ++i) {
        pf::Ref<AliveListItem> row = At<AliveListItem>(root, RowPath(i));
        if (AliveListItem* live = row.Get()) {
            // Initialised before its object is switched off, so even a row that has not been shown
            // yet has its parts and its mute subscription.
            live->Init();
            live->GetParent()->SetActive(false);
        }
        // A row that was not found is stored as an empty Ref, so that index k still means row k in
        // SetAllInfo.
        UserListInfo.push_back(row);
    }
    team = ObjectAt(root, "bg_top/team");
    myTeamScore = At<pf::ui::Label>(root, "bg_top/team/myTeamScore");
    otherTeamScore = At<pf::ui::Label>(root, "bg_top/team/otherTeamScore");
    classic = ObjectAt(root, "bg_top/classic");
    aliveCount = At<pf::ui::Label>(root, "bg_top/classic/aliveCount");
}

void Ingame_AliveList::OnInit() {
    const PlayerContext* player = AliveListPlayer();
    // Without a player the count is 0, which also switches the button off.
    UpdateReconButton(player ? player->fieldCharacter->reconCount : 0);
    // Fills the list from the present state; the events subscribed below only report later
    // changes.
    AutoUpdateUI();
    if (Ingame* session = Ingame::inst()) {
        session->eventManager->OnEnemyUpdated.Subscribe(this, [this] { AutoUpdateInOpen(); });
        session->eventManager->OnUpdateTeamScore.Subscribe(
            this, [this](int mine, int other) { UpdateTeamScore(mine, other); });
    }
    const GameContext* game = Game();
    const bool teamMode = game && IsTeamMode(game->mode);
    // Exactly one header is on; without a game it is the classic one.
    SetActive(team, teamMode);
    SetActive(classic, !teamMode);
}

void Ingame_AliveList::OnOpen() {
    // Player updates are skipped while the list is hidden, so it has to catch up here.
    AutoUpdateUI();
    const GameContext* game = Game();
    if (!game || !IsTeamMode(game->mode)) return;
    // The score event only brings changes, so the present scores are read from the game on
    // opening.
    if (const TeamGameContext* teamGame = TeamGame()) UpdateTeamScore(teamGame->GetMyTeamScore(), teamGame->GetOtherTeamScore());
}

void Ingame_AliveList::_OnRemove() {
    if (Ingame* session = Ingame::inst()) {
        session->eventManager->OnEnemyUpdated.UnsubscribeAll(this);
        session->eventManager->OnUpdateTeamScore.UnsubscribeAll(this);
    }
}

void Ingame_AliveList::AutoUpdateUI() {
    const GameContext* game = Game();
    // With no players known yet the rows and the count stay as they are instead of being emptied.
    if (!game || game->allEnemyInfos.enemyInfos().empty()) return;
    SetAllInfo(game->allEnemyInfos.GetEnemies(!IsTeamMode(game->mode)));
    UpdateAliveCount(game->GetAliveCount());
}

void Ingame_AliveList::AutoUpdateInOpen() {
    // Spares the sorting and filling of rows nobody sees; OnOpen makes up for it.
    if (gameObject()->ActiveInHierarchy()) AutoUpdateUI();
}

// Negative when x belongs above y, positive when below and 0 when they tie.
int Ingame_AliveList::CompareEnemy(const EnemyInfomation& x, const EnemyInfomation& y) {
    // One sort key per player, compared in order: a strict weak order.
    const GameContext* game = Game();
    const bool teamMode = game && IsTeamMode(game->mode);
    // Stays null outside team games, which makes the first part of the key 0 for everybody there.
    const TeamGameContext* teamGame = teamMode ? TeamGame() : nullptr;
    const PlayerContext* player = AliveListPlayer();
    const std::string me = player ? player->GetMyNickname() : std::string();
    const auto key = [&](const EnemyInfomation& e) {
        const int otherTeam = teamGame && !teamGame->IsSameTeam(e.teamNumber) ? 1 : 0;
        // In a team game the player leads the own team even when dead, as this part is compared
        // before the dead flag.
        const int notMe = teamMode && e.userNickname != me ? 1 : 0;
        const int dead = e.Dead ? 1 : 0;
        // Smaller sorts higher. In a classic game, players met 30 and 90 seconds ago get
        // (0,0,0,30) and (0,0,0,90), and a dead one gets (0,0,1,0) and comes last. The dead all
        // carry time 0, so among themselves they tie.
        return std::make_tuple(otherTeam, notMe, dead, e.Dead ? std::int64_t{0} : e.GetLastTime());
    };
    const auto kx = key(x);
    const auto ky = key(y);
    return kx < ky ? -1 : (ky < kx ? 1 : 0);
}

void Ingame_AliveList::SetAllInfo(std::vector<const EnemyInfomation*> players) {
    // Stable, so tied players keep the order they came in and do not swap places between refreshes
    // with the same input.
    std::stable_sort(players.begin(), players.end(), [](const EnemyInfomation* x, const EnemyInfomation* y) {
        return CompareEnemy(*x, *y) < 0;
    });
    for (int k = 0; k < MAX_USER_LIST; ++k) {
        AliveListItem* row = UserListInfo.size() > static_cast<std::size_t>(k) ? UserListInfo[k].Get() : nullptr;
        if (!row) continue;
        // With three players rows 0 to 2 are shown and the rest hidden; players beyond
        // MAX_USER_LIST get no row.
        const bool shown = static_cast<std::size_t>(k) < players.size();
        row->GetParent()->SetActive(shown);
        if (shown) row->SetInfo(players[static_cast<std::size_t>(k)]);
    }
    // Comes after the loop because the number of active rows may have changed.
    if (pf::ui::ScrollView* scroll = ScrollPanel.Get()) scroll->ResetPosition();
}

void Ingame_AliveList::UpdateAliveCount(int count) {
    if (pf::ui::Label* label = aliveCount.Get()) label->SetText(LocalizationDB::StringFormat("{0}명 생존", count));
}

void Ingame_AliveList::UpdateTeamScore(int mine, int other) {
    const TeamGameContext* teamGame = TeamGame();
    if (!teamGame) return;
    if (pf::ui::Label* label = myTeamScore.Get()) {
        // The colour follows the team number, not the side: each label gets the colour of the team
        // whose score it shows.
        label->SetColor32(TeamNumberExtension::GetColoScore(static_cast<TeamNumber>(teamGame->GetTeamNumber())));
        label->SetText(std::to_string(mine));
    }
    if (pf::ui::Label* label = otherTeamScore.Get()) {
        label->SetColor32(TeamNumberExtension::GetColoScore(static_cast<TeamNumber>(teamGame->GetOtherTeamNumber())));
        label->SetText(std::to_string(other));
    }
}

void Ingame_AliveList::UpdateReconButton(int count) {
    // A count of 2 reads "(2/" followed by the maximum, on a second line under the caption.
    if (pf::ui::Label* label = reconLabel.Get())
        label->SetText(pf::Format("{0}\n({1}/{2})", LocalizationDB::Dynamic("정찰"), count, MAX_RECON_COUNT));
    if (OvikTweenButton* button = reconButton.Get()) dw::battleui::SwitchTweenButton(*button, count > 0);
}

void Ingame_AliveList::OnClickReconnoiter() {
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    // The reply may come after the list was removed; the Ref lets the callback notice that and do
    // nothing.
    pf::Ref<Ingame_AliveList> self(this);
    // Only the remaining count is used here; the list of SilenceSet is ignored.
    facade->Reconnoiter([self](int count, const std::vector<SilenceSet>&) {
        if (Ingame_AliveList* live = self.Get()) live->UpdateReconButton(count);
    });
}
