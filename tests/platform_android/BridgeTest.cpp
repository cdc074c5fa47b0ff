#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/Bridge.h"
#include "platform/android/NativeMessages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/TypeRegistry.h"

using namespace pf::android;

namespace {

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() { Bridge::Reset(); }
    ~BridgeTest() override {
        Bridge::Reset();
        pf::SystemInfo::Reset();
    }
    pf::Engine engine;
};

TEST_F(BridgeTest, CallsWithoutHandlerRaiseTheBridgeError) {
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"static", [] { AndroidJavaClass("AN_QuitHelper").CallStatic<AndroidJavaObject>("Instance"); },
         "not available on this platform: AN_QuitHelper.Instance"},
        {"static field", [] { AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT"); },
         "not available on this platform: android.os.Build$VERSION.SDK_INT"},
        {"activity off device",
         [] { AndroidJavaClass("com.unity3d.player.UnityPlayer").GetStatic<AndroidJavaObject>("currentActivity"); },
         "not available on this platform: com.unity3d.player.UnityPlayer.currentActivity"},
        {"constructor", [] { AndroidJavaObject("java.io.File", std::string("/tmp")); },
         "not available on this platform: java.io.File.<init>"},
        {"instance call on a class", [] { AndroidJavaClass("java.lang.System").Call("gc"); },
         "call on a null object: java.lang.System.gc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const AndroidJavaException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(BridgeTest, StaticAndInstanceHandlersAnswerAndAreLogged) {
    Bridge::RegisterStatic("AN_QuitHelper", "Instance", [](JavaCall&) {
        return JavaValue(Bridge::NewInstance("AN_QuitHelper"));
    });
    int exits = 0;
    Bridge::RegisterInstance("AN_QuitHelper", "AN_Exit", [&](JavaCall& call) {
        EXPECT_TRUE(call.self);
        ++exits;
        return JavaValue();
    });
    std::string property;
    Bridge::RegisterStatic("java.lang.System", "setProperty", [&](JavaCall& call) {
        property = call.args.at(0).AsString() + "=" + call.args.at(1).AsString();
        return JavaValue(nullptr);
    });

    AndroidJavaObject helper = AndroidJavaClass("AN_QuitHelper").CallStatic<AndroidJavaObject>("Instance");
    helper.Call("AN_Exit");
    AndroidJavaClass("java.lang.System").CallStatic<std::string>("setProperty", "http.keepAlive", "false");

    EXPECT_EQ(exits, 1);
    EXPECT_EQ(property, "http.keepAlive=false");
    const auto log = Bridge::CallLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].kind, JavaCallKind::Instance);
    EXPECT_EQ(log[1].member, "AN_Exit");
    EXPECT_EQ(log[2].args, (JavaArgs{"http.keepAlive", "false"}));

    helper.Dispose();
    EXPECT_THROW(helper.Call("AN_Exit"), AndroidJavaException);
}

TEST_F(BridgeTest, SignatureHandlerFillsTheSharedByteArray) {
    Bridge::RegisterConstructor("java.io.InputStream", [](JavaCall& call) {
        call.self->native = std::make_shared<std::string>(call.args.at(0).AsString());
    });
    Bridge::RegisterInstance("java.io.InputStream", "read", "([BII)I", [](JavaCall& call) {
        auto text = std::static_pointer_cast<std::string>(call.self->native);
        JavaByteArray buffer = call.args.at(0).AsByteArray();
        const int offset = call.args.at(1).AsInt();
        const int count = std::min<int>(call.args.at(2).AsInt(), static_cast<int>(text->size()));
        if (count == 0) return JavaValue(-1);
        std::memcpy(buffer.Bytes().data() + offset, text->data(), count);
        text->erase(0, count);
        return JavaValue(count);
    });

    AndroidJavaObject stream("java.io.InputStream", "abcdef");
    JavaByteArray buffer(4);
    EXPECT_EQ(stream.CallSig<int>("read", "([BII)I", buffer, 0, 4), 4);
    EXPECT_EQ(std::string(buffer.Bytes().begin(), buffer.Bytes().end()), "abcd");
    EXPECT_EQ(stream.CallSig<int>("read", "([BII)I", buffer, 0, 4), 2);
    EXPECT_EQ(stream.CallSig<int>("read", "([BII)I", buffer, 0, 4), -1);
    // The handler is bound to its signature; another one has no answer.
    EXPECT_THROW(stream.CallSig<int>("read", "()I"), AndroidJavaException);
}

