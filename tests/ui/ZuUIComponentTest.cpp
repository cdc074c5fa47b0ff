/*
 * Exercises the static helpers and the panel lookup of ZuUIComponent on small object trees that
 * the tests build by hand. The fixture owns the engine the scene objects live in and routes log
 * output into a list, so a test can compare warnings as text. The tree searches are checked for
 * depth and order, the colour parser for text length and bad digits, and the setters for null
 * targets.
 */
#include "ui/ZuUIComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace {

// A component type of the test's own, so that a search by type can match nothing but what a test
// has attached.
class Marked : public ZuUIComponent {
public:
    Marked() = default;
    Marked(const Marked& other) : ZuUIComponent(other) {}
};

class ZuUIComponentTest : public ::testing::Test {
protected:
    ZuUIComponentTest() {
        // The view captures this fixture, so the destructor has to take it out again. Otherwise a
        // later log line would be appended to a list that no longer exists.
        ZuFirebase::SetLineView([this](std::string_view text, dw::LogLevel) { lines.emplace_back(text); });
    }
    ~ZuUIComponentTest() override { ZuFirebase::SetLineView({}); }
    pf::SceneObject* Child(const char* name, pf::SceneObject* parent) {
        auto* o = pf::SceneObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        return o;
    }
    pf::Engine engine;
    std::vector<std::string> lines;
};

TEST_F(ZuUIComponentTest, FindChildStartsWithTheParentItself) {
    auto* root = pf::SceneObject::Create("Name");
    auto* a = Child("A", root);
    auto* deep = Child("Name", Child("B", a));
    EXPECT_EQ(ZuUIComponent::FindChild(root->transform(), "Name"), root->transform());
    // Starting at A leaves out the root of the same name and finds the one two levels further
    // down, along A, B, Name.
    EXPECT_EQ(ZuUIComponent::FindChild(a->transform(), "Name"), deep->transform());
    EXPECT_EQ(ZuUIComponent::FindChild(root->transform(), "None"), nullptr);
    EXPECT_EQ(ZuUIComponent::FindChild(nullptr, "Name"), nullptr);
}

TEST_F(ZuUIComponentTest, FindComponentsInChildStopsBelowAFoundComponent) {
    auto* root = pf::SceneObject::Create("Root");
    auto* ownRoot = root->AddComponent<Marked>();
    auto* child = Child("Child", root);
    auto* ownChild = child->AddComponent<Marked>();
    Child("Grandchild", child)->AddComponent<Marked>();
    auto* plain = Child("Plain", root);
    auto* ownDeep = Child("Deep", plain)->AddComponent<Marked>();
    std::vector<Marked*> found;
    ZuUIComponent::FindComponentsInChild<Marked>(root->transform(), found);
    // The component on the start object does not end the search, but the one on Child does:
    // Grandchild is missing here. Deep is found because Plain, above it, carries no component.
    // Comparing whole vectors fixes the order as well.
    EXPECT_EQ(found, (std::vector<Marked*>{ownRoot, ownChild, ownDeep}));
}

TEST_F(ZuUIComponentTest, ConvertHex2ColorReadsSixOrEightDigits) {
    struct Case {
        const char* text;
        pf::Color color;
    };
    const float half = 128.f / 255.f;
    // Six digits give an opaque colour and eight add the alpha, where 80 is 128 of 255. With seven
    // digits the odd one is dropped and alpha stays 1. Texts shorter than six or longer than eight
    // digits give white and do not throw.
    for (const Case c : {Case{"FF000080", {1.f, 0.f, 0.f, half}}, Case{"FF0000", {1.f, 0.f, 0.f, 1.f}},
                         Case{"FF0000A", {1.f, 0.f, 0.f, 1.f}}, Case{"FFF", {1.f, 1.f, 1.f, 1.f}},
                         Case{"", {1.f, 1.f, 1.f, 1.f}}, Case{"00ff0000", {0.f, 1.f, 0.f, 0.f}},
                         Case{"FF00008000", {1.f, 1.f, 1.f, 1.f}}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZuUIComponent::ConvertHex2Color(c.text), c.color);
    }
    EXPECT_THROW(ZuUIComponent::ConvertHex2Color("GG0000"), pf::FormatException);
    // The last pair is "-1", so a sign inside a pair is refused like a letter that is no hex
    // digit.
    EXPECT_THROW(ZuUIComponent::ConvertHex2Color("FF00-1"), pf::FormatException);
}

TEST_F(ZuUIComponentTest, SettersIgnoreMissingWidgets) {
    // The cast names the pointer type, so the test decides which overload takes the null.
    ZuUIComponent::SetLabel(static_cast<pf::ui::Label*>(nullptr), "x");
    ZuUIComponent::SetSprite(nullptr, "x", true);
    ZuUIComponent::SetActive(static_cast<pf::SceneObject*>(nullptr), true);
    ZuUIComponent::SetAlpha(nullptr, 0.5f);
    EXPECT_FALSE(ZuUIComponent::SetAvailableLabel(nullptr, "x"));
    auto* root = pf::SceneObject::Create("Root");
    auto* label = Child("Title", root)->AddComponent<pf::ui::Label>();
    EXPECT_FALSE(ZuUIComponent::SetAvailableLabel(label, ""));
    ZuUIComponent::SetLabel(root->transform(), "Title", "Hello");
    EXPECT_EQ(label->Text(), "Hello");
    // A sprite without an atlas is named anyway, with a warning.
    auto* sprite = Child("Icon", root)->AddComponent<pf::ui::Sprite>();
    ZuUIComponent::SetSprite(sprite, "star", false);
    EXPECT_EQ(sprite->SpriteName(), "star");
    // The whole list is compared, which also shows that the calls with null targets above logged
    // nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"Icon atlas is empty."}));
}

TEST_F(ZuUIComponentTest, PanelIsTheOwnOrTheNearestParentsAndNoneIsReported) {
    auto* root = pf::SceneObject::Create("Root");
    auto* panel = root->AddComponent<pf::ui::Panel>();
    auto* piece = Child("Piece", Child("Mid", root))->AddComponent<Marked>();
    // Mid has no panel of its own, so the lookup has to climb two levels to reach the one on Root.
    EXPECT_EQ(piece->p_Panel(), panel);
    auto* alone = pf::SceneObject::Create("Alone")->AddComponent<Marked>();
    EXPECT_EQ(alone->p_Panel(), nullptr);
    // An assertion that ends the test, because the next line reads the first entry. A count of one
    // also means that the successful lookup logged nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[ZuUIComponent.p_Panel]"), std::string::npos);
}

} // namespace
