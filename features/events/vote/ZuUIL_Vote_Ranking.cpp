/*
 * Shows the character standings of one vote phase and, for the row picked there, its voters and
 * the player's own place. A tab click requests the phase's result, and SetData sorts it and puts a
 * row for the sum of the votes on top. A row click requests the voters for that character in the
 * phase on screen, and SelectRankCharacterItem fills the right side from the reply. Both paths
 * share _curSelectedPhaseType, which SetData changes only once a result is there. Character class
 * 0 stands for all characters in the requests and names.
 */
#include "features/events/vote/ZuUIL_Vote_Ranking.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/events/vote/ZuVoteManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUIWrapContent.h"

using Duskwarden::Model::ZuVoteResult;
using Duskwarden::Model::ZuVoteResultCharacter;

namespace {

using VoteRankingPhase = ZuUIL_Vote_Ranking::PhaseType;

// The tabs in the order of their phases' values, one per tab object.
struct VoteRankingTab {
    // The phase a click on the tab requests.
    VoteRankingPhase phase;
    // The tab object's name, which is also its key in the tab group.
    const char* object;
};
// BuildTemplate creates the tabs in this order and _OnCreate pairs children and entries by
// position, so reordering one side alone would tie tabs to the wrong phases.
constexpr VoteRankingTab kVoteRankingTabs[] = {
    {VoteRankingPhase::PHASE_1, "Tab_1ST"}, {VoteRankingPhase::PHASE_2, "Tab_2ND"},
    {VoteRankingPhase::PHASE_3, "Tab_3RD"}, {VoteRankingPhase::PHASE_4, "Tab_4TH"},
    {VoteRankingPhase::PHASE_5, "Tab_5TH"}, {VoteRankingPhase::PHASE_6, "Tab_Final"},
    {VoteRankingPhase::VOTE_END, "Tab_All"},
};
// The grid's cell height and the recycler's item size both come from this value; if they differed,
// recycled rows would land off the grid.
constexpr float kVoteRankingRowHeight = 90.f;

// Class 0 is answered before the character table is asked, since it names the total and no
// character. Without the table the name is empty.
std::string VoteRankingCharacterName(std::int32_t characterClass) {
    if (characterClass == 0) return LocalizationDB::Dynamic(ZuUIL_Vote_Ranking::ALL_KEY);
    const CharacterDB* characters = GameDB::character();
    return characters ? characters->GetCharacterName(characterClass) : std::string();
}

// A vertical list of one column that recycles its rows as they scroll.
void VoteRankingList(pf::SceneObject& root, const char* name, float x, float width, float height) {
    using dw::templates::Place;
    pf::SceneObject* view = Place(root, name, x, -40);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, width, height});
    // Moves the first row's centre half a row below the clip's top edge, so the row starts flush
    // with it. For a height of 500 that is 250 - 45 = 205, for 420 it is 165.
    pf::SceneObject* content = Place(*view, "Grid", 0, height / 2 - kVoteRankingRowHeight / 2);
    auto* grid = content->AddComponent<pf::ui::Grid>();
    grid->cellWidth = width;
    grid->cellHeight = kVoteRankingRowHeight;
    grid->maxPerLine = 1;
    content->AddComponent<ZuUIWrapContent>()->itemSize = static_cast<int>(kVoteRankingRowHeight);
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
}

} // namespace

// ---------------------------------------------------------------- a character row

void ZuUIL_Vote_Ranking_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(460, 86);
    back->SetDepth(6);
    // The collider covers the whole row because the row itself is the button: _Init attaches the
    // click to the root object. The voter rows have neither.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(460.f, 86.f, 0.f));
    Place(root, "All", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Place(root, "Texture_Character", -150, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(7);
    Caption(root, "Label_Ranking", -200, 0, 8);
    Caption(root, "Label_Character", -40, 0, 8);
    Caption(root, "Label_Votes", 150, 0, 8);
    // The highlight lies at depth 9, above the labels at 8 and the pictures at 7.
    Place(root, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(9);
    root.AddComponent<ZuUIL_Vote_Ranking_Item>();
}

void ZuUIL_Vote_Ranking_Item::_Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_Vote_Ranking_Item> self(this);
    // The handler tests its Ref first, so a click after the row is gone does nothing.
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClick_Btn();
    });
    _allObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "All"));
    _selectedObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Selected"));
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_Ranking", _rankLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Character", _characterLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Votes", _votesLabel, false);
}

