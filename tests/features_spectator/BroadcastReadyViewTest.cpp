// The big popup's ready-room view: create mode (classic or team, prize rows,
// observing host, private room) and join mode (a listed room read-only, its
// password asked for), with what each confirmation leaves in the broadcast
// manager and what it sends to the development server's battle peer.
#include "features/spectator/broadcast/BroadcastReadyView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "battle/facade/IngameRequestFailedHooks.h"
#include "core/app/ZuNetworkManager.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/spectator/broadcast/OlderLobbyRegistration.h"
#include "platform/lib/HttpTransport.h"
#include "tests/features_spectator/OlderLobbyFixture.h"

namespace {

using Duskwarden::Model::BroadcastReadyRoom;
using Duskwarden::Model::PlayMode;
using ReadyOption = BroadcastReadyView::Option;

const std::string kReadyViewListedPassword = "listed-secret/1";
// Must not contain a minus sign, since passInput clears itself on one. It also differs from the
// listed password, so a check can tell which of the two was kept.
const std::string kReadyViewTypedPassword = "typed?pw";

// Builds the view field by field and opens it in create or join mode. After a confirmation the
// tests compare the popup, the flags and room in the broadcast manager, and the requests the
// server received.
class BroadcastReadyViewTest : public dwtest::OlderLobbyFixture {
protected:
    void SetUp() override {
        OlderLobbyFixture::SetUp();
        peer.Load({{"methods", {{"createOpenRoom", {{"rstFile", "battle/rooms/createRoom.json"}}}}}});
        pf::SceneObject* holder = pf::SceneObject::Create("Words");
        auto* words = holder->AddComponent<SwearWordData>();
        words->SetWords({"badword"});
        SwearWordManager::Instance()->SetSwearWordData(words);
        // The view has to be under the popup before Init, which builds the registry that opening
        // by category relies on.
        view = MakeView();
        popup->Init();
    }
    void TearDown() override {
        // A test may or may not have opened a battle socket, hence the check. The frame after it
        // lets the destruction run before the base class tears down.
        if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->DestroySocket(0);
        engine.Step(0.016f);
        OlderLobbyFixture::TearDown();
    }

