// Crafting on the preparation screen inside a loaded expedition scene with a
// run of three units: the craft popup's request settled from the bag, the
// storage and the units' equipment, the storage's limit, the craft
// experience, and the member choice when several members wear the missing
// material (its slots, icons, choice, close and back key).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_TeamItemCraft.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/expedition/CraftTableRows.h"
#include "tests/expedition/ToastRecorder.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/NamedPictures.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/WidgetTaps.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Duskwarden::PvE::ZuUIP_BattlePreparationUI;
using Duskwarden::PvE::ZuUIP_BattlePreparationUI_TeamItemCraft;
using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_SceneUI;
using Duskwarden::PvE::ZuUIP_TeamUI_InfoPopup;
using Slot = ZuPvETeam::CharacterID;
using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;

// 600 (RARE weapon) from a blade 21007 and a helmet 21008 (codes whose icons
// we ship), which units wear;
// 700 (LEGEND) from stone 900 and plank 901; 701 (COMMON) from stone and
// straw 902. 950 fills the storage.
constexpr std::int32_t kTcPair = 600, kTcBlade = 21007, kTcHelmet = 21008;
constexpr std::int32_t kTcGem = 700, kTcPebble = 701;
constexpr std::int32_t kTcStone = 900, kTcPlank = 901, kTcStraw = 902, kTcFiller = 950;



// The key joins code and quantity, so one stone is "k900_1" and three helmets are "k21008_3". Two
// stacks of the same code and quantity get the same key, as the two fillers of five do ("k950_5"),
// so no check here can tell such stacks apart by key.
FieldItem TeamCraftStack(std::int32_t code, std::int32_t quantity = 1) {
    FieldItem item;
    item.item = code;
    item.quantity = quantity;
    item.fieldItemCode = "k" + std::to_string(code) + "_" + std::to_string(quantity);
    return item;
}

// An inventory or equipment as "code x quantity" in order.
using TeamCraftHeld = std::vector<std::pair<std::int32_t, std::int32_t>>;

// What each unit puts on for a case, in slot order. An empty list leaves that unit without a
// weapon and a helmet, because Lay takes both off before it equips anything.
struct TeamCraftWearing {
    std::vector<FieldItem> first, second, third;
};

