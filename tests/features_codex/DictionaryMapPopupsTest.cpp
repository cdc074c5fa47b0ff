// The dictionary's area popup and wild-animal popup on a small map: an
// area's items in their groups, its steps and its day and night pictures;
// an animal's areas, drops and stats on either map and the arrows through
// the classes.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/MonsterDB.h"
#include "features/codex/CodexRegistration.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_AreaDetailPopup.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_ItemDetailPopup.h"
#include "features/codex/dictionary/ZuUIL_Dictionary_WildAnimalsPopup.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/InputFixture.h"
#include "tests/support/NamedPictures.h"
#include "ui/UiRegistration.h"

namespace {

using Duskwarden::Model::ItemGrade;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;
using Duskwarden::Model::SupplyBoxType;
using Weapon = Duskwarden::Model::ZuE_WEAPON_TYPE;
using Strings = std::vector<std::string>;
using AreaPopup = ZuUIL_Dictionary_AreaDetailPopup;
using AnimalPopup = ZuUIL_Dictionary_WildAnimalsPopup;

// Opens the area popup and the animal popup on small tables and follows what they show through
// steps, tabs and switches. The fixture fills the item, area, animal and text tables, makes the
// screens and leaves each test to take its popup from the popup manager. SetData with an area code
// or an animal class opens a popup, and the arrows move on from there. The helpers turn the scene
// into short lists, such as groups of items, grey sprites or drop texts, that can be compared as a
// whole. Animals have one row per class and map, and much of what is tested is what happens when a
// class has no row for the city.
constexpr int kMapSword = 110001, kMapBow = 120001, kMapBread = 160001, kMapStone = 210001;

// Grade and map are the same for each item, so the groups in the area popup can only come from the
// item type.
ItemData MapPopupItem(int code, ItemType type, Weapon weapon = Weapon::NONE) {
    ItemData row;
    row.code = code;
    row.itemTypeCode = static_cast<int>(type);
    row.weaponType = weapon;
    row.itemGrade = ItemGrade::COMMON;
    row.mapTypeList = {MapType::TARSEL};
    return row;
}

// The pairs are item code and count, and their order is kept on purpose: it is the order in which
// the rows of a group are expected. Leaving them out gives an area without items.
FieldTypeData MapPopupArea(int code, MapType map, std::initializer_list<std::pair<int, int>> items = {}) {
    FieldTypeData area;
    area.code = code;
    area.mapType = map;
    for (auto [item, count] : items) area.fixedItems.Set(item, count);
    return area;
}

// The code joins class and map so that one class can have a row on each map without a clash. The
// stats follow from health: 100 gives attack 10 and defence 5, 300 gives 30 and 15, which makes
// the island and city rows of class 1 easy to tell apart.
MonsterData MapPopupAnimal(int monsterClass, MapType map, std::vector<std::int32_t> areas, int health = 100) {
    MonsterData row;
    row.code = monsterClass * 10 + static_cast<int>(map);
    row.monsterClass = monsterClass;
    row.mapType = map;
    row.appearFieldTypes = std::move(areas);
    row.health = health;
    row.attack = health / 10;
    row.defence = health / 20;
    return row;
}

// Each test starts with no popup opened by it yet. The screens are made from the templates before
// the tables are filled, so the tables must be complete by the time a test calls SetData.
class DictionaryMapPopups : public uiinput::InputFixture {
protected:
    DictionaryMapPopups() {
        RegisterUi();
        RegisterFeaturesCodex();
        // Follows the two registrations, as the templates come from the registry they fill; the
        // screens are then made from the loaded templates.
        dwtest::LoadTemplateAssetsFromRegistry();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        ItemDB::Model items;
        items.items = {MapPopupItem(kMapSword, ItemType::WEAPON, Weapon::BLADE),
                       MapPopupItem(kMapBow, ItemType::WEAPON, Weapon::BOW),
                       MapPopupItem(kMapBread, ItemType::HEALTH_FOOD), MapPopupItem(kMapStone, ItemType::MATERIAL)};
        GameDB::set_item(std::make_shared<ItemDB>(std::move(items)));
        // Area 1 holds food before weapons and a code no item has; 11 is the
        // laboratory, 22 the last island area before the prison camp (23).
        FieldTypeDB::Model fields;
        // The food comes first here but its group is expected second, which proves that the groups
        // have an order of their own. The two weapons stand apart in the list and still have to
        // meet in one group, sword before bow.
        fields.fields = {MapPopupArea(1, MapType::TARSEL, {{kMapBread, 4}, {kMapSword, 2}, {999999, 1}, {kMapBow, 3}}),
                         MapPopupArea(2, MapType::TARSEL, {{kMapStone, 6}}),
                         MapPopupArea(11, MapType::TARSEL),
                         MapPopupArea(22, MapType::TARSEL),
                         MapPopupArea(23, MapType::TARSEL),
                         MapPopupArea(101, MapType::SEOUL),
                         MapPopupArea(102, MapType::SEOUL)};
        // The area table is built without an item table here, unlike in the item popup's tests.
        GameDB::set_fieldType(std::make_shared<FieldTypeDB>(std::move(fields), nullptr));
        // Island classes 1, 2, 3 and 9; only class 1 lives in the city too.
        MonsterDB::Model monsters;
        // Three areas, one of them the laboratory, so the text has to use the wording for several
        // places and three sprites have to be lit.
        MonsterData crow = MapPopupAnimal(1, MapType::TARSEL, {1, 2, 11});
        // The unknown code stands between two known ones, so leaving it out must not end the list
        // early.
        crow.fixedDropItem = {kMapStone, 999999, kMapBread};
        // NONE also stands in the middle: it has to be skipped without cutting off the box after
        // it.
        crow.supplyBoxTypes = {SupplyBoxType::LIGHT_LUNCH_BOX, SupplyBoxType::NONE, SupplyBoxType::OFFENSIVE_BOX};
        // Each row has its use: class 2 has a single area, class 3 has none, and class 9 comes
        // after a gap in the numbers. The city row of class 1 has a health of 300 to show which
        // row is being read.
        monsters.monsters = {crow, MapPopupAnimal(2, MapType::TARSEL, {22}), MapPopupAnimal(3, MapType::TARSEL, {}),
                             MapPopupAnimal(9, MapType::TARSEL, {2}), MapPopupAnimal(1, MapType::SEOUL, {101}, 300)};
        GameDB::set_monster(std::make_shared<MonsterDB>(std::move(monsters), nullptr, nullptr));

        // The first entry spells out std::pair to give the list its element type, and the plain
        // braces after it are converted to that. One text is for several areas ("one of {0}"), one
        // for a single area ("at {0}") and one for an animal that is absent.
        for (auto [key, text] : {std::pair{"Concept/Map_Name/HARBOR", "Harbor"}, {"Concept/Map_Name/FACTORY", "Factory"},
                                 {"Concept/Map_Name/LABORATORY", "Lab"}, {"Concept/Map_Name/LIGHTHOUSE", "Lighthouse"},
                                 {"중에 한 곳에서 출현", "one of {0}"}, {"에 출현", "at {0}"},
                                 {"출현하지 않음", "not here"}, {"{0}개", "{0} pcs"},
                                 {"MonsterView/Item/LIGHT_LUNCH_BOX", "Lunch"},
                                 {"MonsterView/Item/OFFENSIVE_BOX", "Attack box"}})
            LocalizationDB::localData.Set(key, text);
    }
    // The popups are cleared before the tables they read from. All three are statics that would
    // otherwise leak into the next test.
    ~DictionaryMapPopups() override {
        ZuUIPopupManager::Instance().Clear();
        LocalizationDB::localData.clear();
        GameDB::Clear();
    }

