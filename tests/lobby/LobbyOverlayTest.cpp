// The lobby overlay and its navigation bar as the UI manager loads them in
// the lobby scene: the screen changes they follow, the counters chosen per
// screen and tab, pending price changes, the back key, the two windows, the
// vote entries, the red dots, the event check and the bonus-event list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/records/EventRecords.h"
#include "lobby/shell/ZuUIL_BuffUI.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/LobbyRoleDoubles.h"
#include "ui/popup/PopUpControl.h"
#include "platform/ui/Panel.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/lobby/OverlayFixture.h"
#include "tests/support/WidgetTaps.h"

namespace {

using Scene = ZuE_UI_SCENE;
using Part = ZuE_UI_PART;
using G = ZuUIL_LobbyGlobalUI_GoodsItem::ZuE_GOODS_TYPE;
using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::BonusRewardEvent;

class LobbyOverlayTest : public overlaytest::OverlayFixture {
protected:
    pf::SceneObject* Bar() const { return bar->gameObject(); }
    std::string Count(ZuUIL_LobbyGlobalUI_GoodsItem* item) const {
        return item && item->p_lblCount() ? item->p_lblCount()->Text() : "<none>";
    }
};

// Goes through the manager, not the overlay, so a change that the manager fails to pass on fails
// here as well.
TEST_F(LobbyOverlayTest, FollowsEveryScreenChangeOfTheManager) {
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    EXPECT_TRUE(overlay->gameObject()->ActiveSelf());
    ASSERT_NE(overlay->p_lobbyBackground(), nullptr);
    EXPECT_TRUE(overlay->p_lobbyBackground()->gameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(Bar(), "BTN_Back"));
    EXPECT_FALSE(Shown(Bar(), "BTN_Home"));
    EXPECT_TRUE(Shown(Bar(), "Btn_Profile"));
    EXPECT_TRUE(Shown(Bar(), "BuffUI"));
    EXPECT_EQ(Find(Bar(), "Label_NickName")->GetComponent<pf::ui::Label>()->Text(), "Wren");
    EXPECT_FLOAT_EQ(bar->p_background()->Alpha(), 0.7f);

    // The shop turns around what the lobby showed: the background object goes, back and home
    // replace the profile and the buffs, and the bar's backdrop drops from 0.7 to 0.3.
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_IAP);
    EXPECT_FALSE(overlay->p_lobbyBackground()->gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(Bar(), "BTN_Back"));
    EXPECT_TRUE(Shown(Bar(), "BTN_Home"));
    EXPECT_FALSE(Shown(Bar(), "Btn_Profile"));
    EXPECT_FALSE(Shown(Bar(), "BuffUI"));
    EXPECT_FLOAT_EQ(bar->p_background()->Alpha(), 0.3f);
    // The vectors are compared element by element, so the order of the counters counts as well as
    // their choice.
    EXPECT_EQ(ShownMainGoods(), (std::vector<G>{G::Gem, G::Gold, G::Credit}));

    // Returning to the shop inside the loop makes the bar visible before the next hiding screen.
    // Without that, the second and third screens would pass on the state the first one left
    // behind.
    for (Scene hidden : {Scene::L_GameWaiting, Scene::L_TechnologyGacha, Scene::L_TechnologyVornPoint}) {
        ui().ChangeScene(hidden, Part::None);
        EXPECT_FALSE(Bar()->ActiveSelf()) << PfEnumTable(hidden).ToString(hidden);
        ui().ChangeScene(Scene::L_Shop, Part::L_Shop_IAP);
        EXPECT_TRUE(Bar()->ActiveSelf()) << "the next screen shows the bar again";
    }

    ui().ChangeScene(Scene::L_ZovuzaPass_Detail, Part::None);
    EXPECT_TRUE(Shown(Bar(), "BTN_Record"));
    // The vote screen follows the pass screen directly, so this also shows that a button belonging
    // to one screen is switched off again by the next.
    ui().ChangeScene(Scene::L_Vote_Voting, Part::None);
    EXPECT_TRUE(Shown(Bar(), "Label_VoteTitle"));
    EXPECT_FALSE(Shown(Bar(), "BTN_Record"));
    // The perk editor leaves the back button as the way out: home, the currency window and the
    // menu are all taken away.
    ui().ChangeScene(Scene::L_Experiment_Perk_Edit, Part::None);
    EXPECT_FALSE(Shown(Bar(), "BTN_Home"));
    EXPECT_FALSE(Shown(Bar(), "BTN_GoodsList"));
    EXPECT_FALSE(Shown(Bar(), "BTN_Hamburger"));
    EXPECT_TRUE(Shown(Bar(), "BTN_Back"));
}

