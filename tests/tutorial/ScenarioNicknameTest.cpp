// The intro's nickname step: the dialog's local rules, its confirmation,
// the retries by error code on the manual game clock (with the requests
// answered by the test), and the dialog against the development server on
// loopback: a taken name, a free one, and a creation whose reply is lost.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/text/SwearWordData.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/DevControl.h"
#include "tests/support/GlobalScreens.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/RestSessionTest.h"
#include "tutorial/scenario/JobQueue.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioRegistration.h"
#include "tutorial/scenario/intro/CreateNickname.h"
#include "tutorial/scenario/intro/CreateNicknameUI.h"
#include "ui/UiRegistration.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBlocks.h"

namespace {

using Scenario::CreateNicknameUI;
using Scenario::JobQueue;
using Scenario::ScenarioManager;
using Error = CreateNicknameUI::Error;

// Shown both when the check and when the creation finds the name in use, so Shows(kTaken) alone
// does not tell which of the two was refused.
constexpr const char* kTaken = "닉네임이 이미 존재합니다.";

// The intro's scene around the nickname step: the popup under the main
// camera, the global message box, the banned words and the interpreter.
struct NicknameScene {
    // Scenes and type registrations come first, then the template loading, because the popup is
    // built from the "PopUpControl" template. The box is handed to ZuUIManager twice, as the
    // global G_MessageBox and through set_p_s_messageBox. The closing Step gives the new objects
    // one frame before a test plays anything.
    explicit NicknameScene(pf::Engine& engine) : engine(engine) {
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(2, "Ingame", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(2);
        RegisterUi();
        RegisterScenario();
        dwtest::LoadTemplateAssetsFromRegistry();
        pf::SceneObject* camera = pf::SceneObject::Create("Camera");
        camera->AddComponent<pf::Camera>();
        camera->SetTag("MainCamera");
        popup =
            pf::BuildTemplate(pf::Resources::Load<pf::Template>("PopUpControl"), camera)->GetComponent<PopUpControl>();
        popup->gameObject()->SetName("PopUp");

        box = pf::SceneObject::Create("Box")->AddComponent<dwtest::RecordingMessageBox>();
        ZuUIManager::Instance().RegisterGlobalUI(ZuE_UI_SCENE::G_MessageBox, box);
        ZuUIManager::Instance().set_p_s_messageBox(box);
        auto* words = pf::SceneObject::Create("Words")->AddComponent<SwearWordData>();
        // "z" is a single letter so that one wish can be too short and banned at once, and "bad"
        // can be hidden inside a longer wish such as "xbadx".
        words->SetWords({"bad", "z"});
        SwearWordManager::Instance()->SetSwearWordData(words);

        root = pf::SceneObject::Create("Scenario");
        manager = root->AddComponent<ScenarioManager>();
        engine.Step(0.125f);
    }
    // Undoes the process-wide state only: the template loading hook, the static text database and
    // the build list. The scene objects behind the raw pointers are not destroyed here.
    ~NicknameScene() {
        dwtest::CoreRoles().Resources().loadTemplateAsset = nullptr;
        LocalizationDB::localData.clear();
        pf::SceneManager::ClearBuildList();
    }

    // Puts the same number in the identity and the user. The nickname decides what the step does:
    // an empty one makes it ask, any other lets the player pass at once.
    static void SignIn(std::int64_t userNum, const std::string& nickname) {
        UserApi::UserIdentity identity;
        identity.userNum = userNum;
        Duskwarden::Model::User user;
        user.userNum = userNum;
        user.nickname = nickname;
        ZuPlayerInfo::Create().Initialize(identity, user);
    }
    // Binds a new queue on each call, so one scene can play the step again for another player. The
    // methodLoader element naming the Intro namespace stands before createNickname in the queue.
    void PlayStep() {
        manager->BindQueue(
            std::make_shared<JobQueue>("<contents><methodLoader namespace='Intro'/><createNickname/></contents>"));
    }
    // Read from the static reference the step keeps. Callers dereference it unchecked, so use it
    // only once the step has opened its dialog.
    CreateNicknameUI* Dialog() const { return Scenario::ScenarioMethods::CreateNickname::createNicknameUI.Get(); }
    // One active context is enough; with no contexts at all the scenario counts as finished.
    bool Running() const {
        for (int i = 0; i < manager->ContextCount(); ++i)
            if (manager->ContextAt(i).Active()) return true;
        return false;
    }
    // The input popup is open with an empty field (after its 0.1 s and fade).
    bool AsksForAName() const { return popup->IsOpen() && popup->input() && popup->GetInputValue().empty(); }
    // Gives an empty string when the popup has no title label, so a comparison fails with a
    // readable message instead of dereferencing null.
    std::string Title() const { return popup->title_label ? popup->title_label->Text() : std::string(); }
    // Matches part of a label's text, because a name or a message may stand among other words, as
    // the wish does in the confirmation popup.
    bool Shows(const std::string& text) const {
        for (pf::ui::Label* label : popup->gameObject()->GetComponentsInChildren<pf::ui::Label>())
            if (label->Text().find(text) != std::string::npos) return true;
        return false;
    }
    // Clicks the first button whose label equals the text exactly. A missing button is recorded as
    // a non-fatal failure, so callers that ignore the result still fail their test but run on.
    bool Press(const std::string& buttonText) {
        for (Popup_Button* button : popup->gameObject()->GetComponentsInChildren<Popup_Button>())
            if (button->buttonLabel && button->buttonLabel->Text() == buttonText) {
                button->Click();
                return true;
            }
        ADD_FAILURE() << "no popup button " << buttonText << " (title " << Title() << ")";
        return false;
    }
    // Types the wish into the open input popup and confirms it.
    void Enter(const std::string& wish) {
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with
        // nothing typed or pressed.
        ASSERT_TRUE(AsksForAName()) << "title " << Title();
        popup->input()->SetValue(wish);
        Press("확인");
    }

    // Held by reference, so the engine must outlive the scene. Both fixtures reset the scene in
    // TearDown before their engine goes away.
    pf::Engine& engine;
    PopUpControl* popup = nullptr;
    dwtest::RecordingMessageBox* box = nullptr;
    pf::SceneObject* root = nullptr;
    ScenarioManager* manager = nullptr;
};

// --- the dialog with requests the test answers ---

class ScenarioNicknameTest : public ::testing::Test {
protected:
    // The manual clock is set before the scene is built, since the scene's constructor already
    // steps a frame. The two request callbacks send nothing: they note the wish and the game time
    // and keep the reply, which a test later gives through AnswerCheck or AnswerCreate.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        scene = std::make_unique<NicknameScene>(engine);
        CreateNicknameUI::SetRequests({
            [this](const std::string& wish, CreateNicknameUI::CheckReply reply) {
                checks.push_back({wish, Now()});
                // Only the latest reply is kept. A second check would replace it, but would still
                // show as another entry in checks.
                pendingCheck = std::move(reply);
            },
            [this](const std::string& wish, CreateNicknameUI::CreateReply reply) {
                creations.push_back({wish, Now()});
                pendingCreate = std::move(reply);
            },
        });
        // The empty nickname is what makes the step open its input.
        NicknameScene::SignIn(41, "");
    }
    // The scene goes first, while the player info and the manual clock it ran on are still there.
    // The log echo comes back last, after the rest of the teardown.
    void TearDown() override {
        scene.reset();
        ZuPlayerInfo::Clear();
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }

