// The research room against the development server: the theme and furniture
// lists, the bar's buttons and warnings, placing furniture in the theme lab
// and the commit when the viewer closes, the theme change through the lobby
// background, the back key, the reverse button, the character's parts switch
// and the motion viewer.
#include "features/codex/rooms/ZuUIL_ResearchRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/config/ZuUserConfig.h"
#include "core/text/LocalizationDB.h"
#include "features/codex/rooms/Live2DPopup.h"
#include "features/codex/rooms/ZuUIL_Live2dViewer.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomItemViewer.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "tests/features_codex/FurnitureFixture.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/LobbyRoomCharacter.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using furniture_test::GoodsType;
using furniture_test::InvenGoods;
using furniture_test::LabType;
using ViewerItem = ZdUIL_ResearchRoomViewerItem;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The room character's renderer: the motions it is asked to play.
class FakeRoomRenderer : public pf::ScriptBehaviour, public dw::ISkinRenderer {
public:
    // Does nothing, so what reaches the recorder is motion requests alone.
    void SetSkin(int, bool, bool, bool) override {}
    void PlayMotion(const std::string& state, float blend) override { played.emplace_back(state, blend); }
    bool IsSkeletalRig() const override { return skeletal; }
    std::vector<std::pair<std::string, float>> played;
    // Tests set this before calling ShowCharacter. A skeletal rig still gets the motion button but
    // neither of the parts marks.
    bool skeletal = false;
};

// A rig's parts switch.
class FakePartsSwitch : public pf::ScriptBehaviour, public dw::ILive2DPartsSwitch {
public:
    bool HasOptionalParts() const override { return hasParts; }
    bool PartsShown() const override { return shown; }
    // Kept apart from shown, because an empty string means no choice is stored yet. The room
    // treats that like parts switched on, while "Off" brings up the off mark.
    std::string StoredPartsChoice() const override { return stored; }
    void SwitchParts() override {
        // Flips first and stores the result afterwards: from shown == true one call gives shown ==
        // false and stored == "Off", and the next gives true and "On".
        shown = !shown;
        stored = shown ? "On" : "Off";
    }
    bool hasParts = true;
    bool shown = true;
    std::string stored;
};

// A tap, faster than the button's guard against double taps.
void Tap(pf::SceneObject* target) {
    // A failed ASSERT returns from this helper alone. The calling test carries on with the failure
    // recorded, so it must not rely on the tap having happened.
    ASSERT_NE(target, nullptr);
    auto* button = target->GetComponent<ZuUIButton>();
    ASSERT_NE(button, nullptr) << target->Name();
    // Moves the last press back to the earliest time, so that two taps at the same instant of the
    // manual clock both count.
    button->_time = pf::DateTime::MinValue;
    button->OnClick();
}

