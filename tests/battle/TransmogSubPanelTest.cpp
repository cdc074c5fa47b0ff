// The gun transformation panel on the battle scene: which guns each grade
// offers, which grades are locked or count down for the equipped gun and the
// cooldown statuses, and the selection across grades. The server's list of
// taken guns is handed in as its reply would be.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/TransmogSubPanel.h"
#include "battle/panels/FieldSkillPanel.h"
#include "battle/session/state/PlayerContext.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "battle/connection/client/IngameClient.h"
#include "battle/facade/Ingame_Socket.h"
#include "tests/battle/SkillSubPanelScene.h"
#include "tests/support/BattlePeer.h"
#include "tests/support/DevServer.h"
#include "tests/support/QuietPing.h"
#include "tests/support/RealTimeSteps.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;

// Puts the transformation panel through two setups that share TransmogScene, which fills the item
// and skill tables and reads the panel's rows, locks and countdowns back. TransmogSubPanelTest
// plays the server itself: Open equips a gun, shows the panel and passes the taken guns to
// SetData. TransmogPeerTest connects a real IngameClient to a scripted peer, so the list arrives
// as a reply and the requests sent can be counted. In both, the gun has to be in hand before the
// panel opens, and the grades settle only once a list has arrived.
constexpr int kTransmogSubPanelTransmog = 2034;
constexpr int kCommonGun = 18000; // in content/metaData/item.json
constexpr int kCommonGun2 = 18001;
constexpr int kUncommonGun = 18010;
constexpr int kRareGun = 18011;
constexpr int kEpicGun = 18030;
constexpr int kLegendGun = 18050;
// The four grades the panel has an entry for; the legendary grade has none. Locked() and
// Counting() walk this array, so expected lists must name the grades in this order.
constexpr ItemGrade kGrades[] = {ItemGrade::COMMON, ItemGrade::UNCOMMON, ItemGrade::RARE, ItemGrade::EPIC};


// The field-skill panel with the transformation skill, guns of every grade
// in the item table and the four cooldown statuses in the skill table.
struct TransmogScene {
    void Build(pf::Engine& engine) {
        nlohmann::json table = nlohmann::json::parse(dwtest::SubPanelContent("metaData/item.json"));
        // Appends one item row. The rows differ only in code, grade and the value of stat 101, so
        // a gun that goes missing from the panel was refused for its code or grade and not for its
        // type.
        const auto gun = [&](int code, int grade, float ap) {
            table["items"].push_back({{"cod", code}, {"itp", 8}, {"wpt", 5}, {"igd", grade}, {"nam", "Gun"},
                                      {"mtl", {1, 2}}, {"prop", {{{"bst", 101}, {"val", ap}}}}});
        };
        // The fraction matters: the row's point label must read 13, which shows that 13.7 is cut
        // and not rounded to 14.
        gun(kCommonGun2, 1, 13.7f);
        gun(kUncommonGun, 2, 15);
        gun(kRareGun, 3, 20);
        // 18015, 18033 and 18035 are ordinary rare and epic rows here, yet the panel must leave
        // them out. They are in the table so that the exclusion has something to act on.
        gun(18015, 3, 21);
        gun(kEpicGun, 4, 30);
        gun(18033, 4, 31);
        gun(18035, 4, 32);
        gun(kLegendGun, 5, 40);
        std::vector<int> cooldowns;
        // The status codes come from the panel's own table, so the skill table follows it when it
        // changes. The tests name 13538 directly and rely on it being the status of the rare
        // grade.
        for (const auto& entry : TransmogSubPanel::kGradeSkills) cooldowns.push_back(entry.statusSkill);
        host.Build(engine, {kTransmogSubPanelTransmog}, cooldowns, table);
    }
    void TearDown() { host.TearDown(); }
    // As the HUD's button opens it; the server's list is still to come.
    TransmogSubPanel* Show() {
        // Grade(), Rows() and the helpers built on them go through this pointer, so it must be set
        // before any of them is called.
        panel = host.Open<TransmogSubPanel>(kTransmogSubPanelTransmog);
        return panel;
    }
    void Equip(int gun) const { scene.session->player->equipments->AddEquipItem(ItemType::WEAPON, gun); }
    TransmogSubPanelGradeItem& Grade(ItemGrade grade) const { return *panel->p_gradeItem(grade); }
    // When the scroll view returns no list at all, the result is an empty vector, so a grade
    // without rows and a grade without a list look the same to a test.
    std::vector<TransmogSubPanelEquipItem*> Rows(ItemGrade grade) const {
        return Grade(grade).p_scrollView()->GetItemList<TransmogSubPanelEquipItem>(true).value_or(
            std::vector<TransmogSubPanelEquipItem*>{});
    }
    std::vector<int> RowCodes(ItemGrade grade) const {
        std::vector<int> codes;
        for (TransmogSubPanelEquipItem* row : Rows(grade)) codes.push_back(row->p_info()->itemData->code);
        return codes;
    }
    std::vector<ItemGrade> Locked() const {
        std::vector<ItemGrade> locked;
        for (ItemGrade grade : kGrades)
            if (Grade(grade).p_isLocked()) locked.push_back(grade);
        return locked;
    }
    std::vector<ItemGrade> Counting() const {
        std::vector<ItemGrade> counting;
        for (ItemGrade grade : kGrades)
            if (Grade(grade).p_isCounting()) counting.push_back(grade);
        return counting;
    }
    // Finds the label by its path below the grade item, so the names here must match the hierarchy
    // the panel builds.
    std::string TimeText(ItemGrade grade) const {
        auto* time = Grade(grade).transform()->Find("Panel_Progress/Label_Time")->gameObject();
        return time->GetComponent<pf::ui::Label>()->Text();
    }

