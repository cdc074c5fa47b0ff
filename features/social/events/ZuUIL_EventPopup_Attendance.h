#pragma once
// The attendance calendars of the event popup: ZuUIL_EventPopup_Attendance
// for the new-user and Christmas events ("UIL_EventPopup_Attendance", keys 1
// and 2: a cell per day and the large last-day cell) and
// ZuUIL_EventPopup_Attendance_Repeat for the repeating event
// ("UIL_EventPopup_Attendance_Repeat", key 5: every day an ordinary cell).
// Days before the attendance count are marked at once; today's day (the
// count) is marked at once unless the server counted it at this lobby entry,
// in which case the popup's announcement stamps it (SetComplete) after its
// reward popup; a calendar page hidden before its stamp marks today's cell
// all the same. The countdown runs to the next midnight in Korea.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/records/Goods.h"
#include "features/social/events/ZuEventPopupBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace pf {
class SceneObject;
class Transform;
namespace ui {
class Label;
class Table;
} // namespace ui
} // namespace pf

class ZuUIL_EventPopup_Attendance_Item;
class ZuUIL_ExpiredTimeLabel;

class ZuUIL_EventPopup_Attendance : public ZuEventPopupBase {
public:
    static constexpr const char* LAST_ITEM = "LastAttendanceItem";
    static constexpr const char* DAY_KEY = "{0}회차";
    static constexpr const char* LAST_DAY_KEY = "{0}회차 보상";
    static constexpr const char* EXPIRY_KEY = "만료일";

    static void BuildTemplate(pf::SceneObject& root);

    // A day cell under parent by the reward's goods type; none when the cell
    // template cannot be made.
    static ZuUIL_EventPopup_Attendance_Item* CreateAttendanceItem(pf::Transform* parent, std::int32_t day,
                                                                  const Duskwarden::Model::Goods& goods,
                                                                  bool isCompleted);
    // "{만료일} : yyyy.MM.dd" of the record's expiry as stored.
    static std::string ExpiryLine(const AttendanceEventRecord& record);
    // Counts the label down to the next midnight in Korea (15:00 UTC).
    static void StartResetTimer(ZuUIL_ExpiredTimeLabel* label);

    // Waits, stamps today's cell (the last-day cell when no cell has today's
    // count) and plays its tween, then waits 0.5 s.
    pf::Routine SetComplete(int value, float waitForSec);
    void SetResetTimer();

    // Today's cell: the cell of the count, else the last-day cell when the
    // count is the last day.
    ZuUIL_EventPopup_Attendance_Item* TodayItem() const;
    ZuUIL_EventPopup_Attendance_Item* p_lastItem() const { return _lastItem.Get(); }
    const std::vector<pf::Ref<ZuUIL_EventPopup_Attendance_Item>>& p_listItem() const { return _listItem; }
    pf::ui::Label* p_period() const { return _lblPriod.Get(); }
    pf::ui::Label* p_desc() const { return _lblDesc.Get(); }
    ZuUIL_ExpiredTimeLabel* p_resetTimer() const { return _resetTimer.Get(); }

    void Awake() override;
    void OnDisable() override;

protected:
    void _SetData(const AttendanceEventRecord& record) override;
    void _UpdateData() override;
    void _OnBack() override { _Close(); }
    void _Close() override {}

private:
    void Find();
    int RewardCount() const;

    bool _found = false;
    pf::Ref<pf::ui::Table> _tb;
    pf::Ref<pf::ui::Label> _lblPriod;
    pf::Ref<pf::ui::Label> _lblDesc;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _resetTimer;
    std::optional<AttendanceEventRecord> _attendanceEventRecord;
    pf::Ref<ZuUIL_EventPopup_Attendance_Item> _lastItem;
    std::vector<pf::Ref<ZuUIL_EventPopup_Attendance_Item>> _listItem;
    bool _isActivatedNow = false;
};

class ZuUIL_EventPopup_Attendance_Repeat : public ZuEventPopupBase {
public:
    static void BuildTemplate(pf::SceneObject& root);

    void SetListItem(const std::map<std::int32_t, Duskwarden::Model::Goods>& rewards);
    // The first cell of that day, or none.
    ZuUIL_EventPopup_Attendance_Item* Find_AttendanceItem(std::int32_t attendCount) const;
    // Waits, then stamps today's cell, when there is one, and plays its tween.
    pf::Routine SetComplete(int value, float waitForSec);

    const std::optional<AttendanceEventRecord>& p_attendanceEvtRecord() const { return _record; }
    int p_attendanceCount() const { return _record ? _record->attendanceCount : 0; }
    bool p_isActive() const { return _record && _record->isActivatedNow; }
    const std::vector<pf::Ref<ZuUIL_EventPopup_Attendance_Item>>& p_items() const { return _lstAttendanceItems; }
    pf::ui::Label* p_period() const { return _labelPriod.Get(); }
    pf::ui::Label* p_desc() const { return _labelDesc.Get(); }
    ZuUIL_ExpiredTimeLabel* p_resetTimer() const { return _labelExpiredTimer.Get(); }

    void Awake() override;

protected:
    void _SetData(const AttendanceEventRecord& record) override;
    void _OnBack() override { _Close(); }

private:
    void Find();

    bool _found = false;
    std::optional<AttendanceEventRecord> _record;
    pf::Ref<pf::ui::Table> _table;
    pf::Ref<pf::ui::Label> _labelPriod;
    pf::Ref<pf::ui::Label> _labelDesc;
    pf::Ref<ZuUIL_ExpiredTimeLabel> _labelExpiredTimer;
    std::vector<pf::Ref<ZuUIL_EventPopup_Attendance_Item>> _lstAttendanceItems;
};