TEST_F(LobbyOverlayTest, ChoosesTheMainCountersByScreenAndTab) {
    struct Case {
        Scene scene;
        Part part;
        std::vector<G> goods;
    };
    // Each row gives a screen, a tab and the counters expected, in the order they are shown. The
    // quest rows show that the tab decides within one screen: daily gives VornPoint alone, weekly
    // puts the tournament ticket first, and no tab gives the same three as the growth tab.
    const Case cases[] = {
        {Scene::L_Lobby, Part::None, {G::Gem, G::Gold, G::VornPoint}},
        {Scene::L_MailBox, Part::None, {G::Gem, G::Gold, G::VornPoint}},
        {Scene::L_Character_Detail, Part::None, {G::Gem, G::Gold}},
        {Scene::L_Collection, Part::None, {}},
        {Scene::L_Vote_Privilege, Part::None, {}},
        {Scene::L_Experiment, Part::None, {G::Gold}},
        {Scene::L_Technology, Part::L_Technology_VornPoint, {G::Gem, G::Gold, G::VornPoint}},
        {Scene::L_Technology, Part::L_Technology_ConfirmedPickUp, {G::Gem}},
        {Scene::L_Technology, Part::L_Technology_Event, {G::Gem, G::Mileage, G::Credit}},
        {Scene::L_SkinCollection, Part::None, {G::Gem}},
        {Scene::L_ZovuzaPass_Archive, Part::None, {G::Memory}},
        {Scene::L_Tournament, Part::L_Tournament_Final, {G::Gem, G::Tournament_Tiket, G::Tournament_Point}},
        {Scene::L_TournamentShop, Part::None, {G::Tournament_Tiket, G::Tournament_Point}},
        {Scene::L_Quest, Part::L_Quest_Daily, {G::VornPoint}},
        {Scene::L_Quest, Part::L_Quest_Weekly, {G::Tournament_Tiket, G::Gem, G::VornPoint}},
        {Scene::L_Quest, Part::L_Quest_Zovuza, {G::Gem}},
        {Scene::L_Quest, Part::L_Quest_Growth, {G::Gem, G::Gold, G::VornPoint}},
        {Scene::L_Quest, Part::None, {G::Gem, G::Gold, G::VornPoint}},
        {Scene::L_MockTest, Part::None, {G::Gem, G::VornPoint}},
        {Scene::L_Vote, Part::None, {G::VoteTicket, G::VoteStamp}},
        {Scene::L_Vote_Voting, Part::None, {G::VoteTicket}},
        {Scene::L_Vote_Shop, Part::None, {G::VoteStamp}},
        {Scene::L_PvE_Shop, Part::None, {G::Gem, G::Labyrinth_Point}},
    };
    // All rows run on one overlay, one after another, so a counter left over from the previous row
    // would show up as an extra element.
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.scene).ToString(c.scene) + " / " + PfEnumTable(c.part).ToString(c.part));
        overlay->ChangeScene(c.scene, c.part);
        EXPECT_EQ(ShownMainGoods(), c.goods);
        // An empty list switches off the row object itself. Checking the counters alone would not
        // notice an empty row that stays active.
        EXPECT_EQ(bar->p_mainGoodsRow()->ActiveSelf(), !c.goods.empty());
    }
    // 1000 and 2500 are written with a thousands separator. The gem counter carries "Icon_+", the
    // mark of a counter whose button leads to the shop.
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_EQ(Count(MainCounter(G::Gem)), "1,000");
    EXPECT_EQ(Count(MainCounter(G::Gold)), "2,500");
    EXPECT_EQ(MainCounter(G::Gem)->p_sprIcon()->SpriteName(), "Common_Icon_Gem");
    EXPECT_EQ(MainCounter(G::Gem)->p_sprPlus()->SpriteName(), "Icon_+");
}