    BroadcastReadyView* MakeView() {
        pf::SceneObject* go = Child(popup->gameObject(), "BroadcastReadyView");
        go->SetActive(false);
        auto* v = go->AddComponent<BroadcastReadyView>();
        v->category = BigPopupCategory::BroadcastReadyView;
        // Only the first entry spells out std::pair: it fixes the element type, and the braced
        // ones convert to it. Each slot must therefore be the same type of field as titleLabel.
        for (auto [slot, name] : {std::pair{&v->titleLabel, "Title"}, {&v->topLabel, "Top"},
                                  {&v->subTitleLabel, "SubTitle"}, {&v->titleCountLabel, "TitleCount"},
                                  {&v->settingLabel, "Setting"}, {&v->observerLable, "ObserverLabel"},
                                  {&v->rewardLabel, "Reward"}, {&v->totalJamLabel, "TotalJam"},
                                  {&v->totalNeedGemLabel, "TotalGem"}, {&v->bottomLabel, "Bottom"},
                                  {&v->confirmLabel, "Confirm"}})
            *slot = MakeLabel(go, name);
        v->MasterName = Child(go, "MasterName");
        v->masterNameLabel = MakeLabel(v->MasterName.Get(), "Name");
        v->masterLeague = MakeSprite(v->MasterName.Get(), "League");
        v->masterLeagueCount = MakeSprite(v->MasterName.Get(), "LeagueCount");
        v->titleInput = MakeInput(go, "TitleInput");
        v->titleBackground = MakeSprite(go, "TitleBackground");
        v->privateBackground = MakeSprite(go, "PrivateBackground");
        v->privatePassInput = Child(go, "PassRow");
        v->passInput = MakeInput(v->privatePassInput.Get(), "PassInput");
        v->observerSelectBox = MakeSprite(go, "ObserverSelect");
        v->observerSelectBox->gameObject()->AddComponent<pf::BoxCollider>();
        v->rewardDisablePanel = MakeSprite(go, "RewardDisable");
        v->modeComboBox = MakeComboBox(go, "Mode", 0);
        v->rewardComboBox = MakeComboBox(go, "RewardBox", 1);
        v->observerComboBox = MakeComboBox(go, "Observer", 2);
        v->privateComboBox = MakeComboBox(go, "Private", 3);
        for (int i = 0; i < 4; ++i) {
            v->openDecoList.emplace_back(Child(go, "Open" + std::to_string(i)));
            v->closeDecoList.emplace_back(Child(go, "Close" + std::to_string(i)));
        }
        // One row for each of the ten prize ranks. MakeView fills rewardGemList alone; the input,
        // label and collider lists behind Prize, PrizeLabelAlpha and PrizeEditable are not set
        // here but gathered by the view, so open the view before using those helpers.
        for (int i = 0; i < 10; ++i) {
            pf::SceneObject* row = Child(go, "Rank" + std::to_string(i));
            MakeInput(row, "Input");
            MakeLabel(row, "Label");
            MakeSprite(Child(row, "Background"), "InputBackground");
            v->rewardGemList.emplace_back(row);
        }
        return v;
    }
    static BroadcastReadyRoom Room(const std::string& key, const std::string& password, PlayMode mode,
                                   std::map<std::int32_t, std::int32_t> prizes) {
        BroadcastReadyRoom room;
        room.roomKey = key;
        room.title = "Sunday cup";
        room.hostUserNick = "host-1";
        room.password = password;
        room.playMode = mode;
        // Has to come before the move on the next line, after which prizes may be empty.
        room.enablePrize = !prizes.empty();
        room.prizeMap = std::move(prizes);
        room.maxCapacity = 18;
        room.curCapacity = 3;
        return room;
    }
    // The mode is set before the popup opens, so that the view is shown with the controls of that
    // mode. No room and false mean create mode; OpenJoin passes a room and true.
    void OpenCreate() {
        view->SetRoomInformation(std::nullopt, false);
        popup->open(BigPopupCategory::BroadcastReadyView);
    }
    void OpenJoin(const BroadcastReadyRoom& room) {
        view->SetRoomInformation(room, true);
        popup->open(BigPopupCategory::BroadcastReadyView);
    }
    // Rows count from 0. In the mode box 0 is classic and 1 is team; in the reward, observer and
    // private boxes 0 is off and 1 is on.
    static void Choose(OvikComboBox* box, int row) { box->SelectItem(row); }
    pf::ui::InputField* Prize(int rank) const { return view->rewardInputList[static_cast<std::size_t>(rank)].Get(); }
    bool PrizeEditable(int rank) const { return view->rewardColliderList[static_cast<std::size_t>(rank)]->Enabled(); }
    float PrizeLabelAlpha(int rank) const { return view->rewardLabelList[static_cast<std::size_t>(rank)]->Alpha(); }
    std::string Total() const { return view->totalNeedGemLabel->Text(); }
    std::vector<std::string> Boxes() const { return box->Messages(); }
    // Meant for prize fields. The change handler is called by hand, so the clamping and the total
    // are done when this returns.
    void Type(pf::ui::InputField* input, const std::string& text) {
        input->SetValue(text);
        view->OnChangeRewardInput();
    }
    // Asks the server which requests it has received so far, so a false proves something only once
    // a later request has been answered. The prefix match also accepts a path with more after it,
    // and an entry without a path reads as empty and does not match.
    bool CreationRequested() const {
        for (const json& r : json::parse(pf::HttpGetSync(server->url("/_dev/requests")).body))
            if (r.value("path", "").starts_with("/ingame/createOpen")) return true;
        return false;
    }
    void ExpectNotLogged(const std::string& secret) const {
        for (const std::string& line : Lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }

    BroadcastReadyView* view = nullptr;
};

// Prizes and observing are switched on first, so that the change to team mode has something to
// take away. Going back to classic makes ten rows editable again, and each starts from "0", not
// from the dash.
TEST_F(BroadcastReadyViewTest, TeamModeClearsTheObserverAndKeepsTwoPrizeRowsClassicTen) {
    OpenCreate();
    Choose(view->rewardComboBox.Get(), 1);
    Choose(view->observerComboBox.Get(), 1);
    ASSERT_EQ(view->OptionOf(ReadyOption::Observer), 1);

    Choose(view->modeComboBox.Get(), 1);
    EXPECT_EQ(view->OptionOf(ReadyOption::Mode), 1);
    EXPECT_EQ(view->OptionOf(ReadyOption::Observer), 0) << "the host of a team room plays";
    EXPECT_EQ(view->observerComboBox->SelectedItemIndex(), 0);
    EXPECT_FALSE(view->observerComboBoxCollider->Enabled());
    EXPECT_FLOAT_EQ(view->observerLable->Alpha(), 0.5f);
    // Ranks 0 and 1 are the two of a team room. The other eight lose their value and show "-" as
    // default text, so the dash is not a value that could be counted.
    for (int rank = 0; rank < 10; ++rank) {
        SCOPED_TRACE(rank);
        const bool active = rank < 2;
        EXPECT_EQ(PrizeEditable(rank), active);
        EXPECT_FLOAT_EQ(PrizeLabelAlpha(rank), active ? 1.f : 0.5f);
        EXPECT_EQ(Prize(rank)->Value(), active ? "0" : "");
        if (!active) {
            EXPECT_EQ(Prize(rank)->DefaultText(), "-");
        }
    }

    Choose(view->modeComboBox.Get(), 0);
    EXPECT_TRUE(view->observerComboBoxCollider->Enabled());
    for (int rank = 0; rank < 10; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_TRUE(PrizeEditable(rank));
        EXPECT_EQ(Prize(rank)->Value(), "0");
    }
    EXPECT_EQ(Total(), "0");
}

TEST_F(BroadcastReadyViewTest, PrizeEntriesAreClampedZeroedOrKeptAndTheTotalCountsTheirValues) {
    OpenCreate();
    Choose(view->rewardComboBox.Get(), 1);
    struct Case {
        const char* typed;
        const char* shown;
        const char* total;
    };
    // A whole number is brought into the range 0 to 1000: 2500 and 1001 become 1000, and -5
    // becomes 0. The long row of nines is beyond a 64-bit integer and still has to end at the
    // limit, not be treated as unreadable like "12a".
    const Case cases[] = {
        {"2500", "1000", "1000"},
        {"1000", "1000", "1000"},
        {"1001", "1000", "1000"},
        {"999", "999", "999"},
        {"-5", "0", "0"},
        {"99999999999999999999999", "1000", "1000"},
        {"12a", "12a", "0"}, // not a whole number: kept as typed, counts nothing
        {"", "", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(Prize(0), c.typed);
        EXPECT_EQ(Prize(0)->Value(), c.shown);
        EXPECT_EQ(Total(), c.total);
    }
    // The 2500 in the last row counts as its clamped 1000, and 300 + 1000 gives 1300.
    Type(Prize(0), "300");
    Type(Prize(9), "2500");
    EXPECT_EQ(Total(), "1300");
}

// A streamer and an acceptable title are needed for the confirmation to go through. The 500 typed
// first must not survive: with prizes off, rank 0 is handed on as 0 too, and the map keeps ten
// entries instead of being empty.
TEST_F(BroadcastReadyViewTest, PrizesOffGreyEveryRowShowADashAndHandOneZeroPerRank) {
    MakeStreamer(true);
    OpenCreate();
    Choose(view->rewardComboBox.Get(), 1);
    Type(Prize(0), "500");
    Choose(view->rewardComboBox.Get(), 0);
    EXPECT_EQ(Total(), "-");
    EXPECT_FLOAT_EQ(view->rewardDisablePanel->Alpha(), 0.5f);
    for (int rank = 0; rank < 10; ++rank) {
        EXPECT_FALSE(PrizeEditable(rank));
        EXPECT_EQ(Prize(rank)->Value(), "");
    }
    view->titleInput->SetValue("Evening run");
    view->OnClickConfirmButton();
    const auto& info = ZuBroadcastManager::Instance().GetReadyRoom();
    EXPECT_FALSE(info.enablePrize);
    ASSERT_EQ(info.prizeMap.size(), 10u);
    for (const auto& [rank, gems] : info.prizeMap) EXPECT_EQ(gems, 0) << rank;
}

TEST_F(BroadcastReadyViewTest, JoinModeIsReadOnlyAndTotalsTheRoomsPrizes) {
    // The private option reads 1 because the room is listed with a password, and the total is 600
    // + 250 = 850.
    OpenJoin(Room("ROOM-7", kReadyViewListedPassword, PlayMode::TEAM_PRIVATE, {{0, 600}, {1, 250}}));
    EXPECT_TRUE(view->IsRoomInformation());
    EXPECT_EQ(view->OptionOf(ReadyOption::Mode), 1);
    EXPECT_EQ(view->OptionOf(ReadyOption::Private), 1);
    EXPECT_EQ(view->OptionOf(ReadyOption::Reward), 1);
    EXPECT_EQ(view->titleInput->Value(), "Sunday cup");
    EXPECT_EQ(view->masterNameLabel->Text(), "host-1");
    EXPECT_EQ(Total(), "850");
    EXPECT_EQ(Prize(0)->Value(), "600");
    for (const auto& collider : view->comboBoxColliderList) EXPECT_FALSE(collider->Enabled());
    for (int rank = 0; rank < 10; ++rank) EXPECT_FALSE(PrizeEditable(rank)) << rank;
    EXPECT_TRUE(view->privatePassInput->ActiveSelf()) << "only the password stays editable";
    EXPECT_EQ(view->passInput->Value(), "") << "the listed password is never put in the field";
    EXPECT_EQ(view->confirmLabel->Text(), "VOZU_CustomGameLobby_CGCreate_Join");
}

TEST_F(BroadcastReadyViewTest, AListedRoomsPrizeMapFillsTheRowsByRank) {
    std::map<std::int32_t, std::int32_t> twelve;
    for (std::int32_t rank = 0; rank < 12; ++rank) twelve[rank] = 100;
    struct Case {
        const char* name;
        PlayMode mode;
        std::map<std::int32_t, std::int32_t> prizes;
        std::vector<std::string> firstRows; // ranks 1 to 3
        const char* total;
    };
    // The total follows the rows shown, not the map. Twelve prizes of 100 give ten rows and 1000,
    // with ranks 10 and 11 left out. The team room adds 100 + 200 = 300 and drops the third prize,
    // whose row stays empty. A rank missing between others counts as 0, so 500 + 0 + 300 gives
    // 800.
    const Case cases[] = {
        {"a rank missing shows 0", PlayMode::HIDDEN, {{0, 500}, {2, 300}}, {"500", "0", "300"}, "800"},
        {"more ranks than rows", PlayMode::HIDDEN, twelve, {"100", "100", "100"}, "1000"},
        {"a prize above the limit", PlayMode::HIDDEN, {{0, 2500}}, {"1000", "0", "0"}, "1000"},
        {"a team room shows two ranks", PlayMode::TEAM_PRIVATE, {{0, 100}, {1, 200}, {2, 300}}, {"100", "200", ""},
         "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenJoin(Room("ROOM-P", "", c.mode, c.prizes));
        for (int rank = 0; rank < 3; ++rank) EXPECT_EQ(Prize(rank)->Value(), c.firstRows[rank]) << rank;
        EXPECT_EQ(Total(), c.total);
        popup->OnClickClose();
    }
}

// The first confirmation fails on the empty field and leaves the flag unset. The accepted one has
// to set several places together: the manager's flag, password and room, the network manager's
// room key, and the player's mode and invited state.
TEST_F(BroadcastReadyViewTest, JoiningAPrivateRoomNeedsATypedPasswordThatOnlyTheManagerKeeps) {
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    OpenJoin(Room("ROOM-7", kReadyViewListedPassword, PlayMode::HIDDEN, {}));
    view->OnClickConfirmButton();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"VOZU_CustomGameLobby_CGJoin_Popup_Wrong_Password"}));
    EXPECT_FALSE(manager.p_enterReadyRoom);
    view->passInput->SetValue("pw-1");
    EXPECT_EQ(view->passInput->Value(), "") << "a minus sign clears the whole password";

