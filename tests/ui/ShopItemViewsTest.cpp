/*
 * Builds small scene trees by hand, runs the set-up methods of the shop and lobby item views on
 * them, and reads back texts, sprites, pivots, positions and active flags. The views get most of
 * their parts by direct assignment, so no template is loaded. Localization entries and the
 * icon-name hook live outside the fixture and are shared between tests, so the fixture clears
 * them. Several tests first put a part into the opposite of the expected state, so that a call
 * which does nothing cannot pass.
 */
#include "tests/support/CoreRoleDoubles.h"
#include "ui/lobbykit/ShopItemViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/UiTypes.h"

namespace {

class ShopItemViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::ui::RegisterUiTypes();
        // Cleared before as well as after, so entries left by another suite in the same process
        // cannot answer a lookup here.
        LocalizationDB::localData.clear();
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        // Reset here rather than in the test that sets it, so it also happens when that test stops
        // early. The profile test relies on starting without the hook.
        dwtest::CoreRoles().Tables().researchLevelIconName = nullptr;
    }
    template <class T>
    T* Child(pf::SceneObject* parent, const char* name) {
        return pf::CreateChild(*parent, name)->AddComponent<T>();
    }
    // A shop skin entry as its template holds it: price label at (12, -80).
    ShopHomeSkinObject* MakeSkinObject() {
        pf::SceneObject* go = pf::SceneObject::Create("SkinObject");
        go->AddComponent<pf::ui::Button>();
        auto* view = go->AddComponent<ShopHomeSkinObject>();
        view->tex = Child<pf::ui::TextureWidget>(go, "Tex");
        view->pack_tex = Child<pf::ui::TextureWidget>(go, "Pack1");
        view->pack_tex2 = Child<pf::ui::TextureWidget>(go, "Pack2");
        // The pack pictures start hidden: the single-picture set-up must leave them so, and the
        // pack set-up must switch them on.
        view->pack_tex->gameObject()->SetActive(false);
        view->pack_tex2->gameObject()->SetActive(false);
        view->objName = Child<pf::ui::Label>(go, "Name");
        view->price = Child<pf::ui::Label>(go, "Price");
        view->price->transform()->SetLocalPosition({12.f, -80.f, 0.f});
        view->salePrice = Child<pf::ui::Label>(go, "SalePrice");
        // Stale text, so that finding an empty sale price after Init proves it was cleared.
        view->salePrice->SetText("old");
        view->salePrice->gameObject()->SetActive(false);
        view->salePer = Child<pf::ui::Label>(go, "SalePer");
        view->priceType = Child<pf::ui::Sprite>(go, "Currency");
        view->saleMark = pf::CreateChild(*go, "SaleMark");
        view->newMark = pf::CreateChild(*go, "NewMark");
        return view;
    }

    // A fixture member is built before SetUp and destroyed after TearDown, so the engine exists
    // whenever a test creates or reads scene objects.
    pf::Engine engine;
};

TEST_F(ShopItemViewsTest, ASkinShowsItsNameAndPriceCentredWhenOwnedAndBesideTheCurrencyWhenNot) {
    ShopHomeSkinObject* view = MakeSkinObject();
    pf::Texture* picture = pf::Texture2D::Create(8, 8);
    struct Case {
        bool owned;
        pf::ui::Pivot pivot;
        float x;
    };
    // Both cases run on the same view, owned first, so the second Init must also undo what the
    // first one set.
    for (const Case c : {Case{true, pf::ui::Pivot::Center, 0.f}, Case{false, pf::ui::Pivot::Left, -3.f}}) {
        SCOPED_TRACE(c.owned);
        ShopHomeSkinObject& same = view->Init(picture, "Night Coat", "1200", c.owned).setNewProduct(true);
        EXPECT_EQ(&same, view) << "calls chain";
        EXPECT_EQ(view->tex->MainTexture(), picture);
        EXPECT_EQ(view->objName->Text(), "Night Coat");
        EXPECT_EQ(view->price->Text(), "1200");
        EXPECT_EQ(view->price->GetPivot(), c.pivot);
        // The template's x of 12 is replaced, and y goes from -80 to -93, which is 13 lower. The
        // second pass expects -93 again, not -106, so repeated Init calls must not add up.
        EXPECT_EQ(view->price->transform()->LocalPosition(), (pf::Vector3{c.x, -93.f, 0.f}));
        EXPECT_EQ(view->salePrice->Text(), "");
        EXPECT_EQ(view->priceType->gameObject()->ActiveSelf(), !c.owned);
        EXPECT_TRUE(view->newMark->ActiveSelf());
        // MakeSkinObject never assigns button, so the view has to find the Button on its own
        // object.
        EXPECT_EQ(view->button.Get(), view->gameObject()->GetComponent<pf::ui::Button>());
        EXPECT_FALSE(view->pack_tex->gameObject()->ActiveSelf()) << "one picture: the pack pictures stay as they were";
    }
}

