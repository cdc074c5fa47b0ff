/*
 * Fills the two tournament parts: a row of league items for the preliminary and a panel with
 * standing, prize and a short history list for the final. The BuildTemplate functions create named
 * children, and the Init functions find them again by those same names, so a rename must be made
 * in both places. On _ChangePart a part first has the owning screen redraw itself, then reads
 * ZuTournamentManager and pushes the values into its labels and items. Clicks travel the other
 * way, from an item or button to the screen's StartMatching calls.
 */
#include "features/events/tournament/ZuUIL_TournamentParts.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIManager.h"
#include "features/events/tournament/ZuTournamentManager.h"
#include "features/events/tournament/ZuUIL_Tournament.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUI_CenterOnChild.h"

using Duskwarden::Model::LeagueBorder;
using Duskwarden::Model::LeagueBorderExtension;
using Duskwarden::Model::TournamentEntry;
using Duskwarden::Model::TournamentState;

namespace {

constexpr int kTournamentPartsDepth = 20;

// Both setters skip a reference that is not set, so a child that a template lacks costs only its
// own display and callers need no check of their own.
void TournamentPartsSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void TournamentPartsSetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Click handlers reach the screen through the UI manager, while the parts' redraws go through
// p_scene(). The result can be null, so callers test it.
ZuUIL_Tournament* TournamentPartsScreen() { return ZuUIManager::Instance().p_tournament(); }

// The first state of the league in the summary's list; none without one.
const TournamentState* TournamentPartsStateOf(LeagueBorder league) {
    // The returned pointer aims into the manager's own stateList. Use it within the current redraw
    // and don't store it, since a replaced summary would leave it dangling. Null means either no
    // summary or no state for that league.
    const auto& summary = ZuTournamentManager::Instance().p_summary;
    if (!summary) return nullptr;
    for (const TournamentState& state : summary->stateList)
        if (state.LeagueBorder == league) return &state;
    return nullptr;
}

// The standing's tooltip and text keys of a deciding place 1 to 3.
constexpr const char* kTournamentPartsTooltipKeys[] = {"TOURNAMENT_TOOLTIP_04", "TOURNAMENT_TOOLTIP_05",
                                                       "TOURNAMENT_TOOLTIP_06"};

} // namespace

// ---------------------------------------------------------------- league item

void ZuUIL_Tournament_League_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    constexpr int depth = kTournamentPartsDepth;
    pf::SceneObject* grid = Place(root, "Grid", 0, 60);
    grid->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    Caption(*grid, "Label_Title", 0, 0, depth + 1);
    Caption(root, "Label_User", 0, 0, depth + 1);
    pf::SceneObject* prize = Place(root, "Prize", 0, -60);
    Caption(*prize, "Label_Prize", -60, 0, depth + 1);
    Caption(*prize, "Label_Gold", 40, 0, depth + 1);
    pf::SceneObject* dim = Place(root, "Dim", 0, 0);
    // Depths stack from the base of 20: captions at 21, Dim at 25 over them, Lock at 26 over Dim.
    // Lock is a child of Dim, so hiding Dim hides the icon too.
    dim->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 5);
    Place(*dim, "Lock", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 6);
    root.AddComponent<ZuUIL_Tournament_League_Item>();
}

// Lookups and the click registration run once. The setters call this first, so an item can be
// filled before or after its part has initialised it.
void ZuUIL_Tournament_League_Item::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuObjectFinder::FindComponent(self, "Label_Title", _titleLabel, false);
    _lockObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Dim"));
    // The icon is searched for under Dim, not under the item, so without a Dim there is no icon
    // reference either.
    if (_lockObj) _lockIconObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_lockObj.Get(), "Lock"));
    ZuObjectFinder::FindComponent(self, "Grid", _grid, false);
    ZuObjectFinder::FindComponent(self, "Label_User", _userInfoLabel, false);
    _prizeObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "Prize"));
    if (_prizeObj) {
        ZuUIManager::Instance().SetUILabel(_prizeObj.Get(), "Label_Prize", "TOURNAMENT_10", true);
        ZuObjectFinder::FindComponent(_prizeObj.Get(), "Label_Gold", _prizeLabel, false);
    }
    // The click callback may outlive this call, so it captures a Ref and tests it before use
    // instead of capturing the raw this pointer.
    pf::Ref<ZuUIL_Tournament_League_Item> item(this);
    ZuUIButton::EventClick(self, [item] {
        if (item) item->OnClick_Btn();
    });
}

