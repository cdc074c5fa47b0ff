/*
 * Fills the players panel that opens from a match's result screen, one row per final status.
 * UpdatePlayerStatus and UpdatePlayerStatusObserver sort the statuses and pass them to Fill, which
 * hands them to the rows through SetResult and hides the rows left over. The panel holds the state
 * that outlives a fill: the nicknames of players who left, the user numbers already asked to be
 * friends, and whether the rows show results or equipment. Rows are reused, so SetResult has to
 * overwrite what an earlier player left in them. A friend request starts in OnClickAdd and ends in
 * OnFriendReply, possibly after the row has been filled again or destroyed.
 */
#include "battle/presentation/result/Ingame_Result_Players.h"

#include <algorithm>
#include <optional>

#include "battle/connection/client/ConnectionSpectatorScreens.h"
#include "battle/facade/IngameSocketHooks.h"
#include "battle/panels/BattleUITemplates.h"
#include "battle/panels/PanelParts.h"
#include "battle/panels/ResultDetailItem.h"
#include "battle/presentation/result/Ingame_Result.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/MasteryUI.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/TeamContexts.h"
#include "core/Hooks.h"
#include "core/app/BackKeyControl.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/config/GlobalConfig.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUITypes.h"
#include "data/model/DeadReasonResult.h"
#include "data/model/FieldCharacter.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ErrorType.h"
#include "data/records/PlayModeExtension.h"
#include "data/records/User.h"
#include "data/tables/ItemData.h"
#include "data/tables/PerkDB.h"
#include "net/api/CommunityApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTweenButton.h"

using namespace Duskwarden::Model;

