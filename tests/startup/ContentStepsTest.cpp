// The content steps of the start-up on the start screen the game builds,
// against the development server (the player signed in as 8003), frame by
// frame on the manual clock. The queue itself stands at the log-in step (a
// step that never ends here); each test runs the step it is about.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/Hooks.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/GameDBLoader.h"
#include "net/api/ApiConstants.h"
#include "net/api/ApiErrorHandler.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "net/http/HttpRequestFactory.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/BundleCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/HttpTransport.h"
#include "platform/lib/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "startup/StartSceneBuild.h"
#include "startup/StartupRegistration.h"
#include "startup/ZuDownloadManager.h"
#include "startup/ZuResourceDownloadManager.h"
#include "startup/ZuResourceManager.h"
#include "startup/ZuUIS_AccessTerms.h"
#include "startup/ZuUIS_StartSceneUI.h"
#include "startup/ZuUIS_Step_Logo.h"
#include "startup/ZuUIS_Step_TermsAgree.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevServer.h"
#include "tests/support/TempDir.h"

namespace {

// The same number forms the login code "ENC-8003" in SignIn and the request path "/users/8003"
// that the terms tests look up, so the two stay in step.
constexpr std::int64_t kUser = 8003;

// Stands in for the log-in step, so the queue waits there.
class HoldingStep : public ZuUIS_StepBase {
public:
    // Only the type is given: with no _Execute of its own, nothing in this class calls End(), so
    // the queue stays here. SetUp recognises the state by casting p_curStep() to this class.
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::LoginRequest; }
};

// Stands in for the version check (its own tests: VersionCheckStepTest), so
// the queue passes it at once.
class PassingVersionCheck : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::VersionCheck; }

protected:
    // End() runs inside _Execute, so the step is over before Execute returns and needs no frame or
    // reply.
    void _Execute() override { End(); }
};

// Stands in for the SMS kit's set-up (3 s; its own tests: PlatformStepsTest),
// so the queue passes it at once.
class PassingInitMobtech : public ZuUIS_StepBase {
public:
    E_STEP_TYPE GetStepType() const override { return E_STEP_TYPE::InitMobtech; }

protected:
    void _Execute() override { End(); }
};

