// The user endpoints: their reply records from real replies, the maintenance
// period line, the settings change model, the wrappers where they differ
// from the family (against the REST peer, tests/net/endpoint_peer.py), and
// the sign-in and the lobby's first requests against the development server.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/text/LocalizationDB.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequest.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/SystemInfo.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Json.h"
#include "platform/lib/TimeZone.h"
#include "tests/net/EndpointTest.h"
#include "tests/support/DevControl.h"
#include "tests/net/SignedInDevServerTest.h"

namespace {

using namespace Duskwarden::Model;

// Checks the user endpoints in layers, from plain decoding up to whole exchanges with a server.
// The record, maintenance text and settings tests work on values in memory. The wrapper tests swap
// the record setters for lambdas that append to one event list, so comparing that list checks both
// what was stored and in which order. The development server tests sign in first, because the
// lobby's requests are refused until the login's session is in the request header.
TEST(UserApiRecordsTest, ALoginReplyDecodesWithItsUserAndDatesAndIgnoresTheRest) {
    // The hours checked below are local ones, so the zone is fixed. In UTC 1714532400000 is 03:00
    // on 1 May 2024 and 1714539600000 is 05:00; on a machine in another zone the checks would
    // fail.
    pf::ScopedLocalTimeZone zone(pf::TimeZone::Utc());
    const auto login = pf::FromJson<UserApi::LoginResult>(R"({
        "user": {"unm": 8002, "nnm": "nick", "gld": 1000, "aps": 6001, "future": [1, 2]},
        "userIdentity": {"userNum": 8002, "authProvider": 20, "id": "x", "email": null, "accessToken": "t"},
        "encryptedUserNum": "ENC-8002", "session": {"snm": 8002, "snk": "k"},
        "serverCheck": true, "serverCheckBegin": 1714532400000, "serverCheckEnd": 1714539600000,
        "userStatus": "BLOCK", "userRestrictionEndDtm": null, "unknown": {"deep": null}})");
    EXPECT_EQ(login.user.userNum, 8002);
    EXPECT_EQ(login.user.nickname, "nick");
    EXPECT_EQ(login.user.gold, 1000);
    EXPECT_EQ(login.user.activatedPotentialSkillId, 6001);
    EXPECT_EQ(login.userIdentity.authProvider, AuthProvider::GUEST);
    // A null string reads as empty text here, while the session key below is an optional and stays
    // none when its session is missing.
    EXPECT_EQ(login.userIdentity.email, "");
    EXPECT_EQ(login.encryptedUserNum, "ENC-8002");
    EXPECT_EQ(login.session.shardNum, 8002);
    EXPECT_EQ(login.session.sessionKey, "k");
    EXPECT_TRUE(login.serverCheck);
    EXPECT_EQ(login.serverCheckBegin.Hour(), 3);
    EXPECT_EQ(login.serverCheckEnd.Hour(), 5);
    EXPECT_EQ(login.userStatus, "BLOCK");

    // A null user and a missing session both leave default records instead of failing the decode,
    // so callers see user number 0.
    const auto sparse = pf::FromJson<UserApi::LoginResult>(R"({"user": null, "encryptedUserNum": "E"})");
    EXPECT_EQ(sparse.user.userNum, 0);
    EXPECT_FALSE(sparse.session.sessionKey);
    EXPECT_FALSE(sparse.serverCheck);
}

TEST(UserApiRecordsTest, AFreeDrawReplyReadsItsCapitalisedProvideResult) {
    // The reply holds two keys that differ only in their first letter, with one result under the
    // capital and two under the small one. A size of 1 shows that the names are matched by case.
    const auto draw = pf::FromJson<UserApi::FreeVpRouletteResult>(
        R"({"ProvideResult": {"prt": [{"gs": {"c": "1-VORNPOINT", "a": 30}, "igs": {"c": "12-T", "a": 2, "n": 31},
                                       "prt": [], "rdp": true, "cbr": 0.5}]},
            "provideResult": {"prt": [{}, {}]}, "lastFreeVpRouletteDtm": 1714521600000})");
    ASSERT_EQ(draw.ProvideResult.results.size(), 1u);
    const ProvideResult& grant = draw.ProvideResult.results[0];
    // The sub type is the part of the goods code after the dash: "1-VORNPOINT" gives "VORNPOINT".
    EXPECT_EQ(grant.goods->subType(), "VORNPOINT");
    EXPECT_EQ(grant.invenGoods->num, 31);
    EXPECT_TRUE(grant.isDuplication);
    EXPECT_FLOAT_EQ(grant.creditBonusRate, 0.5f);
    EXPECT_EQ(draw.lastFreeVpRouletteDtm.ToUnixTimeMilliseconds(), 1714521600000);

    // A null list decodes as an empty vector, so it can be walked without a check.
    const auto lists = pf::FromJson<UserApi::PotentialSkillListResult>(
        R"({"list": [{"si": 6001, "rt": 1000}], "perkList": null})");
    ASSERT_EQ(lists.list.size(), 1u);
    EXPECT_EQ(lists.list[0].skillId, 6001);
    EXPECT_TRUE(lists.perkList.empty());
}

