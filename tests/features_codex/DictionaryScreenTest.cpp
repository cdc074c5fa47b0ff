// The dictionary screen entered through the UI manager, on small item and
// monster tables and a few texts: the item part's reset on every show, its
// cell opening the item popup while holding the swipe paging, the area
// part's maps and buttons, the wild-animal list, and the guide and story
// parts with their reading pages and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/ZuUIL_Dictionary_ItemView.h"
#include "features/codex/dictionary/ZuUIL_Dictionary.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_AreaDetailPopup.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_DetailViews.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemDetailPopup.h"
#include "features/codex/dictionary/ZuUIL_DictionaryParts.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_WildAnimalsPopup.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/InputFixture.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/ZuUIPopup.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
using Part = ZuE_UI_PART;
using Strings = std::vector<std::string>;

// Rows made here share the COMMON grade and the TARSEL map, so they differ in code, type and
// weapon alone; the remaining fields keep the defaults of ItemData. The table wants the type as a
// plain number, hence the cast.
ItemData DictionaryScreenItem(int code, ItemType type, Weapon weapon) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(type);
    row.weaponType = weapon;
    row.itemGrade = ItemGrade::COMMON;
    row.mapTypeList = {MapType::TARSEL};
    return row;
}

// The row code is the class times ten plus the map's enum value, so on one map two classes cannot
// share a code: class 1 gives 10 plus the map's value and class 51 gives 510 plus the same value.
MonsterData DictionaryScreenMonster(int monsterClass, MapType map) {
    MonsterData row;
    row.code = monsterClass * 10 + static_cast<int>(map);
    row.monsterClass = monsterClass;
    row.mapType = map;
    return row;
}

