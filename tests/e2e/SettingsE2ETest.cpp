// The settings popup end to end: from the lobby's menu, a coupon typed with
// its dashes reaches the server without them, the code for another device
// counts down while it shows, and a greeting typed on the game page is sent
// and shows again after a restart of the client.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/lib/Json.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/Road.h"
#include "tests/e2e/RoadFixture.h"

namespace {

constexpr long kSettingsE2EFrames = 4000;
constexpr double kSettingsE2ESeconds = 150;
constexpr const char* kSettingsGreeting = "GoodLuck7";

class SettingsE2E : public e2e::RoadTest {
protected:
    // The seconds a timer text names: minutes and seconds, or seconds alone;
    // -1 without a number.
    static int SecondsIn(const std::string& text) {
        std::vector<int> numbers;
        for (std::size_t i = 0; i < text.size();) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            numbers.push_back(std::stoi(text.substr(i, end - i)));
            i = end;
        }
        if (numbers.empty()) return -1;
        return numbers.size() >= 2 ? numbers[0] * 60 + numbers[1] : numbers[0];
    }
    // The bodies of the settings changes the server received, in order.
    std::vector<pf::JsonValue> SettingChanges() const {
        std::vector<pf::JsonValue> changes;
        const pf::JsonValue all = pf::JsonValue::Parse(Requests());
        for (std::size_t i = 0; i < all.Size(); ++i) {
            const std::string path = all.At(i).Get("path").ToString();
            if (path.rfind("/users/", 0) == 0 && path.find('/', 7) == std::string::npos && all.At(i).Contains("body"))
                changes.push_back(all.At(i).Get("body"));
        }
        return changes;
    }
};

TEST_F(SettingsE2E, ACouponTheCodeCountdownAndAGreetingThatOutlastsARestart) {
    // The road `scripts/run --road settings` plays these two runs first: the
    // account tools show only where the contents are not hidden.
    const e2e::Road road("settings");
    StartServer(road.Rest());
    const std::string script = road.InlineSteps(0);
    const e2e::ClientRun first =
        e2e::RunClient(GuestScriptArgs(script, kSettingsE2EFrames, "none"), kSettingsE2ESeconds);
    ASSERT_TRUE(Has(first, "tap UIL_SettingPopup/Game/Btn_WatchWord")) << Tail(first.out);
    // What fails the road fails its test: an [Error] line it does not name, a request the server missed.
    EXPECT_EQ(road.ErrorFaults(0, first.out) + road.ReceivedFaults(0, *server), "") << Tail(first.out);
    const std::string requests = Requests();
    EXPECT_NE(requests.find("\"/products/coupon/ABCD12\""), std::string::npos) << requests;

    const std::string shown = ViewAfter(first.out, "script: step 13 view");
    const std::string later = ViewAfter(first.out, "script: step 15 view");
    const int atFirst = SecondsIn(e2e::ViewLabel(e2e::ViewBlock(shown, "UIL_CodeInputPopup"), "Label_Timer"));
    const int atLater = SecondsIn(e2e::ViewLabel(e2e::ViewBlock(later, "UIL_CodeInputPopup"), "Label_Timer"));
    EXPECT_GT(atFirst, 0) << shown;
    EXPECT_GE(atFirst - atLater, 2) << "the code counts down while it shows\n" << later;

    const std::vector<pf::JsonValue> changes = SettingChanges();
    ASSERT_FALSE(changes.empty()) << requests;
    EXPECT_EQ(changes.back().Get("watchword").ToString(), kSettingsGreeting);

    const e2e::Road::Notes before = e2e::Road::Received(*server);
    const e2e::ClientRun second =
        e2e::RunClient(GuestScriptArgs(road.InlineSteps(1), kSettingsE2EFrames, "none"), kSettingsE2ESeconds);
    const std::string page = e2e::ViewBlock(ViewAfter(second.out, "script: step 6 view"), "Input_WatchWord");
    EXPECT_NE(page.find(kSettingsGreeting), std::string::npos) << "the kept greeting shows\n" << Tail(second.out);
    EXPECT_EQ(road.ErrorFaults(1, second.out) + road.ReceivedFaults(1, *server, before), "") << Tail(second.out);
}

} // namespace
