/*
 * Checks the manager that keeps a list of UI components, shows or hides them and passes the back
 * key along. Test components write their calls into one shared journal, so the order of calls can
 * be compared across objects. Make only places a component under the manager; it joins the list
 * through AddUI, AddByFind or AddByMake, and lookups, removal and OnBack work on that list.
 */
#include "ui/ZuUIComponentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Panel.h"

namespace {

// Records its calls in one shared journal; takes the back key when told to.
class Piece : public ZuUIComponent {
public:
    Piece() = default;
    // Names what it copies by hand, so a new member of this class has to be added here or copies
    // lose its value.
    Piece(const Piece& other) : ZuUIComponent(other), takesBack(other.takesBack) {}
    // One static list serves the whole run, which is why the fixture clears it before each test.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> j;
        return j;
    }
    bool OnBack() override {
        Journal().push_back(Name() + ":Back");
        return takesBack;
    }
    void SetActive(bool isActive) override {
        Journal().push_back(Name() + (isActive ? ":Show" : ":Hide"));
        ZuUIComponent::SetActive(isActive);
    }
    void Initialize() override { Journal().push_back(Name() + ":Init"); }
    bool takesBack = false;
};

class Other : public ZuUIComponent {
public:
    Other() = default;
    Other(const Other& other) : ZuUIComponent(other) {}
};

class ZuUIComponentManagerTest : public ::testing::Test {
protected:
    ZuUIComponentManagerTest() {
        pf::TypeRegistry::Register<Piece, ZuUIComponent>("uicomponenttest.Piece");
        pf::TypeRegistry::Register<Other, ZuUIComponent>("uicomponenttest.Other");
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        Piece::Journal().clear();
        manager = pf::SceneObject::Create("Manager")->AddComponent<ZuUIComponentManager>();
    }
    // Members are destroyed in reverse order, so the vector of lines goes before the engine. With
    // the hook removed first, a line logged during engine shutdown cannot reach it.
    ~ZuUIComponentManagerTest() override { ZuFirebase::SetLineView({}); }
    // A negative depth means that the object gets no panel of its own.
    template <class T = Piece>
    T* Make(const char* name, int depth = -1) {
        auto* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(manager->transform(), false);
        if (depth >= 0) o->AddComponent<pf::ui::Panel>()->SetDepth(depth);
        return o->AddComponent<T>();
    }
    pf::Engine engine;
    ZuUIComponentManager* manager = nullptr;
    std::vector<std::string> lines;
};

// The second argument of AddUI says whether to show the component, the third whether to initialise
// it. A hidden one is still initialised and listed, while a null one is logged and leaves the
// count alone.
TEST_F(ZuUIComponentManagerTest, AddUIInitialisesBeforeShowingAndKeepsInactiveOnes) {
    Piece* a = manager->AddUI(Make("A"), false, true);
    ASSERT_EQ(a, manager->At(0));
    EXPECT_EQ(Piece::Journal(), (std::vector<std::string>{"A:Init", "A:Hide"}));
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(manager->Count(), 1);
    EXPECT_EQ(manager->AddUI<Piece>(nullptr, true, true), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"[UI] Faild to add ui. TYPE : Piece"}));
    EXPECT_EQ(manager->Count(), 1);
}

TEST_F(ZuUIComponentManagerTest, IndexOutsideTheListIsLoggedAndGivesNone) {
    manager->AddUI(Make("A"), true, false);
    for (int bad : {-1, 1}) {
        lines.clear();
        EXPECT_EQ((*manager)[bad], nullptr);
        EXPECT_EQ(lines, (std::vector<std::string>{"Index out of range."}));
    }
    EXPECT_EQ(manager->At<Other>(0), nullptr);  // not an Other
    EXPECT_NE(manager->At<Piece>(0), nullptr);
}

