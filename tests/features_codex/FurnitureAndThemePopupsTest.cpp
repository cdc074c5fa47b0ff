// The stand-alone theme and furniture popups: which themes are listed, an
// item's state and theme change, the furniture pairs and their items, the
// commit on every close, the layout against a panel and its mirror.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "features/codex/rooms/BackgroundPopup.h"
#include "features/codex/rooms/FurniturePopup.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "tests/features_codex/FurnitureFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "ui/studio/OvikWrapContent.h"

namespace {

using furniture_test::GoodsType;
using furniture_test::InvenGoods;
using furniture_test::LabType;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// SetUp builds one state for all tests: five owned furnishings, themes of each kind, a theme lab
// and an avatar lab. The furniture model is initialised after the inventory and labs, because it
// takes its placements from them.
class FurnitureAndThemePopupsTest : public furniture_test::FurnitureFixtureOn<furniture_test::ServerTest> {
protected:
    void SetUp() override {
        FurnitureFixtureOn::SetUp();
        // The message box double is kept across scene loads and registered as the global message
        // box, so questions asked by the items end up in its record, where a test can answer them.
        pf::SceneObject* boxObject = pf::SceneObject::Create("UIG_MessageBox");
        pf::DontDestroyOnLoad(boxObject);
        box = boxObject->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        Table({{1, 1, 0, -300}, {2, 2, 0, -100}, {3, 3, 0, 100}, {4, 4, 0, 300}, {5, 5, 0, 500}});
        // The rows differ in what decides listing and order: NONE and Room_E must not be listed,
        // Room_B takes no furniture, and Room_A is the one listed theme the player does not own.
        xml["BackgroundTypeData.xml"] =
            "<BackgroundTypeData>"
            "<BackgroundType_NONE BackgroundType=\"NONE\" Texture=\"N\" HasFurniture=\"TRUE\"/>"
            "<BackgroundType_Room_A BackgroundType=\"Room_A\" Texture=\"A\" HasFurniture=\"TRUE\"/>"
            "<BackgroundType_Room_B BackgroundType=\"Room_B\" Texture=\"B\" HasFurniture=\"FALSE\"/>"
            "<BackgroundType_Room_C BackgroundType=\"Room_C\" Texture=\"C\" HasFurniture=\"TRUE\"/>"
            "<BackgroundType_Room_E BackgroundType=\"Room_E\" Texture=\"E\" HasFurniture=\"TRUE\" "
            "AppearanceType=\"NONE_SELECT\"/>"
            "</BackgroundTypeData>";
        GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
        // Each pair is a furnishing's code and its inventory number, so code 5 has number 15. The
        // order is deliberately not sorted, which lets the pairing test tell inventory order from
        // code order.
        Own({{5, 15}, {1, 11}, {3, 13}, {2, 12}, {4, 14}},
            {InvenGoods(GoodsType::BACKGROUND, "Room_B", 1), InvenGoods(GoodsType::BACKGROUND, "Room_C", 1)});
        // The server's theme lab is number 1.
        Labs({Lab(1, LabType::NORMAL, "Room_C", {11}), Lab(2, LabType::AVATAR, "Room_A")});
        // Lab 1 holds inventory number 11, so after this call the model has furnishing 1 placed
        // there, while lab 2 is empty.
        model().InitThemeFurniture();
        // The overlay double is given the same theme as lab 1, so both agree on Room_C as the
        // current one.
        overlay->theme = GameDB::product()->FindBackground("Room_C");
    }
    // PlayerPrefs is shared by the process, so what a test stored there is cleared before the next
    // one starts.
    void TearDown() override {
        pf::PlayerPrefs::Reset();
        FurnitureFixtureOn::TearDown();
    }

    // An item with the children its kind finds by name.
    template <class T>
    static T* MakeItem(const char* name, pf::SceneObject* parent = nullptr) {
        // The children must exist before the component T is added, because it finds them by name
        // at that point and holds on to them. The root's sprite comes first for the same reason:
        // items use it as their own widget.
        pf::SceneObject* root = parent ? pf::CreateChild(*parent, name) : pf::SceneObject::Create(name);
        root->AddComponent<pf::ui::Sprite>();
        pf::CreateChild(*root, "Texture")->AddComponent<pf::ui::TextureWidget>();
        pf::CreateChild(*root, "Border")->AddComponent<pf::ui::Sprite>();
        pf::CreateChild(*root, "Name")->AddComponent<pf::ui::Label>();
        pf::CreateChild(*root, "Placed");
        pf::CreateChild(*root, "Fade")->AddComponent<pf::ui::Sprite>();
        return root->AddComponent<T>();
    }
    static std::string Name(const pf::Ref<pf::ui::Label>& label) { return label->Text(); }
    static bool Shown(const pf::Ref<pf::SceneObject>& object) { return object->ActiveSelf(); }