// Fixture that brings the start screen to the holding step and signs in; a test then fetches one
// step by its child name, calls Execute on it directly and watches its object become inactive.
// Because the queue is parked, no other step writes to the shared labels and bar meanwhile. Much
// of the state is static (API root, player, type registry, scene list, clock), so whatever SetUp
// or a test changes there has to be undone in TearDown.
class ContentStepsTest : public dwtest::DevServerSuite {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        // From here game time moves only by the dt handed to Step, which lets the tests count
        // delays in frames.
        pf::Time::UseManualClock();
        ResetApplication();
        pf::Application::SetVersion("1.4.2");
        pf::Caching::SetCacheFolder(cache.path());
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ApiErrorHandler::ResetForTests();
        // Read before SignIn and before the tests that assign apiRoot themselves, so TearDown can
        // put the earlier value back.
        savedRoot = ApiConstants::apiRoot;
        RegisterStartup();
        pf::TypeRegistry::Forget("ZuUIS_Step_Login");
        pf::TypeRegistry::Register<HoldingStep, ZuUIS_StepBase>("ZuUIS_Step_Login");
        pf::TypeRegistry::Forget("ZuUIS_Step_VersionCheck");
        pf::TypeRegistry::Register<PassingVersionCheck, ZuUIS_StepBase>("ZuUIS_Step_VersionCheck");
        pf::TypeRegistry::Forget("ZuUIS_Step_InitMobtech");
        pf::TypeRegistry::Register<PassingInitMobtech, ZuUIS_StepBase>("ZuUIS_Step_InitMobtech");
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(0, "StartScene", BuildStartScene);
        pf::SceneManager::LoadScene(0);
        Frames(3);
        ASSERT_NE(screen(), nullptr);
        ASSERT_NE(dynamic_cast<HoldingStep*>(screen()->p_curStep()), nullptr) << "the queue waits at the log-in";
        // A fatal failure in SetUp, in SignIn too, makes GoogleTest skip the test body, while
        // TearDown still runs.
        SignIn();
    }
    void TearDown() override {
        // The echo is off during the run, so the captured lines are printed only when an
        // expectation of this test has failed.
        if (HasFailure())
            for (const std::string& line : log.Texts()) std::printf("  log: %s\n", line.c_str());
        // Loaded bundles are kept statically and would otherwise still be there when the next test
        // begins with a new cache folder.
        pf::AssetBundle::UnloadAllAssetBundles(true);
        ApiConstants::apiRoot = savedRoot;
        ApiErrorHandler::ResetForTests();
        Tolvane::Http::HttpRequestFactory::ResetForTests();
        ZuPlayerInfo::Clear();
        // The flag is static and the game-text test leaves it true; left so, a later run of the
        // text step would end without loading.
        LocalizationDB::isGameTextLoadComplete = false;
        // The test's loader captures a local counter by reference, and that counter is gone by
        // now, so the shared double must let go of it.
        dwtest::CoreRoles().GameTexts().loadGameText = nullptr;
        pf::SceneManager::ClearBuildList();
        pf::TypeRegistry::Clear();
        ResetApplication();
        // Pairs with UseManualClock in SetUp.
        pf::Time::Reset();
    }
    static pf::Engine& engine() { return pf::Engine::Require(); }
    // The application's state as at a launch, with its writable folder in
    // the test's own folder (a quit saves the preferences there).
    void ResetApplication() {
        // Reset comes first so that the folder and the version set after it stand.
        pf::Application::Reset();
        pf::Application::SetPersistentDataPath(cache / "persistent");
        pf::Application::SetVersion("1.4.2");
    }
    // With the default dt ten frames make one second of game time: Frames(25) is 2.5 s.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine().Step(dt);
    }
    // Real sockets need real time: frames until the condition holds.
    bool StepUntil(const std::function<bool()>& done, float dt = 0.05f) {
        // The limit is 15 s of real time, whatever dt is. The condition is tested before each
        // frame, so one that already holds costs no frame, and it is evaluated once more for the
        // return value. A condition with side effects must therefore bear one extra call after it
        // first came true.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine().Step(dt);
            std::this_thread::yield();
        }
        return done();
    }
    // Signs in through the real login request, so later requests carry a session the server knows.
    // If the reply is an error, the assertion leaves only the callback; done then stays false and
    // the wait below fails after its 15 s.
    void SignIn() {
        ApiConstants::SetServerUrl(server->url("/"));
        bool done = false;
        RequestDelegate::request<UserApi::LoginResult>(
            UserApi::login("ENC-" + std::to_string(kUser)), false,
            [&](std::optional<RequestDelegateError> error, std::optional<UserApi::LoginResult> login) {
                ASSERT_FALSE(error);
                ApiRequestHandler::InitSessionHeader(login->session.shardNum, login->session.sessionKey);
                Duskwarden::Model::User user = login->user;
                // Forced to false whatever the server's record says, so that the terms step has
                // something to ask. The test of an earlier agreement sets it back to true.
                user.termsAgree = false;
                ZuPlayerInfo::Get().UpdateUserData(user);
                done = true;
            });
        // The callback writes to locals of this function by reference, so the function waits for
        // it before returning.
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    ZuUIS_StartSceneUI* screen() { return ZuUIManager::Instance().p_startUI(); }
    // Gives null when the step found is of another type as well as when FindStep gives null; tests
    // that need a particular class check it with ASSERT_NE.
    template <class T>
    T* Step(const char* child) {
        return dynamic_cast<T*>(screen()->FindStep(child));
    }
    // A step's object is active from Execute until the step ends, so this is the sign of the end
    // that the tests wait for.
    bool Running(ZuUIS_StepBase* step) { return step->gameObject()->ActiveSelf(); }
    // The requests the server noted for that path.
    std::vector<pf::JsonValue> Noted(const std::string& path) {
        // This is a blocking request outside the engine: it takes no frame and moves no game time,
        // so it can be used inside a StepUntil condition without disturbing a delay under test.
        // The whole list is searched, with no starting mark; what keeps counts apart is the path,
        // for instance "/users/8003" against "/faulty/1/users/8003".
        const pf::HttpResult r = pf::HttpGetSync(server->url("/_dev/requests"));
        std::vector<pf::JsonValue> found;
        const pf::JsonValue all = pf::JsonValue::Parse(r.body);
        for (std::size_t i = 0; i < all.Size(); ++i)
            if (all.At(i).Get("path").IsString() && all.At(i).Get("path").AsString() == path) found.push_back(all.At(i));
        return found;
    }
    // Looks at direct children only and returns the first match, or null.
    static pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
        for (int i = 0; i < parent->ChildCount(); ++i)
            if (parent->GetChild(i)->Name() == name) return parent->GetChild(i);
        return nullptr;
    }
    static std::string Sprite(pf::SceneObject* button) { return button->GetComponent<pf::ui::Sprite>()->SpriteName(); }

    dw::test::CapturedLog log;
    // Holds the bundle cache and, in a subfolder, the application's persistent data, so files
    // written by one test are not found by the next.
    dwtest::TempDir cache;
    std::string savedRoot;
};

