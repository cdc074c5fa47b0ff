// The item operations of the battle facade against the development server's
// battle peer: the refusals on the client that send nothing, the casts that
// come before a use, the hacking device, what a use, take, drop or craft
// reply changes, the item popup's answer on every path, and the failure
// tags. The session, the HUD with its inventory ring, the item popup, the
// remembered items, the casting bar and the effect layer are real.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/Ingame_MakeItem.h"
#include "battle/connection/records/ItemPopupStatus.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/InventoryRotate.h"
#include "battle/session/panels/Ingame_RememberBox.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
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
#include "platform/ui/Label.h"
#include "tests/battle/EffectLayerScene.h"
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
using IngameStatus = GameContext::IngameStatus;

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
    Gun = 102101,
    Bow = 102201,
};

// The skill ids of the food debuffs and the team's hacking skill.
constexpr int HealthFoodDebuff = 10008, StaminaFoodDebuff = 10009, DrinkDebuff = 10010, TeamHackingSkill = 1511;

// skillId 0 stands for an item without a skill. The other columns keep ItemData's defaults; the
// weapon type isn't a parameter here, so SetUp sets it afterwards for the gun and the bow.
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

// Looks the row up through a FieldItem that exists only for this call. SetUp must have filled the
// item table first.
const ItemData* Item(int code) {
    FieldItem item;
    item.item = code;
    return item.GetItemData();
}

// The item code says what kind of item it is, fieldItemCode which single item is meant; the
// requests for a use or a take carry the latter.
FieldItem FieldItemOf(int code, const std::string& fieldItemCode) {
    FieldItem item;
    item.item = code;
    item.fieldItemCode = fieldItemCode;
    return item;
}

// A skill context of the player that is cooling down.
class ItemActionsCoolingSkill : public CharacterSkillContext {
public:
    using CharacterSkillContext::CharacterSkillContext;
    // Refuses every check, which stands in for a cooldown that doesn't run out.
    bool CheckEnable(const BattleUserInfo*) override { return false; }
};