// Starts each test from the same state: Room_C is the current theme, furnishing 1 stands in lab 1,
// and furnishing 3 is owned but not placed. Tests change the roles, the overlay or the inventory
// before Open() when they need another start.
class ResearchRoomTest : public furniture_test::FurnitureFixtureOn<furniture_test::ServerTest> {
protected:
    void SetUp() override {
        FurnitureFixtureOn::SetUp();
        pf::Time::UseManualClock();
        RegisterUi();
        // Must come before the screens are instantiated, so that their "SkinRenderer" resolves to
        // the fake. Renderer() casts the room character's renderer back to this type and would
        // otherwise give null.
        pf::TypeRegistry::Register<FakeRoomRenderer>("SkinRenderer");
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        pf::SceneObject* boxObject = pf::SceneObject::Create("UIG_MessageBox");
        // The box has to outlive the scene changes that Open() and the tests make, because the
        // manager and the fixture both keep pointers to it.
        pf::DontDestroyOnLoad(boxObject);
        box = boxObject->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        dwtest::CoreRoles().Player().enteredCharacterSkin = [] { return std::optional<int>(1001); };
        // Reads the field at the time of the call, so a test can change live2dSkin after SetUp and
        // the next query sees it. The skin number passed in is ignored.
        dwtest::CoreRoles().Shop().isActiveLive2D = [this](int) { return live2dSkin; };

        // Rows for furnishings 1, 2 and 3. F_404, owned further down, has none, which gives the
        // list an entry to drop.
        Table({{1, 1, 0, -300}, {2, 2, 0, -100}, {3, 3, 0, 100}});
        // Two owned themes (one without furniture), two not owned, one never listed.
        xml["BackgroundTypeData.xml"] =
            "<BackgroundTypeData>"
            "<BackgroundType_Room_A BackgroundType=\"Room_A\" Texture=\"A\" HasFurniture=\"TRUE\"/>"
            "<BackgroundType_Room_B BackgroundType=\"Room_B\" Texture=\"B\" HasFurniture=\"FALSE\"/>"
            "<BackgroundType_Room_C BackgroundType=\"Room_C\" Texture=\"C\" HasFurniture=\"TRUE\"/>"
            "<BackgroundType_Room_D BackgroundType=\"Room_D\" Texture=\"D\" HasFurniture=\"FALSE\"/>"
            "<BackgroundType_Room_E BackgroundType=\"Room_E\" Texture=\"E\" HasFurniture=\"TRUE\" "
            "AppearanceType=\"NONE_SELECT\"/>"
            "</BackgroundTypeData>";
        GameDB::set_product(std::make_shared<ProductDB>(ProductDB::Model{}));
        // In each pair the furnishing comes first and its inventory number second: furnishing 3 is
        // owned as 13 and furnishing 1 as 11. Labs refer to the inventory number, so a lab holding
        // {11} shows furnishing 1. Listing 3 before 1 makes inventory order differ from row order.
        Own({{3, 13}, {1, 11}}, {InvenGoods(GoodsType::BACKGROUND, "Room_B", 1),
                                  InvenGoods(GoodsType::BACKGROUND, "Room_C", 1),
                                  InvenGoods(GoodsType::FURNITURE, "F_404", 1)});
        // The server's theme lab is number 1.
        Labs({Lab(1, LabType::NORMAL, "Room_C", {11})});
        // Runs after the inventory and the labs are filled, since it turns lab 1's component 11
        // into the placed furnishing 1 that the tests start from.
        model().InitThemeFurniture();
        // The lookup goes through the product data, so it has to follow set_product.
        overlay->theme = GameDB::product()->FindBackground("Room_C");
    }
    void TearDown() override {
        // The flag is static and outlives the screens. A test may end with a popup still open, as
        // the stand-alone popup's does, and the next one would then start with character touches
        // blocked.
        dw::ISkinRenderer::clickCallbackBlock = false;
        pf::PlayerPrefs::Reset();
        FurnitureFixtureOn::TearDown();
    }

    // Enters the room through the screen manager and runs one frame so that the entry takes
    // effect. It may be called again within a test after leaving, and each call is a new entry.
    ZuUIL_ResearchRoom* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ResearchRoom, ZuE_UI_PART::None);
        engine.Step(1.f / 60.f);
        return ZuUIManager::Instance().p_researchRoom<ZuUIL_ResearchRoom>();
    }
    // Gives the cards in data order, so items[i] matches entry i of the list on show. Fetch them
    // again after a click, because a refresh may bind the cards anew.
    std::vector<ViewerItem*> Items(ZuUIL_ResearchRoom* room) {
        auto items = room->p_itemViewer()->p_scrollView()->GetItemList<ViewerItem>(true).value_or(
            std::vector<ViewerItem*>{});
        // The scroll view can hold cards that carry no data. They are dropped before sorting, as
        // their index means nothing.
        std::erase_if(items, [](ViewerItem* item) { return !item->IsBound(); });
        std::sort(items.begin(), items.end(),
                  [](ViewerItem* a, ViewerItem* b) { return a->p_dataIdx() < b->p_dataIdx(); });
        return items;
    }
    static std::vector<std::string> Names(const std::vector<ZuResearchRoomViewerInfo>& list) {
        std::vector<std::string> names;
        for (const auto& info : list) names.push_back(info.name);
        return names;
    }
    static pf::SceneObject* Child(ZuUIL_ResearchRoom* room, const char* name) {
        return ZuObjectFinder::FindChild(room->gameObject(), name);
    }
    // Looks at the child's own active flag and not at its parents'. A name that isn't found also
    // gives false, so an expected false doesn't prove that the child exists.
    static bool Shown(ZuUIL_ResearchRoom* room, const char* name) {
        pf::SceneObject* child = Child(room, name);
        return child && child->ActiveSelf();
    }
    static bool ViewerOpen(ZuUIL_ResearchRoom* room) { return room->p_itemViewer()->gameObject()->ActiveSelf(); }
    // Null when the character's renderer isn't the fake. The tests use the result without checking
    // it.
    FakeRoomRenderer* Renderer(ZuUIL_ResearchRoom* room) {
        return dynamic_cast<FakeRoomRenderer*>(room->p_roomCharacter()->characterRenderer.Get());
    }

    dwtest::RecordingMessageBox* box = nullptr;
    bool live2dSkin = true;
};

