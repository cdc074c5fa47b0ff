// The expedition scene's screen root, frame by frame (1/60 s) on the scene's
// bus: the back key, the command table, the search states' keys, the lazily
// made popups, the skin camera and the guide slot. The screens the root calls
// (the preparation, the battle screen, the item popup, the dictionary and
// the team panels) are the real ones; the drag cursor and the unit info popup
// are stand-ins registered under their type names.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuFirebase.h"
#include "data/model/Inventory.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_SelectSpotUI.h"
#include "expedition/explore/map/ZuUIP_Expedition_UnLockSpotUI_OpenUI.h"
#include "expedition/explore/map/ZuUIP_MapUI.h"
#include "expedition/explore/map/ZuUIP_SurvivalDayUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_SkinCameraUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/explore/search/ZuUIP_Search_AlliancePopupUI.h"
#include "expedition/explore/search/ZuUIP_Search_BagUI.h"
#include "expedition/explore/search/ZuUIP_Search_BattleStartUI.h"
#include "expedition/explore/search/ZuUIP_Search_FieldUI.h"
#include "expedition/explore/search/ZuUIP_Search_MultipleItemPopUpUI.h"
#include "expedition/explore/search/ZuUIP_Search_RadarUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI.h"
#include "expedition/screens/battle/ZuUIP_BattleUI_EnemyUI.h"
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_TeamItemCraft.h"
#include "expedition/screens/team/ZuUIP_ExpeditionTeamUI.h"
#include "expedition/screens/team/ZuUIP_TeamUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Finding.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Panel.h"
#include "tests/expedition/NoticeSceneFixture.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/ZuUIG_ToolTipBox.h"

namespace Duskwarden::PvE {
namespace {

using Duskwarden::Model::FieldItem;
using EventId = ZuE_EVENT_MESSAGE_ID;
using ObjId = ZuE_OBJECT_ID;

// A popup that the back key closes, noting its name when it does.
struct SceneUITestPopup : ZuUIComponent {
    // Popups are built from templates and get no constructor arguments, so they reach the running
    // test's list through this static. The fixture sets it and clears it again; while it is null,
    // closings go unrecorded.
    static std::vector<std::string>* closedByBack;
    // Returning false while hidden lets the key pass on to another popup, and returning true uses
    // the press up. The one-press-one-popup test depends on both answers.
    bool OnBack() override {
        if (!activeSelf()) return false;
        SetActive(false);
        if (closedByBack) closedByBack->push_back(gameObject()->Name());
        return true;
    }
};
std::vector<std::string>* SceneUITestPopup::closedByBack = nullptr;

// Stand-ins of the drag cursor and the unit info popup, one C++ type per name.
template <int N>
struct SceneUITestScreen : ZuUIComponent {};
using FakeCursor = SceneUITestScreen<3>;
using FakeTeamInfoPopup = SceneUITestScreen<4>;
using TeamKind = ZuUIP_TeamUI::ZuE_UI_TYPE;

// Receives what the root posts to the screens' ids.
struct SceneUITestInbox : Duskwarden::Event::IEventReceiver {
    // The inboxes share one list, so messages to different receivers keep their order of arrival.
    // The list is held by reference and has to outlive the inbox.
    SceneUITestInbox(std::int32_t id, std::vector<Duskwarden::Event::ZuEventMessage>& into) : id(id), into(into) {}
    std::int32_t objId() const override { return id; }
    void OnEvent(Duskwarden::Event::ZuEventMessage message) override { into.push_back(std::move(message)); }
    std::int32_t id;
    std::vector<Duskwarden::Event::ZuEventMessage>& into;
};

// Replaces the type registrations and templates, listens on the ids the root posts to, and leaves
// the screens themselves to BuildScreens. A test then posts messages to the root with Post and
// reads the outcome from the screens, from the posted list, or from toScene for what went to the
// scene.
class SceneUIRootTest : public dwtest::NoticeSceneFixture {
protected:
    // The constructor drops these names before registering its own types, and the destructor drops
    // them again, so neither an earlier suite's type nor this one's leaks across. A type
    // registered below needs its name in this list.
    static constexpr const char* kStandInNames[] = {"ZuUIP_BattlePreparationUI", "ZuUIP_BattleUI",
                                                    "ZuPvECursorUI",             "ZuUIP_TeamUI_InfoPopup",
                                                    "ZuUIP_ItemUsePopUpUI",      "ZuUIP_ExpeditionTeamUI",
                                                    "ZuUIP_TeamUI"};
    SceneUIRootTest() {
        SceneUITestPopup::closedByBack = &closedByBack;
        // Keeps error lines only, so a test can compare the whole list with the exact errors it
        // expects.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
        // The stand-ins take the screens' names, which the screens' own
        // registration may have taken earlier in this process, and the real
        // screens are registered under theirs; all are given back as the test
        // ends.
        for (const char* name : kStandInNames) pf::TypeRegistry::Forget(name);
        pf::TypeRegistry::Register<FakeCursor, ZuUIComponent>("ZuPvECursorUI");
        pf::TypeRegistry::Register<FakeTeamInfoPopup, ZuUIComponent>("ZuUIP_TeamUI_InfoPopup");
        pf::TypeRegistry::Register<ZuUIP_BattlePreparationUI, ZuUIComponent>("ZuUIP_BattlePreparationUI");
        pf::TypeRegistry::Register<ZuUIP_BattleUI, ZuUIComponent>("ZuUIP_BattleUI");
        pf::TypeRegistry::Register<ZuUIP_ItemUsePopUpUI, ZuUIComponent>("ZuUIP_ItemUsePopUpUI");
        pf::TypeRegistry::Register<ZuUIP_TeamUI, ZuUIComponent>("ZuUIP_TeamUI");
        pf::TypeRegistry::Register<ZuUIP_ExpeditionTeamUI, ZuUIP_TeamUI>(ZuUIP_ExpeditionTeamUI::TYPE_NAME);
        dwtest::LoadTemplateAssetsFromRegistry();
        RegisterPopupTemplates();
        // One inbox for each id whose traffic a test reads. Messages to other ids never enter the
        // posted list, which is what makes checks on its first element possible.
        for (ObjId id : {ObjId::BATTLE_BATTLE_UI, ObjId::EXPEDITION_BAG_POPUP, ObjId::PREPARATION_TEAM_CRAFT_UI,
                         ObjId::PREPARATION_TEAM_UI, ObjId::BATTLE_TEAM_INFO_UI, ObjId::COMMAND_STATE}) {
            inboxes.push_back(std::make_unique<SceneUITestInbox>(static_cast<std::int32_t>(id), posted));
            // The bus is given a raw pointer. Holding the inboxes by unique_ptr keeps their
            // addresses fixed while the vector grows, and the destructor unregisters them before
            // they are freed.
            ZuPvEScene::AddReceiver(inboxes.back().get());
        }
    }
    // The shared hooks are released in the body, while the members they point to still exist: the
    // popups' list, the inboxes and the log view's target.
    ~SceneUIRootTest() override {
        for (const char* name : kStandInNames) pf::TypeRegistry::Forget(name);
        for (auto& inbox : inboxes) ZuPvEScene::RemoveReceiver(inbox.get());
        SceneUITestPopup::closedByBack = nullptr;
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        ZuFirebase::ResetForTests();
    }

