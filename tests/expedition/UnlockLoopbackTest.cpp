// The unlock popup's select button against the development server: the
// opening, the run record's upload, then the scene's opening of the area; a
// reply that opens another area ends the expedition.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/DevControl.h"
#include "tests/support/ExpeditionLoopback.h"

namespace {

using Duskwarden::PvE::ZuUIP_Expedition_UnLockSpotUI_Detail;

// Puts the detail popup alone on a bare scene object, with a real run and the development server
// behind it but no unlock screen around it. Both tests call Show and OnClick_Btn_Select, then step
// frames until the effect is seen, since the reply takes further frames to arrive.
class UnlockLoopbackTest : public dwtest::ExpeditionLoopbackTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        StartSignedIn(0.02f, true);
        InstallAreas(MapDistricts());
        // Only 203 gets a row. Show(201, 203) needs the row of the area to be opened, and none for
        // the current area 201.
        FieldTypeDB::Model fields;
        FieldTypeData area;
        area.code = 203;
        fields.fields.push_back(area);
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));

        StandInSceneUI();
        NewRunsWithEmptyEquipment();
        StoredRun("ROOM-U", 1767000000000);
        // An ASSERT inside a helper returns from that helper only. The wrapper ends SetUp as well,
        // so the lines below are not reached after a failed entry.
        ASSERT_NO_FATAL_FAILURE(EnterToMap());
        // Any value but 0 would do for the wait in the first test, which takes the return to 0 as
        // the sign that the scene has handled the opening.
        run->p_SelectedFieldType = 201;

        pf::SceneObject* root = pf::SceneObject::Create("Detail");
        for (const char* label : {"Label_Name", "Label_Desc", "Label_Item", "Label_Selected"})
            pf::CreateChild(*root, label)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*root, "Sprite_Map")->AddComponent<pf::ui::Sprite>();
        detail = root->AddComponent<ZuUIP_Expedition_UnLockSpotUI_Detail>();
        detail->Initialize();
        // Starts closed, so an active popup later proves that Show opened it.
        detail->SetActive(false);
    }
    void TearDown() override {
        // The table is held statically by GameDB and would otherwise stay in place for the next
        // test.
        GameDB::set_fieldType(nullptr);
        EndVisit();
        RestSessionTest::TearDown();
    }
    // The "/labyrinth/" requests the server noted, raw paths in order.
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const dwtest::Noted& n : dwtest::LabyrinthNoted(*server)) out.push_back(n.path);
        return out;
    }

    ZuUIP_Expedition_UnLockSpotUI_Detail* detail = nullptr;
};

TEST_F(UnlockLoopbackTest, ChosenAreaOpensAfterTheUploadAndTheSceneTakesItFromThere) {
    detail->Show(201, 203);
    ASSERT_TRUE(detail->activeSelf());
    // Counted after signing in and entering the map, so those requests stay out; the two expected
    // from the click sit at before and before + 1.
    const std::size_t before = Paths().size();
    detail->OnClick_Btn_Select();
    ASSERT_TRUE(StepUntil([this] { return !detail->activeSelf(); }));
    ASSERT_TRUE(StepUntil([this] { return run->p_SelectedFieldType == 0; })) << "the scene cleared the selection";
    const std::vector<std::string> paths = Paths();
    ASSERT_EQ(paths.size(), before + 2);
    const std::string user = std::to_string(userNum);
    // The area the run is in comes first, the area to open second.
    EXPECT_EQ(paths[before], "/labyrinth/openArea/" + user + "/201/203");
    EXPECT_EQ(paths[before + 1], "/labyrinth/update/" + user);
    ASSERT_NE(run->GetField(203), nullptr);
    EXPECT_TRUE(run->GetField(203)->p_IsOpen);
}

TEST_F(UnlockLoopbackTest, ReplyForAnotherAreaIsLoggedAndReturnsToTheLobby) {
    // Must be set before the click: the popup asks for 203 and this reply names 202, which is the
    // mismatch under test.
    dwtest::DevControl(*server, "/_dev/labyrinth/script/" + std::to_string(userNum),
                       R"({"answer": {"openArea": {"selectedFieldType": 202, "areaData": []}}})");
    detail->Show(201, 203);
    detail->OnClick_Btn_Select();
    ASSERT_TRUE(StepUntil([] { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }));
    EXPECT_TRUE(Logged("FieldType Error. Select[203] / result[202]"));
}

} // namespace