// The constructor registers the UI, instantiates the screens, fills the shared tables and texts
// and enters the dictionary last. Tests may still alter a table or a text for a part they have not
// shown yet: the animal part, for one, reads the monster table on its first show, not when the
// screen is entered.
class DictionaryScreen : public uiinput::InputFixture {
protected:
    DictionaryScreen() {
        RegisterUi();
        RegisterFeaturesCodex();
        // The tag lets a lookup of "MainCamera" find the fixture's own camera.
        cam->gameObject()->SetTag("MainCamera");
        // The template assets come first, because the screens on the next line are instantiated
        // from the registered templates.
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();

        // Nine blades: two pages.
        ItemDB::Model items;
        // The codes run from 110000 to 110008. Nine rows making two pages means a page holds fewer
        // than nine, so the paging tests have one page to turn to and the full list is longer than
        // what is visible.
        for (int i = 0; i < 9; ++i) items.items.push_back(DictionaryScreenItem(110000 + i, ItemType::WEAPON, Weapon::BLADE));
        // The food row gives the food tab something of its own. It also shows that the weapon tab
        // filters: the tests expect nine results there, not the ten rows of the table.
        items.items.push_back(DictionaryScreenItem(160001, ItemType::HEALTH_FOOD, Weapon::NONE));
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // Island classes 3, 1, 51 (a second variant) and 2 in that order; class 4 only in the city.
        MonsterDB::Model monsters;
        // Spelling out the first element as a std::pair fixes the element type of the braced list;
        // the shorter elements after it cannot be deduced by themselves.
        for (auto [cls, map] : {std::pair{3, MapType::TARSEL}, {1, MapType::TARSEL}, {51, MapType::TARSEL},
                                {4, MapType::SEOUL}, {2, MapType::TARSEL}})
            monsters.monsters.push_back(DictionaryScreenMonster(cls, map));
        GameDB::set_monster(std::make_shared<MonsterDB>(std::move(monsters), nullptr, nullptr));
        FieldTypeDB::Model fields;
        // Code 1 is the area whose key ends in HARBOR and so gets a name below. Code 7 serves the
        // popup test, where its code differs from its position in this table.
        for (int code : {1, 7}) {
            FieldTypeData area;
            area.code = code;
            area.mapType = MapType::TARSEL;
            fields.fields.push_back(area);
        }
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));

        // The item tab's key gets no text on purpose, so that one tab shows a translation and
        // another shows the fallback to the key.
        LocalizationDB::localData.Set("지역", "Areas");
        LocalizationDB::localData.Set("Concept/Map_Name/HARBOR", "Harbor");
        for (int i = 0; i < 3; ++i) LocalizationDB::localData.Set("lobby_scenario/faq/select_" + std::to_string(i), "Rule " + std::to_string(i));
        LocalizationDB::localData.Set("lobby_scenario/beginner/select_0", "First steps");
        LocalizationDB::localData.Set("scenario_beginner/select_0/page", "Walk.");
        LocalizationDB::localData.Set("lobby_scenario/background/select_0", "Origins");
        LocalizationDB::localData.Set("scenario_background/select_0/page_0", "Long ago.");
        // This page's text is the name of a picture, not prose. The story test relies on it to see
        // the text label hidden and a texture shown in its place.
        LocalizationDB::localData.Set("scenario_background/select_0/page_1", "exp_background_harbor");
        // Rule entry 0 has five sections, entry 1 three.
        for (int entry = 0; entry < 2; ++entry)
            for (int i = 0; i < (entry == 0 ? 5 : 3); ++i) {
                // The two digits of each text name the entry and then the section: entry 1,
                // section 2 is stored under "scenario_faq/select_1/set_2_title" as "T12" and under
                // "_page" as "P12". The differing section counts, five and three, are what leaves
                // surplus rows when the page changes entry.
                const std::string base = "scenario_faq/select_" + std::to_string(entry) + "/set_" + std::to_string(i);
                LocalizationDB::localData.Set(base + "_title", "T" + std::to_string(entry) + std::to_string(i));
                LocalizationDB::localData.Set(base + "_page", "P" + std::to_string(entry) + std::to_string(i));
            }

        // Entering comes after the tables and texts because the item part fills its grid when it
        // is shown, and the first test checks that very first show.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Dictionary, Part::L_Dictionary_Item);
        screen = ZuUIManager::Instance().p_dictionaryUI();
    }
    // The popup manager, tables, texts and tab groups are shared by the whole process, so whatever
    // stays here would reach the next test. The loadAsset hook has to go as well: the story test's
    // hook refers to a local texture that no longer exists once the test body has ended.
    ~DictionaryScreen() override {
        ZuUIPopupManager::Instance().Clear();
        dwtest::CoreRoles().Resources().loadAsset = nullptr;
        LocalizationDB::localData.clear();
        GameDB::Clear();
        ZuUITabButton::ResetForTests();
    }

    // The scene stays the same and the part alone changes, which hides the part shown before and
    // shows the requested one.
    void Show(Part part) { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Dictionary, part); }
    ZuUIL_Dictionary_ItemView* Grid() const { return screen->p_partItem()->p_dicItemView(); }

    // The names of all selected tabs in the group are joined, so the comparison with a single name
    // also proves that nothing else is selected: two lit tabs would give a doubled name and no lit
    // tab an empty one.
    static std::string SelectedTab(ZuE_TOOGLE_GROUP group) {
        std::string selected;
        for (const auto& tab : ZuUITabButton::GroupTabs(group))
            if (tab && tab->p_selectUI() && tab->p_selectUI()->ActiveSelf()) selected += tab->gameObject()->Name();
        return selected;
    }
    static std::string LabelOf(pf::SceneObject* root, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(root, name, false);
        return label ? label->Text() : "<none>";
    }
    // The shown children of a grid, by their label.
    static Strings Listed(pf::SceneObject* grid, const char* label) {
        // Hidden children are skipped, so positions in this list can differ from child indices. In
        // the story grid, for example, the first listed button is child 1.
        Strings out;
        for (int i = 0; i < grid->transform()->ChildCount(); ++i) {
            pf::SceneObject* child = grid->transform()->GetChild(i)->gameObject();
            if (child->ActiveSelf()) out.push_back(LabelOf(child, label));
        }
        return out;
    }
    // The row texts of a page: "title|text|picture" for each row.
    static Strings Rows(const ZuUIL_Dictionary_DetailViewBase& page) {
        // A hidden label or an absent texture reads "-", while a row that has no title label at
        // all leaves the first field empty. A guide row therefore reads "T00|P00|-" and a story
        // row "|Long ago.|-".
        Strings out;
        for (const auto& row : page.p_listGuideItem()) {
            std::string text;
            if (auto* title = row->p_lblTitle()) text += title->gameObject()->ActiveSelf() ? title->Text() : "-";
            text += "|";
            text += row->p_lblContents()->gameObject()->ActiveSelf() ? row->p_lblContents()->Text() : "-";
            text += "|";
            auto* texture = row->p_texImage()->MainTexture();
            text += texture ? texture->Name() : "-";
            out.push_back(text);
        }
        return out;
    }
    // The click handlers are called directly, without camera or hit test, so this checks what a
    // click does and not whether a finger could reach the object; the finger test covers the
    // latter. An object without UiEvents is passed over silently.
    static void Click(pf::SceneObject* object) {
        for (auto* events : object->GetComponents<pf::ui::UiEvents>()) events->OnClick();
    }

    // Set at the end of the constructor from the UI manager; the fixture does not delete it.
    ZuUIL_Dictionary* screen = nullptr;
};