// The maintenance line, in Korean with the key text itself (the database has
// no entry for it), and in the languages and translations that differ.
class MaintenanceTextTest : public ::testing::Test {
protected:
    // The language and the translations are static, so without this reset a test that changes them
    // would alter the texts of the next one.
    void TearDown() override { LocalizationDB::ResetForTests(); }

    // Only the two dates are filled in; the rest of the login keeps its defaults.
    static UserApi::LoginResult Period(pf::DateTime begin, pf::DateTime end) {
        UserApi::LoginResult login;
        login.serverCheckBegin = begin;
        login.serverCheckEnd = end;
        return login;
    }
    pf::Engine engine;
};

TEST_F(MaintenanceTextTest, TheLineShowsOnlyThePiecesThatDiffer) {
    struct Case {
        pf::DateTime begin, end;
        std::string text;
    };
    // Month and day appear as a pair. In the second row only the day differs and in the third only
    // the month, yet both rows print both. A differing year brings in everything, and an equal
    // date leaves just the times. Each side ends in a space, which gives two spaces before the "~"
    // and one at the end of the line.
    for (const Case& c : std::vector<Case>{
             {{2024, 5, 1, 3, 0, 0}, {2024, 5, 1, 5, 0, 0}, "03:00  ~ 05:00 "},
             {{2024, 5, 1, 22, 0, 0}, {2024, 5, 2, 6, 0, 0}, "5월 1일 22:00  ~ 5월 2일 06:00 "},
             {{2024, 4, 30, 22, 0, 0}, {2024, 5, 30, 6, 5, 0}, "4월 30일 22:00  ~ 5월 30일 06:05 "},
             {{2024, 12, 31, 23, 0, 0}, {2025, 1, 1, 1, 0, 0}, "2024년 12월 31일 23:00  ~ 2025년 1월 1일 01:00 "}})
        EXPECT_EQ(Period(c.begin, c.end).GetTimeMsg(), c.text);
}

TEST_F(MaintenanceTextTest, SimplifiedChineseShowsTheFirstPieceAndAShortTranslationFallsBack) {
    LocalizationDB::language = SupportLanguage::ChineseSimplified;
    // The year is the first piece of the format and is printed on both sides, although it is equal
    // and the times are what differ.
    EXPECT_EQ(Period({2024, 5, 1, 3, 0, 0}, {2024, 5, 1, 5, 0, 0}).GetTimeMsg(), "2024년 ~ 2024년");

    // A translation without the "-" separators.
    LocalizationDB::localData.Set("{0}년-{1}월-{2}일-{3:00}:{4:00}", "{1}/{2}/{0} {3:00}:{4:00}");
    EXPECT_EQ(Period({2024, 5, 1, 3, 0, 0}, {2024, 5, 1, 5, 0, 0}).GetTimeMsg(), "5/1/2024 03:00 ~ 5/1/2024 05:00");
    LocalizationDB::language = SupportLanguage::English;
    // English names only the end of the period and does not use the translation set above. Month
    // and day stay unpadded, while hour and minute get two digits.
    EXPECT_EQ(Period({2024, 5, 1, 3, 0, 0}, {2024, 5, 1, 5, 7, 0}).GetTimeMsg(), "~ 2024-5-1 05:07");
}

class UserModifyModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log lines are collected because the model reports wrong kinds and null values there
        // and not through a return value.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        user.receivePushMsg = true;
        user.lastword = "bye";
    }
    // The view captures this fixture, so it has to be removed before the fixture is gone.
    void TearDown() override { ZuFirebase::SetLineView({}); }

    pf::Engine engine;
    User user;
    std::vector<std::string> lines;
};

TEST_F(UserModifyModelTest, ValuesConvertToTheStoredTypeAndBadKindsOrValuesChangeNothing) {
    UserModifyModel model(user);
    EXPECT_TRUE(model.GetProperty<bool>(UserSettingType::Push));
    EXPECT_EQ(model.GetProperty<std::string>(UserSettingType::LastWord), "bye");

    // Text becomes a bool with outer spaces and letter case ignored, so " False " and "TRUE" are
    // both accepted.
    model.SetProperty(UserSettingType::Push, std::string(" False "));
    EXPECT_FALSE(model.GetProperty<bool>(UserSettingType::Push));
    model.SetProperty(UserSettingType::Bgm, std::string("TRUE"));
    EXPECT_TRUE(model.GetProperty<bool>(UserSettingType::Bgm));
    // The other direction writes the capitalised word, so true is stored as "True".
    model.SetProperty(UserSettingType::LastWord, true);
    EXPECT_EQ(model.GetProperty<std::string>(UserSettingType::LastWord), "True");
    // Text that is no bool throws instead of logging, and the setting keeps its earlier value, as
    // the next line shows.
    EXPECT_THROW(model.SetProperty(UserSettingType::Fx, std::string("yes")), pf::FormatException);
    EXPECT_FALSE(model.GetProperty<bool>(UserSettingType::Fx));

    // Only the lines of the four calls that follow are compared, so whatever was logged before is
    // dropped.
    lines.clear();
    model.SetProperty(UserSettingType::WatchWord, std::nullopt);
    model.SetProperty(UserSettingType::Live2D, true);
    // Reading does not convert as writing does. LastWord holds "True" at this point, but asking
    // for it as a bool logs a mismatch and gives false.
    EXPECT_FALSE(model.GetProperty<bool>(UserSettingType::LastWord));
    EXPECT_EQ(model.GetProperty<std::string>(UserSettingType::TutorialProgress), "");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[SettingView.UserStting.SetProperty] value is null / type = WatchWord",
                         "[SettingView.UserStting.SetProperty] not found key / type = Live2D",
                         "[SettingView.UserStting.GetProperty] not matched type = LastWord",
                         "[SettingView.UserStting.GetProperty] not found key = TutorialProgress"}));
    // Read after the null was refused: the word is still the user's default.
    EXPECT_EQ(model.GetProperty<std::string>(UserSettingType::WatchWord), "");
}

// The wrappers against the REST peer.
class UserApiWrappersTest : public dwtest::EndpointTest {
protected:
    // The base set-up runs first, then the record setters are replaced by recorders. The event
    // list itself and its loading lines come from EndpointTest.
    void SetUp() override {
        EndpointTest::SetUp();
        dwtest::NetRoles().Records().setLastFreeVpRouletteDtm = [this](const pf::DateTime& d) {
            events.push_back("last draw " + std::to_string(d.ToUnixTimeMilliseconds()));
        };
        // The entry's count and the update flag are both written out, so a grant stored with the
        // wrong mode shows up as a missing "raise".
        dwtest::NetRoles().Records().updateInvenGoods = [this](const InvenGoods& entry, bool isUpdate) {
            events.push_back("inven " + entry.goodsCode + " " + std::to_string(entry.num) + (isUpdate ? " raise" : ""));
        };
        dwtest::NetRoles().Records().setPotentialList = [this](const std::vector<UserPotentialSkill>& list) {
            events.push_back("potentials " + std::to_string(list.size()));
        };
        dwtest::NetRoles().Records().setPerkPresetList = [this](const std::vector<PerkApi::PerkPreset>& list) {
            events.push_back("presets " + std::to_string(list.size()));
        };
        // Only error lines join the events. Lines of other levels would break the tests that
        // compare the whole list.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) events.push_back("error " + std::string(text));
        });
    }
    // The view goes first because its lambda writes to the event list through this fixture.
    void TearDown() override {
        ZuFirebase::SetLineView({});
        EndpointTest::TearDown();
    }
    // The hide comes before the records are stored and the callback runs, so waiting for it alone
    // could end too early; Settle lets the rest arrive. A failed assertion leaves only this
    // helper, and the calling test goes on.
    void WaitForHide() {
        ASSERT_TRUE(StepUntil([&] { return Saw("loading hide 10"); }));
        Settle();
    }
};