TEST_F(BridgeTest, FieldsStoredPerInstanceAndStatic) {
    Bridge::RegisterField("android.content.pm.PackageInfo", "versionCode", JavaValue(7));
    Bridge::RegisterConstructor("android.content.pm.PackageInfo", [](JavaCall&) {});
    AndroidJavaObject a("android.content.pm.PackageInfo");
    AndroidJavaObject b("android.content.pm.PackageInfo");
    a.Set("versionCode", 12);
    EXPECT_EQ(a.Get<int>("versionCode"), 12);
    EXPECT_EQ(b.Get<int>("versionCode"), 7);

    AndroidJavaClass cls("android.content.pm.PackageInfo");
    cls.SetStatic("versionCode", 9);
    EXPECT_EQ(cls.GetStatic<long long>("versionCode"), 9);
    EXPECT_EQ(b.Get<int>("versionCode"), 9);

    Bridge::RegisterField("Build", "MODEL", JavaField{[](JavaCall&) { return JavaValue("X1"); }, nullptr});
    EXPECT_EQ(AndroidJavaClass("Build").GetStatic<std::string>("MODEL"), "X1");
    EXPECT_THROW(AndroidJavaClass("Build").SetStatic("MODEL", "Y"), AndroidJavaException);
    // Wrong result kind is a clear bridge error, not a crash.
    EXPECT_THROW(AndroidJavaClass("Build").GetStatic<int>("MODEL"), AndroidJavaException);
}

class ResultProxy : public AndroidJavaProxy {
public:
    ResultProxy() : AndroidJavaProxy("com.qjplugin.bridge.QJBridgeHelper$IQJBridgeCallback") {
        using K = JavaKind;
        DefineMethod("onQJSDKResult", {K::Int, K::Int, K::String}, [this](const JavaArgs& a) {
            seen.push_back("int " + a[0].ToString() + " " + a[2].AsString());
            return JavaValue();
        });
        DefineMethod("onQJSDKResult", {K::String, K::Int, K::String}, [this](const JavaArgs& a) {
            seen.push_back("str " + a[0].AsString() + " " + a[2].AsString());
            return JavaValue();
        });
    }
    std::vector<std::string> seen;
};

TEST_F(BridgeTest, ProxyReceivesBothOverloadsThroughJava) {
    auto proxy = std::make_shared<ResultProxy>();
    JavaObjectRef kept;
    Bridge::RegisterStatic("com.qjplugin.bridge.QJBridgeHelper", "init", [&](JavaCall& call) {
        kept = call.args.at(0).AsObject();
        return JavaValue();
    });
    AndroidJavaClass("com.qjplugin.bridge.QJBridgeHelper").CallStatic("init", proxy);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept, proxy->JavaObject());

    // The plugin answering through the Java object it was handed.
    AndroidJavaObject callback = AndroidJavaObject::Wrap(kept);
    callback.Call("onQJSDKResult", 1, 0, "ok");
    callback.Call("onQJSDKResult", "imei", 1, nullptr);
    EXPECT_EQ(proxy->seen, (std::vector<std::string>{"int 1 ok", "str imei "}));
    EXPECT_THROW(callback.Call("onQJSDKResult", 1.5, 0, "x"), AndroidJavaException);
    EXPECT_THROW(callback.Call("other"), AndroidJavaException);
}

