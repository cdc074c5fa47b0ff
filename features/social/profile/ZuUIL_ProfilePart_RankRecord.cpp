/*
 * Fetches the season's battle record and spreads its ranked part over a row of total cells and a
 * sideways list of character cards. BuildPage and BuildTemplate create the objects, and Init and
 * _Init find them again by name, so a renamed child has to change in both places. SetData starts
 * the request; OnSeasonRecord stores the ranked rows first, then fills the list and calls
 * SetRankDetail for the cells. Cards receive their entry as std::any and keep a copy of the record
 * for the popup.
 */
#include "features/social/profile/ZuUIL_ProfilePart_RankRecord.h"

#include <any>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/social/profile/ZuUIL_Profile.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::BattleRecordDetail;

namespace {

// Accepts null, so callers can pass a Ref's Get() straight in and a page without that object
// simply shows less.
void RankRecordShow(pf::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

} // namespace

// ---------------------------------------------------------------- the character row

void ZuUIL_ProfileCharacterRankItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(180, 220);
    back->SetDepth(10);
    // The collider sits on the root because _Init hangs the click there, and it has the size of
    // the back sprite, so the whole 180 by 220 card can be pressed.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 220.f, 0.f));
    Place(root, "Texture_Character", 0, 30)->AddComponent<pf::ui::TextureWidget>()->SetDepth(11);
    Caption(root, "Label_Name", 0, -70, 12);
    Caption(root, "Label_Count", 0, -95, 12);
    root.AddComponent<ZuUIL_ProfileCharacterRankItem>();
}

// SetData calls this on each binding; the flag keeps a reused card from searching its widgets and
// registering its click a second time.
void ZuUIL_ProfileCharacterRankItem::_Init() {
    if (_initialized) return;
    _initialized = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _nameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Count", _playCountLabel, false);
    pf::Ref<ZuUIL_ProfileCharacterRankItem> self(this);
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClickItem();
    });
}

// The pointer form of any_cast yields null for a wrong type instead of throwing. The card then
// keeps the content and the record it had before.
void ZuUIL_ProfileCharacterRankItem::SetData(const std::any& data) {
    _Init();
    const auto* entry = std::any_cast<ZuProfileCharacterRankEntry>(&data);
    if (!entry) return;
    // A copy, so a later press does not depend on the page's entry list, which OnSeasonRecord
    // clears and refills.
    _bindRecordDetail = entry->record;
    if (auto* texture = _characterTexture.Get()) texture->SetMainTexture(entry->picture.Get());
    if (auto* name = _nameLabel.Get()) name->SetText(entry->name);
    // The number becomes text first and is then put into the phrase, so the phrase needs no number
    // format of its own.
    if (auto* count = _playCountLabel.Get())
        count->SetText(LocalizationDB::StringFormat("{0}회", pf::Format("{0:N0}", entry->record.playCount)));
}

void ZuUIL_ProfileCharacterRankItem::OnClickItem() {
    if (!_bindRecordDetail) return;
    // The popup is handed a plain BattleRecordDetail, not the optional around it, so that is the
    // type it has to cast to.
    if (auto* popup = ZuUIPopupManager::Instance().p_recordDetail<ZuUIPopup>()) popup->SetData(std::any(*_bindRecordDetail));
}

// ---------------------------------------------------------------- the page

const std::vector<ZuE_PROFILE_RECORD_ITEM_TYPE>& ZuUIL_ProfilePart_RankRecord::RecordTypeList() {
    // A cell's index in _recordItemList is its kind's index here, and Init makes as many cells as
    // this list is long. Cell 0 is therefore TOP_RANK and cell 4 TOTAL_KILL.
    static const std::vector<ZuE_PROFILE_RECORD_ITEM_TYPE> types = {
        ZuE_PROFILE_RECORD_ITEM_TYPE::TOP_RANK, ZuE_PROFILE_RECORD_ITEM_TYPE::PLAY,
        ZuE_PROFILE_RECORD_ITEM_TYPE::WIN, ZuE_PROFILE_RECORD_ITEM_TYPE::AVERAGE_RANK,
        ZuE_PROFILE_RECORD_ITEM_TYPE::TOTAL_KILL};
    return types;
}

