// The battle socket's envelopes, the request record's states, the failed
// reply's error, the redaction of log texts and the server clock's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "battle/connection/client/IngameTimeSync.h"
#include "battle/connection/records/BattleActionErrorType.h"
#include "battle/connection/messages/IngameException.h"
#include "battle/connection/messages/IngameRequest.h"
#include "battle/connection/messages/WebSocketLogText.h"
#include "battle/connection/messages/WebSocketMessage.h"
#include "battle/connection/messages/WebSocketRequest.h"
#include "data/model/ActionResults.h"
#include "data/records/IngameServerInfo.h"
#include "net/api/IngameApi.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Gzip.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/CapturedLog.h"

namespace {

using Duskwarden::Model::ActionResult;

// Matches any part of a captured line, so callers need not know a prefix. The texts are held in a
// local because both iterators must come from the same list.
bool HasLine(const dw::test::CapturedLog& log, const std::string& part) {
    const auto lines = log.Texts();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Wraps a decoded reply in the shared pointer a request takes as its response. Text that is not
// valid JSON throws here, before any request sees it.
std::shared_ptr<WebSocketMessage> Reply(std::string_view text) {
    return std::make_shared<WebSocketMessage>(WebSocketMessage::Decode(text));
}

// ---- WebSocketRequest ---------------------------------------------------------

TEST(WebSocketRequestTest, WritesTheEnvelopeKeysInOrderAndNoParametersAsAnEmptyObject) {
    // Compared as exact text, so the order of the keys counts too. A null value and an empty list
    // both become an empty object, never null or an empty array.
    EXPECT_EQ(WebSocketRequest("ping", 7, 1234, pf::JsonValue()).ToJson(),
              R"({"mtd":"ping","rid":7,"tme":1234,"prm":{}})");
    EXPECT_EQ(WebSocketRequest("search", 1, 0, std::vector<pf::JsonValue>{}).ToJson(),
              R"({"mtd":"search","rid":1,"tme":0,"prm":{}})");
}

TEST(WebSocketRequestTest, AlternatingNamesAndValuesMakeTheTable) {
    const WebSocketRequest request("x", 1, 0, std::vector<pf::JsonValue>{"a", 1, "b", "two", "a", true, "last"});
    // A name given twice holds its values in order; a trailing name gets null.
    EXPECT_EQ(request.param.Dump(), R"({"a":[1,true],"b":"two","last":null})");
    // The first element stands where a name belongs, and 5 is not a string.
    EXPECT_THROW(WebSocketRequest("x", 1, 0, std::vector<pf::JsonValue>{5, 1}), pf::ArgumentNullException);
}

// ---- WebSocketMessage ---------------------------------------------------------

TEST(WebSocketMessageTest, ANotificationIsAMessageWithAMethodName) {
    // The method name alone decides: an empty, null or absent name makes the message a reply,
    // whatever its other fields hold.
    struct Case {
        const char* text;
        bool notification;
    };
    const Case cases[] = {
        {R"({"mtd":"dead","tme":5,"prm":{}})", true},
        {R"({"mtd":"","rid":3,"cod":200})", false},
        {R"({"mtd":null,"rid":3,"cod":200})", false},
        {R"({"rid":3,"cod":200})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebSocketMessage::Decode(c.text).IsNotification(), c.notification);
    }
}

TEST(WebSocketMessageTest, DecodesLenientlyAndKeepsTheText) {
    // The "extra" key has no field of its own and is passed over, yet it survives in the kept
    // text.
    const std::string text = R"({"rid":9,"tme":77,"msg":"why","extra":{"deep":[1]}})";
    const WebSocketMessage message = WebSocketMessage::Decode(text);
    EXPECT_EQ(message.id, 9);
    EXPECT_EQ(message.time, 77);
    EXPECT_EQ(message.code, 0); // no "cod": a failure
    EXPECT_EQ(message.msg, "why");
    EXPECT_EQ(message.json, text);
    EXPECT_THROW(WebSocketMessage::Decode("not json"), pf::JsonException);
    // Lenient about missing and unknown keys, but not about a known key of the wrong type.
    EXPECT_THROW(WebSocketMessage::Decode(R"({"rid":"nine"})"), pf::JsonException);
}

TEST(WebSocketMessageTest, InflatesGzipUpToTheCap) {
    const std::string text(1000, 'x');
    const auto packed = pf::Gzip::Compress(text);
    const std::string frame(packed.begin(), packed.end());
    // The cap applies to the inflated size and is inclusive: 1000 bytes pass a cap of 1000 and
    // fail one of 999.
    EXPECT_EQ(WebSocketMessage::Inflate(frame, 1000), text);
    EXPECT_THROW(WebSocketMessage::Inflate(frame, 999), pf::InvalidDataException);
    EXPECT_THROW(WebSocketMessage::Inflate("plain text", 1000), pf::InvalidDataException);
    // A gzip stream ends with a four-byte checksum and a four-byte length. Cutting the last four
    // leaves the packed data whole, and the frame is still refused as incomplete.
    EXPECT_THROW(WebSocketMessage::Inflate(frame.substr(0, frame.size() - 4), 1000), pf::InvalidDataException);
}

TEST(IngameServerInfoTest, TheRoomsAddressArrivesUnderItsShortKeys) {
    // The short keys "a", "t" and "rk" fill the address, the seat key and the room key. The
    // unknown "x" is ignored.
    const auto reply = pf::FromJson<IngameApi::IngameRequestResult>(
        R"({"isChatRestricted":true,"ingameServerInfo":{"a":"ws://battle:7000","t":"seat","rk":"room","x":1}})");
    EXPECT_TRUE(reply.isChatRestricted);
    EXPECT_EQ(reply.ingameServerInfo.address, "ws://battle:7000");
    EXPECT_EQ(reply.ingameServerInfo.battleSeatKey, "seat");
    EXPECT_EQ(reply.ingameServerInfo.roomKey, "room");
}

// ---- IngameRequest ------------------------------------------------------------

class IngameRequestTest : public ::testing::Test {
protected:
    // Each call gives a fresh, unsent request with id 4, the id the replies below carry.
    IngameRequest Make() { return IngameRequest(WebSocketRequest("useFieldSkill", 4, 0, pf::JsonValue()), nullptr); }

    dw::test::CapturedLog log;
};

TEST_F(IngameRequestTest, MovesForwardOnlyAndAFinalStateStays) {
    IngameRequest request = Make();
    EXPECT_EQ(request.RequestId(), 4);
    EXPECT_EQ(request.RequestMethod(), "useFieldSkill");
    EXPECT_EQ(request.State(), IngameRequestStates::Unsent);
    EXPECT_TRUE(request.KeepWaiting());

    const pf::DateTime sent = pf::DateTime::UtcNow().AddSeconds(1);
    request.SetRequestTime(sent);
    EXPECT_EQ(request.State(), IngameRequestStates::Sent);
    // A later time is offered and must leave the first one in place, since the request has left
    // the Unsent state.
    request.SetRequestTime(sent.AddSeconds(5)); // only while Unsent
    EXPECT_EQ(request.RequestTime(), sent);

    request.SetResponse(Reply(R"({"rid":4,"cod":4008,"msg":"full"})"));
    EXPECT_EQ(request.State(), IngameRequestStates::Error);
    EXPECT_FALSE(request.KeepWaiting());
    // A success and a timeout both arrive after the failure. The state, the code 4008 and the
    // message "full" must all remain those of the first reply, so a late answer cannot revive a
    // finished request.
    request.SetResponse(Reply(R"({"rid":4,"cod":200})"));
    request.SetException(std::make_exception_ptr(pf::TimeoutException("late")));
    EXPECT_EQ(request.State(), IngameRequestStates::Error);
    EXPECT_EQ(request.Response()->code, 4008);
    EXPECT_EQ(request.ExceptionMessage(), "full");
}

TEST_F(IngameRequestTest, AFailedReplyCarriesItsCodeAndLogsItsName) {
    struct Case {
        std::int32_t code;
        const char* logged;
    };
    // A code known to the error enum is logged by its name; 4041 has no name there, so the number
    // is printed in its place.
    const Case cases[] = {{4008, "[ERROR] 4008 || INVENTORY_IS_FULL"}, {4041, "[ERROR] 4041 || 4041"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Clears the lines of the case before, so each case has to produce its own.
        log.Clear();
        IngameRequest request = Make();
        request.SetResponse(Reply(R"({"rid":4,"cod":)" + std::to_string(c.code) + R"(,"msg":"m"})"));
        ASSERT_EQ(request.State(), IngameRequestStates::Error);
        try {
            // The failure is stored as an exception pointer; rethrowing it is the way to reach its
            // type and fields.
            std::rethrow_exception(request.Exception());
        } catch (const IngameException& error) {
            EXPECT_EQ(error.Code, c.code);
            // The cast keeps a code the enum does not list, so 4041 comes back as 4041.
            EXPECT_EQ(static_cast<std::int32_t>(error.ErrorType), c.code);
            EXPECT_STREQ(error.what(), "m");
        }
        EXPECT_TRUE(HasLine(log, c.logged));
    }
    IngameRequest request = Make();
    // Without a message the code alone still gives the error type.
    request.SetResponse(Reply(R"({"rid":4,"cod":4008})"));
    try {
        std::rethrow_exception(request.Exception());
    } catch (const IngameException& error) {
        EXPECT_EQ(error.ErrorType, BattleActionErrorType::INVENTORY_IS_FULL);
    }
}

TEST_F(IngameRequestTest, EachWayOfFailingEndsInItsState) {
    IngameRequest noReply = Make();
    // A null reply is a failure with a message of its own, not a request that goes on waiting.
    noReply.SetResponse(nullptr);
    EXPECT_EQ(noReply.State(), IngameRequestStates::Error);
    EXPECT_EQ(noReply.ExceptionMessage(), "Null response");

    IngameRequest timedOut = Make();
    timedOut.SetRequestTime(pf::DateTime::UtcNow());
    // The type of the exception chooses the final state: a timeout ends in TimedOut, the plain
    // exception below in Error.
    timedOut.SetException(std::make_exception_ptr(pf::TimeoutException("slow")));
    EXPECT_EQ(timedOut.State(), IngameRequestStates::TimedOut);

    IngameRequest closed = Make();
    closed.SetException(std::make_exception_ptr(pf::Exception("WebSocket is not open")));
    EXPECT_EQ(closed.State(), IngameRequestStates::Error); // refused before sending: straight from Unsent
}

TEST_F(IngameRequestTest, TheResultDecodesFromTheKeptText) {
    IngameRequest withResult = Make();
    // An empty object still counts as a result, so the decoded pointer is not null.
    withResult.SetResponse(Reply(R"({"rid":4,"cod":200,"rst":{}})"));
    EXPECT_EQ(withResult.State(), IngameRequestStates::Done);
    EXPECT_NE(withResult.Result<ActionResult>(), nullptr);

    IngameRequest withoutResult = Make();
    // Success without "rst" is still Done; a null result then means that nothing was sent back,
    // not that the request failed.
    withoutResult.SetResponse(Reply(R"({"rid":4,"cod":200})"));
    EXPECT_EQ(withoutResult.State(), IngameRequestStates::Done);
    EXPECT_EQ(withoutResult.Result<ActionResult>(), nullptr);

    IngameRequest badResult = Make();
    // A list cannot be read as this record. The decoding error is logged and gives null instead of
    // being thrown, and the state stays Done because the reply itself succeeded.
    badResult.SetResponse(Reply(R"({"rid":4,"cod":200,"rst":[1,2]})"));
    EXPECT_EQ(badResult.Result<ActionResult>(), nullptr);
    EXPECT_EQ(badResult.State(), IngameRequestStates::Done);
    EXPECT_TRUE(HasLine(log, "[IgnameReqest] e = "));
}

TEST_F(IngameRequestTest, ElapsedFollowsTheWallClock) {
    // Time moves only when the test advances it, so the elapsed time is exactly 40 ms and can be
    // compared tick by tick.
    pf::ManualWallClock clock(pf::WallClock::SystemUtcNowTicks());
    IngameRequest request = Make();
    request.SetRequestTime(pf::DateTime::UtcNow());
    clock.Advance(pf::TimeSpan::FromMilliseconds(40));
    EXPECT_EQ(request.Elasped().Ticks(), pf::TimeSpan::FromMilliseconds(40).Ticks());
    // A request serves for one exchange and cannot be wound back for another.
    EXPECT_THROW(request.Reset(), pf::NotSupportedException);
}

// ---- WebSocketLogText ---------------------------------------------------------

TEST(WebSocketLogTextTest, HidesTheSeatAndRoomSecretsAtAnyDepth) {
    // The secrets sit directly in the parameters, in a nested object and in an object inside a
    // list, so the redaction has to walk down through both objects and arrays.
    const std::string text =
        R"({"mtd":"createOpenRoom","prm":{"battleSeatKey":"S3AT","openRoomInfo":{"rky":"R00M","pwd":"PA55","ttl":"t"},)"
        R"("list":[{"roomKey":"K3Y"}],"userNum":5}})";
    const std::string shown = WebSocketLogText::Redacted(text);
    for (const char* secret : {"S3AT", "R00M", "PA55", "K3Y"})
        EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
    // Neighbouring fields must stay readable, or the log line would lose its use.
    EXPECT_NE(shown.find(R"("ttl":"t")"), std::string::npos);
    EXPECT_NE(shown.find(R"("userNum":5)"), std::string::npos);
    // Keys cannot be found in text that is not JSON, so none of it is shown, only its length: 13
    // characters of name, the equals sign and 4 of value make 18.
    EXPECT_EQ(WebSocketLogText::Redacted("battleSeatKey=S3AT"), "(not JSON, 18 bytes)");
}

// ---- IngameTimeSync -----------------------------------------------------------

class IngameTimeSyncTest : public ::testing::Test {
protected:
    // Declared before the start time, because members are initialised in this order and the device
    // time has to be read from the held clock.
    pf::ManualWallClock clock{pf::WallClock::SystemUtcNowTicks()};
    IngameTimeSync sync;
    const std::int64_t start = IngameTimeSync::DeviceTime();
};

TEST_F(IngameTimeSyncTest, TheOffsetComesFromTheFastestExchange) {
    // One exchange: how long it took, how far the server's stamp is ahead of the device, and the
    // offset and shortest round trip expected afterwards, all in milliseconds.
    struct Exchange {
        std::int64_t roundTrip, serverAhead, delta, minRtt;
    };
    // 40 ms sets it, 25 ms sets it again, 60 ms leaves it.
    const Exchange exchanges[] = {{40, 1000, 1020, 40}, {25, 1100, 1112, 25}, {60, 900, 1112, 25}};
    for (const Exchange& e : exchanges) {
        SCOPED_TRACE(e.roundTrip);
        // The offset is the server's lead plus half the round trip: 1000 + 20 gives 1020, then
        // 1100 + 12 gives 1112, as half of 25 drops its fraction. The 60 ms exchange is slower
        // than the best so far and changes nothing.
        sync.Update(IngameTimeSync::DeviceTime() + e.serverAhead, e.roundTrip);
        EXPECT_EQ(sync.delta, e.delta);
        EXPECT_EQ(sync.MinRtt(), e.minRtt);
    }
    // As a plain number -4 is below the best of 25, so a bare minimum would have accepted it.
    sync.Update(IngameTimeSync::DeviceTime(), -4); // a clock that went back measures nothing
    EXPECT_EQ(sync.delta, 1112);
}

TEST_F(IngameTimeSyncTest, AStampAheadOfTheEstimateMovesItForward) {
    sync.delta = 100;
    // The estimate stands at start + 100 and the stamp is 500 beyond it. The delay is estimate
    // minus stamp, -500, and the offset grows by the same 500 to 600.
    sync.Adjust(start + 100 + 500);
    EXPECT_EQ(sync.delay, -500);
    EXPECT_EQ(sync.delta, 600);
    EXPECT_EQ(sync.PosixTime(), start + 600);
    // The estimate is now start + 600, so this stamp is 400 behind. A late message is recorded as
    // delay and does not pull the server time back.
    sync.Adjust(start + 200); // behind: only the delay
    EXPECT_EQ(sync.delay, 400);
    EXPECT_EQ(sync.delta, 600);
}

TEST_F(IngameTimeSyncTest, AStampThatIsNotATimeMovesNothing) {
    const auto max = std::numeric_limits<std::int64_t>::max();
    // The limit itself is still a valid stamp. Being far ahead it moves the offset, which is why
    // the offset is put back to 0 before the refusals are tested.
    EXPECT_TRUE(sync.Adjust(IngameTimeSync::MaxStamp));
    sync.delta = 0;
    EXPECT_FALSE(sync.Adjust(IngameTimeSync::MaxStamp + 1));
    EXPECT_FALSE(sync.Adjust(-1));
    EXPECT_FALSE(sync.Adjust(std::numeric_limits<std::int64_t>::min()));
    // A good round trip does not rescue a stamp outside the range: both calls must leave the
    // offset and the best round trip alone.
    sync.Update(max, 10);
    sync.Update(-5, 10);
    EXPECT_EQ(sync.delta, 0);
    // The largest value means no exchange has been accepted yet; any real round trip is shorter
    // and will replace it.
    EXPECT_EQ(sync.MinRtt(), max);
}

} // namespace