    static std::string LabelIn(pf::Component* popup, const char* name) {
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(popup->gameObject(), name, false);
        return label ? label->Text() : "<none>";
    }
    // Reads false for a child that does not exist as well as for a hidden one.
    static bool ShownIn(pf::Component* popup, const char* name) {
        pf::SceneObject* child = ZuObjectFinder::FindChild(popup->gameObject(), name);
        return child && child->ActiveSelf();
    }
    // The shown group blocks: their titles and their shown rows.
    static Strings Groups(AreaPopup* popup) {
        // A block becomes one line, for example the title, a colon and " 110001=2 pcs" for each
        // row. No text is set for the titles, so they appear as their plain keys.
        Strings out;
        for (const auto& block : popup->p_listCategoryItems()) {
            // Blocks and rows are made ahead or kept from another area, so the inactive ones have
            // to be skipped or they would be listed as content.
            if (!block->gameObject()->ActiveSelf()) continue;
            std::string line = LabelIn(block.Get(), "Label_CategoryItemTitle") + ":";
            for (const auto& row : block->p_listItems())
                if (row->gameObject()->ActiveSelf())
                    line += " " + std::to_string(row->p_data()->code) + "=" + LabelIn(row.Get(), "Label_Desc");
            out.push_back(line);
        }
        return out;
    }
    // The grey sprites of a map's areas.
    static std::vector<int> Grey(AnimalPopup* popup, MapType map) {
        // Returns the area codes whose sprite is grey. It also checks along the way that flag and
        // colour agree, 0.5 for grey and 1 for lit, so a call can fail the test by itself.
        std::vector<int> codes;
        for (const auto& [code, sprite] : popup->p_areaSprites(map))
            if (sprite->IsGray()) {
                EXPECT_FLOAT_EQ(sprite->GetColor().r, 0.5f);
                codes.push_back(code);
            } else {
                EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.f);
            }
        return codes;
    }
    // The shown drop cells' tooltip texts.
    static Strings Drops(AnimalPopup* popup) {
        // Reads the cells under the scroll view and skips the unbound ones, which are there but
        // stand for no drop.
        Strings out;
        pf::SceneObject* list = ZuObjectFinder::FindChild(popup->gameObject(), "ScrollView_Item");
        for (auto* cell : list->GetComponentsInChildren<ZuUIL_Dictionary_WildAnimalsPopup_Item>())
            if (cell->IsBound()) out.push_back(cell->p_contents());
        return out;
    }
};