    // One request: the wish it carried and the game time in seconds at which it left, from which
    // the retry delays are measured.
    struct Sent {
        std::string wish;
        double at;
    };
    static double Now() { return pf::Time::TimeAsDouble(); }
    // 0.125 s is a binary fraction, so frame times add up without rounding: 8 frames are exactly 1
    // s and 200 are 25 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.125f);
    }
    // 5 frames make 0.625 s, enough for one popup to close and the next to open and fade in. It is
    // also shorter than the first retry delay of 1 s, so an Answer call that ends in Settle
    // returns before the retry is sent.
    void Settle() { Frames(5); }
    // Leaves the step waiting at an empty input, the state from which Enter can be called.
    void Open() {
        scene->PlayStep();
        Settle();
        ASSERT_TRUE(scene->AsksForAName());
    }
    // With an error, `free` is not looked at. Without one, free = false is a reply that arrived
    // but declines the name, which the dialog must treat as a refusal.
    void AnswerCheck(Error error, bool free = true) {
        ASSERT_TRUE(pendingCheck) << "no check waits";
        // The reply is taken out and the member cleared before the call, because the call may lead
        // to a new request that stores its own reply there. Clearing it afterwards would lose that
        // one. The explicit nullptr is needed since a moved-from callback may still test true.
        auto reply = std::move(pendingCheck);
        pendingCheck = nullptr;
        if (error)
            reply(error, std::nullopt);
        else
            reply(std::nullopt, UserApi::ExistNickNameResult{free});
        Settle();
    }
    // Follows the same order as AnswerCheck. A success with the default empty nickname is a
    // creation that returned no name, which the dialog counts as a failure.
    void AnswerCreate(Error error, const std::string& nickname = {}) {
        ASSERT_TRUE(pendingCreate) << "no creation waits";
        auto reply = std::move(pendingCreate);
        pendingCreate = nullptr;
        if (error)
            reply(error, std::nullopt);
        else
            reply(std::nullopt, UserApi::NicknameModifyResult{nickname});
        Settle();
    }
    // A reply from the server carrying an error code, and the code decides: the dialog takes 9101
    // as a refusal of the name, while 9999 and 9000 lead to retries.
    static RequestDelegateError Server(std::int32_t code) {
        return RequestDelegateError::CreateByServerError(code, ErrorAction::NONE);
    }
    // A failure of the transport, with no server code to judge by, so it is retried.
    static RequestDelegateError Http() { return RequestDelegateError(RequestDelegateError::Type::http, "HttpTimeout"); }