// The themes sort by two keys, ownership and then whether they take furniture: C has both, B is
// owned, A takes furniture, D has neither. Room_E takes furniture as well, yet its appearance type
// keeps it out.
TEST_F(ResearchRoomTest, EnteringListsOwnedThemesFirstThenThoseTakingFurnitureAndTheOwnedFurnishings) {
    ZuUIL_ResearchRoom* room = Open();
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(overlay->barShown) << "the lobby's bar hides";
    EXPECT_TRUE(Shown(room, "NaviBar"));
    EXPECT_FALSE(room->p_isShowCharacter());
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(room->gameObject(), "desc", false)->Text(), "off");

    const ZuUIL_ResearchRoomItemViewer& viewer = *room->p_itemViewer();
    EXPECT_EQ(Names(viewer.p_backgroundInfoList()),
              (std::vector<std::string>{"GoodsName/BACKGROUND/Room_C", "GoodsName/BACKGROUND/Room_B",
                                        "GoodsName/BACKGROUND/Room_A", "GoodsName/BACKGROUND/Room_D"}))
        << "NONE_SELECT is never listed";
    std::vector<std::pair<bool, bool>> flags; // placed, owned
    for (const auto& info : viewer.p_backgroundInfoList()) flags.emplace_back(info.isPlaced, info.isOwn);
    // Only Room_C is marked as placed, because it is the lobby background's theme. B and C are the
    // two owned ones.
    EXPECT_EQ(flags, (std::vector<std::pair<bool, bool>>{{true, true}, {false, true}, {false, false}, {false, false}}));

    // Inventory order; a furnishing without a row is left out.
    EXPECT_EQ(Names(viewer.p_furnitureInfoList()), (std::vector<std::string>{"Furniture/Name/3", "Furniture/Name/1"}));
    EXPECT_FALSE(viewer.p_furnitureInfoList()[0].isPlaced);
    EXPECT_TRUE(viewer.p_furnitureInfoList()[1].isPlaced) << "furnishing 1 stands in the theme lab";
    EXPECT_EQ(viewer.p_bindLabNumber(), 1);
}

// The theme is checked as well as the inventory: Room_B gives the theme warning although
// furnishings are owned, and Room_C gives the other one once nothing is owned.
TEST_F(ResearchRoomTest, TheFurnitureButtonWarnsWhenTheThemeTakesNoneOrNothingIsOwned) {
    struct Case {
        const char* name;
        const char* theme; // the lobby background's theme; "" for none
        bool ownsFurniture;
        const char* warning; // "" when the list opens
    };
    for (const Case& c : std::vector<Case>{{"no theme", "", true, ZuUIL_ResearchRoom::NO_FURNITURE_THEME_KEY},
                                           {"a theme without furniture", "Room_B", true,
                                            ZuUIL_ResearchRoom::NO_FURNITURE_THEME_KEY},
                                           {"no owned furnishing", "Room_C", false, ZuUIL_ResearchRoom::NO_FURNITURE_KEY},
                                           {"owned furnishings", "Room_C", true, ""}}) {
        SCOPED_TRACE(c.name);
        // The test is on the first character, so "" selects null, which stands for a lobby
        // background without a theme.
        overlay->theme = *c.theme ? GameDB::product()->FindBackground(c.theme) : nullptr;
        // Has to come before Open(), since the room builds its lists on entry.
        if (!c.ownsFurniture) Own({});
        ZuUIL_ResearchRoom* room = Open();
        // Drops whatever entering may have shown, so the count below covers the button press
        // alone.
        box->shown.clear();
        room->OnClickFurniture();
        if (*c.warning) {
            ASSERT_EQ(box->shown.size(), 1u);
            EXPECT_EQ(box->Last().message, c.warning);
            EXPECT_EQ(box->Last().title, ZuUIL_ResearchRoom::WARNING_TITLE_KEY);
            EXPECT_FALSE(ViewerOpen(room));
        } else {
            EXPECT_TRUE(box->shown.empty());
            EXPECT_TRUE(ViewerOpen(room));
            EXPECT_TRUE(room->p_itemViewer()->IsActiveViewerType(ZuE_VIEWER_TYPE::FURNITURE));
            EXPECT_FALSE(Shown(room, "NaviBar"));
            EXPECT_TRUE(Shown(room, "Btn_Reverse"));
            room->p_itemViewer()->Close();
        }
        // Leaves the room so that the next case's Open() is a real entry with newly built lists.
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
        // Gives the furnishings back after the case that emptied the inventory.
        Own({{3, 13}, {1, 11}});
    }
}

