// The HUD's six inventory slots: filling them in the normal and the quick
// order, the automatic return to the normal inventory, greyed and
// almost-broken items, removal, the queries, the slot tap's guards and what
// the HUD shows after an item was used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/facade/IngameActionHooks.h"
#include "core/app/GameSceneTypes.h"
#include "core/config/ZuUserConfig.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/battle/EffectLayerScene.h"
#include "tests/battle/HudCommandsFixture.h"
#include "tests/support/EmptyScene.h"
#include "ui/studio/ColorHandler.h"

namespace {

using Duskwarden::Model::FieldItem;
using Ring = InventoryRotate::InventoryType;
using namespace dwtest;

// Runs the HUD's slots without a server: a test fills the inventory through the scene or directly
// in the player's record, then reads back what the slots show with the helpers below.
class HudInventory : public ::testing::Test {
protected:
    void SetUp() override {
        LoadEmptyBattleScene(engine);
        scene.Build();
    }
    void TearDown() override { scene.Clear(); }

    // One item code per slot in display order, with 0 for an empty slot, so the result has the
    // same length however few items there are.
    std::vector<int> Shown() const {
        std::vector<int> codes;
        for (const auto& slot : scene.hud->p_InventoryInfo()) codes.push_back(slot.CurrentItem);
        return codes;
    }
    // The marks are read from their scene objects, apart from the codes, so a mark that is out of
    // step with its slot shows up.
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        for (int i = 0; i < Ingame_Basic::maxInventoryCount; ++i)
            marks.push_back(scene.hud->p_inventoryFilledMark(i)->ActiveSelf());
        return marks;
    }
    // Counts from 0, while a tap counts from 1: the item in Slot(0) is tapped with
    // OnClickHaveItem(1).
    const Ingame_Basic::BasicInventoryInfo& Slot(int index) const { return scene.hud->p_InventoryInfo()[index]; }

    // Declared before the scene, so that it outlives it when the fixture is destroyed.
    pf::Engine engine;
    HudScene scene;
};

TEST_F(HudInventory, NormalOrderKeepsTheListAndMarksTheFilledSlots) {
    scene.SetInventory({Item(kSword, "a"), Item(kBread, "b"), Item(kWater, "c")});
    EXPECT_EQ(Shown(), (std::vector<int>{kSword, kBread, kWater, 0, 0, 0}));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true, false, false, false}));
    // In the normal inventory every item can be tapped and is white.
    EXPECT_TRUE(Slot(0).coll->Enabled());
    // The same sword turns grey in the quick inventory, so this colour depends on the ring and not
    // on the item.
    EXPECT_EQ(Slot(0).Icon->GetColor(), ColorHandler::HexadecimalToColor("#FFFFFF"));
    // An empty slot takes no taps and shows no name, even in the normal inventory.
    EXPECT_FALSE(Slot(3).coll->Enabled());
    EXPECT_EQ(Slot(3).Name->Text(), "");
}

TEST_F(HudInventory, QuickOrderPutsFoodFirstAndGreysTheRest) {
    scene.SwitchRing(Ring::Quick);
    // Without the lock the refill on the next line would turn the ring back to normal, and the
    // slots would be in list order.
    scene.hud->LockChangeInventoryTypeForSetItem();
    scene.SetInventory({Item(kSword, "a"), Item(kBread, "b"), Item(kWater, "c")});
    ASSERT_TRUE(scene.Ring().EqualInventoryType(Ring::Quick));
    // Bread and water move ahead of the sword but keep their own order: sword, bread, water
    // becomes bread, water, sword.
    EXPECT_EQ(Shown(), (std::vector<int>{kBread, kWater, kSword, 0, 0, 0}));
    EXPECT_TRUE(Slot(0).coll->Enabled());
    EXPECT_TRUE(Slot(1).coll->Enabled());
    EXPECT_FALSE(Slot(2).coll->Enabled());
    // The icon and the two labels use different greys, so they are checked apart.
    EXPECT_EQ(Slot(2).Icon->GetColor(), ColorHandler::HexadecimalToColor("#808080"));
    EXPECT_EQ(Slot(2).Name->GetColor(), ColorHandler::HexadecimalToColor("#646464"));
    EXPECT_EQ(Slot(2).Point->GetColor(), ColorHandler::HexadecimalToColor("#646464"));
    EXPECT_EQ(Slot(0).Icon->GetColor(), ColorHandler::HexadecimalToColor("#FFFFFF"));
}

