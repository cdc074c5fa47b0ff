// The item operations of the battle facade against the development server's
// battle peer: the refusals on the client that send nothing, the casts that
// come before a use, the hacking device, what a use, take, drop or craft
// reply changes, the item popup's answer on every path, and the failure
// tags.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/connection/records/ItemPopupStatus.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/skills/PanelHacking.h"
#include "core/config/ModelEnums.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/Inventory.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "tests/battle/FacadeActionFixture.h"

namespace {

using Duskwarden::Model::CastingType;
using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemBaseAbility;
using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::LoadableType;
using Duskwarden::Model::RequestSupplyResult;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

// The item rows of the tests.
enum Code : int {
    HealthFood = 401101,
    StaminaFood = 402001,
    HackingDevice = 53009,
    Trinket = 501001,
    Bullets = 601001,
    Arrows = 601002,
    Trap = 701001,
    LongSpecial = 801001,  // skill 5072
    ShortSpecial = 801002, // skill 5028
    OtherSpecial = 801003, // skill 5100
    RareWeapon = 101201,
    CommonWeapon = 101101,
    Material = 901001,
};

ItemData Row(int code, ItemType type, int skillId = 0, LoadableType loads = LoadableType::NONE,
             ItemGrade grade = ItemGrade::COMMON) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(type);
    row.skillId = skillId;
    row.loadableType = loads;
    row.itemGrade = grade;
    return row;
}

const ItemData* Item(int code) {
    FieldItem item;
    item.item = code;
    return item.GetItemData();
}

FieldItem FieldItemOf(int code, const std::string& fieldItemCode) {
    FieldItem item;
    item.item = code;
    item.fieldItemCode = fieldItemCode;
    return item;
}

struct Cast {
    CastingType type;
    float seconds;
    std::function<void()> onEnd;
};

class ItemActionsTest : public dwtest::FacadeActionFixture {
protected:
    void SetUp() override {
        FacadeActionFixture::SetUp();
        // The battle UI manager, whose hacking bar the hacking device asks.
        IngameUIManager::BuildTemplate(*pf::SceneObject::Create("IngameUIManager"));
        ItemDB::Model model;
        model.items = {Row(HealthFood, ItemType::HEALTH_FOOD),
                       Row(StaminaFood, ItemType::STAMINA_FOOD),
                       Row(HackingDevice, ItemType::SPECIAL),
                       Row(Trinket, ItemType::TRINKET),
                       Row(Bullets, ItemType::AMMO, 0, LoadableType::BULLET),
                       Row(Arrows, ItemType::AMMO, 0, LoadableType::ARROW),
                       Row(Trap, ItemType::TRAP),
                       Row(LongSpecial, ItemType::SPECIAL, 5072),
                       Row(ShortSpecial, ItemType::SPECIAL, 5028),
                       Row(OtherSpecial, ItemType::SPECIAL, 5100),
                       Row(RareWeapon, ItemType::WEAPON, 0, LoadableType::NONE, ItemGrade::RARE),
                       Row(CommonWeapon, ItemType::WEAPON),
                       Row(Material, ItemType::MATERIAL)};
        model.items[3].properties = {{static_cast<ItemBaseAbility>(6016), 0.5f},
                                     {static_cast<ItemBaseAbility>(6015), 0.25f}};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));

        actions.itemPopupSetItemPopUpStatus = [this](ItemPopupStatus status) { statuses.push_back(status); };
        actions.itemPopupClose = [this] { ++popupClosed; };
        actions.itemPopupOpen = [this] { ++popupOpened; };
        actions.itemPopupClearHandItem = [this](const std::string& code) { handCleared.push_back(code); };
        actions.itemPopupIsEmptyHandItems = [this] { return handEmpty; };
        actions.itemPopupClearOneHandItem = [this] { ++oneHandCleared; };
        actions.rememberBoxSetRememberBox = [this](const std::vector<FieldItem>& items) { remembered = items.size(); };
        actions.inventoryRotateSetInventoryPosition = [this](int slot) { positions.push_back(slot); };
        actions.inventoryRotateIsNormalType = [this] { return normalView; };
        actions.inventoryRotateVibrate = [this](const std::string& text) { inventoryShaken.push_back(text); };
        actions.hudGetSelectItemNumber = [](int itemCode) { return itemCode % 6; };
        actions.hudRemoveInventoryItem = [this](const std::string& code) { removed.push_back(code); };
        actions.hudUpdateInventory = [this] { ++inventoryRedrawn; };
        actions.playerIsContainEffectAtLeast = [this](const std::vector<std::int32_t>& ids) {
            for (std::int32_t id : ids)
                if (effects.count(id)) return true;
            return false;
        };
        actions.playerEquipedTrinketCode = [this] { return trinket; };
        actions.playerGetEquipedWeaponType = [this] { return weapon; };
        actions.gameContextGameStatus = [this] { return gameStatus; };
        actions.gameContextSetGameStatus = [this](int status) { gameStatus = status; };
        actions.castingShowUI = [this](CastingType type, float seconds, std::function<void()> onEnd, pf::Texture2D*) {
            casts.push_back({type, seconds, std::move(onEnd)});
        };
        actions.eventUseItem = [this](const ItemData* item, float health, float stamina) {
            used.push_back({item ? item->code : 0, health, stamina});
        };
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        FacadeActionFixture::TearDown();
    }

    struct Use {
        int code;
        float health, stamina;
        bool operator==(const Use&) const = default;
    };

    std::vector<ItemPopupStatus> statuses;
    int popupClosed = 0, popupOpened = 0, oneHandCleared = 0, inventoryRedrawn = 0;
    std::vector<std::string> handCleared, removed, inventoryShaken;
    bool handEmpty = true;
    bool normalView = true;
    std::size_t remembered = 0;
    std::vector<int> positions;
    std::set<std::int32_t> effects;
    int trinket = 0;
    ZuE_WEAPON_TYPE weapon = ZuE_WEAPON_TYPE::PUNCH;
    int gameStatus = 1; // Idle
    std::vector<Cast> casts;
    std::vector<Use> used;
};

