/*
 * Builds the voter reward tracks and the popup that lists one phase's rewards. The screen makes
 * its tracks once, in _OnBegin, and Init gives each its phase, thresholds and markers. A rank
 * reply then goes through the screen's SetData, which finds the rank for each track's phase and
 * hands it to the track to draw as text, bar and marker colours. The track keeps that rank, and
 * its button passes phase and rank on to the popup, whose rows compare the rank with each reward.
 * Init has to run before SetData, because the bar is computed from the thresholds and marker
 * positions that Init stores.
 */
#include "features/events/vote/ZuUIL_Vote_Privilege.h"

#include <cmath>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "features/events/vote/ZuVoteManager.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUISlider.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZuE_VOTE_PHASE_TYPE;

namespace {

// The tracks are created in this order, so it is also their order in the grid; VOTE_END, the track
// for the whole vote, comes last.
constexpr ZuE_VOTE_PHASE_TYPE kPrivilegePhases[] = {
    ZuE_VOTE_PHASE_TYPE::PHASE_1, ZuE_VOTE_PHASE_TYPE::PHASE_2, ZuE_VOTE_PHASE_TYPE::PHASE_3,
    ZuE_VOTE_PHASE_TYPE::PHASE_4, ZuE_VOTE_PHASE_TYPE::PHASE_5, ZuE_VOTE_PHASE_TYPE::PHASE_6,
    ZuE_VOTE_PHASE_TYPE::VOTE_END,
};
// This is a key for LocalizationDB::Dynamic, not text put on screen directly, so it has to match
// the text table character for character.
constexpr const char* kPrivilegeAllKey = "전체";

// A share of a length that may be none: 0 then.
float PrivilegeRatio(float part, float whole) { return whole == 0.f ? 0.f : part / whole; }

// Without a vote manager a phase reads as not counted, so tracks and popup rows fall back to their
// state before the count.
bool PrivilegeCounted(ZuE_VOTE_PHASE_TYPE phase) {
    const ZuVoteManager* vote = ZuVoteManager::Instance();
    return vote && vote->IsCompleteVoteCounting(phase);
}

// Without the vote table the list is empty, which Init treats as a phase with no thresholds.
std::vector<std::int32_t> PrivilegeThresholds(ZuE_VOTE_PHASE_TYPE phase) {
    const VoteDB* table = GameDB::vote();
    return table ? table->GetPhaseRewardRankDatas(phase) : std::vector<std::int32_t>{};
}

} // namespace

// ---------------------------------------------------------------- a track

void ZuUIL_Vote_Privilege_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    // Init looks these children up by name, so a name changed here has to change there too.
    Caption(root, "Label_Title", -420, 30, 8);
    Caption(root, "Label_Ranking", -420, -20, 8);
    pf::SceneObject* barObject = Place(root, "Slider_Progress", 60, 0);
    auto* background = Place(*barObject, "Sprite_Background", 0, 0)->AddComponent<pf::ui::Sprite>();
    background->SetDimensions(BAR_WIDTH, 20);
    background->SetDepth(6);
    auto* foreground = Place(*barObject, "Sprite_Foreground", 0, 0)->AddComponent<pf::ui::Sprite>();
    foreground->SetDimensions(BAR_WIDTH, 20);
    foreground->SetDepth(7);
    auto* slider = barObject->AddComponent<ZuUISlider>();
    // BarWidth reads the width of this background widget, so the markers follow the bar's real
    // size and not the BAR_WIDTH constant.
    slider->backgroundWidget = pf::Ref<pf::ui::Widget>(background);
    slider->foregroundWidget = pf::Ref<pf::ui::Widget>(foreground);
    // x = 0 of the markers lies at the bar's full end.
    pf::SceneObject* container = Place(root, "TargetRankingContainer", 60.f + BAR_WIDTH / 2.f, 0);
    // This one marker is the model that Init takes as the container's first child and clones for
    // further thresholds; nothing may be placed before it in the container.
    pf::SceneObject* marker = Place(*container, "TargetRanking", 0, 0);
    marker->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    auto* bar = Place(*marker, "Sprite_Bar", 0, 0)->AddComponent<pf::ui::Sprite>();
    bar->SetDimensions(4, 30);
    bar->SetDepth(9);
    Caption(*marker, "Label_TargetRanking", 0, 30, 10);
    Button(root, "Button_Award", 450, 0, 10, false);
    root.AddComponent<ZuUIL_Vote_Privilege_Item>();
}

