// The screen, part, popup and global bases, driven through the UI manager and
// the popup manager frame by frame on the manual clock. The templates carry
// small stand-ins for the fade control and the notch anchor, which the bases
// take in place of the real ones, the fade running its time on the engine's
// routines; without them the bases add the real components.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Finding.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/CoreRoleDoubles.h"
#include "tests/support/GlobalScreens.h"
#include "ui/ZuUIBaseLinks.h"
#include "ui/ZuUIGlobal.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIPopup.h"
#include "ui/ZuUIScene.h"
#include "ui/base/ZuFadeControl.h"
#include "ui/base/ZuNotchAnchor.h"

namespace {

using Scene = ZuE_UI_SCENE;
using Part = ZuE_UI_PART;

// Shared by the test classes below, which the managers create from templates and which therefore
// hold no link to the fixture. It outlives a single test, so SetUp clears it; tests compare it
// whole to prove the order of the hooks.
std::vector<std::string> journal;
void Note(std::string what) { journal.push_back(std::move(what)); }

// Alpha jumps to the start value at once and to the end value when the duration is over, with
// nothing in between. PlayFade stops no earlier run, so two runs can overlap and each one finishes
// with its own end value and callback.
class FakeFade : public pf::ScriptBehaviour, public dw::IUIFade {
public:
    void PlayFade(float from, float to, float duration, Callback onFinished) override {
        ++plays;
        lastFrom = from;
        alpha = from;
        StartRoutine(Run(to, duration, std::move(onFinished)));
    }
    int plays = 0;
    // Outside the 0 and 1 that the popups pass, so an untouched value shows that no fade was
    // played.
    float lastFrom = -1.0f;
    float alpha = 1.0f;

private:
    // The arguments are taken by value because the routine goes on after PlayFade has returned;
    // references would dangle across the wait.
    pf::Routine Run(float to, float duration, Callback onFinished) {
        co_await pf::WaitForSeconds(duration);
        // Set before the callback, which may hide the object or start another fade and should find
        // this one finished. The callback itself may be empty.
        alpha = to;
        if (onFinished) onFinished();
    }
};

class FakeNotch : public pf::Component, public dw::IUINotch {
public:
    void UpdateAnchor() override { ++updates; }
    int updates = 0;
};

// Puts the object's name in front of each note, so the journal tells which part was asked, and
// answers the back key with a value the test sets.
class TestPart : public ZuUIPart {
public:
    void _ChangePart() override { Note(gameObject()->Name() + " change"); }
    void _ClosePart() override { Note(gameObject()->Name() + " close"); }
    bool _OnBack() override {
        Note(gameObject()->Name() + " back");
        return takesBack;
    }
    bool takesBack = false;
};

// Registers each child "Part_<id>" as the part of that id.
class TestScreen : public ZuUIScene {
public:
    bool takesBack = false;

protected:
    void _OnCreate() override {
        Note("create");
        pf::Transform* t = transform();
        // Child order becomes registration order, and a screen closes its parts in that order on
        // leaving. "Part_25" gives substr(5) = "25" and so the part with id 25. After the prefix a
        // number must follow, since stoi throws on other text.
        for (int i = 0; i < t->ChildCount(); ++i) {
            const std::string& name = t->GetChild(i)->gameObject()->Name();
            if (name.rfind("Part_", 0) == 0) FindPart<TestPart>(static_cast<Part>(std::stoi(name.substr(5))), name);
        }
    }
    void _OnBegin() override { Note("begin"); }
    void _ChangeScene(Part part) override { Note("enter " + std::to_string(static_cast<int>(part))); }
    void _CloseScene() override { Note("leave"); }
    bool _OnBack() override {
        Note("screen back");
        return takesBack;
    }
};

// A screen that neither fades nor follows the notch, as the start screen.
class QuietScreen : public TestScreen {
protected:
    void _OnCreate() override {
        TestScreen::_OnCreate();
        WillNotPlayFade();
        WillNotPlayNotch();
    }
};

class TwiceScreen : public ZuUIScene {
public:
    TestPart* first = nullptr;
    TestPart* second = nullptr;

protected:
    // Registers one id for two children, once through each form of FindPart: the one that returns
    // the part and the one that fills a reference.
    void _OnCreate() override {
        first = FindPart<TestPart>(Part::L_Quest_Daily, "A");
        FindPart(Part::L_Quest_Daily, "B", second);
    }
    // This class notes no "create", so "begin" as the first journal entry shows that the second
    // registration did not break off the creation.
    void _OnBegin() override { Note("begin"); }
};

class TestGlobal : public ZuUIGlobal {
public:
    // Notes the ids as numbers: entering L_Quest with L_Quest_Daily gives "global 38 58".
    void ChangeScene(Scene type, Part part) override {
        Note("global " + std::to_string(static_cast<int>(type)) + " " + std::to_string(static_cast<int>(part)));
    }
    bool OnBack() override {
        Note("global back");
        return takesBack;
    }
    bool takesBack = false;
};

class TestPopup : public ZuUIPopup {
public:
    bool takesBack = false;
    std::any lastData;

protected:
    void _OnCreate() override { Note("popup create"); }
    void _SetData(const std::any& data) override {
        // Keeps its own copy, so a test can unpack the data after the call that passed it has
        // ended.
        lastData = data;
        Note("popup data");
    }
    void _Close() override { Note("popup _Close"); }
    void _PlayCloseSound() override { Note("popup close sound"); }
    // Unlike the screen and part hooks this one leaves no note, so the journals of the back key
    // tests hold no entry for asking a popup.
    bool _OnBack() override { return takesBack; }
};

pf::SceneObject* Child(pf::SceneObject& parent, const std::string& name) { return pf::CreateChild(parent, name); }

// Whether the screens and popups made from the templates carry the stand-ins.
bool templatesCarryFakeFades = true;

// The root component of a screen or popup template, with the stand-ins.
template <class T>
T* AddBase(pf::SceneObject& root) {
    if (templatesCarryFakeFades) {
        root.AddComponent<FakeFade>();
        root.AddComponent<FakeNotch>();
    }
    return root.AddComponent<T>();
}

void AddPanels(pf::SceneObject& root, int count) {
    for (int i = 0; i < count; ++i) Child(root, "Panel" + std::to_string(i))->AddComponent<pf::ui::Panel>();
}

class ZuUIBasesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::SetLogEcho(false);
        pf::Time::UseManualClock();
        // The journal and the flag are file-wide and keep what the last test left in them, so both
        // are set back here.
        journal.clear();
        templatesCarryFakeFades = true;
        dwtest::InstantiateScreensFromRegisteredTemplates();
        // Puts the dropping of preloads into the same journal as the hooks, so its place in the
        // order of leaving a screen can be checked.
        dwtest::CoreRoles().Resources().clearScreenPreloads = [] { Note("preloads dropped"); };