    dwtest::RecordingMessageBox* box = nullptr;
};

// Ownership weighs more than taking furniture. Room_C is owned and takes it, Room_B is owned but
// does not, and Room_A takes it but is not owned, so it comes last. The result is the reverse of
// the XML order, so an unsorted list would fail.
TEST_F(FurnitureAndThemePopupsTest, ThePopupListsNoNoneThemeAndOrdersOwnedThenFurnitureTaking) {
    std::vector<std::string> listed;
    for (const BackgroundType* row : BackgroundPopup::Themes()) listed.push_back(row->p_type());
    EXPECT_EQ(listed, (std::vector<std::string>{"Room_C", "Room_B", "Room_A"}))
        << "\"NONE\" and NONE_SELECT are left out";
}

// An item compares its theme with the current one and with the inventory, which gives three looks:
// current, owned and locked. A click does nothing, asks for confirmation or shows a notice
// accordingly.
TEST_F(FurnitureAndThemePopupsTest, AThemeItemShowsItsStateAndChangesTheThemeOnlyAfterAnOk) {
    auto* current = MakeItem<BackgroundItem>("Current");
    auto* other = MakeItem<BackgroundItem>("Other");
    auto* locked = MakeItem<BackgroundItem>("Locked");
    current->SetBackground(GameDB::product()->FindBackground("Room_C"));
    other->SetBackground(GameDB::product()->FindBackground("Room_B"));
    locked->SetBackground(GameDB::product()->FindBackground("Room_A"));
    struct Look {
        BackgroundItem* item;
        pf::Color32 border;
        bool placed, veil, own;
    };
    const pf::Color32 white{255, 255, 255, 255};
    // The columns are border, placed mark, veil and ownership. The veil is the opposite of
    // ownership in each row, and the coloured border goes together with the placed mark.
    for (const Look& l : std::vector<Look>{{current, BackgroundItem::SELECTED_COLOR, true, false, true},
                                           {other, white, false, false, true},
                                           {locked, white, false, true, false}}) {
        SCOPED_TRACE(l.item->gameObject()->Name());
        EXPECT_EQ(l.item->boxBorder->GetColor().ToColor32(), l.border);
        EXPECT_EQ(Shown(l.item->activeTag), l.placed);
        EXPECT_EQ(l.item->fade->gameObject()->ActiveSelf(), l.veil);
        EXPECT_EQ(l.item->p_isOwn(), l.own);
        EXPECT_EQ(Name(l.item->nameLabel), "GoodsName/BACKGROUND/" + l.item->p_backgroundType()->p_type());
    }

    // Two clicks but one box: the single entry comes from the locked item, and it has an OK button
    // alone because there is nothing to decide.
    current->OnClickItem();
    locked->OnClickItem();
    ASSERT_EQ(box->shown.size(), 1u) << "the current theme asks nothing";
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);

    // An empty listener serves as a marker. Rebuilding the theme furniture clears the model's
    // listener list, so its absence later proves that the rebuild took place.
    model().onFurnitureListUpdate.push_back([] {});
    other->OnClickItem();
    ASSERT_EQ(box->shown.size(), 2u);
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    // The recorded box can be answered more than once, so the same question is first cancelled,
    // which must save nothing, and then confirmed.
    box->AnswerLast(Confirm::CANCEL);
    EXPECT_TRUE(overlay->themeSaves.empty());
    box->AnswerLast(Confirm::OK);
    EXPECT_EQ(overlay->themeSaves, (std::vector<std::string>{"Room_B"}));
    EXPECT_TRUE(model().onFurnitureListUpdate.empty()) << "the theme furniture was rebuilt";
    // The rebuild reads the placement from lab 1 again, where number 11 still stands for
    // furnishing 1.
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1}));

    // Each item redraws when the background tells of a saved theme.
    ZuPlayerInfo::Get().p_invenManager->UpdateLab(Lab(1, LabType::NORMAL, "Room_B", {11}));
    for (const auto& changed : overlay->changed) changed();
    EXPECT_FALSE(Shown(current->activeTag));
    EXPECT_TRUE(Shown(other->activeTag));

    // A null theme is reported in the log and does not crash the item.
    other->SetBackground(nullptr);
    EXPECT_EQ(log.Errors().back(), "backgroundType is null");
}

