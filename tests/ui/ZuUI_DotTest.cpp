/*
 * Checks that a page dot switches its selected marker, a child found by name, separately from the
 * dot object itself, and that a dot without such a child tolerates selection.
 */
#include "ui/widgets/ZuUI_Dot.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

TEST(ZuUI_DotTest, SelectShowsTheMarkerAndSetActiveTheDot) {
    pf::Engine engine;
    auto* dot = pf::SceneObject::Create("Dot");
    auto* marker = pf::SceneObject::Create("Sprite_Selected");
    marker->transform()->SetParent(dot->transform(), false);
    auto* d = dot->AddComponent<ZuUI_Dot>();
    d->Select(false);
    EXPECT_FALSE(marker->ActiveSelf());
    d->Select(true);
    EXPECT_TRUE(marker->ActiveSelf());
    d->SetActive(false);
    EXPECT_FALSE(dot->ActiveSelf());
}

TEST(ZuUI_DotTest, ADotWithoutAMarkerIgnoresSelect) {
    pf::Engine engine;
    // Its own name does not make the dot its marker.
    auto* dot = pf::SceneObject::Create("Sprite_Selected");
    auto* d = dot->AddComponent<ZuUI_Dot>();
    // Deselecting is the telling call: a dot that took itself for its marker would switch itself
    // off here.
    d->Select(false);
    EXPECT_TRUE(dot->ActiveSelf());
}

} // namespace