// Each test loads a scenario into the peer, calls the facade and then reads the outcome from
// several sides: the requests the peer received, the state of the real panels and session, and the
// lines and events collected here. `Answered` is given the running total of requests in a test,
// not the number since the last call.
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
        // Index 3 is the Trinket's row, so the order of the list above matters. The two values are
        // what lengthens loading in the cast test: 1.0 + 0.5 = 1.5 s for bullets and 1.0 + 0.25 =
        // 1.25 s for arrows.
        model.items[3].properties = {{static_cast<ItemBaseAbility>(6016), 0.5f},
                                     {static_cast<ItemBaseAbility>(6015), 0.25f}};
        for (const auto& [code, type] : {std::pair{Gun, ZuE_WEAPON_TYPE::GUN}, std::pair{Bow, ZuE_WEAPON_TYPE::BOW}}) {
            model.items.push_back(Row(code, ItemType::WEAPON));
            model.items.back().weaponType = type;
        }
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));

        SkillDB::Model skills;
        // One row for each skill the tests use by these ids, with nothing but the ids filled in. A
        // test that sets a skill table of its own replaces this one whole.
        for (int id : {HealthFoodDebuff, StaminaFoodDebuff, DrinkDebuff, TeamHackingSkill}) {
            SkillData skill;
            skill.id = skill.skillId = id;
            skills.skillData.push_back(skill);
        }
        GameDB::set_skill(std::make_shared<SkillDB>(std::move(skills)));

        session = StartSession();
        session->game->gameStatus = IngameStatus::Idle;
        // The bag's limit and the HUD's number of slots come from the same constant, so each item
        // the bag can hold has a slot.
        session->player->inventory->capacity = Ingame_Basic::maxInventoryCount;
        // A null item is recorded with code 0. The subscription names the test object as its owner
        // and writes into its members.
        session->eventManager->OnUseItem.Subscribe(this, [this](const ItemData* item, float health, float stamina) {
            used.push_back({item ? item->code : 0, health, stamina});
        });
        session->eventManager->OnActionLog.Subscribe(
            this, [this](AllLogType, const std::string& text, const std::string&) { sessionLog.push_back(text); });
        pf::SceneObject* hudRoot = pf::SceneObject::Create("Ingame_Basic");
        Ingame_Basic::BuildTemplate(*hudRoot);
        hud = hudRoot->GetComponent<Ingame_Basic>();
        hud->initInventoryItems(Ingame_Basic::maxInventoryCount);
        pf::SceneObject* popupRoot = pf::SceneObject::Create("Ingame_ItemPopup");
        Ingame_ItemPopup::BuildTemplate(*popupRoot);
        popup = popupRoot->GetComponent<Ingame_ItemPopup>();
        Ingame_RememberBox::BuildTemplate(*pf::SceneObject::Create("Ingame_RememberBox"));
        pf::SceneObject* overlay = pf::SceneObject::Create("CastingUI");
        CastingUI::BuildTemplate(*overlay);
        casting = overlay->AddComponent<CastingUI>();
        effects = fxtest::BuildEffectLayer();
        engine.Step(0.016f);
        // The bag as the HUD shows it: an item's slot is its place here.
        Hold({FieldItemOf(Material, "fi-m"), FieldItemOf(HealthFood, "fi-h"), FieldItemOf(StaminaFood, "fi-s"),
              FieldItemOf(RareWeapon, "fi-new")});
    }
    void TearDown() override {
        // The session goes first, while the tables it worked with are still set. The texts are
        // cleared because a test may add its own, and the base class finishes last.
        if (Ingame::inst()) Ingame::Destroy();
        GameDB::set_skill(nullptr);
        LocalizationDB::localData.clear();
        FacadeActionFixture::TearDown();
    }

    struct Use {
        int code;
        float health, stamina;
        bool operator==(const Use&) const = default;
    };

    // The popup waits for its request's answer, as after a tap on one of its
    // buttons: a success leaves it SUCCESS, a failure OPENED (usable again),
    // no answer CALL.
    void Calling() const {
        // CALL is entered from OPENED, so a status left by an earlier request is put back first.
        if (popup->GetItemPopUpStatus() != ItemPopupStatus::OPENED) popup->SetItemPopUpStatus(ItemPopupStatus::OPENED);
        popup->SetItemPopUpStatus(ItemPopupStatus::CALL);
    }
    ItemPopupStatus PopupStatus() const { return popup->GetItemPopUpStatus(); }
    // Changes the bag and redraws the HUD by hand, since no server reply is involved. After SetUp
    // the slots are 0 material, 1 health food, 2 stamina food and 3 rare weapon; the checks of the
    // ring's slot go by these places.
    void Hold(std::vector<FieldItem> items) const {
        session->player->inventory->FieldItems = std::move(items);
        hud->UpdateInventory(*session->player->inventory);
    }
    void Suffer(int skillId) const { session->player->UpdateEffectContext({skillId, 1, 1, 10.f, true}); }
    void Wear(ItemType slot, int code) const { session->player->equipments->AddEquipItem(slot, code); }
    // The ring turns over several frames, so a use right after the change would meet it half way.
    // The wait ends with the turn and gives up after 60 frames, 1.2 s.
    void TurnRing(InventoryRotate::InventoryType type) {
        InventoryRotate& ring = *InventoryRotate::Instance();
        ring.ChangeInventoryType(type);
        for (int frame = 0; frame < 60 && ring.p_isChangingType(); ++frame) engine.Step(0.02f);
    }
    // The action-log lines but the ring's own (its shakes and its turns).
    std::vector<std::string> FacadeLines() const {
        // Filters `actionLog`, while RingShakes reads `sessionLog`. The ring writes to the action
        // log too, so without the filter its lines would upset the exact comparisons of the
        // facade's own.
        std::vector<std::string> lines;
        for (const std::string& line : actionLog)
            if (!line.starts_with("[DD5817FF]") && !line.starts_with("change_inven/")) lines.push_back(line);
        return lines;
    }
    // The action-log lines of the ring's shakes.
    std::vector<std::string> RingShakes() const {
        std::vector<std::string> shakes;
        for (const std::string& line : sessionLog)
            if (line.starts_with("[DD5817FF]")) shakes.push_back(line);
        return shakes;
    }
    int SlotInView() const { return InventoryRotate::Instance()->p_slotInView(); }
    int Remembered() const {
        int shown = 0;
        for (int i = 0; i < Ingame_RememberBox::SLOT_MAX_COUNT; ++i)
            shown += Ingame_RememberBox::inst()->p_box(i).fieldItem ? 1 : 0;
        return shown;
    }
    ItemGrade SparkleGrade() const { return effects->FindItem->playedGrade; }
    // The field item codes of the uses the peer received.
    std::vector<std::string> UsesSent() const {
        // In order of arrival. A cast that is broken off sends a request as well, so anything but
        // a use is passed over by its method name.
        std::vector<std::string> codes;
        for (const nlohmann::json& request : Received())
            if (request["mtd"] == "useInventoryItem") codes.push_back(request["prm"]["fieldItemCode"]);
        return codes;
    }
    // Lets the running cast's time run out.
    void RunOutCast() {
        // At most 50 frames of 0.1 s, 5 s in all, which covers the longest cast here, 3 s. With no
        // cast running it returns at once.
        for (int frame = 0; frame < 50 && casting->p_isStart(); ++frame) engine.Step(0.1f);
    }

    Ingame* session = nullptr;
    Ingame_Basic* hud = nullptr;
    Ingame_ItemPopup* popup = nullptr;
    CastingUI* casting = nullptr;
    EffectManager* effects = nullptr;
    std::vector<std::string> sessionLog;
    std::vector<Use> used;
};

