// The reward panel of a collected production: its items, their cells, the
// rewards that name no signature, and closing by touch or back key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardItemUI.h"
#include "features/codex/rooms/ZuUIL_SDRoom_ProductionRewardUI.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "tests/features_codex/SDRoomProductionFixture.h"
#include "tests/support/WidgetTaps.h"

namespace production_test {
namespace {

using Duskwarden::Model::Goods;
using Reward = ZuUIL_SDRoom_ProductionRewardUI;

// Builds a new reward panel from its template for a test and leaves it hidden. The screen size is
// static state outside the fixture, so the old one is saved on the way in and put back on the way
// out.
class SDRoomProductionRewardTest : public ProductionFixtureOn<EngineTest> {
protected:
    void SetUp() override {
        ProductionFixtureOn<EngineTest>::SetUp();
        Tables({});
        savedWidth = pf::Screen::Width();
        savedHeight = pf::Screen::Height();
        // The width of 720 is what the expected cell widths are worked out from.
        pf::Screen::SetSize(720, 1280);
        pf::SceneObject* root = pf::SceneObject::Create("ProductionReward");
        Reward::BuildTemplate(*root);
        panel = root->GetComponent<Reward>();
        panel->Initialize();
        panel->Hide();
    }
    void TearDown() override {
        pf::Screen::SetSize(savedWidth, savedHeight);
        ProductionFixtureOn<EngineTest>::TearDown();
    }
    // Keeps order and repeats, so the reward at an index belongs to the panel's item at the same
    // index.
    static std::vector<Goods> Dna(const std::vector<std::string>& subTypes) {
        std::vector<Goods> out;
        for (const std::string& subType : subTypes) out.emplace_back(GoodsType::DNA, subType, 1);
        return out;
    }
    // Counts hidden items too: the length tells how many items the panel has made, the flags which
    // of them are in use.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto* item : panel->p_rewardItems()) out.push_back(item->activeSelf());
        return out;
    }

    Reward* panel = nullptr;
    int savedWidth = 0;
    int savedHeight = 0;
};

TEST_F(SDRoomProductionRewardTest, CellsNarrowToShareTheScreenWidthUpTo200) {
    // A row of 720 is divided by the count and capped at 200: three would get 240 and are held to
    // 200, four get 180, six get 120.
    const std::pair<int, float> cases[] = {{1, 200.f}, {3, 200.f}, {4, 180.f}, {6, 120.f}};
    for (const auto& [count, width] : cases) {
        SCOPED_TRACE(count);
        // The panel is not hidden between cases, so a later count is shown on a panel that is
        // already open and already has items.
        panel->Show(Dna(std::vector<std::string>(count, "Zividu-A_GROWTH")));
        EXPECT_FLOAT_EQ(panel->grid->cellWidth, width);
        EXPECT_TRUE(panel->activeSelf());
    }
}

TEST_F(SDRoomProductionRewardTest, ItemsGrowOnDemandAndTheSurplusHides) {
    // The third reward repeats the first and still gets an item of its own.
    panel->Show(Dna({"Zividu-A_GROWTH", "Rurad-B_GROWTH", "Zividu-A_GROWTH"}));
    ASSERT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(log.Has("[Production Reward] DNA[Rurad-B_GROWTH]"));
    EXPECT_FALSE(log.Has("[ZuUIL_Dna_Icon")) << "the item's icon has its parts and takes the signature";
    // Remembered so that the second showing can prove the item is reused and not made again.
    const auto* first = panel->p_rewardItems()[0];
    EXPECT_EQ(first->gameObject()->transform()->parent(), panel->grid->transform());

    panel->Show(Dna({"Rurad-B_GROWTH"}));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false})) << "kept, the surplus hidden";
    EXPECT_EQ(panel->p_rewardItems()[0], first);
}

TEST_F(SDRoomProductionRewardTest, ARewardThatNamesNoSignatureLeavesItsItemAsItWas) {
    panel->Show(Dna({"Zividu-A_GROWTH", "Rurad-B_GROWTH"}));
    // The second item now holds the text of a good reward, which the unknown one in the same place
    // must not change.
    const std::string before = panel->p_rewardItems()[1]->label_Type->Text();
    log.Clear();
    panel->Show(Dna({"Rurad-B_GROWTH", "Nobody-X"}));
    EXPECT_EQ(panel->p_rewardItems()[1]->label_Type->Text(), before) << "not filled again";
    EXPECT_FALSE(log.Has("DNA[Nobody-X]"));

    // A first showing whose reward names no signature: its new item stays as made.
    pf::SceneObject* root = pf::SceneObject::Create("OtherReward");
    // A second panel is needed because the items of the first one already carry text.
    Reward::BuildTemplate(*root);
    Reward* fresh = root->GetComponent<Reward>();
    fresh->Initialize();
    fresh->Show(Dna({"Nobody-X"}));
    // The item is made even though nothing fills it.
    ASSERT_EQ(fresh->p_rewardItems().size(), 1u);
    EXPECT_EQ(fresh->p_rewardItems()[0]->label_Type->Text(), "");
}

TEST_F(SDRoomProductionRewardTest, TheBlockingBackgroundAndTheBackKeyClose) {
    EXPECT_FALSE(panel->OnBack()) << "a hidden panel leaves the key";
    panel->Show(Dna({"Zividu-A_GROWTH"}));
    EXPECT_TRUE(panel->OnBack()) << "the key is used";
    EXPECT_FALSE(panel->activeSelf());
    // The back key has just hidden the panel, so it is shown again to let the tap prove the
    // closing by itself.
    panel->Show(Dna({"Zividu-A_GROWTH"}));
    dwtest::TapWidget(panel, "Sprite_BlockBG");
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
} // namespace production_test
