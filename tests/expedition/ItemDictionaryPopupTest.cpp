// The item dictionary built from its registered template inside a loaded
// expedition scene: pages of eight with their dots, the arrows and swipes at
// both ends, the tabs and sub-tabs, the trap category's empty text, opening
// and closing with the input context and the back key, and what a pressed
// entry does as the scene's dictionary and as the craft popup's.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ModelEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/map/ZuUIP_ExpeditionUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/ZuUIP_SearchUI.h"
#include "expedition/screens/ExpeditionScreensRegistration.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemDetailPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/SearchSceneFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace dwtest {
namespace {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Duskwarden::PvE::ZuE_PVE_COMMAND_STATE;
using Duskwarden::PvE::ZuPvECommandController;
using Duskwarden::PvE::ZuUIP_CraftPopUpUI;
using Duskwarden::PvE::ZuUIP_ItemDetailPopUpUI;
using Duskwarden::PvE::ZuUIP_ItemDictionaryPopUpUI;
using Duskwarden::PvE::ZuUIP_SceneUI;
using DicKind = ZuUIP_ItemDictionaryPopUpUI::ZuE_DICTIONARY_POPUP_TYPE;
using DicTab = ZuUIP_ItemDictionaryPopUpUI::ZuE_SEARCH_TYPE;
using DicWeapon = Duskwarden::Model::ZuE_WEAPON_TYPE;

// Blades: 16 blades and one blade-and-stab weapon (17 in the blade list);
// stabs: 15 stabs and that weapon (16); three blunt weapons; one expedition
// helmet and one of another map; a material and an ammunition item; a trap
// only of another map.
constexpr std::int32_t kDicBladeStab = 1300;
// The two helmets share a type and differ only in their map, so a head list holding 3001 alone
// shows that the map decides. Material and ammunition are different types, yet the paging test
// counts both in the material list, which makes it 2 long.
constexpr std::int32_t kDicHelmet = 3001, kDicOtherHelmet = 3002, kDicMaterial = 4001, kDicAmmo = 4002,
                       kDicOtherTrap = 5001;

// Weapons pass their kind; the defaults suit the other items, which have no weapon kind and belong
// to the expedition map. A row of another map has to spell out DicWeapon::NONE as well, because
// the map is the last parameter.
ItemData DicRow(std::int32_t code, ItemType type, DicWeapon weapon = DicWeapon::NONE,
                MapType map = MapType::EXPEDITION) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<std::int32_t>(type);
    row.weaponType = weapon;
    row.itemGrade = ItemGrade::COMMON;
    row.initialBundleQty = 1;
    row.maxInventorOverlapQty = 1;
    row.mapTypeList = {map};
    return row;
}

// Builds 40 rows. The list lengths fall around the page size of eight: 17 blades need a third page
// for one entry, 16 stabs fill two pages exactly, and three blunt weapons leave a page partly
// empty. A row added here can shift the counts that the tests expect.
std::shared_ptr<ItemDB> DicTable() {
    ItemDB::Model model;
    for (std::int32_t i = 0; i < 16; ++i) model.items.push_back(DicRow(1100 + i, ItemType::WEAPON, DicWeapon::BLADE));
    // Counted by both the blade and the stab list, so this one row lifts 16 to 17 and 15 to 16.
    // Without it the blades would end on a full second page.
    model.items.push_back(DicRow(kDicBladeStab, ItemType::WEAPON, DicWeapon::BLADE_STAB));
    for (std::int32_t i = 0; i < 15; ++i) model.items.push_back(DicRow(1600 + i, ItemType::WEAPON, DicWeapon::STAB));
    for (std::int32_t i = 0; i < 3; ++i) model.items.push_back(DicRow(1400 + i, ItemType::WEAPON, DicWeapon::BLUNT));
    model.items.push_back(DicRow(kDicHelmet, ItemType::HEAD_PROTECTOR));
    model.items.push_back(DicRow(kDicOtherHelmet, ItemType::HEAD_PROTECTOR, DicWeapon::NONE, MapType::TARSEL));
    model.items.push_back(DicRow(kDicMaterial, ItemType::MATERIAL));
    model.items.push_back(DicRow(kDicAmmo, ItemType::AMMO));
    // The table does hold a trap, so the empty trap list comes from the map filter and not from a
    // table without traps.
    model.items.push_back(DicRow(kDicOtherTrap, ItemType::TRAP, DicWeapon::NONE, MapType::TARSEL));
    return std::make_shared<ItemDB>(std::move(model));
}