// The rows don't take back the debuffs, the weapon or the skill context they set, so later rows
// run with what earlier ones left. A new row has to be placed with that in mind.
TEST_F(ItemActionsTest, RefusalsOnTheClientSendNothingAndTellThePlayer) {
    Play(Scenario("item-actions"));
    popup->openPopup();
    // The popup fades in; waiting for full alpha means that the title is read, and later shaken,
    // on a popup that is fully open.
    ASSERT_TRUE(StepUntil([&] { return popup->IsOpened() && popup->getAlpha() == 1.f; }));
    const std::string title = popup->p_title()->Text();
    struct Row {
        const char* name;
        std::function<void()> act;
        // The three places where a refusal can show up. An empty one isn't ignored: the row then
        // checks that this place stayed quiet.
        std::optional<std::string> popupShake, inventoryShake, logLine;
    };
    const std::vector<Row> rows = {
        {"no item data", [&] { facade->UseMyItem(nullptr, "fi-1"); }, "통신에러발생", {}, {}},
        {"health food under its debuff, normal view",
         [&] {
             Suffer(HealthFoodDebuff);
             facade->UseMyItem(Item(HealthFood), "fi-1");
         },
         "아직 사용할 수 없어",
         {},
         {}},
        {"health food under its debuff, quick view",
         [&] {
             // The ring's view decides where the same refusal appears: on the popup in the normal
             // view, as a shake of the ring in the quick view. The row turns back so that the rest
             // run in the normal view.
             TurnRing(InventoryRotate::InventoryType::Quick);
             facade->UseMyItem(Item(HealthFood), "fi-1");
             TurnRing(InventoryRotate::InventoryType::Normal);
         },
         {},
         "[DD5817FF]log/potion_cooltime[-]",
         {}},
        {"stamina food under its debuff",
         [&] {
             Suffer(StaminaFoodDebuff);
             facade->UseMyItem(Item(StaminaFood), "fi-2");
         },
         "아직 사용할 수 없어",
         {},
         {}},
        {"bullets in a bow",
         [&] {
             Wear(ItemType::WEAPON, Bow);
             facade->UseMyItem(Item(Bullets), "fi-3");
         },
         "아직 사용할 수 없어",
         {},
         {}},
        {"arrows in a gun",
         [&] {
             Wear(ItemType::WEAPON, Gun);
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
             // The mode is changed for this row alone and set back before it ends; the cooling
             // context stays in the player's list.
             mode = 40;
             SkillData row;
             row.id = row.skillId = TeamHackingSkill;
             session->player->characterSkillContextList.push_back(
                 std::make_unique<ItemActionsCoolingSkill>(row, *session->player));
             facade->UseMyItem(Item(HackingDevice), "fi-5");
             mode = 20;
         },
         {},
         {},
         "쿨타임 중에는 사용할 수 없습니다"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calling();
        // A shake leaves its text in the title, so the title is put back before each row;
        // otherwise a row without a popup shake would see the text of an earlier one.
        popup->p_title()->SetText(title);
        sessionLog.clear();
        actionLog.clear();
        row.act();
        if (row.popupShake) {
            EXPECT_EQ(PopupStatus(), ItemPopupStatus::OPENED) << "failed: the popup is usable again";
            EXPECT_EQ(popup->p_title()->Text(), "[DD5817FF]" + *row.popupShake + "[-]") << "the popup shakes";
        } else {
            EXPECT_EQ(popup->p_title()->Text(), title);
        }
        EXPECT_EQ(RingShakes(),
                  row.inventoryShake ? std::vector<std::string>{*row.inventoryShake} : std::vector<std::string>{});
        EXPECT_EQ(FacadeLines(), row.logLine ? std::vector<std::string>{*row.logLine} : std::vector<std::string>{});
    }
    // Missing items, a start item outside the prison camp and no supply code.
    facade->GetItemInFoundItems(nullptr);
    facade->GetFindItem(nullptr);
    facade->GetSupplyItem(nullptr);
    facade->DownloadTeamItem(nullptr);
    facade->DropMyItem(nullptr);
    facade->UploadTeamItem(nullptr);
    // With this area ChangeStartItem refuses, and RequestSupply refuses a code of 0. Both leave a
    // line in the log, which the checks below use to see that each call got as far as its refusal.
    area = 5;
    facade->ChangeStartItem(Trinket, {});
    facade->RequestSupply(0, 1, {});
    EXPECT_NE(hud->GetSelectItem(Material), nullptr) << "no slot left the HUD";
    EXPECT_TRUE(Logged("Curren Field Type || 5"));
    EXPECT_TRUE(Logged("code is Zero"));
    EXPECT_FALSE(casting->GetRestStatus(false)) << "nothing is cast";
    // Stands last so that it covers the rows and the single calls alike.
    EXPECT_TRUE(NothingSentBefore());
}

// Two of the three food debuffs are active and the stamina food still goes out, at once and
// without a cast. The one that blocks it is StaminaFoodDebuff, as the refusal rows show.
TEST_F(ItemActionsTest, DebuffsBlockOnlyTheFoodTheyBelongTo) {
    Play(Scenario("item-actions"));
    // A drink's and a health food's debuff, not a plain stamina food's.
    Suffer(DrinkDebuff);
    Suffer(HealthFoodDebuff);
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
        int weapon; // 0: bare hands
        int trinket;
        CastingType type;
        float seconds;
    };
    const std::vector<Row> rows = {
        {"special item of skill 5072", LongSpecial, 0, 0, CastingType::USE_ITEM_SKILL, 3.0f},
        {"special item of skill 5028", ShortSpecial, 0, 0, CastingType::USE_ITEM_SKILL, 1.0f},
        {"special item of another skill", OtherSpecial, 0, 0, CastingType::USE_ITEM_SKILL, 2.0f},
        {"trap", Trap, 0, 0, CastingType::TRAP, 1.0f},
        {"bullets in a gun", Bullets, Gun, 0, CastingType::BULLET_LOAD, 1.0f},
        {"bullets in a gun with the trinket", Bullets, Gun, Trinket, CastingType::BULLET_LOAD, 1.5f},
        {"arrows in a bow", Arrows, Bow, 0, CastingType::ARROW_LOAD, 1.0f},
        {"arrows in a bow with the trinket", Arrows, Bow, Trinket, CastingType::ARROW_LOAD, 1.25f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Equipment stays on from row to row, so both slots are emptied first; without that the
        // trinket of the bullet row would lengthen the plain arrow row after it from 1.0 to 1.25
        // s.
        session->player->equipments->RemoveEquipItem(static_cast<int>(ItemType::WEAPON));
        session->player->equipments->RemoveEquipItem(static_cast<int>(ItemType::TRINKET));
        if (row.weapon) Wear(ItemType::WEAPON, row.weapon);
        if (row.trinket) Wear(ItemType::TRINKET, row.trinket);
        popup->openPopup();
        facade->UseMyItem(Item(row.code), "fi-cast");
        EXPECT_EQ(casting->getCastingType(), row.type);
        EXPECT_FLOAT_EQ(casting->p_needTime(), row.seconds);
        EXPECT_FALSE(popup->IsOpened()) << "the popup closes for the cast";
    }
    // Each item ends the cast before it first; the bar's close tells the
    // server of each ended cast, and nothing else goes before a cast has ended.
    facade->TargetingEnemy("Sentinel");
    // Eight rows start eight casts; seven are ended by the next one and give a suspendRest each.
    // With targetingEnemy as the closing request that makes 8, the same as rows.size(). The eighth
    // cast is still running and has sent nothing.
    ASSERT_TRUE(Answered(rows.size()));
    std::vector<std::string> methods;
    for (const nlohmann::json& request : Received()) methods.push_back(request["mtd"]);
    std::vector<std::string> expected(rows.size() - 1, "suspendRest");
    expected.push_back("targetingEnemy");
    EXPECT_EQ(methods, expected);

    session->game->gameStatus = IngameStatus::FieldCasting;
    // Finishes the last row's cast. Of the eight uses asked for, one is sent, since the casts that
    // were broken off never send theirs.
    RunOutCast();
    EXPECT_EQ(session->game->gameStatus, IngameStatus::Idle);
    ASSERT_TRUE(StepUntil([&] { return UsesSent().size() == 1; }));
    EXPECT_EQ(UsesSent()[0], "fi-cast");

    // The end of a cast turns FieldCasting into Idle but must not touch a battle that is going on.
    session->game->gameStatus = IngameStatus::Battle; // left alone
    facade->UseMyItem(Item(Trap), "fi-trap");
    RunOutCast();
    EXPECT_EQ(session->game->gameStatus, IngameStatus::Battle);
    ASSERT_TRUE(StepUntil([&] { return UsesSent().size() == 2; }));
    EXPECT_EQ(UsesSent()[1], "fi-trap");
}

// The order is check, cast, use: the popup gets its SUCCESS from the check's reply, before the bar
// has run, and the use is the second request, sent when the 2 s are over.
TEST_F(ItemActionsTest, TheHackingDeviceAsksTheServerFirstThenCastsTwoSeconds) {
    Play(Scenario("item-actions"));
    Calling();
    ShowCollider();
    facade->UseMyItem(Item(HackingDevice), "fi-hack");
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Received()[0]["mtd"], "checkHackingStatus");
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::SUCCESS);
    EXPECT_TRUE(ColliderClosed());
    EXPECT_EQ(session->game->gameStatus, IngameStatus::FieldCasting) << "while the bar runs";
    EXPECT_EQ(casting->getCastingType(), CastingType::USE_ITEM_SKILL);
    EXPECT_FLOAT_EQ(casting->p_needTime(), 2.0f);
    RunOutCast();
    EXPECT_EQ(session->game->gameStatus, IngameStatus::Idle);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Received()[1]["mtd"], "useInventoryItem");

    // With the hacking panel open but idle the device goes on as the special item it is.
    Calling();
    // An open panel alone isn't a running hack, so the device isn't turned away as in the refusal
    // test. The cast starts during the call, with no reply awaited, and the popup is released as
    // failed at the same time.
    IngameUIManager::Instance()->panelHacking()->open();
    ASSERT_TRUE(IngameUIManager::Instance()->IsHackingOpened());
    facade->UseMyItem(Item(HackingDevice), "fi-hack");
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::OPENED) << "failed: the popup is usable again";
    EXPECT_EQ(casting->getCastingType(), CastingType::USE_ITEM_SKILL);
    EXPECT_FLOAT_EQ(casting->p_needTime(), 2.0f);
    EXPECT_TRUE(casting->p_isStart());
}