TEST_F(ShopItemViewsTest, APackShowsItsTwoPicturesAndClearsTheSingleOne) {
    ShopHomeSkinObject* view = MakeSkinObject();
    pf::Texture* a = pf::Texture2D::Create(8, 8);
    pf::Texture* b = pf::Texture2D::Create(8, 8);
    // The single picture is filled first, so the null check below shows that the pack form of Init
    // empties it.
    view->tex->SetMainTexture(a);
    view->Init(a, b, "Pack", "300", false);
    EXPECT_EQ(view->tex->MainTexture(), nullptr);
    EXPECT_EQ(view->pack_tex->MainTexture(), a);
    EXPECT_EQ(view->pack_tex2->MainTexture(), b);
    EXPECT_TRUE(view->pack_tex->gameObject()->ActiveSelf());
    EXPECT_TRUE(view->pack_tex2->gameObject()->ActiveSelf());
    EXPECT_FALSE(view->newMark->ActiveSelf()) << "hidden by the set-up";
}

TEST_F(ShopItemViewsTest, ASaleStrikesThePriceAndShowsTheSalePriceButAnOwnedItemKeepsItsPrice) {
    ShopHomeSkinObject* view = MakeSkinObject();
    view->Init(nullptr, "Coat", "1200", false).setSaleProduct(true, 960.f, 20.9f, false);
    EXPECT_TRUE(view->saleMark->ActiveSelf());
    // 20.9 is cut to 20; rounding to the nearest would give 21.
    EXPECT_EQ(view->salePer->Text(), "-20%") << "rounded down";
    EXPECT_TRUE(view->salePrice->gameObject()->ActiveSelf());
    EXPECT_EQ(view->salePrice->Text(), "960");
    EXPECT_EQ(view->price->Text(), "[s]1200[/s]");
    // The sale lowers the price by a further 9, from -93 to -102, and leaves x at -3.
    EXPECT_EQ(view->price->transform()->LocalPosition(), (pf::Vector3{-3.f, -102.f, 0.f}));

    ShopHomeSkinObject* owned = MakeSkinObject();
    // The last argument marks the item as owned. The sale mark and percentage still appear, but
    // the price keeps its plain text and place and the sale price stays hidden.
    owned->Init(nullptr, "Coat", "1200", true).setSaleProduct(true, 2.5f, 50.f, true);
    EXPECT_TRUE(owned->saleMark->ActiveSelf());
    EXPECT_EQ(owned->salePer->Text(), "-50%");
    EXPECT_EQ(owned->price->Text(), "1200");
    EXPECT_EQ(owned->price->transform()->LocalPosition(), (pf::Vector3{0.f, -93.f, 0.f}));
    EXPECT_FALSE(owned->salePrice->gameObject()->ActiveSelf());

    view->setSaleProduct(false, 2.5f, 0.f, false);
    EXPECT_FALSE(view->saleMark->ActiveSelf());
    // The sale price text is written even when the sale is switched off. A fraction is kept here,
    // while 960 above is shown without decimals.
    EXPECT_EQ(view->salePrice->Text(), "2.5");
}

TEST_F(ShopItemViewsTest, TheCallbackReplacesTheButtonsClickAndMissingPartsAreSkipped) {
    ShopHomeSkinObject* view = MakeSkinObject();
    int first = 0;
    int second = 0;
    view->setCallback([&] { ++first; }).setCallback([&] { ++second; });
    // Runs the button's delegate list directly, with no touch input. Had setCallback appended
    // instead of replaced, first would be 1 as well.
    pf::ui::EventDelegate::Execute(view->gameObject()->GetComponent<pf::ui::Button>()->onClick);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // No part is assigned and there is no Button, so each call in the chain must cope with null
    // references, and the last one with an empty callback too.
    auto* bare = pf::SceneObject::Create("Bare")->AddComponent<ShopHomeSkinObject>();
    bare->Init(nullptr, "Coat", "1", false).setSaleProduct(true, 1.f, 1.f, false).setNewProduct(true).setCallback({});
    EXPECT_EQ(bare->button.Get(), nullptr);
}