// Fills the row for a character or for the total. Rows are reused while scrolling, so each part is
// written anew, including the ones that must be blank for the total.
void ZuUIL_Vote_Ranking_Item::SetData(const std::any& data) {
    const ItemData* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    // The click needs to know later which character the row stands for, so the data is kept and
    // not just drawn.
    _itemData = *item;
    const ZuVoteResultCharacter& result = item->voteResult;
    ZuUIComponent::SetActive(_allObj.Get(), item->isAll);
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) {
        const CharacterDB* characters = GameDB::character();
        texture->SetMainTexture(item->isAll || !characters ? nullptr
                                                           : characters->GetDefaultProfileSprite(result.characterClass));
    }
    ZuUIComponent::SetLabel(_rankLabel.Get(), item->isAll ? LocalizationDB::Dynamic(ZuUIL_Vote_Ranking::ALL_KEY)
                                                          : LocalizationDB::StringFormat("VOTE_COMMON_01", result.rank));
    ZuUIComponent::SetLabel(_characterLabel.Get(),
                            item->isAll ? std::string() : VoteRankingCharacterName(result.characterClass));
    // A count of 0 leaves the label blank instead of showing a zero.
    ZuUIComponent::SetLabel(_votesLabel.Get(),
                            result.voteCount == 0
                                ? std::string()
                                : LocalizationDB::StringFormat("VOTE_COMMON_02", StringUtil::GetNumberToDigit(result.voteCount)));
    // The highlight is asked for again with each new data, because a reused row may have shown the
    // selected entry before.
    ZuUIComponent::SetActive(_selectedObj.Get(), IsSelectedItem());
}

void ZuUIL_Vote_Ranking_Item::_SelectItem(bool isSelected) { ZuUIComponent::SetActive(_selectedObj.Get(), isSelected); }

void ZuUIL_Vote_Ranking_Item::_Clear() {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(nullptr);
    ZuUIComponent::SetLabel(_rankLabel.Get(), "");
    ZuUIComponent::SetLabel(_characterLabel.Get(), "");
    ZuUIComponent::SetLabel(_votesLabel.Get(), "");
    ZuUIComponent::SetActive(_selectedObj.Get(), false);
    // With the data gone, _OnClick_Btn returns early, so a cleared row sends no request.
    _itemData.reset();
}

// Requests the voters behind this row for the phase the screen shows at the time of the click. The
// total asks with class 0.
void ZuUIL_Vote_Ranking_Item::_OnClick_Btn() {
    ZuUIL_Vote_Ranking* screen = ZuUIManager::Instance().p_voteRanking();
    if (!_itemData || !screen) return;
    const std::int32_t characterClass = _itemData->isAll ? 0 : _itemData->voteResult.characterClass;
    pf::Ref<ZuUIL_Vote_Ranking_Item> self(this);
    // The highlight moves in the reply and not at the click, so it changes together with the voter
    // list. The row and the screen are checked separately: if the row is gone by then, the screen
    // is still filled.
    VoteApi::RequestVoteUserRankList(screen->p_curSelectedPhaseType(), characterClass,
                                     [self, characterClass](const VoteApi::ZuVoteRankResult& reply) {
                                         if (self) self->SelectItem();
                                         if (ZuUIL_Vote_Ranking* shown = ZuUIManager::Instance().p_voteRanking())
                                             shown->SelectRankCharacterItem(reply, characterClass);
                                     });
}

// ---------------------------------------------------------------- a voter row