    // Registers a popup whose panel depth decides its turn for the back key. The depth is captured
    // by value because the builder runs later, when the popup is first made.
    static void Popup(const std::string& name, int depth) {
        pf::RegisterTemplate(
            name,
            [depth](pf::SceneObject& r) {
                r.AddComponent<pf::ui::Panel>()->SetDepth(depth);
                r.AddComponent<SceneUITestPopup>();
            },
            pf::TemplateRoot::UI);
    }
    // Popups whose contents no test reads are plain test popups that differ by name and depth. The
    // tooltip, area detail, guide and dictionary are built from their real classes.
    static void RegisterPopupTemplates() {
        pf::RegisterTemplate(ZuUIP_SceneUI::TEMPLATE_TOOLTIP, ZuUIG_ToolTipBox::BuildTemplate, pf::TemplateRoot::UI);
        Popup(ZuUIP_SceneUI::TEMPLATE_TEAM_INFO_ITEM_DETAIL, 60);
        Popup(ZuUIP_SceneUI::TEMPLATE_EFFECT_DETAIL, 62);
        Popup(ZuUIP_SceneUI::TEMPLATE_CRAFT, 30);
        Popup(ZuUIP_SceneUI::TEMPLATE_WIN_MESSAGE, 70);
        Popup(ZuUIP_SceneUI::TEMPLATE_LOSE_MESSAGE, 70);
        Popup(ZuUIP_SceneUI::TEMPLATE_LOSE_MESSAGE_DDAY, 70);
        pf::RegisterTemplate(
            ZuUIP_SceneUI::TEMPLATE_AREA_DETAIL,
            [](pf::SceneObject& r) { r.AddComponent<ZuUIP_Expedition_AreaDetailPopUpUI>(); }, pf::TemplateRoot::UI);
        pf::RegisterTemplate(ZuUIP_SceneUI::TEMPLATE_GUIDE, ZuUIP_TutorialGuideUI::BuildTemplate, pf::TemplateRoot::UI);
        pf::RegisterTemplate(ZuUIP_SceneUI::TEMPLATE_ITEM_DICTIONARY, &ZuUIP_ItemDictionaryPopUpUI::BuildTemplate,
                             pf::TemplateRoot::UI);
        pf::RegisterTemplate(ZuUIP_ItemDictionaryPopUpUI::SUB_TAB_TEMPLATE,
                             &ZuUIP_ItemDictionaryPopUpUI::BuildSubTabTemplate, pf::TemplateRoot::UI);
        pf::RegisterTemplate(ZuUIP_ItemDictionaryPopUpUI::ITEM_TEMPLATE, &ZuUIP_DictionaryPopup_ItemUI::BuildTemplate,
                             pf::TemplateRoot::UI);
        pf::RegisterTemplate(ZuUIP_BattlePreparationUI_TeamItemCraft::TEMPLATE_NAME,
                             &ZuUIP_BattlePreparationUI_TeamItemCraft::BuildTemplate, pf::TemplateRoot::UI);
        Popup(ZuUIP_SceneUI::TEMPLATE_ITEM_DETAIL, 55);
    }
    pf::SceneObject* Child(pf::SceneObject& parent, const std::string& name, bool active = true) {
        pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
        child->SetActive(active);
        return child;
    }
    // A depth of zero or more adds a panel before the component. The default of -1 means no panel,
    // for parts whose depth plays no role in the tests.
    template <class T>
    T* Part(pf::SceneObject& parent, const std::string& name, int depth = -1) {
        pf::SceneObject* child = Child(parent, name);
        if (depth >= 0) child->AddComponent<pf::ui::Panel>()->SetDepth(depth);
        return child->AddComponent<T>();
    }

