#pragma once
// The spectator's picture of the island: per area its restriction state,
// with the night flag and the seconds to the next restriction.
//
// Least form: the start record's night flag and restriction time, and the
// area states as SetFieldInfo sets them; the area table walk, the wild
// animals, the traps and the released actions come with the map model.
#include <cstdint>
#include <map>

#include "data/model/WorldRecords.h"

namespace Duskwarden::Model {
class MyInfoData;
}

class MapInformation {
public:
    Duskwarden::Model::FieldStatus fieldStatus = Duskwarden::Model::FieldStatus::None;
    // About to be restricted, and restricted for the rest of the match then.
    bool isWillForever = false;
};

class AllMapInformation {
public:
    void InitMap(const Duskwarden::Model::MyInfoData& record);
    // Sets or creates the area's state by GetFieldStatus; isWillForever :=
    // willBan and forever.
    void SetFieldInfo(std::int32_t area, bool willBan, bool ban, bool forever);
    static Duskwarden::Model::FieldStatus GetFieldStatus(bool willBan, bool ban, bool forever);
    // The area, or none.
    const MapInformation* GetFieldInformation(std::int32_t area) const;

    std::int64_t FieldRestrictRemainSec() const { return fieldRestrictRemainSec; }
    bool Night() const { return isNight; }

private:
    std::map<std::int32_t, MapInformation> mapIconList;
    std::int64_t fieldRestrictRemainSec = 0;
    bool isNight = false;
};
