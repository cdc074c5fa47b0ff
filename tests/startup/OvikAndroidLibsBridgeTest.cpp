// The Android bridge against Java handlers registered on the platform's
// bridge: the calls it makes, the permission answer that arrives by message,
// and the picture move into the shared storage's picture folder.
#include "startup/OvikAndroidLibsBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/Bridge.h"
#include "platform/android/NativeMessages.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/lib/Files.h"
#include "startup/StartupRegistration.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

using namespace pf::android;

namespace {

constexpr const char* kEngine = OvikAndroidPermissions::ENGINE_INTERFACE_CLASSNAME;

// Each test starts from an empty Java bridge and registers the handlers it needs. A call without a
// handler raises an exception, so an unexpected Java call does not pass unnoticed.
class OvikAndroidLibsBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge and the application settings are shared by the whole process, so they are
        // reset before and after a test to keep handlers and recorded calls from reaching the next
        // one.
        Bridge::Reset();
        pf::Application::Reset();
        dwtest::StartInEmptyScene();
        RegisterStartup();
        activity = Bridge::NewInstance("android.app.Activity");
        // The bridge code finds its activity through this static field, and the tests compare the
        // same object with the first argument of the Java calls.
        Bridge::RegisterField(OvikAndroidPermissions::ROOT_ACTIVITY_NAME, "activity", JavaValue(activity));
    }
    void TearDown() override {
        Bridge::Reset();
        pf::Application::Reset();
        pf::SceneManager::ClearBuildList();
    }
    static OvikAndroidLibsBridge& bridge() { return *OvikAndroidLibsBridge::Instance(); }
    // The answers of shouldShowRequestPermissionRationale by permission.
    void Rationale(std::vector<std::pair<std::string, bool>> answers) {
        // The list is captured by value because the handler runs long after this function has
        // returned.
        Bridge::RegisterStatic(kEngine, "shouldShowRequestPermissionRationale", [answers](JavaCall& call) {
            for (const auto& [name, show] : answers)
                if (call.args.at(1).AsString() == name) return JavaValue(show);
            // A permission that is not listed counts as one the system would still ask for, so
            // Rationale({}) marks nothing as denied for good.
            return JavaValue(true);
        });
    }
    std::vector<JavaCallRecord> CallsOf(const std::string& member) const {
        std::vector<JavaCallRecord> out;
        // Matches the member name alone, whatever the class, and keeps the order of the calls.
        // Asking for "<init>" therefore returns constructor calls of different classes together.
        for (const JavaCallRecord& r : Bridge::CallLog())
            if (r.member == member) out.push_back(r);
        return out;
    }

    dw::test::CapturedLog log;
    JavaObjectRef activity;
};

TEST_F(OvikAndroidLibsBridgeTest, ThePermissionAnswerReachesTheHandlersByMessageWithNeverAskAgainMarked) {
    // READ_CONTACTS is left out of the answers because it is granted below and no question about
    // it is expected.
    Rationale({{"android.permission.CAMERA", false}, {"android.permission.SEND_SMS", true}});
    std::vector<AndroidPermissionRequestResult> seen;
    OvikAndroidLibsBridge::OnAndroidPermissionCallback().Add(
        [&](const std::vector<AndroidPermissionRequestResult>& results) { seen = results; });
    // The message is addressed to a scene object by name, so the bridge object has to exist before
    // it is sent.
    bridge();
    UnitySendMessage("OvikAndroidLibsBridge", "AndroidPermissionCallback",
                     R"({"Permission":"android.permission.CAMERA","RawStatus":-1})"
                     "|"
                     R"({"Permission":"android.permission.READ_CONTACTS","RawStatus":0})"
                     "|"
                     R"({"Permission":"android.permission.SEND_SMS","RawStatus":-1})");
    // The message is delivered during an engine step, so the handler's list is filled here and not
    // by the send itself.
    pf::Engine::Require().Step(0.016f);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].Permission, "android.permission.CAMERA");
    EXPECT_TRUE(seen[0].NeverAskAgain) << "denied, no rationale to show: denied for good";
    EXPECT_EQ(seen[0].Status(), NativeAndroidPermissionStatus::PERMISSION_DENIED);
    EXPECT_FALSE(seen[1].NeverAskAgain) << "granted";
    EXPECT_FALSE(seen[2].NeverAskAgain) << "denied, but the system would still ask";
    EXPECT_EQ(CallsOf("shouldShowRequestPermissionRationale").size(), 2u) << "asked only for the denied ones";
}

