/*
 * Tests the popup that holds several views, one per category, and opens them by kind. The fixture
 * builds the popup under a camera, and recording views write their request, open and close calls
 * into one shared list. A test adds its views, calls Settle to have them registered and the popup
 * closed, then opens or closes through the popup or a view. It compares the call list, the logged
 * errors and the sounds with what it expects, so the order of calls counts as much as their
 * number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTypes.h"
#include "ui/base/UiSound.h"
#include "ui/lobbykit/BigPopupControl.h"
#include "ui/lobbykit/LobbyPanelManager.h"
#include "ui/lobbykit/TextView.h"

namespace {

// One list for the views of a test, which keeps the order of calls across different views. Being
// static it outlives a test, so SetUp empties it.
std::vector<std::string>& BigPopupViewCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// A view that records its calls; its data request answers as told, or is
// kept for the test to answer later.
class BigPopupRecordingView : public BigPopUpView {
public:
    enum class Answer { Success, Failure, Later };
    Answer answer = Answer::Success;
    // Filled only under Later. The test calls it to deliver the answer at a moment of its
    // choosing.
    std::function<void(bool)> pending;

    // Success and Failure answer before this returns, so after an open both "request" and its
    // outcome are already in the list. Later stores the callback and answers nothing.
    void RequestData(std::function<void(bool)> callback) override {
        Note("request");
        if (answer == Answer::Later) pending = std::move(callback);
        else callback(answer == Answer::Success);
    }
    void OnOpen() override { Note("open"); }
    void OnClose() override { Note("close"); }

private:
    // Entries read as object name, dot, event, for example "Ready.open".
    void Note(const std::string& what) { BigPopupViewCalls().push_back(gameObject()->Name() + "." + what); }
};

// Adds nothing but a type of its own, for the look-up by type. It still counts as a
// BigPopupRecordingView, which that test relies on.
class BigPopupOtherView : public BigPopupRecordingView {};

constexpr float kBigPopupFrame = 1.f / 60.f;
using BigPopupCalls = std::vector<std::string>;

class BigPopupControlTest : public ::testing::Test {
protected:
    // The popup and panel manager keep global instances, so both are reset before the new scene is
    // built. Types are registered before the objects that use them.
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::Reset();
        pf::Time::UseManualClock();
        engine = std::make_unique<pf::Engine>();
        pf::ui::RegisterUiTypes();
        BigPopupControl::RegisterPanelType("BigPopupControl");
        BigPopupControl::ResetInstanceForTests();
        LobbyPanelManager::ResetInstanceForTests();
        BigPopupViewCalls().clear();
        dw::SetUiSoundPlayerForTests([this](ZuE_SOUND_FX_TYPE s) { sounds.push_back(s); });
        // Errors from the engine log and from ZuFirebase end up in the same list, so HasError need
        // not know which of the two a message came through.
        logId = pf::AddLogHandler([this](const std::string& text, const std::string&, pf::LogType type) {
            if (type == pf::LogType::Error) errors.push_back(text);
        });
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel level) {
            (level == dw::LogLevel::Error ? errors : lines).emplace_back(text);
        });
        camera = pf::SceneObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->AddComponent<pf::Camera>();

        pf::SceneObject* go = pf::SceneObject::Create("BigPopup");
        go->transform()->SetParent(camera->transform());
        go->AddComponent<pf::ui::Panel>();
        pf::SceneObject* deflt = Child(go, "Default");
        Child(deflt, "CloseButton");
        // Added last, when the panel and the Default/CloseButton children it looks for are in
        // place.
        popup = go->AddComponent<BigPopupControl>();
    }
    void TearDown() override {
        // The engine goes first, while the log and sound handlers are still set, so whatever its
        // objects report on destruction is still received. The handlers capture this fixture and
        // must be removed before its vectors are gone.
        engine.reset();
        ZuFirebase::SetLineView({});
        pf::RemoveLogHandler(logId);
        dw::SetUiSoundPlayerForTests({});
        pf::Time::Reset();
        pf::SetLogEcho(true);
    }
    static pf::SceneObject* Child(pf::SceneObject* parent, const std::string& name) {
        pf::SceneObject* go = pf::SceneObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    template <class T = BigPopupRecordingView>
    T* AddView(const std::string& name, BigPopupCategory kind) {
        pf::SceneObject* go = Child(popup->gameObject(), name);
        T* view = go->AddComponent<T>();
        view->category = kind;
        // Views start hidden, so a view found active later was switched on by the popup.
        go->SetActive(false);
        return view;
    }
    // The popup closed and settled, its registry built.
    void Settle() {
        popup->Init();
        Frames(1);
        // Closing also leaves traces, so the three records are emptied after it and a test sees
        // only its own actions. Views must be added before Settle, as Init is what registers them.
        popup->deactivePanel();
        BigPopupViewCalls().clear();
        errors.clear();
        sounds.clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(kBigPopupFrame);
    }
    // Compares whole messages, so the expected text has to match to the letter, including the
    // spelling of its tag.
    bool HasError(const std::string& text) const {
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    }

    std::unique_ptr<pf::Engine> engine;
    pf::SceneObject* camera = nullptr;
    BigPopupControl* popup = nullptr;
    int logId = 0;
    std::vector<std::string> errors;
    std::vector<std::string> lines;
    std::vector<ZuE_SOUND_FX_TYPE> sounds;
};

using BigPopupKind = BigPopupCategory;

TEST_F(BigPopupControlTest, ASecondViewOfAKindIsIgnoredAndTheFirstInChildOrderOpens) {
    BigPopupRecordingView* first = AddView("ReadyA", BigPopupKind::BroadcastReadyView);
    BigPopupRecordingView* second = AddView("ReadyB", BigPopupKind::BroadcastReadyView);
    AddView("Setting", BigPopupKind::BroadcastSettingView);
    Settle();
    // Three views were added but two share a kind, which leaves one entry for each kind.
    ASSERT_EQ(popup->Views().size(), 2u);
    EXPECT_EQ(popup->Views()[0].Get(), first);

    popup->open(BigPopupKind::BroadcastReadyView);
    EXPECT_TRUE(popup->IsOpened(false));
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_TRUE(first->isOpend);
    EXPECT_FALSE(second->gameObject()->ActiveSelf());
    // ReadyB appears nowhere in the list: the ignored view is not even asked for its data.
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"ReadyA.request", "ReadyA.open"}));
    EXPECT_EQ(popup->GetBigPopupInst(BigPopupKind::BroadcastReadyView), first);
    EXPECT_NE(popup->closeButton.Get(), nullptr);
}

TEST_F(BigPopupControlTest, AKindWithoutAViewHidesTheOpenOneAndLeavesThePanelOpenAndEmpty) {
    BigPopupRecordingView* ready = AddView("Ready", BigPopupKind::BroadcastReadyView);
    Settle();
    popup->open(BigPopupKind::BroadcastReadyView);
    BigPopupViewCalls().clear();

    // Nothing is registered for this kind. The view in front is closed before the popup finds it
    // has nothing to put in its place, which gives an error and an empty panel.
    popup->open(BigPopupKind::MatchingReadyView);
    EXPECT_TRUE(HasError("[BigPopUpControl.open] view is null / MatchingReadyView"));
    EXPECT_FALSE(ready->gameObject()->ActiveSelf());
    EXPECT_FALSE(ready->isOpend);
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"Ready.close"}));
    EXPECT_TRUE(popup->IsOpened(false)) << "the panel keeps its state";
}

TEST_F(BigPopupControlTest, AKindWithoutAViewLeavesAClosedPanelClosed) {
    AddView("Ready", BigPopupKind::BroadcastReadyView);
    Settle();
    // The same missing kind on a closed popup: the panel must not open just to be empty, and the
    // registered view is not touched.
    popup->open(BigPopupKind::TextView);
    EXPECT_FALSE(popup->IsOpened(false));
    EXPECT_TRUE(BigPopupViewCalls().empty());
}

TEST_F(BigPopupControlTest, OpeningAViewOnAClosedPanelOpensThePanelAndAsksForDataOnce) {
    BigPopupRecordingView* ready = AddView("Ready", BigPopupKind::BroadcastReadyView);
    Settle();
    // Opened through the view and not the popup, so the view has to open the panel itself. That
    // detour must not ask for the data a second time.
    ready->Open();
    EXPECT_TRUE(popup->IsOpened(false));
    EXPECT_TRUE(ready->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(ready->IsDoingAction());
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"Ready.request", "Ready.open"}));
}

TEST_F(BigPopupControlTest, ContentWaitsForTheDataAndAFailedRequestHidesTheViewAgain) {
    BigPopupRecordingView* ready = AddView("Ready", BigPopupKind::BroadcastReadyView);
    ready->answer = BigPopupRecordingView::Answer::Later;
    Settle();
    popup->open(BigPopupKind::BroadcastReadyView);
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"Ready.request"})) << "no content before the answer";
    // The view counts as open while it waits; only its content is held back until the answer
    // comes.
    EXPECT_TRUE(ready->isOpend);
    ASSERT_TRUE(ready->pending);

    // A failed answer undoes the opening: the view is hidden and gets its close call although
    // OnOpen never ran. OnClose therefore cannot assume that OnOpen came before it.
    ready->pending(false);
    EXPECT_TRUE(HasError("[BigPopUpView.Open] response is error"));
    EXPECT_FALSE(ready->gameObject()->ActiveSelf());
    EXPECT_FALSE(ready->isOpend);
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"Ready.request", "Ready.close"}));
    EXPECT_TRUE(popup->IsOpened(false)) << "the panel stays open, empty";
}

TEST_F(BigPopupControlTest, ClosingRunsEveryOpenViewsCloseOnceAndPlaysTheCloseSound) {
    BigPopupRecordingView* ready = AddView("Ready", BigPopupKind::BroadcastReadyView);
    BigPopupRecordingView* setting = AddView("Setting", BigPopupKind::BroadcastSettingView);
    Settle();
    popup->open(BigPopupKind::BroadcastReadyView);
    // Opening a view directly does not close the one already there, which is how two can be open
    // at the same time.
    setting->Open(); // opened beside it, not through open(kind)
    ASSERT_TRUE(ready->isOpend && setting->isOpend);
    BigPopupViewCalls().clear();
    sounds.clear();

    popup->OnClickClose();
    // Both views close during the click itself, in child order, and the popup reports closed
    // before its fade has run.
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"Ready.close", "Setting.close"}));
    EXPECT_FALSE(popup->IsOpened(false));
    EXPECT_EQ(sounds, (std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE}));
    // Thirty frames are half a second, enough for the fade to end. Its end switches the popup
    // object off but must not run the close calls again.
    Frames(30);
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"Ready.close", "Setting.close"})) << "the fade's end closes nothing again";
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(BigPopupControlTest, TheBackKeyClosesAnOpenPopupAndDoesNothingOnAClosedOne) {
    BigPopupRecordingView* ready = AddView("Ready", BigPopupKind::BroadcastReadyView);
    Settle();
    // On a closed popup the key is ignored: no sound, no calls and no change of state.
    popup->ReturnBack();
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(BigPopupViewCalls().empty());
    EXPECT_FALSE(popup->IsOpened(false));

    popup->open(BigPopupKind::BroadcastReadyView);
    BigPopupViewCalls().clear();
    popup->ReturnBack();
    EXPECT_FALSE(popup->IsOpened(false));
    EXPECT_FALSE(ready->isOpend);
    EXPECT_EQ(BigPopupViewCalls(), (BigPopupCalls{"Ready.close"}));
}

TEST_F(BigPopupControlTest, LookUpsByKindAndByTypeReturnNoneWithTheirErrors) {
    BigPopupRecordingView* ready = AddView("Ready", BigPopupKind::BroadcastReadyView);
    BigPopupOtherView* other = AddView<BigPopupOtherView>("Other", BigPopupKind::BroadcastSettingView);
    Settle();
    EXPECT_EQ(popup->GetBigPopupInst<BigPopupOtherView>(), other);
    // The other view would match this type as well, being derived from it; Ready wins because it
    // comes first.
    EXPECT_EQ(popup->GetBigPopupInst<BigPopupRecordingView>(), ready) << "the first view of the type, whatever its kind";
    EXPECT_EQ(popup->GetBigPopupInst<TextView>(), nullptr);
    EXPECT_EQ(popup->GetBigPopupInst(BigPopupKind::VoteView), nullptr);
    EXPECT_TRUE(HasError("[BigPopupControl.GetBigPopupInst] View instance is null"));
    // The message carries a type name between the angle brackets, so only its start and end are
    // compared. The count of 1 stands for the TextView look-up, and shows that the two that found
    // a view logged nothing.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.starts_with("[BigPopupControl.GetBigPopupInst<") &&
                                       e.ends_with(">] View instance is null");
                            }),
              1);
}

TEST_F(BigPopupControlTest, TheCloseButtonIsShownOrHidden) {
    Settle();
    pf::Transform* button = popup->closeButton.Get();
    ASSERT_NE(button, nullptr);
    // Only the button's own object is switched; the popup itself is closed throughout.
    popup->SetActiveCloseButton(false);
    EXPECT_FALSE(button->gameObject()->ActiveSelf());
    popup->SetActiveCloseButton(true);
    EXPECT_TRUE(button->gameObject()->ActiveSelf());
}

TEST_F(BigPopupControlTest, TheTextViewShowsItsTextFromTheTopWithTheOpenAndCloseSounds) {
    pf::SceneObject* go = Child(popup->gameObject(), "Text");
    // Hidden before its parts are added, like the views from AddView. The text view finds Title
    // and Scroll View/Table/Desc by itself, as the test assigns neither label.
    go->SetActive(false);
    Child(go, "Title")->AddComponent<pf::ui::Label>();
    pf::SceneObject* scroll = Child(go, "Scroll View");
    scroll->AddComponent<pf::ui::Panel>();
    scroll->AddComponent<pf::ui::ScrollView>();
    Child(Child(scroll, "Table"), "Desc")->AddComponent<pf::ui::Label>();
    TextView* text = go->AddComponent<TextView>();
    text->category = BigPopupKind::TextView;
    Settle();

    popup->open(BigPopupKind::TextView);
    // The texts are set after opening, when the labels have been found.
    text->SetData("Terms", "Line one");
    EXPECT_EQ(text->title->Text(), "Terms");
    EXPECT_EQ(text->desc->Text(), "Line one");
    popup->OnClickClose();
    // Closing gives two close sounds. OnClickClose plays one, as with the recording views; the
    // extra one comes with the text view.
    EXPECT_EQ(sounds, (std::vector<ZuE_SOUND_FX_TYPE>{ZuE_SOUND_FX_TYPE::UI_POPUP_OPEN,
                                                      ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE,
                                                      ZuE_SOUND_FX_TYPE::UI_POPUP_CLOSE}));
}

} // namespace