// Keeps a dictionary of its own below "Root", apart from those the scene's screens make. The tests
// of paging, tabs and closing drive it directly; the last two tests start the scene's screen root
// and work on the dictionary they get from there.
class ItemDictionaryPopupTest : public SearchSceneFixture {
protected:
    // The order matters: the base fixture supplies the run and the scene, and the registrations
    // and resource hooks have to stand before the template is loaded. A failed ASSERT in here
    // skips the test body but not TearDown, which then finds the inbox already made, since that
    // happens before the first ASSERT.
    void SetUp() override {
        SearchSceneFixture::SetUp();
        RegisterUi();
        RegisterExpeditionScreens();
        dwtest::LoadTemplateAssetsFromRegistry();
        // Instantiating by name goes through the same registered templates: the hook loads the
        // template and hands back a fresh instance, or null when the name has no template.
        dwtest::CoreRoles().Resources().loadInstantiate = [](const std::string& name) -> pf::SceneObject* {
            auto* source = pf::Resources::Load<pf::Template>(name);
            return source ? pf::Instantiate(source) : nullptr;
        };
        GameDB::set_item(DicTable());
        // Messages addressed to the preparation screen are gathered in toPreparation, where Asked
        // looks for them, so a test can read a request without a real preparation screen acting on
        // it.
        preparationInbox = std::make_unique<SearchInbox>(SearchObj::PREPARATION_UI, toPreparation);
        ZuPvEScene::AddReceiver(preparationInbox.get());
        run->p_commandController = Duskwarden::PvE::ZuPvECommandController::Create();
        // The run holds the controller; input is only a typed pointer to it and goes stale if a
        // test gives the run another controller.
        input = dynamic_cast<ZuPvECommandController*>(run->p_commandController.get());
        ASSERT_NE(input, nullptr);

        root = pf::SceneObject::CreateUI("Root");
        pf::SceneObject* object = pf::Instantiate(
            pf::Resources::Load<pf::Template>(ZuUIP_ItemDictionaryPopUpUI::TEMPLATE_NAME), root);
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<ZuUIP_ItemDictionaryPopUpUI>();
        ASSERT_NE(popup, nullptr);
        popup->Initialize();
        // Tests start from a hidden popup. Open on a dictionary that is already up is expected to
        // change nothing, so one left showing could make a test's first Open do nothing.
        popup->SetActive(false);
    }
    void TearDown() override {
        // The scene was given a raw pointer while the inbox belongs to the fixture, so it has to
        // leave the receivers before it is destroyed.
        ZuPvEScene::RemoveReceiver(preparationInbox.get());
        // The hooks and the item table live outside the fixture and would carry over into the next
        // test if they were not reset here.
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        dwtest::CoreRoles().Resources().loadInstantiate = nullptr;
        GameDB::set_item(nullptr);
        ZuUITabButton::ResetForTests();
        SearchSceneFixture::TearDown();
    }

    // The codes of the shown entries, in order.
    std::vector<std::int32_t> Shown() const {
        std::vector<std::int32_t> codes;
        // A shown entry without data is listed as code 0 instead of being skipped, so it still
        // upsets the count and the order that a test compares.
        for (const auto& item : popup->p_lstItems())
            if (item && item->activeSelf()) codes.push_back(item->p_data() ? item->p_data()->code : 0);
        return codes;
    }
    // The shown dots, true for the selected one.
    std::vector<bool> Dots() const {
        // Reads the dot widgets themselves and not the popup's page number. Page 2 of 3 gives
        // {false, true, false}; dots left hidden after a longer list are not counted.
        std::vector<bool> dots;
        for (const auto& dot : popup->p_lstDot())
            if (dot && dot->gameObject()->ActiveSelf())
                dots.push_back(dot->transform()->Find("Sprite_Selected")->gameObject()->ActiveSelf());
        return dots;
    }
    std::vector<std::string> SubTabLabels() const {
        // Hidden sub-tabs are passed over: after a change from the weapon to the armour tab eight
        // sub-tabs exist, but five labels come back.
        std::vector<std::string> labels;
        for (const auto& tab : popup->p_lstSubTab())
            if (tab && tab->gameObject()->ActiveSelf())
                labels.push_back(tab->transform()->Find("Label")->gameObject()->GetComponent<pf::ui::Label>()->Text());
        return labels;
    }
    std::vector<ZuEventMessage> Asked(SearchId id) const {
        // The inbox takes in every kind of message, so the wanted event id is picked out here. The
        // result holds copies and outlives a later clearing of toPreparation.
        std::vector<ZuEventMessage> out;
        for (const ZuEventMessage& m : toPreparation)
            if (m.eventId == static_cast<std::int32_t>(id)) out.push_back(m);
        return out;
    }
    // A popup without the label counts as not showing it, so a false result does not prove that
    // the label exists.
    bool EmptyShown() const { return popup->p_labelEmpty() && popup->p_labelEmpty()->gameObject()->ActiveSelf(); }