// Each test goes through the same steps: Lay sets the stocks and the equipment, Request sends the
// craft request as the popup would, and Settle lets the queued events run before anything is
// checked. The checks then read the run's inventories, the units, the recorded toasts and the
// messages kept in posted. Lay also clears toasts and posted, so a test can loop over many cases
// inside one loaded scene.
class TeamItemCraftTest : public SearchSceneFixture {
protected:
    // The base comes first because the run and the scene it prepares are used below. The template
    // assets and the screens are registered before the scene UI is initialized, since that step
    // makes the craft popup. An ASSERT that fails in here makes gtest skip the test body, while
    // TearDown still runs, so the pointers set further down are never used as null by a test.
    void SetUp() override {
        SearchSceneFixture::SetUp();
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterExpeditionScreens();
        dwtest::RecordToasts(toasts);
        // The placeholder takes the name of the material already at hand: with the helmet in the
        // bag the title reads "Use Helmet with".
        LocalizationDB::localData["PVE_READY_CRAFT_TARGET_ITEM_LABEL_01"] = "Use {0} with";
        // The names are looked up by code, so "Item/Name/21008" gives "Helmet". Only the items
        // that tests might see in a title need one.
        for (const auto& [code, name] : std::vector<std::pair<std::int32_t, std::string>>{
                 {kTcBlade, "Blade"}, {kTcHelmet, "Helmet"}, {kTcStone, "Stone"}})
            LocalizationDB::localData["Item/Name/" + std::to_string(code)] = name;

        ItemDB::Model model;
        // The blade is equipped by the units, so its row is given a weapon type on top of its item
        // type. The crafted 600 only ever goes to the storage in these tests.
        ItemData blade = ExpeditionItemRow(kTcBlade, ItemType::WEAPON);
        blade.weaponType = Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE;
        // The grade of the result decides the experience the cases expect: 20 for the RARE 600,
        // 100 for the LEGEND 700 and none for 701, which is made without a grade argument.
        model.items = {ExpeditionItemRow(kTcPair, ItemType::WEAPON, ItemGrade::RARE),
                       blade,
                       ExpeditionItemRow(kTcHelmet, ItemType::HEAD_PROTECTOR),
                       ExpeditionItemRow(kTcGem, ItemType::MATERIAL, ItemGrade::LEGEND),
                       ExpeditionItemRow(kTcPebble),
                       ExpeditionItemRow(kTcStone),
                       ExpeditionItemRow(kTcPlank),
                       ExpeditionItemRow(kTcStraw),
                       ExpeditionItemRow(kTcFiller)};
        // The arguments are the recipe's number, its two materials and then the result. Stone is a
        // material of both 700 and 701, so the same stone in the storage can serve either request.
        model.itemCombination = {ExpeditionRecipe(1, kTcBlade, kTcHelmet, kTcPair),
                                 ExpeditionRecipe(2, kTcStone, kTcPlank, kTcGem),
                                 ExpeditionRecipe(3, kTcStone, kTcStraw, kTcPebble)};
        // The model is moved into the table, so its items and recipes must be complete by now. Row
        // and Request read this table and need it to be set.
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
        // Three places are few enough that two fillers and one more stack fill the storage. The
        // cases about a full storage depend on this number.
        run->p_Warehouse = {};
        run->p_Warehouse.capacity = 3;
        run->p_Bag = {};
        run->p_Bag.capacity = 3;

        // The scene's screen root with the preparation screen and the unit
        // info popup below it; its Initialize makes the craft popup.
        auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        ASSERT_NE(scene, nullptr);
        ZuUIP_SceneUI* ui = scene->p_SceneUI();
        ASSERT_NE(ui, nullptr);
        pf::SceneObject* preparationObject =
            pf::CreateChild(*ui->gameObject(), "UIP_BattlePreparation", pf::TemplateRoot::UI);
        screen = preparationObject->AddComponent<ZuUIP_BattlePreparationUI>();
        ZuUIP_TeamUI_InfoPopup::BuildTemplate(
            *pf::CreateChild(*ui->gameObject(), ZuUIP_TeamUI_InfoPopup::OBJECT_NAME, pf::TemplateRoot::UI));
        // Both children must be in place before this call, and the popups and the navigator are
        // only asked for after it.
        ui->Initialize();
        screen->SetActive(true);
        // The getters return a more general type. A missing popup and one of the wrong class both
        // end as null here, so the one ASSERT below covers both.
        craftPopup = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup());
        ASSERT_NE(craftPopup, nullptr);
        infoPopup = dynamic_cast<ZuUIP_TeamUI_InfoPopup*>(ZuUIP_SceneUI::p_teamUIInfoPopup());
        ASSERT_NE(infoPopup, nullptr);
        navigator = dynamic_cast<ZuUIP_BattlePreparationUI_TeamItemCraft*>(screen->p_teamItemCraft());
        ASSERT_NE(navigator, nullptr) << "made from its template by the screen";

