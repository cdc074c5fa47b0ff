// The developers' server picker and the server-choice step on the start
// screen the game builds (other steps are the fixture's fakes): the GUI
// layout as the recorder saw it, toggles chosen by injected clicks, and a
// server button applying the choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/api/ApiConstants.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuUIS_Step_DetermineServer.h"
#include "startup/ZuUIS_Step_SelectServer.h"
#include "tests/startup/StartSceneFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempDir.h"

namespace {

class SelectServerStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot = ApiConstants::apiRoot;
        savedLocation = ApiConstants::locationCode;
        savedType = ApiConstants::GetServerType();
        savedLocationType = ApiConstants::getLocationType();
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(dir.path());
        pf::Application::SetVersion("1.4.2");
        pf::Screen::SetSize(1000, 700);
        pf::GuiRecorder::Reset();
        fixture.RegisterStartScene();
        fixture.LoadStartScene();
        Frames(2);
        pf::SceneObject* object = pf::SceneObject::Create("Step_SelectServer");
        object->transform()->SetParent(fixture.screen()->transform(), false);
        picker = object->AddComponent<ZuUIS_Step_SelectServer>();
    }
    void TearDown() override {
        fixture.UnregisterStartScene();
        pf::GuiRecorder::Reset();
        ApiConstants::apiRoot = savedRoot;
        ApiConstants::locationCode = savedLocation;
        ApiConstants::SetServerType(savedType);
        ApiConstants::setLocationType(savedLocationType);
        pf::Application::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) pf::Engine::Require().Step(0.05f);
    }
    // The picker's object is active outside the queue in a developer build.
    void Show() { picker->gameObject()->SetActive(true); }
    std::vector<pf::GuiCall> Calls(pf::GuiCallKind kind) const {
        std::vector<pf::GuiCall> out;
        for (const auto& call : pf::GuiRecorder::LastPass())
            if (call.kind == kind) out.push_back(call);
        return out;
    }

    dwtest::TempDir dir;
    dw::test::CapturedLog log; // and the engine
    dwtest::StartSceneFixture fixture;
    ZuUIS_Step_SelectServer* picker = nullptr;
    std::string savedRoot, savedLocation;
    ServerType savedType{};
    LocationType savedLocationType{};
};

TEST_F(SelectServerStepTest, NineServerButtonsFillTheLeftColumnThenTheNext) {
    for (int i = 0; i < 9; ++i) picker->_serverTypes.push_back(static_cast<ServerType>(i % 10));
    Show();
    Frames(1);
    const auto buttons = Calls(pf::GuiCallKind::Button);
    ASSERT_EQ(buttons.size(), 9u);
    // 1000 / 10 = 100 wide, 700 / 7 = 100 high.
    EXPECT_EQ(buttons[0].rect, pf::Rect(0, 0, 100, 100));
    EXPECT_EQ(buttons[6].rect, pf::Rect(0, 600, 100, 100));
    EXPECT_EQ(buttons[7].rect, pf::Rect(100, 0, 100, 100)) << "the eighth at the top of the second column";
    EXPECT_EQ(buttons[8].rect, pf::Rect(100, 100, 100, 100));
    EXPECT_EQ(buttons[0].text, "LOCAL");
}

