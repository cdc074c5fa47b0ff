// The codex frame's values from the development server on loopback: the
// reply decoded under the loading overlay, a player's own values, and a
// refused request that hides the overlay and calls nobody back.
#include "features/codex/codex/ZuCodexApi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "net/http/HttpRequest.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/DevControl.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Result = ZuCodexApi::ZuCodexInfoResult;

// Stands in for the loading overlay and keeps a log of its calls, so a test can check their order
// and number as well as the final state.
class CodexLoading : public pf::ScriptBehaviour, public dw::IUIGlobal, public dw::ILoadingOverlay {
public:
    void Show(bool show, float closeTime) override {
        shown = show;
        // The time is cut to a whole number, so a call to show with 10 seconds is logged as "show
        // 10".
        events.push_back(std::string(show ? "show " : "hide ") + std::to_string(static_cast<int>(closeTime)));
    }
    bool p_isLoading() const override { return shown; }
    bool shown = false;
    std::vector<std::string> events;
};

class CodexApiTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        // The scene list is cleared before the lobby is registered again. The step after LoadScene
        // gives the engine a frame before the global object is created, and the overlay is
        // registered before the sign-in and the requests that use it.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
        engine.Step(0.01f);
        pf::SceneObject* global = pf::SceneObject::Create("UIG_Global");
        box = global->AddComponent<dwtest::RecordingMessageBox>();
        loading = global->AddComponent<CodexLoading>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_Loading, loading);
        SignInFreshUser();
    }
    // The fields are spliced into the object as raw JSON, so callers pass members without braces:
    // "fail":9999 is sent along with the user number in one object.
    void SetValues(const std::string& fields) {
        dwtest::DevControl(*server, "/_dev/codex/info",
                           R"({"userNum":)" + std::to_string(userNum) + "," + fields + "}");
    }
    // The callback writes to a local variable, so the function steps the engine until the reply is
    // in. A timeout returns an empty result; gtest's ASSERT macros cannot be used in a function
    // that returns a value, so callers check it themselves.
    std::optional<Result> Asked() {
        std::optional<Result> result;
        ZuCodexApi::RequestInfo([&](const Result& reply) { result = reply; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result;
    }

    dwtest::RecordingMessageBox* box = nullptr;
    CodexLoading* loading = nullptr;
};

// Looks at the request object itself, without waiting for a reply.
TEST_F(CodexApiTest, TheInfoIsAGetOfItsPathWithoutBody) {
    const ZuCodexApi::RequestPtr request = ZuCodexApi::GetInfo();
    EXPECT_EQ(request->Method(), "GET");
    EXPECT_EQ(request->Url(), server->url("/codex/info/"));
}

TEST_F(CodexApiTest, TheReplyIsDecodedUnderTheLoadingOverlay) {
    const std::optional<Result> sample = Asked();
    ASSERT_TRUE(sample.has_value());
    EXPECT_EQ(sample->codexInfo.accountCreateYear, 2025);
    EXPECT_EQ(sample->codexInfo.accountPeriodDays, 412);
    EXPECT_EQ(sample->codexInfo.weatherKey, "RAIN");
    // One show and one hide, in that order. This is checked before the second request, which would
    // add two more entries.
    EXPECT_EQ(loading->events, (std::vector<std::string>{"show 10", "hide 10"}));

    // 5000000000 is above 4294967295, the largest unsigned 32-bit value, so a narrower field would
    // lose it. The weather key must come through whole, with its bar and minus sign.
    SetValues(R"("accountPeriodDays":5000000000,"weatherKey":"SNOW|-3")");
    const std::optional<Result> own = Asked();
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->codexInfo.accountPeriodDays, 5000000000) << "days are 64-bit";
    EXPECT_EQ(own->codexInfo.weatherKey, "SNOW|-3");
}

// Two events mean the overlay was shown and hidden again, which marks the end of the refused
// request.
TEST_F(CodexApiTest, ARefusedRequestHidesTheOverlayAndCallsNobodyBack) {
    SetValues(R"("fail":9999)");
    bool called = false;
    ZuCodexApi::RequestInfo([&](const Result&) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return loading->events.size() == 2; }));
    EXPECT_EQ(loading->events.back(), "hide 10");
    // A few more frames give a late callback the chance to arrive before its absence is checked.
    for (int i = 0; i < 5; ++i) engine.Step(0.02f);
    EXPECT_FALSE(called);
}

} // namespace