TEST_F(ResearchRoomTest, FurnishingsArePlacedLocallyAndTheFurnitureListsCloseCommitsTheThemeLab) {
    ZuUIL_ResearchRoom* room = Open();
    room->OnClickBackground();
    room->p_itemViewer()->Close();
    // Requests go out over later steps, so a count of zero means something only after time has
    // passed.
    Linger();
    EXPECT_EQ(Sent("/lab/set/1"), 0) << "the theme list commits nothing";
    EXPECT_TRUE(Shown(room, "NaviBar"));
    EXPECT_FALSE(Shown(room, "Btn_Reverse"));

    room->OnClickFurniture();
    std::vector<ViewerItem*> items = Items(room);
    ASSERT_EQ(items.size(), 2u);
    // A click toggles. Card 0 is furnishing 3, which isn't placed, so lab 1 goes from {1} to {1,
    // 3}. Card 1 is furnishing 1, which is placed, so the later click leaves {3}.
    items[0]->OnClickItem(); // furnishing 3 goes in
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1, 3}));
    items = Items(room);
    EXPECT_TRUE(items[0]->p_isPlaced()) << "the list is refreshed";
    items[1]->OnClickItem(); // furnishing 1 comes out
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{3}));
    // In the theme lab a furnishing hangs under the lobby overlay's holder. An avatar lab uses
    // another parent, as the avatar room's test checks.
    EXPECT_EQ(ParentOf(Entry(1, 3)), overlay->holder.Get());
    Linger();
    EXPECT_EQ(Sent("/lab/set/1"), 0) << "nothing is sent before the viewer closes";

    room->p_itemViewer()->Close();
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/1") == 1; }));
    // The inventory number of furnishing 3, not its row number: 11 went out with furnishing 1 and
    // 13 remains.
    EXPECT_EQ(ZuPlayerInfo::Get().p_invenManager->GetThemeLab()->components(), "13");

    // Opened and closed without a change: still a commit.
    room->OnClickFurniture();
    room->p_itemViewer()->Close();
    // The count is cumulative, so 2 means one further commit for the second close.
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/1") == 2; }));
}

// A player places a furnishing by touching its card in the list, and takes
// out a placed one by touching its card.
TEST_F(ResearchRoomTest, AFingerOnAFurnishingsCardPlacesItOrTakesItOut) {
    // The screen size and the touch camera are in place before the room opens, because this test
    // goes through screen positions and touch handling instead of calling OnClickItem directly.
    pf::Screen::SetSize(1280, 720);
    pf::Camera* camera = dwtest::MakeTouchCamera();
    ZuUIL_ResearchRoom* room = Open();
    room->OnClickFurniture();
    // Gives the newly opened list a frame before its cards are touched.
    engine.Step(1.f / 60.f);
    const auto tap = [&](ViewerItem* card) {
        return dwtest::FingerTap(card->gameObject(), camera, [&] { engine.Step(1.f / 60.f); });
    };
    std::vector<ViewerItem*> items = Items(room);
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(tap(items[0]));
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1, 3}));
    items = Items(room);
    ASSERT_TRUE(tap(items[1]));
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{3}));
}

// The order of the checks matters: the current theme is ignored first, then a theme that isn't
// owned gets a notice, and only an owned one leads to the question.
TEST_F(ResearchRoomTest, AThemeChangesOnlyWhenOwnedNotCurrentAndConfirmed) {
    ZuUIL_ResearchRoom* room = Open();
    room->OnClickBackground();
    // Searches by name on each call instead of keeping a card, because the list may be refreshed
    // between clicks. An unknown type gives null, which the callers don't check.
    auto item = [&](const std::string& type) -> ViewerItem* {
        for (ViewerItem* i : Items(room))
            if (room->p_itemViewer()->p_backgroundInfoList()[i->p_dataIdx()].name == "GoodsName/BACKGROUND/" + type)
                return i;
        return nullptr;
    };
    box->shown.clear();
    item("Room_C")->OnClickItem();
    EXPECT_TRUE(box->shown.empty()) << "the theme shown already";

    item("Room_A")->OnClickItem();
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK) << "not owned: a notice";
    EXPECT_FALSE(box->Last().handler);

    item("Room_B")->OnClickItem();
    // The box wasn't cleared after the notice for Room_A, so the question is the second entry.
    ASSERT_EQ(box->shown.size(), 2u);
    EXPECT_EQ(box->Last().message, "테마를 변경하시겠습니까?");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK_CANCEL);
    // The recorded question keeps its handler and is answered twice: cancelling must leave the
    // theme and lab 1 untouched, then OK on the same question makes the change.
    box->AnswerLast(Confirm::CANCEL);
    EXPECT_TRUE(overlay->themeSaves.empty());
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1}));

    box->AnswerLast(Confirm::OK);
    EXPECT_EQ(overlay->themeSaves, (std::vector<std::string>{"Room_B"}));
    EXPECT_TRUE(Placed(1).empty()) << "the theme lab's furnishings are cleared";
    EXPECT_TRUE(room->p_itemViewer()->IsActiveViewerType(ZuE_VIEWER_TYPE::BACKGROUND));

    // The current theme is the lobby background's, even when not owned.
    overlay->theme = GameDB::product()->FindBackground("Room_A");
    box->shown.clear();
    // Room_A isn't owned, so it would bring up the notice if ownership were checked before the
    // current theme.
    item("Room_A")->OnClickItem();
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(ResearchRoomTest, TheBackKeyClosesAPanelThenBringsTheBarBackThenLeaves) {
    ZuUIL_ResearchRoom* room = Open();
    room->OnClickBackground();
    // True means that the room used the key itself. False passes it on to the screen manager.
    EXPECT_TRUE(room->OnBack());
    EXPECT_FALSE(ViewerOpen(room));
    live2dSkin = true;
    // The motion viewer needs a shown character with a layered rig, so the character is switched
    // on before the button is pressed.
    room->ShowCharacter(true);
    room->OnClickLive2D();
    EXPECT_TRUE(room->p_live2dViewer()->gameObject()->ActiveSelf());
    EXPECT_TRUE(room->OnBack());
    EXPECT_FALSE(room->p_live2dViewer()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(room, "NaviBar"));
    EXPECT_FALSE(room->OnBack()) << "with the bar shown the screen manager goes on";

    // The screenshot button hides the bar without opening a panel, so the back key has nothing but
    // the bar to restore.
    room->OnClickScreenshot();
    EXPECT_FALSE(Shown(room, "NaviBar"));
    EXPECT_TRUE(room->OnBack());
    EXPECT_TRUE(Shown(room, "NaviBar"));

    // A touch anywhere does the same.
    room->OnClickScreenshot();
    Tap(Child(room, "Btn_BackgroundTouch"));
    EXPECT_TRUE(Shown(room, "NaviBar"));
}