TEST_F(ItemActionsTest, RefusalsOnTheClientSendNothingAndTellThePlayer) {
    Play(Scenario("item-actions"));
    struct Row {
        const char* name;
        std::function<void()> act;
        std::optional<std::string> popupShake, inventoryShake, logLine;
    };
    const std::vector<Row> rows = {
        {"no item data", [&] { facade->UseMyItem(nullptr, "fi-1"); }, "통신에러발생", {}, {}},
        {"health food under its debuff, normal view",
         [&] {
             effects = {10008};
             facade->UseMyItem(Item(HealthFood), "fi-1");
         },
         "아직 사용할 수 없어",
         {},
         {}},
        {"health food under its debuff, quick view",
         [&] {
             normalView = false;
             facade->UseMyItem(Item(HealthFood), "fi-1");
             normalView = true;
         },
         {},
         "log/potion_cooltime",
         {}},
        {"stamina food under its debuff",
         [&] {
             effects = {10009};
             facade->UseMyItem(Item(StaminaFood), "fi-2");
         },
         "아직 사용할 수 없어",
         {},
         {}},
        {"bullets in a bow",
         [&] {
             weapon = ZuE_WEAPON_TYPE::BOW;
             facade->UseMyItem(Item(Bullets), "fi-3");
         },
         "아직 사용할 수 없어",
         {},
         {}},
        {"arrows in a gun",
         [&] {
             weapon = ZuE_WEAPON_TYPE::GUN;
             facade->UseMyItem(Item(Arrows), "fi-4");
         },
         "아직 사용할 수 없어",
         {},
         {}},
        {"the hacking device while hacking runs",
         [&] {
             IngameUIManager::Instance()->ShowHackingUI({});
             facade->UseMyItem(Item(HackingDevice), "fi-5");
             IngameUIManager::Instance()->HideHackingUI(false);
             // The bar fades out before it counts as closed.
             for (int frame = 0; frame < 100 && IngameUIManager::Instance()->IsHackingOpened(); ++frame)
                 engine.Step(0.05f);
         },
         "현재 해킹을 진행중입니다.",
         {},
         {}},
        {"the hacking device while the team hacking skill cools down",
         [&] {
             mode = 40;
             actions.playerSkillContextCheckEnable = [](int skillId) -> std::optional<bool> {
                 return skillId == 1511 ? std::optional<bool>(false) : std::nullopt;
             };
             facade->UseMyItem(Item(HackingDevice), "fi-5");
             mode = 20;
         },
         {},
         {},
         "쿨타임 중에는 사용할 수 없습니다"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        statuses.clear();
        shaken.clear();
        inventoryShaken.clear();
        actionLog.clear();
        row.act();
        if (row.popupShake) {
            EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::FAILED});
            ASSERT_EQ(shaken.size(), 1u);
            EXPECT_EQ(shaken[0].first, Panel::ItemPopup);
            EXPECT_EQ(shaken[0].second, *row.popupShake);
        } else {
            EXPECT_TRUE(shaken.empty());
        }
        EXPECT_EQ(inventoryShaken,
                  row.inventoryShake ? std::vector<std::string>{*row.inventoryShake} : std::vector<std::string>{});
        EXPECT_EQ(actionLog, row.logLine ? std::vector<std::string>{*row.logLine} : std::vector<std::string>{});
    }
    // Missing items, a start item outside the prison camp and no supply code.
    facade->GetItemInFoundItems(nullptr);
    facade->GetFindItem(nullptr);
    facade->GetSupplyItem(nullptr);
    facade->DownloadTeamItem(nullptr);
    facade->DropMyItem(nullptr);
    facade->UploadTeamItem(nullptr);
    area = 5;
    facade->ChangeStartItem(Trinket, {});
    facade->RequestSupply(0, 1, {});
    EXPECT_TRUE(removed.empty());
    EXPECT_TRUE(Logged("Curren Field Type || 5"));
    EXPECT_TRUE(Logged("code is Zero"));
    EXPECT_TRUE(casts.empty());
    EXPECT_TRUE(NothingSentBefore());
}