// A pending change alters what the counters display and leaves the player's own amount alone,
// until a refresh or a screen change reads that amount again.
TEST_F(LobbyOverlayTest, APendingChangeShowsUntilTheNextRefresh) {
    overlay->ChangeScene(Scene::L_GameReady, Part::None);
    // Eleven includes the two vote counters, VoteTicket among them, which leave this list once the
    // vote view has ended.
    ASSERT_EQ(bar->p_listGoods().size(), 11u) << "the currency window holds every currency";
    // The second argument is a difference, not a new total, and differences add up: 1000 - 30
    // shows 970, and the same call again shows 940.
    bar->UpdateGoods(static_cast<int>(G::Gem), -30);
    EXPECT_EQ(Count(MainCounter(G::Gem)), "970");
    bar->UpdateGoods(static_cast<int>(G::Gem), -30);
    EXPECT_EQ(Count(MainCounter(G::Gem)), "940");
    // The currency window has counters of its own, so the change has to reach both the main row
    // and the window.
    EXPECT_EQ(Count(WindowCounter(G::Gem)), "940");
    EXPECT_EQ(Count(WindowCounter(G::Gold)), "2,500") << "other currencies keep their amount";

    // The stored amount changes while 60 gems are still pending. The refresh must show 1,200; had
    // it kept the pending part, it would read 1,140.
    ZuPlayerInfo::Get().p_user()->gem = 1200;
    bar->GoodsListRefresh();
    EXPECT_EQ(Count(MainCounter(G::Gem)), "1,200");
    EXPECT_EQ(Count(WindowCounter(G::Gem)), "1,200");
    // The counter's own sum has to return to zero too, or the next change would be added on top of
    // the old one.
    EXPECT_EQ(MainCounter(G::Gem)->p_changedGoodsCount(), 0);

    // The bar would show 1,150 while this change is pending. 1,200 after the screen change proves
    // that the change was dropped and that the player's amount was never reduced.
    bar->UpdateGoods(static_cast<int>(G::Gem), -50);
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_EQ(Count(MainCounter(G::Gem)), "1,200") << "a screen change re-reads the counters";
}

// OnBack returns true when it used the press to close a window, and false when nothing was open
// and the caller may go on with its own back step.
TEST_F(LobbyOverlayTest, BackClosesAnOpenWindowFirstThenGoesOn) {
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_FALSE(overlay->OnBack());
    // Both windows run through the same steps. Each round ends with its window closed, so the
    // second starts from the same state as the first.
    for (const char* button : {"BTN_Hamburger", "BTN_GoodsList"}) {
        SCOPED_TRACE(button);
        Tap(Find(Bar(), button));
        const bool menu = std::string(button) == "BTN_Hamburger";
        pf::SceneObject* window = menu ? bar->p_hamburgerWindow() : bar->p_goodsListWindow();
        ASSERT_TRUE(window->ActiveSelf());
        // Opening one window must not leave the other one open beside it.
        EXPECT_FALSE((menu ? bar->p_goodsListWindow() : bar->p_hamburgerWindow())->ActiveSelf());
        EXPECT_TRUE(overlay->OnBack());
        EXPECT_FALSE(window->ActiveSelf());
        // A second press finds nothing to close, so one open window uses up exactly one press.
        EXPECT_FALSE(overlay->OnBack());
    }
}

// The press that must keep the menu open comes first. In the other order the menu would already be
// closed, and the check that it stays open would have nothing to test.
TEST_F(LobbyOverlayTest, ATouchOutsideTheWindowsClosesThem) {
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    Tap(Find(Bar(), "BTN_Hamburger"));
    ASSERT_TRUE(bar->p_hamburgerWindow()->ActiveSelf());
    // A corner of the menu window, away from its entries.
    const pf::Vector3 menu = bar->p_hamburgerWindow()->transform()->Position();
    PressAt(menu.x - 155.f, menu.y - 210.f);
    EXPECT_TRUE(bar->p_hamburgerWindow()->ActiveSelf()) << "a touch on a \"Navibar_Box\" object keeps it open";
    // This point belongs to neither window, so the press counts as one outside.
    PressAt(-300.f, -200.f);
    EXPECT_FALSE(bar->p_hamburgerWindow()->ActiveSelf());
}