TEST_F(ItemActionsTest, AUseReplyIsAppliedAndTellsWhatTheItemDid) {
    // A key without an entry comes out as the key itself, which is why lines such as
    // "useitem/use_food" are expected below.
    LocalizationDB::localData.Set("useitem/strengthen_SUCCEED", "{0} on {1}: +{2}");
    LocalizationDB::localData.Set("use_item_skill/5072", "a long skill");
    auto scenario = Scenario("item-actions");
    nlohmann::json plain = scenario["methods"]["useInventoryItem"];
    nlohmann::json weak = plain, strong = plain;
    // The amount decides whether a line is written: 0.4 is below 1 and gives none, while 2.7 is
    // cut down to +2 and not rounded to 3.
    weak["rst"]["weaponEnhanceResult"] = 2;
    weak["rst"]["enhanceAmount"] = 0.4;
    strong["rst"]["weaponEnhanceResult"] = 2;
    strong["rst"]["enhanceAmount"] = 2.7;
    strong["rst"]["me"]["eqp"] = {{"itc", 1}, {"eqp", {{"8", {{"fin", "fi-w"}, {"itm", CommonWeapon}}}}}};
    // The replies are handed out one per call, so the five uses below must keep this order: the
    // second gets the weak one and the third the strong one.
    scenario["methods"]["useInventoryItem"] = nlohmann::json::array({plain, weak, strong, plain, plain});
    Play(scenario);

    const FieldItem held = FieldItemOf(HealthFood, "fi-1");
    // Puts the item into the popup's hand, so that its removal after the reply can be seen.
    popup->SetItemBasic(&held, true);
    Calling();
    ShowCollider();
    facade->UseMyItem(Item(HealthFood), "fi-1");
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::SUCCESS);
    EXPECT_TRUE(ColliderClosed());
    EXPECT_FALSE(popup->p_handOneItem()) << "the used item leaves the popup's hand";
    EXPECT_EQ(characters.size(), 1u);
    EXPECT_EQ(used, (std::vector<Use>{{HealthFood, 30, 5}}));
    EXPECT_EQ(FacadeLines(), std::vector<std::string>{"useitem/use_food"});

    actionLog.clear();
    // RequestUseItem sends at once, while UseMyItem would cast first for a special item. That is
    // why the two special items further down need no RunOutCast.
    facade->RequestUseItem(Item(Material), "fi-2");
    ASSERT_TRUE(Answered(2));
    EXPECT_TRUE(FacadeLines().empty()) << "an enhancement below 1 writes nothing";
    facade->RequestUseItem(Item(Material), "fi-3");
    ASSERT_TRUE(Answered(3));
    ASSERT_EQ(FacadeLines().size(), 1u);
    EXPECT_NE(FacadeLines()[0].find(": +2"), std::string::npos) << FacadeLines()[0];

    actionLog.clear();
    facade->RequestUseItem(Item(OtherSpecial), "fi-4");
    facade->RequestUseItem(Item(LongSpecial), "fi-5");
    ASSERT_TRUE(Answered(5));
    // Each use writes its own line; of the skills only 5072 adds one, 5100 none.
    EXPECT_EQ(FacadeLines(), (std::vector<std::string>{"useitem/use_drink", "a long skill", "useitem/use_drink"}));
    EXPECT_EQ(used.size(), 5u) << "every use raises the item-use event";
}

