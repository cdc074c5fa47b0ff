// The unit info popup in the expedition scene as the game builds it (the
// screen root finds the popup and makes the equipped item popup from its
// template), on the scene's real bus: opening after 0.1 s, the equipment
// slots, the mastery area and tooltip, skill selection with the back key,
// the worn item's route, the dismissal during preparation; then the equipped
// item popup and the higher-rank item entry.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "core/app/ZuEventManager.h"
#include "core/app/ZuSceneManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ExpeditionCardDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "expedition/explore/ExpeditionExploreRegistration.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/SkinCameraRenderer.h"
#include "expedition/explore/scene/ZuUIP_MsgUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_ItemPopup_TopItem.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardDetailUI.h"
#include "expedition/screens/team/ZuUIP_InfoPopup_SkillCardItem.h"
#include "expedition/screens/team/ZuUIP_TeamUI_InfoPopup.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ExpeditionSceneBuild.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvEUnitKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/PvECharacterFixture.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace dwtest {
namespace {

using Duskwarden::Model::FieldItem;
using Duskwarden::PvE::ZuE_MASTERY_RANK_TYPE;
using Duskwarden::PvE::ZuE_MASTERY_TYPE;
using Duskwarden::PvE::ZuPvE_MasteryTypeExtension;
using Duskwarden::PvE::ZuUIP_InfoPopup_SkillCardDetailUI;
using Duskwarden::PvE::ZuUIP_ItemPopup_TopItem;
using Duskwarden::PvE::ZuUIP_MsgUI;
using Duskwarden::PvE::ZuUIP_SceneUI;
using Duskwarden::PvE::ZuUIP_TeamUI_InfoPopup;
using Duskwarden::PvE::ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp;
using Slot = ZuPvETeam::CharacterID;

// InstallItems makes a row for each of these codes in an item table of the fixture's own, so they
// need to differ only from one another.
constexpr std::int32_t kUnitInfoGun = 801;
constexpr std::int32_t kUnitInfoBlade = 802;
constexpr std::int32_t kUnitInfoHigher = 803;
constexpr std::int32_t kUnitInfoOther = 804;
constexpr std::int32_t kUnitInfoEvolution = 805;
// Both card ids are written out again in the card JSON in SetUp, so the two places must change
// together.
constexpr std::int32_t kUnitInfoPassiveCard = 14;
constexpr std::int32_t kUnitInfoCombatCard = 12;

// SetUp fills the tables, loads the expedition scene and takes both popups from its screen root.
// Tests then post bus events or tap widgets, step frames and read the result from the layout by
// path. Config, tables, texts and the scene list are shared by the whole process, so TearDown has
// to undo what SetUp changed.
class UnitInfoPopupTest : public ::testing::Test {
protected:
    // The scene's place in the build list. TearDown goes back to scene 0, so this must be another
    // number.
    static constexpr int kPvE = 8;
    // Seconds per frame. The popup's delay of 0.1 s is therefore 5 frames.
    static constexpr float kStep = 0.02f;

