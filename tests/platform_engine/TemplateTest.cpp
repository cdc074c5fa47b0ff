/*
 * Builds object trees from registered templates and checks what component callbacks can observe
 * meanwhile. A template is registered under a path with a function that fills its root;
 * BuildTemplate runs it, attaches the tree to the parent, and only then lets Awake and OnEnable
 * run. The callbacks are recorded as strings and compared in order. Registrations are global, so
 * the fixture resets Resources before and after each test.
 */
#include "CoreTestSupport.h"

#include <string>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"

using namespace coretest;
using pf::BuildTemplate;
using pf::Resources;
using pf::SceneObject;
using pf::Template;

namespace {

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        Resources::ResetForTests();
        // A popup with a title child; both carry probes.
        pf::RegisterTemplate("UI/UIP_CraftPopUp", [](SceneObject& root) {
            root.AddComponent<P1>();
            pf::CreateChild(root, "Title", pf::TemplateRoot::UI)->AddComponent<P2>();
        }, pf::TemplateRoot::UI);
    }
    ~TemplateTest() override { Resources::ResetForTests(); }

    // Root count of the active scene, used to show that a build leaves no helper object at the top
    // level.
    int ActiveRoots() const { return engine->ActiveScene()->RootCount(); }
    static Template* Popup() { return Resources::Load<Template>("UI/UIP_CraftPopUp"); }
};

TEST_F(TemplateTest, BuildsAFreshCloneNamedTreeUnderTheParentBeforeAnyCall) {
    ASSERT_NE(Popup(), nullptr);
    // The name is the last segment of the path, without the folder.
    EXPECT_EQ(Popup()->Name(), "UIP_CraftPopUp");
    SceneObject* uiRoot = SceneObject::Create("UIRoot");
    std::string seenInAwake;
    // Actions are looked up by object name, so the key needs the (Clone) suffix the built root
    // will carry.
    ActionsFor()["UIP_CraftPopUp(Clone)"].awake = [&](pf::Behaviour& b) {
        SceneObject* o = b.gameObject();
        seenInAwake = o->Parent()->Name() + " children=" + std::to_string(o->ChildCount());
    };

    SceneObject* popup = BuildTemplate(Popup(), uiRoot);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Name(), "UIP_CraftPopUp(Clone)");
    EXPECT_EQ(popup->Parent(), uiRoot);
    ASSERT_EQ(popup->ChildCount(), 1);
    EXPECT_EQ(popup->GetChild(0)->Name(), "Title");
    EXPECT_NE(dynamic_cast<pf::RectTransform*>(popup->transform()), nullptr);
    EXPECT_EQ(seenInAwake, "UIRoot children=1") << "Awake sees the finished tree in place";
    // The root gets both its calls before the child gets any.
    EXPECT_EQ(Take(), (Strings{"UIP_CraftPopUp(Clone):P1.Awake", "UIP_CraftPopUp(Clone):P1.OnEnable",
                               "Title:P2.Awake", "Title:P2.OnEnable"}));
    EXPECT_EQ(SceneObject::Find("UIRoot/UIP_CraftPopUp(Clone)/Title"), popup->GetChild(0));
    // UIRoot is the only root, because the popup hangs beneath it.
    EXPECT_EQ(ActiveRoots(), 1) << "no holder is left behind";

    // The stored action reads the parent's name, and the next popup is built without a parent, so
    // the action must go first or it would dereference null.
    ActionsFor().clear();
    SceneObject* second = BuildTemplate(Popup());
    EXPECT_NE(second, popup);
    EXPECT_EQ(second->Name(), "UIP_CraftPopUp(Clone)");
    EXPECT_EQ(second->Parent(), nullptr);
    EXPECT_EQ(ActiveRoots(), 2);
}

TEST_F(TemplateTest, AnInactiveTemplateStaysInactiveAndWaitsForItsFirstActivation) {
    pf::RegisterTemplate("Hidden", [](SceneObject& root) {
        root.AddComponent<P1>();
        // The root is switched off after P1 was added; since calls are held back until the tree is
        // finished, P1 has not been woken by then.
        root.SetActive(false);
    });
    SceneObject* copy = BuildTemplate(Resources::Load<Template>("Hidden"));
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(Take().empty());
    // The first activation delivers the withheld Awake and then OnEnable.
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"Hidden(Clone):P1.Awake", "Hidden(Clone):P1.OnEnable"}));
}

TEST_F(TemplateTest, AFailedBuildLeavesNothingAndRunsNoCalls) {
    pf::RegisterTemplate("Faulty", [](SceneObject& root) {
        root.AddComponent<P1>();
        pf::CreateChild(root, "Half")->AddComponent<P2>();
        // The throw comes when a component and a child already exist, so there is a half-built
        // tree to clean up.
        throw pf::InvalidDataException("no layout");
    });
    const int before = ActiveRoots();
    // The builder's own exception reaches the caller with its type unchanged.
    EXPECT_THROW(BuildTemplate(Resources::Load<Template>("Faulty")), pf::InvalidDataException);
    EXPECT_EQ(ActiveRoots(), before);
    EXPECT_EQ(SceneObject::Find("Half"), nullptr);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TemplateTest, RefusesWhatItCannotBuild) {
    EXPECT_THROW(BuildTemplate(nullptr), pf::ArgumentNullException);
    // This template was made directly, with no build function registered for it.
    Template* raw = Template::Create("FromBundle");
    // A try block is used instead of EXPECT_THROW because the message has to name the template,
    // and ADD_FAILURE covers the case where nothing is thrown.
    try {
        BuildTemplate(raw);
        ADD_FAILURE() << "no exception";
    } catch (const pf::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("'FromBundle'"), std::string::npos) << e.what();
    }
    EXPECT_THROW(pf::RegisterTemplate("Empty", nullptr), pf::ArgumentNullException);
}

// A layout completes a built tree: what the template has is reused, by path,
// and only what it lacks is made, of the kind asked for.
TEST_F(TemplateTest, FindOrCreateChildReusesWhatTheTreeHasAndMakesOnlyWhatItLacks) {
    SceneObject* popup = BuildTemplate(Popup());
    ASSERT_NE(popup, nullptr);
    const SceneObject* title = popup->transform()->Find("Title")->gameObject();
    EXPECT_EQ(pf::FindOrCreateChild(*popup, "Title"), title);
    // Counted after the lookup of Title, so the increase by one below can come from Body alone.
    const int children = popup->transform()->ChildCount();
    SceneObject* body = pf::FindOrCreateChild(*popup, "Body", pf::TemplateRoot::UI);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(popup->transform()->ChildCount(), children + 1);
    EXPECT_EQ(body->transform()->parent(), popup->transform());
    EXPECT_NE(dynamic_cast<pf::RectTransform*>(body->transform()), nullptr);
    // The second call leaves out the kind and still gets the same object: an existing child is
    // found by its path.
    EXPECT_EQ(pf::FindOrCreateChild(*popup, "Body"), body) << "made once";
}

} // namespace
