// The live broadcast screen and its settings popup against the development
// server (devserver/routes/broadcast.py): the rows' order by language, the
// age and tag texts, the 5 s wait between list requests, watching through
// the confirmation (only http(s) addresses reach the browser), and a
// streamer's registration with its byte limits, concept boxes and address
// checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "features/spectator/SpectatorRegistration.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "features/spectator/broadcast/ZuUIL_YVLive.h"
#include "features/spectator/broadcast/ZuUIL_YVLive_SettingPopup.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/lib/Json.h"
#include "platform/lib/WallClock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "tests/support/ContentFiles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tests/support/WidgetTaps.h"
#include "ui/UiRegistration.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using Duskwarden::Model::BroadcastRoom;
using Duskwarden::Model::ZuE_BROADCAST_LANGUAGE;
using LiveItem = ZuUIL_YVLivePart_YVLive_Item;
using List = ZuUIL_YVLivePart_YVLive;
using Popup = ZuUIL_YVLive_SettingPopup;

// Checks the live screen in two layers. The YVLiveRules cases feed tables of inputs to static rule
// functions and need neither server nor widgets. The YVLiveScreenTest cases build the real screen
// in a Lobby scene: Open shows the list and waits for its rows, OpenSettings goes on from there to
// the popup, and the tests then tap widgets or call handlers and step frames until the reply
// shows. The message box and loading overlay are doubles registered with ZuUIManager, so a test
// answers the confirmations itself. The server's rooms, the text table and the broadcast manager
// outlive a test, so SetUp fills or resets them and TearDown clears them.
const pf::DateTime kYVLiveNow(2026, 6, 1, 12, 0, 0, pf::DateTimeKind::Local);

// Fills in just the fields the ordering cases need. A larger number of minutes means an older
// room: 50 gives a start at 11:10 against the fixed noon.
BroadcastRoom YVLiveRoom(std::int64_t user, const char* lang, int startedMinutesAgo) {
    BroadcastRoom room;
    room.userNum = user;
    room.langCode = lang;
    room.startDtm = kYVLiveNow.AddMinutes(-startedMinutesAgo);
    return room;
}

// Keeps the order and drops the rest of each room, so a failed comparison prints two short lists
// of user numbers.
std::vector<std::int64_t> YVLiveUsers(const std::vector<BroadcastRoom>& rooms) {
    std::vector<std::int64_t> out;
    for (const BroadcastRoom& room : rooms) out.push_back(room.userNum);
    return out;
}

// ---------------------------------------------------------------- rules without a screen

TEST(YVLiveRules, TheAgeShowsWholeHoursOnceAnyTimeHasPassedThenTheMinutes) {
    // Hours are the span's total, so 26 hours stay "26h" and do not roll over into a day, and
    // seconds are dropped, not rounded: 1:59:59 reads "1h 59m". A span that is not positive loses
    // its hour part, so 30 s ahead of the clock reads "0m" and two minutes ahead "-2m".
    struct Case {
        pf::TimeSpan span;
        const char* text;
    } cases[] = {
        {pf::TimeSpan(2, 5, 0), "2h 5m"},   {pf::TimeSpan(0, 40, 0), "0h 40m"}, {pf::TimeSpan(1, 59, 59), "1h 59m"},
        {pf::TimeSpan(0, 0, -30), "0m"},    {pf::TimeSpan(0, -2, 0), "-2m"},    {pf::TimeSpan(26, 0, 0), "26h 0m"},
    };
    for (const Case& c : cases) EXPECT_EQ(LiveItem::AgeText(c.span), c.text) << c.text;
}