void ZuUIL_Vote_Ranking_InfoItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    // No collider and no click handler here: voter rows are for display alone.
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(560, 86);
    back->SetDepth(6);
    Caption(root, "Label_Ranking", -220, 0, 8);
    Caption(root, "Label_Nickname", -20, 0, 8);
    Caption(root, "Label_Votes", 200, 0, 8);
    root.AddComponent<ZuUIL_Vote_Ranking_InfoItem>();
}

void ZuUIL_Vote_Ranking_InfoItem::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Ranking", _rankLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Nickname", _nicknameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Votes", _votesLabel, false);
}

// The list passes each row a ZuVoteResult. Data of another type is ignored and leaves the labels
// as they were.
void ZuUIL_Vote_Ranking_InfoItem::SetData(const std::any& data) {
    const ZuVoteResult* voter = std::any_cast<ZuVoteResult>(&data);
    if (!voter) return;
    ZuUIComponent::SetLabel(_rankLabel.Get(), std::to_string(voter->rank));
    ZuUIComponent::SetLabel(_nicknameLabel.Get(), voter->nickname);
    ZuUIComponent::SetLabel(_votesLabel.Get(), StringUtil::GetNumberToDigit(voter->voteCount));
}

void ZuUIL_Vote_Ranking_InfoItem::_Clear() {
    ZuUIComponent::SetLabel(_rankLabel.Get(), "");
    ZuUIComponent::SetLabel(_nicknameLabel.Get(), "");
    ZuUIComponent::SetLabel(_votesLabel.Get(), "");
}

// ---------------------------------------------------------------- the screen

const char* ZuUIL_Vote_Ranking::TabName(PhaseType phase) {
    // A phase without a tab, such as the REST that _CloseScene stores, falls back to the first
    // tab's name, so the result is never null.
    for (const VoteRankingTab& tab : kVoteRankingTabs)
        if (tab.phase == phase) return tab.object;
    return kVoteRankingTabs[0].object;
}

void ZuUIL_Vote_Ranking::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Panel>();
    // The names of this chain matter less than the last one: _OnCreate searches for Grid_Tab and
    // takes its direct children as the tabs.
    pf::SceneObject* grid = Place(*Place(*Place(root, "Anchor_L", -600, 0), "Tabs", 0, 0), "Grid_Tab", 0, 300);
    float x = 0;
    for (const VoteRankingTab& tab : kVoteRankingTabs) {
        pf::SceneObject* made = Hit<pf::ui::Sprite>(*grid, tab.object, x, 0, 150, 70, 10)->gameObject();
        // Label_Selected hangs under Selected, so it shows and hides with that object, while
        // Label_UnSelected belongs to the tab itself.
        pf::SceneObject* selected = Place(*made, "Selected", 0, 0);
        selected->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*selected, "Label_Selected", 0, 0, 12);
        Caption(*made, "Label_UnSelected", 0, 0, 11);
        // Tabs are 150 wide, so a step of 160 leaves a gap of 10; the seventh stands at x = 960.
        x += 160;
    }
    // Both lists are centred at y = -40. The voter list is the shorter one: its 420 reach from 170
    // down to -250, which leaves room for the title at 230 and the player's own line at -290.
    VoteRankingList(root, "ScrollView_RankingItem", -350, 460, 500);
    VoteRankingList(root, "ScrollView_RankingInfoItem", 300, 560, 420);
    Caption(root, "Label_Title", 300, 230, 8);
    Caption(root, "Label_Ranking", 80, -290, 8);
    Caption(root, "Label_NicName", 280, -290, 8);
    Caption(root, "Label_Votes", 500, -290, 8);
    root.AddComponent<ZuUIL_Vote_Ranking>();
}

