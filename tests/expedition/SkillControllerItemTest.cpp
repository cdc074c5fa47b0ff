// Item cards through the skill engine: foods, ammunition shared out in
// target order, a thrown weapon, an item of no use, the bag's take before
// anything is posted, the pause, the finish and the item-use passives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/expedition/SkillControllerFixture.h"

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleCardInfo;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using Duskwarden::PvE::ZuPvESkillController;
using dwtest::SkillControllerFixture;
using dwtest::Status;
using dwtest::Step;

// Ids the tests pass to Posted to pick one kind of message out of those queued since mark.
constexpr std::int32_t kItemCardRecoveryHP = 11102, kItemCardRecoveryStamina = 11103, kItemCardRecoveryAmmo = 11104,
                       kItemCardChangeEquip = 11105, kItemCardSetItemCard = 11026, kItemCardScreenUpdate = 11216;

// Each test plays a card through UseItem, then reads what was queued from mark on and measures the
// pause from start. A second UseItem overwrites both, so a case must finish its checks before the
// next one plays.
class SkillControllerItemTest : public SkillControllerFixture {
protected:
    void SetUp() override {
        SkillControllerFixture::SetUp();
        // The ZIVIDU's passive answers the use of an item.
        SetSkills({}, Step::USE_INVENTORY_ITEM);
        // The tests assert that AddItem succeeds, so the bag needs free room before any of them
        // runs.
        bag().capacity = 8;
    }
    static Duskwarden::Model::Inventory& bag() { return ZuPvEScene::p_sGameManager()->p_Bag; }
    // Adds up all stacks of the code, so an item split over several slots still gives its total,
    // and an item the bag does not hold gives 0.
    static std::int32_t InBag(std::int32_t code) {
        std::int32_t count = 0;
        for (const FieldItem* item : bag().GetAllItems()) count += item->item == code ? item->quantity : 0;
        return count;
    }
    // The item card of that bag item played on the targets.
    void UseItem(const FieldItem& item, std::vector<UnitPtr> targets) {
        auto card = std::make_shared<ZuPvESimpleCardInfo>(item.item, item);
        // Both marks are taken before Play, because the engine already posts messages, and may
        // even finish, inside that call.
        start = pf::Time::TimeAsDouble();
        mark = Queued().size();
        Play(std::make_shared<ZuPvESimpleUseCardInfo>(card, targets));
    }
    // Meaningful only once the finish has been called, so the tests wait for UntilFinished first.
    double Pause() const { return finishTime - start; }

    double start = 0;
    std::size_t mark = 0;
};

// Two foods take the same path with different events and amounts. Only the second unit has the
// bonus, so a bonus taken from the user or applied to all targets would show up as a wrong amount.
TEST_F(SkillControllerItemTest, AFoodHealsEveryTargetByItsOwnBonusAndTakesOneFromTheBag) {
    struct Case {
        const char* what;
        std::int32_t code;
        std::int32_t eventId;
        float value;
    };
    // A bonus of 0.5 multiplies by 1.5: the health food gives 30 to the first unit and 45 to the
    // second, the stamina food 20 and 30.
    auto bonus = Made(first, second, Row(101, 0.5f, "ITEM_CATEGORY", "FOOD"));
    second->AddEffect(bonus);
    ASSERT_FLOAT_EQ(second->GetEffectValue(Status::PLUS_FOOD_EFFECT_INCREASE), 0.5f);
    for (const Case& c : {Case{"health food", kHealthFood, kItemCardRecoveryHP, 30.f},
                          Case{"stamina food", kStaminaFood, kItemCardRecoveryStamina, 20.f}}) {
        SCOPED_TRACE(c.what);
        // Finish count and notes carry over from the case before; left alone, the second case
        // would count the first one's passives too.
        finishes = 0;
        notes.clear();
        ASSERT_TRUE(bag().AddItem(Item(c.code, 2), false, false));
        UseItem(Item(c.code, 2), {first, second});
        // Read before any frame has been dispatched, so the item is taken during Play itself. One
        // is gone although two units were fed.
        EXPECT_EQ(InBag(c.code), 1);
        const std::vector<ZuEventMessage> heals = Posted(mark, c.eventId);
        ASSERT_EQ(heals.size(), 2u);
        EXPECT_EQ(heals[0].param[0].CastObject<ZuPvECharacter>(), first) << "the user is the first target";
        EXPECT_EQ(heals[0].param[1].CastObject<ZuPvECharacter>(), first);
        EXPECT_FLOAT_EQ(heals[0].param[2].Unbox<float>(), c.value);
        EXPECT_EQ(heals[1].param[1].CastObject<ZuPvECharacter>(), second);
        EXPECT_FLOAT_EQ(heals[1].param[2].Unbox<float>(), c.value * 1.5f);
        // The health event carries a fourth parameter, which the stamina event is not checked for.
        if (c.eventId == kItemCardRecoveryHP) {
            ASSERT_EQ(heals[0].param.size(), 4u);
            EXPECT_FALSE(heals[0].param[3].Unbox<bool>()) << "no resurrection";
        }
        const std::vector<ZuEventMessage> refresh = Posted(mark, kItemCardSetItemCard);
        // One refresh for the whole use, while the screen update below comes once per target.
        ASSERT_EQ(refresh.size(), 1u);
        EXPECT_EQ(refresh[0].senderId, 20200);
        EXPECT_EQ(refresh[0].receiverId, 20002);
        EXPECT_EQ(Posted(mark, kItemCardScreenUpdate).size(), 2u);
        ASSERT_TRUE(UntilFinished());
        // A frame lasts 0.02 s, so a pause of 1 s may end up to one frame late; 0.021 allows for
        // that and for rounding.
        EXPECT_NEAR(Pause(), 1.0, 0.021);
        EXPECT_EQ(RunsOf(kPassiveLevel1), 2) << "the item-use passives, after the finish";
        // Equal times mean that the passives start in the very frame of the finish, without a
        // further wait.
        EXPECT_EQ(NoteOf(kPassiveLevel1)->time, finishTime);
    }
}

