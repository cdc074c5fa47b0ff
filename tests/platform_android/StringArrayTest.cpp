#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Engine.h"

using namespace pf::android;

namespace {

class StringArrayTest : public ::testing::Test {
protected:
    StringArrayTest() { Bridge::Reset(); }
    ~StringArrayTest() override { Bridge::Reset(); }
    pf::Engine engine;
};

using Strings = std::vector<std::string>;

TEST_F(StringArrayTest, PermissionRequestPassesAStringArrayAndGetsOneBack) {
    const std::string helper = "com.ovik.permission.PermissionHelper";
    Bridge::RegisterStatic(helper, "requestPermission", "([Ljava/lang/String;)[Ljava/lang/String;",
                           [](JavaCall& call) {
                               JavaStringArray asked = call.args.at(0).AsStringArray("requestPermission");
                               Strings granted;
                               for (const std::string& p : asked.Strings())
                                   if (p.find("STORAGE") != std::string::npos) granted.push_back(p);
                               return JavaValue(granted);
                           });
    AndroidJavaClass cls(helper);
    const Strings asked = {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.GET_ACCOUNTS",
                           "android.permission.WRITE_EXTERNAL_STORAGE"};
    auto granted = cls.CallStaticSig<Strings>("requestPermission", "([Ljava/lang/String;)[Ljava/lang/String;", asked);
    EXPECT_EQ(granted, (Strings{asked[0], asked[2]}));

    // The call log keeps the array as passed.
    auto log = Bridge::CallLog();
    ASSERT_EQ(log.size(), 1u);
    ASSERT_EQ(log[0].args.size(), 1u);
    EXPECT_EQ(log[0].args[0].Kind(), JavaKind::StringArray);
    EXPECT_EQ(log[0].args[0].ToString(), "String[3]");
    EXPECT_EQ(log[0].args[0].AsStringArray().Strings(), asked);

    // An empty request is a valid empty array, not an error.
    EXPECT_TRUE(cls.CallStaticSig<Strings>("requestPermission", "([Ljava/lang/String;)[Ljava/lang/String;", Strings{})
                    .empty());
}

TEST_F(StringArrayTest, ArraysAreSharedLikeJavaArrays) {
    // A handler filling in the caller's array is seen by the caller.
    Bridge::RegisterStatic("Helper", "fill", [](JavaCall& call) {
        JavaStringArray out = call.args.at(0).AsStringArray();
        for (auto& s : out.Strings()) s = "filled";
        return JavaValue(out);
    });
    JavaStringArray mine(Strings{"a", "b"});
    JavaStringArray back = AndroidJavaClass("Helper").CallStatic<JavaStringArray>("fill", mine);
    EXPECT_TRUE(back.SameArray(mine));
    EXPECT_EQ(mine.Strings(), (Strings{"filled", "filled"}));
    EXPECT_EQ(JavaValue(mine), JavaValue(back));
    // Equal contents in another array are another array.
    EXPECT_FALSE(JavaValue(JavaStringArray(Strings{"filled", "filled"})) == JavaValue(mine));
}

TEST_F(StringArrayTest, WrongKindsNullsAndIndexesAreBridgeErrors) {
    // Null reads as an empty array, as Java's null array does for callers here.
    EXPECT_EQ(JavaValue().AsStringArray().Length(), 0u);
    try {
        JavaValue(7).AsStringArray("requestPermission");
        ADD_FAILURE() << "no error";
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "cannot read int as String[] in requestPermission");
    }
    EXPECT_THROW(JavaValue(Strings{"x"}).AsString(), AndroidJavaException);
    EXPECT_THROW(JavaValue(Strings{"x"}).AsByteArray(), AndroidJavaException);

    JavaStringArray one(Strings{"only"});
    EXPECT_EQ(one.At(0), "only");
    EXPECT_THROW(one.At(1), AndroidJavaException);

    Bridge::RegisterStatic("Helper", "count", [](JavaCall&) { return JavaValue(3); });
    EXPECT_THROW(AndroidJavaClass("Helper").CallStatic<Strings>("count"), AndroidJavaException);
}

class PermissionListener : public AndroidJavaProxy {
public:
    PermissionListener() : AndroidJavaProxy("com.ovik.permission.IPermissionListener") {
        DefineMethod("onResult", {JavaKind::StringArray}, [this](const JavaArgs& a) {
            results.push_back(a[0].AsStringArray().Strings());
            return JavaValue();
        });
    }
    std::vector<Strings> results;
};

TEST_F(StringArrayTest, ProxyMethodsTakeStringArraysAndNull) {
    auto listener = std::make_shared<PermissionListener>();
    AndroidJavaObject callback = AndroidJavaObject::Wrap(listener->JavaObject());
    callback.Call("onResult", Strings{"android.permission.CAMERA"});
    callback.Call("onResult", nullptr);
    EXPECT_EQ(listener->results, (std::vector<Strings>{{"android.permission.CAMERA"}, {}}));
    EXPECT_THROW(callback.Call("onResult", "android.permission.CAMERA"), AndroidJavaException);
}

} // namespace