// The width is 0 when the slider or its background is missing. The markers then all sit at x = 0,
// and PrivilegeRatio turns each share of the bar into 0.
float ZuUIL_Vote_Privilege_Item::BarWidth() const {
    const ZuUISlider* slider = _slider.Get();
    const pf::ui::Widget* background = slider ? slider->backgroundWidget.Get() : nullptr;
    return background ? static_cast<float>(background->Width()) : 0.f;
}

// Prepares the track for one phase. The screen calls it once, right after creating the row, and it
// ends in Clear so that the row shows no rank until a reply arrives.
void ZuUIL_Vote_Privilege_Item::Init(PhaseType phaseType) {
    _phaseType = phaseType;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_Vote_Privilege_Item> self(this);
    // The handler holds a Ref and tests it on each click, so it does nothing once the row is gone.
    ZuUIButton::EventClick(go, "Button_Award", [self] {
        if (self) self->OnClick_Btn();
    });
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Ranking", _rankingLabel, false);
    ZuObjectFinder::FindComponent(go, "Slider_Progress", _slider, false);
    ZuUIComponent::SetLabel(_titleLabel.Get(), phaseType == PhaseType::VOTE_END ? LocalizationDB::Dynamic(kPrivilegeAllKey)
                                                                               : ZuVoteManager::GetPhaseTitle(phaseType));
    _thresholds = PrivilegeThresholds(phaseType);
    _markers.clear();
    pf::SceneObject* container = ZuObjectFinder::FindChild(go, "TargetRankingContainer");
    pf::Transform* model = container && container->transform()->ChildCount() > 0 ? container->transform()->GetChild(0) : nullptr;
    // With no thresholds the model itself would stay visible as a marker without meaning, so it is
    // hidden.
    if (model && _thresholds.empty()) model->gameObject()->SetActive(false);
    if (model && !_thresholds.empty()) {
        // The first and last entries are taken as the smallest and largest threshold, so the table
        // has to deliver the list in ascending order. Both must be set before the loop, because
        // GetRankToTargetRankingPosition reads them.
        _finalRank = _thresholds.front();
        _middleRank = _thresholds.back();
        const float width = BarWidth();
        for (std::size_t i = 0; i < _thresholds.size(); ++i) {
            // The first threshold uses the model itself and the others use clones of it, so
            // _markers and _thresholds match index for index. SetData and GetRankToSliderValue
            // rely on that.
            pf::SceneObject* object = i == 0 ? model->gameObject() : pf::Instantiate(model->gameObject(), container->transform());
            TargetRanking marker;
            marker.transform = pf::Ref<pf::Transform>(object->transform());
            ZuObjectFinder::FindComponent(object, "Sprite_Bar", marker.bar, false);
            ZuObjectFinder::FindComponent(object, "Label_TargetRanking", marker.label, false);
            const float a = GetRankToTargetRankingPosition(_thresholds[i]);
            // The container lies at the bar's full end, so a = 1 gives x = 0 and a = 0 gives the
            // bar's middle. With thresholds 10, 50, 100 and width 600, a for 50 is 1 - 40 / 90 =
            // 0.556, which puts its marker at about -133; the one for 100 stands at -300.
            object->transform()->SetLocalPosition(pf::Vector3(-width / 2.f + a * width / 2.f, 0.f, 0.f));
            ZuUIComponent::SetLabel(marker.label.Get(), std::to_string(_thresholds[i]));
            _markers.push_back(marker);
        }
    }
    Clear();
}

// The two ends return early, so a list with a single threshold gives 1 without reaching the
// division.
float ZuUIL_Vote_Privilege_Item::GetRankToTargetRankingPosition(std::int32_t rank) const {
    if (rank == _finalRank) return 1.f;
    if (rank == _middleRank) return 0.f;
    return 1.f - PrivilegeRatio(static_cast<float>(rank - _finalRank), static_cast<float>(_middleRank - _finalRank));
}