TEST(YVLiveRules, AListRequestWithinFiveSecondsOfTheLastReplyWaitsFiveSeconds) {
    // Exactly 5 s still waits and 6 s is the first value that does not. A negative value, from a
    // clock set back since the reply, counts as recent. The last value needs 64 bits: narrowed to
    // 32 it would become -727379968 and wrongly give the wait.
    struct Case {
        long long elapsed;
        float delay;
    } cases[] = {{0, 5.f}, {5, 5.f}, {6, 0.f}, {-3, 5.f}, {1'000'000'000'000LL, 0.f}};
    for (const Case& c : cases) EXPECT_EQ(List::RequestDelay(c.elapsed), c.delay) << c.elapsed;
}

TEST(YVLiveRules, AllListsTheOwnLanguageFirstThenByLanguageNewestFirstAndOneLanguageLastReceivedFirst) {
    // The rooms stand in the order received, with languages mixed and ages out of order, so that
    // neither grouping nor sorting can come out right by accident.
    const std::vector<BroadcastRoom> rooms = {YVLiveRoom(1, "ko", 10), YVLiveRoom(2, "en", 50), YVLiveRoom(3, "th", 5),
                                              YVLiveRoom(4, "en", 5),  YVLiveRoom(5, "ko", 90), YVLiveRoom(6, "ja", 1),
                                              YVLiveRoom(7, "etc", 2), YVLiveRoom(8, "ja", 30)};
    // For an English player the first group is 7, 4, 2 (2, 5 and 50 minutes old), then Korean 1,
    // 5, Japanese 6, 8 and Thai 3. For a Thai player room 3 moves to the front and the English
    // group falls behind the Japanese one. A filter on one language ignores the ages and reverses
    // the received order, so Japanese gives 8 before 6 although 8 is 29 minutes older.
    struct Case {
        ZuE_BROADCAST_LANGUAGE filter, own;
        std::vector<std::int64_t> users;
    } cases[] = {
        // "etc" reads as English where the screen sorts and filters.
        {ZuE_BROADCAST_LANGUAGE::All, ZuE_BROADCAST_LANGUAGE::English, {7, 4, 2, 1, 5, 6, 8, 3}},
        {ZuE_BROADCAST_LANGUAGE::All, ZuE_BROADCAST_LANGUAGE::Thai, {3, 1, 5, 6, 8, 7, 4, 2}},
        {ZuE_BROADCAST_LANGUAGE::Japanese, ZuE_BROADCAST_LANGUAGE::English, {8, 6}},
        {ZuE_BROADCAST_LANGUAGE::English, ZuE_BROADCAST_LANGUAGE::Korean, {7, 4, 2}},
        {ZuE_BROADCAST_LANGUAGE::Etc, ZuE_BROADCAST_LANGUAGE::English, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(YVLiveUsers(List::OrderRooms(rooms, c.filter, c.own)), c.users)
            << static_cast<int>(c.filter) << " for " << static_cast<int>(c.own);
}

TEST(YVLiveRules, ConceptTagsAreGreyGoldOrRedAndNoneForAnUnknownValue) {
    struct Case {
        // The trailing underscore is needed because "concept" is a keyword from C++20 on.
        int concept_;
        const char* hex;
    } cases[] = {{1, "bfbfbf"}, {4, "bfbfbf"}, {5, "ffcf28"}, {7, "ffcf28"}, {8, "ff6e6e"}, {0, ""}, {9, ""}};
    // The values tested lie at the edges of the colour bands: 1 and 4, 5 and 7, then 8 alone. 0
    // and 9 fall just outside and give an empty colour.
    for (const Case& c : cases) EXPECT_EQ(ZuUIL_YVLivePart_YVLive_Item_Tag::ColourOf(c.concept_), c.hex) << c.concept_;
}

TEST(YVLiveRules, OnlyAbsoluteHttpOrHttpsAddressesWithAHostAreAccepted) {
    struct Case {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://live.example/me", true}, {"http://live.example", true},   {"HTTPS://live.example", true},
        {"ftp://live.example/me", false},  {"live.example/me", false},      {"", false},
        {"http:// ", false},               {"https://", false},             {"javascript:alert(1)", false},
        {"https:///path", false},          {"https://live.example/a b", false},
    };
    for (const Case& c : cases) EXPECT_EQ(BroadcastSettingRules::IsAcceptedAddress(c.address), c.accepted) << c.address;
}

TEST(YVLiveRules, TheBenefitPictureFollowsTheLanguage) {
    // Both Chinese scripts share one picture, and a language without a picture of its own, such as
    // Thai or Etc, falls back to the English one.
    struct Case {
        ZuE_BROADCAST_LANGUAGE language;
        const char* name;
    } cases[] = {{ZuE_BROADCAST_LANGUAGE::Korean, "teamyv_benefit_image_ko"},
                 {ZuE_BROADCAST_LANGUAGE::Japanese, "teamyv_benefit_image_ja"},
                 {ZuE_BROADCAST_LANGUAGE::ChineseTraditional, "teamyv_benefit_image_ch"},
                 {ZuE_BROADCAST_LANGUAGE::ChineseSimplified, "teamyv_benefit_image_ch"},
                 {ZuE_BROADCAST_LANGUAGE::Thai, "teamyv_benefit_image_en"},
                 {ZuE_BROADCAST_LANGUAGE::Etc, "teamyv_benefit_image_en"}};
    for (const Case& c : cases) EXPECT_EQ(ZuUIL_YVLivePart_Help::BenefitImage(c.language), c.name);
}

// ---------------------------------------------------------------- the screen on the server

class YVLiveLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    // Keeps the state of the last call alone and ignores the second argument, so one hide ends the
    // loading state however many shows came before it.
    void Show(bool show, float) override { shown = show; }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
};

// The fixture for the tests that need the server. Its order matters: the base SetUp comes first
// because the later steps use its engine and server, and the base TearDown comes last for the same
// reason.
class YVLiveScreenTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        // The server dates its rooms by its own clock: the device clock holds a
        // moment half a minute ahead of it, so ages read in whole minutes
        // however long the replies take.
        clock = std::make_unique<pf::ManualWallClock>(pf::DateTime::Now().AddSeconds(30));
        // The build list is static, so scenes registered by an earlier test are dropped before the
        // Lobby takes index 1. The load and one frame come before any screen is created, so the
        // screens are made with the Lobby as the current scene.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        // Both registrations have to precede the two calls below, which build the screens and load
        // the assets from what was registered.
        RegisterUi();
        RegisterFeaturesSpectator();
        dwtest::InstantiateScreensFromRegisteredTemplates();
        dwtest::LoadTemplateAssetsFromRegistry();
        global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<YVLiveLoading>();
        // From here on, confirmations and overlays asked for through the manager reach the
        // doubles, where a test can read and answer them.
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        LocalizationDB::language = SupportLanguage::English;
        LoadShippedTexts();
        // The manager is a singleton, so rooms and a saved room left by an earlier test would
        // otherwise show up for the new user.
        ZuBroadcastManager::ResetInstanceForTests();
        SignInFreshUser();
        dwtest::DevControl(*server, "/_dev/broadcast/liveRooms", R"({"sample": true})");
        // Counts made with Received start here, which keeps the traffic of the sign-in out of
        // them.
        MarkRequests();
    }
    // The first language of the shipped text database.
    static void LoadShippedTexts() {
        LocalizationDB::localData.clear();
        std::istringstream lines(dwtest::ReadBundleFile("gametext/GameText.strings.bytes"));
        // The separator is three bytes long, so the text after the key starts at the separator's
        // position plus its size, not plus one.
        const std::string separator = "\xE2\x94\x83";
        for (std::string line; std::getline(lines, line);) {
            const std::size_t key = line.find(separator);
            // A line without a separator has no text to store and is skipped.
            if (key == std::string::npos) continue;
            const std::size_t from = key + separator.size();
            // With "K" as the key, then "Hello" and "Bonjour", the first separator is at 1, the
            // text starts at 4 and the next separator is at 9, so five characters are kept. If the
            // line has no second separator, find returns npos, the length is still huge and substr
            // stops at the end of the line. A repeated key keeps its last text.
            LocalizationDB::localData[line.substr(0, key)] = line.substr(from, line.find(separator, from) - from);
        }
    }
    // The server's rooms and the streamer's record are undone while the server is still up, and
    // the manual clock is given up before the base class tears down.
    void TearDown() override {
        LocalizationDB::localData.clear();
        dwtest::DevControl(*server, "/_dev/broadcast/liveRooms", "{}");
        dwtest::DevControl(*server, "/_dev/lobby/broadcast", "{}");
        ZuBroadcastManager::ResetInstanceForTests();
        clock.reset();
        RestSessionTest::TearDown();
    }

    // Opens the screen on its list and waits for the rows of the first reply.
    List* Open() {
        ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_YVLive, ZuE_UI_PART::L_YVLive_YVLive);
        ZuUIL_YVLive* screen = ZuUIManager::Instance().p_yvLive();
        EXPECT_TRUE(screen);
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // pointer. A null result stands in for them, and the callers assert on it.
        if (!screen) return nullptr;
        List* list = screen->p_partYVLive();
        EXPECT_TRUE(list);
        if (list) {
            // Row 0 is the banner, so a second row is the sign that rooms have arrived. A server
            // set to list no rooms would make this wait fail.
            EXPECT_TRUE(StepUntil([&] { return list->p_rows().size() > 1; }));
        }
        return list;
    }
    std::vector<std::int64_t> ListedUsers(const List* list) const {
        std::vector<std::int64_t> out;
        // Starts at 1 to pass over the banner. The loop also copes with no rows at all, as the
        // size is then 0.
        for (std::size_t i = 1; i < list->p_rows().size(); ++i) out.push_back(list->p_rows()[i].userNum);
        return out;
    }
    std::vector<LiveItem*> Rows(const List* list) const {
        // Item i is taken to show row i, with the banner as item 0. A null list from the scroll
        // view becomes an empty vector, so callers check the size before they index.
        auto items = list->p_scrollView()->GetItemList<LiveItem>(true);
        return items ? *items : std::vector<LiveItem*>{};
    }
    // The streamer's record and the directory reloaded, then the popup open.
    Popup* OpenSettings(List* list, const char* broadcast = R"({"myRoomEndsInMs": 3600000})") {
        // The record has to be on the server before it is loaded, and loaded before UpdateRooms
        // runs, since the registration button is hidden for a player without one. The default
        // record ends one hour from now (3,600,000 ms) but lists no room of the player's own.
        dwtest::DevControl(*server, "/_dev/lobby/broadcast", broadcast);
        bool loaded = false;
        ZuBroadcastManager::Instance().LoadMyBroadcastRoom([&] { loaded = true; });
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
        list->UpdateRooms();
        EXPECT_TRUE(list->p_registrationBtn()->ActiveSelf());
        dwtest::TapWidget(list, "Button_Registration");
        Popup* popup = ZuUIPopupManager::Instance().p_yvLiveSetting();
        EXPECT_TRUE(popup);
        if (popup) {
            // An active popup may still have a request out, so the overlay must be hidden too
            // before a test touches the inputs.
            EXPECT_TRUE(StepUntil([&] { return popup->gameObject()->ActiveSelf() && !loading->shown; }));
        }
        return popup;
    }

    std::unique_ptr<pf::ManualWallClock> clock;
    // The three pointers refer to objects in the scene. The fixture does not delete them.
    pf::SceneObject* global = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    YVLiveLoading* loading = nullptr;
};