TEST_F(ItemActionsTest, ATrapSetByACharacterWithAUseItemSkillRaisesNoItemUseEvent) {
    // This table takes the place of SetUp's, so the debuff rows aren't there in this test. The
    // link to the trap has three parts: the reply's character has class 1, class 1 has skill 7001,
    // and that skill is of the kind UseItem.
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

    Calling();
    facade->RequestUseItem(Item(Trap), "fi-trap");
    // The same character uses a food right after, which does raise the event. This shows that it
    // is the trap that is left out, not the character's uses in general.
    facade->RequestUseItem(Item(HealthFood), "fi-food");
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::SUCCESS);
    EXPECT_EQ(used, (std::vector<Use>{{HealthFood, 30, 5}})) << "only the trap's sound, no event for the trap";
}

TEST_F(ItemActionsTest, TakingFoundItemsKeepsThePopupOpenWhileItemsRemainInItsHand) {
    Play(Scenario("item-actions"));
    const FieldItem first = FieldItemOf(HealthFood, "fi-a");
    const FieldItem last = FieldItemOf(StaminaFood, "fi-b");
    popup->SetItems({first, last}, false);
    Calling();
    ShowCollider();
    facade->GetItemInFoundItems(&first);
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Received()[0]["mtd"], "takeFieldItem");
    EXPECT_EQ(Received()[0]["prm"]["fieldItemCode"], "fi-a");
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::OPENED) << "taken, and open for the next take";
    ASSERT_EQ(popup->p_handItems().size(), 1u);
    EXPECT_EQ(popup->p_handItems()[0].fieldItemCode, "fi-b");
    EXPECT_FALSE(ColliderClosed());
    // SetUp's bag has its health food at place 1, under another field item code than the one taken
    // here, "fi-h" against "fi-a".
    EXPECT_EQ(SlotInView(), 1) << "the ring turns to the bag's health food";
    EXPECT_EQ(Remembered(), 1);

    // The second take empties the hand, and that changes the outcome: SUCCESS instead of OPENED,
    // and the collider is closed.
    Calling();
    ShowCollider();
    facade->GetItemInFoundItems(&last);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::SUCCESS);
    EXPECT_TRUE(popup->IsEmptyHandItems());
    EXPECT_TRUE(ColliderClosed());
}