    // The scene's screens below the root, then the root's Initialize (the
    // scene runs it only for a signed-in player).
    void BuildScreens(bool animatedPortraits = true) {
        // Set before any screen is built, so the root meets the option from its Initialize on. The
        // skin camera test passes false to check that the camera is then gone.
        ZuUserConfig::Instance().SetPVELive2DOption(animatedPortraits);
        // The search includes inactive objects. A failed assertion here leaves only BuildScreens,
        // not the test that called it.
        auto* scene = pf::FindObjectOfType<ZuPvEScene>(true);
        ASSERT_NE(scene, nullptr);
        ui = scene->p_SceneUI();
        ASSERT_NE(ui, nullptr) << "the root the registration built below the scene";
        pf::SceneObject& root = *ui->gameObject();

        pf::SceneObject* map = Child(root, "UIP_Expedition");
        map->AddComponent<ZuUIP_ExpeditionUI>();
        pf::SceneObject* areas = Child(*map, "Map");
        areas->AddComponent<ZuUIP_MapUI>();
        // Map areas: an area is pressable through its own polygon shape.
        Part<ZuUIP_MapItemUI>(*areas, "1")->gameObject()->AddComponent<pf::PolygonCollider2D>();
        Part<ZuUIP_MapItemUI>(*areas, "2")->gameObject()->AddComponent<pf::PolygonCollider2D>();
        Part<ZuUIP_Expedition_UnLockSpotUI_OpenUI>(*map, "UnLockSpotAni");
        Part<ZuUIP_Expedition_UnLockBoss_OpenUI>(*map, "UnLockBossAni");
        Part<ZuUIP_SurvivalDayUI>(*map, "Day");
        Part<ZuUIP_Expedition_SelectSpotUI>(*map, "SelectSpot");
        pf::SceneObject* strip = Child(*map, "TeamStrip");
        // The layout goes in before the component, so the strip's parts are there however early
        // the component looks for them. The team panel further down is built in the same order.
        ZuUIP_TeamUI::BuildLayout(*strip);
        strip->AddComponent<ZuUIP_ExpeditionTeamUI>();
        Child(*map, "UnSelected");
        Child(*map, "Selected");

        // The preparation keeps its item popup and craft panel hidden until used.
        ZuUIP_BattlePreparationUI::BuildLayout(*Child(root, ZuUIP_BattlePreparationUI::OBJECT_NAME));

        pf::SceneObject* search = Child(root, "UIP_Search");
        search->AddComponent<ZuUIP_SearchUI>();
        pf::SceneObject* field = Child(*search, "Field");
        field->AddComponent<ZuUIP_Search_FieldUI>();
        Child(*field, "Button_Stance");
        Child(*field, "Stance_Nomal");
        Child(*field, "Stance_Speed");
        Part<ZuUIP_Search_BagUI>(*search, "Bag");
        Part<ZuUIP_Search_RadarUI>(*search, "Radar");
        Part<ZuUIP_Search_AlliancePopupUI>(*search, "AllyPopup");
        pf::SceneObject* itemUse = Child(*search, "SearchItemUse");
        // Depth 25 makes this the shallowest popup in the back key test, below the craft popup at
        // 30 and the item detail at 60.
        itemUse->AddComponent<pf::ui::Panel>()->SetDepth(25);
        ZuUIP_ItemUsePopUpUI::BuildTemplate(*itemUse);
        Part<ZuUIP_Search_MultipleItemPopUpUI>(*search, "FoundItems", 26);
        Part<ZuUIP_Search_BattleStartUI>(*search, "BattleStart");
        Child(*search, "Button_Dictionary");

        pf::SceneObject* battle = Child(root, "UIP_Battle");
        // The enemy info exists before the battle screen's component is added; the closing test
        // reaches it through that component and needs it not to be null.
        Part<ZuUIP_BattleUI_EnemyUI_InfoPopup>(*battle, "EnemyInfo", 45);
        battle->AddComponent<ZuUIP_BattleUI>();
        Part<FakeCursor>(root, "Cursor");
        Part<FakeTeamInfoPopup>(root, "TeamInfoPopup", 40);
        pf::SceneObject* team = Child(root, ZuUIP_SceneUI::CHILD_TEAM_INFO);
        team->AddComponent<pf::ui::Panel>()->SetDepth(10);
        ZuUIP_TeamUI::BuildLayout(*team);
        team->AddComponent<ZuUIP_TeamUI>();
        Part<SceneUITestPopup>(root, ZuUIP_SceneUI::CHILD_RESULT_WIN);
        Part<SceneUITestPopup>(root, ZuUIP_SceneUI::CHILD_RESULT_LOSE);
        Part<ZuUIP_SkinCameraUI>(root, "SkinCamera");

        // Initialize runs once the whole tree hangs below the root, since a screen added later
        // would be missed. The frame stepped afterwards lets the new components start before a
        // test touches them.
        ui->Initialize();
        ui->gameObject()->SetActive(true);
        Step();
    }

    // Four frames of 1/60 s make about 0.067 s, which covers three full fixed steps of 0.02 s:
    // enough for the root to receive the message and for its own posts to reach the inboxes. The
    // default sender is an arbitrary id that tests look for when a command is passed on.
    void Post(EventId id, std::vector<pf::Box> param = {}, std::int32_t sender = 30002) {
        ZuPvEScene::RegistEvent(static_cast<std::int32_t>(id), sender, ZuUIP_SceneUI::kObjId, std::move(param));
        Step(4); // delivered to the root, then what it posted (a fixed step is 0.02 s)
    }
    // Gives event names in order of arrival, so a failed comparison reads as text. Messages to
    // other receivers are left out here but still take up places in the posted list, so an index
    // into that list is not an index into this result.
    std::vector<std::string> PostedTo(ObjId receiver) const {
        std::vector<std::string> out;
        for (const auto& m : posted)
            if (m.receiverId == static_cast<std::int32_t>(receiver))
                out.push_back(PfEnumTable(EventId{}).ToString(static_cast<EventId>(m.eventId)));
        return out;
    }
    // Boxes a shared list with only the item code set on each entry. An empty argument gives a box
    // holding an empty list, which is a different input from sending no list at all.
    static pf::Box Found(std::vector<std::int32_t> codes) {
        auto items = std::make_shared<std::vector<FieldItem>>();
        for (std::int32_t code : codes) {
            FieldItem item;
            item.item = code;
            items->push_back(item);
        }
        return pf::Box(items);
    }

