#pragma once
// What several expedition suites build alike: a district row of the area
// table, the development server's note of one "/labyrinth/" request, and a
// search machine that only knows the search's state keys.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ZuStateMachine.h"
#include "data/tables/ExpeditionAreaDB.h"
#include "expedition/session/ExpeditionHooks.h"
#include "platform/lib/Json.h"
#include "tests/support/DevControl.h"

namespace dwtest {

// A district of an area-table field; its code is the field type.
inline ExpeditionAreaData DistrictRow(std::int32_t fieldType, std::int32_t district,
                                      ZuE_AREA_FIELD_TYPE type = ZuE_AREA_FIELD_TYPE::NORMAL) {
    ExpeditionAreaData row;
    row.code = fieldType;
    row.fieldType = fieldType;
    row.district = district;
    row.districtType = type;
    return row;
}

// What the server noted of one request ("/_dev/labyrinth/requests").
struct Noted {
    std::string method;
    std::string path;
    std::vector<std::string> segments;
    std::optional<std::string> body;
};
PF_JSON_FIELDS(Noted, method, path, segments, body);

// The user's "/labyrinth/" requests so far, in order, each as its route and
// the segments after the user number ("selectArea/201/1").
inline std::vector<std::string> LabyrinthRequestLines(const DevServer& server, std::int64_t userNum) {
    std::vector<std::string> out;
    const std::string user = std::to_string(userNum);
    for (const Noted& n : pf::FromJson<std::vector<Noted>>(DevControl(server, "/_dev/labyrinth/requests"))) {
        if (n.segments.size() < 3 || n.segments[2] != user) continue;
        std::string line = n.segments[1];
        for (std::size_t i = 3; i < n.segments.size(); ++i) line += "/" + n.segments[i];
        out.push_back(line);
    }
    return out;
}

// A search machine with the search's state keys and nothing in its states,
// so the handlers' state changes can be read back.
class SearchStatesStandIn : public dw::ExpeditionHooks::RunMachine {
    struct Keyed : Duskwarden::StateMachine::IState {
        explicit Keyed(std::string key) : key(std::move(key)) {}
        std::string StateKey() const override { return key; }
        void Enter() override {}
        void Execute() override {}
        void Exit() override {}
        std::string key;
    };

public:
    SearchStatesStandIn() {
        Initialize();
        for (const char* key : {"Ready2Action", "Searching", "ItemFound", "NothingHappens", "EnemySpotted",
                                "WaitForAction", "SearchingEnd"})
            Add(std::make_shared<Keyed>(key));
    }
};

} // namespace dwtest