    // One finger from the screen's middle moved dx pixels sideways over ten
    // frames, then lifted (a right swipe when dx > 0).
    void Swipe(float dx) {
        // With dx = -200 the finger goes from 500 to 480, 460 and so on down to 300. Each position
        // is worked out from the start, so the last step lands exactly on the full distance, and
        // the frames in between let the popup follow the finger.
        const pf::Vector2 from(500.f, 300.f);
        pf::Input::Driver().TouchBegin(0, from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            pf::Input::Driver().TouchMove(0, pf::Vector2(from.x + dx * static_cast<float>(i) / 10.f, from.y));
            Frame();
        }
        // The page is read right after this helper returns, so two frames pass first for the lift
        // to be noticed and acted on.
        pf::Input::Driver().TouchEnd(0);
        Frame();
        Frame();
    }

    // The scene's screen root, started, with its craft popup.
    ZuUIP_SceneUI* StartSceneUI() {
        // Finds the screen root by its path in the loaded scene and gives null when it is not
        // there, which the callers catch with ASSERT_NE. Initialize runs here, ahead of the static
        // ZuUIP_SceneUI calls that the tests make next.
        pf::SceneObject* sceneUI = pf::SceneObject::Find(std::string("PvEScene/") + ZuUIP_SceneUI::OBJECT_NAME);
        if (!sceneUI) return nullptr;
        auto* ui = sceneUI->GetComponent<ZuUIP_SceneUI>();
        ui->Initialize();
        return ui;
    }

    pf::SceneObject* root = nullptr;
    ZuUIP_ItemDictionaryPopUpUI* popup = nullptr;
    ZuPvECommandController* input = nullptr;
    std::unique_ptr<SearchInbox> preparationInbox;
    // Declared after the inbox that fills it and so destroyed before it. The inbox must no longer
    // receive anything by then, which TearDown ensures.
    std::vector<ZuEventMessage> toPreparation;
};

// Goes through every page of five lists and compares the shown codes with the matching slice of
// the whole list, so an entry that is skipped, repeated or left over from the page before is
// noticed.
TEST_F(ItemDictionaryPopupTest, EightToAPageWithADotPerPage) {
    const struct {
        DicTab tab;
        std::size_t listed;
        std::vector<std::size_t> perPage;
    } cases[] = {
        {DicTab::BLADE, 17, {8, 8, 1}}, {DicTab::STAB, 16, {8, 8}}, {DicTab::BLUNT, 3, {3}},
        {DicTab::HEAD, 1, {1}},         {DicTab::MATERIAL, 2, {2}},
    };
    popup->Open(DicKind::Dictionary, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(ZuUIP_ItemDictionaryPopUpUI::Filter(c.tab).labelKey);
        // The sub-tab is chosen directly, without pressing its main tab first; the head and
        // material lists come up although the dictionary was opened on the weapons.
        popup->OnClick_SubTab(c.tab);
        EXPECT_EQ(popup->p_lstItemDatas().size(), c.listed);
        ASSERT_EQ(popup->p_maxPage(), static_cast<int>(c.perPage.size()));
        for (std::size_t page = 1; page <= c.perPage.size(); ++page) {
            // Pages count from 1 while the list counts from 0. Page 3 of the blades therefore
            // starts at (3 - 1) * 8 = 16, the last of the 17 items.
            popup->SetSearchUI(static_cast<int>(page));
            EXPECT_EQ(popup->p_curPage(), static_cast<int>(page));
            const std::vector<std::int32_t> shown = Shown();
            ASSERT_EQ(shown.size(), c.perPage[page - 1]) << "page " << page;
            for (std::size_t j = 0; j < shown.size(); ++j)
                EXPECT_EQ(shown[j], popup->p_lstItemDatas()[(page - 1) * 8 + j]->code) << "page " << page;
            std::vector<bool> dots(c.perPage.size(), false);
            dots[page - 1] = true;
            EXPECT_EQ(Dots(), dots) << "page " << page;
        }
    }
    // Entries and dots are made once and kept for later lists.
    ASSERT_EQ(popup->p_lstItems().size(), 8u);
    EXPECT_EQ(popup->p_lstItems()[7]->gameObject()->Name(), "Item_7");
    // The last list had a single page, so three dots here means that those made for the blades
    // were kept. Their names count from 1, unlike the entries, whose eighth is "Item_7".
    ASSERT_EQ(popup->p_lstDot().size(), 3u);
    EXPECT_EQ(popup->p_lstDot()[2]->gameObject()->Name(), "3");
}

