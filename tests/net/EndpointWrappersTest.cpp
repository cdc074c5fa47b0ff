// The request wrappers where they differ from the family: which callbacks
// run after an error, what the loading overlay does, the boxes, and the
// state updates on success in their order. Each runs against the REST peer
// (tests/net/endpoint_peer.py), whose prefix chooses the reply.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "net/api/BattleApi.h"
#include "net/api/BroadcastApi.h"
#include "net/api/CharacterApi.h"
#include "net/api/LobbyApi.h"
#include "net/api/NoticeApi.h"
#include "net/api/PerkApi.h"
#include "net/api/RankingApi.h"
#include "net/api/ReadyRoomApi.h"
#include "tests/net/EndpointTest.h"

namespace {

// The HTTP failure's retry dialog, on the UI manager's message box.
constexpr const char* kRequestFailedBox = "box key 서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요. | 6";

using namespace Duskwarden::Model;

// Each role a wrapper may update is replaced by a lambda that appends one line to events, beside
// the overlay's and the boxes' lines. A test compares the whole list, so an extra, missing or
// swapped step fails it as surely as a wrong value does.
class EndpointWrappersTest : public dwtest::EndpointTest {
protected:
    void SetUp() override {
        EndpointTest::SetUp();
        dwtest::NetRoles().Records().setCharacters = [this](const std::vector<Character>& c) { Note("characters", c.size()); };
        // Logs the first new product's id and the number of product ids, as in "products new-1 2";
        // at(0) throws if a reply without new products gets this far.
        dwtest::NetRoles().Shop().updateAllProduct = [this](const CharacterProductFields& f) {
            Note("products " + f.newProduct.at(0).productId, f.productIds.size());
        };
        dwtest::NetRoles().Shop().setAllSkinList = [this](const std::vector<CharacterSkin>& s) { Note("all skins", s.size()); };
        // Logged as Unix milliseconds so that the line can be compared with Start whatever the
        // machine's time zone.
        dwtest::NetRoles().Tournament().setTournamentStartDtm = [this](const pf::DateTime& d) {
            events.push_back("tournament start " + std::to_string(d.ToUnixTimeMilliseconds()));
        };
        dwtest::NetRoles().Records().setPerkPresetList = [this](const std::vector<PerkApi::PerkPreset>& p) { Note("presets", p.size()); };
        dwtest::NetRoles().Records().setSelectPerkPreset = [this](const PerkApi::PerkPreset& p) { Note("selected preset", p.num); };
        // The number here is the character's own, not a count as in most of the other lines.
        dwtest::NetRoles().Records().updateCharacterSignature = [this](const CharacterDetailInfoResult& r) {
            Note("signature of", r.character.characterNum);
        };
        dwtest::NetRoles().Battle().pingAndRecord = [this](const std::vector<PingServerData>& s) { Note("ping", s.size()); };
        NoteBoxes();
    }

    void Note(const std::string& what, long long n) { events.push_back(what + " " + std::to_string(n)); }
    template <class T>
    CharacterApi::ResultCallback<T> Callback() {
        // The result is dropped: the line shows only that the callback ran and where in the order.
        return [this](const T&) { events.push_back("callback"); };
    }
    // Until the overlay was hidden (the reply was handled), then a few frames more.
    void WaitForHide() {
        // A failed ASSERT leaves only this helper, and the test goes on to its own checks. The
        // extra frames let a late or second event still reach the list. Before a second request in
        // the same test, events must be cleared, or the first hide ends the wait at once.
        ASSERT_TRUE(StepUntil([&] { return Saw("loading hide 10"); }));
        Settle();
    }

    static constexpr const char* Start = "tournament start 1714521600000"; // 2024-05-01T00:00:00Z
};

// The stores come before the callback, so a caller's callback already finds the new characters and
// products in place.
TEST_F(EndpointWrappersTest, CharactersSuccessStoresThenUpdatesProductsThenCallsBack) {
    CharacterApi::RequestAllCharacterList(Callback<CharactersResult>());
    EXPECT_EQ(events, std::vector<std::string>{"loading show 10"}) << "the overlay comes first, the reply later";
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "characters 2",
                                                "products new-1 2", "callback"}));
}

TEST_F(EndpointWrappersTest, CharactersFailureHidesTheOverlayAndCallsNothing) {
    struct Case {
        const char* root;
        int boxes; // the HTTP failure's retry dialog
    };
    // An HTTP failure, and a server code the error handler does not take.
    for (const Case& c : {Case{"/status/500/", 1}, Case{"/code/9351/0/", 0}}) {
        SCOPED_TRACE(c.root);
        events.clear();
        // The count is checked exactly for each case: without the reset, the box of the 500 case
        // would still be counted in the 9351 case, which expects 0.
        ApiErrorHandler::ResetForTests();
        Root(c.root);
        CharacterApi::RequestAllCharacterList(Callback<CharactersResult>());
        WaitForHide();
        std::vector<std::string> expected = {"loading show 10", "loading hide 10"};
        if (c.boxes) expected.push_back(kRequestFailedBox);
        // Equality also rules out "characters", "products" and "callback" lines: a failure leaves
        // the stored state as it was.
        EXPECT_EQ(events, expected);
        EXPECT_EQ(ApiErrorHandler::BoxCount(), c.boxes);
    }
}

