/*
 * Checks how the recycle pool lends out and takes back NewIcon marks, running against a live
 * engine with small registered scenes. The fixture resets the pool, then loads scene 1; the pool
 * itself comes into being at the first instance() call after that, so it belongs to the scene
 * loaded at that moment. Tests get marks through Take, give them back with Return, and compare
 * pointers, parents, states and active flags to tell a reused object from a new copy. Log output
 * is collected in lines, which lets a test compare the pool's messages word for word.
 */
#include "ui/studio/OvikUIRecyclePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"
#include "ui/UiRegistration.h"

namespace {

// Two scenes, each with a UI root holding one screen object.
class OvikUIRecyclePoolTest : public ::testing::Test {
protected:
    OvikUIRecyclePoolTest() {
        RegisterUi();
        OvikUIRecyclePool::ResetForTests();
        // The view receives a string_view, so emplace_back stores its own copy of the text. The
        // lambda holds this, which ties it to the fixture's lifetime; the destructor takes it out
        // again.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
        pf::SceneManager::ClearBuildList();
        for (int index : {1, 2})
            pf::SceneManager::RegisterScene(index, "Scene" + std::to_string(index), [](pf::Scene&) {
                pf::SceneObject* uiRoot = pf::SceneObject::Create("UI Root");
                uiRoot->AddComponent<pf::ui::UiRoot>();
                uiRoot->SetLayer(5);
                for (const char* name : {"ScreenA", "ScreenB"}) {
                    pf::SceneObject* screen = pf::SceneObject::Create(name);
                    screen->transform()->SetParent(uiRoot->transform(), false);
                    screen->AddComponent<pf::ui::Widget>()->SetDepth(10);
                }
            });
        pf::SceneManager::LoadScene(1);
    }
    ~OvikUIRecyclePoolTest() override {
        pf::SceneManager::ClearBuildList();
        OvikUIRecyclePool::ResetForTests();
        ZuFirebase::SetLineView({});
    }
    static pf::Transform* Screen(const char* name) { return pf::SceneObject::Find(name)->transform(); }
    static OvikUIRecycle_NewIcon* Take(const char* screen) {
        return OvikUIRecyclePool::instance()->GetUI<OvikUIRecycle_NewIcon>(Screen(screen));
    }
    // Counts the marks below the UI root, the inactive ones included. Since the pool hangs there
    // too, the result covers the prototype, parked copies and copies placed under a screen.
    static int MarksInScene() {
        int count = 0;
        for (pf::SceneObject* root : {pf::SceneObject::Find("UI Root")})
            count += static_cast<int>(root->GetComponentsInChildren<OvikUIRecycle_NewIcon>(true).size());
        return count;
    }

    // Declared before lines, so the engine exists before the constructor body registers scenes and
    // is still there while the destructor body clears them.
    pf::Engine engine;
    std::vector<std::string> lines;
};

TEST_F(OvikUIRecyclePoolTest, ThePoolIsBuiltUnderTheUiRootWithItsPrototypeInactive) {
    OvikUIRecyclePool* pool = OvikUIRecyclePool::instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->transform()->parent(), pf::SceneObject::Find("UI Root")->transform());
    EXPECT_EQ(pool->gameObject()->Layer(), 5);
    EXPECT_EQ(OvikUIRecyclePool::instance(), pool) << "one pool";
    auto marks = pool->gameObject()->GetComponentsInChildren<OvikUIRecycle_NewIcon>(true);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FALSE(marks[0]->gameObject()->ActiveSelf());
    EXPECT_EQ(marks[0]->p_curState(), OvikUIRecycle::State::Refresh);
}

TEST_F(OvikUIRecyclePoolTest, AReturnedMarkIsTheNextOneTakenPlacedAfreshUnderItsNewParent) {
    OvikUIRecycle_NewIcon* first = Take("ScreenA");
    OvikUIRecycle_NewIcon* second = Take("ScreenA");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject()->Name(), "NewIcon") << "named like the prototype";
    EXPECT_EQ(first->p_curState(), OvikUIRecycle::State::Work);
    EXPECT_TRUE(first->gameObject()->ActiveInHierarchy());
    ASSERT_NE(first->p_widget(), nullptr) << "found when the copy was created";

    // Position and scale are changed on purpose: the next Take has to bring both back to zero and
    // one, or a reused mark would show up with its former user's offset and size.
    first->SetLocalPos(40.f, -12.f);
    first->transform()->SetLocalScale(pf::Vector3(2.f, 2.f, 1.f));
    first->Return();
    EXPECT_EQ(first->p_curState(), OvikUIRecycle::State::Refresh);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_EQ(first->transform()->parent(), OvikUIRecyclePool::instance()->transform());

    OvikUIRecycle_NewIcon* again = Take("ScreenB");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform()->parent(), Screen("ScreenB"));
    EXPECT_EQ(again->transform()->LocalPosition(), pf::Vector3::zero);
    EXPECT_EQ(again->transform()->LocalScale(), pf::Vector3::one);
    EXPECT_EQ(again->p_curState(), OvikUIRecycle::State::Work);

    // The screen's widget has depth 10, and the mark goes one above it: 10 + 1 = 11.
    again->SetWidgetDepth(Screen("ScreenB")->gameObject()->GetComponent<pf::ui::Widget>());
    EXPECT_EQ(again->p_widget()->Depth(), 11);
}