        pf::RegisterTemplate("UIL_Shop", [](pf::SceneObject& root) {
            AddBase<TestScreen>(root);
            // Registered in child order, which is not the order of the ids.
            Child(root, "Part_25")->AddComponent<TestPart>(); // L_Shop_Package, made with its part
            Child(root, "Part_24");                           // L_Shop_Recommend
        });
        pf::RegisterTemplate("UIL_Quest", [](pf::SceneObject& root) {
            AddBase<TestScreen>(root);
            Child(root, "Part_58"); // L_Quest_Daily
            Child(root, "Part_59"); // L_Quest_Weekly
        });
        // A screen holding a part of the shop's id, for the entry from the
        // shop with that part current.
        pf::RegisterTemplate("UIL_Collection", [](pf::SceneObject& root) {
            AddBase<TestScreen>(root);
            Child(root, "Part_25");
        });
        pf::RegisterTemplate("UIL_Profile", [](pf::SceneObject& root) {
            AddBase<QuietScreen>(root);
            Child(root, "Part_42"); // L_Profile_Profile
        });
        pf::RegisterTemplate("UIL_Ranking", [](pf::SceneObject& root) {
            AddBase<TwiceScreen>(root);
            Child(root, "A");
            Child(root, "B");
        });
        pf::RegisterTemplate("Shop_Extra", [](pf::SceneObject& root) { Child(root, "Inner"); });

        // Popups: A with two panels (one more below the first, not its own),
        // B with its own panel and two below, C without panels or backdrop.
        pf::RegisterTemplate("UIL_NoticePopup", [](pf::SceneObject& root) {
            AddBase<TestPopup>(root);
            Child(root, "Sprite_Black");
            Child(*Child(root, "Frame"), "Button_Close");
            AddPanels(root, 2);
            // Index 2 is Panel0, after Sprite_Black and Frame. A child added ahead of the panels
            // would shift the index and hang Nested under something else.
            Child(*root.transform()->GetChild(2)->gameObject(), "Nested")->AddComponent<pf::ui::Panel>();
            // Popups start hidden; SetData is what shows them, and a hidden one passes the back
            // key on.
            root.SetActive(false);
        });
        pf::RegisterTemplate("UIL_SettingPopup", [](pf::SceneObject& root) {
            AddBase<TestPopup>(root);
            // A panel on the root itself, which takes its depth ahead of the two child panels.
            root.AddComponent<pf::ui::Panel>();
            AddPanels(root, 2);
            root.SetActive(false);
        });
        pf::RegisterTemplate("UIL_TermAgreePopup", [](pf::SceneObject& root) {
            AddBase<TestPopup>(root);
            Child(root, "Button_Close");
            root.SetActive(false);
        });
        pf::RegisterTemplate("Popup_Row", [](pf::SceneObject& root) { root.AddComponent<pf::ui::Panel>(); });

