// The battle controller's operations on weapons and the steps around a hit:
// ammunition spent and loaded, the change of equipment, mastery, and the
// passive steps a hit of an effect runs (a card's attack gets them from the
// card's own damage run).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/model/Inventory.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/battle/ZuPvEBattleEngines.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "tests/expedition/ActionFixture.h"

namespace {

using Duskwarden::Event::ZuEventMessage;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::PvE::IZuPvESkillController;
using Duskwarden::PvE::ZuE_DAMAGE_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuPvEBattleData;
using Duskwarden::PvE::ZuPvECharacter;
using Duskwarden::PvE::ZuPvEDamageData;
using Duskwarden::PvE::ZuPvEGameManager;
using Duskwarden::PvE::ZuPvEScene;
using Duskwarden::PvE::ZuPvESimpleUseCardInfo;
using dwtest::ActionFixture;

// Puts a bow and a helmet into the item table and has the controller spend and load arrows, change
// equipment, add mastery and deal damage. Results are checked twice, on the unit or the bag and in
// the events queued since a mark. The amounts in those events are what really changed, which can
// be less than what was asked for. For the steps around a hit, PassiveNotes replaces the skill
// engine and writes down the steps it is asked to run, in order.
constexpr std::int32_t kBow = 62000, kHelmet = 62001;

// The skill engine's passive runs, noted by step.
class PassiveNotes : public IZuPvESkillController {
public:
    // Keeps a reference, so the steps land in the test's own list; that list must exist for as
    // long as steps are run.
    explicit PassiveNotes(std::vector<std::int32_t>& steps) : steps_(steps) {}
    void Execute(std::shared_ptr<ZuPvESimpleUseCardInfo>, std::function<void()>) override {}
    // The completion callback is dropped, yet the test below still sees 2001, 2002 and 2003 in a
    // row, so going on to the next step does not depend on it.
    void ExecutePassive(ExpeditionSkillStep step, std::vector<ZuPvEDamageData>, std::function<void()>) override {
        steps_.push_back(static_cast<std::int32_t>(step));
    }

private:
    std::vector<std::int32_t>& steps_;
};

class ActionGearTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        ItemDB::Model items;
        ItemData bow;
        bow.code = kBow;
        bow.itemTypeCode = static_cast<std::int32_t>(ItemType::WEAPON);
        bow.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::BOW;
        bow.loadableType = Duskwarden::Model::LoadableType::ARROW;
        // The ceiling for loading: the reload test starts from 3 and can gain at most 2.
        bow.loadingCapacity = 5;
        bow.initialBundleQty = 1;
        items.items.push_back(bow);
        ItemData helmet;
        helmet.code = kHelmet;
        helmet.itemTypeCode = static_cast<std::int32_t>(ItemType::HEAD_PROTECTOR);
        helmet.initialBundleQty = 1;
        items.items.push_back(helmet);
        // Replaces the whole item table, so these two rows are the only items that can be looked
        // up.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
    }
    // Two calls with the same arguments give equal items, down to the field code "f62001". The
    // equipment test relies on it: it puts one helmet in the bag and asks for it with another.
    static FieldItem Item(std::int32_t code, std::int32_t loaded = 0) {
        FieldItem item;
        item.fieldItemCode = "f" + std::to_string(code);
        item.item = code;
        item.quantity = 1;
        item.loadingQuantity = loaded;
        return item;
    }
};

TEST_F(ActionGearTest, AnEnemysCardSpendsNoAmmunitionButStillSaysSo) {
    enemy->EquipFieldItem(Item(kBow, 3));
    first->EquipFieldItem(Item(kBow, 3));
    struct Case {
        const char* what;
        std::shared_ptr<ZuPvECharacter> unit;
        std::int32_t spent;
        std::int32_t left;
    };
    // Both start with 3 arrows and are asked for 2. The user's unit goes to 1 and reports 2; the
    // computer's keeps 3 and reports 0, but the event is sent all the same.
    for (const Case& c : {Case{"the user's unit", first, 2, 1}, Case{"the computer's unit", enemy, 0, 3}}) {
        SCOPED_TRACE(c.what);
        const std::size_t mark = Queued().size();
        controller->ConsumeAMMO(c.unit, 2, {});
        EXPECT_EQ(c.unit->GetEquipItem(ItemType::WEAPON)->loadingQuantity, c.left);
        const std::vector<ZuEventMessage> shown = ToScreen(mark);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].eventId, 11213);
        ASSERT_EQ(shown[0].param.size(), 2u);
        EXPECT_EQ(shown[0].param[0].CastObject<ZuPvECharacter>(), c.unit);
        EXPECT_EQ(shown[0].param[1].Unbox<std::int32_t>(), c.spent);
    }
    const std::size_t mark = Queued().size();
    // This unit was given no weapon, and unlike the computer's unit it causes no event at all.
    controller->ConsumeAMMO(second, 1, {});
    EXPECT_TRUE(IdsToScreen(mark).empty()) << "no projectile weapon";
}

