// The skin collection screen's character tab, skin tab and wallpaper view on
// the small skin world (three classes, six skins): the lists each tab
// builds, the counts and progress bars, the filters and the wallpaper's
// tints and tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/CharactersRegistration.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_CharacterCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection_Wallpaper.h"
#include "features/shop/ShopRegistration.h"
#include "features/social/SocialRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_characters/SkinCollectionWorld.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RestSessionTest.h"
#include "ui/TemplateParts.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using CharacterTab = ZuUIL_SkinCollectionPart_CharacterCollection;
using CharacterItem = ZuUIL_SkinCollection_CharacterItem;
using Wallpaper = ZuUIL_SkinCollection_Wallpaper;
using SkinTab = ZuUIL_SkinCollectionPart_SkinCollection;
using SkinItem = ZuUIL_SkinCollection_Item;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::ZuE_WEAPON_TYPE;
using detailtest::Record;

// Class 1 fights with punch and blade alike, class 2 with the gun, class 3
// with no weapon strongly enough to count as a main one.
constexpr const char* kClasses =
    R"({"characters":[{"cod":1,"dcs":101,"acs":[101,102,103],"cta":[{"pfa":70,"bfa":70,"gfa":10}]},)"
    R"({"cod":2,"dcs":201,"acs":[201,202],"cta":[{"gfa":80}]},)"
    R"({"cod":3,"dcs":301,"acs":[301],"cta":[{"wfa":50}]}]})";

std::string Text(pf::SceneObject* root, const std::string& path) {
    auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(root, path, false);
    return label ? label->Text() : "<none>";
}

// The tests read a tab's lists straight after opening it, with no engine steps between, as the
// tabs build from the tables and the player's records. A test that depends on ownership or
// products therefore sets them before it opens the tab.
class SkinCollectionTabsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        detailtest::LoadCharacterScreens();
        SignInFreshUser();
        skincollectiontest::InstallTables({});
        // Set after InstallTables so that the class table in force is kClasses, whose weapon
        // values the expected lists are worked out from.
        GameDB::set_character(std::make_shared<CharacterDB>(pf::FromJson<CharacterDB::Model>(kClasses)));
        // The key holds the class number padded to three digits. Class 1 alone gets a text, which
        // the character item's code label is checked against.
        LocalizationDB::localData.Set("Character/Code/001", "ZIVIDU");
    }
    // Empties the static tables and texts before the base class goes, so that no test starts with
    // the products or classes of the one before.
    void TearDown() override {
        ZuUIPopupManager::Instance().Clear();
        LocalizationDB::localData.clear();
        GameDB::Clear();
        pf::SceneManager::ClearBuildList();
        RestSessionTest::TearDown();
    }

    CharacterTab* OpenCharacters() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection,
                                            ZuE_UI_PART::L_SkinCollection_CharacterCollection);
        ZuUIL_SkinCollection* screen = ZuUIManager::Instance().p_skinCollection();
        return screen ? screen->p_partCharacterCollection() : nullptr;
    }
    // The wallpaper view opened from that tab of the screen.
    Wallpaper* OpenWallpaper(ZuE_UI_PART part) {
        // The tab has to be open before ShowShare, because the view picks its boards and tab
        // buttons by the part it was opened from. The share view comes as a more general type,
        // hence the cast; the result is null if there is no screen or the view is of another type.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, part);
        ZuUIL_SkinCollection* screen = ZuUIManager::Instance().p_skinCollection();
        auto* view = screen ? dynamic_cast<Wallpaper*>(screen->p_share()) : nullptr;
        if (screen) screen->ShowShare();
        return view;
    }
    static bool Shown(pf::SceneObject* root, const char* name) {
        pf::SceneObject* child = ZuObjectFinder::FindChild(root, name);
        // Asks for the state in the whole hierarchy: a board that is switched on inside a hidden
        // list counts as not shown. A child that isn't found counts as not shown too.
        return child && child->ActiveInHierarchy();
    }
    static std::string ActiveTab(ZuE_TOOGLE_GROUP group) {
        // Goes by the selection mark of each button in the group and returns the name of the first
        // one lit, so the answer is the button's object name, such as "Button_18".
        for (const auto& tab : ZuUITabButton::GroupTabs(group))
            if (tab && tab->p_selectUI() && tab->p_selectUI()->ActiveSelf()) return tab->gameObject()->Name();
        return "<none>";
    }
    SkinTab* OpenSkins() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, ZuE_UI_PART::L_SkinCollection_SkinCollection);
        ZuUIL_SkinCollection* screen = ZuUIManager::Instance().p_skinCollection();
        return screen ? screen->p_partSkinCollection() : nullptr;
    }
    // Skin code and index of each entry, a ticket entry's code negated.
    static std::vector<std::pair<int, int>> CodesAndIndices(const SkinTab::EntryList& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& entry : list) {
            const int code = entry->p_data()->p_skinCode();
            // The sign keeps the two forms of one skin apart: skin 102 sold with a ticket appears
            // as 102 for the animated form and -102 for the plain one.
            out.emplace_back(entry->p_isSkinWithLive2dTicket() ? -code : code, entry->p_index());
        }
        return out;
    }
    static void SellAnimationTicket(int skinCode) {
        ProductDB::Model products;
        products.products.push_back(pf::FromJson<Duskwarden::Model::Product>(
            R"({"pid": "ticket", "pm": 3, "pri": 100, "gs": {"c": "6-)" + std::to_string(skinCode) + R"(", "a": 1}})"));
        // Replaces the whole product table with this single product. For skin 102 its goods code
        // reads "6-102". Call it before the skin tab is opened, since the tab decides on the
        // second entry while it builds its lists.
        GameDB::set_product(std::make_shared<ProductDB>(products));
    }
    // The index is the number an entry got when the lists were built, not its place in the list it
    // is read from.
    static std::vector<std::pair<int, int>> ClassesAndIndices(const CharacterTab::EntryList& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& entry : list) out.emplace_back(entry->p_data()->p_characterClass(), entry->p_index());
        return out;
    }
};