// The league is stored before the title is chosen, because _ChangePart later matches states by
// GetLeague() and a click passes the same value on. A value outside the five named leagues is
// still stored but leaves the title as it was.
void ZuUIL_Tournament_League_Item::SetLeague(LeagueBorder league) {
    Init();
    _league = league;
    const char* key = nullptr;
    switch (league) {
    case LeagueBorder::FOX: key = "TOURNAMENT_35"; break;
    case LeagueBorder::WOLF: key = "TOURNAMENT_34"; break;
    case LeagueBorder::LION: key = "TOURNAMENT_33"; break;
    case LeagueBorder::BEAR: key = "TOURNAMENT_32"; break;
    case LeagueBorder::DRAGON: key = "TOURNAMENT_31"; break;
    default: return;
    }
    TournamentPartsSetText(_titleLabel, LocalizationDB::Dynamic(key));
}

void ZuUIL_Tournament_League_Item::SetData(const TournamentState& state, bool isLock) {
    Init();
    SetUserInfo(state.participantCount);
    SetPrize(state.totalReward);
    Lock(isLock);
}

void ZuUIL_Tournament_League_Item::SetUserInfo(std::int32_t count) {
    Init();
    if (_userInfoLabel) {
        // End hides this label, so it must be switched on again here when an item goes from ended
        // back to running. SetPrize does the same for the prize group.
        _userInfoLabel->gameObject()->SetActive(true);
        _userInfoLabel->SetText(LocalizationDB::StringFormat("TOURNAMENT_16", count));
    }
    Relayout();
}

void ZuUIL_Tournament_League_Item::SetPrize(std::int64_t amount) {
    Init();
    TournamentPartsSetActive(_prizeObj, true);
    TournamentPartsSetText(_prizeLabel, StringUtil::GetNumberToDigit(amount));
}

// The icon is switched on even when unlocking, because End may have switched it off. It still
// shows only while its parent Dim is active, so Lock(false) hides both.
void ZuUIL_Tournament_League_Item::Lock(bool isLock) {
    Init();
    _isLock = isLock;
    TournamentPartsSetActive(_lockObj, isLock);
    TournamentPartsSetActive(_lockIconObj, true);
}

// The ended look is Dim without the lock icon, which tells it apart from a locked league.
// Participant count and prize are hidden; a later SetData brings them back.
void ZuUIL_Tournament_League_Item::End() {
    Init();
    if (_userInfoLabel) _userInfoLabel->gameObject()->SetActive(false);
    Relayout();
    TournamentPartsSetActive(_prizeObj, false);
    TournamentPartsSetActive(_lockObj, true);
    TournamentPartsSetActive(_lockIconObj, false);
}

void ZuUIL_Tournament_League_Item::OnClick_Btn() {
    if (ZuUIL_Tournament* screen = TournamentPartsScreen()) screen->StartMatching_First(_league);
}

void ZuUIL_Tournament_League_Item::Relayout() {
    if (_grid) _grid->Reposition();
}

// ---------------------------------------------------------------- history item

void ZuUIL_Tournament_History_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(300, 120);
    Caption(root, "Label_Game", 0, 30, kTournamentPartsDepth + 2);
    Caption(root, "Label_Rank", 0, -30, kTournamentPartsDepth + 2);
    root.AddComponent<ZuUIL_Tournament_History_Item>();
}

void ZuUIL_Tournament_History_Item::_Init() {
    if (_initialized) return;
    _initialized = true;
    ZuObjectFinder::FindComponent(gameObject(), "Label_Game", _stageLabel, false);
    ZuObjectFinder::FindComponent(gameObject(), "Label_Rank", _rankLabel, false);
}

void ZuUIL_Tournament_History_Item::SetStageLabel(bool isFinalStage) {
    _Init();
    TournamentPartsSetText(_stageLabel, LocalizationDB::Dynamic(isFinalStage ? "TOURNAMENT_FINAL" : "TOURNAMENT_PRELIMINARY"));
}