    // This is not the password the room is listed with, and it is accepted all the same: the view
    // asks for a typed password but does not compare it with the listed one.
    view->passInput->SetValue(kReadyViewTypedPassword);
    view->OnClickConfirmButton();
    EXPECT_TRUE(manager.p_enterReadyRoom);
    EXPECT_EQ(manager.p_joinRoomPass, kReadyViewTypedPassword);
    ASSERT_TRUE(manager.p_bindJoinReadyRoom);
    EXPECT_EQ(manager.p_bindJoinReadyRoom->roomKey, "ROOM-7");
    EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "ROOM-7");
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, PlayMode::HIDDEN);
    EXPECT_TRUE(ZuPlayerInfo::Get().p_Invited);
    EXPECT_FALSE(popup->IsOpened(false));
    EXPECT_FALSE(view->isOpend);
    EXPECT_FALSE(view->IsRoomInformation()) << "hiding the view returns it to create mode";
    ExpectNotLogged(kReadyViewTypedPassword);
    ExpectNotLogged(kReadyViewListedPassword);
}

TEST_F(BroadcastReadyViewTest, APublicRoomJoinsWithoutAPasswordAndAChangedRoomKeyIsRefused) {
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    OpenJoin(Room("ROOM-8", "", PlayMode::TEAM_PRIVATE, {}));
    // Opening bound ROOM-8 in the manager. Changing the key behind the view's back makes the two
    // disagree, and the confirmation must then leave the flag unset and the popup open. The
    // reopening further down binds the room afresh.
    manager.p_bindJoinReadyRoom->roomKey = "ROOM-OTHER";
    view->OnClickConfirmButton();
    EXPECT_FALSE(manager.p_enterReadyRoom);
    EXPECT_TRUE(popup->IsOpened(false)) << "a refused join keeps the view";

    popup->OnClickClose();
    OpenJoin(Room("ROOM-8", "", PlayMode::TEAM_PRIVATE, {}));
    view->OnClickConfirmButton();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(manager.p_enterReadyRoom);
    EXPECT_EQ(ZuPlayerInfo::Get().p_PlayMode, PlayMode::TEAM_PRIVATE);
}