// The test changes tab and page, leaves the part and returns, then counts how the grid answers
// swipes. Each wait for a reset starts from a state that differs from the one expected afterwards.
TEST_F(DictionaryScreen, EnteringShowsWeaponsPageOneAndEveryShowResetsThere) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(SelectedTab(ZuE_TOOGLE_GROUP::L_Dictionary), "Btn_Item");
    EXPECT_EQ(SelectedTab(ZuE_TOOGLE_GROUP::L_Dictionary_Item), "Tab_Weapon");
    EXPECT_EQ(SelectedTab(ZuE_TOOGLE_GROUP::L_Dictionary_ItemSub), "SubTab_0");
    EXPECT_EQ(Grid()->p_curPage(), 1);
    EXPECT_EQ(Grid()->p_maxPage(), 2);
    // A main tab's labels read its key's text, or the key itself when it has none.
    pf::SceneObject* root = screen->gameObject();
    EXPECT_EQ(LabelOf(ZuObjectFinder::FindChild(root, "Btn_Area"), "Label_Selected"), "Areas");
    EXPECT_EQ(LabelOf(ZuObjectFinder::FindChild(root, "Btn_Item"), "Label_UnSelected"), "아이템");

    Grid()->OnClick_Tab_Food();
    Grid()->OnClick_Tab_Weapon();
    Grid()->OnClick_Btn_PageRigth();
    // Without this check the later return to page 1 would prove nothing, since the grid might
    // never have left it.
    ASSERT_EQ(Grid()->p_curPage(), 2);
    Show(Part::L_Dictionary_Area);
    EXPECT_FALSE(screen->p_partItem()->gameObject()->ActiveSelf());
    Show(Part::L_Dictionary_Item);
    EXPECT_EQ(Grid()->p_curPage(), 1);
    EXPECT_EQ(SelectedTab(ZuE_TOOGLE_GROUP::L_Dictionary_Item), "Tab_Weapon");
    EXPECT_EQ(Grid()->p_listSearchData().size(), 9u) << "blades again";

    // One swipe watch per show, none while another part is shown.
    SwipeSideways(-200.f);
    EXPECT_EQ(Grid()->p_curPage(), 2);
    Grid()->OnClick_Btn_PageLeft();
    Show(Part::L_Dictionary_Guide);
    Show(Part::L_Dictionary_Item);
    // By now the item part has been shown three times, counting the constructor. A watch left over
    // from an earlier show would answer this swipe too.
    SwipeSideways(-200.f);
    EXPECT_EQ(Grid()->p_curPage(), 2) << "one page a swipe, not one per earlier show";
    // Leaving the part does not touch the page number; the reset belongs to the next show. The
    // page therefore still reads 2 here, and an answered swipe would have to change it.
    Show(Part::L_Dictionary_Area);
    SwipeSideways(-200.f);
    EXPECT_EQ(Grid()->p_curPage(), 2) << "the watch stopped when the part was left";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// The grid hands the popup its complete search result together with the touched cell's item, stops