    // Null when the search screen's popup is of another type, so the tests that use it for several
    // checks assert on it first.
    ZuUIP_ItemUsePopUpUI* SearchItemUse() const {
        return dynamic_cast<ZuUIP_ItemUsePopUpUI*>(ui->p_uiSearch()->p_uiItemUsePopup());
    }

    ZuUIP_SceneUI* ui = nullptr;
    std::vector<std::string> closedByBack;
    std::vector<std::string> errors;
    // Declared before the inboxes, which hold a reference to it. Members are destroyed in reverse
    // order, so the list goes after them.
    std::vector<Duskwarden::Event::ZuEventMessage> posted;
    std::vector<std::unique_ptr<SceneUITestInbox>> inboxes;
};

TEST_F(SceneUIRootTest, TheBackKeyClosesTheDeepestOpenPopupFirstOnePressAtATime) {
    BuildScreens();
    // Opened in the order 30, 60, 25, so neither the order of opening nor its reverse matches the
    // expected closing order of 60, 30, 25.
    ZuUIP_SceneUI::p_craftPopup()->SetActive(true);                // depth 30
    ZuUIP_SceneUI::p_teamUIInfoItemDetailPopup()->SetActive(true); // depth 60
    ui->p_uiSearch()->SetActive(true);
    ZuUIP_ItemUsePopUpUI* itemUse = SearchItemUse();
    ASSERT_NE(itemUse, nullptr);
    itemUse->SetActive(true); // depth 25
    // Press and release each get a frame of their own, so the next call is a new key press and not
    // the same key still held.
    const auto press = [this] {
        pf::Input::Driver().PressKey(pf::KeyCode::Escape);
        Step();
        pf::Input::Driver().ReleaseKey(pf::KeyCode::Escape);
        Step();
    };
    press();
    // Made popups keep the copy's name.
    EXPECT_EQ(closedByBack, (std::vector<std::string>{"UIP_TeamUI_InfoPopup_ItemDetailPopUp(Clone)"}));
    press();
    EXPECT_EQ(closedByBack, (std::vector<std::string>{"UIP_TeamUI_InfoPopup_ItemDetailPopUp(Clone)",
                                                      "UIP_CraftPopUp(Clone)"}));
    EXPECT_TRUE(itemUse->activeSelf()) << "the shallowest waits its turn";
    press();
    EXPECT_FALSE(itemUse->activeSelf());
    EXPECT_FALSE(ui->OnBack()) << "nothing left that takes the key";
}

TEST_F(SceneUIRootTest, CommandsOfTheSearchAndTheBagWaitWhileTheSpotChoiceShowsButTheMenuDoesNot) {
    BuildScreens();
    ui->p_uiExpedition()->SetActive(true);
    ZuUIP_Expedition_SelectSpotUI* spot = ui->p_uiExpedition()->p_uiSelectSpot();
    pf::SceneObject* menuOpen = ui->p_uiExpedition()->p_goMenuSelected();
    ASSERT_FALSE(menuOpen->ActiveSelf());
    const pf::Box unit(std::string("unit"));
    // The shown case has to come first: it checks that the dictionary was never made, and the
    // hidden case makes it.
    for (const bool spotShown : {true, false}) {
        SCOPED_TRACE(spotShown ? "spot choice shown" : "spot choice hidden");
        spot->SetActive(spotShown);
        posted.clear();
        Post(EventId::SEARCH_DICTIONARY_OPEN_COMMAND);
        Post(EventId::SEARCH_SELECT_COMMAND, {unit});
        Post(EventId::EXPEDITION_BAG_OPEN_COMMAND);
        // Read anew in each round, because the first round leaves the menu switched and the check
        // is for a change, not for a fixed state.
        const bool wasOpen = menuOpen->ActiveSelf();
        Post(EventId::EXPEDITION_MENU_COMMAND);
        EXPECT_NE(menuOpen->ActiveSelf(), wasOpen) << "the menu toggles either way";
        if (spotShown) {
            EXPECT_EQ(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr) << "neither made nor opened";
            EXPECT_TRUE(PostedTo(ObjId::BATTLE_BATTLE_UI).empty());
            EXPECT_TRUE(PostedTo(ObjId::EXPEDITION_BAG_POPUP).empty());
        } else {
            ASSERT_NE(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr);
            EXPECT_TRUE(ZuUIP_SceneUI::p_uiItemDicPopup()->activeSelf()) << "the dictionary opened";
            ASSERT_EQ(PostedTo(ObjId::BATTLE_BATTLE_UI), std::vector<std::string>{"OPEN_INFO_POPUP"});
            // The list was cleared for this round and the dictionary command reaches no inbox, so
            // its first entry is the one for the selected unit. The bag's message follows it.
            EXPECT_EQ(posted[0].senderId, 30002) << "the command's sender";
            EXPECT_EQ(*posted[0].param.at(0).TryValue<std::string>(), "unit");
            EXPECT_EQ(PostedTo(ObjId::EXPEDITION_BAG_POPUP), std::vector<std::string>{"EXPEDITION_OPEN_BAG_POPUP"});
        }
    }
}

TEST_F(SceneUIRootTest, TheDictionaryIsMadeOnFirstUseButNotOpenedOverTheUnitInfoPopup) {
    BuildScreens();
    // The unit info popup holds back the opening but not the making, so the first call leaves a
    // dictionary that exists and is hidden.
    ZuUIP_SceneUI::p_teamUIInfoPopup()->SetActive(true);
    EXPECT_EQ(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr);
    ZuUIP_SceneUI::Open_ItemDicUI();
    ZuUIComponent* dictionary = ZuUIP_SceneUI::p_uiItemDicPopup();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->transform()->parent(), ui->transform());
    EXPECT_FALSE(dictionary->activeSelf()) << "not opened";

