#pragma once
// The expedition ranking suites' session: a signed-in fresh user on the
// development server, the loading overlay's stand-in, the error lines, and
// the server's switch that closes the rankings.
#include <string>
#include <string_view>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "tests/support/LoadingStandIn.h"
#include "tests/support/DevControl.h"
#include "tests/support/RestSessionTest.h"

namespace dwtest {

class RankingSessionTest : public RestSessionTest {
protected:
    void SetUp() override {
        RestSessionTest::SetUp();
        SignInFreshUser();
        loading = LoadingStandIn::Install();
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            if (level == dw::LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        ZuFirebase::SetLineView({});
        RestSessionTest::TearDown();
    }
    void CloseRanking(bool closed) {
        DevControl(*server, "/_dev/labyrinth/ranking",
                   R"({"userNum":)" + std::to_string(userNum) + R"(,"closed":)" + (closed ? "true" : "false") + "}");
    }

    LoadingStandIn* loading = nullptr;
    std::vector<std::string> errors;
};

} // namespace dwtest