// The page goes 1, 1, 2, 3, 3, 3, 2: both the arrow and the swipe are tried past the last page,
// and the final swipe shows that the popup still reacts after being stopped there.
TEST_F(ItemDictionaryPopupTest, ArrowsAndSwipesStopAtBothEnds) {
    popup->Open(DicKind::Dictionary, nullptr); // blades: three pages
    popup->OnClick_Btn_PageLeft();
    EXPECT_EQ(popup->p_curPage(), 1) << "no page before the first";
    Swipe(-200.f);
    EXPECT_EQ(popup->p_curPage(), 2) << "a left swipe shows the next page";
    popup->OnClick_Btn_PageRigth();
    EXPECT_EQ(popup->p_curPage(), 3);
    popup->OnClick_Btn_PageRigth();
    Swipe(-200.f);
    EXPECT_EQ(popup->p_curPage(), 3) << "no page after the last";
    EXPECT_EQ(Shown().size(), 1u) << "one entry shown, seven hidden";
    Swipe(200.f);
    EXPECT_EQ(popup->p_curPage(), 2) << "a right swipe shows the previous page";

    popup->Close();
    popup->SetActive(true); // shown without opening: no swipe watch runs
    // Page 2 has a page before it, so a watch that was still running would move to page 1 on this
    // right swipe.
    Swipe(200.f);
    EXPECT_EQ(popup->p_curPage(), 2) << "closing ends the swipe watch";
}

TEST_F(ItemDictionaryPopupTest, TabsShowTheirSubTabsAndOnlyAnEmptyTrapListSaysSo) {
    popup->Open(DicKind::Dictionary, nullptr);
    // The tab carries one label for each of its two looks, and both need the text or it would
    // change when the tab is selected.
    for (const char* label : {"Tab_Weapon/Label", "Tab_Weapon/Label_Selected"})
        EXPECT_EQ(popup->transform()->Find(label)->gameObject()->GetComponent<pf::ui::Label>()->Text(), "무기");
    EXPECT_TRUE(popup->transform()->Find("Tab_Weapon/Selected")->gameObject()->ActiveSelf())
        << "opens on the weapon tab";
    EXPECT_FALSE(popup->transform()->Find("Tab_Armor/Selected")->gameObject()->ActiveSelf());
    EXPECT_EQ(SubTabLabels(),
              (std::vector<std::string>{"베기", "찌르기", "둔기", "던지기", "총", "활", "권법", "트랩"}));
    EXPECT_EQ(popup->p_lstSubTab()[0]->gameObject()->Name(), "SubTab_0");
    // Starts the change of tab from page 3, a page that the one-page armour list does not have.
    popup->SetSearchUI(3);
    EXPECT_EQ(Dots().size(), 3u);

    // Three pages to one: two dots hide and page 1 shows.
    TapWidget(popup, "Tab_Armor");
    EXPECT_EQ(SubTabLabels(), (std::vector<std::string>{"머리", "옷", "팔", "다리", "장식"}));
    EXPECT_EQ(popup->p_lstSubTab().size(), 8u) << "sub-tabs are kept, the surplus hidden";
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{kDicHelmet})) << "the other map's helmet is left out";
    EXPECT_EQ(Dots(), (std::vector<bool>{true}));
    EXPECT_EQ(popup->p_curPage(), 1);
    EXPECT_FALSE(EmptyShown());

    // The table has no food at all, so this list is just as empty as the trap list and differs
    // only in not showing the text.
    TapWidget(popup, "Tab_Food");
    EXPECT_EQ(SubTabLabels(), (std::vector<std::string>{"체력", "스태미너"}));
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Dots().empty());
    EXPECT_FALSE(EmptyShown()) << "only the trap list has the empty text";

    TapWidget(popup, "Tab_Nomal");
    EXPECT_EQ(SubTabLabels(), (std::vector<std::string>{"강화", "특수", "재료"}));

    TapWidget(popup, "Tab_Weapon");
    // Page 2 and not page 1, so that a reset of the page number by the empty list would be
    // visible.
    popup->SetSearchUI(2);
    popup->OnClick_SubTab(DicTab::TRAP);
    EXPECT_TRUE(EmptyShown());
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Dots().empty());
    EXPECT_EQ(popup->p_curPage(), 2) << "an empty list keeps the page number";
    popup->OnClick_SubTab(DicTab::BLADE);
    EXPECT_FALSE(EmptyShown());
}