    ZuUIP_SceneUI::p_teamUIInfoPopup()->SetActive(false);
    ZuUIP_SceneUI::Open_ItemDicUI();
    // The same pointer after a second call shows that the existing popup is reused. A second one
    // would lose whatever state the first held.
    EXPECT_EQ(ZuUIP_SceneUI::p_uiItemDicPopup(), dictionary) << "made once";
    EXPECT_TRUE(dictionary->activeSelf());
    ZuUIP_SceneUI::Close_ItemDicUI();
    EXPECT_FALSE(dictionary->activeSelf());
}

TEST_F(SceneUIRootTest, ItemFoundOffersOneFindInTheItemPopupAndSeveralInTheFoundItemsPopup) {
    BuildScreens();
    ZuUIP_SearchUI* search = ui->p_uiSearch();
    search->SetActive(true);
    ZuUIP_Search_RadarUI* radar = search->p_uiRadar();
    ZuUIP_Search_MultipleItemPopUpUI* found = search->p_uiMultipleItem();
    const pf::Box key(std::string("ItemFound"));

    // Two forms of finding nothing: a list without entries, then a message with the key alone.
    // Each has to send the search back once, hence the count of 2 below.
    Post(EventId::UPDATE_SCENE_UI, {key, Found({})});
    Post(EventId::UPDATE_SCENE_UI, {key});
    std::size_t backToReady = 0;
    // The sender is checked along with the event, so a return to Ready2Action posted in another
    // object's name does not count.
    for (const auto& m : toScene)
        if (m.eventId == static_cast<std::int32_t>(EventId::SEARCH_CHANGE_STATE_READY2ACTION) &&
            m.senderId == static_cast<std::int32_t>(ObjId::SEARCH_CONTROLLER))
            ++backToReady;
    EXPECT_EQ(backToReady, 2u) << "an empty list and none both return the search to Ready2Action";
    EXPECT_TRUE(radar->activeSelf());

    ZuUIP_ItemUsePopUpUI* itemUse = SearchItemUse();
    ASSERT_NE(itemUse, nullptr);
    // One code takes the single item popup, opened as a find, and hides the radar. The found-items
    // popup has to stay shut.
    Post(EventId::UPDATE_SCENE_UI, {key, Found({101})});
    EXPECT_TRUE(itemUse->activeSelf());
    EXPECT_EQ(itemUse->p_popupType(), ZuUIP_ItemUsePopUpUI::ZuE_POPUP_TYPE::FOUND);
    ASSERT_NE(itemUse->p_FieldItem(), nullptr);
    EXPECT_EQ(itemUse->p_FieldItem()->item, 101);
    EXPECT_FALSE(found->activeSelf());
    EXPECT_FALSE(radar->activeSelf());

    // The single find hid the radar and left its popup open. Both are put back, otherwise the
    // checks after the next message would say nothing about that message.
    radar->Show();
    itemUse->SetActive(false);
    Post(EventId::UPDATE_SCENE_UI, {key, Found({101, 202})});
    EXPECT_FALSE(itemUse->activeSelf());
    EXPECT_TRUE(found->activeSelf());
    // Codes 101 and 202 fill slots 0 and 1 in order, and slot 2 has to stay empty. The assertion
    // guards the dereference on the following line.
    ASSERT_TRUE(found->uiItemInfos[1].p_FieldItem);
    EXPECT_EQ(found->uiItemInfos[1].p_FieldItem->item, 202);
    EXPECT_FALSE(found->uiItemInfos[2].p_FieldItem);
    EXPECT_FALSE(radar->activeSelf());

    // Behind the battle-start banner nothing is offered.
    found->SetActive(false);
    radar->Show();
    // With the banner up, the same two finds that opened the popup a moment ago are ignored, and
    // the radar stays visible because the handler leaves it alone.
    search->p_uiBattleStartUI()->SetActive(true);
    Post(EventId::UPDATE_SCENE_UI, {key, Found({101, 202})});
    EXPECT_FALSE(found->activeSelf());
    EXPECT_TRUE(radar->activeSelf());
}

TEST_F(SceneUIRootTest, TheDropCommandHidesTheFoundItemsPopupInsteadOfDropping) {
    BuildScreens();
    ZuUIP_SearchUI* search = ui->p_uiSearch();
    search->SetActive(true);
    // A find on offer: the popup's drop leaves it.
    FieldItem find;
    find.item = 101;
    // Opens the single item popup directly as a find, so both popups are up when the first drop
    // command arrives. That command is used up by the found-items popup, and only the second one
    // reaches this one.
    SearchItemUse()->FoundOpen(find);
    ASSERT_TRUE(SearchItemUse()->activeSelf());
    search->p_uiMultipleItem()->SetActive(true);
    Post(EventId::ITEM_DROP_COMMAND);
    EXPECT_FALSE(search->p_uiMultipleItem()->activeSelf());
    EXPECT_TRUE(SearchItemUse()->activeSelf()) << "nothing dropped";
    Post(EventId::ITEM_DROP_COMMAND);
    EXPECT_FALSE(SearchItemUse()->activeSelf()) << "left as the drop button would";
}

TEST_F(SceneUIRootTest, TheTargetOfASelectionPrefersThePreparationsCraftPanelThenThePreparation) {
    BuildScreens();
    auto* preparation = dynamic_cast<ZuUIP_BattlePreparationUI*>(ui->p_uiBattlePreparation());
    ASSERT_NE(preparation, nullptr);
    ZuUIComponent* craft = preparation->p_teamItemCraft();
    ASSERT_NE(craft, nullptr);
    // The craft panel is asked first, then the preparation, and the battle's team info is the
    // fallback. In the second row the panel's flag is on below a hidden preparation, and the panel
    // is still chosen.
    const struct {
        bool preparation, craft;
        ObjId expected;
    } cases[] = {
        {true, true, ObjId::PREPARATION_TEAM_CRAFT_UI},
        {false, true, ObjId::PREPARATION_TEAM_CRAFT_UI}, // the panel's own flag decides
        {true, false, ObjId::PREPARATION_TEAM_UI},
        {false, false, ObjId::BATTLE_TEAM_INFO_UI},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.expected).ToString(c.expected));
        preparation->SetActive(c.preparation);
        craft->SetActive(c.craft);
        EXPECT_EQ(ui->GetSelectTargetReceiveID(), static_cast<std::int32_t>(c.expected));
    }
    // The command is posted on with its sender and parameters.
    preparation->SetActive(true);
    craft->SetActive(false);
    // Cleared so that the first entry checked below is the forwarded command and not something
    // posted while the screens were built.
    posted.clear();
    Post(EventId::SELECT_TARGET_COMMAND, {pf::Box(std::string("unit"))}, 1112);
    ASSERT_EQ(PostedTo(ObjId::PREPARATION_TEAM_UI), std::vector<std::string>{"SELECT_TARGET_COMMAND"});
    EXPECT_EQ(posted[0].senderId, 1112);
    EXPECT_EQ(*posted[0].param.at(0).TryValue<std::string>(), "unit");
}