TEST_F(ResearchRoomTest, TwoPressesOfTheReverseButtonPutThePanelsAndTheButtonBack) {
    ZuUIL_ResearchRoom* room = Open();
    room->OnClickBackground();
    pf::Transform* viewer = room->p_itemViewer()->transform();
    pf::Transform* button = Child(room, "Btn_Reverse")->transform();
    // Parents and local positions are saved before the first press, as the button works by moving
    // both objects to other parents.
    const pf::Transform* viewerParent = viewer->parent();
    const pf::Transform* buttonParent = button->parent();
    const pf::Vector3 viewerAt = viewer->LocalPosition();
    const pf::Vector3 buttonAt = button->LocalPosition();
    const float worldX = viewer->Position().x;

    room->OnClickReverse();
    EXPECT_NE(viewer->parent(), viewerParent);
    EXPECT_FLOAT_EQ(viewer->LocalPosition().x, -viewerAt.x);
    // Negating the local x mirrors the world x only if the new parent is mirrored too. With
    // unscaled parents at 500 and -500, a local x of -200 gives 300 before the press, and 200
    // gives -300 after it.
    EXPECT_FLOAT_EQ(viewer->Position().x, -worldX) << "mirrored to the other side";
    EXPECT_NE(button->parent(), buttonParent);

    room->OnClickReverse();
    EXPECT_EQ(viewer->parent(), viewerParent);
    // Compared exactly, not within a tolerance: repeated presses must not let the panel drift.
    EXPECT_EQ(viewer->LocalPosition(), viewerAt);
    EXPECT_EQ(button->parent(), buttonParent);
    EXPECT_EQ(button->LocalPosition(), buttonAt);
}

