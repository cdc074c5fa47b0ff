// The gun transformation panel on the battle scene: which guns each grade
// offers, which grades are locked or count down for the equipped gun and the
// cooldown statuses, and the selection across grades. The server's list of
// taken guns is handed in as its reply would be.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/panels/TransmogSubPanel.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "data/model/FieldCharacter.h"
#include "data/model/Inventory.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Files.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "tests/battle_panels/BattleUiFixture.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;

// Opens the gun transformation panel on a battle scene with item and skill tables prepared for it,
// and checks which guns each grade lists, which grades are locked or counting, and how selection
// behaves. What the panel shows depends on three inputs: the equipped gun, the running cooldown
// statuses and the server's list of taken guns. The first two have to be in place before the panel
// is shown, and the list follows afterwards. The tables are global, so the fixture installs them
// before it creates the panel and removes them at the end.
constexpr int kTransmog = 2034;
constexpr int kCommonGun = 18000; // in content/metaData/item.json
// This gun and those below are not expected from the content file; SetUp adds them to the table.
constexpr int kCommonGun2 = 18001;
constexpr int kUncommonGun = 18010;
constexpr int kRareGun = 18011;
constexpr int kEpicGun = 18030;
constexpr int kLegendGun = 18050;
// The four grades the panel offers. Legendary is absent: such a gun can be equipped but is not on
// offer.
constexpr ItemGrade kGrades[] = {ItemGrade::COMMON, ItemGrade::UNCOMMON, ItemGrade::RARE, ItemGrade::EPIC};

// Builds the path from the source directory set at build time, so the tests find the content from
// whichever directory they are run in.
std::string Content(const std::string& path) {
    return pf::Files::ReadAllText(std::string(DW_SOURCE_DIR) + "/content/" + path);
}

class TransmogSubPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build(engine);
        nlohmann::json table = nlohmann::json::parse(Content("metaData/item.json"));
        // Adds a gun that differs from the others only in code, grade and one property value. That
        // value is what the row's point label is made from, as the check on the 13.7 of the second
        // common gun shows.
        const auto gun = [&](int code, int grade, float ap) {
            table["items"].push_back({{"cod", code}, {"itp", 8}, {"wpt", 5}, {"igd", grade}, {"nam", "Gun"},
                                      {"mtl", {1, 2}}, {"prop", {{{"bst", 101}, {"val", ap}}}}});
        };
        gun(kCommonGun2, 1, 13.7f);
        gun(kUncommonGun, 2, 15);
        gun(kRareGun, 3, 20);
        // This code and the two epic ones, 18033 and 18035, are in the table but must not be
        // offered. Having them here shows that the panel leaves them out itself.
        gun(18015, 3, 21);
        gun(kEpicGun, 4, 30);
        gun(18033, 4, 31);
        gun(18035, 4, 32);
        gun(kLegendGun, 5, 40);
        GameDB::set_item(std::make_shared<ItemDB>(pf::FromJson<ItemDB::Model>(table.dump())));
        SkillDB::Model skills;
        // The rows come from the panel's own list of status skills, so the skill table holds an
        // entry for each grade's cooldown without repeating the numbers here.
        for (const auto& entry : TransmogSubPanel::kGradeSkills) {
            SkillData row;
            row.id = row.skillId = entry.statusSkill;
            skills.skillData.push_back(row);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
        pf::SceneObject* object = dw::CoreHooks::Get().loadInstantiate("TransmogPanel");
        // A fatal failure in SetUp skips the test body, so no test goes on with a panel that was
        // not created.
        ASSERT_NE(object, nullptr);
        panel = object->GetComponent<TransmogSubPanel>();
    }
    void TearDown() override {
        GameDB::set_item(nullptr);
        GameDB::set_skill(nullptr);
        scene.TearDown();
    }

    // Shows the panel with that gun in hand, then hands it the server's list.
    void Open(int equippedGun, const std::vector<std::int32_t>& active = {}) {
        // The gun goes into the hand before Show, because both the locks and the rows depend on
        // it. With the default empty list no gun counts as taken.
        scene.session->player->equipments->AddEquipItem(ItemType::WEAPON, equippedGun);
        panel->Show(kTransmog);
        panel->SetData(active);
    }
    TransmogSubPanelGradeItem& Grade(ItemGrade grade) const { return *panel->p_gradeItem(grade); }
    std::vector<TransmogSubPanelEquipItem*> Rows(ItemGrade grade) const {
        // A scroll view that returns no list gives an empty vector, so callers see missing rows as
        // an empty result.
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
        // Goes through the grades in the order of kGrades, so the expected lists have to name them
        // in that order too.
        for (ItemGrade grade : kGrades)
            if (Grade(grade).p_isLocked()) locked.push_back(grade);
        return locked;
    }

    pf::Engine engine;
    dwtest::BattleUiScene scene;
    TransmogSubPanel* panel = nullptr;
};