TEST_F(YVLiveScreenTest, TheBannerLeadsThenTheRoomsInTheEnglishPlayersOrderWithAgesAndTags) {
    List* list = Open();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->p_rows()[0].isBanner);
    // The sample: English 7102 (40 min) and 7106 (200 min), "etc" 7107 (30
    // min) read as English; then Korean 7101, Japanese 7105 and 7103 (newest
    // first), Thai 7104.
    EXPECT_EQ(ListedUsers(list), (std::vector<std::int64_t>{7107, 7102, 7106, 7101, 7105, 7103, 7104}));
    EXPECT_FALSE(list->p_registrationBtn()->ActiveSelf()) << "a player without a streamer record";

    const std::vector<LiveItem*> rows = Rows(list);
    // The cases below read up to index 4, so fewer than five items has to stop the test here.
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0]->p_timeLabel()->Text(), "") << "the banner shows no age";
    // Row 1 is room 7107. Reading "etc" as English affects where it is sorted, not the language
    // name it shows.
    EXPECT_EQ(rows[1]->p_languageLabel()->Text(), "Other") << "a room in another language";
    // Row numbers are one higher than positions in the list above because of the banner: row 2 is
    // 7102, row 3 is 7106 with 200 minutes, or 3h 20m, and row 4 is 7101.
    struct Case {
        std::size_t row;
        const char* age;
        std::vector<std::string> tags;
    } cases[] = {{2, "0h 40m", {"Team"}}, {3, "3h 20m", {"Normal", "Tournament"}}, {4, "2h 5m", {"Rank", "Cam"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row]->p_timeLabel()->Text(), c.age);
        // A row holds tag slots that can be null or switched off, so just the active ones are
        // collected, in slot order.
        std::vector<std::string> shown;
        for (const auto& tag : rows[c.row]->p_tags())
            if (tag && tag->gameObject()->ActiveSelf()) shown.push_back(tag->p_label()->Text());
        EXPECT_EQ(shown, c.tags);
    }
}