// The pieces are added as Low, NoPanel, High, so the expected order High, Low, NoPanel is neither
// the order of adding nor its reverse. It must come from the depths 12 and 5, with no panel last.
// A piece that takes the key ends the round, so NoPanel is not asked the second time.
TEST_F(ZuUIComponentManagerTest, BackGoesToTheTopmostPanelFirst) {
    Piece* low = manager->AddUI(Make("Low", 5), true, false);
    Piece* none = manager->AddUI(Make("NoPanel"), true, false);
    Piece* high = manager->AddUI(Make("High", 12), true, false);
    Piece::Journal().clear();
    EXPECT_FALSE(manager->OnBack());
    // The child without a panel of its own finds none above it either.
    EXPECT_EQ(Piece::Journal(), (std::vector<std::string>{"High:Back", "Low:Back", "NoPanel:Back"}));
    low->takesBack = true;
    Piece::Journal().clear();
    EXPECT_TRUE(manager->OnBack());
    EXPECT_EQ(Piece::Journal(), (std::vector<std::string>{"High:Back", "Low:Back"}));
    (void)none;
    (void)high;
}

TEST_F(ZuUIComponentManagerTest, RemoveDestroysOnlyWhatTheListHolds) {
    pf::Ref<Piece> a(manager->AddUI(Make("A"), true, false));
    pf::Ref<Piece> stranger(Make("Stranger"));
    manager->RemoveUI(stranger.Get());
    // A frame runs before each validity check, so that a destruction put off to the end of the
    // frame would show.
    engine.Step(1.f / 60.f);
    EXPECT_TRUE(pf::IsValid(stranger));
    manager->RemoveUI(a.Get());
    engine.Step(1.f / 60.f);
    EXPECT_EQ(manager->Count(), 0);
    EXPECT_FALSE(pf::IsValid(a));
    manager->AddUI(Make("B"), true, false);
    manager->AddUI(Make("C"), true, false);
    manager->RemoveAllUI();
    EXPECT_EQ(manager->Count(), 0);
}

TEST_F(ZuUIComponentManagerTest, LookupsByNameAndPredicateFilterByType) {
    manager->AddUI(Make("A"), true, false);
    manager->AddUI(Make<Other>("B"), true, false);
    manager->AddUI(Make("C"), true, false);
    EXPECT_EQ(manager->FindUI<Piece>("C")->Name(), "C");
    EXPECT_EQ(manager->FindUI<Piece>("B"), nullptr);  // found, but not a Piece
    // The predicate accepts everything, so getting two results out of three comes from the type
    // filter alone.
    const auto all = manager->FindAllUI<Piece>([](ZuUIComponent*) { return true; });
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Name(), "C");
}

TEST_F(ZuUIComponentManagerTest, AddByFindAndByMake) {
    Piece* hidden = Make("Hidden");
    hidden->gameObject()->SetActive(false);
    EXPECT_EQ(manager->AddByFind<Piece>(true, false), hidden);
    EXPECT_TRUE(hidden->activeSelf());
    auto* proto = pf::SceneObject::Create("Proto");
    proto->AddComponent<Piece>();
    // A position other than zero makes it visible that the copy is moved to the origin of its new
    // parent.
    proto->transform()->SetLocalPosition({5.f, 5.f, 0.f});
    Piece* made = manager->AddByMake<Piece>(proto, true, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->Parent(), manager->gameObject());
    EXPECT_EQ(made->transform()->LocalPosition(), (pf::Vector3{0.f, 0.f, 0.f}));
    EXPECT_EQ(manager->Count(), 2);
    lines.clear();
    EXPECT_EQ(manager->AddByMake<Piece>(std::string("NoSuchTemplate"), true, true), nullptr);
    EXPECT_EQ(manager->Count(), 2);
    EXPECT_FALSE(ZuUIComponentManager::AttatchChild(nullptr, proto->transform(), true));
    EXPECT_FALSE(ZuUIComponentManager::AttatchChild(proto->transform(), nullptr, true));
}

} // namespace