    dwtest::SkillSubPanelScene host;
    // An alias into host, which therefore has to stay declared above it.
    dwtest::BattleUiScene& scene = host.scene;
    TransmogSubPanel* panel = nullptr;
};

class TransmogSubPanelTest : public ::testing::Test {
protected:
    void SetUp() override { t.Build(engine); }
    void TearDown() override { t.TearDown(); }

    // Shows the panel with that gun in hand, then hands it the server's list;
    // a cooldown given starts as the list arrives.
    void Open(int equippedGun, const std::vector<std::int32_t>& active = {}, int cooldown = 0, float left = 0.f) {
        t.Equip(equippedGun);
        panel = t.Show();
        // ASSERT macros compile only in functions returning void, so Open cannot hand the panel
        // back and leaves it in the field instead.
        ASSERT_NE(panel, nullptr);
        // The first value is the status code and the fourth the seconds left; a cooldown of 0 adds
        // no status. It is set between Show and SetData, so the panel is already open when the
        // status begins.
        if (cooldown) scene.session->player->UpdateEffectContext({cooldown, 1, 1, left, true});
        panel->SetData(active);
    }
    TransmogSubPanelGradeItem& Grade(ItemGrade grade) const { return t.Grade(grade); }
    std::vector<TransmogSubPanelEquipItem*> Rows(ItemGrade grade) const { return t.Rows(grade); }
    std::vector<int> RowCodes(ItemGrade grade) const { return t.RowCodes(grade); }
    std::vector<ItemGrade> Locked() const { return t.Locked(); }

    // Declared before the scene so that it is destroyed after it.
    pf::Engine engine;
    TransmogScene t;
    dwtest::BattleUiScene& scene = t.scene;
    TransmogSubPanel* panel = nullptr;
};