        for (SearchObj id : {SearchObj::PREPARATION_TEAM_UI, SearchObj::PREPARATION_TEAM_CRAFT_UI}) {
            // AddReceiver gets a bare pointer, so the inboxes list has to keep each inbox alive as
            // long as the scene may deliver to it. Both inboxes write to the one list posted, and
            // Count tells them apart by receiver id.
            inboxes.push_back(std::make_unique<SearchInbox>(id, posted));
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }
        // The messages caused by opening the screen are delivered first and then dropped, so that
        // they are not counted as results of a craft.
        Settle();
        posted.clear();
    }
    // The asset hook, the texts and the item table are shared by the whole test program, so they
    // are put back here, or a later test would find this fixture's data. The base is torn down
    // last.
    void TearDown() override {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        LocalizationDB::localData.clear();
        GameDB::set_item(nullptr);
        SearchSceneFixture::TearDown();
    }

    // The pointer leads into the table set in SetUp and is only good until TearDown replaces that
    // table.
    static const ItemData* Row(std::int32_t code) { return &GameDB::item()->Find(code); }
    static pf::Box RowBox(std::int32_t code) {
        // This shared pointer shares ownership with an empty one, so it points at the row but
        // never deletes it. The table stays the owner and must outlive the box.
        return pf::Box(std::shared_ptr<const ItemData>(std::shared_ptr<void>(), Row(code)));
    }

    // Lays the case out: the inventories, each unit's equipment, no exp.
    void Lay(const std::vector<FieldItem>& storage, const std::vector<FieldItem>& bag,
             const TeamCraftWearing& wearing) {
        run->p_Warehouse.FieldItems = storage;
        run->p_Bag.FieldItems = bag;
        const std::pair<Slot, const std::vector<FieldItem>*> units[] = {
            {Slot::FIRST, &wearing.first}, {Slot::SECOND, &wearing.second}, {Slot::THIRD, &wearing.third}};
        for (const auto& [slot, worn] : units) {
            const std::shared_ptr<ZuPvECharacter> unit = Unit(slot);
            // Only these two kinds are taken off, because the cases equip nothing else. A case
            // that wears another kind of item would leave it on the unit for the cases after it,
            // unless its type is added here.
            for (const ItemType type : {ItemType::WEAPON, ItemType::HEAD_PROTECTOR})
                unit->RemoveEquipItem(static_cast<std::int32_t>(type));
            for (const FieldItem& item : *worn) unit->EquipFieldItem(item);
            // Starting from zero lets a test compare the unit's experience directly with what this
            // one craft gave, for example 100 for a LEGEND item.
            unit->SetExp(0);
        }
        // This comes last so that nothing caused by the laying out itself is left in the lists.
        toasts.clear();
        posted.clear();
    }
    // The craft popup is open on the item, as when its craft button is pressed.
    void Request(std::int32_t code, std::optional<Slot> slot) {
        // Without a slot the request carries a null unit, which stands for a craft that no unit
        // asked for.
        const std::shared_ptr<ZuPvECharacter> unit = slot ? Unit(*slot) : nullptr;
        ZuUIP_SceneUI::OpenCraftPopup(static_cast<std::int32_t>(ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE::BattlePreparation),
                                      Row(code), unit);
        // An ASSERT inside a helper leaves only the helper. If the popup did not open, the request
        // is not sent and the calling test goes on to its own checks.
        ASSERT_TRUE(craftPopup->activeSelf());
        // The info popup is shown by hand, so that a test can see whether the craft closes it or
        // leaves it open.
        infoPopup->gameObject()->SetActive(true);
        // The parameters are the item's row and then the unit. Nothing is crafted at this call:
        // the event is handled while Settle runs.
        ZuPvEScene::RegistEvent(SearchId::PREPARATION_CRAFT_ITEM, SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI,
                                {RowBox(code), pf::Box(unit)});
        Settle();
    }

    // The order of the stacks is kept, so comparing two lists also checks where a new item was
    // put, for example at the end of the storage.
    static TeamCraftHeld HeldIn(const Duskwarden::Model::Inventory& inventory) {
        TeamCraftHeld held;
        for (const FieldItem& item : inventory.FieldItems) held.emplace_back(item.item, item.quantity);
        return held;
    }
    // Empty equipment places come back as null and are left out, so a unit that wears nothing
    // gives an empty list.
    TeamCraftHeld Worn(Slot slot) const {
        TeamCraftHeld held;
        for (const FieldItem* item : Unit(slot)->GetEquipments().GetAllItems())
            if (item) held.emplace_back(item->item, item->quantity);
        return held;
    }
    // The sender is not compared, so messages with this id and receiver count whoever sent them.
    // The count covers everything since posted was last cleared, which Lay does for each case.
    std::size_t Count(SearchId id, SearchObj to) const {
        return static_cast<std::size_t>(std::count_if(posted.begin(), posted.end(), [&](const ZuEventMessage& m) {
            return m.eventId == static_cast<std::int32_t>(id) && m.receiverId == static_cast<std::int32_t>(to);
        }));
    }
    // A member's slot below the navigator, on the left edge as the team panel's entries.
    static std::string SlotPath(Slot slot) {
        return "Anchor_L/UIP_TeamUI/UIP_TeamUI_Item_0" + std::to_string(static_cast<int>(slot));
    }
    // The slots come in the order of the navigator's list, and tests compare that order as well as
    // the members.
    std::vector<Slot> ShownSlots() const {
        std::vector<Slot> shown;
        for (const auto& slot : navigator->p_teamuiItemList())
            if (slot.IsActive()) shown.push_back(slot.characterID);
        return shown;
    }
    // A widget without a picture gives an empty name, which is what the choice leaves behind when
    // it closes. A missing widget gives "(no widget)" and so cannot pass for a cleared one.
    static std::string Icon(const pf::ui::TextureWidget* texture) {
        return texture ? NamedPictures::NameOf(texture->MainTexture()) : "(no widget)";
    }
    // The entry is found by its member, whether it is shown or not. Use ShownSlots to check that
    // it is visible.
    std::string SlotIcon(Slot slot) const {
        for (const auto& entry : navigator->p_teamuiItemList())
            if (entry.characterID == slot) return Icon(entry.craftMatItemTexture.Get());
        return "(no slot)";
    }

    NamedPictures pictures;
    // These are not owned: the scene's objects hold the components, and SetUp fills the pointers
    // for each test.
    ZuUIP_BattlePreparationUI* screen = nullptr;
    ZuUIP_CraftPopUpUI* craftPopup = nullptr;
    ZuUIP_TeamUI_InfoPopup* infoPopup = nullptr;
    ZuUIP_BattlePreparationUI_TeamItemCraft* navigator = nullptr;
    std::vector<std::string> toasts;
};

