// The titled list the room's lab and avatar lists are built on: rows made
// from the row template and named by count, looked up with a logged miss,
// and removed so the table's child count drops at once.
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "tests/features_codex/SDRoomLabFixture.h"
#include "ui/ZuUIComponentManager.h"

namespace sdroom_test {
namespace {

// Builds an avatar table on a bare holder, without the room, and adds, looks up and removes its
// rows. MakeList attaches and initializes the table before giving it the row template that AddItem
// builds from. ItemsCount and ChildCount are checked side by side because a row can leave the list
// and still be a child of the table.
class SDRoomLabTableTest : public SDRoomLabFixture {
protected:
    ZuUIL_SDRoom_Avatar_TableUI* MakeList(const char* rowTemplate) {
        pf::SceneObject* holder = pf::SceneObject::Create("Holder");
        auto* list = ZuUIComponentManager::AttatchUI<ZuUIL_SDRoom_Avatar_TableUI>(
            holder, ZuUIL_SDRoom_Avatar_TableUI::TEMPLATE_NAME, true);
        list->Initialize();
        list->SetItemTemplate(rowTemplate);
        return list;
    }
};

TEST_F(SDRoomLabTableTest, RowsAreNamedByCountAndAMissedIndexIsLoggedAsNone) {
    ZuUIL_SDRoom_Avatar_TableUI* list = MakeList(ZuUIL_SDRoom_AvatarLab_TableItemUI::TEMPLATE_NAME);
    for (int i = 0; i < 3; ++i) ASSERT_NE(list->AddItem(), nullptr);
    EXPECT_EQ(list->ChildCount(), 3);
    // The name comes from the base row type and a count from 0, not from the template used.
    EXPECT_EQ(list->GetItem(2)->gameObject()->Name(), "ZuUIL_SDRoom_Avatar_TableItemUI_02");
    lines.Clear();
    // Index 3 is the first past the end. GetItem and the index operator both return null but log
    // different lines.
    EXPECT_EQ(list->GetItem(3), nullptr);
    EXPECT_TRUE(lines.Has("Items Count[3] / idx[3]"));
    EXPECT_EQ((*list)[5], nullptr);
    EXPECT_TRUE(lines.Has("Count[3] / Index[5]"));
    EXPECT_EQ((*list)[2], list->GetItem(2));
}

TEST_F(SDRoomLabTableTest, ARemovedRowLeavesTheTableAtOnce) {
    ZuUIL_SDRoom_Avatar_TableUI* list = MakeList(ZuUIL_SDRoom_AvatarLab_TableItemUI::TEMPLATE_NAME);
    for (int i = 0; i < 4; ++i) list->AddItem();
    ZuUIL_SDRoom_Avatar_TableItemUI* second = list->GetItem(1);
    EXPECT_TRUE(list->RemoveItem(second, true));
    EXPECT_EQ(list->ChildCount(), 3) << "before the end of the frame";
    EXPECT_EQ(list->ItemsCount(), 3);
    EXPECT_FALSE(list->RemoveItem(second, true)) << "no longer a row of the list";
    EXPECT_FALSE(list->RemoveItem(nullptr, true));

    ZuUIL_SDRoom_Avatar_TableItemUI* kept = list->GetItem(0);
    EXPECT_TRUE(list->RemoveItem(kept, false));
    EXPECT_EQ(list->ChildCount(), 3) << "taken out of the list, left in the table";
    lines.Clear();
    // Two rows and three children are left here. RemoveAll also meets the child taken out above,
    // logs it as no row and leaves it, hence one child.
    list->RemoveAll(true);
    EXPECT_EQ(list->ItemsCount(), 0);
    EXPECT_TRUE(lines.Has("Failed to RemoveItem")) << "the child that is no row";
    EXPECT_EQ(list->ChildCount(), 1);
}

TEST_F(SDRoomLabTableTest, AMissingRowTemplateIsLoggedAndMakesNoRow) {
    // Cleared before MakeList, since the missing template is logged when it is set, ahead of any
    // AddItem.
    lines.Clear();
    ZuUIL_SDRoom_Avatar_TableUI* list = MakeList("UIL_No_Such_Row");
    EXPECT_TRUE(lines.Has("template is missing : UIL_No_Such_Row"));
    EXPECT_EQ(list->AddItem(), nullptr);
    EXPECT_TRUE(lines.Has("Failed to add ZuUIL_SDRoom_Avatar_TableItemUI from [UIL_No_Such_Row]"));
    EXPECT_EQ(list->ChildCount(), 0);
    list->UpdateItems({Owned(GoodsType::AVATAR, "Cat", kCat)});
    EXPECT_EQ(list->ItemsCount(), 0) << "the fill stops where no row can be made";
}

} // namespace
} // namespace sdroom_test