// Turns a rank into the bar's fill from 0 to 1. The order of the tests matters: the loop at the
// end is reached only by ranks strictly between the smallest and largest threshold, so there are
// at least two thresholds and their markers exist.
float ZuUIL_Vote_Privilege_Item::GetRankToSliderValue(std::int32_t rank) const {
    const float f = static_cast<float>(_finalRank), m = static_cast<float>(_middleRank), r = static_cast<float>(rank);
    const float start = static_cast<float>(START_RANK);
    if (rank < 1 || rank >= START_RANK) return 0.f;
    if (rank <= _finalRank) return 1.f;
    // With one threshold there is no middle section, so the fill runs straight from START_RANK to
    // it. For threshold 100, rank 550 gives 1 - 450 / 900 = 0.5.
    if (_finalRank == _middleRank) return 1.f - PrivilegeRatio(r - f, start - f);
    // Ranks from the largest threshold up to START_RANK share the lower half. With 100 as the
    // largest, rank 550 gives 0.5 * (1 - 450 / 900) = 0.25, and rank 100 itself gives 0.5.
    if (rank >= _middleRank) return 0.5f * (1.f - PrivilegeRatio(r - m, start - m));
    const float width = BarWidth();
    float value = 0.5f;
    // Walks from the largest threshold towards the smallest, adding the full share of each section
    // the rank has passed and part of the one it lies in. With 10, 50, 100 and width 600, rank 30
    // starts at 0.5, adds 167 / 600 = 0.278 for the section from 100 to 50, then half of 133 / 600
    // for 50 to 10, and ends at about 0.889.
    for (int k = static_cast<int>(_thresholds.size()) - 2; k >= 0; --k) {
        const TargetRanking& lower = _markers[k];
        const TargetRanking& upper = _markers[k + 1];
        const float lowerX = lower.transform ? lower.transform->LocalPosition().x : 0.f;
        const float upperX = upper.transform ? upper.transform->LocalPosition().x : 0.f;
        const float share = PrivilegeRatio(std::fabs(upperX - lowerX), width);
        // The comparison is strict, so a rank equal to a threshold takes the whole section above
        // it and then adds 0 from the next one, landing exactly on that threshold's marker.
        if (_thresholds[k] < rank) {
            value += share * PrivilegeRatio(static_cast<float>(_thresholds[k + 1] - rank),
                                            static_cast<float>(_thresholds[k + 1] - _thresholds[k]));
            break;
        }
        value += share;
    }
    return value;
}

// Draws the rank against the stored thresholds. Until the phase is counted the rank is kept for
// the popup but not shown: the bar stays empty and the markers keep the unreached colour, whatever
// the rank is.
void ZuUIL_Vote_Privilege_Item::SetData(std::int32_t rank) {
    _userRank = rank;
    const bool counted = PrivilegeCounted(_phaseType);
    const bool ranked = rank >= 1 && rank < START_RANK;
    if (counted) {
        ZuUIComponent::SetLabel(_rankingLabel.Get(), ranked ? LocalizationDB::StringFormat("VOTE_COMMON_01", rank)
                                                           : LocalizationDB::Dynamic("VOTE_PRIVILEGE_RANK_2"));
    } else {
        ZuUIComponent::SetLabel(_rankingLabel.Get(), LocalizationDB::Dynamic("VOTE_PRIVILEGE_RANK_1"));
    }
    if (ZuUISlider* slider = _slider.Get()) slider->SetValue(counted ? GetRankToSliderValue(rank) : 0.f);
    // A marker lights only for a rank below its threshold: for 100, rank 99 lights it and rank 100
    // does not. The test for at least 1 is needed because 0 means no rank and would otherwise beat
    // each positive threshold.
    for (std::size_t i = 0; i < _markers.size(); ++i)
        if (pf::ui::Sprite* bar = _markers[i].bar.Get())
            bar->SetColor32(counted && rank >= 1 && rank < _thresholds[i] ? REACHED_COLOR : UNREACHED_COLOR);
}

// Forgets the rank but keeps phase, thresholds and markers, so the row can be filled again without
// another Init.
void ZuUIL_Vote_Privilege_Item::Clear() {
    ZuUIComponent::SetLabel(_rankingLabel.Get(), "");
    if (ZuUISlider* slider = _slider.Get()) slider->SetValue(0.f);
    _userRank = 0;
}

// The any has to hold exactly PopupData, the type the popup's _SetData casts to; data of another
// type is ignored there.
void ZuUIL_Vote_Privilege_Item::OnClick_Btn() {
    if (auto* popup = ZuUIPopupManager::Instance().p_votePrivilege())
        popup->SetData(std::any(ZuUIL_Vote_Privilege_Popup::PopupData{_phaseType, _userRank}));
}

// ---------------------------------------------------------------- the screen

void ZuUIL_Vote_Privilege::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Desc", 0, 320, 8);
    auto* grid = Place(root, "Grid", 0, 240)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 1000.f;
    grid->cellHeight = 80.f;
    grid->maxPerLine = 1;
    root.AddComponent<ZuUIL_Vote_Privilege>();
}