TEST_F(UserApiWrappersTest, AFreeDrawStoresItsTimeAddsTheGrantsOwnEntryAndHandsOnTheGrant) {
    UserApi::RequestFreeVpRoulette([this](const ProvideResult& grant) {
        events.push_back("callback " + grant.goods->goodsCode);
    });
    WaitForHide();
    // The grant carries two entries and each has its own use: the inventory gets invenGoods with
    // its count of 31, while the callback reads the goods.
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "last draw 1714521600000",
                                                "inven 12-LABYRINTH_TICKET 31 raise", "callback 1-VORNPOINT"}));
}

TEST_F(UserApiWrappersTest, AFreeDrawWithoutAGrantIsLoggedAndCallsNothing) {
    Root("/ok/nodraw/");
    bool called = false;
    UserApi::RequestFreeVpRoulette([&](const ProvideResult&) { called = true; });
    WaitForHide();
    EXPECT_FALSE(called);
    // The draw time is stored even though no result came, so a reply without a grant still moves
    // the timer's record.
    EXPECT_EQ(events, (std::vector<std::string>{"loading show 10", "loading hide 10", "last draw 1714521600000",
                                                "error [FreeRoulette] UserApi.freeVpRoulette gave no result."}));
}

TEST_F(UserApiWrappersTest, AFailedFreeDrawLogsItsFixedLine) {
    Root("/code/9351/0/");
    bool called = false;
    UserApi::RequestFreeVpRoulette([&](const ProvideResult&) { called = true; });
    WaitForHide();
    EXPECT_FALSE(called);
    EXPECT_TRUE(Saw("error [FreeRoulette] UserApi.freeVpRoulette is failed."));
    // Unlike the reply without a grant, a failed one leaves the stored draw time alone.
    EXPECT_FALSE(Saw("last draw 1714521600000"));
}

TEST_F(UserApiWrappersTest, ThePotentialListStoresBothListsWithoutShowingTheOverlay) {
    int called = 0;
    UserApi::RequestPotentialList([&](const UserApi::PotentialSkillListResult&) { ++called; });
    // Checked right after the call, before the engine steps: a wrapper with an overlay would
    // already have logged its show.
    EXPECT_TRUE(events.empty());
    WaitForHide();
    // The hide is still sent although nothing was shown, which is why WaitForHide works here too.
    EXPECT_EQ(events, (std::vector<std::string>{"loading hide 10", "potentials 2", "presets 1"}));
    EXPECT_EQ(called, 1);
}

TEST_F(UserApiWrappersTest, TheHonourListCallsBackAfterAServerErrorButWithNothingAfterAnHttpFailure) {
    struct Case {
        const char* root;
        bool record;
        std::size_t honours;
    };
    // A server error code still comes with a record holding one honour, while status 500 gives the
    // callback an empty optional. Callers must therefore test the optional and cannot take a call
    // as a success.
    for (const Case& c : {Case{"/ok/", true, 1}, Case{"/code/9351/0/", true, 1}, Case{"/status/500/", false, 0}}) {
        SCOPED_TRACE(c.root);
        // Without this the hide of the previous row would satisfy WaitForHide at once, before the
        // new reply is in.
        events.clear();
        // The error handler's state is static, so each row starts from a fresh one.
        ApiErrorHandler::ResetForTests();
        Root(c.root);
        int calls = 0;
        std::optional<UserApi::HonorResult> got;
        UserApi::RequestHonorList(3, RankingBattleRegion::ZuE_REGION::SG,
                                  [&](const std::optional<UserApi::HonorResult>& result) {
                                      ++calls;
                                      got = result;
                                  });
        WaitForHide();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got.has_value(), c.record);
        if (got) {
            EXPECT_EQ(got->honor.size(), c.honours);
        }
    }
}