TEST_F(SkinCollectionTabsTest, ACharacterIsListedUnderEachMainWeaponAndOnceUnderAll) {
    skincollectiontest::Characters({Record(1, CharacterPurchaseType::FREE, 101)});
    CharacterTab* tab = OpenCharacters();
    ASSERT_NE(tab, nullptr);
    const auto& lists = tab->p_dicSkinCollection();
    ASSERT_EQ(lists.size(), 8u) << "all characters and the seven weapon classes";
    using V = std::vector<std::pair<int, int>>;
    // Indices run on through all lists in build order. Class 1 takes 1 for punch, 2 for blade and
    // 3 for the full list; class 2 takes 4 for gun and 5 for the full list; class 3 has just 6. A
    // class thus has a separate entry for each list it stands in.
    EXPECT_EQ(ClassesAndIndices(lists.at(ZuE_WEAPON_TYPE::PUNCH)), (V{{1, 1}}));
    EXPECT_EQ(ClassesAndIndices(lists.at(ZuE_WEAPON_TYPE::BLADE)), (V{{1, 2}}));
    // In kClasses values of 70 and 80 make a main weapon, while class 1's 10 for the gun and class
    // 3's 50 do not, so class 2 stands here alone.
    EXPECT_EQ(ClassesAndIndices(lists.at(ZuE_WEAPON_TYPE::GUN)), (V{{2, 4}}));
    EXPECT_EQ(ClassesAndIndices(lists.at(ZuE_WEAPON_TYPE::NONE)), (V{{1, 3}, {2, 5}, {3, 6}}))
        << "a class without a main weapon is still a character";
    EXPECT_TRUE(lists.at(ZuE_WEAPON_TYPE::BOW).empty());
    // Owned over listed. The brackets are the label's colour markup around the owned number, so
    // they belong to the text being compared.
    EXPECT_EQ(Text(tab->gameObject(), "Label_Count"), "[ffb156]1[-] / 3");

    tab->OnClick_Btn_Weapon(ZuE_WEAPON_TYPE::PUNCH);
    // The count follows the chosen weapon: one punch class is listed and it is the owned one.
    EXPECT_EQ(Text(tab->gameObject(), "Label_Count"), "[ffb156]1[-] / 1");
    const auto items = tab->p_scrollView()->GetItemList<CharacterItem>(true);
    ASSERT_TRUE(items && items->size() == 1u);
    CharacterItem* item = items->front();
    EXPECT_FALSE(item->p_dimd()->ActiveSelf()) << "owned";
    EXPECT_EQ(item->p_codeLabel()->Text(), "ZIVIDU");

    tab->OnClick_Btn_Weapon(ZuE_WEAPON_TYPE::GUN);
    EXPECT_EQ(Text(tab->gameObject(), "Label_Count"), "[ffb156]0[-] / 1");
    // Fetched again after the change of weapon, because the view has been filled anew and the
    // earlier items need not show the same characters.
    const auto guns = tab->p_scrollView()->GetItemList<CharacterItem>(true);
    ASSERT_TRUE(guns && guns->size() == 1u);
    EXPECT_TRUE(guns->front()->p_dimd()->ActiveSelf()) << "not owned";
}