    // Declared before the scene, which refers to it, so that it is also destroyed after the scene.
    pf::Engine engine;
    std::unique_ptr<NicknameScene> scene;
    std::vector<Sent> checks, creations;
    CreateNicknameUI::CheckReply pendingCheck;
    CreateNicknameUI::CreateReply pendingCreate;
};

// All rows share one Open, so each must bring the dialog back to an empty input for the next. A
// refused wish does so through the message box, an accepted one through a check answered as taken,
// which keeps the step from ending.
TEST_F(ScenarioNicknameTest, TheLocalRulesRefuseAWishBeforeAnyRequestAndReopenTheInput) {
    struct Case {
        const char* wish;
        const char* message; // nullptr: accepted, the check is sent
    };
    // Width counts 1 for a Latin letter and 2 for a Hangul syllable, with a limit of 16: sixteen
    // letters or eight syllables pass, seventeen letters or nine syllables (18) do not. Wishes
    // that break two rules fix which reason is reported. The too-short text holds a backslash and
    // an n as two characters, not a line feed.
    const Case cases[] = {
        {"a b", "닉네임에 공백은 불가능합니다."},      // the space: allowed character, refused last
        {"po-lar", "특수문자나 공백은 불가능합니다."}, // a character outside the set
        {"ab\ncd", "특수문자나 공백은 불가능합니다."}, // the line feed's reason is replaced
        {"xbadx", "닉네임에 금지 단어가 포함되어 있습니다."},
        {"a", "최소 2글자 이상\\n 닉네임을 설정해주세요."},
        {"z", "최소 2글자 이상\\n 닉네임을 설정해주세요."},    // too short wins over the banned word
        {"abcdefghijklmnopq", "닉네임은 최대 8글자 입니다."},  // width 17
        {"용사용사용사용사용", "닉네임은 최대 8글자 입니다."}, // nine syllables, width 18
        {"bad bad", "닉네임에 공백은 불가능합니다."},          // banned and a space: the space decides
        {"abcdefghijklmnop", nullptr},                         // width 16
        {"용사용사용사용사", nullptr},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wish);
        // Both lists grow over the whole loop, so each row compares against the sizes it started
        // with.
        const std::size_t boxes = scene->box->shown.size();
        const std::size_t sent = checks.size();
        scene->Enter(c.wish);
        // Two frames, because the dialog waits a frame after the confirm before it sends the
        // check.
        Frames(2);
        if (c.message) {
            ASSERT_EQ(scene->box->shown.size(), boxes + 1);
            EXPECT_EQ(scene->box->Last().message, c.message);
            EXPECT_EQ(checks.size(), sent) << "nothing is sent";
            // The recording box stays unanswered until the test answers it, and the input is
            // expected again only after that.
            scene->box->AnswerLast(ZuE_MESSAGE_BOX_CONFIRM_TYPE::ERROR_OK);
        } else {
            EXPECT_EQ(scene->box->shown.size(), boxes);
            ASSERT_EQ(checks.size(), sent + 1);
            EXPECT_EQ(checks.back().wish, c.wish);
            AnswerCheck(Server(9101)); // back to the input through the taken message
            EXPECT_TRUE(scene->Shows(kTaken));
            scene->Press("확인");
        }
        Settle();
        EXPECT_TRUE(scene->AsksForAName()) << "the input opens again, empty";
    }
    EXPECT_TRUE(scene->Running()) << "only a created nickname ends the step";
}