void ZuUIL_Vote_Ranking::_OnCreate() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_Vote_Ranking> self(this);
    if (pf::SceneObject* grid = ZuObjectFinder::FindChild(go, "Grid_Tab")) {
        ZuUIManager& ui = ZuUIManager::Instance();
        int index = 0;
        for (const VoteRankingTab& tab : kVoteRankingTabs) {
            // If the grid holds fewer children than the table has entries, the remaining phases
            // simply get no tab.
            if (index >= grid->transform()->ChildCount()) break;
            pf::SceneObject* child = grid->transform()->GetChild(index++)->gameObject();
            // The child's own name registers it in the tab group, while SelectTab addresses tabs
            // through TabName. The two have to agree, or the highlight would not find its tab.
            const std::string name = child->Name();
            ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Vote_Rank, child, name, [self, phase = tab.phase] {
                if (self) self->OnClick_Tab(phase);
            });
            // The caption is chosen by the object's name: one containing "All" takes the text for
            // the total, the others take their phase's title.
            const std::string caption = name.find("All") != std::string::npos ? LocalizationDB::Dynamic(ALL_KEY)
                                                                               : ZuVoteManager::GetPhaseTitle(tab.phase);
            ui.SetUILabel(child, "Label_Selected", caption, false);
            ui.SetUILabel(child, "Label_UnSelected", caption, false);
        }
    }
    ZuObjectFinder::FindComponent(go, "ScrollView_RankingItem", _characterList, false);
    ZuObjectFinder::FindComponent(go, "ScrollView_RankingInfoItem", _voterList, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Ranking", _rankingLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_NicName", _nicknameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Votes", _votesLabel, false);
}

// Both lists need their row template before SetData or a reply gives them rows.
void ZuUIL_Vote_Ranking::_OnBegin() {
    if (ZuUIScrollView* list = _characterList.Get()) list->SetTemplate(ZuUIL_Vote_Ranking_Item::TEMPLATE_NAME);
    if (ZuUIScrollView* list = _voterList.Get()) list->SetTemplate(ZuUIL_Vote_Ranking_InfoItem::TEMPLATE_NAME);
}

void ZuUIL_Vote_Ranking::_CloseScene() {
    // Both sides are emptied, so the next visit does not begin with old standings.
    if (ZuUIScrollView* list = _characterList.Get()) list->Clear(false);
    ClearRankingInfoView();
    // Any tab counts as a change on the next visit.
    _curSelectedPhaseType = PhaseType::REST;
}

// Shows the standings of a phase. They arrive by value because they are sorted in place. The phase
// is stored first, since row clicks and the voter title read it, and the right side is cleared
// because its voters belonged to the previous selection.
void ZuUIL_Vote_Ranking::SetData(PhaseType phase, Standings standings) {
    _curSelectedPhaseType = phase;
    SelectTab(phase);
    ClearRankingInfoView();
    // Equal ranks are ordered by character class, as std::sort alone gives ties no fixed order.
    // Rank and class pairs (2, 7), (1, 9), (2, 3) come out as 9, 3, 7.
    std::sort(standings.begin(), standings.end(), [](const ZuVoteResultCharacter& a, const ZuVoteResultCharacter& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.characterClass < b.characterClass;
    });
    std::vector<ZuUIL_Vote_Ranking_Item::ItemData> rows;
    rows.reserve(standings.size() + 1);
    // The total is summed wide: twenty characters near the 32-bit limit each
    // would wrap a 32-bit sum. Shown, it is held to the record's range.
    std::int64_t total = 0;
    // The total's row goes in first to take the top place; its count is filled in after the loop,
    // when the sum is known.
    rows.push_back({true, {}});
    for (const ZuVoteResultCharacter& standing : standings) {
        rows.push_back({false, standing});
        total += standing.voteCount;
    }
    // Three characters with 1,000,000,000 votes each sum to 3,000,000,000, which is shown as
    // 2,147,483,647. A negative sum becomes 0.
    rows.front().voteResult.voteCount =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<std::int32_t>::max()));
    if (ZuUIScrollView* list = _characterList.Get()) list->SetData(rows, false, true);
}

void ZuUIL_Vote_Ranking::SelectTab(PhaseType phase) { ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Vote_Rank, TabName(phase)); }

// Clears the voter side only; the character list and the stored phase stay as they are.
void ZuUIL_Vote_Ranking::ClearRankingInfoView() {
    if (ZuUIScrollView* list = _voterList.Get()) list->Clear(false);
    ZuUIComponent::SetLabel(_titleLabel.Get(), "");
    ZuUIComponent::SetLabel(_rankingLabel.Get(), "");
    ZuUIComponent::SetLabel(_nicknameLabel.Get(), "");
    ZuUIComponent::SetLabel(_votesLabel.Get(), "");
}