TEST_F(ContentStepsTest, APlayerWhoAgreedEarlierPassesTheTermsWithoutTheBox) {
    // A copy is changed and handed back through UpdateUserData, the same way SignIn stores the
    // user.
    auto agreed = *ZuPlayerInfo::Get().p_user();
    agreed.termsAgree = true;
    ZuPlayerInfo::Get().UpdateUserData(agreed);
    auto* step = Step<ZuUIS_Step_TermsAgree>("Step_TermsAgree");
    ASSERT_NE(step, nullptr);
    step->Execute(screen());
    // Checked without a frame in between: the step must end within Execute itself.
    EXPECT_FALSE(Running(step));
    EXPECT_FALSE(screen()->p_accessTerms()->gameObject()->ActiveSelf());
    EXPECT_EQ(step->p_sentCount(), 0);
    EXPECT_EQ(screen()->p_lblState()->Text(), "Doing terms agree.");
}

TEST_F(ContentStepsTest, TheTermsBoxFinishesAtTheClickThatAgreesToBothAndTheAgreementIsSentOnce) {
    auto* step = Step<ZuUIS_Step_TermsAgree>("Step_TermsAgree");
    ZuUIS_AccessTerms* box = screen()->p_accessTerms();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject()->ActiveSelf()) << "hidden until shown";
    step->Execute(screen());
    ASSERT_TRUE(box->gameObject()->ActiveSelf());
    pf::SceneObject* root = box->gameObject();
    pf::SceneObject* first = Child(root, "BTN_AccessTerms_1");
    pf::SceneObject* second = Child(root, "BTN_AccessTerms_2");
    EXPECT_EQ(Child(first, "Label")->GetComponent<pf::ui::Label>()->Text(), "동의합니다");
    EXPECT_EQ(Child(Child(root, "AccessTerms_1"), "Label_AccessTerms_Subtitle")->GetComponent<pf::ui::Label>()->Text(),
              "이용약관");
    EXPECT_EQ(Child(Child(root, "AccessTerms_2"), "Label_AccessTerms_Subtitle")->GetComponent<pf::ui::Label>()->Text(),
              "개인정보 보호정책");
    // "Btn_Gray" is the look of a document not agreed to, "Btn_Main" that of one agreed to.
    EXPECT_EQ(Sprite(first), "Btn_Gray");

    // A second click withdraws the first agreement.
    box->OnClick_AccessTerms_1();
    EXPECT_EQ(Sprite(first), "Btn_Main");
    box->OnClick_AccessTerms_1();
    EXPECT_EQ(Sprite(first), "Btn_Gray");
    EXPECT_TRUE(box->gameObject()->ActiveSelf());
    box->OnClick_AccessTerms_2();
    EXPECT_TRUE(box->gameObject()->ActiveSelf()) << "one document is not both";
    EXPECT_EQ(step->p_sentCount(), 0);
    // The clicks so far were first on, first off, second on. This one turns the first on again, so
    // both are agreed for the first time, and the box closes and the request goes out within the
    // click, before any frame.
    box->OnClick_AccessTerms_1();
    EXPECT_FALSE(box->gameObject()->ActiveSelf());
    EXPECT_EQ(Sprite(second), "Btn_Main");
    EXPECT_EQ(step->p_sentCount(), 1);

    // The step outlives its box: it ends only once the reply has come.
    ASSERT_TRUE(StepUntil([&] { return !Running(step); }));
    EXPECT_TRUE(ZuPlayerInfo::Get().p_user()->termsAgree) << "the reply's user record";
    const auto sent = Noted("/users/" + std::to_string(kUser));
    ASSERT_EQ(sent.size(), 1u);
}

