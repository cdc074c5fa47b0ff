// The expedition map: areas by object name, their closed, open and fully
// explored states with the explore rate and district markers, the press
// that asks the scene for the area, the day counter and the menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/tables/ExpeditionData.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "tests/expedition/NoticeSceneFixture.h"

namespace {

using Duskwarden::PvE::ZuE_EVENT_MESSAGE_ID;
using Duskwarden::PvE::ZuE_OBJECT_ID;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuUIP_ExpeditionUI;
using Duskwarden::PvE::ZuUIP_MapItemUI;
using Duskwarden::PvE::ZuUIP_MapUI;
using Duskwarden::PvE::ZuUIP_SurvivalDayUI;

// Code and district are the same in every row, even when the row is attached to the record of area
// 204 or 205, so what the tests expect of the markers rests on the type alone.
ExpeditionAreaData MapTestDistrict(ZuE_AREA_FIELD_TYPE type) {
    ExpeditionAreaData row;
    row.code = 203;
    row.district = 1;
    row.districtType = type;
    return row;
}

// The tests build the map's objects by hand under the names its scripts use, add the scripts, and
// then drive them directly or through the pointer. Expedition records go into the run that the
// scene holds, where the area items and the day counter find them. Error lines are collected so
// that a test can require silence or an exact list.
class MapScreenTest : public dwtest::NoticeSceneFixture {
protected:
    MapScreenTest() {
        // The view captures this and writes to errors, so it must not outlive the fixture; the
        // destructor takes it off again. The text arrives as a view and is stored as a string of
        // its own.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        // Borrowed from the scene, which the base fixture has set up by the time this constructor
        // body runs.
        run = ZuPvEScene::p_sGameManager();
    }
    ~MapScreenTest() override { ZuFirebase::ResetForTests(); }

    pf::SceneObject* Child(pf::SceneObject& parent, const std::string& name) {
        return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    }
    // One area as the map's template lays it out, with or without its touch shape.
    void Area(pf::SceneObject& map, const std::string& name, bool withShape = true) {
        pf::SceneObject* item = Child(map, name);
        item->AddComponent<pf::ui::Sprite>();
        // Left out only to reach the path where an area cannot find its collider.
        if (withShape) item->AddComponent<pf::PolygonCollider2D>();
        Child(*item, "Sprite_Clear")->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* row = Child(*item, "Table_Icon");
        row->AddComponent<pf::ui::Table>();
        Child(*row, "Sprite_Special")->AddComponent<pf::ui::Sprite>();
        Child(*row, "Sprite_Path")->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* info = Child(*item, "OpenInfo");
        Child(*info, "Label_MapName")->AddComponent<pf::ui::Label>();
        Child(*info, "Label_ExploreRate")->AddComponent<pf::ui::Label>();
        // Added last, when the sprites, marker row and labels it works with are already in place.
        item->AddComponent<ZuUIP_MapItemUI>();
    }
    // The areas are created before the map script, so that Initialize finds them among its
    // children. The returned pointer is borrowed: the script belongs to the scene object and goes
    // with it.
    ZuUIP_MapUI* BuildMap(const std::vector<std::string>& names) {
        pf::SceneObject* map = Child(*root, "Map");
        for (const std::string& name : names) Area(*map, name);
        auto* ui = map->AddComponent<ZuUIP_MapUI>();
        ui->Initialize();
        return ui;
    }
    // Adds one area's record, with count out of max explored: 2 of 3 gives a rate of about 0.67.
    // Callers finish with the returned reference before adding another record, so they do not rely
    // on the list keeping its elements in place.
    ExpeditionData& Record(std::int32_t field, std::int32_t count, std::int32_t max, bool open) {
        run->p_ExpeditionDatas.emplace_back(field, count, max);
        run->p_ExpeditionDatas.back().SetFieldOpen(open);
        return run->p_ExpeditionDatas.back();
    }
    // Reads the sprite on the area object itself, not the clear mark or the marker sprites below
    // it.
    static pf::Color Tint(ZuUIP_MapItemUI* item) {
        return item->gameObject()->GetComponent<pf::ui::Sprite>()->GetColor();
    }
    static std::string RateText(ZuUIP_MapItemUI* item) { return item->p_uiInfo().p_labelRate()->Text(); }