TEST_F(BroadcastReadyViewTest, CreationChecksThePasswordThenTheTitleAndANonStreamerIsOnlyLogged) {
    // The title is acceptable and the room is public, so the streamer flag alone stops this
    // confirmation, and no box is shown for it.
    MakeStreamer(false);
    OpenCreate();
    view->titleInput->SetValue("Evening run");
    view->OnClickConfirmButton();
    EXPECT_FALSE(ZuBroadcastManager::Instance().p_createReadyRoom);
    EXPECT_TRUE(Boxes().empty());

    MakeStreamer(true);
    struct Case {
        const char* title;
        bool isPrivate;
        const char* password;
        const char* box; // none: accepted
    };
    // The first case lacks both password and title and gets the password's box, which fixes the
    // order of the checks. An empty title and a banned word share one box.
    const Case cases[] = {
        {"", true, "", "VOZU_CustomGameLobby_CGCreate_Private_Password_Guide"},
        {"", false, "", "VOZU_CustomGameLobby_CGCreate_Popup_Rejected_Title"},
        {"badword", false, "", "VOZU_CustomGameLobby_CGCreate_Popup_Rejected_Title"},
        {"Evening run", true, "pw", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The flag and the recorded boxes are cleared for each case, so that what is compared
        // below comes from that case alone.
        ZuBroadcastManager::Instance().p_createReadyRoom = false;
        box->shown.clear();
        OpenCreate();
        view->titleInput->SetValue(c.title);
        Choose(view->privateComboBox.Get(), c.isPrivate ? 1 : 0);
        EXPECT_EQ(view->privatePassInput->ActiveSelf(), c.isPrivate);
        view->passInput->SetValue(c.password);
        view->OnClickConfirmButton();
        EXPECT_EQ(Boxes(), c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(ZuBroadcastManager::Instance().p_createReadyRoom, c.box == nullptr);
    }
}

// Both halves confirm an acceptable room and differ in who plays: the playing host leaves the room
// in the manager and sends nothing yet, while the observing one sends createOpenRoom without a
// further step.
TEST_F(BroadcastReadyViewTest, AnObservingHostCreatesAtOnceAPlayingHostWaitsForTheReadyScreen) {
    MakeStreamer(true);
    OpenCreate();
    view->titleInput->SetValue("Evening run");
    Choose(view->rewardComboBox.Get(), 1);
    Type(Prize(0), "400");
    Type(Prize(1), "100");
    view->passInput->SetValue("left-over"); // typed, then the room made public
    view->OnClickConfirmButton();
    const auto& info = ZuBroadcastManager::Instance().GetReadyRoom();
    EXPECT_TRUE(ZuBroadcastManager::Instance().p_createReadyRoom);
    EXPECT_EQ(info.title, "Evening run");
    EXPECT_EQ(info.password, "") << "a public room takes no password";
    EXPECT_FALSE(info.hostObserver);
    EXPECT_EQ(info.playMode, PlayMode::HIDDEN);
    EXPECT_TRUE(info.enablePrize);
    // Ten entries although two were typed: the rows left at "0" are handed on as well.
    ASSERT_EQ(info.prizeMap.size(), 10u);
    EXPECT_EQ(info.prizeMap.at(0), 400);
    EXPECT_EQ(info.prizeMap.at(1), 100);
    // Creating leaves this key empty, whereas joining puts the listed room's key here.
    EXPECT_EQ(ZuNetworkManager::Instance().secretRoomKey, "");
    EXPECT_FALSE(popup->IsOpened(false));
    MakeStreamer(true); // a later reply: the server has seen whatever came before
    EXPECT_FALSE(CreationRequested());

    OpenCreate();
    EXPECT_FALSE(ZuBroadcastManager::Instance().IsReadyRoomProgress()) << "opening clears the flags";
    view->titleInput->SetValue("Watch me");
    Choose(view->observerComboBox.Get(), 1);
    view->OnClickConfirmButton();
    ASSERT_TRUE(StepUntilReceived("createOpenRoom"));
    EXPECT_TRUE(CreationRequested());
    EXPECT_TRUE(ZuBroadcastManager::Instance().GetReadyRoom().hostObserver);
}

} // namespace

namespace {

// The battle side reaches the flow and the popup through two hooks, which
// RegisterOlderLobbyBroadcast fills. They are checked before use, since an unset one cannot be
// called.
TEST_F(BroadcastReadyViewTest, TheBattleFailureHandlingReadsTheFlowAndClosesAnOpenPopup) {
    RegisterOlderLobbyBroadcast();
    auto& failed = dw::IngameRequestFailedHooks::Get();
    ASSERT_TRUE(failed.isReadyRoomProgress && failed.closeBigPopup);
    OpenJoin(Room("ROOM-9", "", PlayMode::HIDDEN, {}));
    EXPECT_FALSE(failed.isReadyRoomProgress()) << "opening the view clears the flow";
    // Set after opening, because opening the view clears it.
    ZuBroadcastManager::Instance().p_enterReadyRoom = true;
    EXPECT_TRUE(failed.isReadyRoomProgress());

    failed.closeBigPopup();
    EXPECT_FALSE(popup->IsOpened(false));
    EXPECT_FALSE(view->isOpend);
    failed.closeBigPopup(); // closed already: nothing
    EXPECT_FALSE(popup->IsOpened(false));
}

} // namespace