TEST_F(ContentStepsTest, AFailedAgreementIsSentAgainOnceWithoutAskingAgain) {
    // Set after SignIn, so the login used the normal root. Below this root the first request to
    // the path fails and the second succeeds, which the counts of 1 and 2 further down rely on.
    ApiConstants::apiRoot = server->url("/faulty/1/");
    auto* step = Step<ZuUIS_Step_TermsAgree>("Step_TermsAgree");
    ZuUIS_AccessTerms* box = screen()->p_accessTerms();
    step->Execute(screen());
    box->OnClick_AccessTerms_1();
    box->OnClick_AccessTerms_2();
    const std::string path = "/faulty/1/users/" + std::to_string(kUser);
    ASSERT_TRUE(StepUntil([&] { return Noted(path).size() == 1u; }));
    // The retry waits its delay three times (and for focus): 3 s of game time.
    Frames(25);
    EXPECT_EQ(Noted(path).size(), 1u);
    EXPECT_TRUE(Running(step));
    // The larger dt carries the game past the rest of the delay in few frames.
    ASSERT_TRUE(StepUntil([&] { return !Running(step); }, 0.1f));
    EXPECT_FALSE(box->gameObject()->ActiveSelf()) << "the box is not asked again";
    EXPECT_EQ(Noted(path).size(), 2u) << "one request per try: the box finishes once for its two buttons";
    EXPECT_EQ(step->p_sentCount(), 2);
}

TEST_F(ContentStepsTest, TheDownloadStepShowsTheProgressAndEndsWhenEveryAssetIsRegistered) {
    ZuPlayerInfo::Get().IsHideDownload = true;
    ZuResourceManager::Instance().Init();
    ZuDownloadManager* files = ZuDownloadManager::Create();
    // The download address has to be set before Execute, which starts the downloads.
    files->SetCDNPath(server->url("/cdn/game/steps"));
    auto* step = Step<ZuUIS_StepBase>("Step_ResourceDown");
    ASSERT_NE(step, nullptr);
    step->Execute(screen());
    EXPECT_EQ(screen()->p_lblState()->Text(), "Doing down resources.");
    ASSERT_TRUE(StepUntil([&] { return !Running(step); }));
    EXPECT_EQ(screen()->p_pro()->Value(), 1.0f);
    EXPECT_EQ(screen()->p_lblDownMessage()->Text(), "리소스 다운로드 중입니다.");
    EXPECT_NE(screen()->p_lblProgess()->Text().find("/"), std::string::npos) << screen()->p_lblProgess()->Text();
    EXPECT_TRUE(ZuResourceManager::Instance().IsExistResource("STARTBG.PNG"));

    // The handlers are gone with the step's end.
    screen()->p_pro()->SetValue(0.25f);
    ZuResourceDownloadManager::Instance()->ChangeProgress(0.5f);
    ZuResourceDownloadManager::Instance()->ChangeDownMessage("later");
    EXPECT_EQ(screen()->p_pro()->Value(), 0.25f);
    EXPECT_EQ(screen()->p_lblDownMessage()->Text(), "리소스 다운로드 중입니다.");

    // The registry is complete for the run: a second download step ends at once.
    step->Execute(screen());
    EXPECT_FALSE(Running(step));
}

