// The latency reports' device side: the shortening of the operating system,
// the device model and the provider at their byte limits (counting UTF-16
// units for the characters kept), "Unknown" without an IP locator, and the
// figures each report takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/app/Roles.h"
#include "data/records/LatencyModel.h"
#include "data/records/RecordDeviceNetwork.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SystemInfo.h"
#include "platform/lib/Json.h"

namespace {

using namespace Duskwarden::Model;

// The start-up's side as a test sets it.
class DeviceNetworkDouble : public dw::RecordDeviceNetwork {
public:
    // The answers come from the public fields at the time of each call. With located left empty
    // the double plays the state in which no address has been found yet.
    std::optional<IpLocation> LocatedAddress() const override { return located; }
    std::string ServerRoot() const override { return root; }
    std::string LocationCode() const override { return code; }

    std::optional<IpLocation> located;
    std::string root;
    std::string code;
};

class LatencyModelTest : public ::testing::Test {
protected:
    // The operating system, model and reachability are process-wide settings that the tests
    // overwrite, so their values are taken before each test and put back afterwards.
    void SetUp() override {
        savedOs = pf::SystemInfo::OperatingSystem();
        savedModel = pf::SystemInfo::DeviceModel();
        savedReach = pf::Application::InternetReachability();
    }
    void TearDown() override {
        pf::SystemInfo::SetOperatingSystem(savedOs);
        pf::SystemInfo::SetDeviceModel(savedModel);
        pf::Application::SetInternetReachability(savedReach);
    }
    pf::Engine engine; // its static reset clears the role after each test
    std::string savedOs, savedModel;
    pf::NetworkReachability savedReach{};
};

TEST_F(LatencyModelTest, TextsAtTheirByteLimitStayAndOneBytePastBecomeTheirFirstUnits) {
    // The two limits use different units: bytes is compared with the UTF-8 length to decide
    // whether to cut at all, chars is how many UTF-16 units are kept once it does.
    struct Case {
        std::string text;
        int bytes, chars;
        std::string shortened;
    };
    const std::string fifty(50, 'a');
    const std::string korean = "가나다라마바사아자차카타파하가나다"; // 17 letters, 51 bytes
    // In the row with two emoji the text has 10 + 2 * 4 = 18 bytes, over the limit of 10. The 12
    // units kept are the ten letters and one surrogate pair, so one whole emoji survives. A cut
    // text may also end up longer than its source, as the Korean row shows: 17 letters are fewer
    // than 30, so only the dots are added.
    const Case cases[] = {
        {fifty, 50, 30, fifty},                                  // at the limit: whole
        {fifty + "b", 50, 30, std::string(30, 'a') + "..."},     // one byte past
        {korean, 50, 30, korean + "..."},                        // fewer letters than kept: all of them
        {korean, 51, 30, korean},
        {std::string(10, 'x') + "😀😀", 10, 12, std::string(10, 'x') + "😀..."}, // a pair is two units
        {"", 0, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LatencyModel::Shorten(c.text, c.bytes, c.chars), c.shortened) << c.text;
}

TEST_F(LatencyModelTest, AReportBeforeTheLocatorExistsSaysUnknownAndShortensTheDevice) {
    pf::SystemInfo::SetOperatingSystem(std::string(51, 'o'));
    pf::SystemInfo::SetDeviceModel(std::string(64, 'm'));
    pf::Application::SetInternetReachability(pf::NetworkReachability::ReachableViaCarrierDataNetwork);
    DeviceNetworkDouble network;
    network.root = "https://api.test/";
    network.code = "KR";
    // The role has to be set before the report is built, because the constructor copies the
    // address, server root and location code into the report.
    dw::SetRole<dw::RecordDeviceNetwork>(&network);

    // After the user number come two groups of four, the HTTP latency and then the ping, each as
    // maximum, minimum, average and count. All are plain integers, so a swapped pair would
    // compile; the distinct values here reveal it.
    const LatencyHttpModel log(42, 250, 10, 80, 9, 60, 20, 40, 3);
    EXPECT_EQ(log.userNum, 42);
    EXPECT_EQ(log.clientIp, "Unknown");
    EXPECT_EQ(log.isp, "Unknown");
    EXPECT_EQ(log.osName, "ANDROID");
    EXPECT_EQ(log.osVersion, std::string(30, 'o') + "...");
    EXPECT_EQ(log.deviceName, std::string(64, 'm')) << "64 bytes is within the limit";
    EXPECT_EQ(log.serverIp, "https://api.test/");
    EXPECT_EQ(log.netType, "ReachableViaCarrierDataNetwork");
    EXPECT_EQ(log.locationCode, "KR");
    EXPECT_FALSE(log.ingame);
    EXPECT_EQ(log.disconnectCount, 0);
    // The whole text is compared, so key names and their order are fixed too. The ping figures are
    // written before the latency ones, the reverse of the constructor's order.
    EXPECT_EQ(pf::ToJson(log),
              R"({"unn":42,"clip":"Unknown","osna":"ANDROID","osve":")" + std::string(30, 'o') +
                  R"(...","devn":")" + std::string(64, 'm') +
                  R"(","isp":"Unknown","seip":"https://api.test/","ntyp":"ReachableViaCarrierDataNetwork",)"
                  R"("isgm":false,"lcod":"KR","pimx":60,"pimn":20,"piav":40,"picn":3,"dicn":0,)"
                  R"("hlamx":250,"hlamn":10,"hlaav":80,"hlacn":9})");
}

TEST_F(LatencyModelTest, TheLocatorsAddressAndProviderAreSentShortenedAndTheBattleReportIsInGame) {
    pf::SystemInfo::SetDeviceModel(std::string(65, 'm'));
    DeviceNetworkDouble network;
    // The provider is one byte over its limit of 64 and is cut to 40 units plus dots, the same
    // rule as for the device model.
    network.located = dw::RecordDeviceNetwork::IpLocation{"203.0.113.7", std::string(65, 'p')};
    dw::SetRole<dw::RecordDeviceNetwork>(&network);
    // Unlike the HTTP report, this constructor takes the disconnect count, here 2, between the
    // latency group and the ping group.
    const LatencyBattleResultModel log(42, 300, 15, 90, 120, 2, 60, 20, 40, 3);
    EXPECT_EQ(log.clientIp, "203.0.113.7");
    EXPECT_EQ(log.isp, std::string(40, 'p') + "...");
    EXPECT_EQ(log.deviceName, std::string(40, 'm') + "...");
    EXPECT_EQ(log.serverIp, "") << "the double names no root";
    EXPECT_TRUE(log.ingame);
    EXPECT_EQ(log.disconnectCount, 2);
    EXPECT_EQ(log.latencyMax, 300);
    EXPECT_EQ(log.latencyMin, 15);
    EXPECT_EQ(log.latencyAvg, 90);
    EXPECT_EQ(log.latencyCount, 120);
    EXPECT_EQ(log.pingMax, 60);
    EXPECT_EQ(log.pingCount, 3);
}

// No role is set here, so the test relies on the previous one having been cleared. The report must
// still be built, with empty server and location texts.
TEST_F(LatencyModelTest, WithoutTheStartUpsSideTheReportSaysUnknownAndNamesNoServer) {
    const LatencyHttpModel log(7, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(log.clientIp, "Unknown");
    EXPECT_EQ(log.isp, "Unknown");
    EXPECT_EQ(log.serverIp, "");
    EXPECT_EQ(log.locationCode, "");
}

} // namespace