// Each case lists the whole expected state after the request, also for what must not change, so
// that a material taken by mistake or lost on a refusal shows up. In none of these cases may the
// member choice open.
TEST_F(TeamItemCraftTest, CraftsFromWhatIsAtHandOrWornAndRefusesWhatCannotBeMade) {
    struct Case {
        const char* name;
        std::vector<FieldItem> storage, bag;
        TeamCraftWearing wearing;
        std::int32_t item;
        // The unit the item is crafted for, or empty when the request names none. It matters for
        // worn materials, as the last case shows.
        std::optional<Slot> unit;
        const char* toast; // none: crafted
        TeamCraftHeld storageAfter, bagAfter, firstAfter, secondAfter;
        // The experience expected for each of the three units alike, since a craft rewards the
        // whole team and not only the unit that asked.
        float expEach;
    };
    const FieldItem blade = TeamCraftStack(kTcBlade), helmet = TeamCraftStack(kTcHelmet);
    const FieldItem stone = TeamCraftStack(kTcStone), plank = TeamCraftStack(kTcPlank);
    const FieldItem straw = TeamCraftStack(kTcStraw), filler = TeamCraftStack(kTcFiller, 5);
    const TeamCraftHeld fullOf = {{kTcFiller, 5}, {kTcFiller, 5}};
    // Gives a storage of two fillers and one last stack: then({700, 3}) is 950 x 5, 950 x 5, 700 x
    // 3. It fits the cases where only the third place changes.
    const auto then = [&fullOf](std::pair<std::int32_t, std::int32_t> last) {
        TeamCraftHeld held = fullOf;
        held.push_back(last);
        return held;
    };
    const std::optional<Slot> none;
    const char* const tm03 = "PVE_READY_EXCEPTION_ITEM_TM_03";
    const char* const tm04 = "PVE_READY_EXCEPTION_ITEM_TM_04";
    // With three places, two fillers and a single stone, using up the stone leaves two stacks, so
    // 700 gets the third place. With two stones one remains, all three places stay taken and the
    // craft is refused with TM_04. A stack of two 700 needs no free place and becomes three. When
    // the unit wears a blade and another lies in the full storage, the worn one would be used, so
    // the stored one still blocks the place.
    const std::vector<Case> cases = {
        {"both in the storage: the new item goes to its end", {TeamCraftStack(kTcFiller, 2), blade, helmet}, {}, {},
         kTcPair, none, nullptr, {{kTcFiller, 2}, {kTcPair, 1}}, {}, {}, {}, 20},
        {"one in the bag, one in the storage", {blade}, {helmet}, {}, kTcPair, none, nullptr, {{kTcPair, 1}}, {}, {},
         {}, 20},
        {"the unit's own worn material", {}, {helmet}, {{blade}, {}, {}}, kTcPair, Slot::FIRST, nullptr,
         {{kTcPair, 1}}, {}, {}, {}, 20},
        {"the one other member who wears it gives it up", {blade}, {}, {{}, {helmet}, {}}, kTcPair, Slot::FIRST,
         nullptr, {{kTcPair, 1}}, {}, {}, {}, 20},
        {"one of a worn stack", {blade}, {}, {{}, {TeamCraftStack(kTcHelmet, 3)}, {}}, kTcPair, none, nullptr,
         {{kTcPair, 1}}, {}, {}, {{kTcHelmet, 2}}, 20},
        {"both worn: the unit and the one other wearer", {}, {}, {{blade}, {helmet}, {}}, kTcPair, Slot::FIRST,
         nullptr, {{kTcPair, 1}}, {}, {}, {}, 20},
        {"LEGEND gives every unit 100", {stone}, {plank}, {}, kTcGem, none, nullptr, {{kTcGem, 1}}, {}, {}, {}, 100},
        {"COMMON gives none", {stone}, {straw}, {}, kTcPebble, none, nullptr, {{kTcPebble, 1}}, {}, {}, {}, 0},
        {"full storage, a material of one there frees its place", {filler, filler, stone}, {plank}, {}, kTcGem, none,
         nullptr, then({kTcGem, 1}), {}, {}, {}, 100},
        {"full storage, a stack of the result with room", {filler, filler, TeamCraftStack(kTcGem, 2)},
         {stone, plank}, {}, kTcGem, none, nullptr, then({kTcGem, 3}), {}, {}, {}, 100},
        {"full storage without room", {filler, filler, TeamCraftStack(kTcStone, 2)}, {plank}, {}, kTcGem, none, tm04,
         then({kTcStone, 2}), {{kTcPlank, 1}}, {}, {}, 0},
        {"full storage, the unit's worn copy goes first and frees no place", {filler, filler, blade}, {helmet},
         {{blade}, {}, {}}, kTcPair, Slot::FIRST, tm04, then({kTcBlade, 1}), {{kTcHelmet, 1}}, {{kTcBlade, 1}}, {}, 0},
        {"a material nobody holds", {stone}, {}, {}, kTcGem, none, tm03, {{kTcStone, 1}}, {}, {}, {}, 0},
        {"worn by another member but asked without a unit", {}, {}, {{blade}, {helmet}, {}}, kTcPair, none, nullptr,
         {}, {}, {{kTcBlade, 1}}, {{kTcHelmet, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay(c.storage, c.bag, c.wearing);
        Request(c.item, c.unit);
        // The last case expects neither a craft nor a toast, so a missing toast alone does not
        // mean success. The new item must also be the last stack of the expected storage. The
        // check for an empty list stands first, because back() on an empty vector is undefined.
        const bool crafted = !c.storageAfter.empty() && c.storageAfter.back().first == c.item && !c.toast;
        EXPECT_EQ(HeldIn(run->p_Warehouse), c.storageAfter);
        EXPECT_EQ(HeldIn(run->p_Bag), c.bagAfter);
        EXPECT_EQ(Worn(Slot::FIRST), c.firstAfter);
        EXPECT_EQ(Worn(Slot::SECOND), c.secondAfter);
        // Lay set the experience to zero, so this is the amount from this craft alone. A refused
        // craft must leave it at zero.
        for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) EXPECT_FLOAT_EQ(Unit(slot)->p_Exp, c.expEach);
        EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_FALSE(navigator->activeSelf()) << "nobody had to be asked";
        if (crafted) {
            EXPECT_FALSE(craftPopup->activeSelf());
            EXPECT_FALSE(infoPopup->activeSelf());
            ASSERT_TRUE(screen->p_popupItem.has_value()) << "the item popup opens on the new item";
            EXPECT_EQ(screen->p_popupItem->item, c.item);
            // The new item lies in the storage and nobody wears it, so the popup is expected to
            // name no unit.
            EXPECT_EQ(screen->p_popupUnit, nullptr);
            // One refresh of the team panel is expected for each craft, whether or not a worn item
            // was used.
            EXPECT_EQ(Count(SearchId::UPDATE_TEAM_INFO_UI, SearchObj::PREPARATION_TEAM_UI), 1u);
        } else if (c.toast) {
            EXPECT_TRUE(craftPopup->activeSelf()) << "a refusal leaves the popup open";
            EXPECT_TRUE(infoPopup->activeSelf());
        }
        // A remembered item would let the next case pass its check without a new popup, and a
        // refusal leaves the craft popup open. Both are undone here so that each case starts the
        // same.
        screen->p_popupItem.reset();
        craftPopup->CraftClose();
    }
}

// When two members wear the missing material, the request must only open the choice. The craft
// follows when a candidate is chosen, and it takes the material from that member alone. The cases
// make the choice once by a press and once by the pad's command.
TEST_F(TeamItemCraftTest, SeveralWearersAreAskedAndTheChosenOneGivesUpTheMaterial) {
    struct Case {
        const char* name;
        std::vector<FieldItem> bag;
        TeamCraftWearing wearing;
        std::optional<Slot> unit;
        std::vector<Slot> shown;
        const char* atHand;  // the title's material
        // The top icon is the material already at hand, and the slot icon is the one that the
        // candidates wear and would give up.
        std::string topIcon, slotIcon;
        Slot chosen;
        bool byPad; // the pad's target command instead of a press
        TeamCraftHeld bagAfter, firstAfter, secondAfter, thirdAfter;
    };
    const FieldItem blade = TeamCraftStack(kTcBlade), helmet = TeamCraftStack(kTcHelmet);
    // In the second case the unit itself wears the helmet, which counts as at hand, so the
    // question is only who gives the blade. FIRST is chosen: its blade and SECOND's helmet are
    // used up, and THIRD keeps its blade. In the first case the helmet comes from the bag, and
    // THIRD gives up its blade while FIRST keeps one.
    const std::vector<Case> cases = {
        {"bag material, worn by the first and the third", {helmet}, {{blade}, {}, {blade}}, std::nullopt,
         {Slot::FIRST, Slot::THIRD}, "Helmet", "ItemIcon_21008", "ItemIcon_21007", Slot::THIRD, false, {},
         {{kTcBlade, 1}}, {}, {}},
        {"the unit wears one, two others the other", {}, {{blade}, {helmet}, {blade}}, Slot::SECOND,
         {Slot::FIRST, Slot::THIRD}, "Helmet", "ItemIcon_21008", "ItemIcon_21007", Slot::FIRST, true, {}, {}, {},
         {{kTcBlade, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lay({}, c.bag, c.wearing);
        Request(kTcPair, c.unit);
        ASSERT_TRUE(navigator->activeSelf());
        EXPECT_EQ(ShownSlots(), c.shown);
        EXPECT_EQ(navigator->p_titleLabel()->Text(), std::string("Use ") + c.atHand + " with");
        EXPECT_EQ(Icon(navigator->p_selectItemTexture()), c.topIcon);
        for (Slot slot : c.shown) EXPECT_EQ(SlotIcon(slot), c.slotIcon);
        // The navigator must remember who asked for the craft, because the choice itself only
        // names the member who gives the material.
        EXPECT_EQ(navigator->p_craftInfo().targetCharacter, c.unit ? Unit(*c.unit) : nullptr);
        EXPECT_FALSE(craftPopup->activeSelf()) << "the craft popup gives way to the choice";
        EXPECT_FALSE(infoPopup->activeSelf());
        EXPECT_TRUE(run->p_Warehouse.FieldItems.empty()) << "nothing crafted before the choice";

        // A member who is not a candidate is not taken.
        ZuPvEScene::RegistEvent(SearchId::SELECT_TARGET_COMMAND, SearchObj::SCENE_UI,
                                SearchObj::PREPARATION_TEAM_CRAFT_UI, {pf::Box(Unit(Slot::SECOND))});
        Settle();
        // SECOND is no candidate in either case: it wears nothing in the first and is the asking
        // unit in the second. The choice has to stay open for a valid answer.
        EXPECT_TRUE(navigator->activeSelf());
        EXPECT_TRUE(run->p_Warehouse.FieldItems.empty());

        if (c.byPad) {
            // The screen root hands the pad's choice to the shown navigator.
            ZuPvEScene::RegistEvent(SearchId::SELECT_TARGET_COMMAND, SearchObj::SCENE, SearchObj::SCENE_UI,
                                    {pf::Box(Unit(c.chosen))});
        } else {
            TapWidget(navigator, SlotPath(c.chosen).c_str());
        }
        Settle();
        EXPECT_FALSE(navigator->activeSelf());
        EXPECT_EQ(Icon(navigator->p_selectItemTexture()), "") << "the icons are forgotten";
        // Exactly one stack of one item shows that the refused choice before did not craft as
        // well.
        EXPECT_EQ(HeldIn(run->p_Warehouse), (TeamCraftHeld{{kTcPair, 1}}));
        EXPECT_EQ(HeldIn(run->p_Bag), c.bagAfter);
        EXPECT_EQ(Worn(Slot::FIRST), c.firstAfter);
        EXPECT_EQ(Worn(Slot::SECOND), c.secondAfter);
        EXPECT_EQ(Worn(Slot::THIRD), c.thirdAfter);
        ASSERT_TRUE(screen->p_popupItem.has_value());
        EXPECT_EQ(screen->p_popupItem->item, kTcPair);
        EXPECT_TRUE(toasts.empty());

        // The same choice again crafts nothing more: the navigator is closed.
        TapWidget(navigator, SlotPath(c.chosen).c_str());
        Settle();
        EXPECT_EQ(HeldIn(run->p_Warehouse), (TeamCraftHeld{{kTcPair, 1}}));
        // Forgotten here so that the next case proves its own item popup.
        screen->p_popupItem.reset();
    }
}

// Three ways to leave the choice are run through the same checks: the materials stay where they
// were, the navigator is hidden, and a choice that arrives late does nothing.
TEST_F(TeamItemCraftTest, CloseButtonBackKeyAndTheScreensHideEndTheChoiceWithoutCrafting) {
    // The run owns the controller, and input is only a view of it for reading and resetting the
    // command state.
    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    auto* input = dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(input, nullptr);
    enum class End { Button, BackKey, ScreenHide };
    for (const End end : {End::Button, End::BackKey, End::ScreenHide}) {
        SCOPED_TRACE(static_cast<int>(end));
        // Hiding the screen is one of the ways tried, so each round shows it again and does not
        // depend on the order of the list.
        screen->SetActive(true);
        // Opening the choice should move the state from Preparation to SelectTarget, and closing
        // it should move it back. Each round therefore starts from Preparation.
        input->ResetState(ZuE_PVE_COMMAND_STATE::Preparation);
        // Two members wear the blade and the helmet is in the bag, so the request has to ask. With
        // only one wearer it would craft at once.
        Lay({}, {TeamCraftStack(kTcHelmet)}, {{TeamCraftStack(kTcBlade)}, {TeamCraftStack(kTcBlade)}, {}});
        Request(kTcPair, std::nullopt);
        ASSERT_TRUE(navigator->activeSelf());
        EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::SelectTarget);
        switch (end) {
        case End::Button: TapWidget(navigator, "Button_Close"); break;
        case End::BackKey: EXPECT_TRUE(navigator->OnBack()) << "a shown navigator takes the key"; break;
        case End::ScreenHide: screen->Hide(); break;
        }
        Settle();
        EXPECT_FALSE(navigator->activeSelf());
        EXPECT_FALSE(navigator->OnBack()) << "a hidden one leaves it";
        // When the whole screen is hidden, only the choice and the materials are checked, not the
        // command state.
        if (end != End::ScreenHide) {
            EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Preparation) << "back to the screen's context";
        }
        EXPECT_TRUE(run->p_Warehouse.FieldItems.empty());
        EXPECT_EQ(HeldIn(run->p_Bag), (TeamCraftHeld{{kTcHelmet, 1}}));
        EXPECT_EQ(Worn(Slot::FIRST), (TeamCraftHeld{{kTcBlade, 1}}));
        EXPECT_EQ(Worn(Slot::SECOND), (TeamCraftHeld{{kTcBlade, 1}}));

        // A choice after closing is not taken.
        ZuPvEScene::RegistEvent(SearchId::BATTLE_PREPARATION_SELECT_TEAM_CRAFT_UI, SearchObj::PREPARATION_TEAM_UI,
                                SearchObj::PREPARATION_TEAM_CRAFT_UI, {pf::Box(Unit(Slot::FIRST))});
        Settle();
        EXPECT_TRUE(run->p_Warehouse.FieldItems.empty());
        EXPECT_EQ(Count(SearchId::PREPARATION_SELECT_CRAFT_ITEM, SearchObj::PREPARATION_UI), 0u);
    }
}

TEST_F(TeamItemCraftTest, AChosenMemberCraftThatFailsIsReportedAndAnIncompleteRequestIsIgnored) {
    // The chosen member no longer wears the material when the choice arrives.
    Lay({}, {TeamCraftStack(kTcHelmet)}, {{TeamCraftStack(kTcBlade)}, {}, {}});
    // The message is sent straight to the screen, without the navigator, and carries the item, the
    // unit asked for (none) and the chosen member. The screen therefore has to check the member's
    // equipment again by itself.
    ZuPvEScene::RegistEvent(SearchId::PREPARATION_SELECT_CRAFT_ITEM, SearchObj::PREPARATION_TEAM_CRAFT_UI,
                            SearchObj::PREPARATION_UI,
                            {RowBox(kTcPair), pf::Box(nullptr), pf::Box(Unit(Slot::SECOND))});
    Settle();
    // FIRST still wears a blade, but the choice named SECOND. The craft must fail with the
    // missing-material toast and not fall back to another wearer, and the helmet in the bag must
    // not be used up.
    EXPECT_EQ(toasts, std::vector<std::string>{"PVE_READY_EXCEPTION_ITEM_TM_03"});
    EXPECT_TRUE(run->p_Warehouse.FieldItems.empty());
    EXPECT_EQ(HeldIn(run->p_Bag), (TeamCraftHeld{{kTcHelmet, 1}}));

    // Without a chosen member, or a request without its item or materials.
    toasts.clear();
    // The third parameter is a number where the chosen member belongs. The next event has a text
    // in place of the item's row and no unit at all.
    ZuPvEScene::RegistEvent(SearchId::PREPARATION_SELECT_CRAFT_ITEM, SearchObj::PREPARATION_TEAM_CRAFT_UI,
                            SearchObj::PREPARATION_UI, {RowBox(kTcPair), pf::Box(nullptr), pf::Box(std::int32_t{1})});
    ZuPvEScene::RegistEvent(SearchId::PREPARATION_CRAFT_ITEM, SearchObj::PREPARATION_UI, SearchObj::PREPARATION_UI,
                            {pf::Box(std::string("600"))});
    ZuUIP_BattlePreparationUI_TeamItemCraft::CraftInfo partial;
    partial.targetItemData = Row(kTcPair);
    partial.selectMatItemData = Row(kTcHelmet);
    // A candidate is given, so that the missing second material is the only thing that keeps the
    // choice from opening.
    partial.otherCharacterIDs = {Slot::FIRST};
    ZuPvEScene::RegistEvent(SearchId::BATTLE_PREPARATION_OPEN_TEAM_CRAFT_UI, SearchObj::PREPARATION_UI,
                            SearchObj::PREPARATION_TEAM_CRAFT_UI, {pf::Box(partial)});
    // All three events run here together. Each must be dropped without a toast, so a failure below
    // does not tell which of them caused it.
    Settle();
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(run->p_Warehouse.FieldItems.empty());
    EXPECT_FALSE(navigator->activeSelf()) << "no other material: nothing to ask";
}

TEST_F(TeamItemCraftTest, AnEventTheNavigatorDoesNotHandleIsWarnedOfOnce) {
    // Lines logged during the set-up are dropped, so that only the warning for this event can
    // match.
    lines.clear();
    ZuPvEScene::RegistEvent(SearchId::PREPARATION_USE, SearchObj::PREPARATION_UI, SearchObj::PREPARATION_TEAM_CRAFT_UI);
    Settle();
    std::vector<std::string> warned;
    // A line counts only if it has both the warning text and the navigator's receiver id, so
    // warnings about other receivers do not disturb the count.
    for (const std::string& line : lines)
        if (line.find("Not defined event.") != std::string::npos && line.find("receiverId:2002") != std::string::npos)
            warned.push_back(line);
    // This is an ASSERT because the next step reads the first entry of the list.
    ASSERT_EQ(warned.size(), 1u);
    const std::string& line = warned[0];
    const std::size_t text = line.find("[EventMessage] eventId:");
    ASSERT_NE(text, std::string::npos) << line;
    // The search starts one character after the first match, so it finds only a second copy. One
    // warning line that holds the message twice would fail here, although the count above is
    // right.
    EXPECT_EQ(line.find("[EventMessage] eventId:", text + 1), std::string::npos) << "the message once: " << line;
}

} // namespace
} // namespace dwtest