TEST_F(ShopItemViewsTest, SetGradeHidesTheMarksFromTheGradeOnAndLeavesTheOthers) {
    auto* item = pf::SceneObject::Create("Pack")->AddComponent<CharacterPackItem>();
    item->profile_texture = Child<pf::ui::TextureWidget>(item->gameObject(), "Profile");
    for (int i = 0; i < 5; ++i) item->grade.emplace_back(pf::CreateChild(*item->gameObject(), "Star"));
    // Switched off beforehand: grade 2 hides indices 2 to 4 and must not turn index 1 back on.
    item->grade[1]->SetActive(false);
    pf::Texture* face = pf::Texture2D::Create(8, 8);
    item->init(face, 2);
    EXPECT_EQ(item->profile_texture->MainTexture(), face);
    std::vector<bool> shown;
    for (const auto& mark : item->grade) shown.push_back(mark->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false, false}));

    for (const auto& mark : item->grade) mark->SetActive(true);
    item->SetGrade(5);
    for (const auto& mark : item->grade) EXPECT_TRUE(mark->ActiveSelf()) << "a full grade hides none";
    // A grade above the number of marks has to be accepted without reaching past the end of the
    // list; the check that follows covers only the -1 call.
    item->SetGrade(9);
    item->SetGrade(-1);
    for (const auto& mark : item->grade) EXPECT_FALSE(mark->ActiveSelf()) << "a negative grade hides all";
}

TEST_F(ShopItemViewsTest, AStarterPacksNameComesFromItsIdsCurrencyOrItsOwnText) {
    LocalizationDB::localData["Lobby_RUI/Record_Recent/Gold"] = "Gold";
    LocalizationDB::localData["Lobby_RUI/Record_Recent/Jewel"] = "Gems";
    LocalizationDB::localData["Lobby_LUI/Shop_Item_Name/starter_01"] = "Starter";
    pf::SceneObject* go = pf::SceneObject::Create("Starter");
    auto* sprite = go->AddComponent<pf::ui::Sprite>();
    auto* label = Child<pf::ui::Label>(go, "Label");
    // Added after the sprite and label, because the item's references to them are expected to be
    // filled without any further call.
    auto* item = go->AddComponent<StarterPackItem>();
    EXPECT_EQ(item->img.Get(), sprite);
    EXPECT_EQ(item->name_price.Get(), label);
    // The marker may sit inside a longer id. An id with neither marker is appended to the
    // Shop_Item_Name key, as starter_01 is below.
    EXPECT_EQ(item->ConvertProductName("pack.GDGM.100"), "Gold");
    EXPECT_EQ(item->ConvertProductName("pack.GMIP.100"), "Gems");
    EXPECT_EQ(item->ConvertProductName("GDGM_GMIP"), "Gold") << "gold is asked first";
    EXPECT_EQ(item->ConvertProductName("starter_01"), "Starter");
}

TEST_F(ShopItemViewsTest, TheProfileButtonShowsTheNicknameLevelAndTheLevelsIconOnBothSides) {
    pf::SceneObject* go = pf::SceneObject::Create("Profile");
    auto* button = go->AddComponent<ProfileButton>();
    button->nickNameLabel = Child<pf::ui::Label>(go, "Nick");
    button->level = Child<pf::ui::Label>(go, "Level");
    button->rightLevelIcon = Child<pf::ui::Sprite>(go, "R");
    button->leftLevelIcon = Child<pf::ui::Sprite>(go, "L");
    button->UpdateProfile("Mira", 12);
    EXPECT_EQ(button->nickNameLabel->Text(), "Mira");
    EXPECT_EQ(button->level->Text(), "12");
    EXPECT_EQ(button->rightLevelIcon->SpriteName(), "") << "no icons without the table";
    // Integer division groups levels by tens, so level 12 gives 1 and the name research_lv1.
    dwtest::CoreRoles().Tables().researchLevelIconName = [](int level) {
        return "research_lv" + std::to_string(level / 10);
    };
    // Called again because setting the hook does not refresh the icons by itself; the name is
    // looked up during the update.
    button->UpdateProfile("Mira", 12);
    EXPECT_EQ(button->rightLevelIcon->SpriteName(), "research_lv1");
    EXPECT_EQ(button->leftLevelIcon->SpriteName(), "research_lv1");
}

} // namespace