TEST_F(ItemActionsTest, AFailedDropPutsTheSlotBackAndASuccessfulOneDoesNot) {
    auto scenario = Scenario("item-actions");
    // The first drop is refused and the second gets the scenario's normal reply, so both outcomes
    // are seen on the same item.
    scenario["methods"]["discardInventoryItem"] = nlohmann::json::array(
        {{{"cod", 4999}, {"msg", "refused"}}, scenario["methods"]["discardInventoryItem"]});
    Play(scenario);
    const FieldItem item = FieldItemOf(Material, "fi-m");
    Calling();
    facade->DropMyItem(&item);
    // The HUD doesn't wait for the server: the slot is taken out when the drop is called and drawn
    // again when the server refuses. The check therefore has to stand before Answered.
    EXPECT_EQ(hud->GetSelectItem(Material), nullptr) << "the slot leaves at once";
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::OPENED) << "failed: the popup is usable again";
    EXPECT_NE(hud->GetSelectItem(Material), nullptr) << "the slot is back";
    EXPECT_TRUE(Logged("DropMyItem_refused"));

    Calling();
    facade->DropMyItem(&item);
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::SUCCESS);
    EXPECT_EQ(hud->GetSelectItem(Material), nullptr) << "no redraw after a drop the server took";
}

TEST_F(ItemActionsTest, ATakeStillPendingWhenTheConnectionDropsLeavesThePopupFailedNotCalling) {
    auto scenario = Scenario("item-actions");
    scenario["methods"]["takeFieldItem"] = {{"silent", true}};
    Play(scenario);
    const FieldItem item = FieldItemOf(HealthFood, "fi-a");
    Calling();
    facade->GetFindItem(&item);
    // The take must have reached the peer before the connection breaks, so that it is pending at
    // that moment. No reply can be waited for, since the method is silent.
    ASSERT_TRUE(peer.WaitForRequests(1));
    ASSERT_TRUE(peer.Drop({{"abort", true}}));
    // Stops at the first status after CALL, and the next line checks which one it is.
    EXPECT_TRUE(StepUntil([&] { return PopupStatus() != ItemPopupStatus::CALL; }));
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::OPENED) << "failed: the popup is usable again";
}

