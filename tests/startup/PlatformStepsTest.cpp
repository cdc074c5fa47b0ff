// The SMS kit's set-up step in the start scene's queue, and the two steps in
// no queue: the one that ends at once and the store's expansion-file step
// over a real folder (pf::kits::FolderExpansionDownloader), on the manual
// clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "platform/android/Bridge.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/kits/ExpansionFolder.h"
#include "platform/kits/Kits.h"
#include "platform/kits/MobTech.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuMobtechManager.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "startup/ZuUIS_Step_InitMobtech.h"
#include "startup/ZuUIS_Step_InitOmbrel.h"
#include "startup/ZuUIS_Step_OBB.h"
#include "tests/startup/StartSceneFixture.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/EmptyScene.h"
#include "tests/support/TempDir.h"

namespace {

using Step = E_STEP_TYPE;

// --- ZuUIS_Step_InitMobtech ---

class InitMobtechStepTest : public ::testing::Test, public dwtest::StartSceneFixture {
protected:
    void SetUp() override {
        pf::kits::Kits::ResetToDefaults();
        sms = std::make_shared<pf::kits::ScriptedMobTechSms>();
        pf::kits::Kits::SetSms(sms);
    }
    void TearDown() override {
        LocalizationDB::localData.clear();
        UnregisterStartScene();
        pf::kits::Kits::ResetToDefaults();
    }
    // The real SMS kit step between fakes; with or without the kit's plug-in
    // object on the start screen.
    void Load(bool withPlugin) {
        RegisterRealStartScene({"ZuUIS_Step_InitMobtech"});
        if (withPlugin) pf::RegisterTemplate(ZuUIS_StartSceneUI::kMobtechResource, [](pf::SceneObject&) {});
        LoadStartScene();
        Frames(1);
        ASSERT_NE(screen(), nullptr);
        // The fakes before it end when told.
        while (current()) current()->Finish();
        ASSERT_NE(screen()->p_curStep(), nullptr);
        ASSERT_EQ(screen()->p_curStep()->GetStepType(), Step::InitMobtech);
        // A kit answer reaches the manager's event only once it is bound.
        ZuMobtechManager::Instance().cb_OnComplete.Add([this](int, const std::string&) { ++answers; });
    }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) pf::Engine::Require().Step(dt);
    }
    // Asks the kit for a code past the manager and lets it answer.
    bool ManagerHearsTheKit() {
        const int before = answers;
        sms->GetCode(pf::kits::SmsCodeType::TextCode, "13800000000", "86");
        Frames(1);
        return answers > before;
    }
    Step CurrentType() const { return screen()->p_curStep()->GetStepType(); }

    dw::test::CapturedLog log; // with the engine; its static reset empties the slots and the UI manager
    std::shared_ptr<pf::kits::ScriptedMobTechSms> sms;
    int answers = 0;
};

TEST_F(InitMobtechStepTest, BindsTheKitAfterOneSecondAndEndsAfterThree) {
    Load(true);
    Frames(3);                                                    // 0.75 s
    EXPECT_FALSE(ManagerHearsTheKit()) << "not bound before 1 s"; // 1.0 s
    EXPECT_EQ(CurrentType(), Step::InitMobtech);
    Frames(1);                                              // 1.25 s
    EXPECT_TRUE(ManagerHearsTheKit()) << "bound after 1 s"; // 1.5 s
    Frames(5);                                              // 2.75 s
    EXPECT_EQ(CurrentType(), Step::InitMobtech) << "still waiting before 3 s";
    Frames(2); // 3.25 s
    EXPECT_EQ(CurrentType(), Step::LoginRequest) << "ended after 3 s; the login runs";
    EXPECT_FALSE(screen()->FindStep("Step_InitMobtech")->gameObject()->ActiveSelf());
}

TEST_F(InitMobtechStepTest, WithoutThePluginObjectTheKitStaysUnboundAndTheStepStillEnds) {
    Load(false);
    Frames(6); // 1.5 s
    EXPECT_FALSE(ManagerHearsTheKit());
    Frames(6); // 3.25 s
    EXPECT_EQ(CurrentType(), Step::LoginRequest);
    const std::vector<std::string> texts = log.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "[ZuUIS_Step_InitMobtech.MobtechInit] no SMS kit plug-in object: the SMS sign-in is off"),
              texts.end());
}

// --- ZuUIS_Step_InitOmbrel and ZuUIS_Step_OBB ---

class QueuelessStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Application::Reset();
        pf::PlayerPrefs::Reset();
        pf::android::Bridge::Reset();
        pf::kits::Kits::ResetToDefaults();
        dwtest::StartInEmptyScene();
        RegisterStartup();
        kit = std::make_shared<pf::kits::FolderExpansionDownloader>();
        kit->folder = folder.path();
        kit->mainFileName = "main.42.com.duskwarden.obb";
        pf::kits::Kits::SetExpansion(kit);
        pf::android::Bridge::SetDeviceMode(true);
        pf::android::Bridge::SetDeviceVersionCode(42);
    }
    void TearDown() override {
        pf::kits::Kits::ResetToDefaults();
        pf::android::Bridge::Reset();
        pf::PlayerPrefs::Reset();
        pf::Application::Reset();
        pf::SceneManager::ClearBuildList();
    }
    static pf::Engine& engine() { return pf::Engine::Require(); }
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) engine().Step(dt);
    }
    // A step on its own object, executed without a start screen; it reports
    // "ended" by hiding its object.
    template <class S>
    S* Run() {
        auto* step = pf::SceneObject::Create("Step")->AddComponent<S>();
        step->Execute(nullptr);
        return step;
    }
    static bool Ended(ZuUIS_StepBase* step) { return !step->gameObject()->ActiveSelf(); }
    void Write(const std::string& name) { std::ofstream(folder / name) << "data"; }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    dw::test::CapturedLog log;
    dwtest::TempDir folder;
    std::shared_ptr<pf::kits::FolderExpansionDownloader> kit;
};