TEST_F(TransmogSubPanelTest, EachGradeOffersItsGunsWithoutTheExcludedOnes) {
    // A legendary gun is in none of the four lists, so no entry can be missing merely because it
    // is the one in hand.
    Open(kLegendGun);
    std::map<ItemGrade, std::vector<int>> offered;
    for (const auto& [grade, infos] : panel->p_gunInfoDic())
        for (const ZuTransmogGunInfo& info : infos) offered[grade].push_back(info.itemData->code);
    EXPECT_EQ(offered, (std::map<ItemGrade, std::vector<int>>{{ItemGrade::COMMON, {kCommonGun, kCommonGun2}},
                                                              {ItemGrade::UNCOMMON, {kUncommonGun}},
                                                              {ItemGrade::RARE, {kRareGun}},
                                                              {ItemGrade::EPIC, {kEpicGun}}}));
    // The exclusion is split over two checks by grade. Each of these codes has to fail at least
    // one of them, and it does not matter which.
    for (int code : {18015, 18033, 18035}) {
        EXPECT_TRUE(!TransmogSubPanel::IsAvailableRareGrade(code) || !TransmogSubPanel::IsValidEpicGrade(code)) << code;
    }
}

TEST_F(TransmogSubPanelTest, ACommonGunWithoutCooldownLeavesOnlyTheCommonGradeOpenWithoutItself) {
    // Two guns are common: the equipped one drops out of the rows, while the one the server names
    // as taken stays listed but dimmed.
    Open(kCommonGun, {kCommonGun2});

    EXPECT_EQ(Locked(), (std::vector<ItemGrade>{ItemGrade::UNCOMMON, ItemGrade::RARE, ItemGrade::EPIC}));
    ASSERT_EQ(RowCodes(ItemGrade::COMMON), (std::vector<int>{kCommonGun2}));
    TransmogSubPanelEquipItem* row = Rows(ItemGrade::COMMON)[0];
    EXPECT_TRUE(row->p_isDimmed()) << "the server named it as taken";
    // The gun was added with 13.7 points and the label reads 13: the fraction is cut off, as
    // rounding would give 14.
    EXPECT_EQ(row->transform()->Find("Label_Point")->gameObject()->GetComponent<pf::ui::Label>()->Text(), "13");
    row->OnClickItem();
    EXPECT_FALSE(row->p_isSelected()) << "a taken gun cannot be chosen";
    for (ItemGrade grade : kGrades) EXPECT_FALSE(Grade(grade).p_isCounting());
}

TEST_F(TransmogSubPanelTest, ARunningCooldownCountsDownItsGradeAndLocksEveryOther) {
    // Starts the rare grade's status with 12.7 seconds to run. It is applied before Open, so the
    // panel already finds it when shown.
    scene.session->player->UpdateEffectContext({13538, 1, 1, 12.7f, true});
    Open(kCommonGun);

    // The cooldown overrides the equipped gun's grade: the common grade, open without a cooldown,
    // is locked here, and rare is missing from the list because it is counting.
    EXPECT_EQ(Locked(), (std::vector<ItemGrade>{ItemGrade::COMMON, ItemGrade::UNCOMMON, ItemGrade::EPIC}));
    ASSERT_TRUE(Grade(ItemGrade::RARE).p_isCounting());
    // One frame lets the countdown write its label. Slightly less than 12.7 seconds are left and
    // the text is cut to whole seconds, hence "12s".
    scene.Frames(1);
    auto* time = Grade(ItemGrade::RARE).transform()->Find("Panel_Progress/Label_Time")->gameObject();
    EXPECT_EQ(time->GetComponent<pf::ui::Label>()->Text(), "12s");

    // 13 seconds are more than the 12.7 the status had to run, so the countdown must be over.
    scene.Seconds(13.f);
    EXPECT_FALSE(Grade(ItemGrade::RARE).p_isCounting()) << "the countdown ends once its time is past";
}

TEST_F(TransmogSubPanelTest, ALegendaryGunLocksAllFourGrades) {
    Open(kLegendGun);
    EXPECT_EQ(Locked(), (std::vector<ItemGrade>(std::begin(kGrades), std::end(kGrades))));
    // Locked grades stay on screen; locking does not hide them.
    for (ItemGrade grade : kGrades) EXPECT_TRUE(Grade(grade).gameObject()->ActiveSelf());
}

TEST_F(TransmogSubPanelTest, SelectingAGunInOneGradeClearsTheOthers) {
    Open(kCommonGun);
    TransmogSubPanelEquipItem* common = Rows(ItemGrade::COMMON).at(0);
    // The epic grade does not match the common gun in hand, yet its rows are still filled and can
    // be selected.
    TransmogSubPanelEquipItem* epic = Rows(ItemGrade::EPIC).at(0);

    common->OnClickItem();
    EXPECT_TRUE(common->p_isSelected());
    // Only the epic row is tapped here, so the common row in another grade has to be deselected by
    // the panel.
    epic->OnClickItem();
    EXPECT_TRUE(epic->p_isSelected());
    EXPECT_FALSE(common->p_isSelected());
}

TEST_F(TransmogSubPanelTest, AGunOfAnotherGradeThanTheEquippedOneIsNotSent) {
    Open(kCommonGun);
    TransmogSubPanelEquipItem* rare = Rows(ItemGrade::RARE).at(0);
    rare->OnClickItem();
    // Choosing a gun of another grade is allowed; the refusal comes only at the confirm button,
    // which logs the mismatch and leaves the panel open.
    rare->OnClickConfirmButton();
    EXPECT_TRUE(scene.Logged("Weapon Grade Not Matched"));
    EXPECT_TRUE(panel->IsOpen());
}

} // namespace