// Switches to another phase if its votes are counted. The stored phase is not touched here:
// SetData changes it when the result arrives, so until then the screen still stands for the old
// one.
void ZuUIL_Vote_Ranking::OnClick_Tab(PhaseType phase) {
    if (phase == _curSelectedPhaseType) return;
    if (!ZuVoteManager::Instance()->IsCompleteVoteCounting(phase)) {
        // The click is refused, so the highlight goes back to the phase still on screen before the
        // message appears.
        SelectTab(_curSelectedPhaseType);
        if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
            box->ShowMessageFromGameText(DISABLE_KEY, ZuE_MESSAGE_BOX_TYPE::OK, {});
        return;
    }
    pf::Ref<ZuUIL_Vote_Ranking> self(this);
    VoteApi::RequestPhaseResult(
        phase,
        [self, phase](const VoteApi::ZuVotePhaseResult& reply) {
            if (self) self->SetData(phase, reply.votePhaseResult);
        },
        [self](const RequestDelegateError&) {
            // A failed request changes neither phase nor lists, so putting the highlight back is
            // enough to make the screen consistent again.
            if (self) self->SelectTab(self->_curSelectedPhaseType);
        });
}

// Fills the voter side from a reply. It is taken by value because its voters are sorted and cut in
// place.
void ZuUIL_Vote_Ranking::SelectRankCharacterItem(VoteApi::ZuVoteRankResult reply, std::int32_t characterClass) {
    const std::string name = VoteRankingCharacterName(characterClass);
    // The title for the whole vote takes just the name, the one for a phase takes the phase's
    // title first and then the name.
    ZuUIComponent::SetLabel(_titleLabel.Get(),
                            _curSelectedPhaseType == PhaseType::VOTE_END
                                ? LocalizationDB::StringFormat("VOTE_RANKING_ALL_TITLE", name)
                                : LocalizationDB::StringFormat("VOTE_RANKING_TITLE",
                                                               ZuVoteManager::GetPhaseTitleFormat(_curSelectedPhaseType),
                                                               name));
    if (!reply.voteAllRank.empty()) {
        std::vector<ZuVoteResult>& voters = reply.voteAllRank;
        // The sort is stable, so voters with the same rank keep the order of the reply.
        std::stable_sort(voters.begin(), voters.end(),
                         [](const ZuVoteResult& a, const ZuVoteResult& b) { return a.rank < b.rank; });
        // The cut has to follow the sort; the other way round it could drop better ranks and keep
        // worse ones.
        if (voters.size() > static_cast<std::size_t>(MAX_VOTERS)) voters.resize(MAX_VOTERS);
        if (ZuUIScrollView* list = _voterList.Get()) list->SetData(voters, false, false);
    }
    // Without an entry for the player, rank and votes show a dash, which keeps "no votes cast"
    // apart from a real number.
    if (reply.voteMyRank.empty()) {
        ZuUIComponent::SetLabel(_rankingLabel.Get(), "-");
        ZuUIComponent::SetLabel(_votesLabel.Get(), "-");
    } else {
        const ZuVoteResult& own = reply.voteMyRank.front();
        // A rank below 1 or from MAX_OWN_RANK on is shown as a dash, but the votes next to it
        // still appear, since they count whatever the rank is.
        ZuUIComponent::SetLabel(_rankingLabel.Get(),
                                own.rank < 1 || own.rank >= MAX_OWN_RANK ? std::string("-") : std::to_string(own.rank));
        ZuUIComponent::SetLabel(_votesLabel.Get(), std::to_string(own.voteCount));
    }
    // The nickname comes from the player's own data and not from the reply, so it appears even
    // when the reply has no entry for the player. It stays empty while no user is loaded.
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    ZuUIComponent::SetLabel(_nicknameLabel.Get(),
                            player && player->p_user() ? player->p_user()->nickname : std::string());
}