TEST_F(ItemDictionaryPopupTest, OpeningTakesTheInputContextAndClosingRunsItsCallbackOnce) {
    // The first callback adds 1 and the second 100, so the sum tells which ones ran: 1 means the
    // first ran once, and 101 would mean that the refused Open had left its callback behind.
    int closed = 0;
    popup->Open(DicKind::Dictionary, [&closed] { ++closed; });
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Dictionary);
    EXPECT_EQ(popup->p_lstItemDatas().size(), 17u) << "opens on the blades";

    // Moves off the blades before the second Open; if that one took effect, the blades would be
    // back in place of the helmet.
    popup->OnClick_Tab_Armor();
    popup->Open(DicKind::CraftDictionary, [&closed] { closed += 100; });
    EXPECT_EQ(popup->p_popupType(), DicKind::Dictionary) << "an open dictionary stays as it is";
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{kDicHelmet}));

    // Lets messages from the opening arrive and throws them away, so that the count below belongs
    // to the closing alone.
    Settle();
    toPreparation.clear();
    TapWidget(popup, "Sprite_Black");
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(closed, 1);
    Settle();
    EXPECT_EQ(Asked(SearchId::PREPARATION_IS_ACTIVE).size(), 1u)
        << "the context is reset: outside a search the preparation screen is asked whether it is up";
    popup->Close();
    EXPECT_EQ(closed, 1) << "a closed dictionary does nothing";

    // Also opens with no callback, which Close has to cope with. The dictionary is left on page 2,
    // so page 1 afterwards is the work of the new opening.
    popup->Open(DicKind::Dictionary, nullptr);
    popup->SetSearchUI(2);
    popup->Close();
    popup->Open(DicKind::Dictionary, nullptr);
    EXPECT_EQ(popup->p_curPage(), 1) << "every opening starts on page 1";
    EXPECT_EQ(popup->p_lstItemDatas().size(), 17u);
}

TEST_F(ItemDictionaryPopupTest, TheBackKeyClosesOnlyADictionaryShownInTheHierarchy) {
    EXPECT_FALSE(popup->OnBack()) << "closed";
    popup->Open(DicKind::Dictionary, nullptr);
    // Hiding the parent leaves the popup's own active flag set, so OnBack has to look at the whole
    // hierarchy. A false result also means the key was not used up.
    root->SetActive(false);
    EXPECT_FALSE(popup->OnBack()) << "open below a hidden parent";
    EXPECT_TRUE(popup->activeSelf());
    root->SetActive(true);
    EXPECT_TRUE(popup->OnBack());
    EXPECT_FALSE(popup->activeSelf());
}