// Nothing is put into the bag here. The card still says quantity 1, but what the bag holds decides
// whether the food works.
TEST_F(SkillControllerItemTest, AFoodTheBagNoLongerHoldsHealsNothing) {
    UseItem(Item(kHealthFood, 1), {first});
    EXPECT_TRUE(Posted(mark, kItemCardRecoveryHP).empty());
    EXPECT_TRUE(Posted(mark, kItemCardSetItemCard).empty());
    // The target's screen update does not depend on the item having been used.
    EXPECT_EQ(Posted(mark, kItemCardScreenUpdate).size(), 1u);
    ASSERT_TRUE(UntilFinished());
    EXPECT_LT(Pause(), 0.05) << "nothing used, no pause";
}

// Each gun takes what fits from what is left: of 10 bullets the first takes min(10, 8) = 8, the
// second min(2, 5) = 2, and the bag ends at 0.
TEST_F(SkillControllerItemTest, AmmunitionIsSharedOutInTargetOrder) {
    struct Load {
        UnitPtr target;
        std::int32_t count;
    };
    struct Case {
        const char* what;
        std::int32_t ammo;
        std::vector<Load> loads;
        std::int32_t leftInBag;
    };
    const std::vector<Case> cases = {
        {"bullets: 8 fill the first gun, the last 2 go to the second", kBullets, {{first, 8}, {second, 2}}, 0},
        {"arrows fit no gun", kArrows, {}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        finishes = 0;
        while (!bag().GetAllItems().empty()) bag().RemoveItem(bag().GetAllItems().front());
        // Both guns are replaced for each case, so the room they have does not depend on the case
        // before.
        first->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
        second->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
        first->EquipFieldItem(Item(kGun, 1, 2));  // room for 8
        second->EquipFieldItem(Item(kGun, 1, 5)); // room for 5
        ASSERT_TRUE(bag().AddItem(Item(c.ammo, 10), false, false));
        UseItem(Item(c.ammo, 10), {first, second});
        const std::vector<ZuEventMessage> loads = Posted(mark, kItemCardRecoveryAmmo);
        // Compared by count first, since the loop below indexes the expected loads by the same
        // position. For the arrows both are empty and the loop does not run.
        ASSERT_EQ(loads.size(), c.loads.size());
        for (std::size_t i = 0; i < loads.size(); ++i) {
            EXPECT_EQ(loads[i].param[1].CastObject<ZuPvECharacter>(), c.loads[i].target);
            // The count is boxed as an int32 here, while the foods box their amount as a float;
            // Unbox has to name the matching type.
            EXPECT_EQ(loads[i].param[2].Unbox<std::int32_t>(), c.loads[i].count);
        }
        EXPECT_EQ(InBag(c.ammo), c.leftInBag);
        EXPECT_EQ(Posted(mark, kItemCardSetItemCard).size(), 1u) << "counts as used";
        ASSERT_TRUE(UntilFinished());
        // The full pause applies to the arrows as well, although no gun was loaded and all 10 stay
        // in the bag.
        EXPECT_NEAR(Pause(), 1.0, 0.021);
    }
}

// The test puts no knives into the bag, yet the change is posted with all 3: the quantity comes
// from the item on the card.
TEST_F(SkillControllerItemTest, AThrownWeaponIsTakenOnlyByAUnitWithoutAnotherWeapon) {
    struct Case {
        const char* what;
        std::int32_t worn; // 0: none
        bool equipped;
    };
    for (const Case& c :
         {Case{"no weapon", 0, true}, Case{"a thrown knife", kKnife, true}, Case{"a sword", kSword, false}}) {
        SCOPED_TRACE(c.what);
        finishes = 0;
        // The weapon of the previous case has to go first, or the case without a weapon would not
        // start bare-handed.
        first->RemoveEquipItem(static_cast<std::int32_t>(ItemType::WEAPON));
        if (c.worn) first->EquipFieldItem(Item(c.worn, 1));
        FieldItem knives = Item(kKnife, 3);
        UseItem(knives, {first});
        knives.quantity = 0; // the request carries its own copy
        const std::vector<ZuEventMessage> changes = Posted(mark, kItemCardChangeEquip);
        // An empty hand or another thrown knife accepts the change; a sword blocks it, and then
        // there is no pause either.
        ASSERT_EQ(changes.size(), c.equipped ? 1u : 0u);
        if (c.equipped) {
            EXPECT_EQ(changes[0].param[0].CastObject<ZuPvECharacter>(), first);
            const FieldItem* boxed = changes[0].param[1].TryValue<FieldItem>();
            ASSERT_NE(boxed, nullptr) << "boxed by value";
            EXPECT_EQ(boxed->item, kKnife);
            EXPECT_EQ(boxed->quantity, 3);
        }
        ASSERT_TRUE(UntilFinished());
        if (c.equipped)
            EXPECT_NEAR(Pause(), 1.0, 0.021);
        else
            EXPECT_LT(Pause(), 0.05);
    }
}

// The helmet fits none of the uses above. Two targets give two screen updates, the enemy's
// included, and the helmet stays in the bag.
TEST_F(SkillControllerItemTest, AnItemOfNoUseStillUpdatesTheScreensFinishesAndRunsTheItemPassives) {
    ASSERT_TRUE(bag().AddItem(Item(kHelmet, 1), false, false));
    UseItem(Item(kHelmet, 1), {first, enemy});
    const std::vector<ZuEventMessage> queued = QueuedSince(mark);
    ASSERT_EQ(queued.size(), 2u) << "nothing but the screen updates";
    for (const ZuEventMessage& message : queued) {
        EXPECT_EQ(message.eventId, kItemCardScreenUpdate);
        EXPECT_EQ(message.senderId, ZuPvESkillController::kObjId);
        EXPECT_EQ(message.receiverId, 20100);
    }
    EXPECT_EQ(queued[1].param[0].CastObject<ZuPvECharacter>(), enemy);
    EXPECT_EQ(finishes, 0) << "a zero pause still lasts a frame";
    ASSERT_TRUE(UntilFinished());
    EXPECT_EQ(InBag(kHelmet), 1);
    EXPECT_EQ(RunsOf(kPassiveLevel1), 2);
}

// The finish count is not reset between the two uses, so it goes 1, then 2. Both are read without
// a frame in between, which shows that finish is called inside Play.
TEST_F(SkillControllerItemTest, AnItemCardWithoutTargetsOrItemRowFinishesAtOnce) {
    UseItem(Item(kHealthFood, 1), {});
    EXPECT_EQ(finishes, 1);
    UseItem(Item(99999, 1), {first});
    EXPECT_EQ(finishes, 2);
    // A few frames give a late passive run or a second finish the chance to appear before the
    // final checks.
    for (int i = 0; i < 5; ++i) Dispatch();
    EXPECT_TRUE(notes.empty()) << "no item-use passives for a use that never started";
    EXPECT_EQ(finishes, 2);
}

} // namespace