// Unlike the character list, this wrapper reports failures to its caller too: an empty optional
// after HTTP 500, the decoded result after server code 9351.
TEST_F(EndpointWrappersTest, RankingFailureStillCallsBackWithWhatTheRunnerPassed) {
    struct Case {
        const char* root;
        bool withResult; // a server error comes with the decoded results
    };
    for (const Case& c : {Case{"/status/500/", false}, Case{"/code/9351/0/", true}, Case{"/ok/", true}}) {
        SCOPED_TRACE(c.root);
        Root(c.root);
        // Kept as a list rather than a single value, so that a callback run twice for one request
        // shows up as a size of 2.
        std::vector<std::optional<RankingApi::RankingResult>> calls;
        RankingApi::RequestTopRankings(RankingBattleRegion::ZuE_REGION::SG,
                                       [&](const std::optional<RankingApi::RankingResult>& r) { calls.push_back(r); });
        // Waits for the callback itself, which comes in all three cases; the overlay's state is
        // checked separately at the end.
        ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
        Settle();
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].has_value(), c.withResult);
        if (c.withResult) {
            EXPECT_EQ(calls[0]->region, "SG");
        }
        EXPECT_FALSE(loading->p_isLoading());
    }
}

// No hide is logged on success, so WaitForHide would time out here; the callback marks the end of
// the wait instead.
TEST_F(EndpointWrappersTest, CreateRoomSuccessLeavesTheOverlayUp) {
    ReadyRoomApi::RequestCreateReadyRoom({}, 40, Callback<IngameApi::IngameRequestResult>());
    ASSERT_TRUE(StepUntil([&] { return Saw("callback"); }));
    Settle();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "callback"}));
    EXPECT_TRUE(loading->p_isLoading()) << "the caller, or the overlay's own 10 s, takes it down";
}

// The general error handler does not take code 9351, so the one box in the list is the room
// wrapper's own. Create and join must show the same one, after the overlay is gone.
TEST_F(EndpointWrappersTest, RoomErrorsHideTheOverlayAndShowTheMessageUnderTheFailureTitle) {
    Root("/code/9351/0/");
    const std::string box = "box NOT_CONTAIN_ESSENTIAL_TEXT | 실패 | 6"; // ErrorType's name, ERROR_OK
    ReadyRoomApi::RequestCreateReadyRoom({}, 40, Callback<IngameApi::IngameRequestResult>());
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", box}));

    events.clear();
    ReadyRoomApi::RequestJoinReadyRoom({}, 40, "ABC", "pw", Callback<IngameApi::IngameRequestResult>());
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", box}));
}

// The callback runs before the new start time is stored, so code in it that reads the tournament
// start still sees the earlier value. The perk list has the opposite order.
TEST_F(EndpointWrappersTest, AllSkinsSetTheTournamentStartOnlyAfterTheCallback) {
    CharacterApi::RequestAllCharacterSkinList(Callback<SkinsResult>());
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "all skins 2", "products new-1 2",
                                                "callback", Start}));
}

// With no overlay there is no hide to wait for. The single line also shows that this reply, unlike
// that for all skins, updates neither the skin list nor the products.
TEST_F(EndpointWrappersTest, SkinsOfOneCharacterShowNoOverlay) {
    CharacterApi::RequestCharacterSkinList(7, Callback<SkinsResult>());
    ASSERT_TRUE(StepUntil([&] { return Saw("callback"); }));
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
}

// The 7 in the signature line is read from the reply's character, so it also shows that the result
// was decoded before the state update.
TEST_F(EndpointWrappersTest, CharacterInfoUpdatesTheSignatureStateBeforeTheCallback) {
    CharacterApi::RequestCharacterInfo(7, Callback<CharacterDetailInfoResult>());
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "signature of 7", "callback"}));
}

// The full list replaces the presets and sets the tournament start, both before the callback. A
// change touches only the selection: preset 7 is sent, and the reply's preset, again number 7,
// becomes the selected one.
TEST_F(EndpointWrappersTest, PerkRepliesReplaceThePresetsAndTheSelection) {
    PerkApi::RequestGetPerkAllList(Callback<PerkApi::PerkResult>());
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "presets 2", Start, "callback"}));

    events.clear();
    PerkApi::RequestChangePerk({7, {101, 102, 103}}, Callback<PerkApi::PerkPresetResult>());
    WaitForHide();
    EXPECT_EQ(events,
              (std::vector<std::string>{"loading show 10", "loading hide 10", "selected preset 7", "callback"}));
}