// Follows the items of area 1 from the table into their groups and from a row on into the item
// popup.
TEST_F(DictionaryMapPopups, AnAreaListsItsItemsInTheirGroupsWithTheirCounts) {
    AreaPopup* popup = ZuUIPopupManager::Instance().p_areaDetail();
    ASSERT_NE(popup, nullptr);
    popup->SetData(std::any(1));
    EXPECT_EQ(LabelIn(popup, "Label_Title"), "Harbor");
    // Counts the blocks that exist, while Groups below counts those shown: two of the seven.
    EXPECT_EQ(popup->p_listCategoryItems().size(), 7u) << "every block made, the unused hidden";
    const std::string sword = std::to_string(kMapSword), bow = std::to_string(kMapBow);
    // Rows keep the order of the area's table within their group: sword with 2, then bow with 3.
    // The count is put into the "{0} pcs" text.
    EXPECT_EQ(Groups(popup), (Strings{"DICTIONARY_AREA_ITEM_TYPE_WEAPON: " + sword + "=2 pcs " + bow + "=3 pcs",
                                      "DICTIONARY_AREA_ITEM_TYPE_FOOD: " + std::to_string(kMapBread) + "=4 pcs"}))
        << "weapons first, in the area's order; the unknown code left out";

    // A row opens the item popup without paging.
    popup->p_listCategoryItems()[0]->p_listItems()[1]->OnClick_Btn_ItemInfo();
    // The row clicked was the second of the weapon group, which is the bow. It hands over no list,
    // and so both arrows stay hidden.
    auto* item = ZuUIPopupManager::Instance().p_itemDetail();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->p_curItemData()->code, kMapBow);
    EXPECT_FALSE(ShownIn(item, "Btn_Left"));
    EXPECT_FALSE(ShownIn(item, "Btn_Right"));
}

// The arrows never leave the map they are on: 101 has no way left into the island's areas, and 22
// none right into 23.
TEST_F(DictionaryMapPopups, AreaArrowsStopAtTheMapsEndsAndBeforeThePrisonCamp) {
    AreaPopup* popup = ZuUIPopupManager::Instance().p_areaDetail();
    struct Case {
        int from;
        bool right;
        int shown;
    };
    // The 101 case has to stay last, because the checks after the loop expect the popup to be left
    // on that area.
    for (const Case& c : {Case{22, true, 22}, Case{1, false, 1}, Case{1, true, 2}, Case{102, true, 102},
                          Case{101, false, 101}}) {
        SCOPED_TRACE(c.from);
        popup->SetData(std::any(c.from));
        c.right ? popup->OnClick_Btn_Rigth() : popup->OnClick_Btn_Left();
        EXPECT_EQ(popup->p_index(), c.shown);
    }
    // A code the popup refuses leaves the area that was open: both 23 and 0 still give 101.
    popup->SetData(std::any(23));
    EXPECT_EQ(popup->p_index(), 101) << "the prison camp opens nothing new";
    popup->SetData(std::any(0));
    EXPECT_EQ(popup->p_index(), 101);
}