    void SetUp() override {
        StartInEmptyScene();
        pf::Time::SetFixedDeltaTime(kStep);
        // The player's own setting is kept and put back in TearDown. It is off by default here, so
        // that the popup draws the still portrait that Portrait() reads.
        wasLive2D = ZuUserConfig::Instance().p_isPVELive2D();
        ZuUserConfig::Instance().SetPVELive2DOption(false);
        // Warnings are caught from here on, the scene's loading included. The view captures this
        // fixture, so it has to be reset before the fixture goes.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Warning) warnings.emplace_back(text);
        });
        // This only registers the builder. It runs at LoadScene, by which time the tables, texts
        // and templates below must be in place.
        pf::SceneManager::RegisterScene(kPvE, "PvE", [](pf::Scene& scene) {
            // The screens' own parts, without the least layout.
            BuildExpeditionSceneWith(scene, {.screenRoot = true, .layout = false, .screenParts = true});
        });
        InstallUnitTables();
        // Two cards are enough: 12, which the units carry as their combat card, and 14, which the
        // skill test adds as a passive one.
        GameDB::set_expeditionCard(std::make_shared<ExpeditionCardDB>(pf::FromJson<ExpeditionCardDB::Model>(
            R"({"expeditionCard":[{"cid":12,"ctp":12},{"cid":14,"ctp":11}]})")));
        InstallItems();
        // Known texts let the tests compare whole labels. "{0}" is filled with the unit's class
        // name.
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"PVE_STATUS_POPUP_TITLE_01", "{0} status"},
                 {"PVE_READY_PURGE_POPUP_DESC", "Dismiss {0}?"},
                 {"기본공격력", "ATK"},
                 {"명중률", "HIT"},
                 {"머리 방어구", "Head"},
                 {"무기", "Weapon"}})
            LocalizationDB::localData[key] = text;
        // Templates and component registrations come before the load, because the scene and its
        // screen root build their parts from them.
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterExpeditionExplore();
        RegisterExpeditionScreens();
        pf::SceneManager::LoadScene(kPvE);
        // The scene comes up with this frame; only then is there a game manager to read.
        Frame();
        run = ZuPvEScene::p_sGameManager();
        ASSERT_NE(run, nullptr);
        // No player signs in here, so the scene leaves its screen root to us.
        pf::SceneObject* sceneUI = pf::SceneObject::Find(std::string("PvEScene/") + ZuUIP_SceneUI::OBJECT_NAME);
        ASSERT_NE(sceneUI, nullptr);
        // The two popups below can be asked for only after this call, since it finds the one and
        // makes the other.
        sceneUI->GetComponent<ZuUIP_SceneUI>()->Initialize();
        popup = dynamic_cast<ZuUIP_TeamUI_InfoPopup*>(ZuUIP_SceneUI::p_teamUIInfoPopup());
        ASSERT_NE(popup, nullptr) << "the screen root finds the popup the scene was built with";
        itemPopup = dynamic_cast<ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp*>(ZuUIP_SceneUI::p_teamUIInfoItemDetailPopup());
        ASSERT_NE(itemPopup, nullptr) << "made from its template";

        run->myTeam = std::make_shared<ZuPvETeam>();
        run->myTeam->SetTeam(true);
        // Three separate units of the same class and grade, so tests tell them apart by object and
        // not by their values.
        for (Slot slot : {Slot::FIRST, Slot::SECOND, Slot::THIRD}) run->myTeam->AddCharacter(slot, Unit(1, 201));
        // The fixture listens in place of these three screens, to see what the popup sends them.
        for (SearchObj id : {SearchObj::PREPARATION_UI, SearchObj::PREPARATION_TEAM_UI, SearchObj::SKIN_CAMERA_UI}) {
            inboxes.push_back(std::make_unique<SearchInbox>(id, received[id]));
            // The scene is given a plain pointer while `inboxes` owns the object, so each one must
            // be removed again before it is destroyed.
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }
    }

    void TearDown() override {
        // Receivers leave the scene first, then they are destroyed. The other order would leave
        // the scene with pointers to dead objects.
        for (auto& inbox : inboxes) ZuPvEScene::RemoveReceiver(inbox.get());
        inboxes.clear();
        // The scene goes while its tables and texts are still set, so its parts don't meet an
        // empty table on their way out.
        pf::SceneManager::LoadScene(0);
        Frame();
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        LocalizationDB::localData.clear();
        GameDB::set_item(nullptr);
        GameDB::set_expeditionCard(nullptr);
        GameDB::set_expeditionUnit(nullptr);
        GameDB::set_expeditionMastery(nullptr);
        GameDB::set_levelExpTable(nullptr);
        ZuFirebase::ResetForTests();
        ZuSceneManager::Instance().Clear();
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
        ZuUserConfig::Instance().SetPVELive2DOption(wasLive2D);
    }

    // A gun (loading bullets) that is a material of a higher item, a blade,
    // the higher item and the recipe's other material.
    static void InstallItems() {
        using Duskwarden::Model::ItemBaseAbility;
        using Duskwarden::Model::MapType;
        ItemDB::Model model;
        ItemData gun = ItemRow(kUnitInfoGun, ItemType::WEAPON, {{ItemBaseAbility::ITEM_AP, 30}}, ZuE_WEAPON_TYPE::GUN);
        // With a loadable type and a capacity the gun depends on its loaded count: without bullets
        // it counts as a blunt weapon in the mastery test.
        gun.loadableType = Duskwarden::Model::LoadableType::BULLET;
        gun.loadingCapacity = 6;
        ItemData blade = ItemRow(kUnitInfoBlade, ItemType::WEAPON, {{ItemBaseAbility::ITEM_AP, 20}}, ZuE_WEAPON_TYPE::BLADE);
        ItemData higher = ItemRow(kUnitInfoHigher, ItemType::WEAPON, {{ItemBaseAbility::ITEM_AP, 50}}, ZuE_WEAPON_TYPE::GUN);
        // The higher item and its recipe are both marked for the expedition map.
        higher.mapTypeList = {MapType::EXPEDITION};
        ItemData other = ItemRow(kUnitInfoOther, ItemType::MATERIAL, {});
        ItemData evolution = ItemRow(kUnitInfoEvolution, ItemType::WEAPON,
                                     {{ItemBaseAbility::ITEM_AP, 10}, {ItemBaseAbility::ITEM_DP, 4}}, ZuE_WEAPON_TYPE::BLUNT);
        // An evolving item with attack and defence, which gives the popup two stat rows. The sub
        // type changes how its attack bonus is shown.
        evolution.itemSubTypeCode = static_cast<std::int32_t>(Duskwarden::Model::ItemSubType::EVOLUTION);
        model.items = {gun, blade, higher, other, evolution};
        // Gun and other material make the higher item. A unit with the gun alone holds just one of
        // the two, so the higher item is listed but can't be crafted.
        ItemCombinationData recipe;
        recipe.code = 1;
        recipe.augend = kUnitInfoGun;
        recipe.addend = kUnitInfoOther;
        recipe.result = kUnitInfoHigher;
        recipe.mapType = {MapType::EXPEDITION};
        model.itemCombination = {recipe};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(model)));
    }

    static std::shared_ptr<ZuPvECharacter> Unit(std::int32_t unitClass, std::int32_t grade) {
        // The found row is used at once, so the class and grade must exist in the unit tables.
        // Each call makes a new unit.
        return std::make_shared<ZuPvECharacter>(*GameDB::expeditionUnit()->Find(unitClass, grade), 0.f);
    }
    std::shared_ptr<ZuPvECharacter> Member(Slot slot) const { return run->myTeam->GetCharacter(slot); }
    static FieldItem Item(std::int32_t code, std::int32_t loaded = 0, std::int32_t skillBonus = 0) {
        FieldItem item;
        item.item = code;
        item.quantity = 1;
        item.loadingQuantity = loaded;
        // With no bonus the skill data stays unset, so the item is one without any skill and not
        // one with a bonus of 0.
        if (skillBonus != 0) {
            Duskwarden::Model::ZuPvEItemSkillData skill;
            skill.offenceAdd = skillBonus;
            item.set_p_pveItemSkillData(skill);
        }
        return item;
    }

    void Frame() { engine.Step(kStep); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Posts to the popup, then lets the bus deliver and the popup come up.
    void Open(const std::shared_ptr<ZuPvECharacter>& unit, ZuE_CARD_TYPE select = ZuE_CARD_TYPE::NONE) {
        // Without a card kind the popup is asked to open on the unit alone. With one, a different
        // event also carries the skill to select.
        if (select == ZuE_CARD_TYPE::NONE)
            ZuPvEScene::RegistEvent(SearchId::OPEN_INFO_POPUP, SearchObj::BATTLE_BATTLE_UI, SearchObj::TEAM_UI_INFO_POPUP,
                                    {pf::Box(unit)});
        else
            ZuPvEScene::RegistEvent(SearchId::OPEN_INFO_POPUP_SELECT_SKILL, SearchObj::INFO_POPUP_SKILL_CARD_ITEM,
                                    SearchObj::TEAM_UI_INFO_POPUP, {pf::Box(unit), pf::Box(select)});
        // 0.2 s cover the delivery on the bus and the popup's delay of 0.1 s.
        Frames(10);
    }

    // The path has to exist in the popup's layout: the result of Find is used without a check.
    pf::SceneObject* Part(const char* path) const { return popup->transform()->Find(path)->gameObject(); }
    std::string Text(const char* path) const { return Part(path)->GetComponent<pf::ui::Label>()->Text(); }
    std::string SpriteOf(const char* path) const { return Part(path)->GetComponent<pf::ui::Sprite>()->SpriteName(); }
    pf::Color ColorOf(const char* path) const { return Part(path)->GetComponent<pf::ui::Label>()->GetColor(); }
    // The still portrait's renderer, behind the adapter the popup's layout
    // puts on "UIL_SkinRenderer".
    SkinRenderer* Portrait() const {
        // Gives null when the layout part has no adapter, and PortraitShown then answers false.
        auto* adapter = Part("UIL_SkinRenderer")->GetComponent<Duskwarden::PvE::SkinCameraRenderer>();
        return adapter ? adapter->p_renderer() : nullptr;
    }
    bool PortraitShown() const {
        SkinRenderer* portrait = Portrait();
        return portrait && portrait->textureSkin && portrait->textureSkin->gameObject()->ActiveSelf();
    }

    pf::Engine engine;
    ZuPvEGameManager* run = nullptr;
    // Both popups belong to the scene and are gone once TearDown has left it.
    ZuUIP_TeamUI_InfoPopup* popup = nullptr;
    ZuUIP_TeamUI_InfoPopup_ItemDetailPopUp* itemPopup = nullptr;
    std::vector<std::unique_ptr<SearchInbox>> inboxes;
    // Each inbox is given a reference to its own list here. A std::map keeps such references valid
    // while further ids are added.
    std::map<SearchObj, std::vector<ZuEventMessage>> received;
    std::vector<std::string> warnings;
    bool wasLive2D = false;
};