void ZuUIL_Vote_Privilege::_OnCreate() {
    pf::SceneObject* go = gameObject();
    _grid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Grid"));
    ZuUIManager::Instance().SetUILabel(go, "Label_Desc", "VOTE_PRIVILEGE_DESC", true);
}

// The rows outlive a visit: _CloseScene only clears them, and this guard keeps a later begin from
// adding a second set.
void ZuUIL_Vote_Privilege::_OnBegin() {
    if (!_items.empty()) return;
    ZuUIManager& ui = ZuUIManager::Instance();
    for (ZuE_VOTE_PHASE_TYPE phase : kPrivilegePhases) {
        auto* item = ui.CreateUI<ZuUIL_Vote_Privilege_Item>(_grid.Get(), ZuUIL_Vote_Privilege_Item::TEMPLATE_NAME);
        // A row that could not be created is skipped, so positions in _items need not match
        // kPrivilegePhases. SetData therefore matches rows by their phase and not by index.
        if (!item) continue;
        item->Init(phase);
        _items.emplace_back(item);
    }
    // The layout runs once, after the last row has been added, so that it places the whole set.
    if (pf::SceneObject* grid = _grid.Get())
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

void ZuUIL_Vote_Privilege::_ChangeScene(ZuE_UI_PART) {
    if (auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>())
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar())
            bar->UpdateVoteStateLabel(LocalizationDB::Dynamic("VOTE_PRIVILEGE_TITLE"));
}

void ZuUIL_Vote_Privilege::_CloseScene() {
    for (const auto& item : _items)
        if (item) item->Clear();
}

// Gives each row the rank of the first reply entry with its phase. A phase missing from the reply
// gets 0, which the row shows as no rank, so a rank from an earlier reply does not linger.
void ZuUIL_Vote_Privilege::SetData(const VoteApi::ZuVoteMyRankResult& reply) {
    for (const auto& item : _items) {
        if (!item) continue;
        std::int32_t rank = 0;
        for (const Duskwarden::Model::ZuVoteResult& entry : reply.voteMyRank)
            if (entry.phase == static_cast<std::int32_t>(item->p_phaseType())) {
                rank = entry.rank;
                break;
            }
        item->SetData(rank);
    }
}

// ---------------------------------------------------------------- the popup's row

void ZuUIL_Vote_Privilege_Popup_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(700, 90);
    back->SetDepth(6);
    Place(root, "Sprite_Goods", -300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    Caption(root, "Label_Title", -100, 20, 8);
    Caption(root, "Label_Desc", -100, -20, 8);
    Caption(root, "Label_State", 250, 0, 8);
    root.AddComponent<ZuUIL_Vote_Privilege_Popup_Item>();
}

// The names looked up here are those BuildTemplate gave the children.
void ZuUIL_Vote_Privilege_Popup_Item::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_State", _stateLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Goods", _goodsSprite, false);
}

// Assets are told apart by subType, other goods by their type alone; a goods type without a case
// of its own gets the general picture.
std::string ZuUIL_Vote_Privilege_Popup_Item::GoodsSpriteName(const ZuPhaseReward& reward) {
    switch (reward.goodsType) {
    case GoodsType::ASSET:
        if (reward.subType == "EXPERIMENT_MEMORY") return "Vote_Award_Memory";
        if (reward.subType == "GEM") return "Vote_Award_Gem";
        return {};
    case GoodsType::FURNITURE: return "Vote_Award_Deco";
    case GoodsType::LANTERN: return "Vote_Award_Lantern";
    case GoodsType::CHARACTER_VOICE: return "Vote_Award_Voice";
    case GoodsType::EMOTICON: return "Vote_Award_Emoticon";
    case GoodsType::AVATAR: return "Vote_Award_Avatar";
    case GoodsType::OFFLINE: return "Vote_Award_ArtBook";
    default: return "Vote_Award_All";
    }
}