// A finger on any control of the open menu, the vote's last entry included,
// reaches it and lies inside the menu's box, so its touch keeps the menu open
// for the click.
TEST_F(LobbyOverlayTest, AFingerOnEachMenuEntryReachesItAndKeepsTheMenuOpen) {
    // Set before the menu is opened, because opening it is what decides whether the vote entry is
    // shown. Without the vote view the loop below would collect eleven objects instead of twelve.
    dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>().isShowVoteView = [] { return true; };
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    Tap(Find(Bar(), "BTN_Hamburger"));
    pf::SceneObject* menu = bar->p_hamburgerWindow();
    ASSERT_TRUE(menu->ActiveSelf());
    std::vector<pf::SceneObject*> entries;
    // Takes the direct children that are active and have a box collider, which are the ones a
    // finger can hit. Hidden entries and plain decoration are left out of the count.
    for (int i = 0; i < menu->transform()->ChildCount(); ++i) {
        pf::SceneObject* child = menu->transform()->GetChild(i)->gameObject();
        if (child->ActiveSelf() && child->GetComponent<pf::BoxCollider>()) entries.push_back(child);
    }
    ASSERT_EQ(entries.size(), 12u) << "the close button and eleven entries";
    for (pf::SceneObject* entry : entries) {
        SCOPED_TRACE(entry->Name());
        // The end of each round closes the menu, so it is opened again here for every entry after
        // the first.
        if (!menu->ActiveSelf()) Tap(Find(Bar(), "BTN_Hamburger"));
        ASSERT_TRUE(menu->ActiveSelf());
        // The hit test goes through the UI camera and must return the entry itself, so another
        // object lying over the entry fails here, even if the menu would have stayed open.
        EXPECT_EQ(dwtest::FingerReaches(entry, ui().p_uiRootCamera()), entry);
        const pf::Vector3 at = entry->transform()->Position();
        Wall(1.0);
        // Press and release are sent by hand instead of with Tap, because the state of interest
        // lies between them: the frame in which the finger is down and the click has not happened
        // yet.
        pf::Input::Driver().MovePointer(Screen(at.x, at.y));
        pf::Input::Driver().PressMouseButton(0);
        Step();
        EXPECT_TRUE(menu->ActiveSelf()) << "the entry's touch closed the menu before its click";
        // Closed before the finger lifts: no entry's screen opens.
        bar->Close();
        // The release is still sent after the menu has closed, so the button is not left held down
        // when the next entry is pressed.
        pf::Input::Driver().ReleaseMouseButton(0);
        Step();
    }
}

// Popups take their depths from the first popup depth on, above the bar: a
// touch at the bar's menu button while an open popup's shade lies over the
// screen reaches the popup, and the button once the popup has gone.
TEST_F(LobbyOverlayTest, AnOpenPopupLiesOverTheBarAndTakesTheTouchesOnIt) {
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    pf::SceneObject* object = dwtest::InstantiateRegisteredTemplate("PopUpControl");
    ASSERT_NE(object, nullptr);
    auto* popup = object->GetComponent<PopUpControl>();
    ASSERT_NE(popup, nullptr);
    popup->Error("title", "message", {});
    // The fade-in follows real time; each frame here is a twentieth of a second of it.
    auto* panel = object->GetComponent<pf::ui::Panel>();
    ASSERT_NE(panel, nullptr);
    // At most 600 frames of 0.05 s, so 30 s of fading, after which the loop gives up instead of
    // hanging.
    for (int i = 0; i < 600 && panel->FinalAlpha() < 1.f; ++i) {
        Wall(0.05);
        Step();
    }
    // The loop can end by its cap as well as by the finished fade, and this tells the two apart
    // before the touch is tried.
    ASSERT_GE(panel->FinalAlpha(), 1.f);
    // The helper aims at the button's place on the screen, so the touch goes to whatever lies on
    // top there. The menu staying closed shows that the popup took it.
    Tap(Find(Bar(), "BTN_Hamburger"));
    EXPECT_FALSE(bar->p_hamburgerWindow()->ActiveSelf()) << "the touch went through the popup to the bar";
    popup->ClosePopUp();
    // Closing takes time as well. The object is switched off only after some frames, and until
    // then it could still cover the bar.
    for (int i = 0; i < 600 && object->ActiveSelf(); ++i) {
        Wall(0.05);
        Step();
    }
    ASSERT_FALSE(object->ActiveSelf());
    // The same tap on the same button now opens the menu, which proves that the first one failed
    // because of the popup and not because it missed the button.
    Tap(Find(Bar(), "BTN_Hamburger"));
    EXPECT_TRUE(bar->p_hamburgerWindow()->ActiveSelf());
}