TEST_F(ItemActionsTest, CraftingOpensThePopupOnTheCraftedItemAndARareWeaponEarnsTheBonusLine) {
    Play(Scenario("item-actions"));
    Ingame_MakeItem* crafting = OpenPanel<Ingame_MakeItem>("Ingame_MakeItem");

    facade->MixMyItem(Material, Material, RareWeapon);
    ASSERT_TRUE(Answered(1));
    const nlohmann::json prm = Received()[0]["prm"];
    EXPECT_EQ(prm["materialItemCodeA"], Material);
    EXPECT_EQ(prm["materialItemCodeB"], Material);
    EXPECT_EQ(prm["targetItemCode"], RareWeapon);
    // The panel may still be fading or already be closed when the reply has been handled; both
    // count.
    EXPECT_TRUE(crafting->IsFading() || !crafting->IsOpened()) << "the crafting panel closes";
    ASSERT_NE(popup->p_itemData(), nullptr);
    EXPECT_EQ(popup->p_itemData()->code, RareWeapon) << "the popup shows the crafted item from the bag";
    ASSERT_TRUE(popup->p_handOneItem());
    EXPECT_EQ(popup->p_handOneItem()->fieldItemCode, "fi-new");
    EXPECT_EQ(PopupStatus(), ItemPopupStatus::OPENED);
    EXPECT_TRUE(popup->IsOpened());
    // The whole log is compared here, not FacadeLines, so the bonus must be the only line written.
    EXPECT_EQ(actionLog, std::vector<std::string>{"무기 제작 보너스"});
    EXPECT_EQ(SparkleGrade(), ItemGrade::RARE);
    EXPECT_EQ(SlotInView(), 3) << "the ring turns to the crafted item's slot";
    EXPECT_EQ(characters.size(), 2u) << "applied, then the reply's character once more";

    // Cleared first because the rare weapon's line is still in the log. Answered(3) below counts
    // the craft above as well.
    actionLog.clear();
    facade->MixMyItem(Material, Material, CommonWeapon);
    facade->MixMyItem(Material, Material, Material);
    ASSERT_TRUE(Answered(3));
    EXPECT_TRUE(actionLog.empty()) << "neither a common weapon nor a material earns the line";
}