TEST_F(SkinCollectionTabsTest, EachWeaponBarShowsItsOwnedShareAndAnEmptyOneShowsZero) {
    skincollectiontest::Characters({Record(1, CharacterPurchaseType::FREE, 101),
                                    Record(3, CharacterPurchaseType::PURCHASED, 301)});
    CharacterTab* tab = OpenCharacters();
    ASSERT_NE(tab, nullptr);
    struct Case {
        const char* bar;
        const char* gauge;
        float slider;
    };
    // Classes 1 and 3 are owned. All characters: 2 of 3. Punch: class 1 of 1. Gun: 0 of 1, as
    // class 2 is missing. Bow: 0 of 0, where dividing would give no number, so zero is expected
    // outright.
    const Case cases[] = {
        {"ProgressUI_NONE", "66.67%", 2.f / 3.f},
        {"ProgressUI_PUNCH", "100%", 1.f},
        {"ProgressUI_GUN", "0%", 0.f},
        {"ProgressUI_BOW", "0%", 0.f}, // no character at all: never "NaN%"
    };
    for (const Case& c : cases) {
        pf::SceneObject* bar = ZuObjectFinder::FindChild(tab->gameObject(), c.bar);
        ASSERT_NE(bar, nullptr) << c.bar;
        EXPECT_EQ(Text(bar, "Label_Gauge"), c.gauge) << c.bar;
        auto* slider = ZuObjectFinder::FindComponent<pf::ui::Slider>(bar, "Slider", false);
        ASSERT_NE(slider, nullptr);
        // Compared with a tolerance since 2/3 has no exact float value and the slider's own
        // arithmetic may round it differently.
        EXPECT_NEAR(slider->Value(), c.slider, 1e-6) << c.bar;
    }
    // The expected text goes through the same lookup as the bar's label, so the check holds
    // whether or not a translation is loaded.
    EXPECT_EQ(Text(ZuObjectFinder::FindChild(tab->gameObject(), "ProgressUI_NONE"), "Label"),
              LocalizationDB::Dynamic("전체"));
}

TEST_F(SkinCollectionTabsTest, TheCharacterListsAreKeptUntilTheScreenCloses) {
    skincollectiontest::Characters({});
    CharacterTab* tab = OpenCharacters();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->p_dicSkinCollection().at(ZuE_WEAPON_TYPE::NONE).size(), 3u);
    // Changes ownership while the lists are already built; class 2 is now owned, but the entries
    // still carry the earlier answer.
    skincollectiontest::Characters({Record(2, CharacterPurchaseType::FREE, 201)});
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, ZuE_UI_PART::L_SkinCollection_SkinCollection);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection,
                                        ZuE_UI_PART::L_SkinCollection_CharacterCollection);
    EXPECT_EQ(Text(tab->gameObject(), "Label_Count"), "[ffb156]0[-] / 3") << "ownership read when built";
    // Clear drops the lists and _ChangePart builds them again, now reading the new ownership.
    // Coming back to the tab without Clear, as above, reuses the old entries.
    tab->Clear();
    tab->_ChangePart();
    EXPECT_EQ(Text(tab->gameObject(), "Label_Count"), "[ffb156]1[-] / 3");
}