void ZuUIL_Vote_Privilege_Popup_Item::SetData(const std::any& data) {
    const ItemData* item = std::any_cast<ItemData>(&data);
    if (!item) return;
    const ZuPhaseReward& reward = item->phaseReward;
    std::string title;
    // Only an asset's text has its amount formatted in; other goods show the plain text. A reward
    // without a text key gets an empty title.
    if (!reward.textKey.empty())
        title = reward.goodsType == GoodsType::ASSET ? LocalizationDB::StringFormat(reward.textKey, reward.amount)
                                                     : LocalizationDB::Dynamic(reward.textKey);
    ZuUIComponent::SetLabel(_titleLabel.Get(), title);
    ZuUIComponent::SetLabel(_descLabel.Get(), LocalizationDB::StringFormat("VOTE_PRIVILEGE_POPUP_GOODS_TITLE", reward.rank));
    // Counting is tested first, so no reward shows as reached or missed before its phase is
    // counted. After that, a reward of rank 100 gives state 1 for ranks 1 to 99 and state 2 for
    // rank 100, worse ranks and 0.
    const char* state = !PrivilegeCounted(reward.GetPhaseType())           ? "VOTE_PRIVILEGE_POPUP_STATE_3"
                        : item->userRank > 0 && item->userRank < reward.rank ? "VOTE_PRIVILEGE_POPUP_STATE_1"
                                                                              : "VOTE_PRIVILEGE_POPUP_STATE_2";
    ZuUIComponent::SetLabel(_stateLabel.Get(), LocalizationDB::Dynamic(state));
    const std::string sprite = GoodsSpriteName(reward);
    if (pf::ui::Sprite* picture = _goodsSprite.Get(); picture && !sprite.empty()) picture->SetSpriteName(sprite);
}

void ZuUIL_Vote_Privilege_Popup_Item::_Clear() {
    ZuUIComponent::SetLabel(_titleLabel.Get(), "");
    ZuUIComponent::SetLabel(_descLabel.Get(), "");
    ZuUIComponent::SetLabel(_stateLabel.Get(), "");
    if (pf::ui::Sprite* picture = _goodsSprite.Get()) picture->SetSpriteName("");
}

// ---------------------------------------------------------------- the popup

void ZuUIL_Vote_Privilege_Popup::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_Title", 0, 280, 8);
    Caption(root, "Label_Desc", 0, 230, 8);
    pf::SceneObject* view = Place(root, "ScrollView", 0, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 720.f, 420.f});
    // With cells centred on their positions, the first row covers 208 down to 112, just under the
    // clip's top edge at 210.
    auto* grid = Place(*view, "Grid", 0, 160)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 720.f;
    grid->cellHeight = 96.f;
    grid->maxPerLine = 1;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    Button(root, "Button_Close", 380, 280, 10, false);
    root.AddComponent<ZuUIL_Vote_Privilege_Popup>();
}

void ZuUIL_Vote_Privilege_Popup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Title", _titleLabel, false);
    ZuUIManager::Instance().SetUILabel(go, "Label_Desc", "VOTE_PRIVILEGE_POPUP_CAPTION", true);
    // The list learns its row template here, before _SetData hands it rows to show.
    if (ZuUIScrollView* list = ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false))
        list->SetTemplate(ZuUIL_Vote_Privilege_Popup_Item::TEMPLATE_NAME);
    SetCloseButton("Button_Close");
}

// Fills the title and one row per reward of the phase. Data of another type leaves the popup's
// content as it is.
void ZuUIL_Vote_Privilege_Popup::_SetData(const std::any& data) {
    const PopupData* popup = std::any_cast<PopupData>(&data);
    if (!popup) return;
    ZuUIComponent::SetLabel(_titleLabel.Get(),
                            popup->phaseType == ZuE_VOTE_PHASE_TYPE::VOTE_END
                                ? LocalizationDB::Dynamic("VOTE_PRIVILEGE_POPUP_ALL")
                                : LocalizationDB::StringFormat("VOTE_PRIVILEGE_POPUP",
                                                               ZuVoteManager::GetPhaseTitleFormat(popup->phaseType)));
    std::vector<ZuUIL_Vote_Privilege_Popup_Item::ItemData> rows;
    // Each reward is copied into its row next to the player's rank, so a row carries what its
    // state needs and does not point into the table.
    if (const VoteDB* table = GameDB::vote())
        for (const ZuPhaseReward* reward : table->GetPhaseRewardDatas(popup->phaseType))
            if (reward) rows.push_back({popup->userRank, *reward});
    if (ZuUIScrollView* list = _scrollView.Get()) list->SetData(rows, false, false);
}

// Empties title and list, so the next opening does not start with the previous phase's rewards.
void ZuUIL_Vote_Privilege_Popup::_Close() {
    ZuUIComponent::SetLabel(_titleLabel.Get(), "");
    if (ZuUIScrollView* list = _scrollView.Get()) list->Clear(false);
}