TEST_F(YVLiveScreenTest, TheTabOfTheShownPageShowsItsSelectedMarkWithItsName) {
    ASSERT_TRUE(Open());
    ZuUIL_YVLive* live = ZuUIManager::Instance().p_yvLive();
    pf::SceneObject* screen = live->gameObject();
    // A missing tab or a missing mark counts as not selected, so a renamed object fails the checks
    // that expect a mark.
    auto marked = [&](const char* tab) {
        pf::SceneObject* selected = ZuObjectFinder::FindChild(ZuObjectFinder::FindChild(screen, tab), "Selected");
        return selected && selected->ActiveSelf();
    };
    EXPECT_TRUE(marked("UIL_Tab_YVLive")) << "the list, as the screen opens";
    // Help comes first because the list is already selected on opening. Each tap is then a real
    // change of page.
    for (const char* shown : {"UIL_Tab_Help", "UIL_Tab_YVLive"}) {
        SCOPED_TRACE(shown);
        for (int i = 0; i < 50; ++i) engine.Step(0.02f); // past the tabs' debounce
        dwtest::TapWidget(live, (std::string("Grid_Tab/") + shown).c_str());
        // Both tabs are checked after each tap, so the old mark has to go out as the new one comes
        // on.
        for (const char* tab : {"UIL_Tab_YVLive", "UIL_Tab_Help"})
            EXPECT_EQ(marked(tab), std::string(tab) == shown) << tab;
        auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(ZuObjectFinder::FindChild(screen, shown),
                                                                   "Label_Selected", false);
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->Text().empty());
    }
}