// Goes through the confirmation twice: Rook is turned down there and leaves no creation, Wren is
// accepted. The step is still running while the creation waits for its reply and ends only once
// that reply is given.
TEST_F(ScenarioNicknameTest, AFreeNameIsConfirmedCreatedAndEndsTheStep) {
    Open();
    scene->Enter("Rook");
    Frames(2);
    ASSERT_EQ(checks.size(), 1u);
    // The busy sprite is judged by its alpha: 1 from the sending of the check until its reply,
    // then 0.
    EXPECT_FLOAT_EQ(scene->Dialog()->loaddingSpr->Alpha(), 1.f) << "busy while the check runs";
    AnswerCheck(std::nullopt);
    EXPECT_FLOAT_EQ(scene->Dialog()->loaddingSpr->Alpha(), 0.f);
    EXPECT_EQ(scene->Title(), "닉네임 확인");
    EXPECT_TRUE(scene->Shows("Rook"));

    // No: back to the input, nothing created; the second wish goes through.
    scene->Press("취소");
    Settle();
    EXPECT_TRUE(creations.empty());
    scene->Enter("Wren");
    Frames(2);
    // This answers the second check; the reply kept for Rook was used up above.
    AnswerCheck(std::nullopt);
    scene->Press("확인");
    // One frame is enough here, since the creation does not wait a frame before sending as the
    // check does.
    Frames(1);
    ASSERT_EQ(creations.size(), 1u);
    EXPECT_EQ(creations[0].wish, "Wren");
    EXPECT_TRUE(scene->Running());
    AnswerCreate(std::nullopt, "Wren");
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->nickname, "Wren");
    EXPECT_FALSE(scene->Running());
    EXPECT_FALSE(scene->Dialog()->nicknameFinish) << "read and reset by the step";
}