// Night is a state of the popup that a step keeps and a new opening resets, and the picture is
// found by adding an "N" to the day picture's name.
TEST_F(DictionaryMapPopups, DayAndNightPicturesAndTheSwitchOnlyOnTheIsland) {
    // Has to live as long as pictures are being set, since the checks compare pictures by the
    // names it gives.
    dwtest::NamedPictures pictures;
    AreaPopup* popup = ZuUIPopupManager::Instance().p_areaDetail();
    // Reads the picture anew at each call, so that it can be compared before and after a click.
    auto picture = [popup] {
        auto* texture = ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(popup->gameObject(), "Texture_Background", false);
        return dwtest::NamedPictures::NameOf(texture->MainTexture());
    };
    popup->SetData(std::any(1));
    const std::string day = picture();
    EXPECT_FALSE(day.empty());
    popup->OnClick_Btn_Day();
    EXPECT_EQ(picture(), day + "N");
    // Moves from area 1 to area 2 while it is night.
    popup->OnClick_Btn_Rigth();
    EXPECT_TRUE(popup->p_isNight()) << "a step keeps the night";
    popup->SetData(std::any(11));
    EXPECT_FALSE(popup->p_isNight()) << "each opening starts by day";
    const std::string lab = picture();
    // The switch stays usable in the laboratory, but the picture must remain the same and not turn
    // into a name with "N" that has no picture.
    popup->OnClick_Btn_Day();
    EXPECT_EQ(picture(), lab) << "the laboratory has no night picture of its own";
    EXPECT_TRUE(ShownIn(popup, "Button_Day"));
    popup->SetData(std::any(101));
    EXPECT_FALSE(ShownIn(popup, "Button_Day"));
}

// The build count goes 1, 1, 2, 2: opening area 1 builds, stepping to area 2 with the list hidden
// does not, showing the list then does, and reopening area 2 uses what is there. A list that is
// hidden may thus be out of date and has to be brought up to date when it is shown.
TEST_F(DictionaryMapPopups, AnAreasListIsBuiltOncePerChangeOfArea) {
    AreaPopup* popup = ZuUIPopupManager::Instance().p_areaDetail();
    popup->SetData(std::any(1));
    EXPECT_EQ(popup->p_buildCount(), 1);
    // The button switches the list on and off; here it hides it.
    popup->OnClick_Btn_Search();
    EXPECT_FALSE(ShownIn(popup, "ItemView"));
    popup->OnClick_Btn_Rigth();
    EXPECT_EQ(popup->p_buildCount(), 1) << "no list built while it is hidden";
    // Three presses show, hide and show the list again. Only the first has a new area to build
    // for.
    popup->OnClick_Btn_Search();
    popup->OnClick_Btn_Search();
    popup->OnClick_Btn_Search();
    EXPECT_EQ(popup->p_buildCount(), 2) << "area 2's list once";
    EXPECT_EQ(Groups(popup), (Strings{"DICTIONARY_AREA_ITEM_TYPE_MISC: " + std::to_string(kMapStone) + "=6 pcs"}));
    popup->Close();
    // Gives the closing time to finish before the popup is opened again.
    Step(30);
    popup->SetData(std::any(2));
    EXPECT_EQ(popup->p_buildCount(), 2) << "reopened on the same area: kept";
}

// Steps through classes 1, 2 and 3, with three areas, one and none. Each step has to undo the
// sprites of the class before it.
TEST_F(DictionaryMapPopups, AnAnimalsAreasReadAsTextAndLightTheirSprites) {
    AnimalPopup* popup = ZuUIPopupManager::Instance().p_mobDetail();
    ASSERT_NE(popup, nullptr);
    popup->SetData(std::any(1));
    EXPECT_EQ(LabelIn(popup, "Label_AreaDesc"), "one of Harbor, Factory, Lab");
    EXPECT_EQ(LabelIn(popup, "Label_Health"), "100");
    std::vector<int> grey = Grey(popup, MapType::TARSEL);
    EXPECT_EQ(std::count(grey.begin(), grey.end(), 1) + std::count(grey.begin(), grey.end(), 2), 0);
    // The island has 22 area sprites and this animal lives in three of them, so 19 are grey.
    EXPECT_EQ(grey.size(), 22u - 3u);
    EXPECT_TRUE(ShownIn(popup, "Tarsel"));
    EXPECT_FALSE(ShownIn(popup, "Seoul"));

    popup->OnClick_Btn_Rigth();
    EXPECT_EQ(popup->p_index(), 2);
    EXPECT_EQ(LabelIn(popup, "Label_AreaDesc"), "at Lighthouse");
    grey = Grey(popup, MapType::TARSEL);
    EXPECT_EQ(std::count(grey.begin(), grey.end(), 1), 1) << "lit for the last animal, grey for this one";
    EXPECT_EQ(std::count(grey.begin(), grey.end(), 22), 0);

    popup->OnClick_Btn_Rigth();
    // Class 3 has a row but no areas, which reads as unbound to a place and not as absent, so
    // nothing is greyed.
    EXPECT_TRUE(Grey(popup, MapType::TARSEL).empty()) << "no fixed areas: every sprite stays white";
}