TEST_F(YVLiveScreenTest, AShowingWithinFiveSecondsWaitsFiveSecondsAndTheTabComesBackOnAll) {
    List* list = Open();
    ASSERT_TRUE(list);
    list->SelectDropDown(static_cast<int>(ZuE_BROADCAST_LANGUAGE::Japanese));
    // The device clock stands still: the choice comes within 5 s of the reply.
    for (int i = 0; i < 16; ++i) engine.Step(0.25f);
    EXPECT_EQ(ListedUsers(list).size(), 7u) << "4 s later the list has not been asked for";
    ASSERT_TRUE(StepUntil([&] { return ListedUsers(list).size() == 2; }));
    EXPECT_EQ(ListedUsers(list), (std::vector<std::int64_t>{7105, 7103})) << "the last received first";

    // Well after the last reply the request goes at once.
    clock->Advance(pf::TimeSpan(0, 0, 6));
    list->_ChangePart();
    // The label is read before a frame is stepped, so the choice returns to All with the call
    // itself and not with the reply.
    EXPECT_EQ(list->p_selectedLabel()->Text(), Duskwarden::Model::BroadcastTypeExtension::FromDesc(ZuE_BROADCAST_LANGUAGE::All));
    ASSERT_TRUE(StepUntil([&] { return ListedUsers(list).size() == 7; }));
}