TEST_F(QueuelessStepsTest, BothAreRegisteredUnderTheirClassNamesAndOmbrelEndsAtOnce) {
    for (const char* name : {"ZuUIS_Step_InitOmbrel", "ZuUIS_Step_OBB"})
        EXPECT_NE(pf::TypeRegistry::Find(name), nullptr) << name;
    auto* step = Run<ZuUIS_Step_InitOmbrel>();
    EXPECT_EQ(step->GetStepType(), Step::InitOmbrel);
    EXPECT_TRUE(Ended(step));
}

TEST_F(QueuelessStepsTest, APresentMainFileEndsAtOnceAndOnlyFilesOfOtherVersionsAreDeleted) {
    Write(kit->mainFileName);
    Write("patch.42.com.duskwarden.obb");
    Write("main.41.com.duskwarden.obb");
    Write("notes.txt");
    std::filesystem::create_directory(folder / "cache"); // a folder is left alone
    auto* step = Run<ZuUIS_Step_OBB>();
    EXPECT_EQ(step->GetStepType(), Step::OBB);
    EXPECT_TRUE(Ended(step));
    EXPECT_EQ(kit->DownloadsStarted(), 0);
    EXPECT_EQ(Files(), (std::set<std::string>{"main.42.com.duskwarden.obb", "patch.42.com.duskwarden.obb", "cache"}));
}

TEST_F(QueuelessStepsTest, AMissingMainFileStartsTheDownloadAndIsLookedForOnceASecond) {
    Write("main.41.com.duskwarden.obb");
    auto* step = Run<ZuUIS_Step_OBB>();
    EXPECT_EQ(kit->DownloadsStarted(), 1);
    EXPECT_TRUE(step->p_startOBB());
    const int looked = kit->Lookups();
    Frames(4); // 1.0 s: not yet below 0
    EXPECT_EQ(kit->Lookups(), looked);
    Frames(1); // 1.25 s
    EXPECT_EQ(kit->Lookups(), looked + 1);
    EXPECT_FALSE(Ended(step));
    Write(kit->mainFileName); // the download finished
    Frames(3);
    EXPECT_FALSE(Ended(step)) << "the next look comes a second after the last";
    Frames(2);
    EXPECT_TRUE(Ended(step));
    EXPECT_FALSE(step->p_startOBB());
    EXPECT_EQ(Files(), std::set<std::string>{"main.42.com.duskwarden.obb"});
    Frames(8);
    EXPECT_EQ(kit->Lookups(), looked + 2) << "the look that found it was the last";
}

// The failure rows: the step logs and stays, without ending.
TEST_F(QueuelessStepsTest, NotAndroidOrNoFolderLogsAnErrorAndStopsWithoutEnding) {
    struct Case {
        const char* what;
        bool onAndroid;
        bool hasFolder;
        const char* error;
    };
    for (const Case& c : {Case{"not Android", false, true,
                               "[ZuUIS_Step_OBB] the expansion-file downloader runs only on Android devices"},
                          Case{"no folder", true, false, "External storage is not available!"}}) {
        log.Clear();
        kit->onAndroid = c.onAndroid;
        if (!c.hasFolder) kit->folder.reset();
        auto* step = Run<ZuUIS_Step_OBB>();
        Frames(8);
        EXPECT_FALSE(Ended(step)) << c.what;
        EXPECT_FALSE(step->p_startOBB()) << c.what;
        EXPECT_EQ(kit->DownloadsStarted(), 0) << c.what;
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error}) << c.what;
    }
}

TEST_F(QueuelessStepsTest, ADownloadThatDoesNotStartIsLoggedAndTheFileIsStillLookedFor) {
    kit->downloadStarts = false;
    auto* step = Run<ZuUIS_Step_OBB>();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[ZuUIS_Step_OBB] the expansion-file download did not start"});
    Write(kit->mainFileName);
    Frames(5);
    EXPECT_TRUE(Ended(step));
}

TEST_F(QueuelessStepsTest, WithoutTheVersionCodeNothingIsDeletedAndTheStepEnds) {
    pf::android::Bridge::SetDeviceMode(false); // the Java call fails
    Write(kit->mainFileName);
    Write("main.41.com.duskwarden.obb");
    auto* step = Run<ZuUIS_Step_OBB>();
    EXPECT_TRUE(Ended(step));
    EXPECT_EQ(Files().size(), 2u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].rfind("[ZuUIS_Step_OBB] no version code: ", 0), 0u) << log.Errors()[0];
}

} // namespace