TEST_F(TransmogSubPanelTest, EachGradeOffersItsGunsWithoutTheExcludedOnes) {
    // With the legendary gun in hand none of the offered guns is the equipped one, so both common
    // guns must appear.
    Open(kLegendGun);
    std::map<ItemGrade, std::vector<int>> offered;
    // Copying into a std::map sorts the grades, so the comparison ignores the order of the panel's
    // dictionary but still checks the order of the guns within a grade.
    for (const auto& [grade, infos] : panel->p_gunInfoDic())
        for (const ZuTransmogGunInfo& info : infos) offered[grade].push_back(info.itemData->code);
    EXPECT_EQ(offered, (std::map<ItemGrade, std::vector<int>>{{ItemGrade::COMMON, {kCommonGun, kCommonGun2}},
                                                              {ItemGrade::UNCOMMON, {kUncommonGun}},
                                                              {ItemGrade::RARE, {kRareGun}},
                                                              {ItemGrade::EPIC, {kEpicGun}}}));
    for (int code : {18015, 18033, 18035}) {
        // One refusal is enough: the check fails only for a code that both functions accept.
        EXPECT_TRUE(!TransmogSubPanel::IsAvailableRareGrade(code) || !TransmogSubPanel::IsValidEpicGrade(code)) << code;
    }
}

TEST_F(TransmogSubPanelTest, ACommonGunWithoutCooldownLeavesOnlyTheCommonGradeOpenWithoutItself) {
    Open(kCommonGun, {kCommonGun2});

    EXPECT_EQ(Locked(), (std::vector<ItemGrade>{ItemGrade::UNCOMMON, ItemGrade::RARE, ItemGrade::EPIC}));
    ASSERT_EQ(RowCodes(ItemGrade::COMMON), (std::vector<int>{kCommonGun2}));
    TransmogSubPanelEquipItem* row = Rows(ItemGrade::COMMON)[0];
    EXPECT_TRUE(row->p_isDimmed()) << "the server named it as taken";
    EXPECT_EQ(row->transform()->Find("Label_Point")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "13");
    row->OnClickItem();
    EXPECT_FALSE(row->p_isSelected()) << "a taken gun cannot be chosen";
    for (ItemGrade grade : kGrades) EXPECT_FALSE(Grade(grade).p_isCounting());
}

// The equipped gun is common and the cooldown belongs to the rare grade, so the common grade being
// locked shows that a running cooldown overrides the rule of the equipped gun's grade.
TEST_F(TransmogSubPanelTest, ARunningCooldownCountsDownItsGradeAndLocksEveryOther) {
    Open(kCommonGun, {}, 13538, 12.7f);

    EXPECT_EQ(Locked(), (std::vector<ItemGrade>{ItemGrade::COMMON, ItemGrade::UNCOMMON, ItemGrade::EPIC}));
    ASSERT_TRUE(Grade(ItemGrade::RARE).p_isCounting());
    // At a quarter second a frame, about 12.45 s are left of the 12.7, which the label shows as
    // 12s.
    scene.Frames(1);
    EXPECT_EQ(t.TimeText(ItemGrade::RARE), "12s");

    scene.Seconds(13.f);
    EXPECT_FALSE(Grade(ItemGrade::RARE).p_isCounting()) << "the countdown ends once its time is past";
}

TEST_F(TransmogSubPanelTest, ALegendaryGunLocksAllFourGrades) {
    Open(kLegendGun);
    EXPECT_EQ(Locked(), (std::vector<ItemGrade>(std::begin(kGrades), std::end(kGrades))));
    // A locked grade is still displayed; locking and hiding are separate states.
    for (ItemGrade grade : kGrades) EXPECT_TRUE(Grade(grade).gameObject()->ActiveSelf());
}

TEST_F(TransmogSubPanelTest, SelectingAGunInOneGradeClearsTheOthers) {
    Open(kCommonGun);
    TransmogSubPanelEquipItem* common = Rows(ItemGrade::COMMON).at(0);
    // The epic grade is locked while a common gun is in hand, but its rows can still be selected.
    // The lock does not block the click, and the selection is shared by all grades.
    TransmogSubPanelEquipItem* epic = Rows(ItemGrade::EPIC).at(0);

    common->OnClickItem();
    EXPECT_TRUE(common->p_isSelected());
    epic->OnClickItem();
    EXPECT_TRUE(epic->p_isSelected());
    EXPECT_FALSE(common->p_isSelected());
}