TEST_F(ContentStepsTest, GameTextsLoadOnceARunAndTheStepWaitsForThem) {
    auto* step = Step<ZuUIS_StepBase>("Step_GameTextLoad");
    int loads = 0;
    // The double only counts its calls. It never sets the completion flag, so the test decides
    // when the texts count as loaded.
    dwtest::CoreRoles().GameTexts().loadGameText = [&]() -> LocalizationData* {
        ++loads;
        return nullptr; // nothing to load: the database stays incomplete
    };
    step->Execute(screen());
    EXPECT_EQ(loads, 1);
    Frames(5);
    EXPECT_TRUE(Running(step)) << "waits while the texts are not there";
    // The step looks at the flag as frames pass: one frame after it turns true the step is over.
    LocalizationDB::isGameTextLoadComplete = true;
    Frames(1);
    EXPECT_FALSE(Running(step));

    // Already loaded by an earlier start-up: ends at once, loads nothing.
    step->Execute(screen());
    EXPECT_FALSE(Running(step));
    EXPECT_EQ(loads, 1);
}

TEST_F(ContentStepsTest, TheTableStepShowsTheTablesProgressAndEndsOnAFullBar) {
    pf::Application::SetPersistentDataPath(cache.path());
    GameDBLoader* loader = GameDBLoader::Instance();
    // Three of the server's tables and no client-side job keep it short.
    const auto all = GameDB::ServerTables();
    // Taking begin() + 3 needs a list of at least three tables. The loader's lists are changed
    // before Execute, and totalCount is expected to be 3 at the end.
    loader->tables.assign(all.begin(), all.begin() + 3);
    loader->localJobs.clear();
    auto* step = Step<ZuUIS_StepBase>("Step_GameDBLoad");
    step->Execute(screen());
    EXPECT_EQ(screen()->p_lblState()->Text(), "Doing load game data.");
    // 4 frames of 0.1 s make 0.4 s, still inside the half second, so nothing has been counted yet.
    Frames(4, 0.1f);
    EXPECT_EQ(loader->totalCount, 0) << "the load starts after half a second";
    // From the frame after the tables are counted (the bar keeps the last
    // step's value until then) it only fills, and is full only once every
    // table is in.
    std::vector<float> bar;
    bool fullWhileLoading = false;
    int countedFrames = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The increment runs only once totalCount is above zero, and the first such look is
        // dropped, as the bar may still show the old value then. StepUntil's closing call adds the
        // last value twice, which the order check allows because is_sorted accepts equal
        // neighbours.
        if (loader->totalCount > 0 && ++countedFrames > 1) {
            const float value = screen()->p_pro()->Value();
            bar.push_back(value);
            if (loader->toDoCompleteCount > 0 && value >= 1.0f) fullWhileLoading = true;
        }
        return !Running(step);
    }));
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << ::testing::PrintToString(bar);
    EXPECT_FALSE(fullWhileLoading) << ::testing::PrintToString(bar);
    EXPECT_EQ(screen()->p_pro()->Value(), 1.0f);
    EXPECT_TRUE(loader->isInitialized);
    EXPECT_EQ(loader->totalCount, 3);
    EXPECT_EQ(screen()->p_lblDownMessage()->Text(), "게임을 초기화하고 있습니다.");
    EXPECT_EQ(screen()->p_lblProgess()->Text(), "");
}