// The vote's menu entry and its currency counters follow the vote view differently. The entry is
// switched on and off with it, while the counters are taken out of the list once and stay out.
TEST_F(LobbyOverlayTest, TheVoteCountersGoOnceTheVoteViewEndsAndDoNotComeBack) {
    bool voteView = true;
    dwtest::Play<dw::LobbyEvents, dwtest::EventsDouble>().isShowVoteView = [&] { return voteView; };
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    // Both backgrounds are looked up once, outside the loop: the same two widgets are resized, not
    // replaced, from round to round.
    auto* goodsBg = Find(bar->p_goodsListWindow(), "Sprite_Bg")->GetComponent<pf::ui::Widget>();
    auto* menuBg = Find(bar->p_hamburgerWindow(), "Sprite_Bg")->GetComponent<pf::ui::Widget>();
    struct Case {
        bool voteView;
        std::size_t counters;
        int goodsHeight, menuHeight;
    };
    // The rows depend on their order. With the vote view there are 11 counters at height 539;
    // without it 9 at 441, and the menu loses one entry, from 433 to 373. When the view returns,
    // the menu is back at 433, but the currency window stays at 9 and 441.
    for (const Case& c : {Case{true, 11, 539, 433}, Case{false, 9, 441, 373}, Case{true, 9, 441, 433}}) {
        SCOPED_TRACE(c.voteView);
        voteView = c.voteView;
        // Opening the menu also brings the currency window's list up to date, although that window
        // is not the one being opened.
        Tap(Find(Bar(), "BTN_Hamburger"));
        EXPECT_EQ(bar->p_listGoods().size(), c.counters);
        EXPECT_EQ(goodsBg->Height(), c.goodsHeight);
        EXPECT_EQ(menuBg->Height(), c.menuHeight);
        EXPECT_EQ(Find(bar->p_hamburgerWindow(), "BTN_Vote")->ActiveSelf(), c.voteView);
        EXPECT_EQ(WindowCounter(G::VoteTicket) != nullptr, c.counters == 11);
        // Closed again so that the next round's tap opens the menu and makes the bar ask about the
        // vote view afresh.
        bar->Close();
    }
}

// Three sources each light the dot of their own menu entry, and the dot on the menu button is lit
// as soon as one of them is.
TEST_F(LobbyOverlayTest, RedDotsFollowMailSupportAndCollections) {
    bool collection = false;
    dwtest::Play<dw::LobbyCharacters, dwtest::CharactersDouble>().getSkinCollectionReward = [&] { return collection; };
    struct Case {
        bool mail;
        int help;
        bool collection;
    };
    // The first row has no source set; the others set one at a time, so a dot wired to the wrong
    // source shows at once.
    for (const Case& c : {Case{false, 0, false}, Case{true, 0, false}, Case{false, 2, false}, Case{false, 0, true}}) {
        // The trace reads as three values in a row: "020" stands for no mail, two support messages
        // and no collection reward.
        SCOPED_TRACE(std::to_string(c.mail) + std::to_string(c.help) + std::to_string(c.collection));
        ZuPlayerInfo::Get().p_user()->newPostArrived = c.mail;
        ZuPlayerInfo::Get().p_HelpshiftNotiCount = c.help;
        collection = c.collection;
        // Setting the fields moves no dot by itself. This call reads all three sources again.
        bar->RefreshRedDot();
        EXPECT_EQ(bar->RedDotOf("BTN_MailBox")->ActiveSelf(), c.mail);
        EXPECT_EQ(bar->RedDotOf("BTN_Setting")->ActiveSelf(), c.help > 0);
        EXPECT_EQ(bar->RedDotOf("BTN_Collection")->ActiveSelf(), c.collection);
        EXPECT_EQ(bar->p_hamburgerRedDot()->ActiveSelf(), c.mail || c.help > 0 || c.collection);
    }
}