TEST_F(UserApiWrappersTest, BuildersOfTheSignedInUserSendNothingBeforeSignIn) {
    // From here on the session role answers that nobody is signed in, and the builders return a
    // null request instead of one without a user number.
    dwtest::NetRoles().Session().signedInUserNum = [] { return std::optional<std::int64_t>(); };
    EXPECT_EQ(UserApi::modifyShopNickName("n"), nullptr);
    EXPECT_EQ(UserApi::Withdrawal(), nullptr);
    EXPECT_EQ(UserApi::AdView(7), nullptr);
    int called = 0;
    UserApi::RequestAdView(7, [&](const UserApi::AdResult&) { ++called; });
    UserApi::RequestModify([&](const UserApi::ModifyResult&) { ++called; });
    // There is no hide to wait for when nothing is sent, so the test only lets time pass and then
    // checks that nothing happened.
    Settle();
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(Saw("loading show 10"));
    EXPECT_TRUE(Saw("error [UserApi.AdView] no signed-in user"));
}

// The sign-in and the lobby's first requests, against the development server.
class UserApiDevServerTest : public dwtest::DevServerEndpointTest {
protected:
    // The device log-in; its reply's session becomes the session header, as
    // the start-up installs it.
    void SignIn() {
        const auto [error, login] = Run<UserApi::LoginResult>(UserApi::login("ENC-8003"));
        ASSERT_FALSE(error);
        ASSERT_TRUE(login);
        // Requests made after this carry the session. A failed login returns above and leaves the
        // header as it was.
        ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
    }

    // The last request the server noted for that path.
    pf::JsonValue Noted(const std::string& path) {
        auto request = Tolvane::Http::HttpRequestFactory::Get(server->url("/_dev/requests"));
        EXPECT_TRUE(StepUntil([&] { return Tolvane::Http::HttpRequestStatesExtensions::IsFinal(request->State()); }));
        // A request that ended without text counts as an empty list, so the caller gets an empty
        // value back and not a parse error.
        const pf::JsonValue all = pf::JsonValue::Parse(request->ResponseText().value_or("[]"));
        pf::JsonValue found;
        // There is no break, so a later entry replaces an earlier one. The type is checked before
        // AsString because an entry might have no path text.
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) found = all.At(i);
        return found;
    }
};

TEST_F(UserApiDevServerTest, TheDeviceSignInSendsTheMachineAndGetsTheAccountAndSession) {
    // The guest check is answered without any session, as nothing has signed in yet.
    const auto [guestError, guest] = Run<UserApi::IsGuestResult>(UserApi::IsGuest("ENC-8003"));
    ASSERT_FALSE(guestError);
    ASSERT_TRUE(guest);
    EXPECT_TRUE(guest->isGuest);
    EXPECT_EQ(guest->userIdentity.userNum, 8003);

    const auto [error, login] = Run<UserApi::LoginResult>(UserApi::login("ENC-8003"));
    ASSERT_FALSE(error);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->user.userNum, 8003);
    EXPECT_EQ(login->user.nickname, "dev");
    EXPECT_EQ(login->encryptedUserNum, "ENC-8003");
    EXPECT_EQ(login->session.shardNum, 8003);
    EXPECT_EQ(login->session.sessionKey, "session-8003");
    EXPECT_FALSE(login->serverCheck);
    const pf::JsonValue sent = Noted("/login").Get("body");
    // The device identifier is not passed to login, which takes only the user number; the builder
    // adds it to the body itself.
    EXPECT_EQ(sent.Get("machineNum").AsString(), pf::SystemInfo::DeviceUniqueIdentifier());
    EXPECT_EQ(sent.Get("encryptedUserNum").AsString(), "ENC-8003");

    // An account the server does not know: the error handler takes its code
    // over, forgets the stored user number and leads back to the start scene.
    bool answered = false;
    RequestDelegate::request<UserApi::LoginResult>(
        UserApi::login("not-a-player"), false,
        [&](std::optional<RequestDelegateError>, std::optional<UserApi::LoginResult>) { answered = true; });
    // The callback is expected to stay silent, so the wait watches for the handler's box. The
    // requests before this one succeeded, so the box can only be from the refused login.
    ASSERT_TRUE(StepUntil([&] { return ApiErrorHandler::LastBox().has_value(); }));
    Settle();
    EXPECT_FALSE(answered);
    EXPECT_EQ(ApiErrorHandler::LastBox()->code, 9063);
    EXPECT_EQ(ApiErrorHandler::LastBox()->action, ErrorAction::NONE);
}

