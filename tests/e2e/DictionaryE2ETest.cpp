// The dictionary end to end: the client binary signs in as a guest on the
// development server, the home screen's "BTN_Dictionary" opens the item
// page on the blades, the right arrow turns to page 2, and an item's cell
// opens its popup with the crafting tree. The shipped item table
// (content/metaData/item.json) holds ten blades, so page 2 shows two cells,
// and the Sharp Sword (103201), third on page 1, has a recipe three levels
// deep: Steel Knife (Kitchen Knife + Whetstone) and Steel Plate (Iron Ore +
// Whetstone). The dictionary asks the server for nothing.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kDictionaryE2EFrames = 3000;
constexpr double kDictionaryE2ESeconds = 120;

class DictionaryE2E : public e2e::RoadTest {};

TEST_F(DictionaryE2E, TheItemPageTurnsToPageTwoAndAnItemShowsItsTree) {
    StartServer();
    const std::string script =
        "tap UIL_Lobby/BTN_Dictionary when log LobbyData Request - Complete;"
        " tap Part_Item/Btn_RightCursor when shows Grid_SearchItem/SearchItem_7;"
        " view when shows Grid_Dot/2/Sprite_Selected; wait 0.1;"
        " tap Part_Item/Btn_LeftCursor; tap Grid_SearchItem/SearchItem_2 when shows Grid_SearchItem/SearchItem_7;"
        " view when shows Bottom_ItemSet_4/Label_MakeTreeName";
    const e2e::ClientRun run =
        e2e::RunClient(GuestScriptArgs(script, kDictionaryE2EFrames, "none"), kDictionaryE2ESeconds);
    const std::string tail = Tail(run.out);
    ASSERT_TRUE(Has(run, "script: step 7 view")) << "every step ran\n" << tail;
    EXPECT_FALSE(Has(run, "pressed by name")) << "every tap lands where a finger would\n" << tail;

    const std::string page2 = e2e::ViewBlock(ViewAfter(run.out, "script: step 3 view"), "Grid_SearchItem");
    EXPECT_EQ(e2e::CountOf(page2, "SearchItem_"), 2) << "two of ten on page 2\n" << page2;

    const std::string popup = e2e::ViewBlock(ViewAfter(run.out, "script: step 7 view"), "UIL_Dictionary_ItemDetailPopup");
    for (const char* slot : {"Top_ItemSet", "Middle_ItemSet_1", "Middle_ItemSet_2", "Bottom_ItemSet_1",
                             "Bottom_ItemSet_2", "Bottom_ItemSet_3", "Bottom_ItemSet_4"})
        EXPECT_NE(popup.find(slot), std::string::npos) << slot << "\n" << popup;
    for (const char* line : {"LineTop", "LineLeft", "LineRight"})
        EXPECT_NE(popup.find(line), std::string::npos) << line << "\n" << popup;
}

} // namespace