// The same scene plays the step twice with different players: the named one must finish it without
// the popup ever being open at the end, the unnamed one gets the input.
TEST_F(ScenarioNicknameTest, ANamedPlayerPassesAtOnceAndTwoQuickConfirmsSendOneCheck) {
    NicknameScene::SignIn(42, "Rook");
    scene->PlayStep();
    Frames(2);
    EXPECT_FALSE(scene->Running());
    EXPECT_FALSE(scene->popup->IsOpen());

    NicknameScene::SignIn(43, "");
    Open();
    scene->popup->input()->SetValue("Wren");
    // The handler is called directly so that both confirms fall in the same frame, before the
    // first has sent its check. The second must not start another.
    scene->Dialog()->OnClickNickNameChange();
    scene->Dialog()->OnClickNickNameChange();
    // One frame more than a check needs to go out, so a second request would be seen.
    Frames(3);
    EXPECT_EQ(checks.size(), 1u);
}

// Cancelling is no way out of the step: it leads to a popup with the reason, whose button returns
// to the input while the scenario keeps running.
TEST_F(ScenarioNicknameTest, CancellingExplainsWhyAndReopensTheInput) {
    Open();
    scene->Dialog()->OnClickCancelMakeNickName();
    Settle();
    EXPECT_EQ(scene->Title(), "진행 불가");
    EXPECT_TRUE(scene->Shows("닉네임을 생성해주세요."));
    scene->Press("확인");
    Settle();
    EXPECT_TRUE(scene->AsksForAName());
    EXPECT_TRUE(scene->Running());
}

