#pragma once
// The base of every page of the event popup (ZuUIL_EventPopup): the page's
// key and, for the attendance pages, the record it shows. The popup hands a
// page its record (or, for a page without one, its key) once, when it makes
// the page, and shows it through UpdateData.
#include <optional>

#include "data/records/EventRecords.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuEventPopupBase : public pf::ScriptBehaviour {
public:
    using AttendanceEventRecord = Duskwarden::Model::AttendanceEventRecord;
    using EventID = AttendanceEventRecord::EventID;

    void SetData(const AttendanceEventRecord& record) {
        _data = record;
        _id = record.eventId;
        _SetData(record);
    }
    void SetData(int id) {
        _id = id;
        _SetData(id);
    }
    // Shows the page's object, then lets the page refresh.
    void UpdateData();
    void OnBack() { _OnBack(); }
    void Close() { _Close(); }

    const std::optional<AttendanceEventRecord>& p_data() const { return _data; }
    int p_id() const { return _id; }

protected:
    virtual void _SetData(const AttendanceEventRecord&) {}
    virtual void _SetData(int) {}
    virtual void _UpdateData() {}
    virtual void _OnBack() {}
    virtual void _Close() {}

    std::optional<AttendanceEventRecord> _data;
    int _id = 0;
};