// The pointer form of any_cast yields null for a payload of another type instead of throwing, so
// such data leaves the labels untouched.
void ZuUIL_Tournament_History_Item::SetData(const std::any& data) {
    _Init();
    const auto* info = std::any_cast<ItemInfo>(&data);
    if (!info) return;
    // A challenge row stands for a stage not yet played: it carries no rank of its own, always
    // shows the final's stage name and uses the fourth text key. Ranked rows build their key from
    // the number, so rank 2 reads TOURNAMENT_11_2.
    if (info->isChallenge) {
        SetStageLabel(true);
        TournamentPartsSetText(_rankLabel, LocalizationDB::Dynamic("TOURNAMENT_11_4"));
        return;
    }
    SetStageLabel(info->isFinalStage);
    if (info->rank >= 1 && info->rank <= 3)
        TournamentPartsSetText(_rankLabel, LocalizationDB::Dynamic("TOURNAMENT_11_" + std::to_string(info->rank)));
}

// ---------------------------------------------------------------- preliminary part

void ZuUIL_TournamentPart_Preliminary::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using dw::templates::Place;
    pf::SceneObject* round = Place(root, "FirstRound", 0, 0);
    const char* names[] = {"League_Fox", "League_Wolf", "League_Lion", "League_Bear", "League_Dragon"};
    // Items are 220 wide and spaced 240 apart, so their positions run -480, -240, 0, 240, 480,
    // centred on the parent with gaps of 20.
    for (int i = 0; i < 5; ++i) {
        pf::SceneObject* item =
            Hit<pf::ui::Sprite>(*round, names[i], -480.f + 240.f * i, 0, 220, 300, kTournamentPartsDepth)->gameObject();
        ZuUIL_Tournament_League_Item::BuildTemplate(*item);
    }
}

void ZuUIL_TournamentPart_Preliminary::Awake() { Init(); }

void ZuUIL_TournamentPart_Preliminary::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* round = ZuObjectFinder::FindChild(gameObject(), "FirstRound");
    if (!round) return;
    // Leagues are numbered from 1 in the order the search returns the items, not by their object
    // names. Reordering the children in the template would therefore change which league an item
    // shows and enters.
    int league = 1;
    for (auto* item : round->GetComponentsInChildren<ZuUIL_Tournament_League_Item>(true)) {
        item->Init();
        item->SetLeague(static_cast<LeagueBorder>(league++));
        _tournamentItemLeagues.emplace_back(item);
    }
}

void ZuUIL_TournamentPart_Preliminary::_ChangePart() {
    Init();
    if (ZuUIL_Tournament* screen = dynamic_cast<ZuUIL_Tournament*>(p_scene())) screen->UpdateData();
    ZuTournamentManager& manager = ZuTournamentManager::Instance();
    // Once the tournament has ended, all items take the ended look and the return skips the lock
    // rules, which would otherwise bring back counts, prizes and icons.
    if (manager.IsEnd()) {
        for (const auto& item : _tournamentItemLeagues)
            if (item) item->End();
        return;
    }
    const LeagueBorder own = manager.p_summary ? manager.p_summary->leagueBorder : LeagueBorder::NONE;
    for (const auto& item : _tournamentItemLeagues) {
        if (!item) continue;
        // Leagues below the player's own are locked: with an own league of value 3, items 1 and 2
        // are locked and 3 to 5 are open. A league with no state in the summary is locked too, and
        // without a summary that is every item.
        if (const TournamentState* state = TournamentPartsStateOf(item->GetLeague()))
            item->SetData(*state, static_cast<int>(item->GetLeague()) < static_cast<int>(own));
        else
            item->SetData(TournamentState{}, true);
    }
}

// ---------------------------------------------------------------- final part

