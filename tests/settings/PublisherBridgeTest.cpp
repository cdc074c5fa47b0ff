// The publisher plugin bridge over the Java bridge's stand-in, with the
// plugin played by handlers of its helper class: results answered from the
// plugin's own thread and out of order reach their own requests on the main
// thread, a throwing or missing plugin call fails its request with a log
// line that carries none of the request's data, and the arguments reach
// the plugin in the shapes it reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Engine.h"
#include "platform/lib/Exceptions.h"
#include "settings/bridges/QJSDKHelper.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"

namespace {

using pf::android::AndroidJavaObject;
using pf::android::Bridge;
using pf::android::JavaCall;
using pf::android::JavaValue;

// One record for both callback forms. A numeric code is stored as its decimal text, so results
// with a number and results with a name can be compared the same way. The thread is kept because
// where a result arrives is part of what is tested.
struct PublisherResult {
    std::string request; // the code's number or name
    int result = -1;
    std::string data;
    std::thread::id thread;
};

class RecordingReceiver final : public IQJSDKCallback {
public:
    // Called for requests that have a number: code 1 is stored as "1".
    void onQJSDKResult(int request, int result, const std::string& data) override {
        results.push_back({std::to_string(request), result, data, std::this_thread::get_id()});
    }
    void onQJSDKResult(const std::string& request, int result, const std::string& data) override {
        results.push_back({request, result, data, std::this_thread::get_id()});
    }
    std::vector<PublisherResult> results;
};

// The plugin: keeps what each call received, and the proxy it was handed.
class PublisherPluginDouble {
public:
    void Answer(const std::string& method) {
        // Registers a handler that records the call and returns an empty value. It sends no
        // result; a test does that later through the recorded proxy, which is how it controls the
        // order and the thread of the answers. The handler captures `this`, so the double has to
        // outlive the registration.
        Bridge::RegisterStatic(QJSDKHelper::HELPER_CLASS, method, [this, method](JavaCall& call) {
            // Calls can be recorded on one thread while the plugin's thread looks up a proxy, so
            // both go through the mutex.
            std::lock_guard lock(mutex);
            calls.push_back({method, call.args});
            return JavaValue();
        });
    }
    void Throw(const std::string& method) {
        // The call is refused without being recorded. Registering a method again replaces its
        // handler, which the query checks rely on.
        Bridge::RegisterStatic(QJSDKHelper::HELPER_CLASS, method, [](JavaCall&) -> JavaValue {
            throw pf::android::AndroidJavaException("plugin refused the call");
        });
    }
    // The proxy of the n-th call of `method`.
    AndroidJavaObject Proxy(const std::string& method, int n = 0) {
        std::lock_guard lock(mutex);
        // The count goes down only on a matching name, because && evaluates the name first. With n
        // = 1 the first match is passed over and the second returned. The proxy is taken from the
        // end of the arguments, so this suits only methods that were given a receiver.
        for (const auto& c : calls)
            if (c.first == method && n-- == 0) return AndroidJavaObject::Wrap(c.second.back().AsObject());
        // No such call was recorded: the result is an empty object.
        return {};
    }
    std::vector<std::pair<std::string, pf::android::JavaArgs>> calls;
    std::mutex mutex;
};

class PublisherBridgeTest : public ::testing::Test {
protected:
    PublisherBridgeTest() {
        dwtest::StartInEmptyScene();
        Bridge::Reset();
        // Gives the bridge an activity to post calls to. One test turns this off again to see a
        // request fail without it.
        Bridge::SetDeviceMode(true);
    }
    // A destructor's body runs before the members are destroyed, so the bridge is reset while
    // `plugin`, which the handlers point to, still exists.
    ~PublisherBridgeTest() override { Bridge::Reset(); }
    // A request needs one frame for its call to reach the plugin and another for the result to
    // reach the receiver.
    void Frame() { pf::Engine::Require().Step(1.f / 60); }
    bool Logged(const std::string& fragment) const {
        const auto lines = log.Texts();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    dw::test::CapturedLog log; // holds the engine
    PublisherPluginDouble plugin;
};

TEST_F(PublisherBridgeTest, ResultsOutOfOrderFromThePluginsThreadReachTheirOwnRequests) {
    plugin.Answer("login");
    plugin.Answer("share");
    // Two receivers, so that a result delivered to the wrong request shows up as an extra entry in
    // one and a missing entry in the other.
    auto first = std::make_shared<RecordingReceiver>();
    auto second = std::make_shared<RecordingReceiver>();
    QJSDKHelper::login(first);
    QJSDKHelper::share(QJSDKShareContent{}, second);
    EXPECT_TRUE(plugin.calls.empty()) << "the calls wait for the UI thread";
    Frame();
    ASSERT_EQ(plugin.calls.size(), 2u);

    // The later request is answered first, then the earlier one, and the
    // login's proxy once more (the plugin may report again).
    std::thread pluginThread([&] {
        plugin.Proxy("share").Call("onQJSDKResult", QJSDKConst::REQ_SHARE, QJSDKConst::RET_OK, "shared");
        plugin.Proxy("login").Call("onQJSDKResult", QJSDKConst::REQ_LOGIN, QJSDKConst::RET_OK, "account");
        // Uses the form with a name instead of a number, and null data, which must arrive as an
        // empty string.
        plugin.Proxy("login").Call("onQJSDKResult", "realName", QJSDKConst::RET_FAIL, nullptr);
    });
    // Joining first means that all three results have been handed over before the check, so the
    // empty receivers show that the results are waiting for a frame and not that they are late.
    pluginThread.join();
    EXPECT_TRUE(first->results.empty() && second->results.empty()) << "results run on the main thread's frame";
    Frame();

    ASSERT_EQ(first->results.size(), 2u);
    EXPECT_EQ(first->results[0].request, "1");
    // The login's two results keep their order among themselves, although the share was answered
    // before both.
    EXPECT_EQ(first->results[0].data, "account");
    EXPECT_EQ(first->results[1].request, "realName");
    EXPECT_EQ(first->results[1].result, QJSDKConst::RET_FAIL);
    EXPECT_EQ(first->results[1].data, "");
    ASSERT_EQ(second->results.size(), 1u);
    EXPECT_EQ(second->results[0].request, "5");
    EXPECT_EQ(second->results[0].data, "shared");
    // The results were sent from `pluginThread`, so this thread's id shows that they were moved
    // over and not passed straight through.
    for (const auto& r : first->results) EXPECT_EQ(r.thread, std::this_thread::get_id());
    EXPECT_EQ(second->results[0].thread, std::this_thread::get_id());
}

TEST_F(PublisherBridgeTest, AFailingPluginCallFailsItsRequestWithALogLineAndNoData) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the row lambdas capture nothing; each hands
        // the receiver to one request.
        void (*request)(QJSDKCallbackPtr);
        const char* method;
        bool registered; // false: the plugin lacks the method
        const char* code;
    };
    // The three rows cover a handler that throws, a method that was not registered, and a request
    // that has no number and therefore reports its method name as the code.
    const Case cases[] = {
        {"a throwing call", [](QJSDKCallbackPtr r) { QJSDKHelper::login(r); }, "login", true, "1"},
        {"a missing method", [](QJSDKCallbackPtr r) { QJSDKHelper::bindPhone("13800000000", r); }, "bindPhone",
         false, "103"},
        {"a request without a code",
         [](QJSDKCallbackPtr r) { QJSDKHelper::gameInviteBestowal(QJStringMap{{"friend", "13800000000"}}, r); },
         "gameInviteBestowal", true, "gameInviteBestowal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.registered) plugin.Throw(c.method);
        // Emptied for each row, so the failure line must come from this row's request.
        log.Clear();
        auto receiver = std::make_shared<RecordingReceiver>();
        c.request(receiver);
        Frame();
        // The first frame makes the call and lets it fail; the second brings the failure to the
        // receiver.
        Frame();
        ASSERT_EQ(receiver->results.size(), 1u);
        EXPECT_EQ(receiver->results[0].request, c.code);
        EXPECT_EQ(receiver->results[0].result, QJSDKConst::RET_FAIL);
        EXPECT_TRUE(Logged(std::string("[QJSDKHelper] ") + c.method + " failed"));
        // Two of the rows pass this number as an argument, one directly and one inside a map, so
        // both ways into a log line are covered.
        EXPECT_FALSE(Logged("13800000000")) << "the request's data stays out of the log";
    }

    // Without an activity to post to, the request fails the same way.
    Bridge::SetDeviceMode(false);
    // The method is registered here, so the failure can only come from the missing activity. The
    // empty call list confirms that the plugin was not reached.
    plugin.Answer("logout");
    auto receiver = std::make_shared<RecordingReceiver>();
    QJSDKHelper::logout(receiver);
    Frame();
    ASSERT_EQ(receiver->results.size(), 1u);
    EXPECT_EQ(receiver->results[0].request, "4");
    EXPECT_TRUE(plugin.calls.empty());

    // query answers at once; a failing one answers "".
    Bridge::RegisterStatic(QJSDKHelper::HELPER_CLASS, "query", [](JavaCall& call) {
        // The answer depends on the key, so "true" also proves that the key arrived as the first
        // argument.
        return JavaValue(call.args.at(0).AsString() == "qj_channelId" ? "true" : "");
    });
    EXPECT_EQ(QJSDKHelper::query("qj_channelId"), "true");
    plugin.Throw("query");
    // query has no receiver to report to, so the exception has to end inside it and become an
    // empty answer.
    EXPECT_EQ(QJSDKHelper::query("imei"), "");
}

TEST_F(PublisherBridgeTest, ArgumentsReachThePluginInTheShapesItReads) {
    for (const char* m : {"track", "log", "share", "requireChannelId", "setUid", "playAd", "setGameUserInfo"})
        plugin.Answer(m);
    QJSDKHelper::track("empty", QJStringMap{});
    QJSDKHelper::track("none", std::nullopt);
    // "b" is put before "a" so that the check further down can tell insertion order from sorted
    // order.
    QJSDKHelper::log("event-id", QJParam::Builder().put("b", "2").put("a", "1").toDictionary());
    QJSDKShareContent content;
    content.desc = "Description 1";
    content.image = "/storage/emulated/0/Download/image.jpg";
    QJSDKHelper::share(content, std::make_shared<RecordingReceiver>());
    QJSDKHelper::getChannelId(std::make_shared<RecordingReceiver>());
    // The name differs on the plugin's side: this call has to arrive as setUid, and an empty id
    // still has to be sent.
    QJSDKHelper::setTrackUserId("");
    QJSDKHelper::playAd(QJParam::Builder().put("uid", "123456").put("adType", "1").toDictionary(),
                        std::make_shared<RecordingReceiver>());
    // The level goes in as a number and is expected in the JSON as the string "1".
    QJSDKHelper::setGameUserInfo("CREATE_ROLE", QJJsonParam::Builder().put("areaId", "100").put("roleLevel", 1).toJson());
    Frame();

    std::map<std::string, pf::android::JavaArgs> byCall;
    // The first argument becomes part of the key, in quotes for a string: track("empty", ...) is
    // filed under track:"empty". Two calls of one method therefore stay apart.
    for (const auto& [method, args] : plugin.calls) byCall[method + (args.empty() ? "" : ":" + args[0].ToString())] = args;
    // Keeps the order in which the bridge lists the entries, so comparing with a vector checks the
    // order as well as the content.
    const auto entries = [](const JavaValue& map) {
        std::vector<std::string> out;
        for (const auto& [k, v] : Bridge::HashMapEntries(map.AsObject())) out.push_back(k.AsString() + "=" + v.AsString());
        return out;
    };
    // A fatal check, because operator[] on a missing key would insert empty arguments and the [1]
    // below would then read past their end.
    ASSERT_EQ(byCall.count("track:\"empty\""), 1u);
    EXPECT_FALSE(byCall["track:\"empty\""][1].IsNull());
    EXPECT_TRUE(entries(byCall["track:\"empty\""][1]).empty()) << "an empty map stays a map";
    EXPECT_TRUE(byCall["track:\"none\""][1].IsNull()) << "no map is null";

    // Searched by method name, since the first argument of this call is a map and would make an
    // awkward key.
    const auto logged = std::find_if(plugin.calls.begin(), plugin.calls.end(), [](auto& c) { return c.first == "log"; });
    ASSERT_NE(logged, plugin.calls.end());
    ASSERT_EQ(logged->second.size(), 1u) << "the event id is not passed";
    EXPECT_EQ(entries(logged->second[0]), (std::vector<std::string>{"b=2", "a=1"}));

    const auto shared = std::find_if(plugin.calls.begin(), plugin.calls.end(), [](auto& c) { return c.first == "share"; });
    ASSERT_NE(shared, plugin.calls.end());
    // Only desc and image were set. The text and the remaining fields left unset do not appear,
    // while platform and type are written as "0".
    EXPECT_EQ(shared->second[0].AsString(),
              R"({"desc":"Description 1","image":"/storage/emulated/0/Download/image.jpg","platform":"0","type":"0"})");
    EXPECT_EQ(shared->second.size(), 2u) << "content, then the proxy";

    const auto ad = std::find_if(plugin.calls.begin(), plugin.calls.end(), [](auto& c) { return c.first == "playAd"; });
    ASSERT_NE(ad, plugin.calls.end());
    EXPECT_EQ(entries(ad->second[0]), (std::vector<std::string>{"uid=123456", "adType=1"}));
    EXPECT_EQ(std::count_if(plugin.calls.begin(), plugin.calls.end(),
                            [](auto& c) { return c.first == "requireChannelId"; }),
              1) << "the channel id is asked as requireChannelId";
    EXPECT_EQ(byCall.count("setUid:\"\""), 1u);
    EXPECT_EQ(byCall["setGameUserInfo:\"CREATE_ROLE\""][1].AsString(), R"({"areaId":"100","roleLevel":"1"})");
}

TEST_F(PublisherBridgeTest, TheBuildersKeepTheirOwnEntries) {
    // A builder with no elements gives an empty string and not "[]".
    EXPECT_EQ(QJArrayParam::Builder().toJson(), "");
    EXPECT_EQ(QJArrayParam::Builder().put("x").put("y \"z\"").toJson(), R"(["x","y \"z\""])");
    // The entries are added in turns: one to the first, one to the second, then another to the
    // first. Entries shared between builders would give both a size of 3 instead of 2 and 1.
    QJParam first = QJParam::Builder().put("a", "1");
    QJParam second = QJParam::Builder().put("b", "2");
    first.put("c", "3");
    EXPECT_EQ(first.toDictionary().size(), 2u) << "another builder does not take this one's entries";
    EXPECT_EQ(second.toDictionary().size(), 1u);
    // A key can be put once; a second put throws and does not overwrite the first value.
    EXPECT_THROW(first.put("a", "again"), pf::ArgumentException);
    QJSDKAdInfo info;
    // An ad info that nobody filled in still writes its type, and nothing else.
    EXPECT_EQ(info.toJson(), R"({"adType":"0"})");
}

} // namespace
