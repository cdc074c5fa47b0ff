#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

// The engine's own component types are known by name from the moment an engine exists.
TEST(EngineTypes, EngineComponentsCanBeAddedAndFoundByName) {
    pf::Engine engine;
    auto* object = pf::SceneObject::Create("Probe");
    for (const char* name : {"Camera", "SpriteRenderer", "Animator", "ParticleSystem", "VideoPlayer",
                             "BoxCollider2D", "Rigidbody2D", "AudioSource", "pf.BoxCollider"}) {
        EXPECT_NE(object->AddComponent(name), nullptr) << name;
        EXPECT_NE(object->GetComponent(name), nullptr) << name;
    }
    EXPECT_NE(object->GetComponent("Collider2D"), nullptr); // found by its base's name
    EXPECT_EQ(object->AddComponent("Rigidbody2D"), nullptr); // one per object
}