void ZuUIL_ProfilePart_RankRecord::BuildPage(pf::SceneObject& page) {
    using dw::templates::Place;
    Place(page, "Sprite_BG", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(9);
    pf::SceneObject* record = Place(page, "Record", 0, 180);
    auto* cells = Place(*record, "Grid_RecordItem", -400, 0)->AddComponent<pf::ui::Grid>();
    cells->cellWidth = 200.f;
    pf::SceneObject* view = Place(page, "ScrollView", 0, -100);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetDepth(5);
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The 260 high window leaves some room around the 220 high cards.
    clip->SetBaseClipRegion({0.f, 0.f, 1000.f, 260.f});
    Place(*view, "Grid", -400, 0)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Horizontal;
    list->p_findAlreadyItem(false);
}

void ZuUIL_ProfilePart_RankRecord::Init(bool isActiveTitle, bool isActiveTip, const std::string& titleText) {
    ZuUIL_ProfilePart::Init(isActiveTitle, isActiveTip, titleText);
    pf::SceneObject* go = gameObject();
    _backgroundObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_BG"));
    _recordObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Record"));
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    if (pf::SceneObject* record = _recordObject.Get())
        _recordGrid = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(record, "Grid_RecordItem"));
    // The list needs its card template before OnSeasonRecord gives it the first entries.
    if (ZuUIScrollView* view = _scrollView.Get()) view->SetTemplate(RANK_CHARACTER_RECORD_ITEM_TEMPLATE);
    // Made once: a second Init keeps the cells it has.
    pf::SceneObject* grid = _recordGrid.Get();
    while (grid && _recordItemList.size() < RecordTypeList().size()) {
        auto* cell = ZuUIManager::Instance().CreateUI<ZuUIL_ProfileRecordItem>(grid, PROFILE_RECORD_ITEM_TEMPLATE, true);
        // A failed creation does not lengthen the list, so without this break the loop would never
        // end.
        if (!cell) break;
        cell->Init();
        _recordItemList.emplace_back(cell);
    }
    if (grid)
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

// A missing player is treated like a herbivorous one. Otherwise the background and record area are
// shown at once, also undoing an earlier SetNoData, while the list and the cell grid wait for an
// answer with ranked rows.
void ZuUIL_ProfilePart_RankRecord::SetData() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || player->IsHerbivoreLeague()) {
        SetNoData();
        return;
    }
    RankRecordShow(_backgroundObject.Get(), true);
    RankRecordShow(_recordObject.Get(), true);
    pf::Ref<ZuUIL_ProfilePart_RankRecord> self(this);
    ZuStatisticsManager::Instance().RequestSeasonBattleRecord(
        ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD,
        [self](const AllBattleRecordResult* result, const RequestDelegateError* error) {
            if (self) self->OnSeasonRecord(result, error);
        });
}