TEST_F(YVLiveScreenTest, WatchingAsksFirstAndOpensOnlyAnHttpAddressOnOk) {
    // The delimiter J is needed because the text contains a parenthesis followed by a quote, in
    // alert(1)", which would end a plain raw string early.
    const std::string javascript = R"J({"rooms": [{"unm": 7201, "wbad": "javascript:alert(1)", "startedMinutesAgo": 1},
        {"unm": 7202, "wbad": "https://live.example/7202", "startedMinutesAgo": 2, "pwd": "hunter2"}]})J";
    dwtest::DevControl(*server, "/_dev/broadcast/liveRooms", javascript);
    List* list = Open();
    ASSERT_TRUE(list);
    // Both rooms fall in one language group, so the one started a minute ago precedes the one
    // started two minutes ago.
    ASSERT_EQ(ListedUsers(list), (std::vector<std::int64_t>{7201, 7202}));
    const std::vector<LiveItem*> rows = Rows(list);
    ASSERT_GE(rows.size(), 3u);
    // The last opened address is static and may come from an earlier test, so the check compares
    // with it and does not expect it to be empty.
    const std::string before = pf::Application::LastOpenedUrl();

    dwtest::TapWidget(rows[1], "Button_Watching");
    EXPECT_TRUE(box->shown.empty()) << "a script address asks nothing and opens nothing";
    EXPECT_EQ(pf::Application::LastOpenedUrl(), before);

    // CANCEL has to run before OK: the last opened address stays set, so after an OK the CANCEL
    // case would still find it.
    struct Case {
        ZuE_MESSAGE_BOX_CONFIRM_TYPE answer;
        bool opened;
    } cases[] = {{ZuE_MESSAGE_BOX_CONFIRM_TYPE::CANCEL, false}, {ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK, true}};
    for (const Case& c : cases) {
        box->shown.clear();
        dwtest::TapWidget(rows[2], "Button_Watching");
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].message, "Watch streamer-7202's broadcast in the browser?");
        // The room carries a password, which must not appear in the question.
        EXPECT_EQ(box->shown[0].message.find("hunter2"), std::string::npos);
        box->AnswerLast(c.answer);
        EXPECT_EQ(pf::Application::LastOpenedUrl() == "https://live.example/7202", c.opened);
    }

    // A row no longer bound to a room does nothing.
    box->shown.clear();
    // This is the row that has just opened an address, so the silence after Clear comes from the
    // lost room and not from a bad address.
    rows[2]->Clear();
    dwtest::TapWidget(rows[2], "Button_Watching");
    EXPECT_TRUE(box->shown.empty());
}