    ZuPvEGameManager* run = nullptr;
    std::vector<std::string> errors;
};

// A macro and not a function, so that a failure is reported at the caller's line. Each argument is
// evaluated once, the do-while makes it a single statement, and the tolerance absorbs float
// rounding left by the tint.
#define EXPECT_COLOR(actual, expected)                                                                                 \
    do {                                                                                                               \
        const pf::Color a_ = (actual), e_ = (expected);                                                                \
        EXPECT_NEAR(a_.r, e_.r, 1e-4f);                                                                                \
        EXPECT_NEAR(a_.g, e_.g, 1e-4f);                                                                                \
        EXPECT_NEAR(a_.b, e_.b, 1e-4f);                                                                                \
        EXPECT_NEAR(a_.a, e_.a, 1e-4f);                                                                                \
    } while (false)

TEST_F(MapScreenTest, AreasAreNamedOneToTwentyTwoAndOtherNamesStandForNoArea) {
    // The field is 200 plus the number in the name: "1" gives 201 and "22" gives 222. "0" and "23"
    // lie just outside the range. "01" and "2a" must be refused too, although a lenient number
    // parser would read them as 1 and 2.
    const struct {
        const char* name;
        std::int32_t field;
    } cases[] = {{"1", 201}, {"11", 211}, {"22", 222}, {"23", 0},  {"0", 0},
                 {"01", 0},  {"-1", 0},   {"2a", 0},   {"Area", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZuUIP_MapUI* map = BuildMap({c.name});
        // Found through the hierarchy, because an item whose name stands for no area has no field
        // code to look it up by.
        ZuUIP_MapItemUI* item = map->gameObject()->GetComponentInChildren<ZuUIP_MapItemUI>(true);
        EXPECT_EQ(item->p_FieldType, c.field);
        EXPECT_FALSE(item->p_isPressable()) << "every area starts closed";
        EXPECT_FALSE(item->p_uiInfo().gameObject()->ActiveSelf());
        if (c.field != 0) {
            EXPECT_EQ(map->GetFieldByType(c.field), item);
        }
        // 223 is what "23" would give if the upper limit were not kept, so this matters most in
        // the case that builds an area of that name.
        EXPECT_EQ(map->GetFieldByType(223), nullptr);
        // Removed at once, so that the next case does not run beside this map.
        pf::DestroyImmediate(map->gameObject());
    }
}

TEST_F(MapScreenTest, AreaStatesFollowTheRunsRecords) {
    ZuUIP_MapUI* map = BuildMap({"1", "2", "3", "4", "5"});
    Record(201, 2, 3, true);
    Record(202, 3, 3, true);
    Record(203, 0, 3, false);
    // This area holds both a SPECIAL and a PATH district. Only the path marker is expected for it,
    // so the two markers are not shown side by side.
    Record(204, 1, 3, true)
        .SetDistrict(std::vector<ExpeditionAreaData>{MapTestDistrict(ZuE_AREA_FIELD_TYPE::SPECIAL),
                                                     MapTestDistrict(ZuE_AREA_FIELD_TYPE::PATH)});
    Record(205, 0, 3, true)
        .SetDistrict(std::vector<ExpeditionAreaData>{MapTestDistrict(ZuE_AREA_FIELD_TYPE::NORMAL),
                                                     MapTestDistrict(ZuE_AREA_FIELD_TYPE::SPECIAL)});
    for (const ExpeditionData& area : run->p_ExpeditionDatas) {
        ZuUIP_MapItemUI* item = map->GetFieldByType(area.fieldType);
        if (area.p_IsOpen) {
            item->OnFieldOpen();
            // Called for the explored area 202 as well, whose rate is 3 of 3. Its label must still
            // stay empty, since a finished area shows the clear mark in place of a percentage.
            item->Set_ExploreRate(area.p_ExpeditionRate());
        } else {
            item->OnFieldRestrict();
        }
    }
    // The colours change over time, and a check right after the calls would read a shade somewhere
    // on the way.
    Seconds(1.0f); // past the 0.75 s tints
    const pf::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const struct {
        std::int32_t field;
        bool pressable, info, clear, row, path, special;
        pf::Color tint;
        const char* rate;
    } cases[] = {
        {201, true, true, false, false, false, false, white, "67 %"},
        {202, false, false, true, false, false, false, ZuUIP_MapItemUI::COLOR_COMPLETE(), ""},
        {203, false, false, false, false, false, false, ZuUIP_MapItemUI::COLOR_RESTRICT(), ""},
        {204, true, true, false, true, true, false, white, "33 %"},
        {205, true, true, false, true, false, true, white, "0 %"},
    };
    // The rates follow from the records: 2 of 3 is 66.7 and shows as 67, 1 of 3 is 33.3 and shows
    // as 33, and 0 of 3 still shows "0 %" because the area is open. The explored and the closed
    // area have no text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ZuUIP_MapItemUI* item = map->GetFieldByType(c.field);
        EXPECT_EQ(item->p_isPressable(), c.pressable);
        EXPECT_EQ(item->p_uiInfo().gameObject()->ActiveSelf(), c.info);
        EXPECT_EQ(item->p_clearMark()->ActiveSelf(), c.clear);
        EXPECT_EQ(item->p_markerRow()->ActiveSelf(), c.row);
        // The markers are children of the row, so their own flags make no visible difference while
        // the row is inactive and are not compared then.
        if (c.row) {
            EXPECT_EQ(item->p_pathMarker()->ActiveSelf(), c.path);
            EXPECT_EQ(item->p_specialMarker()->ActiveSelf(), c.special);
        }
        EXPECT_COLOR(Tint(item), c.tint);
        EXPECT_EQ(RateText(item), c.rate);
    }
    // Closing an explored area again takes the clear mark off.
    map->GetFieldByType(202)->OnFieldRestrict();
    EXPECT_FALSE(map->GetFieldByType(202)->p_clearMark()->ActiveSelf());
    EXPECT_TRUE(errors.empty());
}

TEST_F(MapScreenTest, TheRateTextRoundsHalvesAwayFromZero) {
    ZuUIP_MapUI* map = BuildMap({"1"});
    ZuUIP_MapItemUI* item = map->GetFieldByType(201);
    // 0.125 is the telling case: it is exact in binary, so the percentage is exactly 12.5, which
    // gives 13 here but 12 with rounding to even. 0.994 gives 99.4 and must not be raised to 100.
    const struct {
        float rate;
        const char* text;
    } cases[] = {{0.5f, "50 %"}, {0.125f, "13 %"}, {0.994f, "99 %"}, {0.0f, "0 %"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Needs neither a record nor an open area: the label takes the text even while the info
        // block is still inactive.
        item->Set_ExploreRate(c.rate);
        EXPECT_EQ(RateText(item), c.text);
    }
}

TEST_F(MapScreenTest, MissingPartsAreLoggedAndLeaveTheAreaAsItWas) {
    // Built by hand because BuildMap gives every area a touch shape, and the second one here must
    // lack it.
    pf::SceneObject* mapObject = Child(*root, "Map");
    Area(*mapObject, "1");
    Area(*mapObject, "2", false);
    auto* map = mapObject->AddComponent<ZuUIP_MapUI>();
    map->Initialize();
    // Drops whatever was logged while the map was built, since the check at the end compares the
    // complete list.
    errors.clear();
    ZuUIP_MapItemUI* noRecord = map->GetFieldByType(201);
    // No record was added for 201, so the item becomes pressable first and then stops before it
    // fills in its info block.
    noRecord->OnFieldOpen();
    EXPECT_TRUE(noRecord->p_isPressable()) << "without a record the area stays bright and pressable";
    EXPECT_FALSE(noRecord->p_uiInfo().gameObject()->ActiveSelf());
    ZuUIP_MapItemUI* noShape = map->GetFieldByType(202);
    // With a record present, the touch shape is the only thing this area lacks.
    Record(202, 0, 3, true);
    noShape->OnFieldOpen();
    EXPECT_FALSE(noShape->p_isOpen());
    EXPECT_FALSE(noShape->p_uiInfo().gameObject()->ActiveSelf());
    // An exact list: each of the two calls logs one error and no more, in the order in which they
    // were made.
    EXPECT_EQ(errors, (std::vector<std::string>{"ExpeditionData is null. FieldType[201]",
                                                "Failed to get collider. FieldType[ 202 ]"}));
}

TEST_F(MapScreenTest, PressingAnAreaAsksTheSceneForItsField) {
    ZuUIP_MapUI* map = BuildMap({"7"});
    // Leaves out messages sent while the map was built, so that front() is the one caused by the
    // press.
    toScene.clear();
    map->GetFieldByType(207)->OnClick_Field();
    // The message is looked for only after a few frames, so the test does not depend on it
    // arriving within the call.
    Step(3);
    ASSERT_FALSE(toScene.empty());
    const auto& message = toScene.front();
    EXPECT_EQ(message.eventId, static_cast<std::int32_t>(ZuE_EVENT_MESSAGE_ID::EXPEDITION_SELECT_FIELD));
    EXPECT_EQ(message.senderId, static_cast<std::int32_t>(ZuE_OBJECT_ID::SCENE_UI));
    ASSERT_EQ(message.param.size(), 1u);
    // The type test on the boxed value is exact, so an enum does not pass as a plain integer,
    // while unboxing to the integer type still yields its number. A receiver that tests for an
    // integer would miss this message.
    EXPECT_FALSE(message.param[0].Is<std::int32_t>()) << "boxed as a FieldType";
    EXPECT_EQ(message.param[0].Unbox<std::int32_t>(), 207);
}

TEST_F(MapScreenTest, TheDayCounterTurnsToTheLaboratoryCountdownOnceItIsOpen) {
    // No laboratory days in the tables: the opening and grace days read 0,
    // so any day of an open laboratory is past its countdown.
    Text("PVE_EXPEDITION_D_DAYS_LABEL_01", "D-{0}");
    Text("PVE_EXPEDITION_D_DAYS_LABEL_02", "D-Day");
    Text("PVE_RESULT_SURVIVAL_DAYS_LABEL_01", "Day {0}");

    pf::SceneObject* counter = Child(*root, "Day");
    Child(*counter, "Sprite_Day")->AddComponent<pf::ui::Sprite>();
    Child(*counter, "Label_SurvivalDay")->AddComponent<pf::ui::Label>();
    Child(*counter, "Alert");
    auto* day = counter->AddComponent<ZuUIP_SurvivalDayUI>();
    day->Initialize();
    EXPECT_FALSE(day->p_alert()->ActiveSelf());
    // 211 is the laboratory's field. It is the only record in this test, so the reference can be
    // kept and switched in each case below.
    ExpeditionData& lab = Record(211, 0, 1, false);

    // Day 12 appears with the laboratory closed and open, so the change of label comes from the
    // laboratory alone. Day 0 already counts as past the countdown, because the opening day also
    // reads 0. The last row closes the laboratory again and expects label, icon and alert all to
    // return.
    const struct {
        bool labOpen;
        std::int32_t day;
        const char* label;
        const char* icon;
        bool alert;
    } cases[] = {
        {false, 12, "Day 12", "PvE_Day", false},
        {true, 12, "D-Day", "PvE_HardEnemy", true},
        {true, 0, "D-Day", "PvE_HardEnemy", true},
        {false, 13, "Day 13", "PvE_Day", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Set before SetDayCount, which is where the counter looks at the laboratory and chooses
        // between the two displays.
        lab.SetFieldOpen(c.labOpen);
        day->SetDayCount(c.day);
        EXPECT_EQ(day->p_label()->Text(), c.label);
        EXPECT_EQ(day->p_icon()->SpriteName(), c.icon);
        EXPECT_EQ(day->p_alert()->ActiveSelf(), c.alert);
    }
}

TEST_F(MapScreenTest, TheMenuTogglesClosesAtAPressOutsideAndAFieldWithoutAnAreaIsLogged) {
    pf::SceneObject* screen = Child(*root, "UIP_Expedition");
    Child(*screen, "UnSelected");
    Child(*screen, "Selected");
    Child(*screen, "Label_Guide")->AddComponent<pf::ui::Label>();
    // The text has to be known before Initialize, which fills the guide label.
    Text("PVE_EXPEDITION_AREA_GUIDE_LABEL_01", "Choose an area");
    auto* ui = screen->AddComponent<ZuUIP_ExpeditionUI>();
    ui->Initialize();
    EXPECT_EQ(ui->p_labelGuide()->Text(), "Choose an area");
    EXPECT_TRUE(ui->p_goMenuUnselected()->ActiveSelf());
    EXPECT_FALSE(ui->p_goMenuSelected()->ActiveSelf());
    ui->OnMenu();
    EXPECT_FALSE(ui->p_goMenuUnselected()->ActiveSelf());
    EXPECT_TRUE(ui->p_goMenuSelected()->ActiveSelf());
    ui->OnMenu();
    EXPECT_TRUE(ui->p_goMenuUnselected()->ActiveSelf());
    EXPECT_FALSE(ui->p_goMenuSelected()->ActiveSelf());
    // Opened once more, so that CloseMenu has an open menu to close; on a closed one the checks
    // would pass without it doing anything.
    ui->OnMenu();
    ui->CloseMenu();
    EXPECT_TRUE(ui->p_goMenuUnselected()->ActiveSelf());
    EXPECT_FALSE(ui->p_goMenuSelected()->ActiveSelf());
    // An opened menu closes at a press outside its tagged colliders only.
    cam->gameObject()->SetTag("MainCamera");
    pf::SceneObject* menuArea = Child(*screen, "MenuArea");
    menuArea->SetTag(ZuUIP_ExpeditionUI::MENU_TAG);
    menuArea->transform()->SetPosition(pf::Vector3(100.0f, 100.0f, 0.0f));
    // The box is 50 wide around (100, 100) and so reaches from 75 to 125 on both axes. The first
    // press below hits its centre and the second, at (-200, -200), is far outside.
    menuArea->AddComponent<pf::BoxCollider2D>()->SetSize(pf::Vector2(50.0f, 50.0f));
    // The frame between press and release lets the scripts see the button go down. The frame after
    // the release lets them see it up, so that the next call counts as a new press.
    auto press = [this](float x, float y) {
        pf::Input::Driver().MovePointer(Screen(x, y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    };
    ui->OnMenu();
    Step();
    press(100.0f, 100.0f);
    EXPECT_TRUE(ui->p_goMenuSelected()->ActiveSelf()) << "a press on the menu keeps it open";
    press(-200.0f, -200.0f);
    EXPECT_FALSE(ui->p_goMenuSelected()->ActiveSelf()) << "a press elsewhere closes it";
    EXPECT_TRUE(ui->p_goMenuUnselected()->ActiveSelf());
    // Without a map item the spot choice is refused with its log line.
    errors.clear();
    ui->FieldOpen(201);
    EXPECT_EQ(errors, std::vector<std::string>{"Failed to get field. [ 201 ]"});
}

} // namespace