TEST_F(BridgeTest, HashMapKeepsPutOrderAndReplaces) {
    AndroidJavaObject map("java.util.HashMap");
    EXPECT_TRUE(map.Call<JavaValue>("put", "b", "1").IsNull());
    map.Call<JavaValue>("put", "a", "2");
    EXPECT_EQ(map.Call<std::string>("put", "b", "3"), "1");
    EXPECT_EQ(map.Call<int>("size"), 2);
    const auto entries = Bridge::HashMapEntries(map.Instance());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first.AsString(), "b");
    EXPECT_EQ(entries[0].second.AsString(), "3");
    EXPECT_EQ(entries[1].first.AsString(), "a");
}

TEST_F(BridgeTest, DeviceModeGivesTheFactsAndRunOnUiThreadWaitsForTheNextFrame) {
    EXPECT_THROW(AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT"), AndroidJavaException);
    Bridge::SetDeviceMode(true);
    pf::SystemInfo::SetSdkLevel(17); // the device stand-in's level is the one the Java side tells
    Bridge::SetDeviceVersionCode(321);
    pf::Application::SetPersistentDataPath("/data/user/files");
    EXPECT_EQ(AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT"), 17);
    EXPECT_EQ(AndroidJavaClass("android.os.Build$VERSION_CODES").GetStatic<int>("FROYO"), 8);

    auto activity = AndroidJavaClass("com.unity3d.player.UnityPlayer").GetStatic<AndroidJavaObject>("currentActivity");
    EXPECT_EQ(activity.Call<AndroidJavaObject>("getFilesDir").Call<std::string>("getCanonicalPath"),
              "/data/user/files");
    auto info = activity.Call<AndroidJavaObject>("getPackageManager")
                    .Call<AndroidJavaObject>("getPackageInfo", activity.Call<std::string>("getPackageName"), 0);
    EXPECT_EQ(info.Get<int>("versionCode"), 321);

    std::vector<int> ran;
    activity.Call("runOnUiThread", AndroidJavaRunnable([&] { ran.push_back(engine.FrameCount()); }));
    std::thread worker([&] {
        // Posting from a Java-side thread is allowed too.
        activity.Call("runOnUiThread", AndroidJavaRunnable([&] { ran.push_back(engine.FrameCount()); }));
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    engine.Step(0.1f);
    EXPECT_EQ(ran.size(), 2u);

    // A registered handler overrides the built-in.
    Bridge::RegisterField("android.os.Build$VERSION", "SDK_INT", JavaValue(33));
    EXPECT_EQ(AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT"), 33);
}

class Receiver : public pf::ScriptBehaviour {
public:
    void AndroidPermissionCallback(const std::string& text) { got.push_back(text); }
    std::vector<std::string> got;
};
class Bystander : public pf::ScriptBehaviour {};

TEST_F(BridgeTest, NativeMessagesReachOnlyComponentsWithTheMethodOnTheNextFrame) {
    pf::TypeRegistry::Register<Receiver, pf::ScriptBehaviour>("Test.Receiver")
        .Method("AndroidPermissionCallback", &Receiver::AndroidPermissionCallback);
    pf::TypeRegistry::Register<Bystander, pf::ScriptBehaviour>("Test.Bystander");
    auto* bridge = pf::SceneObject::Create("AndroidBridge");
    bridge->AddComponent<Bystander>();
    auto* receiver = bridge->AddComponent<Receiver>();
    auto* other = pf::SceneObject::CreateWith<Receiver>("Other")->GetComponent<Receiver>();

    std::thread javaThread([] { UnitySendMessage("AndroidBridge", "AndroidPermissionCallback", "{\"RawStatus\":0}"); });
    javaThread.join();
    UnitySendMessage("Missing", "AndroidPermissionCallback", "dropped");
    EXPECT_TRUE(receiver->got.empty());
    engine.Step(0.1f);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"{\"RawStatus\":0}"}));
    EXPECT_TRUE(other->got.empty());
    pf::TypeRegistry::Clear();
}

} // namespace