TEST_F(UserApiDevServerTest, TheLobbysRequestsNeedTheSessionOfALogIn) {
    bool answered = false;
    // Sent before SignIn on purpose: the refusal must end in the handler with the login action,
    // not in the callback.
    RequestDelegate::request<UserApi::EventListResult>(
        UserApi::EventList(), false,
        [&](std::optional<RequestDelegateError>, std::optional<UserApi::EventListResult>) { answered = true; });
    ASSERT_TRUE(StepUntil([&] { return ApiErrorHandler::LastBox().has_value(); }));
    Settle();
    EXPECT_FALSE(answered);
    EXPECT_EQ(ApiErrorHandler::LastBox()->action, ErrorAction::LOGIN);

    // The box of the refusal would otherwise remain and fail the last check, which wants none
    // after the signed-in request.
    ApiErrorHandler::ResetForTests();
    SignIn();
    const auto [error, events] = Run<UserApi::EventListResult>(UserApi::EventList());
    EXPECT_FALSE(error);
    EXPECT_TRUE(events);
    EXPECT_FALSE(ApiErrorHandler::LastBox().has_value());
}

TEST_F(UserApiDevServerTest, TheLobbysFirstRequestsDecodeTheirReplies) {
    SignIn();
    const auto [e1, potentials] = Run<UserApi::PotentialSkillListResult>(UserApi::GetPotentialSkillList(8003));
    ASSERT_FALSE(e1);
    ASSERT_EQ(potentials->list.size(), 2u);
    EXPECT_EQ(potentials->list[0].remainTime, 3600000);
    ASSERT_EQ(potentials->perkList.size(), 1u);
    EXPECT_EQ(potentials->perkList[0].userNum, 8003);

    const auto [e2, time] = Run<UserApi::FreeVpRouletteTimeResult>(UserApi::FreeVpRouletteTime());
    ASSERT_FALSE(e2);
    // The draw's remaining time is in seconds: 3600 is the hour a new player waits after the first
    // look.
    EXPECT_EQ(time->remainTime, 3600);

    const auto [e3, events] = Run<UserApi::EventListResult>(UserApi::EventList());
    ASSERT_FALSE(e3);
    // The records are optional, so their presence is asserted before the size is read through
    // them.
    ASSERT_TRUE(events->attendanceEventRecords);
    EXPECT_EQ(events->attendanceEventRecords->size(), 2u);

    const auto [e4, counts] = Run<UserApi::CharacterPlayCountResult>(UserApi::characterPlayCount());
    ASSERT_FALSE(e4);
    ASSERT_TRUE(counts->characterPlayCount);
    // The counts stay a JSON object keyed by text, so the character number 7 is looked up as "7".
    EXPECT_EQ(counts->characterPlayCount->Get("7").AsInt64(), 12);

    // A new player's free draw comes due an hour after the first look: due now.
    dwtest::DevControl(*server, "/_dev/freeDraw/scenario", R"({"userNum": 8003, "remainTime": 0})");
    const auto [e5, draw] = Run<UserApi::FreeVpRouletteResult>(UserApi::freeVpRoulette());
    ASSERT_FALSE(e5);
    ASSERT_EQ(draw->ProvideResult.results.size(), 1u);
    EXPECT_EQ(draw->ProvideResult.results[0].invenGoods->goodsType(), GoodsType::TICKET);
}

TEST_F(UserApiDevServerTest, TheSettingsChangeSendsTheEightSettings) {
    SignIn();
    User user;
    // Just two fields are set, the others keep their defaults. The body still has eight entries,
    // so the whole set of settings travels and not only the changed ones.
    user.receivePushMsg = false;
    user.watchword = "hello";
    const auto [error, reply] = Run<UserApi::ModifyResult>(UserApi::modify(8003, UserModifyModel(user)));
    ASSERT_FALSE(error);
    EXPECT_EQ(reply->user.watchword, "hello");
    EXPECT_FALSE(reply->user.receivePushMsg);
    // Run has already returned the reply, so the request is in the server's list by the time it is
    // looked up.
    EXPECT_EQ(Noted("/users/8003").Get("body").Size(), 8u);
}

} // namespace