TEST_F(YVLiveScreenTest, TitleAndPlatformAreCutToTheirEucKrBytes) {
    List* list = Open();
    ASSERT_TRUE(list);
    Popup* popup = OpenSettings(list);
    ASSERT_TRUE(popup);
    auto repeat = [](const std::string& unit, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += unit;
        return s;
    };
    // In UTF-8 the syllable takes three bytes, so counting the string's own size would give 75 for
    // 25 syllables where the label must say 50.
    const std::string ga = "\xEA\xB0\x80"; // one Hangul syllable: 2 bytes
    // The limits are 50 bytes for the title and 14 for the platform. 26 syllables are 52 bytes and
    // lose one whole syllable. 49 letters and a syllable make 51, and the syllable goes entirely,
    // which leaves 49 and not 50. Eight syllables are 16 bytes and are cut to seven.
    struct Case {
        pf::ui::InputField* input;
        pf::ui::Label* bytes;
        std::string typed, kept, label;
    } cases[] = {
        {popup->p_titleInput(), popup->p_titleByteLabel(), repeat(ga, 25), repeat(ga, 25), "50/50 byte"},
        {popup->p_titleInput(), popup->p_titleByteLabel(), repeat(ga, 26), repeat(ga, 25), "50/50 byte"},
        {popup->p_titleInput(), popup->p_titleByteLabel(), repeat("a", 51), repeat("a", 50), "50/50 byte"},
        {popup->p_titleInput(), popup->p_titleByteLabel(), repeat("a", 49) + ga, repeat("a", 49), "49/50 byte"},
        {popup->p_platformInput(), popup->p_platformByteLabel(), repeat(ga, 8), repeat(ga, 7), "14/14 byte"},
        {popup->p_platformInput(), popup->p_platformByteLabel(), repeat("b", 14), repeat("b", 14), "14/14 byte"},
    };
    for (const Case& c : cases) {
        c.input->SetValue(c.typed);
        EXPECT_EQ(c.input->Value(), c.kept);
        EXPECT_EQ(c.bytes->Text(), c.label);
    }
}

TEST_F(YVLiveScreenTest, AtMostFourConceptsAreTickedAndTheTextFollowsGridOrder) {
    List* list = Open();
    ASSERT_TRUE(list);
    Popup* popup = OpenSettings(list);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetConceptList(), "");
    // Box 4 is ticked before box 2, yet box 2, "Team", comes first in the text.
    popup->OnClick_Btn_Concept(4);
    popup->OnClick_Btn_Concept(2);
    EXPECT_EQ(popup->GetConceptList(), "Team,Walkthrough");
    popup->OnClick_Btn_Concept(7);
    popup->OnClick_Btn_Concept(0);
    // Boxes 4, 2, 7 and 0 are already ticked, so this one is refused.
    popup->OnClick_Btn_Concept(5);
    EXPECT_EQ(popup->GetConceptList(), "Rank,Team,Walkthrough,Cam") << "a fifth does nothing";
    // A second click on a ticked box clears it. With box 0 gone three remain, and box 5 can now be
    // ticked.
    popup->OnClick_Btn_Concept(0);
    popup->OnClick_Btn_Concept(5);
    EXPECT_EQ(popup->GetConceptList(), "Team,Walkthrough,Gacha,Cam") << "unticking one frees a place";
}