// After HTTP 500 both requests still take the overlay down but show no box. The perk request then
// ends silently, while the notice request runs its separate error callback and not the success
// one.
TEST_F(EndpointWrappersTest, RequestsWithoutADialogEndAtTheirErrorHandling) {
    Root("/status/500/");
    PerkApi::RequestGetPerkAllList(Callback<PerkApi::PerkResult>());
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10"}));

    events.clear();
    NoticeApi::RequestNotice(NoticeType::NORMAL, Callback<NoticeApi::NoticeResult>(),
                             [this] { events.push_back("error callback"); });
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "error callback"}));
    EXPECT_EQ(ApiErrorHandler::BoxCount(), 0) << "the HTTP-error flag is off: no retry dialog";
}

// Each request has one code with a box of its own: 9351 for create, 9350 for destroy. Swapping the
// codes gives no box at all, which shows that neither request reacts to the other's code. HTTP 500
// brings the general retry dialog.
TEST_F(EndpointWrappersTest, BroadcastRoomsShowABoxForTheirOwnCodeOnly) {
    struct Case {
        const char* root;
        bool create;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {"/code/9351/0/", true, {"box key VOZU_YVLive_BCSetting_Popup_Rejected_URL2 | 0"}},
        {"/code/9350/0/", true, {}},
        {"/code/9350/0/", false, {"box key 방이 존재하지 않습니다. | 6"}},
        {"/code/9351/0/", false, {}},
        {"/status/500/", false, {kRequestFailedBox}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + (c.create ? " create" : " destroy"));
        events.clear();
        Root(c.root);
        if (c.create)
            BroadcastApi::RequestCreateLiveRoom(BroadcastRoom{}, Callback<BroadcastApi::BroadcastResult>());
        else
            BroadcastApi::RequestDestroyLiveRoom(Callback<BroadcastApi::BroadcastResult>());
        WaitForHide();
        std::vector<std::string> expected = {"loading show 10", "loading hide 10"};
        // The boxes follow the hide, and "callback" is in none of the expected lists: these
        // failures do not reach the caller.
        expected.insert(expected.end(), c.boxes.begin(), c.boxes.end());
        EXPECT_EQ(events, expected);
    }
}

// The request takes no callback; its outcome is the hand-over to pingAndRecord, here with the
// reply's two servers.
TEST_F(EndpointWrappersTest, PingServersGoToThePingChecker) {
    BattleApi::RequestPingServerList();
    WaitForHide();
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "ping 2"}));
}

TEST_F(EndpointWrappersTest, RunningBattleCheckCallsBackOnlyWithoutError) {
    int calls = 0;
    LobbyApi::RequestCheckRunningBattle([&] { ++calls; });
    WaitForHide();
    EXPECT_EQ(calls, 1);

    // Without this the wait below would end on the first request's hide, and the count of 1 would
    // pass before the error reply had even arrived.
    events.clear();
    Root("/code/9351/0/");
    LobbyApi::RequestCheckRunningBattle([&] { ++calls; });
    WaitForHide();
    EXPECT_EQ(calls, 1);
}

// These three need the signed-in user's number. Without one they return before the overlay is
// shown and leave just a log line.
TEST_F(EndpointWrappersTest, WrappersOfTheOwnNumberSendNothingBeforeSignIn) {
    dwtest::NetRoles().Session().signedInUserNum = [] { return std::optional<std::int64_t>(); };
    std::vector<std::string> lines;
    // The view holds a reference to the local lines, so it has to be taken off again before the
    // test returns.
    ZuFirebase::SetLineView([&](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    PerkApi::RequestAddNewPerk(Callback<PerkApi::PerkResult>());
    BroadcastApi::RequestStreamerLiveRoom(Callback<BroadcastApi::BroadcastResult>());
    CharacterApi::RequestCharacterRecord(5, Callback<CharacterRecord>());
    // There is no event to wait for; these frames give a request sent by mistake the time to show
    // itself in events.
    Settle();
    ZuFirebase::SetLineView({});
    EXPECT_TRUE(events.empty()) << "no overlay, no request, no callback";
    // One line for each call, in call order, naming the wrapper that gave up.
    EXPECT_EQ(lines, (std::vector<std::string>{"[PerkApi.RequestAddNewPerk] no signed-in user",
                                               "[BroadcastApi.RequestStreamerLiveRoom] no signed-in user",
                                               "[CharacterApi.RequestCharacterRecord] no signed-in user"}));
}

} // namespace