// Unlike the area arrows these go round: right from 9 leads to 1, and left from 1 to 9. Classes 4
// to 8 have no row, so right from 3 lands on 9.
TEST_F(DictionaryMapPopups, ArrowsCycleThroughTheIslandClassesAndSkipGaps) {
    AnimalPopup* popup = ZuUIPopupManager::Instance().p_mobDetail();
    struct Case {
        int from;
        bool right;
        int shown;
    };
    for (const Case& c : {Case{9, true, 1}, Case{1, false, 9}, Case{3, true, 9}, Case{9, false, 3}}) {
        SCOPED_TRACE(c.from);
        popup->SetData(std::any(c.from));
        c.right ? popup->OnClick_Btn_Rigth() : popup->OnClick_Btn_Left();
        EXPECT_EQ(popup->p_index(), c.shown);
    }
}

// Class 1 has a city row and class 2 has not. The popup has to show the second case without any
// row of the chosen map to read from.
TEST_F(DictionaryMapPopups, TheCityTabKeepsTheIslandPictureAndGreysAnAbsentAnimal) {
    AnimalPopup* popup = ZuUIPopupManager::Instance().p_mobDetail();
    popup->SetData(std::any(1));
    popup->OnClick_Tab_Tab_Team();
    EXPECT_EQ(popup->p_type(), MapType::SEOUL);
    EXPECT_EQ(LabelIn(popup, "Label_Health"), "300") << "the city row's stats";
    EXPECT_TRUE(ShownIn(popup, "Seoul"));
    // The city has 12 area sprites, and the one for 101 is lit.
    EXPECT_EQ(Grey(popup, MapType::SEOUL).size(), 11u) << "all but area 101";

    popup->OnClick_Btn_Rigth();
    EXPECT_EQ(popup->p_index(), 2);
    EXPECT_EQ(popup->p_type(), MapType::SEOUL) << "a step keeps the city tab";
    // No city row for class 2 means that the data is null, and yet the stats below are filled: the
    // popup takes them from the island row, hence 100.
    EXPECT_EQ(popup->p_data(), nullptr);
    EXPECT_EQ(LabelIn(popup, "Label_AreaDesc"), "not here");
    EXPECT_EQ(LabelIn(popup, "Label_Health"), "100") << "the island's stats";
    // All twelve are grey here, whereas class 3 on the island had none grey: a missing row and a
    // row without areas are two different cases.
    EXPECT_EQ(Grey(popup, MapType::SEOUL).size(), 12u);
    EXPECT_TRUE(Drops(popup).empty());

    // Going back has to bring the island row of class 2 and its single area back, not the state of
    // the city tab.
    popup->OnClick_Tab_Classic();
    EXPECT_EQ(popup->p_type(), MapType::TARSEL);
    EXPECT_EQ(LabelIn(popup, "Label_AreaDesc"), "at Lighthouse");
}

// Items come first and get a cell each, while the boxes share one cell at the end.
TEST_F(DictionaryMapPopups, DropsListTheKnownItemsThenOneEntryForEveryBox) {
    AnimalPopup* popup = ZuUIPopupManager::Instance().p_mobDetail();
    popup->SetData(std::any(1));
    const Strings drops = Drops(popup);
    // Three item codes and three box types come down to 2 + 1 cells: the unknown code drops out,
    // and the two named boxes are joined.
    ASSERT_EQ(drops.size(), 3u) << "the unknown item code left out";
    EXPECT_EQ(drops[0], GameDB::item()->Find(kMapStone).GetItemName());
    EXPECT_EQ(drops[1], GameDB::item()->Find(kMapBread).GetItemName());
    EXPECT_EQ(drops[2], "Lunch\nAttack box") << "every box but NONE, one a line";
}

} // namespace