TEST_F(UnitInfoPopupTest, OpensAUnitAfterADelayWithItsSlotsInOrderAndIgnoresAMissingUnit) {
    // The ten frames pass as for a real unit, so a popup that was merely late would be seen here.
    Open(nullptr);
    EXPECT_FALSE(popup->activeSelf()) << "no unit: the popup does not open";

    const auto unit = Member(Slot::SECOND);
    unit->p_SkinCode = 100101;
    // 3 bullets are loaded, and an attack bonus of 12 comes from the item's skill data.
    unit->p_Equipments.EquipFieldItem(Item(kUnitInfoGun, 3, 12));
    ZuPvEScene::RegistEvent(SearchId::OPEN_INFO_POPUP, SearchObj::BATTLE_BATTLE_UI, SearchObj::TEAM_UI_INFO_POPUP,
                            {pf::Box(unit)});
    // One frame delivers the event. The popup knows its unit by then but is still hidden.
    Frame();
    EXPECT_EQ(popup->p_character(), unit);
    EXPECT_FALSE(popup->activeSelf()) << "shown only 0.1 s later";
    // Seven frames since the post make 0.14 s, past the delay of 0.1 s.
    Frames(6);
    ASSERT_TRUE(popup->activeSelf());

    EXPECT_EQ(Text("Label_Title"), unit->p_className() + " status");
    ASSERT_NE(Portrait(), nullptr);
    EXPECT_EQ(Portrait()->p_skinCode(), 100101);
    EXPECT_TRUE(PortraitShown());
    // The slots' display order. EquipmentItem_01 is the weapon and EquipmentItem_02 the head,
    // which the paths below and in other tests rely on.
    const std::vector<ItemType> order{ItemType::WEAPON,          ItemType::HEAD_PROTECTOR, ItemType::ARM_PROTECTOR,
                                      ItemType::CHEST_PROTECTOR, ItemType::TRINKET,        ItemType::LEG_PROTECTOR};
    ASSERT_EQ(popup->p_equipmentItemList().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(popup->p_equipmentItemList()[i]->p_type(), order[i]) << i;

    // The gun with its expedition attack bonus after the complete point.
    const ItemData* gun = &GameDB::item()->Find(kUnitInfoGun);
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(Part("Equipment/EquipmentItem_01/Item")->ActiveSelf());
    EXPECT_FALSE(Part("Equipment/EquipmentItem_01/NoneItem")->ActiveSelf());
    // The bonus follows the item's own point in brackets, its number inside colour tags that the
    // label resolves.
    EXPECT_EQ(Text("Equipment/EquipmentItem_01/Item/Label_Stat"), gun->GetCompletePoint() + " ([54CA58]+12[-])");
    EXPECT_EQ(Text("Equipment/EquipmentItem_01/Item/Label_Name"), unit->GetEquipItem(ItemType::WEAPON)->GetFieldCompleteName());
    // An empty slot shows its kind.
    EXPECT_FALSE(Part("Equipment/EquipmentItem_02/Item")->ActiveSelf());
    EXPECT_EQ(Text("Equipment/EquipmentItem_02/NoneItem/Label_Parts"), "Head");
    EXPECT_EQ(SpriteOf("Equipment/EquipmentItem_02/NoneItem/Sprite_Item"), "Ingame_Status_Icon_head_02");
    EXPECT_EQ(SpriteOf("Button_Expulsion/Sprite_Expulsion"), "PvE_Expulsion_Gray") << "not in preparation";

    // Closing clears the popup and the portrait.
    TapWidget(popup, "Button_Close");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(Text("Label_Title"), "");
    EXPECT_FALSE(PortraitShown());
    EXPECT_FALSE(Part("Equipment/EquipmentItem_01/Item")->ActiveSelf());
}

TEST_F(UnitInfoPopupTest, TheOpenPopupHoldsTheInputContextAndItsCloseReturnsItOnce) {
    using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;
    run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
    auto* input = dynamic_cast<Duskwarden::PvE::ZuPvECommandController*>(run->p_commandController.get());
    ASSERT_NE(input, nullptr);
    // Its first question goes to the scene's preparation screen; the answer
    // comes before the context is set here.
    Frames(2);
    // A context other than None, so that the popup's taking and returning it can both be seen.
    input->ChangeState(ZuE_PVE_COMMAND_STATE::Preparation);
    Open(Member(Slot::FIRST));
    // While open, the popup sets the context to None and remembers the one it replaced.
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::None);
    popup->Close();
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Preparation);
    // The context moves on after the popup has closed. A second Close that restored the remembered
    // value would put Preparation back over Battle.
    input->ChangeState(ZuE_PVE_COMMAND_STATE::Battle);
    popup->Close();
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Battle) << "a closed popup's close takes nothing back";
}