        // Each test loads an empty Lobby scene as the only entry of the build list, so objects are
        // made in a scene with nothing of its own.
        pf::SceneManager::ClearBuildList();
        pf::SceneManager::RegisterScene(1, "Lobby", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(1);
    }
    void TearDown() override {
        pf::SceneManager::ClearBuildList();
        pf::Time::Reset();
    }
    // At the default step a fade of 0.3 s is still running after two frames and over after four,
    // which is why the tests step in twos and fours.
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    ZuUIManager& ui() { return ZuUIManager::Instance(); }
    ZuUIPopupManager& popups() { return ZuUIPopupManager::Instance(); }
    TestScreen* Screen(Scene type) { return ui().GetSceneUI<TestScreen>(type); }
    // Reads the part's own active flag, which stays set when only the screen above it is hidden.
    // After leaving a screen, false therefore means the part itself was hidden. An id the screen
    // does not hold also gives false.
    static bool Shown(ZuUIScene* screen, Part part) {
        ZuUIPart* p = screen->GetPart(part);
        return p && p->gameObject()->ActiveSelf();
    }
    static FakeFade* FadeOf(pf::Component* c) { return c->GetComponent<FakeFade>(); }
    static FakeNotch* NotchOf(pf::Component* c) { return c->GetComponent<FakeNotch>(); }
    TestPopup* Popup(ZuE_UIPopup_Type type, const char* name) { return popups().GetPopupUI<TestPopup>(type, name); }
    TestPopup* A() { return Popup(ZuE_UIPopup_Type::Notice, "UIL_NoticePopup"); }
    TestPopup* B() { return Popup(ZuE_UIPopup_Type::Setting, "UIL_SettingPopup"); }
    TestPopup* C() { return Popup(ZuE_UIPopup_Type::TermAgree, "UIL_TermAgreePopup"); }
    // Lists hidden panels too and keeps the order of the walk, the root's own panel first. Nested
    // is left out because the popup gives it no depth.
    static std::vector<int> Depths(ZuUIPopup* popup) {
        std::vector<int> out;
        for (auto* panel : popup->gameObject()->GetComponentsInChildren<pf::ui::Panel>(true))
            if (panel->gameObject()->Name() != "Nested") out.push_back(panel->Depth());
        return out;
    }

    pf::Engine engine;
};

// --- screens and parts ---

TEST_F(ZuUIBasesTest, EnteringAScreenCreatesItThenShowsThePartAndFadesIn) {
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    TestScreen* shop = Screen(Scene::L_Shop);
    ASSERT_NE(shop, nullptr);
    // Part_25 leaves no note: on a first entry the other parts are hidden without being told to
    // close.
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "begin", "Part_24 change", "enter 24"}));
    EXPECT_EQ(shop->sceneType, Scene::L_Shop);
    EXPECT_EQ(shop->p_curPart(), Part::L_Shop_Recommend);
    EXPECT_EQ(shop->p_partCount(), 2);
    EXPECT_EQ(shop->GetPart(Part::L_Shop_Package)->p_scene(), shop);
    EXPECT_TRUE(Shown(shop, Part::L_Shop_Recommend));
    EXPECT_FALSE(Shown(shop, Part::L_Shop_Package));
    EXPECT_EQ(shop->GetPart(Part::L_Shop_Package)->gameObject()->GetComponents<TestPart>().size(), 1u)
        << "a part the object already carries is taken, not added again";

    FakeFade* fade = FadeOf(shop);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->plays, 1);
    EXPECT_EQ(fade->alpha, 0.0f);
    EXPECT_EQ(NotchOf(shop)->updates, 1);
    Frames(2);
    EXPECT_EQ(fade->alpha, 0.0f);
    Frames(2);
    EXPECT_EQ(fade->alpha, 1.0f) << "faded in after 0.3 s";
}

