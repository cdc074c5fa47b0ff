// The avatar room with its furniture against the development server: the
// shown avatar lab's furniture drawn in the room with its interaction spots,
// the shared item viewer opened from the room's bar placing into the shown
// lab and saving it when it closes, and a production lab showing none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/rooms/ObjectInteraction.h"
#include "features/codex/rooms/SDInteraction.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomItemViewer.h"
#include "features/codex/rooms/ZuUIL_SDRoom.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_codex/SDRoomServerWorld.h"
#include "tests/support/ContentFiles.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::LabType;
using FurnitureItem = ZdUIL_ResearchRoomViewerItem;

// Runs the real furniture model inside the room and checks it from two sides: most helpers read
// the model's list of entries in use, while ServerComponents reads what the server has stored. Lab
// 2 is the avatar lab with the bed, lab 3 the production lab.
class SDRoomFurnitureTest : public sdtest::SDRoomServerWorld {
protected:
    static ZuFurnitureManager& Model() { return *ZuFurnitureManager::Current(); }
    // The furniture codes placed in the lab, in the model's order.
    static std::vector<std::int32_t> Placed(std::int64_t labNum) {
        // Entries of other labs are skipped, and so are entries without a furniture type, which
        // has to be tested before its code is read.
        std::vector<std::int32_t> codes;
        for (const auto& entry : Model().usingFurnitureList)
            if (entry->p_labNum == labNum && entry->p_furnitureType) codes.push_back(entry->p_furnitureType->p_code());
        return codes;
    }
    // The pointer belongs to the model's list and is good only while the entry stays there;
    // showing another lab can take it out. The result is null when the lab has no such furniture,
    // so the tests check Placed before they use it.
    static const ZuFurnitureInfo* Entry(std::int64_t labNum, std::int32_t code) {
        for (const auto& entry : Model().usingFurnitureList)
            if (entry->p_labNum == labNum && entry->p_furnitureType && entry->p_furnitureType->p_code() == code)
                return entry.get();
        return nullptr;
    }
    // Counts over the whole list whatever the lab number, so zero means that no avatar lab's
    // furniture is left in the model.
    static int AvatarEntries() {
        return static_cast<int>(std::count_if(Model().usingFurnitureList.begin(), Model().usingFurnitureList.end(),
                                              [](const auto& entry) { return entry->p_labType == LabType::AVATAR; }));
    }
    static ZuUIL_ResearchRoomItemViewer* Viewer(ZuUIL_SDRoom* room) {
        return room->gameObject()->GetComponentInChildren<ZuUIL_ResearchRoomItemViewer>(true);
    }
    // Only goods of type FURNITURE are returned, by sub type such as Bed_01, so the avatars of the
    // same lab do not show up here.
    std::vector<std::string> ServerComponents(std::int64_t labNum) {
        std::vector<std::string> out;
        for (const auto& goods : ServerLab(labNum).GetComponents(GoodsType::FURNITURE)) out.push_back(goods.subType());
        return out;
    }
};

TEST_F(SDRoomFurnitureTest, TheShownAvatarLabsFurnitureStandsInTheRoomWithItsSpot) {
    ZuUIL_SDRoom* room = EnterRoom();
    ASSERT_NE(room, nullptr);
    // The model must draw into this very room, so its two parents are compared with the room's own
    // objects.
    EXPECT_EQ(Model().p_avatarRoom().backward.Get(), room->p_backwardFurniture()->gameObject());
    EXPECT_EQ(Model().p_avatarRoom().forward.Get(), room->p_forwardFurniture()->gameObject());
    ASSERT_EQ(Placed(2), (std::vector<std::int32_t>{1001}));
    const ZuFurnitureInfo* bed = Entry(2, 1001);
    EXPECT_TRUE(bed->instance->p_uiTexture()->transform()->IsChildOf(room->p_backwardFurniture()))
        << "panel 1 stands behind the avatars";
    auto* spot = dynamic_cast<BedInteraction*>(bed->instance->p_interactComponent());
    ASSERT_NE(spot, nullptr) << "a bed's spot takes two lying down";
    // Held in one vector so that begin and end in the search below belong together.
    const std::vector<SDInteraction*> spots = InteractionManager::Instance().interactionList();
    EXPECT_NE(std::find(spots.begin(), spots.end(), static_cast<SDInteraction*>(spot)), spots.end())
        << "an enabled spot is registered";

    // A production lab shows no avatar furniture, and its spots leave.
    room->UpdateLab(*Inven().GetLab(3), false);
    EXPECT_EQ(AvatarEntries(), 0);
    EXPECT_TRUE(InteractionManager::Instance().interactionList().empty());
    // Coming back stands the furniture up again, and exactly one spot may be registered, not an
    // old one beside a new one. The pointers bed and spot are not read after the switch, since
    // their entry has left the list.
    room->UpdateLab(*Inven().GetLab(2), false);
    EXPECT_EQ(Placed(2), (std::vector<std::int32_t>{1001}));
    EXPECT_EQ(InteractionManager::Instance().interactionList().size(), 1u);
}

