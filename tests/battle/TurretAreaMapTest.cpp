// The turret's area map on the sample areas (island: 1 near 2 and 21, 2 near
// 1 and 11, 11 near 2, 21 near 1, the prison camp 23; team map: 101, 102):
// which areas are offered, the centring, the area states and the taps.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/panels/FieldSkillPanelMinimap.h"
#include "battle/panels/RobotSubPanel.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/WorldRecords.h"
#include "data/tables/FieldTypeDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/FieldSkillFixture.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

using namespace dwtest::fieldskill;
using Duskwarden::Model::FieldStatus;
using Duskwarden::Model::MapType;

// Checks that the map inside the turret sub-panel follows the match and passes taps on to the
// choice. SetUp loads the sample field table from the source tree into GameDB, then picks the map
// and the player's area. Tests change the player's area or an area's state and call UpdateField on
// the event manager, which makes the map read them again. A tap runs from an area's button through
// the minimap to RobotSubPanel, whose selected area is 0 while nothing is chosen.
std::string SampleFieldTable() {
    std::ifstream in(std::string(DW_SOURCE_DIR) + "/content/metaData/field.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TurretAreaMapTest : public dwtest::FieldSkillPanelFixture {
protected:
    void SetUp() override {
        FieldSkillPanelFixture::SetUp();
        LoadAreas(SampleFieldTable());
        // Short names: a plate as built, shift base 24.
        for (const char* area : {"HARBOR", "FACTORY", "LABORATORY", "SANDY_BEACH", "RIZERAD", "STATION", "MILITARY_BASE"})
            LocalizationDB::localData[std::string("Concept/Map_Name/") + area] = "N";
        session->game->mapType = MapType::TARSEL;
        // Comes after the table and the map type are set. The tests that replace either of them
        // call it again before they open the panel.
        session->game->ResetFieldInformation();
        session->player->currentFieldType = 1;
        Hold({kGun});
    }
    void TearDown() override {
        FieldSkillPanelFixture::TearDown();
        // GameDB holds the table in static state, so it would carry over into the next test if it
        // were not cleared.
        GameDB::set_fieldType(nullptr);
    }
    void LoadAreas(const std::string& table) {
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(pf::FromJson<FieldTypeDB::Model>(table), nullptr));
    }
    void OpenTurret() {
        Open(Skill::ACTIVATE_TURRET);
        // Checked before the map, because Map() reaches the minimap through Sub().
        ASSERT_NE(Sub(), nullptr);
        ASSERT_NE(Map(), nullptr);
    }
    RobotSubPanel* Sub() const { return dynamic_cast<RobotSubPanel*>(panel->CurrentSubPanel()); }
    FieldSkillPanelMinimap* Map() const { return Sub()->minimap.Get(); }
    // Returns a reference, so it can only report a missing area and not stop the test; the code
    // passed must belong to the map in use.
    FieldSkillPanelField& Area(int code) const {
        FieldSkillPanelField* field = Map()->Field(code);
        EXPECT_NE(field, nullptr) << code;
        return *field;
    }
    // The map holds a field object for areas it does not offer as well; being offered means being
    // active. The codes come in the order of Fields().
    std::vector<int> Offered() const {
        std::vector<int> shown;
        for (FieldSkillPanelField* field : Map()->Fields())
            if (field->gameObject()->ActiveSelf()) shown.push_back(field->FieldType());
        return shown;
    }
    // Storing the state does not notify the panel; the event that follows does. For a banned area,
    // remain 0 means closed for good and 1 closed for now.
    void Status(int area, FieldStatus status, int remain) {
        session->game->fieldInformation.SetFieldInfo(area, status, remain);
        session->eventManager->UpdateField();
    }
    void Tap(int area) { Area(area).button->Tap(); }
    pf::Vector3 AnchorAt() const { return Map()->anchor->LocalPosition(); }
    bool IconShown() const { return Map()->selectIcon->gameObject()->ActiveSelf(); }
    pf::Color32 Colour(int area) const { return Area(area).button->color().ToColor32(); }
};

bool Same(pf::Color32 a, pf::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST_F(TurretAreaMapTest, OffersTheAreaAndItsNeighboursCentredOnlyWhenThePlayerMoves) {
    OpenTurret();
    EXPECT_EQ(Map()->MapTransform()->gameObject()->Name(), "Tarsel");
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2, 21}));
    EXPECT_FLOAT_EQ(AnchorAt().x, -120.f);
    EXPECT_FLOAT_EQ(AnchorAt().y, 85.5f);
    EXPECT_EQ(Map()->selectIcon->SpriteName(), "Ingame_Skillpop_Icon_Turret");

    // Area 2 has the neighbours 1 and 11, so 21 drops out and 11 comes in. The new area counts
    // only from the next UpdateField.
    session->player->currentFieldType = 2;
    session->eventManager->UpdateField();
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2, 11}));
    EXPECT_EQ(Map()->CurrentTargetFieldType(), 2);
    EXPECT_FLOAT_EQ(AnchorAt().x, -40.f);
    EXPECT_FLOAT_EQ(AnchorAt().y, 60.f);

    // Moves the anchor to a place no area is centred on. If the update centred the map again, it
    // would return to -40, 60.
    Map()->anchor->SetLocalPosition(pf::Vector3(5.f, 5.f, 0.f));
    session->eventManager->UpdateField();
    EXPECT_FLOAT_EQ(AnchorAt().x, 5.f) << "staying in the area does not re-centre";
}