TEST_F(SkinCollectionTabsTest, TheWallpaperStartsOnTheFirstBoardOfTheTabItWasOpenedFrom) {
    struct Case {
        ZuE_UI_PART part;
        const char* root;
        const char* otherRoot;
        const char* board;
        const char* tab;
        ZuE_TOOGLE_GROUP group;
    };
    // Each row names the tab to open from, the list that must show, the one that must stay hidden,
    // the first board and the button lit for it. The theme tab leads to the skin boards, the
    // character tab to the weapon boards.
    const Case cases[] = {
        {ZuE_UI_PART::L_SkinCollection_ThemeCollection, "SkinList", "CharacterList", "SKin_18", "Button_18",
         ZuE_TOOGLE_GROUP::L_SkinCollectionWallPaper_Skin},
        {ZuE_UI_PART::L_SkinCollection_CharacterCollection, "CharacterList", "SkinList", "SKin_Punch",
         "Button_Punch", ZuE_TOOGLE_GROUP::L_SkinCollectionWallPaper_Charcter},
    };
    for (const Case& c : cases) {
        Wallpaper* view = OpenWallpaper(c.part);
        ASSERT_NE(view, nullptr);
        pf::SceneObject* go = view->gameObject();
        EXPECT_TRUE(view->IsShown()) << c.board;
        EXPECT_TRUE(Shown(go, c.root)) << c.board;
        EXPECT_FALSE(Shown(go, c.otherRoot)) << c.board;
        EXPECT_TRUE(Shown(go, c.board));
        EXPECT_EQ(ActiveTab(c.group), c.tab);
        int boards = 0;
        // Counts the direct children that are switched on themselves; each true adds 1. Looking
        // for the expected board alone would not notice a second one left on.
        for (int i = 0; i < ZuObjectFinder::FindChild(go, c.root)->transform()->ChildCount(); ++i)
            boards += ZuObjectFinder::FindChild(go, c.root)->transform()->GetChild(i)->gameObject()->ActiveSelf();
        EXPECT_EQ(boards, 1) << "one board at a time";
        // The view belongs to the screen and is used again by the next case, so it is closed first
        // and its hidden state checked.
        view->Close();
        EXPECT_FALSE(view->IsShown());
    }
    Wallpaper* view = OpenWallpaper(ZuE_UI_PART::L_SkinCollection_ThemeCollection);
    // The value 2020 leads to board SKin_20, and the board shown so far must go.
    view->SetSkinCollectionUI(2020);
    EXPECT_FALSE(Shown(view->gameObject(), "SKin_18"));
    EXPECT_TRUE(Shown(view->gameObject(), "SKin_20"));
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, ZuE_UI_PART::L_SkinCollection_SkinCollection);
    EXPECT_FALSE(view->IsShown()) << "a change of tab ends the view";
}