TEST_F(UnitInfoPopupTest, WithAnimatedPortraitsThePortraitCameraMovesToTheUnitAndAwayOnClose) {
    // Switches the popup to the camera route, where the portrait is asked for by messages and not
    // drawn by the still renderer.
    ZuUserConfig::Instance().SetPVELive2DOption(true);
    const auto unit = Member(Slot::THIRD);
    unit->p_SkinCode = 100101;
    Open(unit);
    // The close comes before the messages are read, so the list holds both moves in the order they
    // were sent.
    popup->Close();
    Frames(2);
    ASSERT_NE(Portrait(), nullptr);
    EXPECT_NE(Portrait()->p_skinCode(), 100101) << "the still portrait is not drawn";
    const auto& moves = received[SearchObj::SKIN_CAMERA_UI];
    ASSERT_EQ(moves.size(), 2u);
    // The first parameter of each move: 2 when the popup opens on the THIRD slot's unit, 999 when
    // it closes.
    const std::int32_t slots[] = {2, 999};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(moves[i].eventId, static_cast<std::int32_t>(SearchId::SKIN_CAMERA_UI_MOVE_CAMERA));
        EXPECT_EQ(moves[i].senderId, static_cast<std::int32_t>(SearchObj::BATTLE_TEAM_INFO_UI));
        ASSERT_EQ(moves[i].param.size(), 2u);
        ASSERT_NE(moves[i].param[0].TryValue<std::int32_t>(), nullptr);
        EXPECT_EQ(*moves[i].param[0].TryValue<std::int32_t>(), slots[i]);
        ASSERT_NE(moves[i].param[1].TryValue<bool>(), nullptr);
        EXPECT_FALSE(*moves[i].param[1].TryValue<bool>());
    }
}