// watching swipes while the popup is open and takes them up again once it has closed.
TEST_F(DictionaryScreen, ACellOpensTheItemPopupOverItsListAndSwipesWaitForItsClose) {
    ZuUIL_Dictionary_ItemView_Item* cell = Grid()->p_listSearchItem()[2].Get();
    cell->OnClick_Btn_Info();
    auto* popup = ZuUIPopupManager::Instance().p_itemDetail();
    ASSERT_NE(popup, nullptr);
    // The checks below read through the popup's data, so the test has to stop here when there is
    // none.
    ASSERT_TRUE(popup->p_hasData());
    EXPECT_EQ(popup->p_curItemData(), cell->p_data());
    EXPECT_EQ(popup->p_data()->p_listData().size(), 9u) << "the whole sub-tab, both pages";

    SwipeSideways(-200.f);
    EXPECT_EQ(Grid()->p_curPage(), 1) << "a swipe on the popup turns no page underneath";
    Grid()->OnClick_Btn_PageRigth();
    EXPECT_EQ(Grid()->p_curPage(), 2) << "the arrows still turn pages";
    // Back to page 1, because the last swipe must be seen to turn a page; starting from page 2 the
    // final check would hold without it.
    Grid()->OnClick_Btn_PageLeft();

    popup->Close();
    // Closing gets thirty frames to finish before the next swipe is made.
    Step(30);
    SwipeSideways(-200.f);
    EXPECT_EQ(Grid()->p_curPage(), 2) << "closing the popup watches swipes again";

    // A cell without an item opens nothing.
    pf::SceneObject::Create("EmptyCell")->AddComponent<ZuUIL_DictionaryPart_SearchItem>()->OnClick_Btn_Info();
    // The popup object survives its own Close, so the same pointer can show that the empty cell
    // did not open it again.
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

// A finger works the item grid as a player's does: on the page turned back
// to, the finger at a cell's place lands on the cell's own button, and a
// sub-tab touched lists its kind. (This screen is smaller than the design
// screen: the cells of the middle columns lie on it.)
TEST_F(DictionaryScreen, AFingerReachesTheCellsButtonAndPicksASubTab) {
    ASSERT_NE(screen, nullptr);
    pf::SceneObject* part = screen->p_partItem()->gameObject();
    // Turning forward and back fills the cells a second time, so the finger meets cells that have
    // been reused and not merely their first state.
    Grid()->OnClick_Btn_PageRigth();
    Grid()->OnClick_Btn_PageLeft();
    ASSERT_EQ(Grid()->p_curPage(), 1);
    Step(2); // the grid lays its cells out in a frame
    for (const char* name : {"SearchItem_1", "SearchItem_2"}) {
        pf::Transform* cell = part->transform()->Find(std::string("Grid_SearchItem/") + name);
        ASSERT_NE(cell, nullptr) << name;
        // The result is the object the finger's position hits. It has to be the cell itself: a
        // child or an overlay in front of it would take the touch and the cell's button would
        // never hear it.
        pf::SceneObject* reached = dwtest::FingerReaches(cell->gameObject(), cam);
        EXPECT_EQ(reached, cell->gameObject()) << cell->gameObject()->Name() << " reached "
                                               << (reached ? reached->Name() : "nothing");
        EXPECT_NE(reached ? reached->GetComponent<ZuUIButton>() : nullptr, nullptr);
    }

    // The table holds no stabbing weapon: its sub-tab lists nothing.
    pf::Transform* stab = part->transform()->Find("Grid_SubTab/SubTab_1");
    ASSERT_NE(stab, nullptr);
    // The callback lets the tap run frames of this fixture between its steps.
    ASSERT_TRUE(dwtest::FingerTap(stab->gameObject(), cam, [&] { Step(); }));
    EXPECT_EQ(SelectedTab(ZuE_TOOGLE_GROUP::L_Dictionary_ItemSub), "SubTab_1");
    // The sub-tab left behind lists nine blades, so an empty result shows that the list was
    // searched again and not just that the tab's mark moved.
    EXPECT_TRUE(Grid()->p_listSearchData().empty());
}

// A button's object name is its area code. The number leads to a name key, and the label shows
// that key's text or, without a text, the key: "1" gives "Harbor", while "101" gives the key
// ending in STATION.
TEST_F(DictionaryScreen, TheAreaPartStartsOnTheIslandAndNamesEachButtonByItsCode) {
    Show(Part::L_Dictionary_Area);
    ZuUIL_DictionaryPart_Area* area = screen->p_partArea();
    EXPECT_TRUE(area->p_goTarsel()->ActiveSelf());
    EXPECT_FALSE(area->p_goSeoul()->ActiveSelf());
    EXPECT_EQ(LabelOf(ZuObjectFinder::FindChild(area->p_goTarsel(), "1"), "Label_MapName"), "Harbor");
    EXPECT_EQ(LabelOf(ZuObjectFinder::FindChild(area->p_goSeoul(), "101"), "Label_MapName"), "Concept/Map_Name/STATION");

    // Choosing the city and then leaving makes the next visit start from the other map, so the
    // island must be selected again by the show itself.
    area->OnClick_Tab_Seoul();
    EXPECT_TRUE(area->p_goSeoul()->ActiveSelf());
    EXPECT_FALSE(area->p_goTarsel()->ActiveSelf());
    Show(Part::L_Dictionary_Item);
    Show(Part::L_Dictionary_Area);
    EXPECT_TRUE(area->p_goTarsel()->ActiveSelf()) << "every visit starts on the island";

    // A code without a name keeps its digits in the key; a name that is no whole number is left alone.
    pf::SceneObject* extra = pf::SceneObject::Create("Extra");
    // These are a whole number with no area name, a number followed by a letter and a lone sign. A
    // parse that stops at the first foreign character would read "12a" as 12, and the untouched
    // "unset" shows that this does not happen.
    for (const char* name : {"999", "12a", "-"}) {
        pf::SceneObject* button = pf::CreateChild(*extra, name);
        button->AddComponent<pf::ui::Button>();
        pf::CreateChild(*button, "Label_MapName")->AddComponent<pf::ui::Label>()->SetText("unset");
    }
    // The method works on whatever root it is given, which allows a hand-made one here; it goes
    // through the buttons below it and names their labels.
    area->SetOnClickEvent(extra);
    EXPECT_EQ(LabelOf(ZuObjectFinder::FindChild(extra, "999"), "Label_MapName"), "Concept/Map_Name/999");
    EXPECT_EQ(LabelOf(ZuObjectFinder::FindChild(extra, "12a"), "Label_MapName"), "unset");
    EXPECT_EQ(LabelOf(ZuObjectFinder::FindChild(extra, "-"), "Label_MapName"), "unset");

    // The popup receives the number from the button's name. Code 7 is the second row of the field
    // table, so a position would have given 1.
    Click(ZuObjectFinder::FindChild(area->p_goTarsel(), "7"));
    auto* popup = ZuUIPopupManager::Instance().p_areaDetail();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->p_index(), 7);
}