TEST_F(ItemActionsTest, DebuffsBlockOnlyTheFoodTheyBelongTo) {
    Play(Scenario("item-actions"));
    effects = {10010, 10008}; // a drink's and a health food's debuff, not a plain stamina food's
    facade->UseMyItem(Item(StaminaFood), "fi-2");
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Received()[0]["mtd"], "useInventoryItem");
    EXPECT_EQ(Received()[0]["prm"]["fieldItemCode"], "fi-2");
}

TEST_F(ItemActionsTest, ItemsThatTakeTimeCastFirstAndTheCastsEndSendsTheUse) {
    Play(Scenario("item-actions"));
    struct Row {
        const char* name;
        int code;
        ZuE_WEAPON_TYPE weapon;
        int trinket;
        CastingType type;
        float seconds;
    };
    const std::vector<Row> rows = {
        {"special item of skill 5072", LongSpecial, ZuE_WEAPON_TYPE::PUNCH, 0, CastingType::USE_ITEM_SKILL, 3.0f},
        {"special item of skill 5028", ShortSpecial, ZuE_WEAPON_TYPE::PUNCH, 0, CastingType::USE_ITEM_SKILL, 1.0f},
        {"special item of another skill", OtherSpecial, ZuE_WEAPON_TYPE::PUNCH, 0, CastingType::USE_ITEM_SKILL, 2.0f},
        {"trap", Trap, ZuE_WEAPON_TYPE::PUNCH, 0, CastingType::TRAP, 1.0f},
        {"bullets in a gun", Bullets, ZuE_WEAPON_TYPE::GUN, 0, CastingType::BULLET_LOAD, 1.0f},
        {"bullets in a gun with the trinket", Bullets, ZuE_WEAPON_TYPE::GUN, Trinket, CastingType::BULLET_LOAD, 1.5f},
        {"arrows in a bow", Arrows, ZuE_WEAPON_TYPE::BOW, 0, CastingType::ARROW_LOAD, 1.0f},
        {"arrows in a bow with the trinket", Arrows, ZuE_WEAPON_TYPE::BOW, Trinket, CastingType::ARROW_LOAD, 1.25f},
    };
    for (const Row& row : rows) {
        weapon = row.weapon;
        trinket = row.trinket;
        facade->UseMyItem(Item(row.code), "fi-cast");
    }
    ASSERT_EQ(casts.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(casts[i].type, rows[i].type);
        EXPECT_FLOAT_EQ(casts[i].seconds, rows[i].seconds);
    }
    EXPECT_EQ(popupClosed, static_cast<int>(rows.size()));
    EXPECT_TRUE(NothingSentBefore()) << "nothing goes before a cast has ended";

    gameStatus = 4; // FieldCasting
    casts[0].onEnd();
    EXPECT_EQ(gameStatus, 1) << "back to Idle";
    gameStatus = 3; // Battle: left alone
    casts[1].onEnd();
    EXPECT_EQ(gameStatus, 3);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Received()[1]["mtd"], "useInventoryItem");
    EXPECT_EQ(Received()[1]["prm"]["fieldItemCode"], "fi-cast");
}