TEST_F(ZuUIBasesTest, ATabChangeClosesTheOldPartOnlyAndNeitherFadesNorMovesTheNotch) {
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    TestScreen* shop = Screen(Scene::L_Shop);
    journal.clear();

    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Package);
    // Two entries only: a change within the screen calls neither the screen's own enter hook nor
    // its leave hook, and drops no preloads.
    EXPECT_EQ(journal, (std::vector<std::string>{"Part_24 close", "Part_25 change"}));
    // Checks what the view would show, beyond the active flags read below.
    const std::string view = pf::HeadlessView::Render();
    EXPECT_NE(view.find("Part_25"), std::string::npos) << view;
    EXPECT_EQ(view.find("Part_24"), std::string::npos) << "a hidden part is not seen";
    EXPECT_FALSE(Shown(shop, Part::L_Shop_Recommend));
    EXPECT_TRUE(Shown(shop, Part::L_Shop_Package));
    EXPECT_EQ(FadeOf(shop)->plays, 1);
    EXPECT_EQ(NotchOf(shop)->updates, 1);

    journal.clear();
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Package);
    EXPECT_TRUE(journal.empty()) << "the same screen and part change nothing";
}

TEST_F(ZuUIBasesTest, LeavingAScreenClosesEveryPartInOrderBeforeTheGlobalsAndTheNextScreenHear) {
    pf::SceneObject* globalRoot = pf::SceneObject::Create("G");
    // Registered before the first change of screen; the journal is cleared after that change, so
    // it holds only what leaving the shop causes.
    ui().RegisterGlobalUI(Scene::G_LobbyGlobalUI, globalRoot->AddComponent<TestGlobal>());
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Package);
    TestScreen* shop = Screen(Scene::L_Shop);
    journal.clear();

    ui().ChangeScene(Scene::L_Quest, Part::L_Quest_Daily);
    // Part_25 comes first because the shop's template lists it first, and Part_24 is told to close
    // although it was not showing. The quest screen is visited for the first time, so it is
    // created only after the globals have heard.
    EXPECT_EQ(journal, (std::vector<std::string>{"Part_25 close", "Part_24 close", "preloads dropped", "leave",
                                                 "global 38 58", "create", "begin", "Part_58 change", "enter 58"}));
    EXPECT_FALSE(shop->gameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(shop, Part::L_Shop_Recommend));
    EXPECT_FALSE(Shown(shop, Part::L_Shop_Package));

    // Back to the shop: entered again, so it fades and re-applies the notch.
    journal.clear();
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    EXPECT_TRUE(shop->gameObject()->ActiveSelf());
    EXPECT_EQ(FadeOf(shop)->plays, 2);
    EXPECT_EQ(NotchOf(shop)->updates, 2);
    EXPECT_EQ(journal.back(), "enter 24");
}

TEST_F(ZuUIBasesTest, EnteringWithThePreviousScreensPartIdDoesNotCloseThatPartHere) {
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Package);
    // The collection holds no part 24, so this visit makes the screen without showing a part. With
    // the screen already made, its next entry adds no "create" or "begin" to the journal.
    ui().ChangeScene(Scene::L_Collection, Part::L_Shop_Recommend);
    journal.clear();
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    ui().ChangeScene(Scene::L_Collection, Part::L_Shop_Package);
    // Entering the collection with its part 25 while the shop's current part
    // was 25 too: the collection's part is shown, not closed first.
    std::vector<std::string> collection(journal.end() - 2, journal.end());
    EXPECT_EQ(collection, (std::vector<std::string>{"Part_25 change", "enter 25"}));
}

TEST_F(ZuUIBasesTest, AnUnregisteredPartHidesEveryPartAndShowsNone) {
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    TestScreen* shop = Screen(Scene::L_Shop);
    journal.clear();
    // The shop has no part 58. The old part is closed as usual and the id asked for still becomes
    // the current one, though no part stands behind it.
    ui().ChangeScene(Scene::L_Shop, Part::L_Quest_Daily);
    EXPECT_EQ(journal, (std::vector<std::string>{"Part_24 close"}));
    EXPECT_FALSE(Shown(shop, Part::L_Shop_Recommend));
    EXPECT_FALSE(Shown(shop, Part::L_Shop_Package));
    EXPECT_EQ(shop->p_curPart(), Part::L_Quest_Daily);
    EXPECT_FALSE(shop->OnBack()) << "no current part to take the key";
}