TEST_F(SceneUIRootTest, TheSkinCameraIsGoneWithTheAnimatedPortraitOptionOff) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "option on" : "option off");
        // Called once per option on the same root, to which it adds a complete set of children.
        // The round therefore ends by removing all of them, from the last to the first, so the
        // indexes still to visit stay valid.
        BuildScreens(on);
        // Sent straight to the camera's own id; Post would address the root.
        ZuPvEScene::RegistEvent(static_cast<std::int32_t>(EventId::SKIN_CAMERA_UI_SET_SKIN), 1203,
                                ZuUIP_SkinCameraUI::kObjId);
        Step(3);
        ZuUIP_SkinCameraUI* rig = pf::FindObjectOfType<ZuUIP_SkinCameraUI>(true);
        if (on) {
            ASSERT_NE(rig, nullptr);
            EXPECT_EQ(ui->p_uiSkinCamera(), rig);
            EXPECT_EQ(rig->p_received(), std::vector<std::int32_t>{900});
            // The next round searches the whole scene, so a camera left over from this one would
            // be found and fail its null check.
            pf::DestroyImmediate(rig->gameObject());
        } else {
            EXPECT_EQ(rig, nullptr);
            EXPECT_EQ(ui->p_uiSkinCamera(), nullptr);
        }
        // A fresh layout for the next round.
        for (int i = ui->transform()->ChildCount() - 1; i >= 0; --i)
            pf::DestroyImmediate(ui->transform()->GetChild(i)->gameObject());
    }
}

TEST_F(SceneUIRootTest, AGuidePageAskedForReachesTheRootsGuideThroughTheScene) {
    SignIn("Ari");
    BuildScreens();
    ZuUIP_TutorialGuideUI* guide = ui->p_tutorialGuideUI();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->activeSelf());
    // Show only hands in the request and reports that it was accepted. The guide itself opens when
    // the message has gone through the scene, hence the frames before the checks.
    ASSERT_TRUE(ZuUIP_TutorialGuideUI::Show(ZuUIP_TutorialGuideUI::PVE_TUTORIAL_KEY_BATTLE, nullptr));
    Step(3);
    EXPECT_TRUE(guide->activeSelf());
    EXPECT_TRUE(guide->Page(ZuUIP_TutorialGuideUI::PVE_TUTORIAL_KEY_BATTLE)->ActiveInHierarchy());
    EXPECT_TRUE(ZuUIP_TutorialGuideUI::IsPlaying);
}

TEST_F(SceneUIRootTest, TheStaticsAreClearedWhenTheRootGoes) {
    BuildScreens();
    // The dictionary is made first, so its pointer is set before the root goes and the null check
    // afterwards means it was cleared.
    ZuUIP_SceneUI::Open_ItemDicUI();
    ASSERT_EQ(ZuUIP_SceneUI::sceneUI(), ui);
    ASSERT_NE(ZuUIP_SceneUI::p_tooltipBox(), nullptr);
    ASSERT_NE(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr);
    // Destroyed at once and not at the end of the frame, so the statics can be checked on the very
    // next line. Left as they were, they would point to destroyed objects.
    pf::DestroyImmediate(ui->gameObject());
    EXPECT_EQ(ZuUIP_SceneUI::sceneUI(), nullptr);
    EXPECT_EQ(ZuUIP_SceneUI::p_tooltipBox(), nullptr);
    EXPECT_EQ(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr);
    EXPECT_EQ(ZuUIP_SceneUI::p_craftPopup(), nullptr);
    ZuUIP_SceneUI::Open_ItemDicUI(); // without a root: nothing is made
    EXPECT_EQ(ZuUIP_SceneUI::p_uiItemDicPopup(), nullptr);
}