TEST_F(DictionaryScreen, TheWildAnimalListHoldsTheIslandsFirstFiftyClassesInTableOrder) {
    // The name has to be set before the part's first show, because the list is built once and its
    // labels are filled then.
    LocalizationDB::localData.Set("Concept/Monster_Name/CROW", "Crow");
    Show(Part::L_Dictionary_WildAnimals);
    ZuUIL_DictionaryPart_WildAnimals* part = screen->p_partWildAnimals();
    const Strings names = Listed(part->p_grid(), "Label_CharacterName");
    // Of the five table rows, 3, 1 and 2 remain in that order. Class 51 lies above fifty and class
    // 4 has no TARSEL row.
    ASSERT_EQ(names.size(), 3u) << "the second variant and the city-only class are left out";
    EXPECT_EQ(names[1], "Crow") << "class 1, second in table order";
    auto* first = ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(part->p_grid()->transform()->GetChild(0)->gameObject(),
                                                                       "Texture_Character", false);
    ASSERT_NE(first, nullptr);
    // The expected value comes from class 3, the first row of the table, so a list sorted by class
    // would show a different monster here.
    EXPECT_EQ(first->UvRect().x, GameDB::monster()->Find(3, MapType::TARSEL)->GetTextureUVRect().x);

    // Built once: another visit adds nothing.
    Show(Part::L_Dictionary_Item);
    Show(Part::L_Dictionary_WildAnimals);
    EXPECT_EQ(Listed(part->p_grid(), "Label_CharacterName").size(), 3u);

    // The popup exists but keeps index 0 when no row is passed. The click after it uses the third
    // row, since the first would give 0 as well and look like no opening.
    part->OnClick_Btn_Monster(nullptr);
    auto* popup = ZuUIPopupManager::Instance().p_mobDetail();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->p_index(), 0) << "no row, no opening";
    Click(part->p_grid()->transform()->GetChild(2)->gameObject());
    EXPECT_EQ(popup->p_index(), 2);
}