void ZuUIL_TournamentPart_Final::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int depth = kTournamentPartsDepth;
    Caption(root, "Title", 0, 250, depth);
    Caption(root, "UserLabel", 0, 200, depth);
    Hit<pf::ui::Sprite>(root, "InfoBT", 200, 200, 60, 60, depth);
    Caption(root, "Participant", -150, 150, depth);
    Caption(root, "Participant_Number", -50, 150, depth);
    Caption(root, "PrizeMoney", 50, 150, depth);
    Caption(root, "PrizeMoney_Number", 150, 150, depth);
    pf::SceneObject* start = Hit<pf::ui::Sprite>(root, "Start", 0, -250, 240, 80, depth)->gameObject();
    Caption(*start, "Label", 0, 0, depth + 1);
    pf::SceneObject* view = Place(root, "ScrollView_History", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The clip region and the grid cell are both 320 wide, so the list shows one 300 wide history
    // card at a time.
    clip->SetBaseClipRegion({0.f, 0.f, 320.f, 160.f});
    auto* grid = Place(*view, "Grid", 0, 0)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 320.f;
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    grid->gameObject()->AddComponent<ZuUI_CenterOnChild>();
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Horizontal;
    list->p_findAlreadyItem(false);
    Hit<pf::ui::Sprite>(root, "Arrow_L", -200, 0, 60, 60, depth);
    Hit<pf::ui::Sprite>(root, "Arrow_R", 200, 0, 60, 60, depth);
}

void ZuUIL_TournamentPart_Final::Awake() { Init(); }

void ZuUIL_TournamentPart_Final::Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* self = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    ZuObjectFinder::FindComponent(self, "Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(self, "UserLabel", _userLabel, false);
    pf::Ref<ZuUIL_TournamentPart_Final> part(this);
    // The object returned for the button is kept because the tooltip is later anchored to it.
    _tooltipBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, "InfoBT", [part] {
        if (part) part->OnClick_Btn_ToolTip();
    }));
    ui.SetUILabel(self, "Participant", "TOURNAMENT_09", true);
    ZuObjectFinder::FindComponent(self, "Participant_Number", _participantLabel, false);
    ui.SetUILabel(self, "PrizeMoney", "TOURNAMENT_10", true);
    ZuObjectFinder::FindComponent(self, "PrizeMoney_Number", _prizeLabel, false);
    if (pf::SceneObject* start = ZuUIButton::EventClick(self, "Start", [part] {
            if (part) part->OnClick_Btn_Start();
        }))
        ui.SetUILabel(start, "Label", "TOURNAMENT_12", true);
    if (pf::SceneObject* view = ZuObjectFinder::FindChild(self, "ScrollView_History")) {
        _scrollView = pf::Ref<ZuUIScrollView>(view->GetComponent<ZuUIScrollView>());
        // The row template is named here because SetData runs Init before handing rows to the
        // list.
        if (_scrollView) _scrollView->SetTemplate(ZuUIL_Tournament_History_Item::TEMPLATE_NAME);
        ZuObjectFinder::FindComponent(view, "Grid", _acUICenterOnChild, false);
    }
    ZuUIButton::EventClick(self, "Arrow_L", [part] {
        if (part) part->OnClick_Btn_Arrow_L();
    });
    ZuUIButton::EventClick(self, "Arrow_R", [part] {
        if (part) part->OnClick_Btn_Arrow_R();
    });
}

// Picks the stage whose rank describes the player's standing. While the status is ENTRY the
// current stage has no result to show yet, so the one before it counts: stage 5 gives 4. In other
// statuses stage 5 gives 5. The standing text and its tooltip both use this, which keeps them in
// agreement.
std::int64_t ZuUIL_TournamentPart_Final::DecidingStage() {
    const ZuTournamentManager& manager = ZuTournamentManager::Instance();
    const std::int64_t stage = manager.p_summary ? manager.p_summary->stage : 0;
    return manager.GetParticipantStatus() == ZuTournamentManager::Status::ENTRY ? stage - 1 : stage;
}

void ZuUIL_TournamentPart_Final::_ChangePart() {
    Init();
    if (ZuUIL_Tournament* screen = dynamic_cast<ZuUIL_Tournament*>(p_scene())) screen->UpdateData();
    const ZuTournamentManager& manager = ZuTournamentManager::Instance();
    const TournamentState* state = TournamentPartsStateOf(manager.p_selectedLeagueBorder());
    // An empty list with static lifetime lets both branches of the conditional name an existing
    // vector, so SetData gets a reference and no entries are copied.
    static const std::vector<TournamentEntry> kNoEntries;
    SetData(state ? *state : TournamentState{}, manager.p_summary ? manager.p_summary->userEntryList : kNoEntries);
}