TEST_F(SDRoomFurnitureTest, TheRoomsViewerPlacesIntoTheShownLabAndClosingSavesIt) {
    ZuUIL_SDRoom* room = EnterRoom();
    ASSERT_NE(room, nullptr);
    ZuUIL_ResearchRoomItemViewer* viewer = Viewer(room);
    ASSERT_NE(viewer, nullptr) << "the viewer is part of the room's template";
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_EQ(CurrentViewerHost(), room);
    EXPECT_EQ(room->GetViewerLab(), Inven().GetLab(2));

    room->OnClickFurnitureButton();
    ASSERT_TRUE(viewer->IsOpen());
    EXPECT_TRUE(viewer->IsActiveViewerType(ZuE_VIEWER_TYPE::FURNITURE));
    EXPECT_FALSE(room->p_sdRoomNaviBar()->ActiveSelf()) << "the room's bar gives way";
    EXPECT_EQ(viewer->p_bindLabNumber(), 2);
    ASSERT_EQ(viewer->p_furnitureInfoList().size(), 3u);
    // A missing list becomes an empty one here, so the size check reports it instead of the test
    // reading an empty optional.
    std::vector<FurnitureItem*> items = viewer->p_scrollView()->GetItemList<FurnitureItem>(true).value_or(
        std::vector<FurnitureItem*>{});
    ASSERT_EQ(items.size(), 3u);
    FurnitureItem* stool = nullptr;
    // An item finds its data through p_dataIdx, not through its place in items. The bed already
    // placed is passed over by p_isPlaced, and the name is compared with the shipped text for code
    // 1002.
    for (FurnitureItem* item : items)
        if (!item->p_isPlaced() && viewer->p_furnitureInfoList()[item->p_dataIdx()].name == dwtest::ShippedGameText("Furniture/Name/1002"))
            stool = item;
    ASSERT_NE(stool, nullptr);
    stool->OnClickItem();
    EXPECT_EQ(Placed(2), (std::vector<std::int32_t>{1001, 1002}));
    EXPECT_NE(dynamic_cast<StoolInteraction*>(Entry(2, 1002)->instance->p_interactComponent()), nullptr);
    EXPECT_EQ(Received("/lab/set/2"), 0) << "placing changes only the model";

    EXPECT_TRUE(room->OnBack()) << "the back key closes the viewer first";
    EXPECT_FALSE(viewer->IsOpen());
    EXPECT_TRUE(room->p_sdRoomNaviBar()->ActiveSelf());
    // The save goes out on closing and reaches the server some frames later, so the server's lab
    // is read only after the request has arrived.
    ASSERT_TRUE(StepUntil([&] { return Received("/lab/set/2") == 1; }));
    EXPECT_EQ(ServerComponents(2), (std::vector<std::string>{"Bed_01", "Stool_01"}));
    EXPECT_EQ(AvatarsOf(ServerLab(2)).size(), 3u) << "the avatars stay";

    // Leaving the room with the viewer already closed saves nothing again.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    // A frame runs before the count is checked again, so that a second save sent on leaving has a
    // chance to be counted.
    engine.Step(1.f / 60.f);
    EXPECT_EQ(Received("/lab/set/2"), 1);
}

} // namespace