// The table is taken away before the part's first visit; after that visit the list would already
// have been built. The part logs one error, keeps an empty grid and leaves the rest of the screen
// working.
TEST_F(DictionaryScreen, WithoutAMonsterTableTheAnimalPartStaysEmptyAndSaysSo) {
    std::vector<std::string> lines;
    ZuFirebase::SetLineView([&lines](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) lines.emplace_back(text);
    });
    GameDB::set_monster(nullptr);
    Show(Part::L_Dictionary_WildAnimals);
    // The view refers to the local vector, so it is removed before that vector goes out of scope;
    // this also ends the capture before the guide part is shown.
    ZuFirebase::SetLineView({});
    EXPECT_TRUE(Listed(screen->p_partWildAnimals()->p_grid(), "Label_CharacterName").empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "MonsterClassData List is null"), 1) << ::testing::PrintToString(lines);
    Show(Part::L_Dictionary_Guide);
    EXPECT_EQ(screen->p_partGuide()->p_listRuleTitle().size(), 3u) << "the other parts are unaffected";
}

// A page keeps the rows it has made and hides the contents of those it does not need. Going from
// five sections to three leaves rows 3 and 4 in the list as "-|-|-", with no text from entry 0
// left in them.
TEST_F(DictionaryScreen, RuleEntriesReuseTheirRowsAndEmptyTheSurplus) {
    Show(Part::L_Dictionary_Guide);
    ZuUIL_DictionaryPart_Guide* guide = screen->p_partGuide();
    pf::SceneObject* rules = ZuObjectFinder::FindChild(guide->gameObject(), "Grid_Rule");
    EXPECT_EQ(Listed(rules, "Label"), (Strings{"Rule 0", "Rule 1", "Rule 2"}));
    EXPECT_EQ(Listed(ZuObjectFinder::FindChild(guide->gameObject(), "Grid_Guide"), "Label"), (Strings{"First steps"}));
    ZuUIL_Dictionary_GuideDetailView* page = guide->p_detailView();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsShown());

    Click(rules->transform()->GetChild(0)->gameObject());
    Step(3);
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(Rows(*page), (Strings{"T00|P00|-", "T01|P01|-", "T02|P02|-", "T03|P03|-", "T04|P04|-"}));
    page->ShowRuleGuide(1);
    Step(3);
    EXPECT_EQ(Rows(*page), (Strings{"T10|P10|-", "T11|P11|-", "T12|P12|-", "-|-|-", "-|-|-"}));

    // The beginner guide fills row 0 only.
    guide->p_detailView()->ShowGuide("First steps", LocalizationDB::GetGuideText(0));
    Step(3);
    EXPECT_EQ(Rows(*page), (Strings{"First steps|Walk.|-", "-|-|-", "-|-|-", "-|-|-", "-|-|-"}));
}

