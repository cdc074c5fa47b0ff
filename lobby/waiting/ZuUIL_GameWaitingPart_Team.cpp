#include "lobby/waiting/ZuUIL_GameWaitingPart_Team.h"

#include "battle/facade/Ingame_Socket.h"
#include "core/app/ZuObjectFinder.h"
#include "core/sound/SoundEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/MatchSideRecords.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/Character.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_GameWaiting.h"
#include "lobby/waiting/ZuUIL_GameWaiting_Item.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

#include <tuple>

namespace {
using dw::waiting::FindObject;
namespace view = dw::waiting;
using Duskwarden::Model::TeamNumber;

constexpr int Red = static_cast<int>(TeamNumber::RED);
constexpr int Blue = static_cast<int>(TeamNumber::BLUE);
// A team's fourth player is the first who no longer fits its grid's row.
constexpr int FirstOverflowMember = 4;

bool PrivateTeamRoom() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_PlayMode == Duskwarden::Model::PlayMode::TEAM_PRIVATE;
}

void Reposition(const pf::Ref<pf::SceneObject>& grid) {
    if (grid)
        if (auto* layout = grid.Get()->GetComponent<pf::ui::Grid>()) layout->Reposition();
}
} // namespace

void ZuUIL_GameWaitingPart_Team::Awake() {
    pf::SceneObject* go = gameObject();
    FindObject(go, "Grid_RedTeam", _redTeamGrid);
    FindObject(go, "Grid_BlueTeam", _blueTeamGrid);
    if (pf::SceneObject* swap = ZuUIButton::EventClick(go, "Button_TeamSwap", [this] { OnClick_Btn_TeamSwap(); }))
        _teamSwapBtnObj = pf::Ref<pf::SceneObject>(swap);
    FindObject(go, "Sprite_Versus", _versusObj);
    FindObject(go, "Sprite_VersusLine", _versusLineObj);
    if (pf::SceneObject* done =
            ZuUIButton::EventClick(go, "Button_TeamSwapComplete", [this] { OnClick_Btn_TeamSwapComplete(); })) {
        _teamSwapCompleteBtnObj = pf::Ref<pf::SceneObject>(done);
        if (pf::SceneObject* label = ZuObjectFinder::FindChild(done, "Label"))
            if (auto* caption = label->GetComponent<pf::ui::Label>()) caption->SetText(LocalizationDB::Dynamic("완료"));
    }
    ZuUIL_GameWaitingPart_Normal::Awake();
    Clear();
    // The edit starts closed.
    view::Show(_teamSwapCompleteBtnObj, false);
}

std::vector<pf::SceneObject*> ZuUIL_GameWaitingPart_Team::CardParents() {
    if (!_redTeamGrid || !_blueTeamGrid) return {};
    return {_redTeamGrid.Get(), _blueTeamGrid.Get()};
}

void ZuUIL_GameWaitingPart_Team::Clear() {
    HideAll();
    view::Show(_versusLineObj, false);
    view::Show(_versusObj, false);
}

void ZuUIL_GameWaitingPart_Team::SortTeamList(const std::vector<CharacterRef>& joinUsers) {
    if (joinUsers.empty() || !_redTeamGrid || !_blueTeamGrid) return;
    ZuUIL_GameWaiting* room = dynamic_cast<ZuUIL_GameWaiting*>(p_scene());
    pf::SceneObject* red = _redTeamGrid.Get();
    pf::SceneObject* blue = _blueTeamGrid.Get();
    const auto* redLayout = red->GetComponent<pf::ui::Grid>();
    const float width = redLayout ? redLayout->cellWidth : 0.f;
    const float scale = red->transform()->LocalScale().x;
    const float offset = width * (1.f - scale) - width;

    int redCount = 0;
    int blueCount = 0;
    for (std::size_t i = 0; i < _joinedUserItems.size(); ++i) {
        ZuUIL_GameWaiting_Item* card = _joinedUserItems[i].Get();
        if (!card) continue;
        if (i >= joinUsers.size() || !joinUsers[i]) {
            card->gameObject()->SetActive(false);
            continue;
        }
        const CharacterRef& user = joinUsers[i];
        const bool isRed = user->teamNumber == Red;
        pf::SceneObject* grid = isRed ? red : blue;
        pf::Transform* cardTransform = card->gameObject()->transform();
        if (cardTransform->parent() != grid->transform()) cardTransform->SetParent(grid->transform(), false);
        const int n = isRed ? ++redCount : ++blueCount;
        pf::Vector3 position = grid->transform()->LocalPosition();
        position.x = n < FirstOverflowMember ? offset : 2.f * offset;
        grid->transform()->SetLocalPosition(position);
        if (n == FirstOverflowMember) cardTransform->SetAsFirstSibling();
        else cardTransform->SetAsLastSibling();
        card->SetTeam(static_cast<TeamNumber>(user->teamNumber));
        if (room) room->SetJoinUserInfoAndActiveOn(card, user);
    }
    Reposition(_redTeamGrid);
    Reposition(_blueTeamGrid);
}

void ZuUIL_GameWaitingPart_Team::ActiveTeamSwapBtn(bool isActive) {
    view::Show(_teamSwapBtnObj, isActive);
    view::Show(_teamSwapCompleteBtnObj, false);
}

bool ZuUIL_GameWaitingPart_Team::p_isTeamSwapBtnShown() const {
    return _teamSwapBtnObj && _teamSwapBtnObj.Get()->ActiveSelf();
}
bool ZuUIL_GameWaitingPart_Team::p_isTeamSwapCompleteBtnShown() const {
    return _teamSwapCompleteBtnObj && _teamSwapCompleteBtnObj.Get()->ActiveSelf();
}