TEST_F(ZuUIBasesTest, TheBackKeyGoesToTheScreensHookThenToItsCurrentPart) {
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    TestScreen* shop = Screen(Scene::L_Shop);
    auto* part = dynamic_cast<TestPart*>(shop->GetPart(Part::L_Shop_Recommend));
    struct Case {
        bool screenTakes, partTakes, expected;
        std::vector<std::string> asked;
    };
    // The screen's hook is asked first, and its yes ends the matter, so the part is absent from
    // the first list. When both decline, OnBack returns false and the manager can pass the key on.
    const Case cases[] = {
        {true, true, true, {"screen back"}},
        {false, true, true, {"screen back", "Part_24 back"}},
        {false, false, false, {"screen back", "Part_24 back"}},
    };
    for (const Case& c : cases) {
        journal.clear();
        shop->takesBack = c.screenTakes;
        part->takesBack = c.partTakes;
        EXPECT_EQ(shop->OnBack(), c.expected) << c.screenTakes << c.partTakes;
        EXPECT_EQ(journal, c.asked) << c.screenTakes << c.partTakes;
    }
}

TEST_F(ZuUIBasesTest, AScreenThatWillNotFadeOrFollowTheNotchDoesNeitherOnEntry) {
    ui().ChangeScene(Scene::L_Profile, Part::L_Profile_Profile);
    auto* profile = ui().GetSceneUI<QuietScreen>(Scene::L_Profile);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->p_fade(), nullptr);
    EXPECT_EQ(profile->p_notch(), nullptr);
    EXPECT_EQ(FadeOf(profile)->plays, 0);
    EXPECT_EQ(NotchOf(profile)->updates, 0);
    EXPECT_EQ(journal.back(), "enter 42") << "it is still entered";
}

TEST_F(ZuUIBasesTest, AScreenWithoutAFadeOfItsOwnGetsTheFadeControlAndTheNotchAnchor) {
    templatesCarryFakeFades = false;
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    TestScreen* shop = Screen(Scene::L_Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->p_fade(), nullptr);
    // Casts the component to the interface before comparing, because p_fade hands out the
    // interface pointer rather than the concrete type.
    EXPECT_EQ(shop->p_fade(), dynamic_cast<dw::IUIFade*>(shop->GetComponent<ZuFadeControl>()));
    EXPECT_NE(shop->p_notch(), nullptr);
    EXPECT_EQ(shop->p_notch(), dynamic_cast<dw::IUINotch*>(shop->GetComponent<ZuNotchAnchor>()));
    EXPECT_EQ(shop->GetComponents<ZuFadeControl>().size(), 1u);
    EXPECT_EQ(journal.back(), "enter 24");

    // Entered again: the same components, not another pair.
    ui().ChangeScene(Scene::L_Quest, Part::L_Quest_Daily);
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    EXPECT_EQ(shop->GetComponents<ZuFadeControl>().size(), 1u);
    EXPECT_EQ(shop->GetComponents<ZuNotchAnchor>().size(), 1u);
}

TEST_F(ZuUIBasesTest, ASecondRegistrationOfAPartIdKeepsTheFirstAndTheScreenIsStillMade) {
    ui().ChangeScene(Scene::L_Ranking, Part::L_Quest_Daily);
    auto* screen = ui().GetSceneUI<TwiceScreen>(Scene::L_Ranking);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(journal.front(), "begin") << "creation ran to its end";
    ASSERT_NE(screen->first, nullptr);
    // The second call returns the part already registered for the id, so both members point to the
    // part on A and B stays bare.
    EXPECT_EQ(screen->second, screen->first);
    EXPECT_EQ(screen->p_partCount(), 1);
    EXPECT_EQ(screen->GetPart(Part::L_Quest_Daily)->gameObject()->Name(), "A");
    EXPECT_EQ(screen->GetComponentsInChildren<TestPart>(true).size(), 1u) << "nothing added to B";
}

TEST_F(ZuUIBasesTest, AddPartMakesThePartFromATemplateUnderTheScreen) {
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    TestScreen* shop = Screen(Scene::L_Shop);
    auto* extra = shop->AddPart<TestPart>(Part::L_Shop_Item, "Shop_Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->transform()->parent(), shop->transform());
    EXPECT_EQ(extra->p_scene(), shop);
    EXPECT_EQ(shop->GetPart(Part::L_Shop_Item), extra);
    // An unknown template gives null and leaves the id unregistered, as the next line shows.
    EXPECT_EQ(shop->AddPart<TestPart>(Part::L_Shop_Skin, "No_Such_Template"), nullptr);
    EXPECT_EQ(shop->GetPart(Part::L_Shop_Skin), nullptr);
    journal.clear();
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Item);
    // The made part goes by the template's name and takes part in changes like those registered at
    // creation.
    EXPECT_EQ(journal, (std::vector<std::string>{"Part_24 close", "Shop_Extra change"}));
}