TEST_F(ItemActionsTest, TheHackingDeviceAsksTheServerFirstThenCastsTwoSeconds) {
    Play(Scenario("item-actions"));
    facade->UseMyItem(Item(HackingDevice), "fi-hack");
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Received()[0]["mtd"], "checkHackingStatus");
    EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::SUCCESS});
    EXPECT_EQ(colliderClosed, 1);
    EXPECT_EQ(gameStatus, 4) << "FieldCasting while the bar runs";
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].type, CastingType::USE_ITEM_SKILL);
    EXPECT_FLOAT_EQ(casts[0].seconds, 2.0f);
    casts[0].onEnd();
    EXPECT_EQ(gameStatus, 1);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Received()[1]["mtd"], "useInventoryItem");

    // With the hacking panel open but idle the device goes on as the special item it is.
    statuses.clear();
    IngameUIManager::Instance()->panelHacking()->open();
    ASSERT_TRUE(IngameUIManager::Instance()->IsHackingOpened());
    facade->UseMyItem(Item(HackingDevice), "fi-hack");
    EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::FAILED});
    ASSERT_EQ(casts.size(), 2u);
    EXPECT_FLOAT_EQ(casts[1].seconds, 2.0f);
}

TEST_F(ItemActionsTest, AUseReplyIsAppliedAndTellsWhatTheItemDid) {
    LocalizationDB::localData.Set("useitem/strengthen_SUCCEED", "{0} on {1}: +{2}");
    LocalizationDB::localData.Set("use_item_skill/5072", "a long skill");
    auto scenario = Scenario("item-actions");
    nlohmann::json plain = scenario["methods"]["useInventoryItem"];
    nlohmann::json weak = plain, strong = plain;
    weak["rst"]["weaponEnhanceResult"] = 2;
    weak["rst"]["enhanceAmount"] = 0.4;
    strong["rst"]["weaponEnhanceResult"] = 2;
    strong["rst"]["enhanceAmount"] = 2.7;
    strong["rst"]["me"]["eqp"] = {{"itc", 1}, {"eqp", {{"8", {{"fin", "fi-w"}, {"itm", CommonWeapon}}}}}};
    scenario["methods"]["useInventoryItem"] = nlohmann::json::array({plain, weak, strong, plain, plain});
    Play(scenario);

    facade->UseMyItem(Item(HealthFood), "fi-1");
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::SUCCESS});
    EXPECT_EQ(colliderClosed, 1);
    EXPECT_EQ(oneHandCleared, 1);
    EXPECT_EQ(characters.size(), 1u);
    EXPECT_EQ(used, (std::vector<Use>{{HealthFood, 30, 5}}));

    facade->RequestUseItem(Item(Material), "fi-2");
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(actionLog.empty()) << "an enhancement below 1 writes nothing";
    facade->RequestUseItem(Item(Material), "fi-3");
    ASSERT_TRUE(Answered(3));
    ASSERT_EQ(actionLog.size(), 1u);
    EXPECT_NE(actionLog[0].find(": +2"), std::string::npos) << actionLog[0];

    actionLog.clear();
    facade->RequestUseItem(Item(OtherSpecial), "fi-4");
    facade->RequestUseItem(Item(LongSpecial), "fi-5");
    ASSERT_TRUE(Answered(5));
    EXPECT_EQ(actionLog, std::vector<std::string>{"a long skill"}) << "5100 has no line";
    EXPECT_EQ(used.size(), 5u) << "every use raises the item-use event";
}