TEST_F(OvikAndroidLibsBridgeTest, AnUnreadablePartIsLeftOutAndTheOthersStillArrive) {
    Rationale({});
    std::vector<AndroidPermissionRequestResult> seen;
    OvikAndroidLibsBridge::OnAndroidPermissionCallback().Add(
        [&](const std::vector<AndroidPermissionRequestResult>& results) { seen = results; });
    // The method is called directly, so no step is needed. The first part is not JSON and the
    // third has text where a number belongs; each logs one error, which gives the two expected
    // below, while the middle part still reaches the handler.
    bridge().AndroidPermissionCallback(R"(not json|{"Permission":"p","RawStatus":0}|{"RawStatus":"x"})");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Permission, "p");
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(OvikAndroidLibsBridgeTest, WithoutHandlersTheAnswerIsOnlyLoggedAndADestroyedBridgeDropsItsHandlers) {
    Rationale({});
    // The status is a denial, which would lead to a rationale question if a handler were waiting.
    // The empty call record shows that the question is skipped when nobody listens.
    bridge().AndroidPermissionCallback(R"({"Permission":"p","RawStatus":-1})");
    EXPECT_TRUE(CallsOf("shouldShowRequestPermissionRationale").empty());

    // The handler list is static and shared by bridge objects, so it matters which object's
    // destruction empties it.
    OvikAndroidLibsBridge::OnAndroidPermissionCallback().Add([](const std::vector<AndroidPermissionRequestResult>&) {});
    // A second bridge removed by the singleton leaves the handlers alone.
    pf::SceneObject::Create("second")->AddComponent<OvikAndroidLibsBridge>();
    pf::Engine::Require().Step(0.016f);
    // The duplicate has been removed in the step above, and the count of one shows that its
    // destruction did not clear the list in use.
    EXPECT_EQ(OvikAndroidLibsBridge::OnAndroidPermissionCallback().Count(), 1u);
    pf::Destroy(bridge().gameObject());
    // Destruction takes effect during the step, so the count is read after it.
    pf::Engine::Require().Step(0.016f);
    EXPECT_EQ(OvikAndroidLibsBridge::OnAndroidPermissionCallback().Count(), 0u);
}

TEST_F(OvikAndroidLibsBridgeTest, TheJavaCallsCarryTheActivityAndTheirArguments) {
    // These Java methods return nothing, so an empty value is enough, and the test looks at their
    // recorded arguments instead.
    for (const char* method : {"requestPermission", "gotoAppSettings", "showToast", "share"})
        Bridge::RegisterStatic(kEngine, method, [](JavaCall&) { return JavaValue(); });
    // The answer depends on the second argument: 0 for GET_ACCOUNTS and -1 otherwise. The two
    // different results below prove that the permission name reaches Java.
    Bridge::RegisterStatic(kEngine, "getPermissionStatus", [](JavaCall& call) {
        return JavaValue(call.args.at(1).AsString() == OvikAndroidPermissions::GET_ACCOUNTS ? 0 : -1);
    });
    EXPECT_EQ(bridge().GetAndroidPermissionStatus(OvikAndroidPermissions::GET_ACCOUNTS), 0);
    EXPECT_EQ(bridge().GetAndroidPermissionStatus(OvikAndroidPermissions::CAMERA), -1);
    bridge().RequestAndroidPermissions({OvikAndroidPermissions::READ_EXTERNAL_STORAGE, OvikAndroidPermissions::CAMERA});
    bridge().GotoAppSettings();
    bridge().ShowToast("saved", OvikAndroidLibsBridge::ToastDuration::LONG);
    bridge().Share("Invite", "Duskwarden", "code 1234");

    const JavaValue act(activity);
    const auto request = CallsOf("requestPermission");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].args.at(0), act);
    // Both permissions travel in a single call as one string array, in the order the caller gave
    // them.
    EXPECT_EQ(request[0].args.at(1).AsStringArray().Strings(),
              (std::vector<std::string>{"android.permission.READ_EXTERNAL_STORAGE", "android.permission.CAMERA"}));
    EXPECT_EQ(CallsOf("gotoAppSettings").at(0).args, JavaArgs{act});
    // LONG crosses the bridge as the integer 1, the value of Android's Toast.LENGTH_LONG.
    EXPECT_EQ(CallsOf("showToast").at(0).args, (JavaArgs{act, JavaValue("saved"), JavaValue(1)}));
    EXPECT_EQ(CallsOf("share").at(0).args, (JavaArgs{JavaValue("Invite"), JavaValue("Duskwarden"), JavaValue("code 1234")}))
        << "the share sheet takes no activity";
}