TEST_F(SelectServerStepTest, TogglesStackUpwardsWithAGapBetweenGroups) {
    picker->_cdnTypes = {ZuE_CDN_Type::TOLVANEZ, ZuE_CDN_Type::AWS, ZuE_CDN_Type::NONE};
    picker->_pathTypes = {ZuE_CDN_PATH_TYPE::DEV, ZuE_CDN_PATH_TYPE::NONE};
    picker->_listLocationCode = {"KR"};
    Show();
    Frames(1);
    const auto toggles = Calls(pf::GuiCallKind::Toggle);
    std::vector<std::string> labels;
    for (const auto& t : toggles) labels.push_back(t.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"TOLVANEZ", "AWS", "DEV", "KR"})) << "NONE is never offered";
    // w = 100, h = 700 / 17 = 41; y = 700 - 41 * slot - 50.
    EXPECT_EQ(toggles[0].rect, pf::Rect(900, 700 - 41 * 1 - 50, 100, 41));
    EXPECT_EQ(toggles[1].rect, pf::Rect(900, 700 - 41 * 2 - 50, 100, 41));
    EXPECT_EQ(toggles[2].rect.y, 700 - 41 * 4 - 50) << "one empty slot";
    EXPECT_EQ(toggles[3].rect.y, 700 - 41 * 7 - 50) << "and one for the empty location-type group";
    EXPECT_EQ(toggles[0].styleName, "button");

    pf::GuiRecorder::InjectClick(std::string("AWS"));
    Frames(1);
    EXPECT_EQ(picker->_toggleCDC, ZuE_CDN_Type::AWS);
    pf::GuiRecorder::InjectClick(std::string("KR"));
    Frames(1);
    EXPECT_EQ(picker->_locationCode, "KR");
}

TEST_F(SelectServerStepTest, AServerButtonAppliesTheChoiceAndEnds) {
    picker->_serverTypes = {ServerType::DEV, ServerType::STAGE};
    picker->_cdnTypes = {ZuE_CDN_Type::AWS};
    picker->_pathTypes = {ZuE_CDN_PATH_TYPE::BETA};
    picker->_locationTypes = {LocationType::GO, LocationType::SG};
    Show();
    Frames(1);
    pf::GuiRecorder::InjectClick(std::string("AWS"));
    Frames(1);
    pf::GuiRecorder::InjectClick(std::string("BETA"));
    Frames(1);
    pf::GuiRecorder::InjectClick(std::string("SG"));
    Frames(1);
    ApiConstants::locationCode = "JP";
    pf::GuiRecorder::InjectClick(std::string("STAGE"));
    Frames(1);
    EXPECT_EQ(ApiConstants::GetServerType(), ServerType::STAGE);
    EXPECT_EQ(ApiConstants::apiRoot, ServerTypeExtansion::GetServerURL(ServerType::STAGE, "JP"));
    EXPECT_EQ(ApiConstants::locationCode, "JP") << "no location code picked: unchanged";
    EXPECT_EQ(ApiConstants::getLocationType(), LocationType::SG);
    ASSERT_NE(ZuDownloadManager::Instance(), nullptr);
    EXPECT_EQ(ZuDownloadManager::Instance()->CdnType(), ZuE_CDN_Type::AWS);
    EXPECT_EQ(ZuDownloadManager::Instance()->CdnPathType(), ZuE_CDN_PATH_TYPE::BETA);
    EXPECT_FALSE(picker->gameObject()->ActiveSelf()) << "ended";
}

TEST_F(SelectServerStepTest, WithNothingToggledTheNetworkAndPathStayNone) {
    picker->_serverTypes = {ServerType::DEV};
    picker->_listLocationCode = {"CN"};
    Show();
    Frames(1);
    pf::GuiRecorder::InjectClick(std::string("CN"));
    Frames(1);
    pf::GuiRecorder::InjectClick(std::string("DEV"));
    Frames(1);
    EXPECT_EQ(ZuDownloadManager::Instance()->CdnType(), ZuE_CDN_Type::NONE);
    EXPECT_EQ(ZuDownloadManager::Instance()->CdnPathType(), ZuE_CDN_PATH_TYPE::NONE);
    EXPECT_EQ(ApiConstants::locationCode, "CN");
}

TEST_F(SelectServerStepTest, InAQueueThePickerAndTheServerChoiceEndAtOnce) {
    picker->Execute(fixture.screen());
    EXPECT_FALSE(picker->gameObject()->ActiveSelf());
    pf::SceneObject* object = pf::SceneObject::Create("Step_DetermineServer");
    auto* determine = object->AddComponent<ZuUIS_Step_DetermineServer>();
    determine->Execute(fixture.screen());
    EXPECT_FALSE(determine->gameObject()->ActiveSelf());
    EXPECT_EQ(determine->GetStepType(), E_STEP_TYPE::DetermineServer);
}

} // namespace