TEST_F(SkinCollectionTabsTest, TheWallpaperDarkensOnlyThePicturesOfSkinsNotOwned) {
    skincollectiontest::Characters({Record(1, CharacterPurchaseType::FREE, 101)});
    ZuUIL_SkinCollection* screen = nullptr;
    // Opens the tab without the OpenWallpaper helper, because that would show the view at once;
    // the extra pictures have to be on the board before ShowShare tints it.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SkinCollection, ZuE_UI_PART::L_SkinCollection_ThemeCollection);
    screen = ZuUIManager::Instance().p_skinCollection();
    ASSERT_NE(screen, nullptr);
    auto* view = dynamic_cast<Wallpaper*>(screen->p_share());
    ASSERT_NE(view, nullptr);
    pf::SceneObject* board = ZuObjectFinder::FindChild(view->gameObject(), "SKin_18");
    // A colour other than the white given to owned skins, so a picture that was left alone can be
    // told from one that was tinted as owned.
    const pf::Color marked{0.5f, 0.6f, 0.7f, 1.f};
    // The tinting reads the skin code from the end of a picture's name. These two names end in 0
    // and in letters, the cases where there is no skin to look up.
    for (const char* name : {"Texture_Collection_CharFull_0", "Texture_Collection_CharFull_abc"})
        dw::templates::Place(*board, name, 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetColor(marked);
    screen->ShowShare();
    const auto colour = [&](const char* name) {
        auto* picture = ZuObjectFinder::FindComponent<pf::ui::TextureWidget>(board, name, false);
        return picture ? picture->GetColor() : pf::Color{};
    };
    EXPECT_EQ(colour("Texture_Collection_CharFull_101"), (pf::Color{1.f, 1.f, 1.f, 1.f})) << "owned, nested";
    EXPECT_EQ(colour("Texture_Collection_CharFull_201"), Wallpaper::SKIN_DISBLE);
    EXPECT_EQ(colour("Texture_Collection_CharFull_0"), marked) << "no skin code";
    EXPECT_EQ(colour("Texture_Collection_CharFull_abc"), marked) << "not a number: logged, kept";
}

TEST_F(SkinCollectionTabsTest, DuringACaptureTheButtonsAndTabsAreHiddenAndBackKeepsTheView) {
    Wallpaper* view = OpenWallpaper(ZuE_UI_PART::L_SkinCollection_CharacterCollection);
    ASSERT_NE(view, nullptr);
    pf::SceneObject* go = view->gameObject();
    // Evaluated afresh at each call, in the order close, capture, share, character tabs, so that
    // one comparison covers all four at each stage.
    const auto visible = [&] {
        std::vector<bool> out;
        for (const char* name : {"Button_Close", "Button_Capture", "Button_Share", "Grid_Character"})
            out.push_back(Shown(go, name));
        return out;
    };
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(Shown(go, "Grid_Skin"));
    view->OnClick_Capture();
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false, false}));
    // OnBack returns false and leaves the view open, so the key press neither closes the view nor
    // counts as handled while the buttons are away.
    EXPECT_FALSE(view->OnBack()) << "the back key is not taken mid-capture";
    EXPECT_TRUE(view->IsShown());
    // Called by hand to end the capture. It must bring back what the capture hid and no more,
    // since this view never showed the skin tabs.
    view->OnUIForCapture();
    EXPECT_EQ(visible(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(Shown(go, "Grid_Skin")) << "only the tabs of this view return";
    view->Close();
    EXPECT_FALSE(view->IsShown());
}

TEST_F(SkinCollectionTabsTest, TheSkinTabListsEveryNonDefaultSkinByCharacterThenGrade) {
    using V = std::vector<std::pair<int, int>>;
    SkinTab* tab = OpenSkins();
    ASSERT_NE(tab, nullptr);
    // Class 1's animated 102 counts as Legend, so Epic 103 goes first.
    EXPECT_EQ(CodesAndIndices(tab->p_listAllGradeSkin()), (V{{103, 2}, {102, 1}, {202, 3}}));
    EXPECT_EQ(CodesAndIndices(tab->p_listUCGradeSkin()), (V{{202, 3}}));
    EXPECT_TRUE(tab->p_listRGradeSkin().empty());
    EXPECT_EQ(CodesAndIndices(tab->p_listEGradeSkin()), (V{{103, 2}}));
    EXPECT_EQ(CodesAndIndices(tab->p_listLGradeSkin()), (V{{102, 1}}));
    // Compares the pointers, not the contents: the full list and the grade list share the entry,
    // so a change to it is seen in both.
    EXPECT_EQ(tab->p_listAllGradeSkin()[0], tab->p_listEGradeSkin()[0]) << "one entry in both lists";
    // This is the entry's index, not its position. The first item drawn is skin 103, whose index
    // is 2.
    EXPECT_EQ(tab->p_selectSkinItemIndex(), 2) << "the first item drawn selects itself";
    EXPECT_EQ(Text(tab->gameObject(), "Label_Count"), "[ffb156]0[-] / 3");

    struct Case {
        void (SkinTab::*tab)();
        std::size_t shown;
        int selected;
    };
    // The order of the cases matters. An empty grade leaves the selection at 0, which cannot be an
    // entry because indices start at 1. The last case expects the view unchanged, so it has to
    // follow the full list with its 3 items and selection 2.
    const Case cases[] = {
        {&SkinTab::OnClick_Btn_UC, 1, 3}, {&SkinTab::OnClick_Btn_L, 1, 1}, {&SkinTab::OnClick_Btn_R, 0, 0},
        {&SkinTab::OnClick_Btn_All, 3, 2},
        {&SkinTab::OnClick_Btn_C, 3, 2}, // no list behind it: the view stays as it was
    };
    for (const Case& c : cases) {
        (tab->*c.tab)();
        const auto items = tab->p_scrollView()->GetItemList<SkinItem>(true);
        // The view may hand back no list at all when it has no items, which counts as zero shown.
        EXPECT_EQ(items ? items->size() : 0u, c.shown);
        EXPECT_EQ(tab->p_selectSkinItemIndex(), c.selected);
    }
}

TEST_F(SkinCollectionTabsTest, ARiggedSkinSoldWithATicketIsListedTwice) {
    SellAnimationTicket(102);
    skincollectiontest::Skins({detailtest::Skin(1, 102, true)});
    using V = std::vector<std::pair<int, int>>;
    SkinTab* tab = OpenSkins();
    ASSERT_NE(tab, nullptr);
    // The animated 102 gets index 1 and its plain form 2, pushing 103 to 3 and 202 to 4. Within
    // class 1 the plain form sorts first by its lower grade, then Epic 103, then the animated 102
    // as Legend.
    EXPECT_EQ(CodesAndIndices(tab->p_listAllGradeSkin()), (V{{-102, 2}, {103, 3}, {102, 1}, {202, 4}}));
    EXPECT_EQ(CodesAndIndices(tab->p_listRGradeSkin()), (V{{-102, 2}})) << "the plain form keeps the plain grade";
    const auto& all = tab->p_listAllGradeSkin();
    // Position 0 is the plain form and position 2 the animated one. Both have skin code 102, yet
    // ownership is kept per entry: having the skin does not unlock its animation.
    EXPECT_TRUE(all[0]->p_isHaveSkin()) << "the plain form owns with the skin";
    EXPECT_FALSE(all[2]->p_isHaveSkin()) << "the animation is not unlocked";

    tab->OnClick_Btn_All();
    const auto items = tab->p_scrollView()->GetItemList<SkinItem>(true);
    ASSERT_TRUE(items && items->size() == 4u);
    for (SkinItem* item : *items) {
        const bool ticket = item->p_data()->p_isSkinWithLive2dTicket();
        const int code = item->p_data()->p_data()->p_skinCode();
        // Both forms of 102 carry the animation mark, and the check on its grey state is what
        // separates them: grey on the plain form, coloured on the animated one.
        EXPECT_EQ(item->p_live2D()->gameObject()->ActiveSelf(), code == 102) << code;
        if (code == 102) {
            EXPECT_EQ(item->p_live2D()->IsGray(), ticket);
        }
        EXPECT_EQ(item->p_dimd()->ActiveSelf(), !item->p_data()->p_isHaveSkin()) << code;
        // Holds for each item, so it also proves that no more than the item with the selected
        // index is marked.
        EXPECT_EQ(item->p_select()->ActiveSelf(), item->p_data()->p_index() == tab->p_selectSkinItemIndex());
    }
    SkinItem* animated = nullptr;
    // Found by index, because the skin code 102 fits two items; index 1 is the animated form.
    for (SkinItem* item : *items)
        if (item->p_data()->p_index() == 1) animated = item;
    ASSERT_NE(animated, nullptr);
    // Taken before the click below, which replaces the tab's selected item.
    SkinItem* first = tab->p_selectSkinItem();
    animated->OnClick_Btn_Select();
    EXPECT_EQ(tab->p_selectSkinItemIndex(), 1);
    EXPECT_TRUE(animated->p_select()->ActiveSelf());
    EXPECT_FALSE(first->p_select()->ActiveSelf()) << "the previous selection lets go";
    EXPECT_TRUE(Shown(tab->gameObject(), "Sprite_Live2D")) << "the preview shows the animated mark";
    first->OnClick_Btn_Select();
    EXPECT_FALSE(Shown(tab->gameObject(), "Sprite_Live2D")) << "not for the ticket's plain form";
}

TEST_F(SkinCollectionTabsTest, SixTouchesOfThePreviewPlaySixDifferentSituationsThenANewOrder) {
    SkinTab* tab = OpenSkins();
    ASSERT_NE(tab, nullptr);
    std::vector<ZuE_CHARACTER_SITUATION> first;
    for (int i = 0; i < SkinTab::VOICE_COUNT; ++i) {
        // Read before the touch, which moves the count on. The order itself is looked up after the
        // touch, so the situation noted comes from the order as that touch left it.
        const int at = tab->p_playSoundCount();
        tab->OnClick_Btn_CharacterView();
        first.push_back(SkinTab::p_voiceOrder()[at]);
    }
    EXPECT_EQ(tab->p_playSoundCount(), 0) << "wraps after six";
    std::vector<ZuE_CHARACTER_SITUATION> sorted = first;
    // The order is shuffled, so the six are sorted before comparing. Since the list below must
    // match a sorted vector, its entries have to stand in the ascending order of the enum. Six
    // distinct entries also prove that no situation came up twice.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<ZuE_CHARACTER_SITUATION>{
                          ZuE_CHARACTER_SITUATION::ABILITY, ZuE_CHARACTER_SITUATION::SELECT,
                          ZuE_CHARACTER_SITUATION::START, ZuE_CHARACTER_SITUATION::MEET,
                          ZuE_CHARACTER_SITUATION::WIN, ZuE_CHARACTER_SITUATION::LOSE}));
    tab->OnClick_Btn_CharacterView();
    EXPECT_EQ(tab->p_playSoundCount(), 1) << "the seventh touch starts the next cycle";
}

} // namespace
