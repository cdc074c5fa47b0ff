// The older lobby's custom-game panel and its ready-room page against the
// development server: the open rooms newest first, a room's row, a tap that
// opens the ready-room view in join mode, the setting button, and a list
// that arrives while the page is hidden.
#include "features/spectator/broadcast/BroadcastReady.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/spectator/broadcast/BroadcastPanel.h"
#include "features/spectator/broadcast/BroadcastReadyRoomItem.h"
#include "features/spectator/broadcast/BroadcastReadyView.h"
#include "platform/ui/ScrollView.h"
#include "tests/features_spectator/OlderLobbyFixture.h"
#include "ui/studio/OvikTabButton.h"
#include "ui/studio/OvikWrapContent.h"

namespace {

using Duskwarden::Model::BroadcastReadyRoom;
using ReadyListKeys = std::vector<std::string>;

// Searched for as a substring in label texts and log lines, so it must be text that no room key,
// title or message contains by chance.
const std::string kReadyListPassword = "list-secret/9";

// Builds the panel with the ready page as its one tab, and the ready-room view under the popup, in
// code. ServeRooms sets what the server answers, ShowPage or WaitForList brings that answer to the
// page, and ShownKeys and ItemOf read back the page's list and its drawn rows.
class BroadcastReadyListTest : public dwtest::OlderLobbyFixture {
protected:
    void SetUp() override {
        OlderLobbyFixture::SetUp();
        BroadcastPanel::ResetInstanceForTests();
        pf::SceneObject* viewGo = Child(popup->gameObject(), "ReadyView");
        // The object is inactive before the component goes on, so category is set before the view
        // can wake. Init, which builds the popup's registry, comes after both.
        viewGo->SetActive(false);
        readyView = viewGo->AddComponent<BroadcastReadyView>();
        readyView->category = BigPopupCategory::BroadcastReadyView;
        popup->Init();

        pf::SceneObject* panelGo = Child(camera, "BroadcastPanel");
        panelGo->SetActive(false);
        panelGo->AddComponent<pf::ui::Panel>();
        panel = panelGo->AddComponent<BroadcastPanel>();
        panel->subViewTitle = MakeLabel(panelGo, "Title");
        pf::SceneObject* tabGo = Child(panelGo, "Tab");
        tabGo->AddComponent<pf::ui::Sprite>();
        tab = tabGo->AddComponent<OvikTabButton>();
        tab->set_groupName("BroadcastPages");

        pf::SceneObject* page = Child(Child(panelGo, "SubView"), "Ready");
        ready = page->AddComponent<BroadcastReady>();
        ready->tab = tab;
        pf::SceneObject* listGo = Child(page, "List");
        auto* clip = listGo->AddComponent<pf::ui::Panel>();
        clip->SetClipping(pf::ui::Clipping::SoftClip);
        // The region is 600 by 500 and a row takes 100, so five rows fit. The tests here list at
        // most four rooms, which lets ItemOf expect a row for each listed room.
        clip->SetBaseClipRegion(pf::Vector4{0.f, 0.f, 600.f, 500.f});
        auto* scroll = listGo->AddComponent<pf::ui::ScrollView>();
        scroll->movement = pf::ui::ScrollView::Movement::Vertical;
        scroll->restrictWithinPanel = false;
        pf::SceneObject* wrapGo = Child(listGo, "Wrap");
        row = pf::SceneObject::Create("Row");
        row->SetActive(false);
        BroadcastReadyRoomItem::BuildTemplate(*row);
        row->GetComponent<pf::ui::Sprite>()->SetDimensions(600, 100);
        auto* wrap = wrapGo->AddComponent<OvikWrapContent>();
        wrap->itemSize = 100;
        wrap->templateObject = pf::Ref<pf::SceneObject>(row);
        ready->listScrollView = scroll;
        ready->listScrollViewPanel = clip;
        ready->itemWrapContent = wrap;
        panel->ready = ready;
        // Woken, then closed: a closed panel's object is inactive, and
        // opening it activates it, which opens the panel.
        panelGo->SetActive(true);
        engine.Step(0.016f);
        panelGo->SetActive(false);
    }
    void TearDown() override {
        BroadcastPanel::ResetInstanceForTests();
        dwtest::DevControl(*server, "/_dev/broadcast/openRooms", "{}");
        OlderLobbyFixture::TearDown();
    }