TEST_F(UnitInfoPopupTest, TheMasteryAreaShowsTheKindInUseWithItsRankAndTheNext) {
    // A row sets the weapon, its loaded count and one mastery amount, then gives the expected
    // sprite and two texts for the current rank and for the next one.
    struct Case {
        const char* what;
        std::int32_t weapon;
        // Decides the kind for a gun: with 0 loaded the unit uses the BLUNT mastery although it
        // wears a gun.
        std::int32_t loaded;
        ZuE_MASTERY_TYPE kind;
        float exp;
        // Matters only at the top rank, where the rank after it is looked up as NONE.
        bool tableHasNoneRow;
        const char* current;
        const char* currentAtk;
        const char* currentHit;
        const char* next;
        const char* nextAtk;
        const char* nextHit;
    };
    // The table of cases keeps a plain pointer into this string, so it has to live as long as the
    // cases do.
    const std::string none = Duskwarden::PvE::Zu_MasteryRankTypeExtention::GetMainRankSprName(ZuE_MASTERY_RANK_TYPE::NONE);
    const Case cases[] = {
        // An empty gun reads as the blunt kind at the blunt rank.
        {"empty gun", kUnitInfoGun, 0, ZuE_MASTERY_TYPE::BLUNT, 0, true, "Mastery_F", "ATK 100%", "HIT 90%", "Mastery_E",
         "ATK 101%", "HIT 90%"},
        // 0.6f x 100 is 60.0000038 in single precision: written as "60".
        {"blade at D", kUnitInfoBlade, 0, ZuE_MASTERY_TYPE::BLADE, MasteryThreshold(ZuE_MASTERY_RANK_TYPE::D) + 50, true,
         "Mastery_D", "ATK 103%", "HIT 60%", "Mastery_D_Plus", "ATK 104%", "HIT 60%"},
        {"top rank, table with a NONE row", 0, 0, ZuE_MASTERY_TYPE::PUNCH, MasteryThreshold(ZuE_MASTERY_RANK_TYPE::VF),
         true, "Mastery_VF", "ATK 117%", "HIT 80%", none.c_str(), "ATK 100%", "HIT 0%"},
        {"top rank, table without one", 0, 0, ZuE_MASTERY_TYPE::PUNCH, MasteryThreshold(ZuE_MASTERY_RANK_TYPE::VF), false,
         "Mastery_VF", "ATK 117%", "HIT 80%", "Mastery_F", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpeditionMasteryDB::Model rows = MasteryRows();
        // Relies on the NONE row being the first one. Without it the rank after VF has no row: its
        // texts are empty and the sprite reads "Mastery_F".
        if (!c.tableHasNoneRow) rows.expeditionMastery.erase(rows.expeditionMastery.begin());
        GameDB::set_expeditionMastery(std::make_shared<ExpeditionMasteryDB>(std::move(rows)));
        // A new unit for each case, so no weapon or mastery carries over from the case before.
        const auto unit = Unit(7, 201);
        if (c.weapon != 0) unit->p_Equipments.EquipFieldItem(Item(c.weapon, c.loaded));
        // 50 points above the D threshold still reads as D, with D plus as the next rank.
        if (c.exp > 0) unit->SetMastery(c.kind, c.exp);
        // The case is meaningful only if the unit really uses this kind, so a wrong setup stops
        // the test here.
        ASSERT_EQ(unit->GetCurMasteryType(), c.kind);

        // SetData is called directly, which fills the popup without the bus and its delay.
        popup->SetData(unit, ZuE_CARD_TYPE::NONE);
        EXPECT_EQ(Text("Mastery/Label_Mastery"), ZuPvE_MasteryTypeExtension::GetName(c.kind));
        EXPECT_EQ(SpriteOf("Mastery/Sprite_Icon"), ZuPvE_MasteryTypeExtension::GetIconName(c.kind));
        EXPECT_EQ(SpriteOf("Mastery/CurrentMasteryRank/Sprite_Rank"), c.current);
        EXPECT_EQ(Text("Mastery/CurrentMasteryRank/Label_BasicATK"), c.currentAtk);
        EXPECT_EQ(Text("Mastery/CurrentMasteryRank/Label_HitRate"), c.currentHit);
        EXPECT_EQ(SpriteOf("Mastery/NextMasteryRank/Sprite_Rank"), c.next);
        EXPECT_EQ(Text("Mastery/NextMasteryRank/Label_BasicATK"), c.nextAtk);
        EXPECT_EQ(Text("Mastery/NextMasteryRank/Label_HitRate"), c.nextHit);
        popup->Close();
    }
}

TEST_F(UnitInfoPopupTest, TheTooltipMarksTheKindInUseAndTheButtonToggles) {
    const auto unit = Member(Slot::SECOND);
    unit->p_Equipments.EquipFieldItem(Item(kUnitInfoBlade));
    // Exactly on the D plus threshold: the rank counts as reached, and the progress towards the
    // next one is 0, as the bar below shows.
    unit->SetMastery(ZuE_MASTERY_TYPE::BLADE, MasteryThreshold(ZuE_MASTERY_RANK_TYPE::D_PLUS));
    // A second trained kind that is not in use. It has to show its rank but keep the grey colour.
    unit->SetMastery(ZuE_MASTERY_TYPE::BOW, MasteryThreshold(ZuE_MASTERY_RANK_TYPE::D) + 50);
    Open(unit);
    EXPECT_NEAR(Part("Mastery/Slider_MasteryEXP")->GetComponent<pf::ui::ProgressBar>()->Value(), 0.f, 1e-6f);
    EXPECT_FALSE(popup->p_masteryToolTip().IsShowing());

    const pf::Color orange = pf::Color::FromColor32({221, 88, 23, 255});
    const pf::Color grey{0.71f, 0.68f, 0.63f, 1.f};
    // Display order: PUNCH, THROW, BLUNT, BOW, BLADE, GUN, STAB.
    EXPECT_EQ(Text("Mastery/MasteryToolTip/Mastery_05/Label_Type"), ZuPvE_MasteryTypeExtension::GetName(ZuE_MASTERY_TYPE::BLADE));
    // BLADE is fifth in the display order, hence Mastery_05. In the same way BOW is 04 and STAB is
    // 07.
    EXPECT_EQ(Text("Mastery/MasteryToolTip/Mastery_05/Label_Stat"), "D+");
    EXPECT_EQ(ColorOf("Mastery/MasteryToolTip/Mastery_05/Label_Stat"), orange);
    EXPECT_EQ(ColorOf("Mastery/MasteryToolTip/Mastery_05/Label_Type"), orange);
    EXPECT_EQ(Text("Mastery/MasteryToolTip/Mastery_04/Label_Stat"), "D");
    EXPECT_EQ(ColorOf("Mastery/MasteryToolTip/Mastery_04/Label_Stat"), grey);
    // STAB has no points and shows the lowest rank, F.
    EXPECT_EQ(Text("Mastery/MasteryToolTip/Mastery_07/Label_Stat"), "F");

    // The same button opens the tooltip and closes it again.
    TapWidget(popup, "Mastery/Button_MasteryTip");
    EXPECT_TRUE(popup->p_masteryToolTip().IsShowing());
    TapWidget(popup, "Mastery/Button_MasteryTip");
    EXPECT_FALSE(popup->p_masteryToolTip().IsShowing());
}

TEST_F(UnitInfoPopupTest, ASelectedPassiveSkillOpensItsDetailAndTheBackKeyClosesDetailThenPopup) {
    const auto unit = Member(Slot::FIRST);
    // The unit gets the passive card in addition to the combat card it already has, so both
    // entries are filled and the selection has to pick one.
    unit->p_CardData.push_back(*GameDB::expeditionCard()->FindCardData(kUnitInfoPassiveCard));
    Open(unit, ZuE_CARD_TYPE::SKILL_PASSIVE);
    ASSERT_TRUE(popup->activeSelf());
    EXPECT_TRUE(popup->p_passiveSkillCardItem()->p_selected());
    EXPECT_FALSE(popup->p_combatSkillCardItem()->p_selected());
    EXPECT_EQ(popup->p_combatSkillCardItem()->p_data().cardData->cardId, kUnitInfoCombatCard);
    ZuUIP_InfoPopup_SkillCardDetailUI* detail = popup->p_skillCardDetailUI();
    ASSERT_TRUE(detail->gameObject()->ActiveInHierarchy());
    // The detail must hold its data before the card id is read from it.
    ASSERT_NE(detail->p_uiData(), nullptr);
    EXPECT_EQ(detail->p_uiData()->cardID, kUnitInfoPassiveCard);
    EXPECT_FALSE(detail->p_levelTabsObj()->ActiveSelf()) << "a passive card has level 0 only";

    // OnBack answers true when it used the key. Each press closes one layer: first the detail,
    // then the popup.
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(detail->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->p_passiveSkillCardItem()->p_selected()) << "the detail's back deselects the entries";
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(popup->OnBack()) << "a closed popup leaves the key to others";
}

TEST_F(UnitInfoPopupTest, AWornItemOpensTheEquippedItemPopupOutsidePreparationAndTheItemPopupDuringIt) {
    const auto unit = Member(Slot::SECOND);
    unit->p_Equipments.EquipFieldItem(Item(kUnitInfoGun, 2));
    Open(unit);
    TapWidget(popup, "Equipment/EquipmentItem_02");
    // A few frames let the bus deliver, so the closed popup is a real result and not one that is
    // still on its way.
    Frames(3);
    EXPECT_FALSE(itemPopup->activeSelf()) << "an empty slot opens nothing";

    TapWidget(popup, "Equipment/EquipmentItem_01");
    Frames(3);
    ASSERT_TRUE(itemPopup->activeSelf());
    ASSERT_NE(itemPopup->p_fieldItem(), nullptr);
    EXPECT_EQ(itemPopup->p_fieldItem()->item, kUnitInfoGun);
    // Closed by hand, so that finding it closed after the next tap shows that the tap took the
    // other route.
    itemPopup->OnClick_Btn_Close();

    // From here the same tap posts a request to the preparation screen in place of opening the
    // popup.
    run->p_IsPreparation = true;
    TapWidget(popup, "Equipment/EquipmentItem_01");
    Frames(3);
    EXPECT_FALSE(itemPopup->activeSelf());
    const auto& asked = received[SearchObj::PREPARATION_UI];
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].eventId, static_cast<std::int32_t>(SearchId::BATTLE_PREPARATION_OPEN_ITEM_USE_UI));
    ASSERT_EQ(asked[0].param.size(), 2u);
    ASSERT_NE(asked[0].param[0].TryValue<FieldItem>(), nullptr);
    EXPECT_EQ(asked[0].param[0].TryValue<FieldItem>()->item, kUnitInfoGun);
    // The request names the wearer next to the item, since the item alone doesn't tell who has it
    // on.
    EXPECT_EQ(asked[0].param[1].TryObject<ZuPvECharacter>(), unit);
}

