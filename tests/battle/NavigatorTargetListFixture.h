#pragma once
// The navigator's target list on the navigator's sample tables plus the
// picker's own rows (content/navigator/targets.json: 8 throwing discs, 9
// clubs, 16 pistols with their rounds, a bow with its arrows, the Twin
// Cleaver 900260 = Storm Cleaver + Storm Cleaver), in the
// navigator panel built on its own, and the preset sample
// (content/navigator/presets.json) as the player's groups:
//   group 0 (no name): slot 0 Storm Cleaver, 1 Seoul Coat (SEOUL only),
//                      2 item 0, 3 an unknown code, 5 Fire Bomb
//   group 1 "Traps":   slot 0 Fire Bomb, 2 Storm Cleaver
//   group 2 "Empty":   nothing
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/NavigatorTargetList.h"
#include "core/log/ZuFirebase.h"
#include "data/records/ModelRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "tests/battle/NavigatorFixture.h"

namespace navtest {

constexpr std::int32_t kFirstDisc = 900201, kFirstClub = 900211, kPistolRounds = 900240, kShortBow = 900250,
                       kArrowBundle = 900251, kTwinCleaver = 900260, kUnknown = 123456;

// The navigator's tables with the picker's rows added.
inline void LoadTargetListTables() {
    pf::JsonValue items = pf::JsonValue::Parse(NavigatorTable("item"));
    const pf::JsonValue extra = pf::JsonValue::Parse(NavigatorTable("targets"));
    for (const char* key : {"items", "itemCombination"}) {
        pf::JsonValue rows = items.Get(key);
        for (std::size_t i = 0; i < extra.Get(key).Size(); ++i) rows.Push(extra.Get(key).At(i));
        items.Set(key, rows);
    }
    auto table = std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(items.Dump()));
    GameDB::set_item(table);
    GameDB::set_fieldType(
        std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(NavigatorTable("field")), table.get()));
}

// The preset sample as the server numbers it: groups in file order.
inline std::vector<Duskwarden::Model::NavPresetGroup> SampleGroups() {
    const pf::JsonValue sample = pf::JsonValue::Parse(NavigatorTable("presets"));
    std::vector<Duskwarden::Model::NavPresetGroup> groups;
    for (std::size_t i = 0; i < sample.Get("groups").Size(); ++i) {
        groups.push_back(pf::FromJson<Duskwarden::Model::NavPresetGroup>(sample.Get("groups").At(i).Dump()));
        groups.back().groupNum = static_cast<int>(i);
    }
    return groups;
}

// Log lines of one level.
class LogLines {
public:
    explicit LogLines(dw::LogLevel level) {
        ZuFirebase::SetLineView([this, level](std::string_view text, dw::LogLevel at) {
            if (at == level) lines.emplace_back(text);
        });
    }
    ~LogLines() { ZuFirebase::SetLineView({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    std::vector<std::string> lines;
};

// The navigator panel, built alone from its template and set up.
inline Ingame_TreeNavigator* BuildNavigator() {
    pf::SceneObject* root = pf::BuildTemplate(pf::Resources::Load<pf::Template>("UI/Ingame_TreeNavigator"));
    auto* navigator = root ? root->GetComponent<Ingame_TreeNavigator>() : nullptr;
    if (navigator) navigator->Init();
    return navigator;
}

} // namespace navtest