// An attendance event counts while its record has not expired, unless a season vote record is in
// the list. A gem event counts on its own, whatever the attendance says.
TEST_F(LobbyOverlayTest, AnEventRunsWithAGemEventOrAnAttendanceOutsideTheSeasonVote) {
    bool gemEvent = false;
    dwtest::Play<dw::LobbySocial, dwtest::SocialDouble>().isExistGemEvent = [&] { return gemEvent; };
    // A negative number of days puts the expiry in the past, so -1 gives a record that ran out
    // yesterday. The time is taken in UTC.
    auto record = [](int id, double days) {
        AttendanceEventRecord r;
        r.eventId = id;
        r.expireDtm = pf::DateTime::UtcNow() + pf::TimeSpan::FromDays(days);
        return r;
    };
    using Id = AttendanceEventRecord::EventID;
    const int repeat = static_cast<int>(Id::REPEAT), vote = static_cast<int>(Id::SEASON_VOTE);
    struct Case {
        const char* name;
        // Optional, because the player state can hold no list at all, which is a different input
        // from an empty one.
        std::optional<std::vector<AttendanceEventRecord>> records;
        bool attendance;
    };
    // In the last row the repeating event is still running, yet the answer is false: a season vote
    // record anywhere in the list overrules the others.
    const Case cases[] = {
        {"no list", std::nullopt, false},
        {"running", std::vector{record(repeat, 1)}, true},
        {"expired", std::vector{record(repeat, -1)}, false},
        {"running and the season vote", std::vector{record(repeat, 1), record(vote, 1)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZuPlayerInfo::Get().p_attendanceEventRecords = c.records;
        EXPECT_EQ(ZuUIL_LobbyGlobalUI_NaviBar::IsExistAttendanceEvent(), c.attendance);
        // With no gem event the overall answer equals the attendance answer; with one, set below,
        // it is true in all four rows.
        gemEvent = false;
        EXPECT_EQ(ZuUIL_LobbyGlobalUI_NaviBar::IsExistEvent(), c.attendance);
        gemEvent = true;
        EXPECT_TRUE(ZuUIL_LobbyGlobalUI_NaviBar::IsExistEvent());
    }

    // The last row's records are still in place, and with the gem event off they mean that no
    // event is running. The button therefore has to answer with the message box instead of opening
    // a screen.
    gemEvent = false;
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    Tap(Find(Bar(), "BTN_Hamburger"));
    // The object really has this spelling, and the lookup goes by the exact name.
    Tap(Find(bar->p_hamburgerWindow(), "BTN_Evnet"));
    EXPECT_EQ(box->Last().message, "진행 중인 이벤트가 없습니다");
    EXPECT_EQ(box->Last().type, ZuE_MESSAGE_BOX_TYPE::OK);
    EXPECT_TRUE(bar->p_hamburgerWindow()->ActiveSelf()) << "the windows stay open";
}

// Setting the data sorts and fills the items at once, but whether an event is running is checked
// later, on the frames that follow.
TEST_F(LobbyOverlayTest, TheBonusEventsSortByBeginAndHideOnceNotRunning) {
    std::vector<std::string> errors;
    // Only error lines are kept, for the overflow check at the end of the test.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel level) {
        if (level == dw::LogLevel::Error) errors.emplace_back(text);
    });
    // Begin and end are given in hours relative to the local time, unlike the attendance records,
    // which are built from UTC.
    auto event = [](double beginHours, double endHours, Duskwarden::Model::BonusRewardEventType type) {
        BonusRewardEvent e;
        e.type = type;
        e.beginDtm = pf::DateTime::Now() + pf::TimeSpan::FromHours(beginHours);
        e.endDtm = pf::DateTime::Now() + pf::TimeSpan::FromHours(endHours);
        return e;
    };
    using T = Duskwarden::Model::BonusRewardEventType;
    // Given out of order on purpose: begins at -1, +1 and -3 hours sort to -3, -1, +1, which is
    // VORNPOINT, GOLD, CREDIT. The credit event has not begun yet.
    ZuPlayerInfo::Get().p_buffs = std::vector{event(-1, 5, T::GOLD), event(1, 5, T::CREDIT), event(-3, 5, T::VORNPOINT)};
    overlay->ChangeScene(Scene::L_Lobby, Part::None);
    ZuUIL_BuffUI* buffs = bar->p_buffUI();
    ASSERT_NE(buffs, nullptr);
    buffs->SetData();
    const auto& items = buffs->p_listBuff();
    // Three events need three items, and the fourth is needed to see that a spare one is hidden.
    ASSERT_GE(items.size(), 4u);
    EXPECT_EQ(items[0]->p_data()->type, T::VORNPOINT) << "the earliest begin first";
    EXPECT_EQ(items[1]->p_data()->type, T::GOLD);
    EXPECT_EQ(items[2]->p_data()->type, T::CREDIT);
    EXPECT_FALSE(items[3]->gameObject()->ActiveSelf());
    // A frame without any movement of the clock: the check is not due, so the event that has not
    // begun is still shown.
    Step();
    EXPECT_TRUE(items[2]->gameObject()->ActiveSelf()) << "checked once a second";
    // One second later the check is due, and it hides that event while the running ones stay.
    Wall(1.0);
    Step();
    EXPECT_FALSE(items[2]->gameObject()->ActiveSelf()) << "not begun yet";
    EXPECT_TRUE(items[0]->gameObject()->ActiveSelf());
    EXPECT_TRUE(buffs->p_isShowBuff());

    // One event more than there are items. The list does not show the first ones that fit; it logs
    // an error and hides them all.
    ZuPlayerInfo::Get().p_buffs = std::vector<BonusRewardEvent>(items.size() + 1, event(-1, 5, T::GOLD));
    buffs->SetData();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "[ZuUIL_BuffUI] Count error"), errors.end());
    for (const auto& item : items) EXPECT_FALSE(item->gameObject()->ActiveSelf());
    // The view writes into this test's local vector, so it is taken away before the vector goes.
    ZuFirebase::SetLineView({});
}

} // namespace