TEST_F(OvikAndroidLibsBridgeTest, AJavaFailureIsRaisedToTheCaller) {
    // No Java handler is registered for these two calls in this test, so the bridge raises an
    // exception, and the wrapper has to pass it on instead of swallowing it.
    EXPECT_THROW(bridge().GotoAppSettings(), AndroidJavaException);
    EXPECT_THROW(bridge().ShowToast("x", OvikAndroidLibsBridge::ToastDuration::SHORT), AndroidJavaException);
}

class MoveFileTest : public OvikAndroidLibsBridgeTest {
protected:
    void SetUp() override {
        // The base setup resets the bridge, so it has to run first; handlers registered before it
        // would be lost.
        OvikAndroidLibsBridgeTest::SetUp();
        Bridge::SetDeviceMode(true); // the engine's current activity
        Bridge::RegisterConstructor("android.content.Intent", [](JavaCall&) {});
        Bridge::RegisterStatic("android.net.Uri", "parse", [](JavaCall& call) {
            JavaObjectRef uri = Bridge::NewInstance("android.net.Uri");
            uri->fields["text"] = std::make_shared<JavaValue>(call.args.at(0));
            return JavaValue(uri);
        });
        Bridge::RegisterInstance("android.app.Activity", "sendBroadcast", [](JavaCall&) { return JavaValue(); });
        // The picture is a real file in the temporary folder. Its content is plain text, since the
        // test checks where the file ends up and not what it holds.
        picture = dir / "shot.png";
        pf::Files::WriteAllText(picture, "png");
    }
    bool Move(const std::string& persistent) {
        pf::Application::SetPersistentDataPath(persistent);
        // The optional separates a callback that did not run from one that reported false. The
        // callback writes to this local by reference, so it has to run before the function
        // returns, which the check below confirms.
        std::optional<bool> answer;
        bridge().MoveFile(picture, "shot.png", [&](bool moved) { answer = moved; });
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(false);
    }

    dwtest::TempDir dir;
    std::string picture;
};

TEST_F(MoveFileTest, ThePictureGoesToTheSharedPictureFolderAndTheGalleryIsTold) {
    // The destination is cut from the data path: everything from "Android" on is dropped, which
    // leaves "storage/", and the picture folder and file name are added to that.
    ASSERT_TRUE(Move(dir / "storage/Android/data/app/files"));
    const std::string destination = dir / "storage/DCIM/Duskwarden/shot.png";
    EXPECT_TRUE(pf::Files::Exists(destination));
    EXPECT_FALSE(pf::Files::Exists(picture));
    const auto parse = CallsOf("parse");
    ASSERT_EQ(parse.size(), 1u);
    EXPECT_EQ(parse[0].args.at(0).AsString(), "file://" + destination);
    const auto intent = CallsOf("<init>");
    ASSERT_FALSE(intent.empty());
    // The log may hold several constructor calls, so the last one is taken as the intent that is
    // broadcast.
    EXPECT_EQ(intent.back().args.at(0).AsString(), "android.intent.action.MEDIA_SCANNER_SCAN_FILE");
    EXPECT_EQ(CallsOf("sendBroadcast").size(), 1u);
}

TEST_F(MoveFileTest, AFolderThatCannotBeMadeOrAPathWithoutAndroidReportsFalse) {
    // "DCIM" is a file: the picture folder cannot be made under it.
    pf::Files::CreateDirectory(dir / "blocked");
    pf::Files::WriteAllText(dir / "blocked/DCIM", "");
    EXPECT_FALSE(Move(dir / "blocked/Android/data/app/files"));
    // A failed move has to leave the source in place, because no copy exists anywhere else.
    EXPECT_TRUE(pf::Files::Exists(picture));
    EXPECT_FALSE(log.Errors().empty());

    // No "Android" in the data folder: no shared storage root to cut to.
    EXPECT_FALSE(Move(dir / "desktop/data"));
    EXPECT_TRUE(pf::Files::Exists(picture));
    // Checked after both failures, so neither of them told the gallery about a file that is not
    // there.
    EXPECT_TRUE(CallsOf("sendBroadcast").empty());
}

TEST_F(MoveFileTest, AMissingPictureReportsFalse) {
    // The data path is the one that works in the first move test, so the missing source is the
    // sole reason for the failure.
    pf::Files::Delete(picture);
    EXPECT_FALSE(Move(dir / "storage/Android/data/app/files"));
    EXPECT_TRUE(CallsOf("sendBroadcast").empty());
}

} // namespace