TEST_F(ActionGearTest, ReloadingIsAnnouncedOnlyWhenSomethingWasLoaded) {
    first->EquipFieldItem(Item(kBow, 3));
    std::size_t mark = Queued().size();
    // 3 + 4 would be 7, the capacity stops it at 5, and the event carries the 2 arrows that went
    // in, not the 4 requested.
    controller->Action_Recovery_AMMO(second, first, 4);
    EXPECT_EQ(first->GetEquipItem(ItemType::WEAPON)->loadingQuantity, 5);
    const std::vector<ZuEventMessage> shown = ToScreen(mark);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].eventId, 11214);
    EXPECT_EQ(shown[0].param[1].Unbox<std::int32_t>(), 2);
    mark = Queued().size();
    // The bow is already at 5, so nothing is gained and nothing is said.
    controller->Action_Recovery_AMMO(second, first, 4);
    EXPECT_TRUE(IdsToScreen(mark).empty()) << "full";
}

TEST_F(ActionGearTest, AnItemOfTheBagIsWornAndTheItemCardsAreRebuilt) {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    // Room is made first; the helmet has to be in the bag, because the controller takes it from
    // there.
    run->p_Bag.capacity = 4;
    ASSERT_TRUE(run->p_Bag.AddItem(Item(kHelmet), false, false));
    // Marked after the bag was filled, so anything that filling may have queued is left out of the
    // count.
    const std::size_t mark = Queued().size();
    controller->Action_Change_Equip(first, Item(kHelmet));
    ASSERT_NE(first->GetEquipItem(ItemType::HEAD_PROTECTOR), nullptr);
    EXPECT_TRUE(run->p_Bag.GetAllItems().empty()) << "taken from the bag, not copied";
    const std::vector<ZuEventMessage> queued = QueuedSince(mark);
    // The order matters here: 11026 goes to 20002 first, and 11215 tells of the worn item after
    // it.
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].eventId, 11026);
    EXPECT_EQ(queued[0].senderId, 20200);
    EXPECT_EQ(queued[0].receiverId, 20002);
    ASSERT_EQ(queued[0].param.size(), 2u);
    EXPECT_TRUE(queued[0].param[1].Unbox<bool>());
    EXPECT_EQ(queued[1].eventId, 11215);
    EXPECT_EQ(queued[1].param[0].CastObject<ZuPvECharacter>(), first);
    EXPECT_EQ(queued[1].param[1].Unbox<FieldItem>().item, kHelmet);

    const std::size_t again = Queued().size();
    // The single helmet is now on the first unit. Asking again finds the bag empty, so the second
    // unit stays bare and neither event is queued.
    controller->Action_Change_Equip(second, Item(kHelmet));
    EXPECT_EQ(second->GetEquipItem(ItemType::HEAD_PROTECTOR), nullptr) << "the bag no longer holds it";
    EXPECT_TRUE(QueuedSince(again).empty());
}

TEST_F(ActionGearTest, MasteryIsAnnouncedWithTheKindThatChangedAndItsExperience) {
    const float before = first->GetMasteryExp(ZuE_MASTERY_TYPE::BOW);
    const std::size_t mark = Queued().size();
    controller->AddTopMastery(first, 7, ZuE_MASTERY_TYPE::BOW);
    const std::vector<ZuEventMessage> shown = ToScreen(mark);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].eventId, 11211);
    ASSERT_EQ(shown[0].param.size(), 3u);
    EXPECT_EQ(shown[0].param[1].Unbox<ZuE_MASTERY_TYPE>(), ZuE_MASTERY_TYPE::BOW);
    // The event carries the new total, not the 7 gained, which is why the value before has to be
    // read first.
    EXPECT_FLOAT_EQ(shown[0].param[2].Unbox<float>(), before + 7);
}

TEST_F(ActionGearTest, AHitOfAnEffectRunsTheHitStepsAndACardsAttackDoesNot) {
    std::vector<std::int32_t> steps;
    // The maker must be in place before Initialize, where the controller makes its helpers.
    engines->skill = [&steps](std::shared_ptr<ZuPvEBattleData>) { return std::make_shared<PassiveNotes>(steps); };
    controller->Initialize();
    struct Case {
        const char* what;
        ZuE_DAMAGE_TYPE type;
        float damage;
        std::vector<std::int32_t> steps;
    };
    // Damage over time runs three steps around the hit, and two more when the unit falls: 200 -
    // 500 is below zero, 200 - 10 is not. An attack runs none of them here, lethal or not.
    const Case cases[] = {
        {"an attack", ZuE_DAMAGE_TYPE::ATTACK, 10, {}},
        {"damage over time", ZuE_DAMAGE_TYPE::DEBUFF, 10, {2001, 2002, 2003}},
        {"damage over time that fells", ZuE_DAMAGE_TYPE::DEBUFF, 500, {2001, 2002, 2003, 4001, 4002}},
        {"an attack that fells", ZuE_DAMAGE_TYPE::ATTACK, 500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from full strength; otherwise the unit felled by the third would enter
        // the fourth with nothing left.
        first->SetHP(200);
        steps.clear();
        controller->Action_Damage(Hit(enemy, first, c.damage, c.type));
        // Comparing whole lists checks the order and catches a step that runs twice.
        EXPECT_EQ(steps, c.steps);
    }
}

} // namespace