TEST_F(ResearchRoomTest, TheMotionButtonAndPartsSwitchNeedAShownLayeredRigWithTheOptionOn) {
    ZuUIL_ResearchRoom* room = Open();
    pf::SceneObject* holder = Child(room, "Live2D");
    ASSERT_NE(holder, nullptr);
    // The rig hangs under the character's "Live2D" holder, where the room looks for a parts
    // switch.
    auto* parts = pf::CreateChild(*holder, "Rig")->AddComponent<FakePartsSwitch>();
    // Two objects are called "Live2D", the character's holder and the bar's button. Searching from
    // NaviBar picks the button.
    pf::SceneObject* live2dButton = ZuObjectFinder::FindChild(Child(room, "NaviBar"), "Live2D");
    auto buttonEnabled = [&] { return live2dButton->GetComponent<pf::BoxCollider>()->Enabled(); };

    struct Case {
        const char* name;
        bool show, skin, option, skeletal, hasParts;
        const char* stored;
        bool enabled, partsOn, partsOff;
    };
    // Each of the first three cases misses one condition of the motion button. The next two keep
    // the button but lose the parts marks. In the last two Parts_On stays visible either way, and
    // Parts_Off joins it only when "Off" is stored.
    for (const Case& c : std::vector<Case>{
             {"hidden character", false, true, true, false, true, "", false, false, false},
             {"skin without its rig", true, false, true, false, true, "", false, false, false},
             {"option off", true, true, false, false, true, "", false, false, false},
             {"a skeletal rig", true, true, true, true, true, "", true, false, false},
             {"no optional parts", true, true, true, false, false, "", true, false, false},
             {"parts, none stored", true, true, true, false, true, "", true, true, false},
             {"parts stored off", true, true, true, false, true, "Off", true, true, true},
         }) {
        SCOPED_TRACE(c.name);
        live2dSkin = c.skin;
        ZuUserConfig::Instance().SetLive2DOption(c.option);
        Renderer(room)->skeletal = c.skeletal;
        parts->hasParts = c.hasParts;
        parts->stored = c.stored;
        // The room works out the button and the marks in this call, so a case's settings must be
        // made before it.
        room->ShowCharacter(c.show);
        EXPECT_EQ(buttonEnabled(), c.enabled);
        EXPECT_EQ(Shown(room, "Parts_On"), c.partsOn);
        EXPECT_EQ(Shown(room, "Parts_Off"), c.partsOff);
    }

    // The switch flips the parts; the off mark shows exactly when they were on.
    parts->shown = true;
    // The last case left "Off" stored. Clearing it makes the first press start from parts shown
    // with no stored choice.
    parts->stored = "";
    room->ShowCharacter(true);
    room->OnClickLive2DParts();
    EXPECT_FALSE(parts->shown);
    EXPECT_TRUE(Shown(room, "Parts_Off"));
    room->OnClickLive2DParts();
    EXPECT_TRUE(parts->shown);
    EXPECT_FALSE(Shown(room, "Parts_Off"));

    // Without a visible switch the button does nothing.
    parts->hasParts = false;
    // Showing the character again makes the room notice that the parts are gone. The press must
    // then leave shown at true, where the second press put it.
    room->ShowCharacter(true);
    room->OnClickLive2DParts();
    EXPECT_TRUE(parts->shown);
}

TEST_F(ResearchRoomTest, TheMotionViewerPlaysItsMotionsAndBlocksTouchesWhileOpen) {
    ZuUIL_ResearchRoom* room = Open();
    room->ShowCharacter(true);
    room->OnClickLive2D();
    ZuUIL_Live2dViewer* viewer = room->p_live2dViewer();
    EXPECT_TRUE(dw::ISkinRenderer::clickCallbackBlock);
    EXPECT_FALSE(Shown(room, "NaviBar"));
    EXPECT_TRUE(Shown(room, "Btn_Reverse"));

    std::vector<std::string> expected;
    // Walks the viewer's own button table, so a button added there is tapped as well. The literal
    // list below then pins the state names, which a comparison with MotionState alone would not.
    for (const auto& button : ZuUIL_Live2dViewer::buttonInfoDic()) {
        Tap(ZuObjectFinder::FindChild(viewer->gameObject(), button.buttonName));
        expected.push_back(ZuUIL_Live2dViewer::MotionState(button.motion));
    }
    std::vector<std::string> played;
    for (const auto& [state, blend] : Renderer(room)->played) {
        played.push_back(state);
        EXPECT_EQ(blend, 0.f);
    }
    EXPECT_EQ(played, expected);
    EXPECT_EQ(expected, (std::vector<std::string>{"Idle", "touch", "E_surprise", "E_success", "E_failed", "attack",
                                                  "damage", "E_rest", "victory"}));
    viewer->OnClickButton(ZuUIL_Live2dViewer::ZuE_LIVE2D_EFFECT::NONE);
    // The count stays at nine, one for each button tapped.
    EXPECT_EQ(Renderer(room)->played.size(), expected.size()) << "NONE plays nothing";

    viewer->Close();
    EXPECT_FALSE(dw::ISkinRenderer::clickCallbackBlock);
    EXPECT_TRUE(Shown(room, "NaviBar"));
    EXPECT_FALSE(Shown(room, "Btn_Reverse"));
}

TEST_F(ResearchRoomTest, LeavingHidesTheCharacterAndBringsTheLobbyBarBack) {
    ZuUIL_ResearchRoom* room = Open();
    room->OnClickCharacter();
    EXPECT_TRUE(room->p_isShowCharacter());
    EXPECT_EQ(ZuObjectFinder::FindComponent<pf::ui::Label>(room->gameObject(), "desc", false)->Text(), "on");
    room->OnClickBack();
    // The change back to the lobby is checked after a frame has run.
    engine.Step(1.f / 60.f);
    EXPECT_EQ(ZuUIManager::Instance().p_curUIScene(), ZuE_UI_SCENE::L_Lobby);
    EXPECT_TRUE(overlay->barShown);
    EXPECT_FALSE(room->p_isShowCharacter());
    room = Open();
    EXPECT_FALSE(room->p_isShowCharacter()) << "the switch starts off on each entry";
}

} // namespace