// Each row starts and ends at the empty input, so the rows also prove that nothing is left over
// from the one before. A refusal goes straight to the taken popup. Any other failure is retried
// five times with the same wish, and the sixth opens an error popup titled [ERROR1] for the check
// or [ERROR2] for the creation.
TEST_F(ScenarioNicknameTest, ARefusedCheckOrCreationIsFinalEveryOtherFailureIsRetriedOnAGrowingDelay) {
    struct Case {
        const char* name;
        bool creation; // the failing step
        RequestDelegateError error;
        // Compared as a prefix, so the title may go on after it.
        const char* finalTitle; // nullptr: refused at once
    };
    // The error of "check declined" and "creation without a name" is never read: the fail lambda
    // knows these two rows by name and answers them with a success reply that says no or holds no
    // name. Renaming either row would change what it tests.
    const Case cases[] = {
        {"check refused", false, Server(9101), nullptr},
        {"check declined", false, Server(200), nullptr}, // purchaseResult false: read as refused below
        {"check by http", false, Http(), "[ERROR1]"},
        {"check by server", false, Server(9999), "[ERROR1]UPDATE_REQUIRED"},
        {"creation refused", true, Server(9101), nullptr},
        {"creation by server", true, Server(9000), "[ERROR2]UNKNOWN_ERROR"},
        {"creation without a name", true, Server(200), "[ERROR2]"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that the first request is entry 1 and retry n brings the count
        // to n + 1.
        checks.clear();
        creations.clear();
        scene->Enter("Wren");
        Frames(2);
        // The list of the step under test. In a creation row the check that comes before it is
        // therefore not counted.
        std::vector<Sent>& sent = c.creation ? creations : checks;
        const auto fail = [&] {
            if (!c.creation) {
                if (std::string(c.name) == "check declined")
                    AnswerCheck(std::nullopt, false);
                else
                    AnswerCheck(c.error);
            } else if (std::string(c.name) == "creation without a name") {
                AnswerCreate(std::nullopt, "");
            } else {
                AnswerCreate(c.error);
            }
        };
        // A creation is reached only through a passed check and the confirmation popup, so these
        // rows do both before the first failure.
        if (c.creation) {
            AnswerCheck(std::nullopt);
            scene->Press("확인");
            Frames(1);
        }
        ASSERT_EQ(sent.size(), 1u);
        if (!c.finalTitle) {
            fail();
            EXPECT_EQ(scene->Title(), "존재하는 닉네임");
            EXPECT_TRUE(scene->Shows(kTaken));
            Frames(200); // 25 s: nothing is sent again
            EXPECT_EQ(sent.size(), 1u);
        } else {
            // Answered at once, each retry comes after 1, 4, 7, 10 and 13 s
            // (a check one frame later, as it waits a frame before it sends).
            const double stepLag = c.creation ? 0.0 : 0.125;
            for (int retry = 1; retry <= 5; ++retry) {
                // Taken before the failure is given, because fail() itself runs 0.625 s of frames
                // that belong to the delay.
                const double failedAt = Now();
                fail();
                // Retry 1 waits 3 * 0 + 1 = 1 s, retry 3 waits 7 s and retry 5 waits 13 s. The 30
                // s bound below is well beyond the longest, so a retry that never comes ends the
                // loop and fails the assertion.
                const double delay = 3.0 * (retry - 1) + 1.0;
                while (sent.size() == static_cast<std::size_t>(retry) && Now() < failedAt + 30) Frames(1);
                ASSERT_EQ(sent.size(), static_cast<std::size_t>(retry + 1));
                // The time was noted as the request left, so the frames stepped since do not
                // matter. The tolerance is wider than one 0.125 s frame, because a retry can only
                // leave on a frame boundary.
                EXPECT_NEAR(sent.back().at - failedAt, delay + stepLag, 0.2) << "retry " << retry;
                EXPECT_EQ(sent.back().wish, "Wren");
            }
            fail(); // the sixth failure in a row
            // rfind from position 0 finds the text only at the very start, which makes this a
            // prefix test.
            EXPECT_EQ(scene->Title().rfind(c.finalTitle, 0), 0u) << scene->Title();
            EXPECT_TRUE(scene->Shows("서버 요청이 실패했습니다."));
            // Back at 0, so that the next failure starts again with the 1 s delay, as the next
            // row's first retry requires.
            EXPECT_EQ(scene->Dialog()->reTryInitCount, 0);
        }
        scene->Press("확인"); // the error popup's button reopens the input
        Settle();
        EXPECT_TRUE(scene->AsksForAName());
        EXPECT_TRUE(scene->Running());
    }
}

// --- the dialog against the development server ---

class ScenarioNicknameLoopbackTest : public dwtest::RestSessionTest {
protected:
    // The base fixture comes first, as it provides the engine and the server used here. The
    // nickname of the signed-in user is cleared because a named player would pass the step at
    // once, and the count of replies to lose is set to 0 so that an earlier test's setting has no
    // effect.
    void SetUp() override {
        dwtest::RestSessionTest::SetUp();
        scene = std::make_unique<NicknameScene>(engine);
        SignInFreshUser();
        ZuPlayerInfo::Get().p_user()->nickname.clear(); // a new player
        dwtest::DevControl(*server, "/_dev/nickname/loseReplies", R"({"count": 0})");
    }
    // The scene refers to the engine of the base fixture, so it must go before the base is torn
    // down.
    void TearDown() override {
        scene.reset();
        dwtest::RestSessionTest::TearDown();
    }
    // Replies come over a real connection and take no fixed number of frames, so these tests wait
    // for a condition where the others count frames.
    bool Until(const std::function<bool()>& done) { return StepUntil(done); }
    // Lets 0.6 s of game time pass so that a popup that has just appeared finishes opening before
    // its button is pressed.
    void Settle() {
        const double until = pf::Time::TimeAsDouble() + 0.6;
        Until([&] { return pf::Time::TimeAsDouble() >= until; });
    }
    // The requests this player's nickname paths received, by path end.
    int Sent(const std::string& pathEnd) const {
        const std::string all = dwtest::DevControl(*server, "/_dev/requests");
        // The slash after the number and the closing quote fix both ends. For user 7,
        // "/users/7/initNickname" is not matched by user 70's requests or by a longer path.
        const std::string path = "/users/" + std::to_string(userNum) + "/" + pathEnd + "\"";
        int count = 0;
        for (std::size_t at = all.find(path); at != std::string::npos; at = all.find(path, at + 1)) ++count;
        return count;
    }
    // Cuts the name out of the reply's text: for user 7 the entry "7": "Wren7" gives Wren7. The
    // opening quote of the key keeps user 17 from matching. The result is empty when the server
    // keeps no name for this player.
    std::string Kept() const {
        const std::string all = dwtest::DevControl(*server, "/_dev/nicknames");
        const std::string key = "\"" + std::to_string(userNum) + "\": \"";
        const std::size_t at = all.find(key);
        if (at == std::string::npos) return {};
        const std::size_t from = at + key.size();
        return all.substr(from, all.find('"', from) - from);
    }
    // The user number makes the name differ from player to player, so one kept on the server from
    // another test does not count as taken. The whole must stay within the width of 16, which
    // leaves room for 12 digits.
    std::string Name() const { return "Wren" + std::to_string(userNum); }

    std::unique_ptr<NicknameScene> scene;
};

// "taken" is a name the development server reports as in use. The two checks counted at the end
// are one for each wish, and the single creation belongs to the free name.
TEST_F(ScenarioNicknameLoopbackTest, ATakenNameAsksAgainAndAFreeOneIsCheckedAndCreatedOnce) {
    scene->PlayStep();
    ASSERT_TRUE(Until([&] { return scene->AsksForAName(); }));
    Settle();
    scene->Enter("taken");
    ASSERT_TRUE(Until([&] { return scene->Shows(kTaken); }));
    EXPECT_EQ(scene->Title(), "존재하는 닉네임");
    Settle();
    scene->Press("확인");
    ASSERT_TRUE(Until([&] { return scene->AsksForAName(); }));
    Settle();

    scene->Enter(Name());
    ASSERT_TRUE(Until([&] { return scene->Title() == "닉네임 확인"; }));
    Settle();
    scene->Press("확인");
    ASSERT_TRUE(Until([&] { return !scene->Running(); }));
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->nickname, Name());
    EXPECT_EQ(Kept(), Name());
    EXPECT_EQ(Sent("nickname/duplicationCheck"), 2);
    EXPECT_EQ(Sent("initNickname"), 1);
}

