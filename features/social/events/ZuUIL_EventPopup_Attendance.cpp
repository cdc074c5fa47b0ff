/*
 * Fills the two attendance pages of the event popup from a server record. The template builders
 * create named children, and Find later looks them up by the same names, so a rename has to be
 * made on both sides. _SetData stores the record, takes the event's row from the attendance table,
 * makes the day cells through the shared CreateAttendanceItem and marks the days already attended.
 * Today's cell is handled apart: _SetData marks it or leaves it for the SetComplete routine,
 * depending on the record's isActivatedNow.
 */
#include "features/social/events/ZuUIL_EventPopup_Attendance.h"

#include <string>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/app/ZuTimer.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/AttendanceEventDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/social/events/ZuUIL_EventPopup_Attendance_Item.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;

namespace {

// Gives null when the goods have no atlas or CoreResources is not available; SetItemSprite accepts
// that and sets the sprite by name alone.
pf::ui::Atlas* AttendanceAtlasOf(const Goods& goods) {
    const auto atlas = GoodsTexts::GetSpriteAtlas(goods);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return atlas && resources ? resources->LoadAtlas(PfEnumTable(*atlas).ToString(*atlas)) : nullptr;
}

// Null means either that the table is absent or that it has no row for the event. Callers treat
// both alike.
const AttendanceEvent* AttendanceRowOf(int eventId) {
    const AttendanceEventDB* table = GameDB::attendanceEvent();
    return table ? table->Find(eventId) : nullptr;
}

// The page's children: the day table, the period and description lines, the
// countdown and, for the calendar, the large last-day cell.
void BuildAttendancePage(pf::SceneObject& root, bool withLastItem) {
    using dw::templates::Caption;
    using dw::templates::Place;
    Caption(root, "Label", -400, 250, 12);
    Place(root, "Table_Item", -200, 100)->AddComponent<pf::ui::Table>()->columns = 4;
    Caption(root, "Label_Priod", 200, -250, 12);
    Caption(root, "Label_Desc", -200, -250, 12);
    Caption(root, "Label_ResetTimer", 400, -250, 12);
    if (withLastItem) {
        // The last-day cell is part of the page and not made by CreateUI, so its children are
        // built here. They come before the component, because the component's Find looks them up a
        // single time and would otherwise miss them.
        pf::SceneObject* last = Place(root, ZuUIL_EventPopup_Attendance::LAST_ITEM, 400, 50);
        ZuUIL_EventPopup_Attendance_Item::BuildCell(*last);
        last->AddComponent<ZuUIL_EventPopup_Attendance_Item>();
    }
}

} // namespace

// ---------------------------------------------------------------- shared

void ZuUIL_EventPopup_Attendance::BuildTemplate(pf::SceneObject& root) {
    BuildAttendancePage(root, true);
    root.AddComponent<ZuUIL_EventPopup_Attendance>();
}

// Shared by both pages. Ordinary cells show either an atlas sprite with the amount or, for a
// character, a texture with the name. The caller keeps the returned cell in its own list, which is
// where today's cell is later searched.
ZuUIL_EventPopup_Attendance_Item* ZuUIL_EventPopup_Attendance::CreateAttendanceItem(pf::Transform* parent,
                                                                                    std::int32_t day,
                                                                                    const Goods& goods,
                                                                                    bool isCompleted) {
    auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_EventPopup_Attendance_Item>(
        parent ? parent->gameObject() : nullptr, ZuUIL_EventPopup_Attendance_Item::TEMPLATE_NAME, true);
    if (!item) {
        ZuLogger::LogError("[EventAttendance] the day cell template could not be made");
        return nullptr;
    }
    const std::string title = LocalizationDB::StringFormat(DAY_KEY, day);
    // Init also sets the p_Count by which the pages find today's cell, so a case added for another
    // goods type has to call it as well as set a picture.
    switch (goods.goodsType()) {
    case GoodsType::ASSET:
    case GoodsType::POTENTIAL_SKILL:
    case GoodsType::BOOSTER:
    case GoodsType::BOOSTER_DURATION:
    case GoodsType::SUPPLY_BOX:
    case GoodsType::TICKET:
        item->Init(day, title, GoodsTexts::GetAmount(goods));
        item->SetItemSprite(AttendanceAtlasOf(goods), GoodsTexts::GetSpriteName(goods).value_or(std::string()));
        break;
    case GoodsType::CHARACTER: {
        item->Init(day, title, GoodsTexts::GetName(goods));
        const CharacterDB* characters = GameDB::character();
        // The goods' sub type is the character's id for this lookup; without a character table the
        // skin falls back to 0.
        const std::int32_t skin = characters ? characters->GetDefaultSkinType(goods.GetIntSubType()) : 0;
        item->SetItemTexture(CharacterDB::GetEventStatTexture(skin));
        break;
    }
    default: break; // the template's texts and picture stay
    }
    item->SetComplete(isCompleted);
    return item;
}