// Pairs are taken two by two in inventory order: 15 with 11, 13 with 12, and 14 alone. An odd
// count therefore leaves the second half of the last pair empty.
TEST_F(FurnitureAndThemePopupsTest, FiveOwnedFurnishingsMakeThreeRowsTheLastWithItsSecondItemReset) {
    const std::vector<FurniturePopup::InvenGoodsDouble> pairs = FurniturePopup::Pairs();
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0].invenGoods_01->num, 15) << "inventory order";
    EXPECT_EQ(pairs[0].invenGoods_02->num, 11);
    EXPECT_FALSE(pairs[2].invenGoods_02.has_value());

    // The popup's fill step on a list slot: the row is reset, then bound.
    pf::SceneObject* popupObject = pf::SceneObject::Create("FurniturePopup");
    // The content child has to be there before the popup component is added, since the popup looks
    // it up and attaches its fill step to it.
    pf::CreateChild(*popupObject, "Content")->AddComponent<OvikWrapContent>();
    auto* popup = popupObject->AddComponent<FurniturePopup>();
    // The lab is set directly because this test does not call Open; the items need it to know
    // whose placements to show.
    popup->labType = LabType::AVATAR;
    popup->labNum = 2;
    pf::SceneObject* rowObject = pf::SceneObject::Create("Row");
    auto* first = MakeItem<FurnitureItem>("Item1", rowObject);
    auto* second = MakeItem<FurnitureItem>("Item2", rowObject);
    auto* row = rowObject->AddComponent<FurnitureItemRow>();
    EXPECT_EQ(row->furnitureItem_01.Get(), first);
    EXPECT_EQ(row->furnitureItem_02.Get(), second);
    // The list passes its data as std::any, so the value must be exactly the pair type that the
    // popup unpacks.
    popup->wrapContent->onUpdateItem(rowObject->transform(), std::any(pairs[0]));
    EXPECT_EQ(second->widget->Alpha(), 1.f);
    EXPECT_EQ(Name(second->nameLabel), "Furniture/Name/1") << "the goods name";
    // The same row object is bound again, as happens when a list slot is reused. The first item
    // now shows number 14, furnishing 4; the second must lose its name and texture from the
    // earlier pair, and it is hidden through its alpha.
    popup->wrapContent->onUpdateItem(rowObject->transform(), std::any(pairs[2]));
    EXPECT_EQ(first->p_furnitureType()->p_code(), 4);
    EXPECT_EQ(second->widget->Alpha(), 0.f);
    EXPECT_EQ(Name(second->nameLabel), "");
    EXPECT_EQ(second->furnitureTexture->MainTexture(), nullptr);
}