// The server makes the name but its reply is dropped, so the dialog sees a failure and sends the
// creation again. The second request comes from the name's own holder and must succeed. The counts
// of two creations and one check show that the retry resumes at the creation and does not check
// the name anew.
TEST_F(ScenarioNicknameLoopbackTest, ACreationWhoseReplyWasLostIsSentAgainAndEndsCreatedNotTaken) {
    // Must follow SetUp, which sets the count to 0. With 1, only the first creation loses its
    // reply and the retry is answered.
    dwtest::DevControl(*server, "/_dev/nickname/loseReplies", R"({"count": 1})");
    scene->PlayStep();
    ASSERT_TRUE(Until([&] { return scene->AsksForAName(); }));
    Settle();
    scene->Enter(Name());
    ASSERT_TRUE(Until([&] { return scene->Title() == "닉네임 확인"; }));
    Settle();
    scene->Press("확인");
    ASSERT_TRUE(Until([&] { return scene->Dialog()->reTryInitCount == 1; })) << "the lost reply is a failure";
    // Looked at between the failure and the end of the retry, so the name found here comes from
    // the creation whose reply was lost.
    EXPECT_EQ(Kept(), Name()) << "yet the server made the name";
    ASSERT_TRUE(Until([&] { return !scene->Running(); })) << "the creation sent again";
    EXPECT_FALSE(scene->Shows(kTaken)) << "the player's own new name is not taken";
    EXPECT_EQ(ZuPlayerInfo::Get().p_user()->nickname, Name());
    EXPECT_EQ(Sent("initNickname"), 2);
    EXPECT_EQ(Sent("nickname/duplicationCheck"), 1);
}

} // namespace
