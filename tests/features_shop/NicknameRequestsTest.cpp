// The nickname change's two requests as the core's slots run them, against
// the development server with a signed-in player of its own per test: the
// duplicate check tells a free name, a taken one and a failed check apart,
// and the purchase stores the new nickname or reports it unavailable.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/shop/ShopRegistration.h"
#include "net/api/ApiConstants.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "core/app/Roles.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"

namespace {

using Answer = dw::NicknameCheckAnswer;
using Outcome = dw::NicknameBuyAnswer::Outcome;

class Host : public pf::ScriptBehaviour {};

class NicknameRequestsTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        RegisterFeaturesShop();
        box = pf::SceneObject::Create("UIG_MessageBox")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        host = pf::SceneObject::Create("Host")->AddComponent<Host>();
        SignInFreshUser();
    }
    // The duplicate check run as a routine on the host, to its answer.
    std::optional<Answer> Check(const std::string& name) {
        std::optional<Answer> answer;
        int calls = 0;
        host->StartRoutine(dw::RoleOf<dw::CoreShop>()->CheckExistNickName(name, [&](Answer a) {
            answer = a;
            ++calls;
        }));
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); })) << name;
        EXPECT_EQ(calls, 1);
        return answer;
    }
    std::optional<dw::NicknameBuyAnswer> Buy(const std::string& name) {
        std::optional<dw::NicknameBuyAnswer> answer;
        dw::RoleOf<dw::CoreShop>()->ModifyShopNickName(name, [&](const dw::NicknameBuyAnswer& a) { answer = a; });
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); })) << name;
        return answer;
    }

    dwtest::RecordingMessageBox* box = nullptr;
    Host* host = nullptr;
};

TEST_F(NicknameRequestsTest, TheDuplicateCheckTellsFreeTakenAndFailedApart) {
    struct Case {
        const char* name;
        Answer answer;
        std::vector<std::string> boxes; // what the standard error handling showed
    };
    const Case cases[] = {
        {"용사Polar", Answer::Free, {}},
        {"taken", Answer::Taken, {"nickname already exists"}},
        {"declined", Answer::Taken, {}}, // a reply without an error that refuses the name
        {"failing", Answer::Failed, {"duplicate check failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box->shown.clear();
        EXPECT_EQ(Check(c.name), c.answer);
        EXPECT_EQ(box->Messages(), c.boxes);
    }
}

TEST_F(NicknameRequestsTest, ANetworkFailureIsAFailedCheckWithItsOwnBoxNotATakenName) {
    ApiConstants::apiRoot = "http://127.0.0.1:9/"; // nothing listens on the discard port
    EXPECT_EQ(Check("Polar"), Answer::Failed);
    // The transport's and the decoder's own error boxes; neither says the name is taken.
    EXPECT_EQ(box->Messages(), (std::vector<std::string>{"통신 에러가 발생했습니다",
                                                         "서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요."}));
}

TEST_F(NicknameRequestsTest, BeforeSignInTheCheckFailsWithoutSending) {
    ZuPlayerInfo::Clear();
    std::optional<Answer> answer;
    host->StartRoutine(dw::RoleOf<dw::CoreShop>()->CheckExistNickName("Polar", [&](Answer a) { answer = a; }));
    EXPECT_EQ(answer, Answer::Failed) << "answered at once";
}

TEST_F(NicknameRequestsTest, ACheckAbandonedWithItsHostNeverAnswers) {
    bool answered = false;
    host->StartRoutine(dw::RoleOf<dw::CoreShop>()->CheckExistNickName("Polar", [&](Answer) { answered = true; }));
    pf::DestroyImmediate(host->gameObject());
    host = nullptr;
    // The login's reply and this check's would both have arrived by now.
    for (int i = 0; i < 100; ++i) {
        engine.Step(0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(answered);
}

TEST_F(NicknameRequestsTest, ABoughtNicknameBecomesTheSignedInUsersAndATakenOneIsUnavailable) {
    std::optional<dw::NicknameBuyAnswer> bought = Buy("새이름");
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->outcome, Outcome::Changed);
    EXPECT_EQ(bought->nickname, "새이름");
    EXPECT_EQ(ZuPlayerInfo::Instance()->p_user()->nickname, "새이름");

    std::optional<dw::NicknameBuyAnswer> taken = Buy("taken");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->outcome, Outcome::Unavailable);
    EXPECT_EQ(taken->message, "UNAVAILABLE_NICKNAME");
    EXPECT_EQ(ZuPlayerInfo::Instance()->p_user()->nickname, "새이름") << "kept";
}

} // namespace