TEST_F(TurretAreaMapTest, TheTeamMapIsTheSecondMap) {
    session->game->mapType = MapType::SEOUL;
    session->game->ResetFieldInformation();
    session->player->currentFieldType = 101;
    OpenTurret();
    EXPECT_EQ(Map()->MapTransform()->gameObject()->Name(), "Seoul");
    // Both maps exist below MapAll, so the one not in use must be switched off.
    EXPECT_FALSE(Sub()->transform()->Find("Minimap/Anchor/MapAll/Tarsel")->gameObject()->ActiveSelf());
    EXPECT_EQ(Offered(), (std::vector<int>{101, 102}));
}

TEST_F(TurretAreaMapTest, WithoutACurrentAreaRowNoAreaIsOffered) {
    // The table has no row for 0, so there is no list of neighbours to offer.
    session->player->currentFieldType = 0;
    OpenTurret();
    EXPECT_TRUE(Offered().empty());
}

TEST_F(TurretAreaMapTest, EachAreaStateHasItsLookAndTappability) {
    OpenTurret();
    struct Case {
        const char* what;
        FieldStatus status;
        int remain;
        bool warning, grey, banMark, tappable;
        float nameX; // a short name: shift base 24, so 7.2 when marked
    };
    // Grey goes with each closed state, but the ban mark only with the final one. The name moves
    // aside only when a warning or ban mark stands beside it: 0.3 of the base 24 gives 7.2. An
    // area closing soon can still be chosen.
    const Case cases[] = {
        {"normal", FieldStatus::Normal, 1, false, false, false, true, 0.f},
        {"closing soon", FieldStatus::PreBan, 1, true, false, false, true, 7.2f},
        {"closed for good", FieldStatus::Ban, 0, false, true, true, false, 7.2f},
        {"closed for now", FieldStatus::Ban, 1, false, true, false, false, 0.f},
    };
    for (const Case& c : cases) {
        Status(2, c.status, c.remain);
        FieldSkillPanelField& area = Area(2);
        EXPECT_EQ(area.Warning->ActiveSelf(), c.warning) << c.what;
        EXPECT_EQ(area.button->mGray, c.grey) << c.what;
        EXPECT_EQ(area.Ban->ActiveSelf(), c.banMark) << c.what;
        EXPECT_EQ(area.mapCollider->Enabled(), c.tappable) << c.what;
        EXPECT_NEAR(area.mapName->transform()->LocalPosition().x, c.nameX, 1e-4f) << c.what;
        EXPECT_EQ(area.PanelAppend(), 24);
        Tap(2);
        EXPECT_EQ(Sub()->SelectedFieldType(), c.tappable ? 2 : 0) << c.what;
        // Clears the panel's choice and the map's mark, so that a 2 left over from one case cannot
        // be read as the result of the next.
        Sub()->SelectField(0);
        Map()->Reset();
    }
    Status(2, FieldStatus::Ban, 0);
    // Both closed states set the grey flag, but only the final one also darkens the button's
    // colour.
    EXPECT_TRUE(Same(Colour(2), pf::Color32{70, 70, 70, 255}));
    Status(2, FieldStatus::Ban, 1);
    EXPECT_TRUE(Same(Colour(2), pf::Color32{255, 255, 255, 255}));
}

TEST_F(TurretAreaMapTest, ALongNameWidensThePlateAndMovesTheMarks) {
    LocalizationDB::localData["Concept/Map_Name/FACTORY"] = "A rather long area name for the plate";
    OpenTurret();
    FieldSkillPanelField& area = Area(2);
    const int halfWidth = area.mapName->Width() / 2;
    ASSERT_GT(halfWidth, 50) << "the label follows its text";
    // For example, a label 140 wide has a half width of 70, which gives 30. The plate is then 60
    // wider than built, 30 on each side, and the marks sit at -30 to stay at its left edge.
    EXPECT_EQ(area.PanelAppend(), halfWidth - 40);
    // Area 1 keeps its short name, so its plate still has the width it was built with.
    EXPECT_EQ(area.nameback->Width(), Area(1).nameback->Width() + 2 * area.PanelAppend());
    EXPECT_EQ(area.warningback->Width(), area.nameback->Width());
    EXPECT_FLOAT_EQ(area.Ban->transform()->LocalPosition().x, -static_cast<float>(area.PanelAppend()));
    EXPECT_FLOAT_EQ(area.WarningTransform->LocalPosition().x, -static_cast<float>(area.PanelAppend()));
}