void ZuUIL_TournamentPart_Final::SetData(const TournamentState& state, const std::vector<TournamentEntry>& entries) {
    Init();
    UpdateTitle(ZuTournamentManager::Instance().p_selectedLeagueBorder());
    UpdateUserStatus();
    UpdateParticipant(state.participantCount);
    UpdatePrize(state.totalReward);

    const ZuTournamentManager& manager = ZuTournamentManager::Instance();
    // The rows are rebuilt from scratch on each call, so a repeated redraw doesn't add duplicates.
    _history.clear();
    for (const TournamentEntry& entry : entries)
        _history.push_back(History{manager.IsFinalStage(entry.stage), entry.ranking, false});
    // A single entry gets a challenge row after it, making two cards: one played stage, then the
    // final still ahead. No entries add no placeholder, and two or more are shown as they are.
    if (_history.size() == 1) _history.push_back(History{false, 0, true});
    if (ZuUIScrollView* view = _scrollView.Get()) {
        view->SetData(_history, true);
        // Opens on the second card, the later stage or the challenge row. The arrows use the same
        // positions, 0 for left and 1 for right.
        view->MoveToItemPos(1, true);
    }
}

void ZuUIL_TournamentPart_Final::UpdateTitle(LeagueBorder league) {
    TournamentPartsSetText(_titleLabel, LocalizationDB::StringFormat("TOURNAMENT_08", LeagueBorderExtension::GetName(league),
                                                                     ZuUIL_Tournament::StageName()));
}

void ZuUIL_TournamentPart_Final::UpdateUserStatus() {
    // Only ranks 1 to 3 have a text, and rank 1 also inserts the preliminary's name. Any other
    // rank clears the label, so the standing from an earlier redraw doesn't linger.
    switch (ZuTournamentManager::Instance().GetStageRank(DecidingStage())) {
    case 1:
        TournamentPartsSetText(_userLabel, LocalizationDB::StringFormat("TOURNAMENT_USER_STATE_01",
                                                                        LocalizationDB::Dynamic("TOURNAMENT_PRELIMINARY")));
        return;
    case 2: TournamentPartsSetText(_userLabel, LocalizationDB::Dynamic("TOURNAMENT_USER_STATE_02")); return;
    case 3: TournamentPartsSetText(_userLabel, LocalizationDB::Dynamic("TOURNAMENT_USER_STATE_03")); return;
    default: TournamentPartsSetText(_userLabel, std::string()); return;
    }
}

void ZuUIL_TournamentPart_Final::UpdateParticipant(std::int32_t count) {
    TournamentPartsSetText(_participantLabel, StringUtil::GetNumberToDigit(count));
}

void ZuUIL_TournamentPart_Final::UpdatePrize(std::int64_t amount) {
    TournamentPartsSetText(_prizeLabel, StringUtil::GetNumberToDigit(amount));
}

void ZuUIL_TournamentPart_Final::OnClick_Btn_ToolTip() {
    const std::int32_t rank = ZuTournamentManager::Instance().GetStageRank(DecidingStage());
    // This check also guards the table index below: rank 1 reads entry 0 and rank 3 entry 2, while
    // a rank outside that range shows no tooltip.
    if (rank < 1 || rank > 3) return;
    if (ZuUIG_ToolTipBox* tooltip = ZuUIManager::Instance().p_tooltipBox())
        tooltip->ShowMessageFromGameText(kTournamentPartsTooltipKeys[rank - 1], _tooltipBtnObj.Get(),
                                         E_DIRECTION::BottomLeft, 0.f, 0.f);
}

void ZuUIL_TournamentPart_Final::OnClick_Btn_Start() {
    if (ZuUIL_Tournament* screen = TournamentPartsScreen()) screen->StartMatching_Second();
}

void ZuUIL_TournamentPart_Final::OnClick_Btn_Arrow_L() {
    if (_scrollView) _scrollView->MoveToItemPos(0, true);
}

void ZuUIL_TournamentPart_Final::OnClick_Btn_Arrow_R() {
    if (_scrollView) _scrollView->MoveToItemPos(1, true);
}