    // The fixed values matter to the tests: 4 of 10 is where the label "4/10" comes from. With
    // prize set the map holds one entry of 300 under "0", a string because JSON object keys are
    // strings; without it the map is an empty object, not null.
    static nlohmann::json RoomJson(const std::string& key, long long created, int mode, const std::string& password,
                                   bool prize, bool observer) {
        return {{"rky", key}, {"cat", created}, {"bsh", ""}, {"mc", 10}, {"cc", 4}, {"ttl", "Room " + key},
                {"lrp", 900}, {"hun", 7001}, {"hunk", "host-" + key}, {"bmd", mode}, {"hobs", observer},
                {"enpz", prize}, {"pzm", prize ? nlohmann::json{{"0", 300}} : nlohmann::json::object()},
                {"pwd", password}};
    }
    // A vector, so one room stays a list of one (a braced json of one
    // element would be that element).
    void ServeRooms(const std::vector<nlohmann::json>& rooms) {
        // An empty vector converts to an empty JSON array, not to null, so ServeRooms({}) serves a
        // list without rooms.
        dwtest::DevControl(*server, "/_dev/broadcast/openRooms",
                           nlohmann::json{{"rooms", nlohmann::json(rooms)}}.dump());
    }
    // Opens the panel and shows the page, then waits for the list it asked for.
    void ShowPage() {
        panel->open();
        tab->PushButton();
        // A failing ASSERT returns from this helper alone, and the calling test carries on after
        // it.
        ASSERT_TRUE(ready->IsActive());
        WaitForList();
    }
    // Notices arrival by the manager holding another list than before, not by its content, so an
    // empty list counts as well. Call it straight after the request: if a frame in between had
    // already brought the reply in, `before` would be the new list and the wait would run out.
    void WaitForList() {
        const auto before = ZuBroadcastManager::Instance().p_readyRoomList();
        ASSERT_TRUE(StepUntil([&] { return ZuBroadcastManager::Instance().p_readyRoomList() != before; }));
        engine.Step(0.016f);
    }
    // Reads the page's own filtered list, not the manager's, so a list the page has not taken over
    // does not show here.
    ReadyListKeys ShownKeys() const {
        ReadyListKeys keys;
        for (const BroadcastReadyRoom& room : *ready->FilteringItemList()) keys.push_back(room.roomKey);
        return keys;
    }
    // The row items showing a room, by room key.
    BroadcastReadyRoomItem* ItemOf(const std::string& key) const {
        // Passing false leaves out inactive rows, so a row hidden when the list shrank is not
        // taken for a shown one. Null means that no active row is bound to the key.
        for (auto* item : ready->itemWrapContent->gameObject()->GetComponentsInChildren<BroadcastReadyRoomItem>(false))
            if (item->BindRoom() && item->BindRoom()->roomKey == key) return item;
        return nullptr;
    }