// Works on the dictionary that the scene's screen root makes; the fixture's own popup stays hidden
// throughout.
TEST_F(ItemDictionaryPopupTest, AnEntryShowsItsItemAndOpensTheDetailOverTheScenesDictionary) {
    ASSERT_NE(StartSceneUI(), nullptr);
    ZuUIP_SceneUI::Open_ItemDicUI();
    auto* dictionary = dynamic_cast<ZuUIP_ItemDictionaryPopUpUI*>(ZuUIP_SceneUI::p_uiItemDicPopup());
    ASSERT_NE(dictionary, nullptr) << "made from its registered template";
    EXPECT_TRUE(dictionary->activeSelf());
    EXPECT_EQ(dictionary->p_popupType(), DicKind::Dictionary);

    // Takes the second entry, so that a press which handed over the first item of the list would
    // be caught.
    auto* entry = dictionary->p_lstItems()[1].Get();
    const ItemData* item = entry->p_data();
    ASSERT_NE(item, nullptr);
    EXPECT_NE(entry->p_labelName()->Text().find(item->GetDicItemName()), std::string::npos);
    EXPECT_EQ(entry->p_labelDesc()->Text(), item->GetCompletePoint());

    TapWidget(dictionary, "Grid_SearchItem/Item_1");
    auto* detail = dynamic_cast<ZuUIP_ItemDetailPopUpUI*>(ZuUIP_SceneUI::p_uiItemDetailPopup());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->activeSelf());
    EXPECT_EQ(detail->p_itemData(), item);
    // The detail receives all 17 blades and not just the eight on the page.
    EXPECT_EQ(detail->p_lstItemDatas(), dictionary->p_lstItemDatas()) << "pages through the whole blade list";

    Swipe(-200.f);
    EXPECT_EQ(dictionary->p_curPage(), 1) << "no swipes under the detail";
    ZuUIP_SceneUI::Back_DetailToDicUI();
    // The same swipe as under the detail now turns the page, which shows that the first one was
    // held back and not merely too short.
    Swipe(-200.f);
    EXPECT_EQ(dictionary->p_curPage(), 2) << "swipes again once back";

    TapWidget(dictionary, "Button_Close");
    EXPECT_FALSE(dictionary->activeSelf()) << "closed through the scene's screen root";
}

TEST_F(ItemDictionaryPopupTest, TheCraftDictionaryAsksForTheCraftPageOfThePressedItem) {
    ASSERT_NE(StartSceneUI(), nullptr);
    auto* craft = dynamic_cast<ZuUIP_CraftPopUpUI*>(ZuUIP_SceneUI::p_craftPopup());
    ASSERT_NE(craft, nullptr);
    // The second unit and not the first, so the check on the request cannot pass with a default
    // unit.
    const auto unit = Unit(ZuPvETeam::CharacterID::SECOND);
    using CraftKind = ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE;
    ZuUIP_SceneUI::OpenCraftPopup(static_cast<std::int32_t>(CraftKind::BattlePreparation),
                                  &GameDB::item()->Find(kDicHelmet), unit);
    TapWidget(craft, "Craft/Btn_Dictionary");
    ZuUIP_ItemDictionaryPopUpUI* dictionary = craft->p_dictionaryPopup();
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(dictionary->activeSelf());
    EXPECT_EQ(dictionary->p_popupType(), DicKind::CraftDictionary);
    EXPECT_FALSE(craft->transform()->Find("Craft")->gameObject()->ActiveSelf());
    const ItemData* item = dictionary->p_lstItems()[0]->p_data();
    ASSERT_NE(item, nullptr);

    TapWidget(dictionary, "Grid_SearchItem/Item_0");
    Settle();
    const std::vector<ZuEventMessage> asks = Asked(SearchId::PREPARATION_OPEN_CRAFT);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].senderId, static_cast<std::int32_t>(SearchObj::PREPARATION_UI));
    ASSERT_EQ(asks[0].param.size(), 3u);
    // The request carries three parameters in this order: the kind of craft popup, the pressed
    // item and the unit. The item is compared by address, so it must be the table's own row and
    // not a copy.
    EXPECT_EQ(asks[0].param[0].Unbox<CraftKind>(), CraftKind::BattlePreparation) << "no search screen is up";
    EXPECT_EQ(asks[0].param[1].TryObject<const ItemData>().get(), item);
    EXPECT_EQ(asks[0].param[2].TryObject<ZuPvECharacter>(), unit) << "the craft popup's unit";

    // The close button closes the craft dictionary itself and brings the craft page back.
    ASSERT_TRUE(dictionary->activeSelf());
    // Pressing an entry has only sent the request and left the dictionary open. Closing it returns
    // the input to the craft context, since the craft popup is still up.
    TapWidget(dictionary, "Button_Close");
    EXPECT_FALSE(dictionary->activeSelf());
    EXPECT_TRUE(craft->transform()->Find("Craft")->gameObject()->ActiveSelf());
    EXPECT_EQ(input->p_curState(), ZuE_PVE_COMMAND_STATE::Craft);
}

} // namespace
} // namespace dwtest