namespace {

// The panel keeps the default depth, under the popups that open over it;
// its controls stay clear of the result screen's row of buttons along the
// bottom edge, which it opens from.
constexpr int kResultListDepth = 5;
// Height of the first row; the following ones go down from it by kResultRowHeight, so the third
// sits at 250 - 2 * 48 = 154.
constexpr float kResultListTopY = 250.f;
// Used both for placing the template's rows and as the grid's cell height, so the two layouts
// agree when the grid repositions.
constexpr float kResultRowHeight = 48.f;
constexpr float kResultAddButtonX = 420.f;
constexpr float kResultButtonsY = 310.f;

pf::ui::Label* AddLabel(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

bool IsTeamMode(int mode) { return PlayModeExtension::IsTeamMode(static_cast<PlayMode>(mode)); }

// Null without a session, or when the running game is not a team game; callers check for it before
// asking for a result.
TeamGameContext* TeamGame() {
    Ingame* session = Ingame::inst();
    return session ? dynamic_cast<TeamGameContext*>(session->game.get()) : nullptr;
}

// 0 stands for nobody signed in. It can't match a row that offers the add button, since SetResult
// offers it just for user numbers above 0.
std::int64_t SignedInUserNum() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user()->userNum : 0;
}

dw::IMessageBox* Box() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Covers both the battle's own loading screen and the spectator's, whichever are there. Calls come
// in pairs: OnClickAdd opens it and the reply closes it.
void Loading(bool open) {
    if (IngameUIManager* manager = IngameUIManager::Instance()) {
        if (open) manager->OpenLoading();
        else manager->CloseLoading();
    }
    if (auto* spectator = dw::RoleOf<dw::ConnectionSpectatorScreens>()) spectator->ShowLoading(open);
}

// The box of a refused friend request; codes without one show none.
void ShowFriendRefusal(int code, const std::string& nickname) {
    dw::IMessageBox* box = Box();
    if (!box) return;
    const auto key = [&](const char* text) { box->ShowMessageFromGameText(text, ZuE_MESSAGE_BOX_TYPE::OK, {}); };
    switch (static_cast<ErrorType>(code)) {
    case ErrorType::ALREADY_REGISTED_FRIEND: key("SB_CM_059"); break;
    case ErrorType::FULL_COUNT_FRIEND:
        // This text contains the nickname, which the player chose, so its symbols are escaped
        // first; otherwise a bracketed part could be read as label markup, like the colour tags in
        // Result_Tooltip::SetDesc.
        box->ShowMessage(LocalizationDB::StringFormat("SB_CM_065", pf::ui::Markup::EscapeSymbols(nickname)), "",
                         ZuE_MESSAGE_BOX_TYPE::OK, {});
        break;
    case ErrorType::NO_MORE_ADD_FRIEND: key("SB_CM_013"); break;
    case ErrorType::REJECT_ADD_FRIEND_STATUS_USER:
        box->ShowMessageFromGameText("SB_CM_045", "SB_CM_048", ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
        break;
    case ErrorType::CANNOT_SEND_SAME_REQUEST: key("SB_CM_043"); break;
    case ErrorType::CANNOT_ADD_MYSELF: key("SB_CM_058"); break;
    default: break;
    }
}

// Index 0 gives "Panel_Rank/Grid/UserListInfo_01". The number format must stay the same as in
// Ingame_Result_Players::BuildTemplate, or the rows are not found.
std::string RowPath(int index) { return pf::Format("Panel_Rank/Grid/UserListInfo_{0:00}", index + 1); }

} // namespace

using dw::parts::At;
using dw::parts::ObjectAt;
using dw::parts::SetActive;

// --- ResultPlayerItem ---

void ResultPlayerItem::BuildRow(pf::SceneObject& row) {
    // The base row has to be built first: nothing below creates "ParentView1", yet the Offence and
    // Defense blocks are hung on it.
    PlayerListItem::BuildRow(row);
    pf::SceneObject* view = pf::CreateChild(row, "ParentView2", pf::TemplateRoot::UI);
    pf::SceneObject* result = pf::CreateChild(*view, "WinLose", pf::TemplateRoot::UI);
    for (const char* name : {"LabelWin", "LabelLose", "LabelDeadReason"}) AddLabel(*result, name);
    pf::SceneObject* season = pf::CreateChild(*view, "SeasonIcon", pf::TemplateRoot::UI);
    pf::CreateChild(*season, "Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    AddLabel(*view, "PlayerDamage");
    AddLabel(*view, "MonsterDamage");
    BuildButton(*view, "AddButton", kResultAddButtonX, 0.f, 120, 44, kResultListDepth + 1);
    pf::Transform* equipment = row.transform()->Find("ParentView1");
    for (const char* block : {"Offence", "Defense"})
        AddLabel(*pf::CreateChild(*equipment->gameObject(), block, pf::TemplateRoot::UI), "Desc");
    // A child of the row itself and not of either view, so ChangeView leaves the monster kill
    // count alone.
    AddLabel(row, "Label_MonsterCount");
    row.AddComponent<ResultPlayerItem>();
}

// Runs from the panel's FindParts and again at the start of SetResult, so it must bear repeated
// calls. The ButtonProperty, which holds the shown player's number and nickname, is made if absent
// and fetched again each time.
void ResultPlayerItem::Init() {
    if (!gameObject()->GetComponent<ButtonProperty>()) gameObject()->AddComponent<ButtonProperty>();
    property = pf::Ref<ButtonProperty>(gameObject()->GetComponent<ButtonProperty>());
    // The lookups and the click binding below are needed once; the parts stay the same however
    // often the row is refilled.
    if (isInit) return;
    isInit = true;
    PlayerListItem::Init();
    pf::Transform* root = transform();
    parentView2 = ObjectAt(root, "ParentView2");
    winLose = ObjectAt(root, "ParentView2/WinLose");
    win = At<pf::ui::Label>(root, "ParentView2/WinLose/LabelWin");
    lose = At<pf::ui::Label>(root, "ParentView2/WinLose/LabelLose");
    deadReason = At<pf::ui::Label>(root, "ParentView2/WinLose/LabelDeadReason");
    offenceBlock = ObjectAt(root, "ParentView1/Offence");
    defenceBlock = ObjectAt(root, "ParentView1/Defense");
    offence = At<pf::ui::Label>(root, "ParentView1/Offence/Desc");
    defence = At<pf::ui::Label>(root, "ParentView1/Defense/Desc");
    seasonIcon = At<pf::ui::Sprite>(root, "ParentView2/SeasonIcon/Icon");
    playerDamage = At<pf::ui::Label>(root, "ParentView2/PlayerDamage");
    monsterDamage = At<pf::ui::Label>(root, "ParentView2/MonsterDamage");
    monsterKillLabel = At<pf::ui::Label>(root, "Label_MonsterCount");
    addButton = At<OvikTweenButton>(root, "ParentView2/AddButton");
    if (OvikTweenButton* button = addButton.Get()) button->SetClickCallback(pf::ui::EventDelegate([this] { OnClickAdd(); }));
}

// Writes one player's final status into the row. Parts that don't apply are hidden or cleared,
// since the row may have shown someone else before.
void ResultPlayerItem::SetResult(const FieldCharacterStatus& status, int mode) {
    Init();
    InitConfig();
    const bool teamMode = IsTeamMode(mode);
    SetName(status.userNickname);
    SetTitleSprite(status.researcherTitleCode);
    SetAliveImg(status.characterSkinType);
    SetText(offence, pf::Format("{0}", status.lastOffence));
    SetText(defence, pf::Format("{0}", status.lastDefence));
    SetKillCount(mode, status.playerKillCount);
    if (!teamMode)
        SetText(monsterKillLabel, pf::Format("{0} {1}", LocalizationDB::Dynamic("몬스터 킬"), status.monsterKillCount));
    SetDeadCount(mode, status.deadCount);
    SetAssistCount(mode, status.assistCount);
    // A status without equipments passes null instead of an empty set.
    SetEquipInfo(status.equipments ? &*status.equipments : nullptr);
    if (pf::ui::Sprite* season = seasonIcon.Get()) {
        // A seasonTopPoint of 0 means no season icon; 3 would show the sprite
        // "Ingame_Result_Icon_Season_3".
        season->gameObject()->SetActive(status.seasonTopPoint != 0);
        season->SetSpriteName(status.seasonTopPoint == 0
                                  ? std::string()
                                  : pf::Format("Ingame_Result_Icon_Season_{0}", status.seasonTopPoint));
    }
    MeetTime = pf::DateTime::Now();
    SetLevel(status.level);
    SetTeamMark(mode, status.teamNumber);
    SetDesc(mode, status.teamNumber, status.rank, status);
    if (pf::ui::Sprite* sprite = weaponType.Get()) sprite->SetSpriteName(WeaponTypeExtension::GetIconName(status.weaponType));
    if (MasteryUI* mastery = masteryUI.Get()) mastery->UpdateRank(status.GetVeteranGrade(), status.weaponType, status.userNum);
    if (pf::ui::Sprite* potential = potentialIcon.Get()) {
        // An empty name falls back to the default sprite, so the icon doesn't keep the previous
        // player's potential.
        const std::string sprite = status.GetPotentialSprite();
        potential->SetSpriteName(sprite.empty() ? DefaultPotentialSprite : sprite);
    }
    // The cast drops any fraction: damage of 1234.9 would read 1234. The monster damage below is
    // treated the same way.
    SetText(playerDamage, pf::Format("{0} {1}", LocalizationDB::Dynamic("플레이어 데미지"),
                                     static_cast<std::int64_t>(status.damageToPlayer)));
    SetText(monsterDamage, pf::Format("{0} {1}", LocalizationDB::Dynamic("몬스터 데미지"),
                                      static_cast<std::int64_t>(status.damageToMonster)));
    ChangeView(false);
    // Must come before SetAddButton, which looks up this number among the requests already made.
    // OnClickAdd and OnFriendReply read the same two values later.
    if (ButtonProperty* data = property.Get()) {
        data->optionLongNumber = status.userNum;
        data->optionText = status.userNickname;
    }
    // Friends can be added in team modes alone, and not for a status without a user number or for
    // the signed-in player's own row.
    SetAddButton(teamMode && status.userNum > 0 && status.userNum != SignedInUserNum());
    if (pf::ui::Sprite* perkIcon = researchIcon.Get()) {
        const PerkData* perk = status.GetPerkData();
        perkIcon->gameObject()->SetActive(perk != nullptr);
        if (perk) perkIcon->SetSpriteName(perk->GetPerkIconName_Main());
    }
}

// Hidden and switched off are different states here: a player who can't be added has no button,
// while one already asked keeps the button in its off look.
void ResultPlayerItem::SetAddButton(bool shown) {
    OvikTweenButton* button = addButton.Get();
    if (!button) return;
    button->gameObject()->SetActive(shown);
    if (!shown) return;
    const ButtonProperty* data = property.Get();
    const bool asked = requested && data && requested->contains(data->optionLongNumber);
    dw::battleui::SwitchTweenButton(*button, !asked);
}

// Uses two labels side by side: win for a victory or first place, lose for the other outcomes.
// Team modes take the text from the team's result, the others from the rank and the death reason.
void ResultPlayerItem::SetDesc(int mode, int teamNumber, int rank, const FieldCharacterStatus& status) {
    pf::ui::Label* winLabel = win.Get();
    pf::ui::Label* loseLabel = lose.Get();
    if (!winLabel || !loseLabel) return;
    // Undoes the colour and gradient a previous fill may have set; the branches below turn them on
    // again where needed.
    loseLabel->SetApplyGradient(false);
    loseLabel->SetColor32(GlobalConfig::color32_AliveList_Init);
    if (IsTeamMode(mode)) {
        const TeamGameContext* teamGame = TeamGame();
        // A draw borrows the lose label with another text, because no team counts as a winner and
        // the win label stays hidden.
        const bool draw = teamGame && teamGame->Result() == TeamGameContext::TeamResult::DRAW;
        winLabel->SetText(LocalizationDB::Dynamic("승리"));
        loseLabel->SetText(LocalizationDB::Dynamic(draw ? "무승부" : "패배"));
        const bool won = teamGame && teamGame->GetTeamResult(teamNumber) == TeamGameContext::TeamResult::WIN;
        // Without a team game context both labels are hidden, since neither outcome is known.
        winLabel->gameObject()->SetActive(teamGame && won);
        loseLabel->gameObject()->SetActive(teamGame && !won);
        SetText(deadReason, {});
        return;
    }
    // A team result may have hidden one of the labels, so both are shown again and the unused one
    // gets an empty text instead.
    winLabel->gameObject()->SetActive(true);
    loseLabel->gameObject()->SetActive(true);
    // First place needs no death reason, so this is tested before the branch that asks for one.
    if (rank == 1) {
        winLabel->SetText(LocalizationDB::StringFormat("{0}위", 1));
        loseLabel->SetText({});
        SetText(deadReason, {});
    } else if (rank > 0 && status.deadReasonResult) {
        winLabel->SetText({});
        loseLabel->SetText(LocalizationDB::StringFormat("{0}위", rank));
        // Ranks 2 and 3 get their own colour and gradient. Rank 4 and below keep the plain colour
        // set at the top.
        if (rank == 2 || rank == 3) {
            loseLabel->SetColor32(rank == 3 ? third_color : second_color);
            loseLabel->SetApplyGradient(true);
            loseLabel->SetGradientBottom(pf::Color::FromColor32(rank == 3 ? third_gradient : second_gradient));
        }
        SetText(deadReason, status.deadReasonResult->GetDeadReasonString(DeadReasonResult::MsgType::GameOverMessage,
                                                                          status.userNickname));
    } else {
        // Reached with a rank of 0 or below, or with a rank but no death reason: rank 5 without a
        // reason counts as still playing.
        loseLabel->SetText(LocalizationDB::Dynamic("게임중"));
        loseLabel->SetApplyGradient(true);
        loseLabel->SetGradientBottom(pf::Color::FromColor32(ingame_gradient));
        winLabel->SetText({});
        SetText(deadReason, {});
    }
}

// Shows exactly one of the two views. The offence and defence blocks belong to the equipment view
// and are switched along with it.
void ResultPlayerItem::ChangeView(bool isEquipmentView) {
    SetActive(parentView1, isEquipmentView);
    SetActive(offenceBlock, isEquipmentView);
    SetActive(defenceBlock, isEquipmentView);
    SetActive(parentView2, !isEquipmentView);
}

void ResultPlayerItem::UserLeft() {
    if (pf::ui::Label* name = UserName.Get()) name->SetColor32(left_color);
}

// Sends a friend request for the player shown now. The target is copied before sending, because
// the row's property may hold another player when the reply comes.
void ResultPlayerItem::OnClickAdd() {
    const ButtonProperty* data = property.Get();
    if (!data || data->optionLongNumber == 0) {
        ZuLogger::LogError("[ReaultPlayerItem.OnClickAdd] property is null or property.optionLongNumber is 0");
        return;
    }
    const std::int64_t target = data->optionLongNumber;
    // `sending` blocks a second click while this row waits for its reply; `requested` blocks
    // asking a player again after a request went through.
    if (sending || (requested && requested->contains(target))) return;
    sending = true;
    Loading(true);
    // The reply may come after the row is destroyed, so the callback holds a Ref and checks it
    // instead of using `this`.
    pf::Ref<ResultPlayerItem> self(this);
    RequestDelegate::request<CommunityApi::RequestListResult>(
        CommunityApi::RequestAddFriend(SignedInUserNum(), target),
        [self, target](std::optional<RequestDelegateError> error, std::optional<CommunityApi::RequestListResult>) {
            // Closed before the row is checked; with the order reversed, a destroyed row would
            // leave the loading screen open.
            Loading(false);
            ResultPlayerItem* row = self.Get();
            if (!row) return;
            // OnFriendReply takes code 0 as success, which is what the other branch passes.
            if (error) row->OnFriendReply(target, static_cast<int>(error->errorType), error->message);
            else row->OnFriendReply(target, 0, {});
        });
}

// Frees the row for another request, whatever the outcome. A refusal is logged and may show a box;
// the target is then not recorded, so the player can be asked again.
void ResultPlayerItem::OnFriendReply(std::int64_t target, int errorCode, const std::string& message) {
    sending = false;
    const ButtonProperty* data = property.Get();
    const std::string nickname = data ? data->optionText : std::string();
    if (errorCode != 0) {
        ZuLogger::LogError("[ResultPlayerItem.OnClickAdd] " + message);
        ShowFriendRefusal(errorCode, nickname);
        return;
    }
    // Recorded by the target's number and not by what the row shows now, so a later fill that
    // shows this player finds the button switched off.
    if (requested) requested->insert(target);
    // The row may show another player by now.
    if (data && data->optionLongNumber == target)
        if (OvikTweenButton* button = addButton.Get()) dw::battleui::SwitchTweenButton(*button, false);
}

// --- Result_Tooltip ---

std::string Result_Tooltip::SetDesc(const ::ItemData& data, int addPoint) {
    // The bonus follows the base value in a coloured bracket: 30 with 5 added gives
    // "30([54CA58]+5[-])", 30 with -4 gives "30([F22613]-4[-])", where the number brings its own
    // minus sign. With 0 there is no bracket.
    const int value = data.GetActivePoint();
    std::string text;
    if (addPoint >= 1) text = pf::Format("{0}([54CA58]+{1}[-])", value, addPoint);
    else if (addPoint < 0) text = pf::Format("{0}([F22613]{1}[-])", value, addPoint);
    else text = pf::Format("{0}", value);
    const int type = data.itemTypeCode;
    if ((type >= 1 && type <= 5) || type == 10) return LocalizationDB::StringFormat("방어력 +{0}", text);
    if (type == 8) return LocalizationDB::StringFormat("공격력 +{0}", text);
    return "???";
}

// Rewinds the fade before playing it, so showing a second item while the tooltip is up fades it in
// again.
void Result_Tooltip::Show(const ::ItemData& data, int addPoint) {
    if (pf::ui::TweenAlpha* alpha = tween.Get()) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (pf::ui::Label* name = itemName.Get()) name->SetText(data.GetItemColorName());
    if (pf::ui::Label* desc = itemDesc.Get()) desc->SetText(SetDesc(data, addPoint));
    // Activated last, when the texts are already those of the new item.
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
}

// --- Ingame_Result_Players ---

void Ingame_Result_Players::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // The players one row each down the screen's middle, each row's add
    // button at its right end, the panel's buttons above the list at the
    // top right (clear of the HUD's top bar at the top left) ending in its
    // close button in the corner.
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::SceneObject* rank = pf::CreateChild(root, "Panel_Rank", TemplateRoot::UI);
    rank->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    // The grid sits under the scroll view, so the rows move together when the list is scrolled.
    pf::SceneObject* list = dw::templates::Place(*rank, "Grid", 0.f, kResultListTopY, TemplateRoot::UI);
    auto* grid = list->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->cellWidth = 1000.f;
    grid->cellHeight = kResultRowHeight;
    for (int i = 0; i < RowCount; ++i)
        ResultPlayerItem::BuildRow(*dw::templates::Place(*list, pf::Format("UserListInfo_{0:00}", i + 1).c_str(), 0.f,
                                                         -kResultRowHeight * static_cast<float>(i), TemplateRoot::UI));
    // The label is one depth above its button, so the button's picture doesn't cover the text.
    // FindParts looks this label up to change its wording with the view.
    AddLabel(*PlayerListItem::BuildButton(root, "Btn_Detail", 320.f, kResultButtonsY, 200, 70, kResultListDepth),
             "Label")
        ->SetDepth(kResultListDepth + 1);
    PlayerListItem::BuildButton(root, "Btn_Left", 100.f, kResultButtonsY, 200, 70, kResultListDepth);
    PlayerListItem::BuildButton(root, "Btn_Close", 570.f, kResultButtonsY, 90, 90, kResultListDepth);
    root.AddComponent<Ingame_Result_Players>();
    // Left inactive, so a new panel stays hidden until something activates it.
    root.SetActive(false);
}

void Ingame_Result_Players::_OnCreate() {
    SetOption(Options::OpenableAfterEndGame);
    FindParts();
}

// Called from _OnCreate and from Fill; whichever comes first does the work and the flag makes
// later calls return at once.
void Ingame_Result_Players::FindParts() {
    if (partsFound) return;
    partsFound = true;
    pf::Transform* root = transform();
    scrollView = At<pf::ui::ScrollView>(root, "Panel_Rank");
    grid = At<pf::ui::Grid>(root, "Panel_Rank/Grid");
    detailButton = At<pf::ui::Label>(root, "Btn_Detail/Label");
    for (int i = 0; i < RowCount; ++i) {
        players[static_cast<std::size_t>(i)] = At<ResultPlayerItem>(root, RowPath(i));
        if (ResultPlayerItem* row = Row(i)) {
            // The panel passes its own record of requests to the rows, so a request is remembered
            // by player and not by row position: after a new sort the same player may land in
            // another row.
            row->SetRequestedFriends(requestedFriends);
            row->Init();
        }
    }
    // A missing path or a child without a button is skipped, so a reduced tree still works with
    // the buttons it has.
    const auto bind = [root](const char* path, auto action) {
        if (pf::Transform* at = root->Find(path))
            if (auto* button = at->gameObject()->GetComponent<OvikTweenButton>()) button->SetClickCallback(pf::ui::EventDelegate(action));
    };
    bind("Btn_Detail", [this] { OnClickDetail(); });
    bind("Btn_Left", [this] { OnClickLeft(); });
    bind("Btn_Close", [this] { OnClickClose(); });
}

// Null for an index out of range as well as for a row not found in the tree; callers skip both
// alike.
ResultPlayerItem* Ingame_Result_Players::Row(int index) const {
    if (index < 0 || index >= RowCount) return nullptr;
    return players[static_cast<std::size_t>(index)].Get();
}

// Orders a finished match's statuses by team result or by rank, then fills the rows. The list is
// taken by value because it is sorted in place. Mode is 0 without a session or game.
void Ingame_Result_Players::UpdatePlayerStatus(std::vector<FieldCharacterStatus> statuses) {
    const Ingame* session = Ingame::inst();
    const int mode = session && session->game ? session->game->mode : 0;
    if (IsTeamMode(mode)) {
        // One group key per status, so equal groups compare equal.
        const TeamGameContext* teamGame = TeamGame();
        // Group 0 comes first. In a decided match that is the winning team; in a draw it is the
        // player's own team. Without a team game context every status gets 1 and the order stays
        // as received.
        const auto group = [teamGame](const FieldCharacterStatus& status) {
            if (!teamGame) return 1;
            if (teamGame->Result() != TeamGameContext::TeamResult::DRAW)
                return teamGame->GetTeamResult(status.teamNumber) == TeamGameContext::TeamResult::WIN ? 0 : 1;
            return teamGame->IsSameTeam(status.teamNumber) ? 0 : 1;
        };
        // A stable sort keeps the received order inside a group: with team 2 winning, statuses of
        // teams 1, 2, 1, 2 become 2, 2, 1, 1, and teammates don't swap places.
        std::stable_sort(statuses.begin(), statuses.end(),
                         [&](const FieldCharacterStatus& x, const FieldCharacterStatus& y) { return group(x) < group(y); });
    } else {
        // Best rank first; equal ranks stay in the order received.
        std::stable_sort(statuses.begin(), statuses.end(),
                         [](const FieldCharacterStatus& x, const FieldCharacterStatus& y) { return x.rank < y.rank; });
    }
    Fill(statuses, mode);
}

// The spectator's counterpart: the mode comes from a hook, not from the session, and is 0 when the
// hook is unset or knows none. Rows are sorted by rank even in team modes.
void Ingame_Result_Players::UpdatePlayerStatusObserver(std::vector<FieldCharacterStatus> statuses) {
    const auto& spectatorMode = dw::IngameSocketHooks::Get().spectatorPlayMode;
    const std::optional<int> mode = spectatorMode ? spectatorMode() : std::nullopt;
    std::stable_sort(statuses.begin(), statuses.end(),
                     [](const FieldCharacterStatus& x, const FieldCharacterStatus& y) { return x.rank < y.rank; });
    Fill(statuses, mode.value_or(0));
}

void Ingame_Result_Players::Fill(const std::vector<FieldCharacterStatus>& statuses, int mode) {
    // Statuses may arrive before the panel has looked up its parts, and without them there would
    // be no rows to fill.
    FindParts();
    // May exceed RowCount; the loop stops at the last row, so statuses past it are not shown. With
    // an empty list, the loop hides the rows.
    fieldCharacterCount = static_cast<int>(statuses.size());
    for (int i = 0; i < RowCount; ++i) {
        ResultPlayerItem* row = Row(i);
        if (!row) continue;
        const bool shown = i < fieldCharacterCount;
        row->GetParent()->SetActive(shown);
        if (!shown) continue;
        const FieldCharacterStatus& status = statuses[static_cast<std::size_t>(i)];
        row->SetResult(status, mode);
        // Has to be checked on every fill, since the leaving is stored by nickname and a row may
        // now show a different player.
        if (std::find(leftUserNicknames.begin(), leftUserNicknames.end(), status.userNickname) != leftUserNicknames.end())
            row->UserLeft();
    }
    // Laid out after the rows are shown or hidden, and scrolled back after the layout, so the
    // reset works on the final positions.
    if (pf::ui::Grid* layout = grid.Get()) layout->Reposition();
    if (pf::ui::ScrollView* scroll = scrollView.Get()) scroll->ResetPosition();
}

// Stores a nickname once and touches no row; Fill applies the mark, so a player may leave before
// the list is first filled.
void Ingame_Result_Players::UserLeft(const std::string& nickname) {
    if (std::find(leftUserNicknames.begin(), leftUserNicknames.end(), nickname) == leftUserNicknames.end())
        leftUserNicknames.push_back(nickname);
}

// Each opening starts from the result view, whatever was shown at the last close. SetActive here
// is this class's own method, which picks the view and doesn't hide the panel.
void Ingame_Result_Players::OnOpen() {
    isWeaponePanel = false;
    SetActive(false);
}

void Ingame_Result_Players::OnClickDetail() {
    isWeaponePanel = !isWeaponePanel;
    SetActive(isWeaponePanel);
}

void Ingame_Result_Players::SetActive(bool isEquipmentView) {
    // The button names the view it leads to, not the one on screen, so the two texts look swapped.
    if (pf::ui::Label* label = detailButton.Get())
        label->SetText(LocalizationDB::Dynamic(isEquipmentView ? "결과조회" : "장비조회"));
    // Hidden rows are skipped; they get their view from SetResult, which ends on the result view,
    // when a fill brings them back.
    for (int i = 0; i < RowCount; ++i)
        if (ResultPlayerItem* row = Row(i); row && row->gameObject()->ActiveSelf()) row->ChangeView(isEquipmentView);
}

// In the observer scene leaving is handed to the observer result's back key handler and the panel
// doesn't close itself; without such a handler the click does nothing. Elsewhere it just closes
// the panel, like the close button.
void Ingame_Result_Players::OnClickLeft() {
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer)) {
        if (dw::IBackKeyTarget* result = BackKeyControl::p_target(dw::BackKeyTarget::ObserverResult))
            result->OnBackKey(dw::BackKeyTarget::ObserverResult);
        return;
    }
    close();
}

void Ingame_Result_Players::OnClickClose() { close(); }

void Ingame_Result_Players::OnClose() {
    Ingame_PanelBase::OnClose();
    // The result screen may not exist, for instance for a spectator, so it is checked before its
    // chat button is turned back on.
    if (Ingame_Result* screen = Ingame_Result::inst()) screen->ChattingButtonOn();
}