TEST_F(ZuUIBasesTest, TheBackKeyReachesThePopupsFromTheTopThenTheGlobalsThenTheScreen) {
    auto* global = pf::SceneObject::Create("G")->AddComponent<TestGlobal>();
    ui().RegisterGlobalUI(Scene::G_LobbyGlobalUI, global);
    ui().ChangeScene(Scene::L_Shop, Part::L_Shop_Recommend);
    // A is opened before B, so B is on top and is the first to get the key.
    TestPopup* a = A();
    TestPopup* b = B();
    a->SetData({});
    b->SetData({});
    journal.clear();

    ui().OnBack();
    EXPECT_TRUE(b->p_isClosing());
    EXPECT_FALSE(a->p_isClosing());
    // B left the stack as soon as it began to close, so the second press reaches A while B is
    // still fading.
    ui().OnBack();
    EXPECT_TRUE(a->p_isClosing());
    EXPECT_EQ(journal, (std::vector<std::string>{"popup close sound", "popup close sound"}));
    // Lets both fades end before the journal is cleared; otherwise their "popup _Close" notes
    // would land in the next step.
    Frames(4);

    journal.clear();
    global->takesBack = true;
    ui().OnBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"global back"}));

    journal.clear();
    global->takesBack = false;
    Screen(Scene::L_Shop)->takesBack = true;
    ui().OnBack();
    EXPECT_EQ(journal, (std::vector<std::string>{"global back", "screen back"}));
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Shop);

    // Nobody takes it: the lobby's main screen is next, the shop is left.
    journal.clear();
    // Popups, global, screen and part have all declined by now, which leaves the manager to go to
    // L_Lobby.
    Screen(Scene::L_Shop)->takesBack = false;
    ui().OnBack();
    EXPECT_EQ(ui().p_curUIScene(), Scene::L_Lobby);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "leave"), journal.end());
}

// --- popups ---

TEST_F(ZuUIBasesTest, APopupIsMadeOnceAndInitialized) {
    TestPopup* a = A();
    ASSERT_NE(a, nullptr);
    // The second request returns the same object, and the journal shows a single creation. Until
    // it is opened the popup stays hidden and holds no depth.
    EXPECT_EQ(A(), a);
    EXPECT_EQ(journal, (std::vector<std::string>{"popup create"}));
    EXPECT_NE(a->p_fade(), nullptr);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(a->p_depthCount(), 0);
}

TEST_F(ZuUIBasesTest, TheFirstPopupsPanelsStartAtTwentyAndTheCounterFollows) {
    TestPopup* a = A();
    a->SetData(std::any(7));
    EXPECT_EQ(Depths(a), (std::vector<int>{20, 21}));
    // The counter is the next free depth: the panels took 20 and 21, so it stands at 22.
    EXPECT_EQ(popups().p_depth(), 22);
    EXPECT_EQ(a->p_depthCount(), 2);
    EXPECT_EQ(ZuObjectFinder::FindChild(a->gameObject(), "Nested")->GetComponent<pf::ui::Panel>()->Depth(), 0)
        << "a panel below a panel is left to that panel";
}

TEST_F(ZuUIBasesTest, OpeningRunsItsStepsInOrderAndClosingCompletesAfterTheFade) {
    TestPopup* a = A();
    journal.clear();
    a->SetData(std::any(std::string("hello")));
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(popups().ActiveCount(), 1);
    EXPECT_EQ(popups().ActiveAt(0), a);
    EXPECT_EQ(std::any_cast<std::string>(a->lastData), "hello");
    EXPECT_EQ(journal, (std::vector<std::string>{"popup data"}));
    auto* fade = FadeOf(a);
    EXPECT_EQ(fade->plays, 1);
    EXPECT_EQ(fade->lastFrom, 0.0f);

    // Lets the opening fade finish first, so that the frames counted below belong to the closing
    // fade alone.
    Frames(4);
    journal.clear();
    a->Close();
    EXPECT_EQ(popups().ActiveCount(), 0) << "off the stack at once";
    EXPECT_EQ(journal, (std::vector<std::string>{"popup close sound"}));
    EXPECT_TRUE(a->p_isClosing());
    EXPECT_EQ(fade->lastFrom, 1.0f);
    Frames(2);
    EXPECT_TRUE(a->gameObject()->ActiveSelf()) << "still fading out";
    // The depths are held until the fade is over, so a popup opened meanwhile cannot take the same
    // ones.
    EXPECT_EQ(a->p_depthCount(), 2);
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"popup close sound", "popup _Close"}));
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(a->p_depthCount(), 0);
    EXPECT_EQ(popups().p_depth(), 20);
}