TEST_F(TransmogSubPanelTest, AGunOfAnotherGradeThanTheEquippedOneIsNotSent) {
    Open(kCommonGun);
    TransmogSubPanelEquipItem* rare = Rows(ItemGrade::RARE).at(0);
    rare->OnClickItem();
    rare->OnClickConfirmButton();
    // The grade is compared on confirm, not on selection. The log line and the panel staying open
    // are the evidence here; no request is inspected.
    EXPECT_TRUE(scene.Logged("Weapon Grade Not Matched"));
    EXPECT_TRUE(t.host.Shown());
}

TEST_F(TransmogSubPanelTest, AGradePanelHiddenMidCountdownLeavesNoRunningCountdown) {
    struct Case {
        const char* what;
        std::function<void()> hide;
    };
    const std::vector<Case> cases = {
        {"the grade panel alone", [&] { Grade(ItemGrade::RARE).SetActive(false); }},
        {"the field-skill panel closed", [&] { t.host.Close(); }},
    };
    // Both cases run in one scene, so each pass opens the panel anew and gives status 13538 its
    // full 12.7 s again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(kCommonGun, {}, 13538, 12.7f);
        // Makes sure a countdown is running before it is hidden; without this the checks below
        // could pass with nothing to stop.
        ASSERT_EQ(t.Counting(), (std::vector<ItemGrade>{ItemGrade::RARE}));
        scene.Seconds(5.f);

        c.hide();
        EXPECT_TRUE(t.Counting().empty());
        TransmogSubPanelProgressItem* progress = Grade(ItemGrade::RARE).p_progressItem();
        // About 7.7 s were left when the panel was hidden. Hiding must clear them, not merely
        // pause them.
        EXPECT_EQ(progress->p_leftDuration(), 0.f);
        // Longer than the 7.7 s that were left, so a countdown still running out of sight would
        // reach its end within this time.
        scene.Seconds(10.f);
        EXPECT_TRUE(t.Counting().empty());
        EXPECT_FALSE(progress->gameObject()->ActiveSelf());
        t.host.Close();
    }
}

TEST_F(TransmogSubPanelTest, AListArrivingWhileThePanelIsClosedIsDropped) {
    Open(kCommonGun, {}, 13538, 12.7f);
    t.host.Close();

    // The panel object outlives Close, so a late reply can still reach it. Status 13538 is still
    // set, so a list that was not dropped would start the rare countdown again.
    panel->SetData(std::vector<std::int32_t>{});
    EXPECT_TRUE(t.Counting().empty());
    for (ItemGrade grade : kGrades) EXPECT_FALSE(Grade(grade).gameObject()->ActiveSelf());
}


// The two requests against the development server's battle peer.
class TransmogPeerTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        t.Build(engine);
        t.scene.session->player->fieldCharacter->characterClass = 48;
        t.Equip(kCommonGun);
        dwtest::AnswerPingsAtOnce();
        pf::SceneObject* object = pf::SceneObject::Create("Ingame_Socket");
        object->AddComponent<Ingame_Socket>();
        client = object->AddComponent<IngameClient>();
        engine.Step(0.016f);
        // Loaded before the client connects, so the peer has its script when the first request
        // comes.
        peer.Load(nlohmann::json::parse(dwtest::SubPanelContent("battle/scenarios/subpanel-transmog.json")));
        bool connected = false;
        client->Connect(peer.Address(), [&] { connected = true; });
        // The callback writes to a local variable, so SetUp waits here until it has run. The wait
        // uses real time because the connection does not follow the engine's clock.
        ASSERT_TRUE(dwtest::StepUntilReal(engine, [&] { return connected; }));
    }
    void TearDown() override {
        t.TearDown();
        pf::SetLogEcho(true);
    }
    // Needs both conditions: the count alone would be met while a reply is still on its way, and
    // an empty pending list alone would be met before anything was sent. The count runs from the
    // start of the test, and since more requests also satisfy it, the tests check the exact number
    // separately.
    bool Answered(std::size_t requests) {
        return dwtest::StepUntilReal(
            engine, [&] { return peer.Requests().size() >= requests && client->PendingRequests().empty(); });
    }

    pf::Engine engine;
    TransmogScene t;
    dwtest::BattlePeer peer{*server};
    IngameClient* client = nullptr;
};