TEST_F(ContentStepsTest, ThreePromotionNoticesAreNumberedByPosition) {
    auto* step = Step<ZuUIS_StepBase>("Step_PromotionInfoLoad");
    step->Execute(screen());
    EXPECT_EQ(screen()->p_lblState()->Text(), "Doing down promotion info and resources");
    ASSERT_TRUE(StepUntil([&] { return !Running(step); }));
    const auto& notices = ZuPlayerInfo::Get().p_promotionNotice;
    ASSERT_TRUE(notices);
    ASSERT_EQ(notices->size(), 3u);
    // The ids must run 0, 1, 2 in the order of the list.
    for (int i = 0; i < 3; ++i) EXPECT_EQ((*notices)[static_cast<std::size_t>(i)].id, i);
    EXPECT_EQ((*notices)[0].bigSizeImage, "banner_red.png");
}

TEST_F(ContentStepsTest, TheClearedScenariosBecomeThePlayersTaskSummariesAfterARetry) {
    // The first request under this root fails, so the step needs its retry; the count of 2 at the
    // end is one failed and one successful try.
    ApiConstants::apiRoot = server->url("/faulty/1/");
    auto* step = Step<ZuUIS_StepBase>("Step_ScenarioRequest");
    step->Execute(screen());
    EXPECT_EQ(screen()->p_lblState()->Text(), "Doing request scenario info");
    ASSERT_TRUE(StepUntil([&] { return !Running(step); }, 0.1f));
    ASSERT_TRUE(ZuPlayerInfo::Get().p_tasksSummaries);
    EXPECT_EQ(ZuPlayerInfo::Get().p_tasksSummaries->size(), 2u);
    EXPECT_EQ(Noted("/faulty/1/scenario/clearedScenario").size(), 2u);
}

TEST_F(ContentStepsTest, TheLogoShowsForItsTimeOnABlackBackdropThenTheStepEnds) {
    auto* step = Step<ZuUIS_Step_Logo>("Step_Logo");
    pf::SceneObject* root = step->gameObject();
    // The scene brings no logo objects, so the test builds them below the step's own object, under
    // the names the step looks for. "OldLogo" is not in the step's list and must be hidden.
    pf::SceneObject* logos = pf::CreateChild(*root, "Logos");
    pf::SceneObject* other = pf::CreateChild(*logos, "OldLogo");
    pf::SceneObject* title = pf::CreateChild(*logos, "CorvanTitle");
    auto* backdrop = pf::CreateChild(*root, "BlackBG", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // Starts hidden and white, so that both the showing and the change to black are the step's
    // doing.
    backdrop->gameObject()->SetActive(false);
    backdrop->SetColor({1, 1, 1, 1});

    step->Execute(screen());
    EXPECT_TRUE(Running(step));
    EXPECT_FALSE(other->ActiveSelf()) << "the other logos are hidden";
    EXPECT_TRUE(title->ActiveSelf());
    EXPECT_TRUE(backdrop->gameObject()->ActiveSelf());
    EXPECT_EQ(backdrop->GetColor(), (pf::Color{0, 0, 0, 1}));
    // The logo's time is 3.5 s: after 34 frames of 0.1 s the step still runs, and the 35th ends
    // it.
    Frames(34); // 3.4 s
    EXPECT_TRUE(Running(step));
    Frames(1);
    EXPECT_FALSE(Running(step));
    EXPECT_TRUE(title->ActiveSelf()) << "the last logo stays until the step's object hides";
}

TEST_F(ContentStepsTest, WithoutAnyLogoTheLogoStepEndsAtOnce) {
    auto* step = Step<ZuUIS_Step_Logo>("Step_Logo");
    step->Execute(screen());
    EXPECT_FALSE(Running(step));
    // The list still has its one entry with its 3.5 s, but without an object to show for it the
    // step does not wait that time.
    ASSERT_EQ(step->p_logoList().size(), 1u);
    EXPECT_EQ(step->p_logoList()[0].logoName, "CorvanTitle");
    EXPECT_EQ(step->p_logoList()[0].showTime, 3.5f);
}

} // namespace