void ZuUIL_GameWaitingPart_Team::ShowMatchingEffect() {
    view::Show(_versusLineObj, true);
    view::Show(_versusObj, true);
    if (!_versusObj) return;
    pf::Transform* mark = _versusObj.Get()->transform();
    mark->SetLocalScale(pf::Vector3(2.f, 2.f, 0.f));
    const pf::Ref<ZuUIL_GameWaitingPart_Team> self(this);
    pf::tween::DOScale(mark, 1.f, VersusStampDuration)->SetTarget(_versusObj.Get())->OnComplete([self] {
        ZuUIL_GameWaitingPart_Team* part = self.Get();
        if (auto* room = part ? dynamic_cast<ZuUIL_GameWaiting*>(part->p_scene()) : nullptr)
            room->PlaySound(ZuE_SOUND_FX_TYPE::WAITROOM_STAMP);
    });
}

void ZuUIL_GameWaitingPart_Team::OnClick_Btn_TeamSwap() {
    ZuUIL_GameWaiting* room = dynamic_cast<ZuUIL_GameWaiting*>(p_scene());
    if (!room) return;
    _cachedJoinedUserList.clear();
    for (const CharacterRef& c : room->p_joinedUserCharacters())
        if (c) _cachedJoinedUserList[c->userNum] = c->teamNumber;
    view::Show(_teamSwapBtnObj, false);
    view::Show(_teamSwapCompleteBtnObj, true);
    room->ActiveObjsForOnClickBtnTeamSwap();
    for (ZuUIL_GameWaiting_Item* card : p_joinedUserItems()) {
        card->ActiveChangeTeamBtn(true);
        card->EnableBtn(false);
    }
}

void ZuUIL_GameWaitingPart_Team::CloseEdit(bool enableCardTaps) {
    _cachedJoinedUserList.clear();
    view::Show(_teamSwapBtnObj, true);
    view::Show(_teamSwapCompleteBtnObj, false);
    for (ZuUIL_GameWaiting_Item* card : p_joinedUserItems()) {
        card->ActiveChangeTeamBtn(false);
        if (enableCardTaps) card->EnableBtn(true);
    }
}

void ZuUIL_GameWaitingPart_Team::OnClick_Btn_TeamSwapComplete() {
    ZuUIL_GameWaiting* room = dynamic_cast<ZuUIL_GameWaiting*>(p_scene());
    CloseEdit(true);
    if (!room) return;
    room->ActiveObjsForOnClickBtnTeamSwapComplete();
    Duskwarden::Model::TeamFormationInfo formation;
    for (const CharacterRef& c : room->p_joinedUserCharacters()) {
        if (!c) continue;
        if (c->teamNumber == Red) formation.redUserNum.push_back(c->userNum);
        else if (c->teamNumber == Blue) formation.blueUserNum.push_back(c->userNum);
    }
    if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->ChangeTeam(formation);
}

void ZuUIL_GameWaitingPart_Team::CoveringJoinUserList() {
    if (!PrivateTeamRoom()) return;
    ZuUIL_GameWaiting* room = dynamic_cast<ZuUIL_GameWaiting*>(p_scene());
    const bool editOpen = !_cachedJoinedUserList.empty();
    if (editOpen && room)
        for (const CharacterRef& c : room->p_joinedUserCharacters()) {
            if (!c) continue;
            const auto cached = _cachedJoinedUserList.find(c->userNum);
            if (cached != _cachedJoinedUserList.end()) c->teamNumber = cached->second;
        }
    // The edit hid the room's controls and the card taps; a discarded edit
    // gives them back, and its cache goes so a later join cannot bring back
    // teams the server has since changed.
    CloseEdit(editOpen);
    if (editOpen && room) room->ActiveObjsForCoveringJoinUserList();
}

void ZuUIL_GameWaitingPart_Team::BuildTemplate(pf::SceneObject& part) {
    using namespace dw::templates;
    // Red on the left half, blue on the right, the versus mark between them.
    // A team's cards (180 x 300) run in one row in cells of 200, drawn at
    // 0.6: the row's middle sits on its side's holder, as SortTeamList moves
    // the grid left by one cell for up to three cards and by two for four or
    // five, so five cards (588 wide on screen) stay on their half. Only shown
    // cards take a cell, or a team's cards would start after the hidden ones
    // and run off the screen. The row (180 high) stays between the room's
    // title row and the edit button above its bottom row of chat and buttons.
    for (const auto& [side, x, grid] : {std::tuple{"RedTeam", -320.f, "Grid_RedTeam"},
                                        std::tuple{"BlueTeam", 320.f, "Grid_BlueTeam"}}) {
        pf::SceneObject* holder = Place(*Place(part, side, x, 20.f), grid, 0.f, 0.f);
        holder->transform()->SetLocalScale(pf::Vector3(0.6f, 0.6f, 1.f));
        auto* layout = holder->AddComponent<pf::ui::Grid>();
        layout->hideInactive = true;
        layout->cellWidth = 200.f;
        layout->cellHeight = 320.f;
    }
    Place(part, "Sprite_Versus", 0.f, 20.f);
    Place(part, "Sprite_VersusLine", 0.f, 20.f);
    // The edit and its done button take turns at one place under the versus mark.
    Button(part, "Button_TeamSwap", 0.f, -180.f, 10, false, 160, 60);
    Button(part, "Button_TeamSwapComplete", 0.f, -180.f, 10, true, 160, 60);
}