namespace {

// Builds the popup by hand, without the room's template, and checks it against the corners of the
// room's panel. The child names matter, because the popup finds its frame and its reverse button
// itself.
TEST_F(ResearchRoomTest, TheStandAlonePopupLaysItselfAgainstTheRoomsEdgesAndMirrors) {
    ZuUIL_ResearchRoom* room = Open();
    pf::SceneObject* popupObject = pf::SceneObject::Create("Live2DPopup");
    pf::SceneObject* panel = pf::CreateChild(*popupObject, "PopupPanel");
    pf::CreateChild(*panel, "Frame");
    pf::CreateChild(*popupObject, "Reverse");
    pf::SceneObject* list = pf::CreateChild(*popupObject, "List");
    list->AddComponent<pf::ui::Panel>();
    list->AddComponent<pf::ui::ScrollView>();
    auto* content = pf::CreateChild(*list, "WrapContent")->AddComponent<pf::ui::Widget>();
    // An odd width shows the rounding: 201 / 2 gives 100, not 100.5, so the content sits 100 left
    // of the frame.
    content->SetDimensions(201, 80);
    // Added last, once the children it works with exist.
    auto* popup = popupObject->AddComponent<Live2DPopup>();
    popup->skinRenderer = dw::LiveSlotOf<dw::ISkinRenderer>(Renderer(room));

    pf::Vector3 corners[4];
    room->gameObject()->GetComponent<pf::ui::Panel>()->GetWorldCorners(corners);
    popup->Open();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_TRUE(dw::ISkinRenderer::clickCallbackBlock);
    pf::Transform* frame = popup->popupFrame->transform();
    const float frameX = frame->LocalPosition().x;
    EXPECT_FLOAT_EQ(frameX, corners[2].x);
    EXPECT_FLOAT_EQ(content->transform()->LocalPosition().x, frameX - 100.f) << "half of 201, towards zero";
    // The reverse button takes the corner opposite the frame's, so the two sit at different sides
    // of the room.
    EXPECT_FLOAT_EQ(popup->reverseButton->transform()->LocalPosition().x, corners[0].x);

    popup->Reverse();
    EXPECT_FLOAT_EQ(frame->LocalPosition().x, -frameX);
    // The x scale turns negative so that the frame's picture faces the other way. The content is
    // moved but its scale isn't checked here.
    EXPECT_FLOAT_EQ(frame->LocalScale().x, -1.f);
    EXPECT_FLOAT_EQ(content->transform()->LocalPosition().x, -(frameX - 100.f));
    popup->Reverse();
    EXPECT_FLOAT_EQ(frame->LocalPosition().x, frameX);
    EXPECT_FLOAT_EQ(frame->LocalScale().x, 1.f);

    popup->Play_Touch();
    popup->Play_Victory();
    // Exactly two entries also shows that opening and reversing played no motion.
    ASSERT_EQ(Renderer(room)->played.size(), 2u);
    EXPECT_EQ(Renderer(room)->played[0].first, "touch");
    EXPECT_EQ(Renderer(room)->played[1].first, "victory");

    popup->Close();
    EXPECT_FALSE(dw::ISkinRenderer::clickCallbackBlock);
    // Set while the popup is closed, because the frame is placed anew on opening. Two reversals
    // have already cancelled out, so the shift of 100 counts from the original side.
    ZuUserConfig::Instance().SetDisplayCutout(true);
    popup->Open();
    EXPECT_FLOAT_EQ(frame->LocalPosition().x, frameX - 100.f) << "the display cutout moves it left";
}

} // namespace