// The checks depend on their order: an error leaves the page as it is, and only an answer with
// neither error nor record can lead back to the profile page.
void ZuUIL_ProfilePart_RankRecord::OnSeasonRecord(const AllBattleRecordResult* result, const RequestDelegateError* error) {
    if (error) return;
    if (!result) {
        if (gameObject()->ActiveInHierarchy())
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Profile, ZuE_UI_PART::L_Profile_Profile);
        return;
    }
    // A season answered without its totals leaves the page as it was.
    if (!ZuStatisticsManager::Instance().p_hasBattleRecord(ZuE_TimeCacheType::STATISTICS_CURRENT_SEASON_BATTLE_RECORD))
        return;
    _cachingBattleRecord = result->battleRecord;
    _characterRankItemList.clear();
    // Keeps the server's order: rows of modes 30, 10 and 30 give two cards, the first and the
    // third row.
    std::vector<BattleRecordDetail> ranked;
    for (const BattleRecordDetail& row : result->recordDetailList)
        if (row.battleMode == RANK_MODE) ranked.push_back(row);
    // Stored before the test for an empty list, so the figures of an earlier answer do not stay
    // behind when no ranked game is left.
    _cachingRecordDetailList = ranked;
    if (ranked.empty()) {
        SetNoData();
        return;
    }
    const CharacterDB* characters = GameDB::character();
    for (const BattleRecordDetail& row : ranked) {
        const CharacterClassData* data = characters ? characters->Find(row.characterClass) : nullptr;
        ZuProfileCharacterRankEntry entry;
        if (data) {
            entry.picture = pf::Ref<pf::Texture>(data->ProfileTexture());
            entry.name = data->Name();
        }
        entry.record = row;
        _characterRankItemList.push_back(std::move(entry));
    }
    if (ZuUIScrollView* view = _scrollView.Get()) {
        // An earlier SetNoData may have switched the list off.
        view->gameObject()->SetActive(true);
        view->SetData(_characterRankItemList, true, false);
    }
    RankRecordShow(_recordGrid.Get(), true);
    SetRankDetail();
}

// RenderRecordItem gets just a cell and its kind, so OnSeasonRecord stores the record and rows
// before calling this. A cell without a kind is hidden.
void ZuUIL_ProfilePart_RankRecord::SetRankDetail() {
    const auto& types = RecordTypeList();
    for (std::size_t i = 0; i < _recordItemList.size(); ++i) {
        ZuUIL_ProfileRecordItem* cell = _recordItemList[i].Get();
        if (!cell) continue;
        if (i < types.size())
            RenderRecordItem(cell, types[i]);
        else
            cell->gameObject()->SetActive(false);
    }
    if (pf::SceneObject* grid = _recordGrid.Get())
        if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

// The page hides its own objects, and the text is shown by the surrounding screen, if there is
// one.
void ZuUIL_ProfilePart_RankRecord::SetNoData() {
    ShowRecord(false);
    if (ZuUIL_Profile* screen = Screen()) screen->SetNoData(true, LocalizationDB::Dynamic(NO_DATA_TEXT));
}

// SetNoData uses this to hide the four parts together. They come back in two steps: background and
// record area in SetData, list and grid in OnSeasonRecord.
void ZuUIL_ProfilePart_RankRecord::ShowRecord(bool show) {
    RankRecordShow(_backgroundObject.Get(), show);
    RankRecordShow(_recordObject.Get(), show);
    if (ZuUIScrollView* view = _scrollView.Get()) view->gameObject()->SetActive(show);
    RankRecordShow(_recordGrid.Get(), show);
}

void ZuUIL_ProfilePart_RankRecord::ShowTitleTip(pf::SceneObject* target) {
    auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>();
    // The tooltip box is shared, so a press while it is open leaves the current message in place.
    if (!tooltip || tooltip->gameObject()->ActiveSelf()) return;
    tooltip->ShowMessageFromGameText(TIP_TEXT, target, E_DIRECTION::Left, 0, 0);
}

void ZuUIL_ProfilePart_RankRecord::_ChangePart() {
    ZuUIL_ProfilePart::_ChangePart();
    // Choosing the page again while it is shown keeps one subscription.
    if (ZuUIL_Profile* screen = Screen()) screen->onShowToolTip.AddIfAbsent(this, &ZuUIL_ProfilePart_RankRecord::ShowTitleTip);
}

void ZuUIL_ProfilePart_RankRecord::_ClosePart() {
    // Names the same object and method as the AddIfAbsent in _ChangePart; without the removal the
    // tip button would still call this page after it was closed.
    if (ZuUIL_Profile* screen = Screen()) screen->onShowToolTip.Remove(this, &ZuUIL_ProfilePart_RankRecord::ShowTitleTip);
}