TEST_F(ZuUIBasesTest, DepthsComeBackInReverseOrderAsTheyWereTaken) {
    TestPopup* a = A();
    TestPopup* b = B();
    a->SetData({});
    b->SetData({});
    EXPECT_EQ(Depths(a), (std::vector<int>{20, 21}));
    // B has three panels, its own and two children, and continues from 22. That moves the counter
    // to 25.
    EXPECT_EQ(Depths(b), (std::vector<int>{22, 23, 24})) << "its own panel first";
    EXPECT_EQ(popups().p_depth(), 25);
    b->Close();
    Frames(4);
    // Closing B leaves A's 21 as the highest depth in use, so the counter falls back to 22.
    EXPECT_EQ(popups().p_depth(), 22);
    a->Close();
    Frames(4);
    EXPECT_EQ(popups().p_depth(), 20);
}

TEST_F(ZuUIBasesTest, APopupClosedBelowAnOpenOneDoesNotLetTheNextOneOverlapIt) {
    TestPopup* a = A();
    TestPopup* b = B();
    TestPopup* c = C();
    a->SetData({});
    b->SetData({});
    a->Close();
    Frames(4);
    // The counter follows the highest depth still held, not the number of open popups. Falling
    // back by A's two would give 23, and the next popup would overlap B.
    EXPECT_EQ(popups().p_depth(), 25) << "B still holds 22-24";
    a->SetData({});
    // The gap at 20 and 21 is not refilled; A continues above B. Once B has closed, A's 26 keeps
    // the counter at 27.
    EXPECT_EQ(Depths(a), (std::vector<int>{25, 26}));
    b->Close();
    Frames(4);
    EXPECT_EQ(popups().p_depth(), 27) << "A still holds 25-26";
    a->Close();
    Frames(4);
    EXPECT_EQ(popups().p_depth(), 20) << "none holds a depth";
    c->SetData({});
    EXPECT_EQ(c->p_depthCount(), 0) << "a popup without panels takes none";
    EXPECT_EQ(popups().p_depth(), 20);
}

TEST_F(ZuUIBasesTest, APopupOpenedTwiceIsStackedTwiceAndOneCloseRemovesOneEntry) {
    TestPopup* a = A();
    a->SetData({});
    // The stack gains a second entry for the same popup, but its panels keep 20 and 21 instead of
    // moving on to 22 and 23.
    a->SetData({});
    EXPECT_EQ(popups().ActiveCount(), 2);
    EXPECT_EQ(Depths(a), (std::vector<int>{20, 21})) << "reopening gives its depths back first";
    a->Close();
    EXPECT_EQ(popups().ActiveCount(), 1);
}

TEST_F(ZuUIBasesTest, TheBackKeyClosesAShowingPopupUnlessItsHookTakesIt) {
    TestPopup* a = A();
    EXPECT_FALSE(a->OnBack()) << "hidden: passed on";
    a->SetData({});
    a->takesBack = true;
    // The hook's yes uses up the key and the popup stays open. With the hook declining, the same
    // key closes it.
    EXPECT_TRUE(a->OnBack());
    EXPECT_FALSE(a->p_isClosing());
    a->takesBack = false;
    popups().OnBack();
    EXPECT_TRUE(a->p_isClosing());
    EXPECT_EQ(popups().ActiveCount(), 0);
}

TEST_F(ZuUIBasesTest, TheBackdropAndTheCloseButtonCloseThePopupAndAMissingOneIsSkipped) {
    for (const char* name : {"Sprite_Black", "Button_Close"}) {
        // Both passes get the same popup object, so the first has to finish its close, by the four
        // frames below, before the second opens it again.
        TestPopup* a = A();
        a->SetData({});
        pf::SceneObject* object = ZuObjectFinder::FindChild(a->gameObject(), name);
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<pf::ui::Button>();
        // The template puts no Button on either object, so one found here was added by the popup.
        ASSERT_NE(button, nullptr) << name;
        button->OnClick();
        EXPECT_TRUE(a->p_isClosing()) << name;
        Frames(4);
        EXPECT_FALSE(a->gameObject()->ActiveSelf()) << name;
    }
    // C is only made, not opened, so its single button shows that the clicks are wired up at
    // creation.
    TestPopup* c = C();
    EXPECT_EQ(c->GetComponentsInChildren<pf::ui::Button>(true).size(), 1u) << "no backdrop, no button made for it";
}