TEST_F(ItemActionsTest, ATrapSetByACharacterWithAUseItemSkillRaisesNoItemUseEvent) {
    SkillDB::Model skills;
    SkillData skill;
    skill.id = 7001;
    skill.skillId = 7001;
    skill.skillLogNotiType = Duskwarden::Model::SkillLogNotiType::UseItem;
    skills.skillData.push_back(skill);
    GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));
    CharacterDB::Model characters;
    CharacterClassData trapper;
    trapper.characterNum = 1;
    trapper.skills = {7001};
    characters.characters.push_back(trapper);
    GameDB::set_character(std::make_shared<CharacterDB>(std::move(characters)));
    auto scenario = Scenario("item-actions");
    scenario["methods"]["useInventoryItem"]["rst"]["me"]["cls"] = 1;
    Play(scenario);

    facade->RequestUseItem(Item(Trap), "fi-trap");
    facade->RequestUseItem(Item(HealthFood), "fi-food");
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(statuses, (std::vector<ItemPopupStatus>{ItemPopupStatus::SUCCESS, ItemPopupStatus::SUCCESS}));
    EXPECT_EQ(used, (std::vector<Use>{{HealthFood, 30, 5}})) << "only the trap's sound, no event for the trap";
}

TEST_F(ItemActionsTest, TakingFoundItemsKeepsThePopupOpenWhileItemsRemainInItsHand) {
    Play(Scenario("item-actions"));
    handEmpty = false;
    const FieldItem first = FieldItemOf(HealthFood, "fi-a");
    facade->GetItemInFoundItems(&first);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Received()[0]["mtd"], "takeFieldItem");
    EXPECT_EQ(Received()[0]["prm"]["fieldItemCode"], "fi-a");
    EXPECT_EQ(statuses, (std::vector<ItemPopupStatus>{ItemPopupStatus::SUCCESS, ItemPopupStatus::OPENED}));
    EXPECT_EQ(handCleared, std::vector<std::string>{"fi-a"});
    EXPECT_EQ(colliderClosed, 0);
    EXPECT_EQ(positions, std::vector<int>{HealthFood % 6});
    EXPECT_EQ(remembered, 1u);

    statuses.clear();
    handEmpty = true;
    const FieldItem last = FieldItemOf(StaminaFood, "fi-b");
    facade->GetItemInFoundItems(&last);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::SUCCESS});
    EXPECT_EQ(colliderClosed, 1);
}

TEST_F(ItemActionsTest, AFailedDropPutsTheSlotBackAndASuccessfulOneDoesNot) {
    auto scenario = Scenario("item-actions");
    scenario["methods"]["discardInventoryItem"] = nlohmann::json::array(
        {{{"cod", 4999}, {"msg", "refused"}}, scenario["methods"]["discardInventoryItem"]});
    Play(scenario);
    const FieldItem item = FieldItemOf(Material, "fi-drop");
    facade->DropMyItem(&item);
    EXPECT_EQ(removed, std::vector<std::string>{"fi-drop"}) << "the slot leaves at once";
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::FAILED});
    EXPECT_EQ(inventoryRedrawn, 1);
    EXPECT_TRUE(Logged("DropMyItem_refused"));

    statuses.clear();
    facade->DropMyItem(&item);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::SUCCESS});
    EXPECT_EQ(inventoryRedrawn, 1);
}