// The month and day are padded to two digits, so month 3 and day 5 end the line as 03.05. The
// stored fields are used without any time zone conversion.
std::string ZuUIL_EventPopup_Attendance::ExpiryLine(const AttendanceEventRecord& record) {
    const pf::DateTime& expiry = record.expireDtm;
    return pf::Format("{0} : {1}", LocalizationDB::Dynamic(EXPIRY_KEY),
                      pf::Format("{0}.{1:00}.{2:00}", expiry.Year(), expiry.Month(), expiry.Day()));
}

// The label receives the time remaining, not a clock time, so the value is computed afresh on each
// call. A page without the label is skipped.
void ZuUIL_EventPopup_Attendance::StartResetTimer(ZuUIL_ExpiredTimeLabel* label) {
    if (label) label->SetTimer(ZuTimer::GetRemainingTimeUntilMidnightInKst(), false, true);
}

// ---------------------------------------------------------------- the calendar

void ZuUIL_EventPopup_Attendance::Awake() { Find(); }

// Called from both Awake and _SetData, so the widgets are bound whichever comes first. The flag
// makes the second call return at once.
void ZuUIL_EventPopup_Attendance::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Table_Item", _tb, false);
    ZuObjectFinder::FindComponent(go, "Label_Priod", _lblPriod, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _lblDesc, false);
    ZuObjectFinder::FindComponent(go, "Label_ResetTimer", _resetTimer, true);
    ZuObjectFinder::FindComponent(go, LAST_ITEM, _lastItem, false);
}

// The number of rewards doubles as the number of the last day, which holds as long as the days run
// from 1 without gaps. Without a record or a row it is 0.
int ZuUIL_EventPopup_Attendance::RewardCount() const {
    const AttendanceEvent* row = _attendanceEventRecord ? AttendanceRowOf(_attendanceEventRecord->eventId) : nullptr;
    return row ? static_cast<int>(row->rewards.size()) : 0;
}

void ZuUIL_EventPopup_Attendance::_SetData(const AttendanceEventRecord& record) {
    Find();
    // The record is kept because TodayItem, SetComplete and OnDisable read the count from it long
    // after this call has returned.
    _attendanceEventRecord = record;
    _isActivatedNow = record.isActivatedNow;
    const AttendanceEvent* row = AttendanceRowOf(record.eventId);
    if (!row) {
        ZuLogger::LogError("[EventAttendanceTypeA.Init] attendanceEvent is null");
        return;
    }
    const int count = record.attendanceCount;
    const int last = static_cast<int>(row->rewards.size());
    pf::Transform* table = _tb ? _tb->transform() : nullptr;
    for (const auto& [day, goods] : row->rewards) {
        // The last day goes to the page's own large cell and never enters _listItem; that is why
        // TodayItem and OnDisable treat it separately. With seven rewards, days 1 to 6 go to the
        // table and day 7 to the large cell.
        if (day == last) {
            ZuUIL_EventPopup_Attendance_Item* cell = _lastItem.Get();
            if (!cell) continue;
            cell->Init(day, LocalizationDB::StringFormat(LAST_DAY_KEY, day), GoodsTexts::GetName(goods));
            // Goods other than a skin or a lantern get the title and name, while the picture of
            // the cell stays as it is.
            if (goods.goodsType() == GoodsType::CHARACTER_SKIN) {
                cell->SetSkinTexture(goods.GetIntSubType());
            } else if (goods.goodsType() == GoodsType::LANTERN) {
                const auto resource =
                    GoodsExtension::ResourceMeta<Duskwarden::Resource::ZuThumbnailGoodsResource>(goods);
                cell->SetLastItemTexture(resource ? resource->GetTexture("") : nullptr);
            }
            // Strictly less, so with a count of 3 days 1 and 2 are marked here and day 3 is left
            // to the today step below.
            cell->SetComplete(day < count);
            continue;
        }
        if (auto* cell = CreateAttendanceItem(table, day, goods, day < count))
            _listItem.emplace_back(cell);
    }
    // The layout runs once, after all cells have been added under the table.
    if (pf::ui::Table* t = _tb.Get()) t->Reposition();
    ZuUIComponent::SetLabel(_lblPriod.Get(), ExpiryLine(record));
    // This has to follow the loop, since TodayItem searches the cells that the loop has just
    // created.
    if (ZuUIL_EventPopup_Attendance_Item* today = TodayItem()) {
        // Clearing the flag leaves the cell unmarked for now but makes OnDisable mark it if the
        // page is hidden before the SetComplete routine gets there.
        if (_isActivatedNow)
            _isActivatedNow = false; // the announcement stamps it
        else
            today->SetComplete(true);
    }
    // The text key is built per event: event 1 reads AttendanceEvent/Desc/1.
    ZuUIComponent::SetLabel(_lblDesc.Get(),
                            LocalizationDB::Dynamic(pf::Format("AttendanceEvent/Desc/{0}", record.eventId)));
    SetResetTimer();
}

// With seven rewards, a count of 3 finds the table cell of day 3, and a count of 7 matches no
// table cell and falls through to the large one. A count of 9 gives null, so callers have to
// check.
ZuUIL_EventPopup_Attendance_Item* ZuUIL_EventPopup_Attendance::TodayItem() const {
    if (!_attendanceEventRecord) return nullptr;
    const int count = _attendanceEventRecord->attendanceCount;
    for (const auto& cell : _listItem)
        if (cell && cell->p_Count == count) return cell.Get();
    if (count == RewardCount()) return _lastItem.Get();
    return nullptr;
}