TEST_F(TurretAreaMapTest, ATapMarksOneAreaAndChoosesIt) {
    OpenTurret();
    // Taken before the first tap, as the colour an area must return to when it loses the choice.
    const pf::Color32 plain = Colour(1);
    Tap(2);
    EXPECT_EQ(Sub()->SelectedFieldType(), 2);
    EXPECT_TRUE(IconShown());
    const pf::Vector3 icon = Map()->selectIcon->transform()->Position();
    EXPECT_FLOAT_EQ(icon.x, Area(2).IconTransform().x);
    EXPECT_FLOAT_EQ(icon.y, Area(2).nameback->transform()->Position().y + 0.2f);
    EXPECT_TRUE(Same(Colour(2), FieldSkillPanelField::selected_color));

    // An update while chosen must not make the green the area's own colour.
    session->eventManager->UpdateField();
    Tap(21);
    EXPECT_EQ(Sub()->SelectedFieldType(), 21);
    EXPECT_FALSE(Area(2).IsSelected());
    EXPECT_TRUE(Same(Colour(2), plain));
    EXPECT_TRUE(Same(Colour(21), FieldSkillPanelField::selected_color));

    // Area 21 is already chosen, so adding the gun completes the choice and enables confirm.
    // Closing then has to clear a complete choice.
    Sub()->SelectItem(Sub()->items[0]->Item());
    EXPECT_TRUE(Sub()->confirmButton->isColliderEnabled());
    Close();
    // The fields still exist after Close, which hides the panel without destroying it, so a mark
    // left behind would be there at the next opening.
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(Area(21).IsSelected());
    EXPECT_TRUE(Same(Colour(21), plain));
}

TEST_F(TurretAreaMapTest, AChosenAreaTheMatchClosesLosesItsMark) {
    OpenTurret();
    Sub()->SelectItem(Sub()->items[0]->Item());
    Tap(21);
    ASSERT_TRUE(Sub()->confirmButton->isColliderEnabled());
    // Closed for now is enough to drop the choice; the area need not be closed for good.
    Status(21, FieldStatus::Ban, 1);
    EXPECT_EQ(Sub()->SelectedFieldType(), 0);
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(Area(21).IsSelected());
    // The gun was selected as well, so confirm goes off because of the missing area alone.
    EXPECT_FALSE(Sub()->confirmButton->isColliderEnabled());
}

TEST_F(TurretAreaMapTest, AreasWithoutAButtonAreLoggedAndNothingIsChosen) {
    // Area 1 names a neighbour of the team map: the island map has no button for it.
    LoadAreas(R"({"fields":[{"cod":1,"mtp":1,"nfd":[2,101],"cntx":0,"cnty":0},
                            {"cod":2,"mtp":1,"nfd":[1],"cntx":0,"cnty":0},
                            {"cod":101,"mtp":2,"nfd":[1],"cntx":0,"cnty":0}],"restrictFieldTimes":[]})");
    session->game->ResetFieldInformation();
    OpenTurret();
    EXPECT_TRUE(Logged("[FieldSkillPanelMinimap.UpdateField] no button for area 101"));
    // The neighbour without a button is skipped and the rest of the list is still handled.
    EXPECT_EQ(Offered(), (std::vector<int>{1, 2}));

    pf::SceneObject* stray = pf::SceneObject::Create("Stray");
    // SelectMap identifies the area by optionNumber, so a property with an unknown number stands
    // in for a button that belongs to no area.
    stray->AddComponent<ButtonProperty>()->optionNumber = 99;
    Map()->SelectMap(*stray->GetComponent<ButtonProperty>());
    EXPECT_TRUE(Logged("[FieldSkillPanelMinimap.SelectMap] no area 99"));
    EXPECT_EQ(Sub()->SelectedFieldType(), 0);
    EXPECT_FALSE(IconShown());
}

} // namespace

namespace {

TEST_F(TurretAreaMapTest, AMapAskedBeforeItWasBuiltLogsAndBuildsItself) {
    // Woken outside a battle: nothing to build from yet.
    std::unique_ptr<GameContext> game = std::move(session->game);
    pf::SceneObject* root = pf::SceneObject::Create("Minimap");
    FieldSkillPanelMinimap::BuildTemplate(*root);
    // Put back before UpdateField, which needs the match to build from. While it was moved out,
    // session->game was null, and that is what left the map without fields.
    session->game = std::move(game);
    FieldSkillPanelMinimap* map = root->GetComponent<FieldSkillPanelMinimap>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->Fields().empty());

    map->UpdateField();
    EXPECT_TRUE(Logged("[FieldSkillPanelMinimap.UpdateField] fields is Null"));
    std::vector<int> shown;
    for (FieldSkillPanelField* field : map->Fields())
        if (field->gameObject()->ActiveSelf()) shown.push_back(field->FieldType());
    // The same areas as for a map built in the usual way, so the late build and the update both
    // happen within the one call.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 21}));
}

} // namespace