TEST_F(ItemActionsTest, ATakeStillPendingWhenTheConnectionDropsLeavesThePopupFailedNotCalling) {
    auto scenario = Scenario("item-actions");
    scenario["methods"]["takeFieldItem"] = {{"silent", true}};
    Play(scenario);
    const FieldItem item = FieldItemOf(HealthFood, "fi-a");
    facade->GetFindItem(&item);
    ASSERT_TRUE(peer.WaitForRequests(1));
    ASSERT_TRUE(peer.Drop({{"abort", true}}));
    EXPECT_TRUE(StepUntil([&] { return !statuses.empty(); }));
    EXPECT_EQ(statuses, std::vector<ItemPopupStatus>{ItemPopupStatus::FAILED});
}

TEST_F(ItemActionsTest, CraftingOpensThePopupOnTheCraftedItemAndARareWeaponEarnsTheBonusLine) {
    std::vector<std::pair<int, int>> popupItems; // (SetItemBasic's item, SetItemBtnStatus's item)
    std::vector<ItemGrade> found;
    actions.hudGetSelectItem = [](int itemCode) -> std::optional<FieldItem> { return FieldItemOf(itemCode, "fi-new"); };
    actions.itemPopupSetItemBasic = [&](const FieldItem& item, bool) { popupItems.emplace_back(item.item, 0); };
    actions.itemPopupSetItemBtnStatus = [&](PopupType type, const FieldItem& item) {
        EXPECT_EQ(type, PopupType::Inventory);
        popupItems.back().second = item.item;
    };
    actions.effectManagerOnStartFindItem = [&](ItemGrade grade) { found.push_back(grade); };
    Play(Scenario("item-actions"));

    facade->MixMyItem(Material, Material, RareWeapon);
    ASSERT_TRUE(Answered(1));
    const nlohmann::json prm = Received()[0]["prm"];
    EXPECT_EQ(prm["materialItemCodeA"], Material);
    EXPECT_EQ(prm["materialItemCodeB"], Material);
    EXPECT_EQ(prm["targetItemCode"], RareWeapon);
    EXPECT_EQ(closedPanels, std::vector<Panel>{Panel::MakeItem});
    EXPECT_EQ(oneHandCleared, 1);
    EXPECT_EQ(popupItems, (std::vector<std::pair<int, int>>{{RareWeapon, RareWeapon}}));
    EXPECT_EQ(popupOpened, 1);
    EXPECT_EQ(actionLog, std::vector<std::string>{"무기 제작 보너스"});
    EXPECT_EQ(found, std::vector<ItemGrade>{ItemGrade::RARE});
    EXPECT_EQ(positions, std::vector<int>{RareWeapon % 6});
    EXPECT_EQ(characters.size(), 2u) << "applied, then the reply's character once more";

    actionLog.clear();
    facade->MixMyItem(Material, Material, CommonWeapon);
    facade->MixMyItem(Material, Material, Material);
    ASSERT_TRUE(Answered(3));
    EXPECT_TRUE(actionLog.empty()) << "neither a common weapon nor a material earns the line";
}

TEST_F(ItemActionsTest, StartingChoicesSendTheirValuesAndCallBack) {
    std::vector<std::string> grades;
    actions.playerTakeWeaponVeteranGrades = [&](const Duskwarden::Model::FieldCharacter&) {
        grades.push_back("grades before character " + std::to_string(characters.size()));
    };
    Play(Scenario("item-actions"));
    int weaponDone = 0, itemDone = 0;
    facade->ChangeStartWeapon(ZuE_WEAPON_TYPE::BOW, [&] { ++weaponDone; });
    facade->ChangeStartItem(Trinket, [&] { ++itemDone; });
    facade->TakeStartEquip(3);
    ASSERT_TRUE(Answered(3));
    const auto received = Received();
    EXPECT_EQ(received[0]["prm"]["weaponType"], 2);
    EXPECT_EQ(received[1]["prm"]["itemId"], Trinket);
    EXPECT_EQ(received[2]["prm"]["startFlag"], 3);
    EXPECT_EQ(weaponDone, 1);
    EXPECT_EQ(itemDone, 1);
    EXPECT_EQ(grades, std::vector<std::string>{"grades before character 2"});
    EXPECT_EQ(characters.size(), 3u);
}