// An item keeps no placement of its own: a click asks the model to toggle, and the model's update
// makes the items read their state back.
TEST_F(FurnitureAndThemePopupsTest, AFurnitureItemTogglesItsFurnishingAndFollowsTheModel) {
    auto* item = MakeItem<FurnitureItem>("Item");
    auto* twin = MakeItem<FurnitureItem>("Twin");
    const InvenGoods& three = *ZuPlayerInfo::Get().p_invenManager->GetInvenGoods(GoodsType::FURNITURE, "F_3");
    item->SetFuniture(LabType::AVATAR, 2, three);
    // The twin shows the same furnishing in the same lab but is never told of the first item's
    // click directly, so its change can come from the model alone.
    twin->SetFuniture(LabType::AVATAR, 2, three);
    EXPECT_FALSE(item->p_isUsing());
    item->OnClickItem();
    EXPECT_EQ(Placed(2), (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(item->p_isUsing());
    EXPECT_TRUE(Shown(item->placedTag));
    EXPECT_EQ(item->boxBorder->GetColor().ToColor32(), BackgroundItem::SELECTED_COLOR);
    EXPECT_TRUE(twin->p_isUsing()) << "the model's list update redraws every item";
    // The second click comes from the other item and removes the furnishing, which shows that
    // toggling goes by the model's current state.
    twin->OnClickItem();
    EXPECT_TRUE(Placed(2).empty());
    EXPECT_FALSE(item->p_isUsing());

    // An owned furnishing without a row.
    InvenGoods unknown(GoodsType::FURNITURE, "F_404", 1);
    item->SetFuniture(LabType::AVATAR, 2, unknown);
    EXPECT_EQ(Name(item->nameLabel), FurnitureItem::NO_DATA);
    EXPECT_FALSE(Shown(item->placedTag));
    int updates = 0;
    model().onFurnitureListUpdate.push_back([&] { ++updates; });
    item->OnClickItem();
    EXPECT_EQ(updates, 0) << "the model is left alone";
    EXPECT_TRUE(Placed(2).empty());
}

// Opening places the popup against the panel's edges, Reverse mirrors it, and Close writes the
// placements to the lab and sends them, changed or not.
TEST_F(FurnitureAndThemePopupsTest, EveryCloseCommitsAndTheLayoutFollowsThePanelAndMirrors) {
    pf::SceneObject* popupObject = pf::SceneObject::Create("FurniturePopup");
    pf::SceneObject* panelObject = pf::CreateChild(*popupObject, "PopupPanel");
    pf::CreateChild(*panelObject, "Frame");
    pf::CreateChild(*popupObject, "Reverse");
    auto* content = pf::CreateChild(*panelObject, "Content")->AddComponent<pf::ui::Widget>();
    // The odd width makes the rounding visible: 301 halved as an integer is 150, not 150.5.
    content->SetDimensions(301, 100);
    content->gameObject()->AddComponent<OvikWrapContent>();
    auto* popup = popupObject->AddComponent<FurniturePopup>();
    popup->labType = LabType::NORMAL;
    auto* against = pf::SceneObject::Create("Room")->AddComponent<pf::ui::Panel>();
    against->SetBaseClipRegion({0.f, 0.f, 1000.f, 600.f});
    pf::Vector3 corners[4];
    against->GetWorldCorners(corners);

    // For the NORMAL lab type the number passed in is not used; 42 is replaced by the theme lab's
    // number, 1.
    popup->Open(42, against);
    EXPECT_EQ(popup->labNum, 1) << "the theme lab's number";
    EXPECT_TRUE(popup->IsOpen());
    const float frameX = popup->popupFrame->transform()->LocalPosition().x;
    // The frame goes to the right edge, taken from corner 2, and the reverse button to the left
    // edge, taken from corner 0.
    EXPECT_FLOAT_EQ(frameX, corners[2].x);
    EXPECT_FLOAT_EQ(content->transform()->LocalPosition().x, frameX - 150.f) << "half of 301, towards zero";
    EXPECT_FLOAT_EQ(popup->reverseButton->transform()->LocalPosition().x, corners[0].x);

    // Reversing negates the frame's x and turns it half round about the y axis. A second call must
    // restore both values, while the button stays where it was throughout.
    popup->Reverse();
    EXPECT_FLOAT_EQ(popup->popupFrame->transform()->LocalPosition().x, -frameX);
    EXPECT_NEAR(popup->popupFrame->transform()->LocalEulerAngles().y, 180.f, 0.01f);
    popup->Reverse();
    EXPECT_FLOAT_EQ(popup->popupFrame->transform()->LocalPosition().x, frameX);
    EXPECT_NEAR(popup->popupFrame->transform()->LocalEulerAngles().y, 0.f, 0.01f);
    EXPECT_FLOAT_EQ(popup->reverseButton->transform()->LocalPosition().x, corners[0].x);

    // Furnishing 2 is placed through the model while the popup is open. On Close its inventory
    // number 12 joins 11 in the lab.
    Place(1, 2, LabType::NORMAL);
    popup->Close();
    EXPECT_FALSE(popup->IsOpen());
    // The local lab is already up to date right after Close; the request itself needs further
    // frames, which is why the next check waits for it.
    EXPECT_EQ(ZuPlayerInfo::Get().p_invenManager->GetThemeLab()->components(), "11,12");
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/1") == 1; }));
    popup->Open(1, against);
    popup->Close();
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/1") == 2; })) << "unchanged, still saved";

    ZuUserConfig::Instance().SetDisplayCutout(true);
    // The cutout setting is taken into account when the popup opens, so it has to be opened again.
    // The frame then sits 100 units further in from the right edge.
    popup->Open(1, against);
    EXPECT_FLOAT_EQ(popup->popupFrame->transform()->LocalPosition().x, frameX - 100.f);
}

} // namespace