// OnBack returns true when it has closed a reading page and false when there was none, in which
// case the key is left to the UI manager. Both parts with reading pages go through the same steps.
TEST_F(DictionaryScreen, TheBackKeyClosesAnOpenPageBeforeLeavingAndLeavingKeepsItOpen) {
    for (Part part : {Part::L_Dictionary_Guide, Part::L_Dictionary_ResearchBackground}) {
        SCOPED_TRACE(static_cast<int>(part));
        Show(part);
        // The two branches have different pointer types, so one is cast to the shared base; the
        // other then converts by itself.
        ZuUIL_Dictionary_DetailViewBase* page =
            part == Part::L_Dictionary_Guide
                ? static_cast<ZuUIL_Dictionary_DetailViewBase*>(screen->p_partGuide()->p_detailView())
                : screen->p_partResearchBackground()->p_detailView();
        EXPECT_FALSE(screen->OnBack()) << "no page open";
        if (part == Part::L_Dictionary_Guide)
            screen->p_partGuide()->p_detailView()->ShowRuleGuide(0);
        else
            screen->p_partResearchBackground()->p_detailView()->ShowResearchBackground(0);
        Step(3);
        // Hiding and showing the part must not close its page, unlike the item grid, which starts
        // over on every show.
        Show(Part::L_Dictionary_Item);
        Show(part);
        EXPECT_TRUE(page->IsShown()) << "hiding the part kept its page";
        EXPECT_TRUE(screen->OnBack());
        EXPECT_FALSE(page->IsShown());
        // The back key was used up by the page, so the dictionary is still the current scene.
        EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Dictionary);
        // Closing also empties the rows. The two accepted forms belong to the two kinds of page:
        // guide rows have a title label that is now hidden, story rows have none.
        for (const std::string& row : Rows(*page)) EXPECT_TRUE(row == "-|-|-" || row == "|-|-") << row;
        EXPECT_FALSE(screen->OnBack()) << "the second back key is the UI manager's";
    }
}

TEST_F(DictionaryScreen, AStoryPageNamingAPictureShowsOnlyThePicture) {
    // Only the stand-in mark is shipped.
    auto mark = std::make_unique<pf::Texture2D>(4, 4);
    mark->SetName("UI_Mark.png");
    // The lookup fails for every name but the mark's, so the picture named by the story page
    // cannot be loaded. The texture stays owned by this test, and the hook hands out a plain
    // pointer to it.
    dwtest::CoreRoles().Resources().loadAsset = [&mark](const std::string& name) -> pf::Asset* {
        return name == "UI_Mark.png" ? mark.get() : nullptr;
    };
    Show(Part::L_Dictionary_ResearchBackground);
    ZuUIL_DictionaryPart_ResearchBackground* part = screen->p_partResearchBackground();
    pf::SceneObject* buttons = ZuObjectFinder::FindChild(part->gameObject(), "Grid_Button");
    EXPECT_EQ(Listed(buttons, "Label"), (Strings{"Origins"}));
    // Child 0 of this grid is hidden, so the button listed as "Origins" is child 1.
    Click(buttons->transform()->GetChild(1)->gameObject());
    Step(3);
    ASSERT_TRUE(part->p_detailView()->IsShown());
    const Strings rows = Rows(*part->p_detailView());
    ASSERT_EQ(rows.size(), 2u);
    // Page 0 is ordinary text: its label is shown and its texture stays empty. Each page has its
    // own row, so the picture on page 1 does not affect it.
    EXPECT_EQ(rows[0], "|Long ago.|-");
    EXPECT_EQ(rows[1], "|-|UI_Mark.png") << "a picture that cannot be loaded shows the mark";
}

} // namespace