TEST_F(ItemActionsTest, ASupplyAnswersOnlyWithAResultForALivingPlayer) {
    auto scenario = Scenario("item-actions");
    nlohmann::json alive = scenario["methods"]["takeInGameSuppliesItem"], dead = alive;
    dead["rst"]["me"]["ded"] = true;
    scenario["methods"]["takeInGameSuppliesItem"] = nlohmann::json::array(
        {alive, dead, {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    std::vector<std::shared_ptr<RequestSupplyResult>> answers;
    const auto callback = [&](std::shared_ptr<RequestSupplyResult> result) { answers.push_back(std::move(result)); };
    facade->RequestSupply(7, 2, callback);
    facade->RequestSupply(7, 3, callback);
    facade->RequestSupply(7, 4, callback);
    ASSERT_TRUE(Answered(3));
    EXPECT_EQ(Received()[0]["prm"]["inGameSuppliesCode"], 7);
    EXPECT_EQ(Received()[0]["prm"]["step"], 2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->inventoryAddResult, Duskwarden::Model::InventoryAddResultType::SUCCESS);
    EXPECT_EQ(characters.size(), 1u);
    EXPECT_TRUE(Logged("User is Dead"));
    EXPECT_TRUE(Logged("[Ingame_Socket.RequestSupply] no result"));
}

TEST_F(ItemActionsTest, EveryFailedItemRequestReportsItsTagAndThePopupHearsFailed) {
    auto scenario = Scenario("item-actions");
    for (const char* method : {"takeFieldItem", "takeSupplyItem", "downloadTeamItem", "abandonFieldItem",
                               "useInventoryItem", "checkHackingStatus", "unequip", "changeStartWeapon",
                               "changeStartItem", "takeStartEquip", "uploadTeamItem", "makeNewItem"})
        Refuse(scenario, method);
    Play(scenario);
    const FieldItem item = FieldItemOf(Material, "fi-x");
    struct Row {
        std::function<void()> act;
        const char* tag;
        bool popupFailed;
    };
    const std::vector<Row> rows = {
        {[&] { facade->GetItemInFoundItems(&item); }, "[TakeFindItem ERROR]", true},
        {[&] { facade->GetFindItem(&item); }, "[TakeFindItem ERROR]", true},
        {[&] { facade->GetSupplyItem(&item); }, "[TakeSupplyItem ERROR]", false},
        {[&] { facade->DownloadTeamItem(&item); }, "[DownloadTeamItem ERROR]", true},
        {[&] { facade->DumpFindItem("fi-x"); }, "DumpFindItem", true},
        {[&] { facade->RequestUseItem(Item(Material), "fi-x"); }, "[UseMyItem ERROR]", true},
        {[&] { facade->UseMyItem(Item(HackingDevice), "fi-x"); }, "[CheckHackingStatus ERROR]", true},
        {[&] { facade->UnEquipMyItem("fi-x"); }, "UnEquipMyItem", false},
        {[&] { facade->ChangeStartWeapon(ZuE_WEAPON_TYPE::BOW, {}); }, "ChangeStartWeapon", false},
        {[&] { facade->ChangeStartItem(Trinket, {}); }, "ChangeStartItem", false},
        {[&] { facade->TakeStartEquip(1); }, "TakeStartEquip", false},
        {[&] { facade->UploadTeamItem(&item); }, "UploadTeamItem", true},
        {[&] { facade->MixMyItem(Material, Material, RareWeapon); }, "MixMyItem", false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].tag);
        statuses.clear();
        rows[i].act();
        ASSERT_TRUE(Answered(i + 1));
        EXPECT_TRUE(Logged(std::string(rows[i].tag) + "_refused"));
        EXPECT_EQ(statuses, rows[i].popupFailed ? std::vector<ItemPopupStatus>{ItemPopupStatus::FAILED}
                                                : std::vector<ItemPopupStatus>{});
    }
    EXPECT_TRUE(characters.empty());
    EXPECT_TRUE(used.empty());
}

} // namespace