// Were the second Return to park the mark again, the next two takes would hand the same object to
// two users.
TEST_F(OvikUIRecyclePoolTest, ReturningTwiceParksTheObjectOnce) {
    OvikUIRecycle_NewIcon* mark = Take("ScreenA");
    mark->Return();
    mark->Return();
    EXPECT_EQ(Take("ScreenA"), mark);
    OvikUIRecycle_NewIcon* fresh = Take("ScreenA");
    EXPECT_NE(fresh, mark) << "the stack held the mark once, not twice";
}

// Round one makes three copies and the later rounds reuse them, so the count stays at 1 + 3 = 4;
// copying on each take would give 1 + 9 = 10.
TEST_F(OvikUIRecyclePoolTest, TakenAndReturnedMarksAreReusedNotMultiplied) {
    for (int round = 0; round < 3; ++round) {
        std::vector<OvikUIRecycle_NewIcon*> taken;
        for (int i = 0; i < 3; ++i) taken.push_back(Take(i % 2 ? "ScreenA" : "ScreenB"));
        for (OvikUIRecycle_NewIcon* mark : taken) mark->Return();
    }
    EXPECT_EQ(MarksInScene(), 4) << "the prototype and three copies";
}

TEST_F(OvikUIRecyclePoolTest, ASceneChangeTakesThePoolAndItsCopiesAlongAndANewPoolStartsEmpty) {
    // Ref tests false once its object is destroyed, which a raw pointer cannot tell. parkedRaw is
    // therefore used only before the scene changes.
    pf::Ref<OvikUIRecyclePool> oldPool(OvikUIRecyclePool::instance());
    pf::Ref<OvikUIRecycle_NewIcon> placed(Take("ScreenA"));
    OvikUIRecycle_NewIcon* parkedRaw = Take("ScreenA");
    pf::Ref<OvikUIRecycle_NewIcon> parked(parkedRaw);
    parkedRaw->Return();

    pf::SceneManager::LoadScene(2);
    EXPECT_FALSE(oldPool);
    EXPECT_FALSE(placed) << "left under a screen, gone with it";
    EXPECT_FALSE(parked) << "parked in the pool, gone with it";

    OvikUIRecyclePool* pool = OvikUIRecyclePool::instance();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->transform()->parent(), pf::SceneObject::Find("UI Root")->transform());
    OvikUIRecycle_NewIcon* mark = Take("ScreenA");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(MarksInScene(), 2) << "the new prototype and one copy: nothing came over";
    mark->Return();
    EXPECT_EQ(Take("ScreenB"), mark);
}

// A scene whose screens hang under the UI manager's root object, with no
// kit root on it, keeps the pool there; only a scene with neither gets the
// pool as a root of its own, and says so.
TEST_F(OvikUIRecyclePoolTest, WithoutAKitRootThePoolGoesUnderTheUiManagersRootAndOnlyWithNeitherIsItLogged) {
    const std::string noRoot = "[OvikUIRecyclePool.instance] no UI root; the pool is built as a scene root";
    for (const bool managerRoot : {true, false}) {
        SCOPED_TRACE(managerRoot ? "the UI manager's root" : "no root at all");
        // The scene is registered anew in each pass because its builder captures that pass's
        // managerRoot. Its object is called UI_Root and has no UiRoot component, so there is no
        // kit root to find in either case.
        pf::SceneManager::RegisterScene(3, "Scene3", [managerRoot](pf::Scene&) {
            pf::SceneObject* uiRoot = pf::SceneObject::Create("UI_Root");
            ZuUIManager::Instance().set_p_goUIRoot(managerRoot ? uiRoot : nullptr);
        });
        pf::SceneManager::LoadScene(3);
        lines.clear();
        OvikUIRecyclePool* pool = OvikUIRecyclePool::instance();
        ASSERT_NE(pool, nullptr);
        pf::Transform* parent = pool->transform()->parent();
        if (managerRoot) {
            EXPECT_EQ(parent, pf::SceneObject::Find("UI_Root")->transform());
            EXPECT_EQ(std::count(lines.begin(), lines.end(), noRoot), 0);
        } else {
            EXPECT_EQ(parent, nullptr);
            EXPECT_EQ(std::count(lines.begin(), lines.end(), noRoot), 1);
        }
        ASSERT_NE(Take("UI_Root"), nullptr) << "the pool hands out its marks either way";
    }
    ZuUIManager::Instance().set_p_goUIRoot(nullptr);
}

TEST_F(OvikUIRecyclePoolTest, AClassThePoolDoesNotHoldIsLoggedAndGivesNone) {
    // The pool holds a prototype of OvikUIRecycle_NewIcon, yet a request for OvikUIRecycle is not
    // served by it: the lookup goes by the requested class.
    EXPECT_EQ(OvikUIRecyclePool::instance()->GetUI<OvikUIRecycle>(Screen("ScreenA")), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "OvikUIRecycle 타입의 오브젝트가 캐싱되어 있지 않아 풀에서 가져올수 없습니다.");
}

TEST_F(OvikUIRecyclePoolTest, ReturningAClassNeverTakenLeavesTheObjectWhereItIs) {
    pf::SceneObject* own = pf::SceneObject::Create("OwnMark");
    own->transform()->SetParent(Screen("ScreenA"), false);
    auto* mark = own->AddComponent<OvikUIRecycle_NewIcon>();
    // Work is the state a taken mark has, but nothing was taken from the pool in this test. Return
    // then has no place to park the object and changes neither parent, active flag nor state.
    mark->SetState(OvikUIRecycle::State::Work);
    mark->Return();
    EXPECT_EQ(own->transform()->parent(), Screen("ScreenA"));
    EXPECT_TRUE(own->ActiveSelf());
    EXPECT_EQ(mark->p_curState(), OvikUIRecycle::State::Work);
}

} // namespace