    BroadcastPanel* panel = nullptr;
    BroadcastReady* ready = nullptr;
    OvikTabButton* tab = nullptr;
    BroadcastReadyView* readyView = nullptr;
    pf::SceneObject* row = nullptr;
};

// The rooms are served oldest first, with created times 1000, 3000, 3000 and 5000, so keeping the
// server's order would put OLD on top. TIE-A and TIE-B share 3000, and a sort that is not stable
// could swap them.
TEST_F(BroadcastReadyListTest, RoomsAreListedNewestFirstAndTiesKeepTheServersOrder) {
    ServeRooms({RoomJson("OLD", 1000, 10, "", false, false), RoomJson("TIE-A", 3000, 10, "", false, false),
                RoomJson("TIE-B", 3000, 41, "", false, false), RoomJson("NEW", 5000, 10, "", false, false)});
    // ShowPage would already wait for the list. Opened by hand, the page can be looked at while
    // the reply is still out.
    panel->open();
    tab->PushButton();
    EXPECT_FLOAT_EQ(ready->listScrollViewPanel->Alpha(), 0.f) << "transparent until the list arrives";
    EXPECT_EQ(panel->subViewTitle->Text(), "VOZU_CustomGameLobby_Main_Title");
    WaitForList();
    EXPECT_FLOAT_EQ(ready->listScrollViewPanel->Alpha(), 1.f);
    EXPECT_EQ(ShownKeys(), (ReadyListKeys{"NEW", "TIE-A", "TIE-B", "OLD"}));
    ASSERT_NE(ItemOf("NEW"), nullptr);
    EXPECT_EQ(ItemOf("NEW")->roomTitleLabel->Text(), "Room NEW");
    EXPECT_EQ(ItemOf("NEW")->personnelLabel->Text(), "4/10");

    ServeRooms({});
    panel->RefreshButton();
    WaitForList();
    EXPECT_TRUE(ShownKeys().empty()) << "the previous rooms disappear";
    EXPECT_EQ(ItemOf("NEW"), nullptr);
    EXPECT_FLOAT_EQ(ready->listScrollViewPanel->Alpha(), 1.f);
}

TEST_F(BroadcastReadyListTest, ARowShowsTheModeAndTheOptionMarksButNeverThePassword) {
    ServeRooms({RoomJson("TEAM", 4000, 41, kReadyListPassword, true, false),
                RoomJson("HIDDEN", 3000, 10, "", false, true), RoomJson("OTHER", 2000, 20, "", false, false)});
    ShowPage();
    struct Case {
        const char* key;
        const char* mode;
        bool prize, observer, isPrivate;
    };
    // Modes 41 and 10 have a text; 20 has none and leaves the label empty. Each of the three marks
    // is on in one row and off in another, so a mark that ignored its room would fail.
    const Case cases[] = {
        {"TEAM", "VOZU_CustomGameLobby_CGCreate_Mode_Option2", true, false, true},
        {"HIDDEN", "VOZU_CustomGameLobby_CGCreate_Mode_Option1", false, true, false},
        {"OTHER", "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        BroadcastReadyRoomItem* item = ItemOf(c.key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->modeLabel->Text(), c.mode);
        EXPECT_FLOAT_EQ(item->rewardActiveSprite->Alpha(), c.prize ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(item->rewardDeactiveSprite->Alpha(), c.prize ? 0.f : 1.f);
        EXPECT_FLOAT_EQ(item->observerActiveSprite->Alpha(), c.observer ? 1.f : 0.f);
        EXPECT_FLOAT_EQ(item->privateActiveSprite->Alpha(), c.isPrivate ? 1.f : 0.f);
        // Passing true takes in inactive labels too, so a password put into a hidden label would
        // also be found.
        for (auto* label : item->gameObject()->GetComponentsInChildren<pf::ui::Label>(true))
            EXPECT_EQ(label->Text().find(kReadyListPassword), std::string::npos);
    }
    for (const std::string& line : Lines()) EXPECT_EQ(line.find(kReadyListPassword), std::string::npos) << line;
}

// By created time the order is A, B, C, so the tap on B has to give index 1. The neighbours are
// checked along with it, since a selection that marked them too would still open the right room.
TEST_F(BroadcastReadyListTest, ATapSelectsExactlyThatRoomAndOpensItInJoinMode) {
    ServeRooms({RoomJson("A", 3000, 10, "", false, false), RoomJson("B", 2000, 41, "", false, false),
                RoomJson("C", 1000, 10, "", false, false)});
    ShowPage();
    ItemOf("B")->OnClickItem();
    EXPECT_EQ(ready->CurrentRoomIndex(), 1);
    for (const char* key : {"A", "B", "C"}) {
        SCOPED_TRACE(key);
        const bool chosen = std::string(key) == "B";
        BroadcastReadyRoomItem* item = ItemOf(key);
        EXPECT_EQ(item->BindRoom()->isSelect, chosen);
        EXPECT_EQ(item->sideBar->GetColor(),
                  pf::Color::FromColor32(chosen ? BroadcastReadyRoomItem::SELECT_SIDEBAR_COLOR
                                                : BroadcastReadyRoomItem::DESELECT_LINE_COLOR));
        EXPECT_EQ(item->roomTitleLabel->GetColor(),
                  pf::Color::FromColor32(chosen ? BroadcastReadyRoomItem::SELECT_FONT_COLOR
                                                : BroadcastReadyRoomItem::DESELECT_FONT_COLOR));
    }
    EXPECT_TRUE(popup->IsOpened(false));
    EXPECT_TRUE(readyView->isOpend);
    EXPECT_TRUE(readyView->IsRoomInformation());
    ASSERT_TRUE(readyView->BindReadyRoom());
    EXPECT_EQ(readyView->BindReadyRoom()->roomKey, "B");

    // No wait follows: the selection is dropped when the list is asked for, not when the reply
    // comes.
    panel->RefreshButton();
    EXPECT_EQ(ready->CurrentRoomIndex(), -1);
}

// Both lists have KEEP at index 1, but index 0 is GONE in the old one and NEW in the new one, so a
// lookup by position would open NEW for a tap on GONE. KEEP changes its mode from 10 to 41, which
// tells its new entry from the old.
TEST_F(BroadcastReadyListTest, ATapOnARoomOfAReplacedListFindsItByKeyOrDoesNothing) {
    ServeRooms({RoomJson("GONE", 3000, 10, "", false, false), RoomJson("KEEP", 2000, 10, "", false, false)});
    ShowPage();
    ASSERT_NE(ItemOf("GONE"), nullptr);
    // The taps below point into this list after the manager has replaced it, so it is held here to
    // the end of the test.
    const auto oldList = ZuBroadcastManager::Instance().p_readyRoomList(); // what the items are bound to
    ServeRooms({RoomJson("NEW", 4000, 10, "", false, false), RoomJson("KEEP", 1000, 41, "", false, false)});
    ready->Close(); // the page hidden: the new list is not drawn
    ZuBroadcastManager::Instance().ReadyRoomListAll();
    WaitForList();
    EXPECT_EQ(ShownKeys(), (ReadyListKeys{"GONE", "KEEP"})) << "a hidden page does not redraw";
    // Makes the page take over the manager's new list while it is still closed.
    ready->ListFiltering(false, 0);
    ASSERT_EQ(ShownKeys(), (ReadyListKeys{"NEW", "KEEP"}));

    ready->OnClickReadyItem(&(*oldList)[0]); // GONE
    EXPECT_FALSE(popup->IsOpened(false));
    EXPECT_EQ(ready->CurrentRoomIndex(), -1);
    for (const BroadcastReadyRoom& room : *ready->FilteringItemList()) EXPECT_FALSE(room.isSelect) << room.roomKey;

    ready->OnClickReadyItem(&(*oldList)[1]); // KEEP, as the old list had it
    EXPECT_EQ(ready->CurrentRoomIndex(), 1);
    EXPECT_TRUE((*ready->FilteringItemList())[1].isSelect);
    EXPECT_TRUE(popup->IsOpened(false));
    ASSERT_TRUE(readyView->BindReadyRoom());
    EXPECT_EQ(readyView->BindReadyRoom()->playMode, Duskwarden::Model::PlayMode::TEAM_PRIVATE)
        << "the shown room, not the replaced one";
}

TEST_F(BroadcastReadyListTest, OnlyAStreamersSettingButtonOpensTheViewInCreateMode) {
    ServeRooms({});
    // The two presses differ in the streamer flag alone. Without it the button opens no popup and
    // shows no message box.
    MakeStreamer(false);
    ShowPage();
    panel->SettingButton();
    EXPECT_FALSE(popup->IsOpened(false));
    EXPECT_TRUE(box->shown.empty());

    MakeStreamer(true);
    panel->SettingButton();
    EXPECT_TRUE(popup->IsOpened(false));
    EXPECT_TRUE(readyView->isOpend);
    EXPECT_FALSE(readyView->IsRoomInformation());
}

} // namespace