TEST_F(SceneUIRootTest, BackOnTheMapTheRunsAreasAreRedrawnAndTheDueBannerShows) {
    BuildScreens();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ASSERT_NE(run, nullptr);
    run->p_SurvivalDay = 7;
    // Area 201 has 2 of 3 and is opened below, which gives the rate of 2/3 checked at the end.
    // Area 202 stays closed and has to show no rate.
    run->p_ExpeditionDatas = {ExpeditionData(201, 2, 3), ExpeditionData(202, 0, 3)};
    run->p_ExpeditionDatas[0].SetFieldOpen(true);
    ZuUIP_ExpeditionUI* map = ui->p_uiExpedition();
    // The banners read the areas' rows (the laboratory's for its banner).
    FieldTypeDB::Model bannerAreas;
    for (std::int32_t code : {202, 211}) {
        FieldTypeData row;
        row.code = code;
        bannerAreas.fields.push_back(row);
    }
    GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(bannerAreas), nullptr));
    // In the first row both the laboratory and area 202 are due, and only the laboratory's banner
    // may show. An auto-open field of 0 means that no area is due.
    const struct {
        const char* name;
        bool openLab;
        std::int32_t autoOpen;
        bool bossBanner, areaBanner;
    } cases[] = {
        {"the laboratory opened", true, 202, true, false},
        {"an area opened", false, 202, false, true},
        {"nothing opened", false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run->p_OpenLab = c.openLab;
        run->p_AutoOpenFieldType = c.autoOpen;
        // Both banners are hidden and the search and team panel shown before each message, so a
        // result left over from the previous case cannot pass for this one's.
        map->p_uiUnLockBossAni()->SetActive(false);
        map->p_uiUnLockSpotAni()->SetActive(false);
        ui->p_uiSearch()->SetActive(true);
        ui->p_uiBattleTeamInfo()->SetActive(true);
        auto* strip = dynamic_cast<ZuUIP_TeamUI*>(map->p_uiTeam());
        ASSERT_NE(strip, nullptr);
        // Set to the battle kind on purpose, so that finding the expedition kind afterwards shows
        // that the root bound the strip again.
        strip->SetTeamInfo(nullptr, TeamKind::Battle);
        Post(EventId::EXPEDITION, {pf::Box(std::string("EXPEDITION"))}, 1000);
        EXPECT_TRUE(map->activeSelf());
        EXPECT_FALSE(ui->p_uiSearch()->activeSelf());
        EXPECT_FALSE(ui->p_uiBattleTeamInfo()->activeSelf());
        EXPECT_EQ(map->p_uiUnLockBossAni()->activeSelf(), c.bossBanner);
        EXPECT_EQ(map->p_uiUnLockSpotAni()->activeSelf(), c.areaBanner);
        if (c.areaBanner) {
            EXPECT_EQ(map->p_uiUnLockSpotAni()->p_fieldType, 202);
        }
        EXPECT_EQ(strip->p_uIType(), TeamKind::Expedition) << "the strip as an expedition panel";
    }
    // The table is global to the process. It is taken away again because the search entry test
    // counts on there being no field types to find.
    GameDB::set_fieldType(nullptr);
    EXPECT_EQ(map->p_uiSurvivalDay()->p_day, 7);
    ZuUIP_MapItemUI* open = map->p_uiMiniMap()->GetFieldByType(201);
    ZuUIP_MapItemUI* closed = map->p_uiMiniMap()->GetFieldByType(202);
    EXPECT_TRUE(open->p_isOpen());
    EXPECT_FLOAT_EQ(open->p_exploreRate(), 2.0f / 3.0f);
    EXPECT_FALSE(closed->p_isOpen());
    EXPECT_FLOAT_EQ(closed->p_exploreRate(), 0.0f) << "a closed area gets no rate";
}

TEST_F(SceneUIRootTest, ReadyToActTheSearchShowsItsPartsAndTheRunsStanceAndBindsTheTeamPanelForBattle) {
    BuildScreens();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    ZuUIP_SearchUI* search = ui->p_uiSearch();
    ZuUIP_Search_FieldUI* field = search->p_uiField();
    ASSERT_NE(field, nullptr);
    search->SetActive(true);
    ui->p_uiExpedition()->SetActive(true);
    // Each part starts in the opposite of its expected state: map shown, radar and bag hidden,
    // team panel bound for the expedition. The checks after the message can then only pass through
    // what the message did.
    search->p_uiRadar()->Hide();
    search->p_uiBag()->SetActive(false);
    run->p_Stance = Stance::Fast;
    auto* panel = dynamic_cast<ZuUIP_TeamUI*>(ui->p_uiBattleTeamInfo());
    ASSERT_NE(panel, nullptr);
    panel->SetTeamInfo(nullptr, TeamKind::Expedition);
    Post(EventId::UPDATE_SCENE_UI, {pf::Box(std::string("Ready2Action"))}, 10100);
    EXPECT_FALSE(ui->p_uiExpedition()->activeSelf());
    EXPECT_TRUE(search->p_goBtnDic()->ActiveSelf());
    EXPECT_TRUE(search->p_uiBag()->activeSelf());
    EXPECT_TRUE(search->p_uiRadar()->activeSelf());
    EXPECT_FALSE(field->p_goStanceNormal()->ActiveSelf());
    EXPECT_TRUE(field->p_goStanceSpeed()->ActiveSelf());
    EXPECT_TRUE(field->p_goBtn_Stance()->ActiveSelf());
    EXPECT_TRUE(ui->p_uiBattleTeamInfo()->activeSelf());
    EXPECT_EQ(panel->p_uIType(), TeamKind::Battle) << "the team panel for battle";

    // While the search moves on, the stance button and the dictionary button go away; the same two
    // were shown when it was ready to act.
    Post(EventId::UPDATE_SCENE_UI, {pf::Box(std::string("Searching"))}, 10100);
    EXPECT_FALSE(field->p_goBtn_Stance()->ActiveSelf());
    EXPECT_FALSE(search->p_goBtnDic()->ActiveSelf());

    // The scene's stance message, boxed as the stance itself.
    Post(EventId::SEARCH_CHANGE_STANCE, {pf::Box(std::string("SEARCH_CHANGE_STANCE")), pf::Box(Stance::Normal)}, 1000);
    // The run's own stance is still Fast, set further up, so the switch to the normal mark has to
    // come from the stance carried in the message.
    EXPECT_TRUE(field->p_goStanceNormal()->ActiveSelf());
    EXPECT_FALSE(field->p_goStanceSpeed()->ActiveSelf());

    // A key nobody knows, and no key at all, change nothing.
    Post(EventId::UPDATE_SCENE_UI, {pf::Box(std::string("Nowhere"))}, 10100);
    Post(EventId::UPDATE_SCENE_UI, {}, 10100);
    EXPECT_TRUE(search->p_uiRadar()->activeSelf());
}