TEST_F(UnitInfoPopupTest, TheScenesBackKeyClosesTheEquippedItemPopupBeforeTheUnitPopup) {
    const auto unit = Member(Slot::SECOND);
    unit->p_Equipments.EquipFieldItem(Item(kUnitInfoBlade));
    Open(unit);
    TapWidget(popup, "Equipment/EquipmentItem_01");
    Frames(3);
    ASSERT_TRUE(itemPopup->activeSelf());
    ZuUIP_SceneUI* root = ZuUIP_SceneUI::sceneUI();
    ASSERT_NE(root, nullptr);
    // The key goes to the scene's root, which hands it to one popup per press, the upper one
    // first.
    root->OnBack();
    EXPECT_FALSE(itemPopup->activeSelf());
    EXPECT_TRUE(popup->activeSelf());
    root->OnBack();
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(UnitInfoPopupTest, DismissingDuringPreparationRemovesTheUnitOnceAndOnlyOnOk) {
    run->p_IsPreparation = true;
    // Even in preparation the FIRST unit can't be dismissed, so its button is grey.
    Open(Member(Slot::FIRST));
    EXPECT_EQ(SpriteOf("Button_Expulsion/Sprite_Expulsion"), "PvE_Expulsion_Gray") << "the leading unit stays";
    popup->Close();

    const auto second = Member(Slot::SECOND);
    Open(second);
    EXPECT_EQ(SpriteOf("Button_Expulsion/Sprite_Expulsion"), "PvE_Expulsion");
    TapWidget(popup, "Button_Expulsion");
    ZuUIP_MsgUI* box = ZuUIP_MsgUI::Instance();
    ASSERT_NE(box->p_messageBoxInfo(), nullptr);
    EXPECT_EQ(box->p_messageBoxInfo()->message, "Dismiss " + second->p_className() + "?");
    EXPECT_EQ(box->p_messageBoxInfo()->type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    // The handler is copied, so the test can answer several times without the box, even after the
    // unit is gone.
    const Callback_MESSAGE_BOX answer = box->p_messageBoxInfo()->handler;
    ASSERT_TRUE(answer);

    // Cancel leaves the unit, the popup and the team screen as they were.
    answer(ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL);
    Frames(3);
    EXPECT_EQ(Member(Slot::SECOND), second);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_TRUE(received[SearchObj::PREPARATION_TEAM_UI].empty());

    // OK takes the unit from the team, closes the popup and sends the team screen one refresh with
    // the changed team.
    answer(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    Frames(3);
    EXPECT_EQ(Member(Slot::SECOND), nullptr);
    EXPECT_EQ(run->myTeam->p_Count(), 2);
    EXPECT_FALSE(popup->activeSelf());
    ASSERT_EQ(received[SearchObj::PREPARATION_TEAM_UI].size(), 1u);
    const ZuEventMessage& refresh = received[SearchObj::PREPARATION_TEAM_UI][0];
    EXPECT_EQ(refresh.eventId, static_cast<std::int32_t>(SearchId::UPDATE_TEAM_INFO_UI));
    ASSERT_FALSE(refresh.param.empty());
    EXPECT_EQ(refresh.param[0].TryObject<ZuPvETeam>(), run->myTeam);

    // A unit that took the slot since is not dismissed by a late answer.
    const auto newcomer = Unit(1, 201);
    run->myTeam->AddCharacter(Slot::SECOND, newcomer);
    // The answer belongs to the unit it was asked about and not to its slot. That unit has left,
    // so the newcomer stays and no second refresh is sent.
    answer(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    Frames(3);
    EXPECT_EQ(Member(Slot::SECOND), newcomer);
    EXPECT_EQ(received[SearchObj::PREPARATION_TEAM_UI].size(), 1u);

    // A unit of another team is never offered.
    const auto stranger = Unit(1, 201);
    stranger->p_teamID = ZuPvETeam::TeamID::RED;
    popup->SetData(stranger, ZuE_CARD_TYPE::NONE);
    // The box still holds the earlier question, because the answers were given without it. Closing
    // it makes the null below mean that no new question came.
    box->Close();
    popup->OnClick_Btn_Expulsion();
    EXPECT_EQ(box->p_messageBoxInfo(), nullptr);
}

TEST_F(UnitInfoPopupTest, AnEventItDoesNotAnswerIsWarnedOf) {
    // This event is one for the team panel; the info popup receives it without handling it.
    ZuPvEScene::RegistEvent(SearchId::TEAM_UI_TARGET_ON, SearchObj::BATTLE_BATTLE_UI, SearchObj::TEAM_UI_INFO_POPUP, {});
    Frames(2);
    ASSERT_FALSE(warnings.empty());
    // Loading the scene may have left warnings too, so the last one is read and not the first.
    const std::string& line = warnings.back();
    // rfind from position 0 finds the text only at the very start, so this checks how the line
    // begins.
    EXPECT_EQ(line.rfind("Not defined event.\n[EventMessage]\n", 0), 0u) << line;
    EXPECT_NE(line.find(" : "), std::string::npos) << "the message's text twice: " << line;
}

TEST_F(UnitInfoPopupTest, TheEquippedItemPopupShowsTheItemAndItsHigherItemsAndKeepsItUntilClosed) {
    itemPopup->SetData(nullptr);
    EXPECT_FALSE(itemPopup->activeSelf()) << "none: cleared, not shown";

    // One bullet loaded and a skill bonus of 12, the same bonus as on the unit popup's slot.
    FieldItem gun = Item(kUnitInfoGun, 1, 12);
    itemPopup->SetData(gun);
    ASSERT_TRUE(itemPopup->activeSelf());
    const pf::Transform* root = itemPopup->transform();
    EXPECT_EQ(root->Find("Label_Name")->gameObject()->GetComponent<pf::ui::Label>()->Text(), gun.GetFieldCompleteName());
    EXPECT_EQ(root->Find("Label_Stat")->gameObject()->GetComponent<pf::ui::Label>()->Text(),
              GameDB::item()->Find(kUnitInfoGun).GetCompletePoint() + " ([54CA58]+12[-])");
    // The higher item lacks its other material: listed, greyed.
    const auto entries = itemPopup->p_topItemScrollView()->GetItemList<ZuUIP_ItemPopup_TopItem>(true);
    ASSERT_TRUE(entries.has_value());
    ASSERT_EQ(entries->size(), 1u);
    const ZuUIP_ItemPopup_TopItem* entry = entries->front();
    ASSERT_NE(entry->p_itemInfo(), nullptr);
    EXPECT_EQ(entry->p_itemInfo()->itemData->code, kUnitInfoHigher);
    // The flag stays false while a material is missing; the entry is shown all the same.
    EXPECT_FALSE(entry->p_itemInfo()->isActiveOn);
    // Entries are named after their template with their index behind, so the first one ends in 0.
    EXPECT_EQ(entry->gameObject()->Name(), "UIP_ItemPopup_TopItem(Clone)0");

    EXPECT_TRUE(itemPopup->OnBack());
    EXPECT_FALSE(itemPopup->activeSelf());
    EXPECT_NE(itemPopup->p_fieldItem(), nullptr) << "the back key only hides";
    EXPECT_FALSE(itemPopup->OnBack());
    itemPopup->SetData(gun);
    // A tap on the background hides like the back key: the item stays set.
    TapWidget(itemPopup, "Sprite_Bg");
    EXPECT_FALSE(itemPopup->activeSelf());
    EXPECT_NE(itemPopup->p_fieldItem(), nullptr);
    itemPopup->SetData(gun);
    // The close button alone forgets the item, and it empties the list of higher items too.
    TapWidget(itemPopup, "Button_Close");
    EXPECT_FALSE(itemPopup->activeSelf());
    EXPECT_EQ(itemPopup->p_fieldItem(), nullptr);
    EXPECT_EQ(itemPopup->p_topItemScrollView()->GetItemList<ZuUIP_ItemPopup_TopItem>(true)->size(), 0u);
}

TEST_F(UnitInfoPopupTest, TheEquippedItemsStatRowsAddItsAttackAndDefenceBonusesRoundedDown) {
    // A row gives the item's own attack and defence additions, the skill bonus, and the bracketed
    // text expected on the two stat rows; a null means no bracket at all.
    struct Case {
        const char* what;
        std::int32_t code;
        float offenceAdd;
        std::int32_t skillBonus;
        float defenceAdd;
        const char* attackBonus; // on the first row, or none
        const char* defenceBonus; // on the second row, or none
    };
    // Bonuses are added first and rounded down after. 2.7 + 12 = 14.7 shows as +14, and -1.5 shows
    // as -2, since down means away from zero for a negative number. 0.5 becomes 0 and is not
    // shown.
    const Case cases[] = {
        {"instance and skill attack together", kUnitInfoGun, 2.7f, 12, 0.f, "([54CA58]+14[-])", nullptr},
        // The growing attack of an evolving item is no plain attack line.
        {"evolving item", kUnitInfoEvolution, 5.f, 0, -1.5f, nullptr, "([F22613]-2[-])"},
        {"defence below one point", kUnitInfoEvolution, 0.f, 0, 0.5f, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldItem item = Item(c.code, 1, c.skillBonus);
        item.offenceAdd = c.offenceAdd;
        item.defenceAdd = c.defenceAdd;
        itemPopup->SetData(item);
        const auto value = [this](const char* row) {
            return itemPopup->transform()->Find(row)->gameObject()->GetComponent<pf::ui::Label>()->Text();
        };
        const std::string attack = value("Properties/Property_01/Label_Value");
        const std::string defence = value("Properties/Property_02/Label_Value");
        const auto expectBonus = [](const std::string& text, const char* bonus) {
            if (bonus) {
                EXPECT_NE(text.find(bonus), std::string::npos) << text;
            } else {
                // The bracket is the bonus's own mark, so a row without one has no opening bracket
                // anywhere.
                EXPECT_EQ(text.find('('), std::string::npos) << "no bonus: " << text;
            }
        };
        expectBonus(attack, c.attackBonus);
        expectBonus(defence, c.defenceBonus);
        // Each case starts again from a cleared popup, so no row keeps the bonus of the case
        // before.
        itemPopup->OnClick_Btn_Close();
    }
}

TEST_F(UnitInfoPopupTest, AHigherItemEntryIsLitOnlyWhenCraftableAndHandsItsItemToTheCallback) {
    // The entry is built alone from its template, without a popup or list around it, and so needs
    // its own Init before any data.
    pf::SceneObject* object = pf::SceneObject::CreateUI("Entry");
    ZuUIP_ItemPopup_TopItem::BuildTemplate(*object);
    auto* entry = object->GetComponent<ZuUIP_ItemPopup_TopItem>();
    entry->Init();
    const ItemData* higher = &GameDB::item()->Find(kUnitInfoHigher);
    std::vector<const ItemData*> pressed;
    const auto onItem = [&pressed](const ItemData* item) { pressed.push_back(item); };

    const pf::Color white{1.f, 1.f, 1.f, 1.f};
    const pf::Color grey{0.5f, 0.5f, 0.5f, 1.f};
    const pf::Color statGrey{0.75f, 0.75f, 0.75f, 1.f};
    // Entries take their data as std::any, the way a list hands it over; the type inside has to be
    // ItemInfo itself.
    entry->SetData(std::any(ZuUIP_ItemPopup_TopItem::ItemInfo{higher, false, onItem}));
    EXPECT_EQ(entry->p_itemNameLabel()->Text(), "[" + higher->GetGradeColor(false) + "]" + higher->GetItemName());
    EXPECT_EQ(entry->p_itemStatLabel()->Text(), higher->GetCompletePoint());
    EXPECT_TRUE(entry->p_itemTexture()->IsGray());
    EXPECT_FALSE(entry->p_lightSpriteObj()->ActiveSelf());
    EXPECT_EQ(entry->p_itemTexture()->GetColor(), grey);
    EXPECT_EQ(entry->p_itemNameLabel()->GetColor(), grey);
    // The stat line is a lighter grey than the name and the texture.
    EXPECT_EQ(entry->p_itemStatLabel()->GetColor(), statGrey);

    // True stands for the lit look: the texture gets its colour back, the light is shown and all
    // three parts turn white.
    entry->SetGrayScale(true);
    EXPECT_FALSE(entry->p_itemTexture()->IsGray());
    EXPECT_TRUE(entry->p_lightSpriteObj()->ActiveSelf());
    for (const pf::Color& color :
         {entry->p_itemTexture()->GetColor(), entry->p_itemNameLabel()->GetColor(), entry->p_itemStatLabel()->GetColor()})
        EXPECT_EQ(color, white);

    auto* button = object->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr);
    // The info was set with its flag false, and the press hands over the item all the same.
    button->OnClick();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], higher);
    // Without a callback, or with anything but an entry's info, a press does nothing.
    entry->SetData(std::any(ZuUIP_ItemPopup_TopItem::ItemInfo{higher, true, nullptr}));
    entry->OnItem();
    // Data of another type clears the info, so the press that follows has no item to hand over.
    entry->SetData(std::any(std::string("not an entry")));
    EXPECT_EQ(entry->p_itemInfo(), nullptr);
    entry->OnItem();
    // Still the one press from above: neither later call reached the callback.
    EXPECT_EQ(pressed.size(), 1u);
}

} // namespace
} // namespace dwtest
