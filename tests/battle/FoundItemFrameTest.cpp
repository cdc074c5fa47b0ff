// One found-item frame: the item in brief or the empty look, its point, its
// two tags and its focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/items/FindedItemFrame.h"
#include "core/config/GlobalConfig.h"
#include "data/model/ItemTypeExtension.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/battle/ItemPopupFixture.h"

namespace {

using namespace dwtest;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemOption;
using Duskwarden::Model::ItemOptionExtension;
using Duskwarden::Model::ItemType;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

// Gives one found-item frame items, no item and changed weapon states, then compares its labels,
// active objects, focus and tag texts. SetItemInfo is what refreshes the frame, so the tag test
// first changes the navigator, the held items or the mastery and then calls it to see the effect.
// Each test starts with a newly built frame and a blade mastery of 80.
class FoundItemFrame : public ItemPopupTest {
protected:
    void SetUp() override {
        ItemPopupTest::SetUp();
        frame = &FindedItemFrame::Build(*camera, 1);
        // High enough to keep the low-mastery tag off the knife; at 55 that tag appears.
        SetMastery(Weapon::BLADE, 80.f);
    }
    std::vector<std::string> FrameTags() const { return TagTexts(frame->p_tags()); }
    FindedItemFrame* frame = nullptr;
};

TEST_F(FoundItemFrame, AnItemInBriefOrTheEmptyLook) {
    const FieldItem knife = Field(kKnife, "k");
    frame->SetItemInfo(&knife);
    EXPECT_TRUE(frame->IsActiveItem());
    EXPECT_EQ(frame->ItemName->Text(), knife.GetFieldCompleteName());
    EXPECT_EQ(frame->GetItemPoint->Text(), "12");
    EXPECT_EQ(frame->ItemDesc->Text(), GameDB::item()->Find(kKnife).GetItemDesc());
    EXPECT_TRUE(frame->ItemIcon->Enabled());

    const FieldItem leather = Field(61001, "l"); // no stats
    frame->SetItemInfo(&leather);
    EXPECT_EQ(frame->GetItemPoint->Text(), "");

    // Null is a valid argument and means no item. The texture and description of the leather must
    // be cleared too, not merely hidden behind the empty look.
    frame->SetItemInfo(nullptr);
    EXPECT_FALSE(frame->IsActiveItem());
    EXPECT_TRUE(frame->sprEmpty->ActiveSelf());
    EXPECT_FALSE(frame->infoObject->ActiveSelf());
    EXPECT_EQ(frame->ItemIcon->MainTexture(), nullptr);
    EXPECT_EQ(frame->ItemDesc->Text(), "");
    // Without an icon the frame cannot take the focus.
    frame->SetFocus(true);
    EXPECT_FALSE(frame->IsFocused());
    // A refused focus must leave the scale alone as well as the flag.
    EXPECT_EQ(frame->gameObject()->transform()->LocalScale(), GlobalConfig::InitScale);
}

TEST_F(FoundItemFrame, ShowingAnItemDropsTheFocus) {
    const FieldItem knife = Field(kKnife, "k");
    frame->SetItemInfo(&knife);
    frame->SetFocus(true);
    ASSERT_TRUE(frame->IsFocused());
    EXPECT_FALSE(frame->ItemDesc->Enabled());
    // Focus turned the description off, so dropping it has to turn the description on again. This
    // holds even when the item shown is the same one.
    frame->SetItemInfo(&knife);
    EXPECT_FALSE(frame->IsFocused());
    EXPECT_TRUE(frame->ItemDesc->Enabled());
}

TEST_F(FoundItemFrame, TwoTagsAtMostAndAmmunitionCanBeHeldHere) {
    // The knife qualifies for three tags at once: material, recommended and held. The frame has
    // room for two, so their order decides which one is lost.
    NavigatorAimingAt(kSharpSword, kKnife);
    Hold({Field(kKnife, "k2")});
    const FieldItem knife = Field(kKnife, "k");
    frame->SetItemInfo(&knife);
    EXPECT_EQ(FrameTags(), (std::vector<std::string>{ItemOptionExtension::GetDesc(ItemOption::NAVI_MATERIAL),
                                                     ItemOptionExtension::GetDesc(ItemOption::RECOMMAND)}))
        << "held is the third and is dropped";

    // With no target item and no other tag ahead of it, the held tag now finds a free place.
    NavigatorAimingAt(0, kKnife);
    Hold({Field(kBullet, "b2", 6)});
    const FieldItem bullets = Field(kBullet, "b", 6);
    frame->SetItemInfo(&bullets);
    EXPECT_EQ(FrameTags(), std::vector<std::string>{ItemOptionExtension::GetDesc(ItemOption::HAVE)});

    // The mastery test and the broken weapon, as in the popup.
    SetMastery(Weapon::BLADE, 55.f);
    Hold({});
    frame->SetItemInfo(&knife);
    EXPECT_EQ(FrameTags(), std::vector<std::string>{ItemOptionExtension::GetDesc(ItemOption::LOW_VETERAN_GRADE)});
    // Mastery goes back up so that the broken tag stands alone, without the low-mastery tag of the
    // step before.
    SetMastery(Weapon::BLADE, 80.f);
    FieldItem worn = knife;
    worn.weaponAlmostBroken = true;
    frame->SetItemInfo(&worn);
    EXPECT_EQ(FrameTags(), std::vector<std::string>{ItemOptionExtension::GetDesc(ItemOption::BROKEN)});
}

} // namespace