TEST_F(SceneUIRootTest, EnteringASearchWithoutADistrictOrAKnownAreaStopsWithItsError) {
    BuildScreens();
    errors.clear(); // the guide's pages without texts
    ZuUIP_SearchUI* search = ui->p_uiSearch();
    search->SetActive(false);
    // A null district is refused before anything is shown or closed, which is why the search
    // screen stays hidden and exactly one error is logged.
    ui->OnEnterSearching(201, nullptr, nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"ExpeditionAreaData is null."});
    EXPECT_FALSE(search->activeSelf()) << "nothing else happens";

    errors.clear();
    // Opened only so that its closing can be seen. Entering a search closes the popups even when
    // the area's data is then not found.
    ZuUIP_SceneUI::p_craftPopup()->SetActive(true);
    ExpeditionAreaData district;
    district.fieldType = 201;
    auto team = std::make_shared<ZuPvETeam>();
    // The missing area is an error but not a stop: the search still opens and the radar and bag
    // are prepared. Only what needs the area's row, such as the guide, is left out.
    ui->OnEnterSearching(201, &district, team); // no field-type table here
    EXPECT_EQ(errors, std::vector<std::string>{"Failed to find FieldTypeData. [201]"});
    EXPECT_TRUE(search->activeSelf()) << "the search still shows";
    EXPECT_FALSE(ZuUIP_SceneUI::p_craftPopup()->activeSelf()) << "every popup closed first";
    // Compares the shared pointers, so the radar has to hold this very team and not an equal one.
    EXPECT_EQ(search->p_uiRadar()->p_myTeam, team);
    EXPECT_EQ(search->p_uiBag()->p_updateCount, 1);
    EXPECT_FALSE(ZuUIP_TutorialGuideUI::IsPlaying) << "no guide without the area";
}

TEST_F(SceneUIRootTest, TheRootAnswersWhoAsksForItsObjectAndShakesBackToRest) {
    BuildScreens();
    // The reply goes to whoever is named as the sender, so the request is sent under an id that
    // has an inbox listening.
    Post(EventId::REQUEST_ROOT_OBJECT, {}, static_cast<std::int32_t>(ObjId::COMMAND_STATE));
    ASSERT_EQ(PostedTo(ObjId::COMMAND_STATE), std::vector<std::string>{"REQUEST_ROOT_OBJECT"});
    EXPECT_EQ(posted[0].senderId, ZuUIP_SceneUI::kObjId);
    // The object travels as a boxed reference of exactly this type. TryValue gives null for any
    // other type, which the assertion catches before the dereference.
    const auto* object = posted[0].param.at(0).TryValue<pf::Ref<pf::SceneObject>>();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Get(), ui->gameObject());

    // Taken before the first shake. The second shake starts while the root is displaced, so a
    // handler that took the current position as its rest would settle in the wrong place, and the
    // exact comparison at the end would show it.
    const pf::Vector3 rest = ui->transform()->LocalPosition();
    Post(EventId::SCENE_UI_ACTION_SHAKE, {}, 1000);
    EXPECT_FALSE(pf::Vector3::ExactlyEqual(ui->transform()->LocalPosition(), rest)) << "shaking";
    Post(EventId::SCENE_UI_ACTION_SHAKE, {}, 1000); // again while it shakes
    Seconds(0.7f);
    EXPECT_TRUE(pf::Vector3::ExactlyEqual(ui->transform()->LocalPosition(), rest)) << "back at rest";
}

TEST_F(SceneUIRootTest, ClosingEveryPopupHidesTheSharedOnesTheEnemyInfoAndTheToastWithItsFinish) {
    BuildScreens();
    ZuUIP_SceneUI::Open_ItemDicUI();
    // This popup and the dictionary are made when first opened, and the list below reads their
    // pointers, so both calls have to come first. A null item is enough here, since only the
    // popup's visibility matters.
    ZuUIP_SceneUI::Open_ItemDetailUI(nullptr, false);
    std::vector<ZuUIComponent*> popups{
        ZuUIP_SceneUI::p_uiItemDicPopup(),    ZuUIP_SceneUI::p_uiItemDetailPopup(),
        ZuUIP_SceneUI::p_teamUIInfoPopup(),   ZuUIP_SceneUI::p_teamUIInfoItemDetailPopup(),
        ZuUIP_SceneUI::p_effectDetailPopup(), ZuUIP_SceneUI::p_craftPopup()};
    // The battle screen is shown so that its enemy info can be closed with the rest, and so that
    // the last check can tell closing popups from closing screens.
    ui->p_uiBattle()->SetActive(true);
    auto* battle = dynamic_cast<ZuUIP_BattleUI*>(ui->p_uiBattle());
    ASSERT_NE(battle, nullptr);
    ZuUIComponent* enemyInfo = battle->p_enemyInfoPopup();
    popups.push_back(enemyInfo);
    // All pointers are checked and switched on before the message, so each hidden popup afterwards
    // was closed by it and none was hidden from the start.
    for (ZuUIComponent* popup : popups) {
        ASSERT_NE(popup, nullptr);
        popup->SetActive(true);
    }
    int toastFinished = 0;
    // The toast is due to last 1.5 s, while Post steps only about 0.07 s. A finish count of 1
    // therefore comes from the closing and not from the toast running out.
    ZuUIP_ToastMsgUI::Instance()->Show("notice", 1.5f, [&toastFinished] { ++toastFinished; });

    Post(EventId::ALL_CLOSE_POPUP, {}, 1000);
    for (ZuUIComponent* popup : popups) EXPECT_FALSE(popup->activeSelf()) << popup->Name();
    EXPECT_EQ(toastFinished, 1);
    EXPECT_TRUE(ui->p_uiBattle()->activeSelf()) << "the screens themselves stay";
}

} // namespace
} // namespace Duskwarden::PvE