TEST_F(ItemActionsTest, StartingChoicesSendTheirValuesAndCallBack) {
    // Filled beforehand, so that an empty list at the end shows that a reply's grades took its
    // place.
    session->player->fieldCharacter->weaponVeteranGrades.emplace(1);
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
    const auto& grades = session->player->fieldCharacter->weaponVeteranGrades;
    ASSERT_TRUE(grades);
    EXPECT_TRUE(grades->empty()) << "the player takes the reply's weapon grades";
    // One character per reply: each of the three choices applies the one it gets back.
    EXPECT_EQ(characters.size(), 3u);
}

TEST_F(ItemActionsTest, ASupplyAnswersOnlyWithAResultForALivingPlayer) {
    auto scenario = Scenario("item-actions");
    nlohmann::json alive = scenario["methods"]["takeInGameSuppliesItem"], dead = alive;
    // The dead player's reply differs from the good one in this flag alone, so only the flag can
    // keep it from the callback.
    dead["rst"]["me"]["ded"] = true;
    scenario["methods"]["takeInGameSuppliesItem"] = nlohmann::json::array(
        {alive, dead, {{"cod", 4999}, {"msg", "refused"}}});
    Play(scenario);
    std::vector<std::shared_ptr<RequestSupplyResult>> answers;
    const auto callback = [&](std::shared_ptr<RequestSupplyResult> result) { answers.push_back(std::move(result)); };
    facade->RequestSupply(7, 2, callback);
    facade->RequestSupply(7, 3, callback);
    facade->RequestSupply(7, 4, callback);
    // All three are answered, yet one result and one character come through: the dead player's
    // reply isn't applied, and the refused one has no result to hand over.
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
    // Thirteen rows share twelve methods, because GetItemInFoundItems and GetFindItem both send
    // takeFieldItem.
    for (const char* method : {"takeFieldItem", "takeSupplyItem", "downloadTeamItem", "abandonFieldItem",
                               "useInventoryItem", "checkHackingStatus", "unequip", "changeStartWeapon",
                               "changeStartItem", "takeStartEquip", "uploadTeamItem", "makeNewItem"})
        Refuse(scenario, method);
    Play(scenario);
    const FieldItem item = FieldItemOf(Material, "fi-x");
    struct Row {
        std::function<void()> act;
        const char* tag;
        // True means the popup is told of the failure and goes back to OPENED; false means it
        // isn't told and stays in the CALL that Calling set.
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
        Calling();
        rows[i].act();
        // One request per row, so the total after row i is i + 1; a row that sent nothing would
        // stop the test here.
        ASSERT_TRUE(Answered(i + 1));
        // The logged line is the row's tag, an underscore and the message of the refusal.
        EXPECT_TRUE(Logged(std::string(rows[i].tag) + "_refused"));
        EXPECT_EQ(PopupStatus(), rows[i].popupFailed ? ItemPopupStatus::OPENED : ItemPopupStatus::CALL)
            << "a failure the popup hears leaves it usable again";
    }
    // Checked once over all rows: a refused request applies no character and raises no use event.
    EXPECT_TRUE(characters.empty());
    EXPECT_TRUE(used.empty());
}

} // namespace