namespace {

// The avatar room as the item viewer sees it: a screen with a bar, the lab
// it shows, and the refreshes it was asked for.
class FakeAvatarRoom : public ZuUIScene, public ZuUIL_ResearchRoomViewerHost {
public:
    void SetActiveNavi(bool active) override { barShown = active; }
    void RefreshViewer(ZuE_VIEWER_TYPE type) override { refreshed.push_back(type); }
    // Looks the lab up by number on each call instead of keeping a pointer, so it follows the
    // inventory when the labs are replaced.
    const Duskwarden::Model::LabGoods* GetViewerLab() const override {
        return ZuPlayerInfo::Get().p_invenManager->GetLab(labNum);
    }
    Duskwarden::Model::LabType ViewerLabType() const override { return LabType::AVATAR; }
    bool barShown = true;
    std::vector<ZuE_VIEWER_TYPE> refreshed;
    // Stays 0 until the test has the number that the server gave the new lab.
    std::int64_t labNum = 0;
};

TEST_F(ResearchRoomTest, InTheAvatarRoomTheViewerPlacesIntoItsLabAndSwitchesOnlyItsBar) {
    ZuUIL_ResearchRoom* research = Open();
    // The server's second lab, an avatar lab.
    std::optional<InvenApi::LabInfo> made;
    // The lab is made on the server first, because the commit at the end is addressed to its
    // number.
    RequestDelegate::request<InvenApi::LabInfo>(
        InvenApi::AddLab(userNum, LabType::AVATAR),
        [&](std::optional<RequestDelegateError>, std::optional<InvenApi::LabInfo> r) { made = r; });
    // The callback writes into a local variable, so the test waits for the answer before reading
    // it. A failed request leaves it empty and the test stops here.
    ASSERT_TRUE(StepUntil([&] { return made.has_value(); }));
    const std::int64_t labNum = made->labInfo.labNum;
    Labs({Lab(1, LabType::NORMAL, "Room_C", {11}), Lab(labNum, LabType::AVATAR, "Room_A")});
    AttachAvatarRoom();

    pf::SceneObject* screen = pf::SceneObject::Create("UIL_SDRoom");
    // The screen must survive the scene changes below; its cards are still used after the room has
    // been left.
    pf::DontDestroyOnLoad(screen);
    auto* room = screen->AddComponent<FakeAvatarRoom>();
    room->labNum = labNum;
    pf::SceneObject* viewerObject = pf::CreateChild(*screen, "ResearchRoomItemViewer");
    pf::SceneObject* view = pf::CreateChild(*viewerObject, "ScrollView");
    view->AddComponent<pf::ui::Panel>()->SetBaseClipRegion({0.f, 0.f, 400.f, 560.f});
    pf::CreateChild(*view, "Grid")->AddComponent<pf::ui::Grid>();
    view->AddComponent<ZuUIScrollView>();
    pf::CreateChild(*viewerObject, "Btn_Close");
    auto* viewer = viewerObject->AddComponent<ZuUIL_ResearchRoomItemViewer>();
    // Registered before the change of scene, so that the manager can find the screen and
    // CurrentViewerHost() can return it.
    ZuUIManager::Instance().RegisterSceneUI(ZuE_UI_SCENE::L_SDRoom, room);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_SDRoom, ZuE_UI_PART::None);
    engine.Step(1.f / 60.f);
    ASSERT_EQ(CurrentViewerHost(), room);

    viewer->Init(nullptr, nullptr);
    // Furnishing 3 comes first, so items[0] below is furnishing 3 and items[1] is furnishing 1.
    const std::vector<const FurnitureType*> furniture = {row(3), row(1)};
    viewer->InitList(nullptr, &furniture, labNum);
    // Starts the other room's button hidden, so that finding it shown later could only come from
    // this viewer.
    research->SetReverseButton(false);
    viewer->SetData(ZuE_VIEWER_TYPE::FURNITURE, true);
    EXPECT_FALSE(room->barShown);
    EXPECT_FALSE(Shown(research, "Btn_Reverse")) << "the research room's button is not the avatar room's";
    std::vector<ViewerItem*> items = viewer->p_scrollView()->GetItemList<ViewerItem>(true).value_or(
        std::vector<ViewerItem*>{});
    ASSERT_EQ(items.size(), 2u);
    items[0]->OnClickItem();
    EXPECT_EQ(Placed(labNum), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(ParentOf(Entry(labNum, 3)), backward) << "an avatar lab's furnishing";
    // The viewer asks its host for the refresh, once for the one click.
    EXPECT_EQ(room->refreshed, (std::vector<ZuE_VIEWER_TYPE>{ZuE_VIEWER_TYPE::FURNITURE}));
    EXPECT_EQ(Placed(1), (std::vector<std::int32_t>{1})) << "the theme lab keeps its own";

    viewer->Close();
    EXPECT_TRUE(room->barShown);
    ASSERT_TRUE(StepUntil([&] { return Sent("/lab/set/" + std::to_string(labNum)) == 1; }));
    // Furnishing 3 again appears as its inventory number 13, this time in the avatar lab.
    EXPECT_EQ(ZuPlayerInfo::Get().p_invenManager->GetLab(labNum)->components(), "13");

    // On any other screen a furniture item has no lab.
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
    engine.Step(1.f / 60.f);
    EXPECT_EQ(CurrentViewerHost(), nullptr);
    // Clears earlier entries so that the comparison sees only the errors of the next click.
    log.Clear();
    items[1]->OnClickItem();
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"LabGoods is null. LabType[2]"}));
    // The click is refused before anything is placed: furnishing 1 doesn't join the avatar lab.
    EXPECT_EQ(Placed(labNum), (std::vector<std::int32_t>{3}));
}

} // namespace
