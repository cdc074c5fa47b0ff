// A scenario marked cleared when the player's task list lacks it: one
// refresh of the list from the development server, then the mark, or the
// request failure popup when the refresh fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "data/player/ZuPlayerInfo.h"
#include "core/app/Roles.h"
#include "data/tables/ScenarioDB.h"
#include "data/tables/ScenarioRequestFailures.h"
#include "net/api/ApiConstants.h"
#include "tests/support/RestSessionTest.h"

namespace {

// Notes the failure popup the catalogue asks for.
class Popups final : public dw::ScenarioRequestFailures {
public:
    explicit Popups(std::optional<std::string>& shown) : shown_(shown) {}
    void ShowRequestFailure(const std::string& title, const std::string& message) override {
        shown_ = title + " | " + message;
    }

private:
    std::optional<std::string>& shown_;
};

class ScenarioDBClearTest : public dwtest::RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        dw::SetRole<dw::ScenarioRequestFailures>(std::make_unique<Popups>(shown));
    }

    void TearDown() override {
        ZuFirebase::SetLineView({});
        RestSessionTest::TearDown();
    }
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

    std::optional<std::string> shown;
    std::vector<std::string> lines;
};

TEST_F(ScenarioDBClearTest, WithoutItsTaskTheListIsFetchedOnceAndMarkedFromIt) {
    SignInFreshUser();
    ZuPlayerInfo::Get().p_tasksSummaries.reset();
    // The development server's list holds task 2, not cleared.
    const ScenarioInfo info("00002", "n", "g", "d", "<contents/>");
    info.SetClear();
    ASSERT_TRUE(StepUntil([] {
        const auto& tasks = ZuPlayerInfo::Get().p_tasksSummaries;
        return tasks && tasks->size() == 2 && (*tasks)[1].cleared;
    }));
    EXPECT_EQ((*ZuPlayerInfo::Get().p_tasksSummaries)[1].taskNum, 2);
    EXPECT_TRUE(info.IsClearedScenario());
    EXPECT_FALSE(shown);

    // A task the new list does not hold either: the list is taken, nothing marked.
    const ScenarioInfo missing("00077", "n", "g", "d", "<contents/>");
    missing.SetClear();
    ASSERT_TRUE(StepUntil([&] { return Logged("[ScenarioInfo.SetClear] no task 00077 in the task list"); }));
    EXPECT_FALSE(missing.IsClearedScenario());
    EXPECT_FALSE(shown);
}

TEST_F(ScenarioDBClearTest, AFailedRefreshShowsTheRequestFailurePopupAndMarksNothing) {
    // A root the server has no paths under: the request fails over HTTP.
    ApiConstants::SetServerUrl(server->url("/nowhere/"));
    ZuPlayerInfo::Get().p_tasksSummaries.reset();
    const ScenarioInfo info("00002", "n", "g", "d", "<contents/>");
    info.SetClear();
    ASSERT_TRUE(StepUntil([&] { return shown.has_value(); })) << ::testing::PrintToString(lines);
    EXPECT_EQ(shown->rfind("[ERROR]", 0), 0u) << *shown;
    EXPECT_NE(shown->find("서버 요청이 실패했습니다.\\n네트워크 상태를 점검해주세요."), std::string::npos) << *shown;
    EXPECT_FALSE(ZuPlayerInfo::Get().p_tasksSummaries);
}

} // namespace