void ZuUIL_EventPopup_Attendance::SetResetTimer() { StartResetTimer(_resetTimer.Get()); }

// A refresh restarts just the countdown; the cells and texts stay as _SetData left them.
void ZuUIL_EventPopup_Attendance::_UpdateData() {
    if (_data) SetResetTimer();
}

pf::Routine ZuUIL_EventPopup_Attendance::SetComplete(int value, float waitForSec) {
    co_await pf::WaitForSeconds(waitForSec);
    // Today's cell is looked up after the wait, so no cell pointer is held while the routine is
    // suspended.
    if (ZuUIL_EventPopup_Attendance_Item* today = TodayItem()) {
        today->SetComplete(value != 0);
        today->PlayTweenScale();
    }
    // Keeps a caller that awaits this routine waiting until the stamp's 0.3 s tween, set in
    // BuildCell, has run out.
    co_await pf::WaitForSeconds(0.5f);
}

// Settles today's mark without the tween when the page is hidden. _SetData clears _isActivatedNow
// once it has found today's cell, so the mark is then switched on here even if the announcement
// never reached it.
void ZuUIL_EventPopup_Attendance::OnDisable() {
    if (!_attendanceEventRecord) return;
    const int count = _attendanceEventRecord->attendanceCount;
    for (const auto& cell : _listItem)
        if (cell && cell->p_Count == count) {
            cell->SetComplete(!_isActivatedNow);
            break;
        }
    if (count == RewardCount())
        if (ZuUIL_EventPopup_Attendance_Item* last = _lastItem.Get()) last->SetComplete(!_isActivatedNow);
}

// ---------------------------------------------------------------- the repeat calendar

void ZuUIL_EventPopup_Attendance_Repeat::BuildTemplate(pf::SceneObject& root) {
    // No large cell is built: on this page the last day sits in the table like the others.
    BuildAttendancePage(root, false);
    root.AddComponent<ZuUIL_EventPopup_Attendance_Repeat>();
}

void ZuUIL_EventPopup_Attendance_Repeat::Awake() { Find(); }

void ZuUIL_EventPopup_Attendance_Repeat::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Table_Item", _table, false);
    ZuObjectFinder::FindComponent(go, "Label_Priod", _labelPriod, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _labelDesc, false);
    ZuObjectFinder::FindComponent(go, "Label_ResetTimer", _labelExpiredTimer, true);
}

void ZuUIL_EventPopup_Attendance_Repeat::_SetData(const AttendanceEventRecord& record) {
    Find();
    // The record must be stored before SetListItem, which reads the attendance count back through
    // p_attendanceCount.
    _record = record;
    const AttendanceEvent* row = AttendanceRowOf(record.eventId);
    if (!row) {
        ZuLogger::LogError("AttendanceEvent is null");
        return;
    }
    SetListItem(row->rewards);
    // SetListItem marks just the days before the count, so today is decided here. A day counted at
    // this lobby entry stays unmarked until the SetComplete routine runs.
    if (ZuUIL_EventPopup_Attendance_Item* today = Find_AttendanceItem(record.attendanceCount))
        today->SetComplete(!record.isActivatedNow);
    ZuUIComponent::SetLabel(_labelPriod.Get(), ZuUIL_EventPopup_Attendance::ExpiryLine(record));
    ZuUIL_EventPopup_Attendance::StartResetTimer(_labelExpiredTimer.Get());
}

void ZuUIL_EventPopup_Attendance_Repeat::SetListItem(const std::map<std::int32_t, Goods>& rewards) {
    // The count is 0 while no record is set, in which case no day from 1 upwards is marked.
    const int count = p_attendanceCount();
    pf::Transform* table = _table ? _table->transform() : nullptr;
    for (const auto& [day, goods] : rewards)
        if (auto* cell = ZuUIL_EventPopup_Attendance::CreateAttendanceItem(table, day, goods, day < count))
            _lstAttendanceItems.emplace_back(cell);
    if (pf::ui::Table* t = _table.Get()) t->Reposition();
}

ZuUIL_EventPopup_Attendance_Item* ZuUIL_EventPopup_Attendance_Repeat::Find_AttendanceItem(
    std::int32_t attendCount) const {
    for (const auto& cell : _lstAttendanceItems)
        if (cell && cell->p_Count == attendCount) return cell.Get();
    return nullptr;
}

// Unlike the calendar's routine, this one ends as soon as the tween has been started and does not
// wait for it to finish.
pf::Routine ZuUIL_EventPopup_Attendance_Repeat::SetComplete(int value, float waitForSec) {
    co_await pf::WaitForSeconds(waitForSec);
    if (ZuUIL_EventPopup_Attendance_Item* today = Find_AttendanceItem(p_attendanceCount())) {
        today->SetComplete(value != 0);
        today->PlayTweenScale();
    }
}