TEST_F(ZuUIBasesTest, APopupReopenedWhileItsCloseFadeRunsStaysOpen) {
    TestPopup* a = A();
    a->SetData({});
    a->Close();
    Frames(1);
    // One frame into the closing fade of 0.3 s. The close in progress has to be given up, or its
    // end would hide the popup that was just opened.
    a->SetData({});
    // Long enough for both the closing and the opening fade to run out. The closing one ends
    // first, so alpha settles at the 1 of the opening fade.
    Frames(6);
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(popups().ActiveCount(), 1);
    EXPECT_EQ(a->p_depthCount(), 2);
    EXPECT_EQ(popups().p_depth(), 22);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "popup _Close"), 0);
    EXPECT_EQ(FadeOf(a)->alpha, 1.0f);
}

TEST_F(ZuUIBasesTest, WithTheFadeControlThePopupClosesOnceItsFadeHasRun) {
    // Cleared before the first A(), since that call builds the popup from its template.
    templatesCarryFakeFades = false;
    TestPopup* a = A();
    ASSERT_NE(a->GetComponent<ZuFadeControl>(), nullptr);
    EXPECT_EQ(a->p_fade(), dynamic_cast<dw::IUIFade*>(a->GetComponent<ZuFadeControl>()));
    a->SetData({});
    Frames(4);
    a->Close();
    EXPECT_TRUE(a->gameObject()->ActiveSelf()) << "fading out";
    Frames(5);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(popups().p_depth(), 20);
}

// A screen closes its popups as it starts, open or not; a routine cannot run
// on a hidden object, so neither case may wait on a fade.
TEST_F(ZuUIBasesTest, AHiddenPopupClosesWithoutAFade) {
    templatesCarryFakeFades = false;
    dw::test::LogLines log;
    TestPopup* closed = A();
    journal.clear();
    // The popup was not opened before this, so there is no close to complete and "popup _Close"
    // must not appear.
    closed->Close();
    Frames(5);
    EXPECT_FALSE(closed->gameObject()->ActiveSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "popup _Close"), 0) << "a closed popup has nothing to finish";

    TestPopup* open = B();
    pf::SceneObject* parent = pf::SceneObject::Create("Screen");
    // Hung under a parent so that it can be hidden from above while its own active flag stays set.
    open->transform()->SetParent(parent->transform());
    open->SetData({});
    Frames(4);
    journal.clear();
    parent->SetActive(false);
    open->Close();
    // Both notes are there without a frame having run, so the close did not wait for a fade.
    EXPECT_EQ(journal, (std::vector<std::string>{"popup close sound", "popup _Close"})) << "finished at once";
    // The popup's own flag is off, which hiding the parent alone would not do. It therefore stays
    // hidden when the parent is shown again.
    EXPECT_FALSE(open->gameObject()->ActiveSelf());
    EXPECT_EQ(popups().p_depth(), 20);
    parent->SetActive(true);
    EXPECT_FALSE(log.Has("couldn't be started")) << "no fade was started on a hidden object";
}

TEST_F(ZuUIBasesTest, ADestroyedPopupGivesItsDepthsBack) {
    TestPopup* a = A();
    TestPopup* b = B();
    a->SetData({});
    b->SetData({});
    // Removed without Close, so its depths must come back through the destruction. A still holds
    // 20 and 21, which leaves the counter at 22.
    pf::Destroy(b->gameObject());
    Frames(1);
    EXPECT_EQ(popups().p_depth(), 22);
    // Clearing the manager must give back A's depths as well, although Close was not called on it.
    popups().Clear();
    Frames(1);
    EXPECT_EQ(popups().p_depth(), 20);
}

TEST_F(ZuUIBasesTest, AChildMadeThroughThePopupJoinsItsDepths) {
    TestPopup* a = A();
    a->SetData({});
    auto* row = a->CreateUI<pf::ui::Panel>(a->gameObject(), "Popup_Row", false);
    ASSERT_NE(row, nullptr);
    // The refresh walks the panels again from the next depth.
    EXPECT_EQ(Depths(a), (std::vector<int>{22, 23, 24}));
    // The count adds up: two depths from opening, 20 and 21, and three from the refresh, 22 to 24.
    // Closing has to return all five, or the counter would not get back to 20.
    EXPECT_EQ(a->p_depthCount(), 5);
    EXPECT_EQ(popups().p_depth(), 25);
    a->Close();
    Frames(4);
    EXPECT_EQ(popups().p_depth(), 20);
}

} // namespace