namespace {

TEST_F(LobbyOverlayTest, TheProfileShowsTheLeagueStateAndTheNicknameAsText) {
    struct Case {
        const char* name;
        int league;
        int carnivorousPlays;
        bool promotion;
        const char* points;
        bool rankNumber;
    };
    // League 12 counts in XP and league 30 in RP. In league 30, three plays show the placement
    // mark and hide the rank number, while ten show the points. A pending promotion replaces the
    // number with a dash and keeps the rank number.
    const Case cases[] = {
        {"herbivorous", 12, 0, false, "XP : 1,234", true},
        {"carnivorous", 30, 10, false, "RP : 1,234", true},
        {"placement", 30, 3, false, "Placement", false},
        {"promotion pending", 30, 10, true, "RP :  - ", true},
    };
    // The placement mark is the shipped table's text, as an English client reads it.
    Text("배치", dwtest::ShippedGameText("배치", 2));
    auto& player = ZuPlayerInfo::Get();
    player.p_user()->leaguePoint = 1234;
    // The bracketed part would be read as a colour code if the label took it as markup, and would
    // vanish from the name.
    player.p_user()->nickname = "[ff0000]Wren";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.p_user()->league = static_cast<Duskwarden::Model::League>(c.league);
        player.p_carnivorousTenPlay = c.carnivorousPlays;
        // What counts is that the optional holds a value: a default-built record is enough to make
        // the promotion pending.
        player.p_upgradeLeagueInfo =
            c.promotion ? std::optional<Duskwarden::Model::UpgradeLeagueInfo>(Duskwarden::Model::UpgradeLeagueInfo{})
                        : std::nullopt;
        // The same screen is set again in each round, and the profile still has to read the
        // player's data afresh.
        overlay->ChangeScene(Scene::L_Lobby, Part::None);
        pf::SceneObject* profile = Find(Bar(), "Btn_Profile");
        EXPECT_EQ(Find(profile, "Label_RP")->GetComponent<pf::ui::Label>()->Text(), c.points);
        EXPECT_EQ(Find(profile, "Sprite_RankNumber")->ActiveSelf(), c.rankNumber);
        EXPECT_EQ(Find(profile, "Label_NickName")->GetComponent<pf::ui::Label>()->Text(),
                  pf::ui::Markup::EscapeSymbols("[ff0000]Wren"))
            << "the nickname is text, never markup";
    }
}