TEST_F(HudInventory, ARefillReturnsToTheNormalInventoryUnlessLockedOrSwitchedOff) {
    struct Case {
        const char* name;
        bool autoChange;
        bool locked;
        Ring after;
    } cases[] = {
        {"automatic switch on", true, false, Ring::Normal},
        {"locked by a quick use", true, true, Ring::Quick},
        {"automatic switch off", false, false, Ring::Quick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting lives in a singleton and reaches beyond this test, which is why it is
        // switched on again after the loop.
        ZuUserConfig::Instance().SetIngameInvenTypeAutoChange(c.autoChange);
        scene.SwitchRing(Ring::Quick);
        ASSERT_TRUE(scene.Ring().EqualInventoryType(Ring::Quick));
        // The lock holds for one refill, so it is set anew in the row that needs it, after the
        // ring is on quick and before the items arrive.
        if (c.locked) scene.hud->LockChangeInventoryTypeForSetItem();
        scene.SetInventory({Item(kSword, "a"), Item(kBread, "b")});
        // The ring turns over a number of frames, so its type is read once the turn is over.
        scene.FinishRingSpin();
        EXPECT_TRUE(scene.Ring().EqualInventoryType(c.after));
        // Every refill takes the lock away again.
        EXPECT_TRUE(scene.hud->p_wantChangeInventoryTypeForSetItem());
        // The quick mark follows the ring.
        EXPECT_EQ(scene.Object("FieldCommand/Buttons/Button_Quick/Sprite_State")->GetComponent<pf::ui::Sprite>()->SpriteName(),
                  c.after == Ring::Quick ? "Ingame_Quickslot_Icon" : "Ingame_Normal_Icon");
    }
    ZuUserConfig::Instance().SetIngameInvenTypeAutoChange(true);
}

TEST_F(HudInventory, TheRingsTypeChangeRefillsFromTheInventory) {
    // The items go straight into the player's record, past the HUD's own filling. The slots can
    // therefore get them only through the change of type.
    scene.session->player->inventory->FieldItems = {Item(kSword, "a"), Item(kWater, "c")};
    scene.Ring().PowerChangeInventoryType();
    scene.FinishRingSpin();
    EXPECT_TRUE(scene.Ring().EqualInventoryType(Ring::Quick));
    EXPECT_EQ(Shown(), (std::vector<int>{kWater, kSword, 0, 0, 0, 0}));
    // The button turns the ring back the other way, and the slots return to the order of the list.
    scene.hud->OnClickQuickButton();
    scene.FinishRingSpin();
    EXPECT_TRUE(scene.Ring().EqualInventoryType(Ring::Normal));
    EXPECT_EQ(Shown(), (std::vector<int>{kSword, kWater, 0, 0, 0, 0}));
}

TEST_F(HudInventory, AlmostBrokenMarkAndAListLongerThanTheSlots) {
    std::vector<FieldItem> items;
    // Eight items for six slots, so the last two have no place to go. The third argument marks an
    // item as almost broken, which here is just the second one.
    for (int i = 0; i < 8; ++i) items.push_back(Item(kSword, "w" + std::to_string(i), i == 1));
    scene.SetInventory(items);
    EXPECT_FALSE(Slot(0).broken_mark->ActiveSelf());
    EXPECT_TRUE(Slot(1).broken_mark->ActiveSelf());
    EXPECT_EQ(Marks(), std::vector<bool>(6, true));
    // The mark goes with the item.
    scene.SetInventory({Item(kSword, "w0")});
    EXPECT_FALSE(Slot(1).broken_mark->ActiveSelf());
}

TEST_F(HudInventory, QueriesFindTheFirstAndTheLastEntry) {
    scene.SetInventory({Item(kBread, "a"), Item(kSword, "b"), Item(kBread, "c")});
    ASSERT_NE(scene.hud->GetSelectItem(kBread), nullptr);
    // Bread is in the list twice. This query gives the first entry, "a", while the number below is
    // the index of the last one, counted from 0: so 2. The two answers need not point at the same
    // item.
    EXPECT_EQ(scene.hud->GetSelectItem(kBread)->fieldItemCode, "a");
    EXPECT_EQ(scene.hud->GetSelectItemNumber(kBread), 2);
    EXPECT_EQ(scene.hud->GetSelectItem(kWater), nullptr);
    // An item that is not there gives -1, so the result has to be checked before it is used as an
    // index.
    EXPECT_EQ(scene.hud->GetSelectItemNumber(kWater), -1);
    EXPECT_TRUE(scene.hud->HaveItem(kSword));
    EXPECT_FALSE(scene.hud->HaveItem(kWater));
    // The water is put into the equipment and not into a slot. HaveItem looks at the inventory
    // alone, while HaveItemAll counts the equipment too.
    scene.session->player->equipments->AddEquipItem(Duskwarden::Model::ItemType::STAMINA_FOOD, kWater);
    EXPECT_FALSE(scene.hud->HaveItem(kWater));
    EXPECT_TRUE(scene.hud->HaveItemAll(kWater));
}

TEST_F(HudInventory, MaterialQueriesLookInTheInventoryAndTheEquipment) {
    // On this map 101201 is made of the sword and 601101.
    constexpr int kGoodSword = 101201, kMaterial = 601101;
    // The map type decides what an item is made of, so it is set before the item is looked at.
    scene.session->game->mapType = Duskwarden::Model::MapType::TARSEL;
    const ItemData* goodSword = nullptr;
    const ItemData* sword = nullptr;
    // The lookup fills the pointer when it succeeds; the test stops otherwise, because both rows
    // are dereferenced below.
    ASSERT_TRUE(GameDB::item()->TryFind(kGoodSword, goodSword));
    ASSERT_TRUE(GameDB::item()->TryFind(kSword, sword));
    ASSERT_TRUE(goodSword->IsHighRankItem(Duskwarden::Model::MapType::TARSEL));
    // References to the live inventory and equipment: the HUD's queries see each change without a
    // refill.
    auto& inventory = scene.session->player->inventory->FieldItems;
    auto& equipments = *scene.session->player->equipments;

    inventory = {Item(kSword, "a"), Item(kMaterial, "m")};
    EXPECT_TRUE(scene.hud->HaveItemMaterialInInventory(*goodSword, false));
    inventory = {Item(kMaterial, "m")};
    equipments.AddEquipItem(Duskwarden::Model::ItemType::WEAPON, kSword);
    // The sword has moved from the bag to the hand. The flag says whether the equipment counts, so
    // the same state gives no with false and yes with true.
    EXPECT_FALSE(scene.hud->HaveItemMaterialInInventory(*goodSword, false));
    EXPECT_TRUE(scene.hud->HaveItemMaterialInInventory(*goodSword, true));
    // A material held in the hand does not count for itself.
    EXPECT_TRUE(scene.hud->HaveItemMaterialInHand(*goodSword, *sword));
    inventory.clear();
    // The sword is still in the hand but 601101 is gone from the bag, so one of the two materials
    // is missing.
    EXPECT_FALSE(scene.hud->HaveItemMaterialInHand(*goodSword, *sword));
    // Not a high-rank item of this map: never.
    scene.session->game->mapType = Duskwarden::Model::MapType::EXPEDITION;
    inventory = {Item(kSword, "a"), Item(kMaterial, "m")};
    // Both materials are in the bag and a sword is equipped as well, so the answer can only turn
    // to no because of the map.
    EXPECT_FALSE(scene.hud->HaveItemMaterialInInventory(*goodSword, true));
}

TEST_F(HudInventory, RemovingAnItemEmptiesItsSlotAndAnUnknownOneChangesNothing) {
    scene.SetInventory({Item(kBread, "a"), Item(kSword, "b")});
    // Removal goes by the item's own code "b" and not by its kind, so two swords could be told
    // apart.
    scene.hud->RemoveInventoryItem("b");
    EXPECT_EQ(Shown(), (std::vector<int>{kBread, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Slot(1).coll->Enabled());
    scene.hud->RemoveInventoryItem("zz");
    EXPECT_EQ(Shown(), (std::vector<int>{kBread, 0, 0, 0, 0, 0}));
}

TEST_F(HudInventory, SlotTapGuardsAndTheItemPopup) {
    // The item popup a tap on a slot opens; each opening is noted with the
    // item it shows and closed again.
    pf::SceneObject* popupRoot = pf::SceneObject::Create("Ingame_ItemPopup");
    Ingame_ItemPopup::BuildTemplate(*popupRoot);
    Ingame_ItemPopup* popup = popupRoot->GetComponent<Ingame_ItemPopup>();
    engine.Step(0.016f);
    std::vector<std::string> opened;
    // Does nothing while the popup is closed. Otherwise it notes the item and closes the popup, so
    // the next tap starts from a closed one.
    const auto noteOpened = [&] {
        if (!popup->IsOpened()) return;
        const FieldItem* shown = popup->GetHandItem("");
        opened.push_back(shown ? shown->fieldItemCode : std::string());
        popup->close();
    };
    scene.SetInventory({Item(kBread, "a"), Item(kSword, "b")});

    using Cast = Duskwarden::Model::CastingType;
    // The rows share one bag with two items. Slots 0 and 7 lie outside the six, counted from 1,
    // and slot 3 is a real slot without an item. searchArea false stands for a search that is
    // running.
    struct Case {
        const char* name;
        Cast cast;
        bool searchArea;
        GameContext::IngameStatus status;
        int slot;
        bool opens;
    } cases[] = {
        {"idle", Cast::NONE, true, GameContext::IngameStatus::Idle, 1, true},
        {"during a health rest", Cast::HP_CURE, true, GameContext::IngameStatus::Idle, 1, true},
        {"during a stamina rest", Cast::ST_CURE, true, GameContext::IngameStatus::Idle, 1, true},
        {"during a bandage", Cast::BANDAGE, true, GameContext::IngameStatus::Idle, 2, true},
        {"during an item cast", Cast::USE_ITEM, true, GameContext::IngameStatus::Idle, 1, false},
        {"during a bullet load", Cast::BULLET_LOAD, true, GameContext::IngameStatus::Idle, 1, false},
        {"while searching", Cast::NONE, false, GameContext::IngameStatus::Idle, 1, false},
        {"in a fight", Cast::NONE, true, GameContext::IngameStatus::Battle, 1, false},
        {"slot 0", Cast::NONE, true, GameContext::IngameStatus::Idle, 0, false},
        {"slot 7", Cast::NONE, true, GameContext::IngameStatus::Idle, 7, false},
        {"an empty slot", Cast::NONE, true, GameContext::IngameStatus::Idle, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // The row sets the cast, the search area and the status before the tap, so nothing carries
        // over from the row above.
        scene.Cast(c.cast);
        scene.hud->ActiveSearchCollider(c.searchArea);
        scene.session->game->gameStatus = c.status;
        scene.hud->OnClickHaveItem(c.slot);
        noteOpened();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
    }
    // The slot object's name gives the number; a name without one taps nothing.
    opened.clear();
    scene.hud->ActiveSearchCollider(true);
    scene.session->game->gameStatus = GameContext::IngameStatus::Idle;
    scene.Cast(Cast::NONE);
    // The overload that takes the slot's object reads the 2 from "Inven_02" and so reaches the
    // second item, the sword "b".
    scene.hud->OnClickHaveItem(scene.Object("Inventory/InvenScroll/Inven_02"));
    noteOpened();
    pf::SceneObject* odd = pf::SceneObject::Create("Inven_x");
    scene.hud->OnClickHaveItem(odd);
    noteOpened();
    EXPECT_EQ(opened, (std::vector<std::string>{"b"}));
    // The tap on the object without a number leaves the earlier choice alone: the sword is still
    // selected.
    ASSERT_TRUE(scene.hud->p_selectedHaveItem());
    EXPECT_EQ(scene.hud->p_selectedHaveItem()->item, kSword);
}

TEST_F(HudInventory, WhatTheHudShowsAfterAnItemWasUsed) {
    scene.BuildTooltip();
    // The effect layer's eating effects, each read once.
    EffectManager* effects = fxtest::BuildEffectLayer();
    // Stops the effect after reading it, so a later check does not see an effect from an earlier
    // use.
    auto eating = [](const pf::Ref<pf::ParticleSystem>& particles) {
        const bool playing = particles->IsPlaying();
        particles->Stop();
        return playing;
    };
    // Gives null for a code without a row, which the HUD is expected to take quietly, as the last
    // call of this test shows.
    auto row = [](int code) {
        const ItemData* data = nullptr;
        GameDB::item()->TryFind(code, data);
        return data;
    };

    // Bread with the amounts 12 and 0 starts the health effect and leaves the stamina effect off;
    // water with 0 and 7 does the opposite.
    scene.hud->ResultUseItem(row(kBread), 12, 0);
    EXPECT_TRUE(eating(effects->eatHp));
    EXPECT_FALSE(eating(effects->eatSt));
    EXPECT_TRUE(scene.Logged("useitem/use_food"));

    scene.hud->ResultUseItem(row(kWater), 0, 7);
    EXPECT_TRUE(eating(effects->eatSt));
    EXPECT_FALSE(eating(effects->eatHp));
    EXPECT_TRUE(scene.Logged("useitem/use_drink"));

    // A weapon the character barely masters gets the advice, except in the
    // prison camp, where nothing at all is shown.
    scene.actionLog.clear();
    scene.session->player->currentFieldType = 23;
    scene.hud->ResultUseItem(row(kSword), 0, 0);
    EXPECT_FALSE(scene.Tooltip());
    scene.session->player->currentFieldType = 1;
    // The same sword and the same amounts as in the call before, so the change of field type alone
    // brings up the advice.
    scene.hud->ResultUseItem(row(kSword), 0, 0);
    const auto advice = scene.Tooltip();
    // The details below are read through this result, so the test stops here if no advice is
    // shown.
    ASSERT_TRUE(advice);
    EXPECT_FALSE(advice->text.empty());
    EXPECT_FLOAT_EQ(advice->x, -286.7f);
    EXPECT_FLOAT_EQ(advice->y, -107.9f);
    EXPECT_FLOAT_EQ(advice->seconds, 10.f);
    EXPECT_TRUE(advice->bottomLeftArrow);
    // The advice appears as a tooltip alone: equipping a weapon writes nothing to the action log.
    EXPECT_TRUE(scene.actionLog.empty());

    // Without an item's row nothing is logged, even though both amounts are above zero.
    scene.hud->ResultUseItem(nullptr, 1, 1);
    EXPECT_TRUE(scene.actionLog.empty());
}

} // namespace