TEST_F(TransmogPeerTest, TheServersListDimsItsGunsAndATransformationClosesThePanel) {
    FieldSkillPanel::inst()->OpenForSkill(kTransmogSubPanelTransmog);
    t.scene.Frames(2);
    // This test opens the panel through FieldSkillPanel instead of Show(), so the pointer the
    // helpers use has to be filled in by hand. The cast gives null if another kind of sub-panel is
    // open.
    t.panel = dynamic_cast<TransmogSubPanel*>(t.host.host->CurrentSubPanel());
    ASSERT_NE(t.panel, nullptr);
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(t.RowCodes(ItemGrade::UNCOMMON), (std::vector<int>{kUncommonGun}));
    EXPECT_TRUE(t.Rows(ItemGrade::UNCOMMON)[0]->p_isDimmed());
    ASSERT_EQ(t.RowCodes(ItemGrade::COMMON), (std::vector<int>{kCommonGun2}));
    EXPECT_EQ(t.host.Title(ZuE_FrameType::BIG), "Skill_PanelTitle/2034");
    TransmogSubPanelEquipItem* row = t.Rows(ItemGrade::COMMON)[0];
    EXPECT_FALSE(row->p_isDimmed());

    row->OnClickItem();
    row->OnClickConfirmButton();
    // No frame has run since the click, so the panel closes on confirm without waiting for the
    // server's reply.
    EXPECT_FALSE(t.host.Shown());
    ASSERT_TRUE(Answered(2));
    // Leaves a few frames in which a refresh after the transformation could send a third request,
    // which the exact list below would reveal.
    for (int i = 0; i < 3; ++i) engine.Step(0.016f);
    EXPECT_EQ(peer.RequestMethods(), (std::vector<std::string>{"checkTransmogItemList", "transmogItem"}))
        << "the refresh asks nothing while the panel is closed";
    EXPECT_EQ(peer.Requests()[1]["prm"]["transTargetItemCode"], kCommonGun2);
    EXPECT_TRUE(peer.Log()["mismatches"].empty());
}

TEST_F(TransmogPeerTest, ACountdownsEndAsksAgainOnlyWhileThePanelIsShown) {
    PlayerContext& player = *t.scene.session->player;
    // With only 0.6 s left, the one second stepped below is enough to reach the end.
    player.UpdateEffectContext({13538, 1, 1, 0.6f, true});
    ASSERT_NE(t.Show(), nullptr);
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(t.Counting(), (std::vector<ItemGrade>{ItemGrade::RARE}));

    // The cooldown is over: its end asks the server, whose list reopens the grade.
    player.RemoveEffectContext(13538);
    t.scene.Seconds(1.f);
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(t.Counting().empty());
    // Without the status, the equipped common gun decides again: the common grade opens and the
    // rare one goes from counting to locked.
    EXPECT_EQ(t.Locked(), (std::vector<ItemGrade>{ItemGrade::UNCOMMON, ItemGrade::RARE, ItemGrade::EPIC}));

    // Set while the panel is open, then the panel is closed and shown again, so the third request
    // comes from the reopening.
    player.UpdateEffectContext({13538, 1, 1, 12.7f, true});
    t.host.Close();
    ASSERT_NE(t.Show(), nullptr);
    ASSERT_TRUE(Answered(3));
    ASSERT_EQ(t.Counting(), (std::vector<ItemGrade>{ItemGrade::RARE}));
    t.host.Close();
    // Longer than the 12.7 s of the cooldown; a countdown that survived the closing would end in
    // this time and send a fourth request.
    t.scene.Seconds(15.f);
    EXPECT_TRUE(client->PendingRequests().empty());
    EXPECT_EQ(peer.Requests().size(), 3u) << testing::PrintToString(peer.RequestMethods());
    EXPECT_TRUE(t.Counting().empty());
}

} // namespace