// Tapping a counter either opens the shop on the tab that sells the currency, or, where no tab is
// named, shows a tooltip and stays on the screen.
TEST_F(LobbyOverlayTest, ACounterOpensTheShopOrItsTooltip) {
    struct Case {
        Scene screen;
        G type;
        Part shopTab; // None: a tooltip
    };
    const Case cases[] = {
        {Scene::L_GameReady, G::Gem, Part::L_Shop_IAP},
        {Scene::L_Experiment, G::Gold, Part::L_Shop_IAP},
        {Scene::L_ZovuzaPass_Detail, G::Memory, Part::L_Shop_Item},
        {Scene::L_Vote_Voting, G::VoteTicket, Part::L_Shop_Item},
        {Scene::L_Quest, G::VornPoint, Part::None},
        {Scene::L_Vote_Shop, G::VoteStamp, Part::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PfEnumTable(c.type).ToString(c.type));
        // The manager has to know the screen here, because the return screen is taken from it. The
        // quest screen is opened on its daily tab, whose one counter is VornPoint.
        ui().ChangeScene(c.screen, c.screen == Scene::L_Quest ? Part::L_Quest_Daily : Part::None);
        ZuUIL_LobbyGlobalUI_GoodsItem* counter = MainCounter(c.type);
        ASSERT_NE(counter, nullptr);
        // Read before the tap, which may change the screen, and needed afterwards in both
        // branches.
        const Scene before = ui().p_curUIScene();
        Tap(Find(counter->gameObject(), "Btn_Purchase"));
        if (c.shopTab == Part::None) {
            EXPECT_EQ(ui().p_curUIScene(), before);
            auto* tooltip = ui().p_tooltipBox<ZuUIG_ToolTipBox>();
            ASSERT_NE(tooltip, nullptr);
            EXPECT_TRUE(tooltip->gameObject()->ActiveSelf());
            // The small icon tells the player in advance which of the two will happen: "Icon_I"
            // for a tooltip, "Icon_+" for the shop.
            EXPECT_EQ(counter->p_sprPlus()->SpriteName(), "Icon_I");
            // Closed so that a tooltip left open cannot satisfy the check of the next case.
            tooltip->Close();
        } else {
            EXPECT_EQ(ui().p_curUIScene(), Scene::L_Shop);
            EXPECT_EQ(ui().p_curUIPart(), c.shopTab);
            EXPECT_EQ(ui().p_reservationScene(), before) << "back returns to the screen of the counter";
            EXPECT_EQ(counter->p_sprPlus()->SpriteName(), "Icon_+");
        }
    }
}

TEST_F(LobbyOverlayTest, HomeForgetsTheReturnAndTheProfileOpensFromTheLobby) {
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    // Gives the manager a return screen to forget. Without it the check for None below would hold
    // even if the home button cleared nothing.
    ui().SetReservationScene();
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_IAP);
    Tap(Find(Bar(), "BTN_Home"));
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
    EXPECT_EQ(ui().p_reservationScene(), Scene::None);

    ui().ChangeScene(Scene::L_Character, Part::None);
    Tap(Find(Bar(), "Btn_Profile")); // hidden off the lobby screen: no effect
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Character);
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    // The same tap that did nothing on the character screen works here, so it was the hidden
    // button that stopped it, not a wrong position.
    Tap(Find(Bar(), "Btn_Profile"));
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Profile);
    EXPECT_EQ(ui().p_curUIPart(), Part::L_Profile_Profile);
}

} // namespace

namespace {

TEST_F(LobbyOverlayTest, OutsideTheLobbySceneTheOverlayHidesItself) {
    ui().ChangeScene(Scene::L_Lobby, Part::None);
    ASSERT_TRUE(overlay->gameObject()->ActiveSelf());
    // An empty scene stands for any place outside the lobby.
    pf::SceneManager::RegisterScene(4, "Story", [](pf::Scene&) {});
    pf::SceneManager::LoadScene(4);
    Step();
    // The overlay outlives the change of scene. The assertion stops the test if it did not,
    // because the plain pointer is used right after it.
    pf::Ref<ZuUIL_LobbyGlobalUI> kept(overlay);
    ASSERT_TRUE(kept);
    // In the lobby this same call would show the bar for the shop; here the overlay answers it by
    // switching itself off.
    overlay->ChangeScene(Scene::L_Shop, Part::None);
    EXPECT_FALSE(overlay->gameObject()->ActiveSelf());
    EXPECT_EQ(ui().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>(), nullptr) << "none while the lobby is not loaded";
}

} // namespace