TEST_F(YVLiveScreenTest, RefusedInputsShowTheirBoxAndSendNothing) {
    List* list = Open();
    ASSERT_TRUE(list);
    Popup* popup = OpenSettings(list);
    ASSERT_TRUE(popup);
    popup->Clear();
    EXPECT_EQ(popup->p_addressInput()->Value(), "http:// ") << "the untouched address";
    // Each case has a single bad input, so the key shown tells which check refused it.
    struct Case {
        const char* title;
        const char* platform;
        const char* address;
        const char* key;
    } cases[] = {
        {"", "Twitch", "https://live.example/me", "VOZU_YVLive_BCSetting_Popup_Rejected_Title"},
        {"mine", "", "https://live.example/me", "VOZU_YVLive_BCSetting_Popup_Rejected_Platform"},
        {"mine", "Twitch", "ftp://live.example/me", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1"},
        {"mine", "Twitch", "live.example/me", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1"},
        {"mine", "Twitch", "http:// ", "VOZU_YVLive_BCSetting_Popup_Rejected_URL1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        box->shown.clear();
        popup->p_titleInput()->SetValue(c.title);
        popup->p_platformInput()->SetValue(c.platform);
        popup->p_addressInput()->SetValue(c.address);
        popup->OnClick_Btn_RegisterRoom();
        // No frame is stepped after the click: the refusal comes within the call, with one box and
        // no more.
        ASSERT_EQ(box->shown.size(), 1u);
        EXPECT_EQ(box->shown[0].message, c.key);
        EXPECT_EQ(popup->p_addressInput()->Value(), c.address) << "inputs stay as typed";
    }
    // The path ends in the player's own number, and the count covers everything since SetUp.
    EXPECT_EQ(Received("/broadcast/addRoomInfo/" + std::to_string(userNum)), 0);
}

TEST_F(YVLiveScreenTest, ARegistrationIsSentListedAndShownAgainThenRemoved) {
    List* list = Open();
    ASSERT_TRUE(list);
    Popup* popup = OpenSettings(list);
    ASSERT_TRUE(popup);
    auto* release = popup->p_releaseBtn()->GetComponent<ZuUIButton>();
    EXPECT_TRUE(release->IsGrayScale()) << "no listed own room";

    popup->p_titleInput()->SetValue("my run");
    popup->p_platformInput()->SetValue("Twitch");
    popup->p_addressInput()->SetValue("https://live.example/me");
    popup->ChangeLangeage(ZuE_BROADCAST_LANGUAGE::Korean);
    popup->OnClick_Btn_Concept(2);
    popup->OnClick_Btn_Concept(4);
    popup->OnClick_Btn_RegisterRoom();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); })) << "the confirmation";
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->ActiveSelf(); })) << "closed after the list came";

    const pf::JsonValue all = pf::JsonValue::Parse(dwtest::DevControl(*server, "/_dev/requests"));
    const std::string path = "/broadcast/addRoomInfo/" + std::to_string(userNum);
    // Stays empty if no registration reached the server, which the assertion after the loop
    // reports. If there were several, the last one would be kept.
    std::optional<pf::JsonValue> sent;
    for (std::size_t i = 0; i < all.Size(); ++i)
        if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) sent = all.At(i).Get("body");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Get("ttl").AsString(), "my run");
    EXPECT_EQ(sent->Get("conc").AsString(), "Team,Walkthrough");
    EXPECT_EQ(sent->Get("lanc").AsString(), "ko");
    const std::vector<std::int64_t> listed = ListedUsers(list);
    EXPECT_NE(std::find(listed.begin(), listed.end(), userNum), listed.end()) << "the rows were rebuilt with it";

    // Reopened with the room listed, the removal is offered.
    box->shown.clear();
    bool loaded = false;
    ZuBroadcastManager::Instance().LoadMyBroadcastRoom([&] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    // The popup fills its fields from the manager's saved room, so that room has to be loaded
    // again before this call.
    popup->SetData(std::any());
    EXPECT_FALSE(release->IsGrayScale());
    EXPECT_EQ(popup->p_titleInput()->Value(), "my run") << "the registered room is shown again";
    EXPECT_EQ(popup->p_platformInput()->Value(), "Twitch");
    EXPECT_EQ(popup->p_addressInput()->Value(), "https://live.example/me");
    EXPECT_EQ(popup->p_language(), ZuE_BROADCAST_LANGUAGE::Korean);
    EXPECT_EQ(popup->GetConceptList(), "Team,Walkthrough");

    popup->OnClick_Btn_ReleaseRoom();
    ASSERT_TRUE(StepUntil([&] { return !box->shown.empty(); }));
    box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK);
    ASSERT_TRUE(StepUntil([&] { return !popup->gameObject()->ActiveSelf(); }));
    EXPECT_EQ(ListedUsers(list).size(), 7u) << "the own room left the list";
}

} // namespace
