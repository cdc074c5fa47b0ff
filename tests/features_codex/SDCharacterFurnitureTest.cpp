// A room avatar and a furniture spot (a stand-in spot component with a
// trigger tagged "Interaction"): hovering a held avatar over it, leaving it,
// dropping onto it (the spot's queue, landing spot, depth, drawing order and
// motions), the stay and the walk back onto the floor, a spot destroyed under
// the avatar, and the registry of spots telling the live ones that no avatar
// hovers any more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/codex/rooms/SDInteraction.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Object.h"
#include "platform/engine/SortingGroup.h"
#include "tests/features_codex/SDCharacterWorld.h"

namespace {

using Action = SDCharacter::ActionState;

// A spot that answers with fixed values and records what is called on it lets the tests check both
// sides of a visit: what the avatar takes over and what the spot is told. The fixture hangs it
// under the room with its trigger area around the landing place it reports. A visit goes in order:
// press, carry with a frame for the physics, release, then frames until the landing and the stay
// have passed. The last test drives the registry of spots directly, without an avatar.
class FakeSpot : public pf::ScriptBehaviour, public SDInteraction {
public:
    int SortingOrder() const override { return 32; }
    float InteractPosX() const override { return 100.f; }
    float InteractPosY() const override { return -200.f; }
    std::string InteractionName() const override { return "Bed"; }
    // Ignored, so the spot stays where MakeSpot put it.
    void SetPosition(float, float) override {}
    std::string Falling() const override { return "sleep_falling"; }
    std::string Landing() const override { return "sleep_landing"; }
    void SetCollider(pf::CapsuleCollider2D* capsule) const override {
        // Horizontal differs from the Vertical an avatar has on the floor, so a test can tell
        // whose shape is in force.
        if (capsule) capsule->SetDirection(pf::CapsuleDirection2D::Horizontal);
    }
    void OnColliderEnter(std::int32_t code) override { calls.push_back("enter " + std::to_string(code)); }
    void OnColliderExit(std::int32_t code) override { calls.push_back("exit " + std::to_string(code)); }
    // Entries are never taken out again, since Dequeue, ClearQueue and Remove leave this list
    // alone. Leaving the spot shows up as a "remove" line in calls instead.
    void Enqueue(SDCharacter* avatar) override { queued.push_back(avatar); }
    void Dequeue() override {}
    void ClearQueue() override {}
    void Remove(std::int32_t code) override { calls.push_back("remove " + std::to_string(code)); }
    // 0 until an avatar has been queued and -1 afterwards, so an avatar found at z = -1 was given
    // its depth after it was queued.
    float GetDepth(std::int32_t) const override { return queued.empty() ? 0.f : -1.f; }

    // Tells only that the call came at least once; for number and order compare calls itself.
    bool Saw(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::vector<std::string> calls;
    std::vector<SDCharacter*> queued;
};

class SDCharacterFurnitureTest : public sdtest::SDCharacterWorld {
protected:
    // The area is 100 by 100 around (100, -200), so it spans x from 50 to 150 and y from -250 to
    // -150. A carry to (100, -160) is inside it and one to (-200, 100) is far outside. The room's
    // object owns the returned component.
    FakeSpot* MakeSpot() {
        pf::SceneObject* object = pf::CreateChild(*room, "Bed");
        object->SetTag(SDCharacter::INTERACTION_TAG);
        object->transform()->SetLocalPosition(pf::Vector3(100.f, -200.f, 0.f));
        auto* area = object->AddComponent<pf::BoxCollider2D>();
        area->SetIsTrigger(true);
        area->SetSize(pf::Vector2(100.f, 100.f));
        return object->AddComponent<FakeSpot>();
    }
    // Held and carried to (x, y), one frame for the physics to see it.
    void CarryTo(SDCharacter* avatar, float x, float y) {
        Place(avatar, x, y);
        Frames(1);
    }
};

TEST_F(SDCharacterFurnitureTest, AHeldAvatarOverASpotTakesItAndLeavingItGivesItBack) {
    FakeSpot* spot = MakeSpot();
    SDCharacter* avatar = MakeAvatar(7);
    avatar->OnPress();
    // The first carry goes well clear of the spot, so the avatar is held and still belongs to the
    // floor before it hovers.
    CarryTo(avatar, -200.f, 100.f);
    ASSERT_EQ(avatar->actionState, Action::PICKED);
    EXPECT_TRUE(avatar->p_interaction()->IsFloor());
    CarryTo(avatar, 100.f, -160.f);
    EXPECT_EQ(avatar->p_interaction(), spot);
    EXPECT_TRUE(spot->Saw("enter 7")) << "the spot shows its check mark";
    CarryTo(avatar, -200.f, 100.f);
    EXPECT_TRUE(avatar->p_interaction()->IsFloor());
    EXPECT_TRUE(spot->Saw("exit 7"));
}

TEST_F(SDCharacterFurnitureTest, AnAvatarDroppedOnASpotFallsOntoItStaysAndWalksBackToTheFloor) {
    FakeSpot* spot = MakeSpot();
    SDCharacter* avatar = MakeAvatar(7);
    avatar->OnPress();
    Frames(1);
    // x = 90 is deliberately not the spot's 100: the landing check below then shows that the
    // avatar is moved to the spot's own place.
    CarryTo(avatar, 90.f, -160.f);
    ASSERT_EQ(avatar->p_interaction(), spot);
    CarryTo(avatar, 90.f, -170.f); // still over it, above its landing spot
    avatar->OnRelease();
    EXPECT_EQ(avatar->anim->p_playingMotion(), "sleep_falling");
    ASSERT_TRUE(FramesUntil([&] { return avatar->anim->p_playingMotion() == "sleep_landing"; }, 20));
    // Exactly one entry: the avatar is queued once, not again in later frames.
    EXPECT_EQ(spot->queued, std::vector<SDCharacter*>{avatar});
    EXPECT_EQ(At(avatar), pf::Vector3(100.f, -200.f, -1.f)) << "the spot's place and depth";
    EXPECT_EQ(avatar->sortingGroup->SortingOrder(), 32);
    EXPECT_EQ(avatar->capsuleCollider->Direction(), pf::CapsuleDirection2D::Horizontal) << "the spot's shape";
    ASSERT_TRUE(FramesUntil([&] { return avatar->actionState == Action::INTERACTING; }, 4));
    Frames(15);
    EXPECT_EQ(avatar->p_interaction(), spot) << "at least 4 s on it";
    ASSERT_TRUE(FramesUntil([&] { return avatar->actionState != Action::INTERACTING; }, 90));
    // Once the stay ends, what the spot lent is undone: the queue place, the drawing order and the
    // capsule's shape.
    EXPECT_TRUE(spot->Saw("remove 7")) << "left the spot's queue";
    EXPECT_TRUE(avatar->p_interaction()->IsFloor());
    EXPECT_EQ(avatar->sortingGroup->SortingOrder(), DefaultInteraction::SORTING_ORDER);
    EXPECT_EQ(avatar->capsuleCollider->Direction(), pf::CapsuleDirection2D::Vertical);
    EXPECT_TRUE(avatar->capsuleCollider->Enabled());
    EXPECT_NEAR(At(avatar).y, -260.f, 2.f) << "back on the floor";
}

TEST_F(SDCharacterFurnitureTest, ASpotDestroyedUnderTheAvatarLeavesItOnTheFloor) {
    FakeSpot* spot = MakeSpot();
    SDCharacter* avatar = MakeAvatar(7);
    avatar->OnPress();
    Frames(1);
    CarryTo(avatar, 100.f, -160.f);
    avatar->OnRelease();
    ASSERT_TRUE(FramesUntil([&] { return avatar->actionState == Action::INTERACTING; }, 20));
    // The avatar notices the loss in the frame that follows. The spot pointer must not be used
    // after this line, as its component goes with the object.
    pf::Destroy(spot->gameObject());
    Frames(1);
    EXPECT_TRUE(avatar->p_interaction()->IsFloor());
    ASSERT_TRUE(FramesUntil([&] { return avatar->actionState != Action::INTERACTING; }, 90));
    EXPECT_EQ(avatar->actionState, Action::WALKING) << "the stay ends as on the floor";
    EXPECT_TRUE(avatar->capsuleCollider->Enabled());
}

TEST_F(SDCharacterFurnitureTest, TheRegistryTellsEveryLiveSpotOnceThatNoAvatarHoversAnyMore) {
    InteractionManager& spots = InteractionManager::Instance();
    FakeSpot* kept = MakeSpot();
    FakeSpot* gone = MakeSpot();
    spots.Add(kept);
    // Adding the same spot again changes nothing, and a component that is no spot is ignored, so
    // three valid calls and one other leave two entries.
    spots.Add(kept);
    spots.Add(gone);
    spots.Add(room->GetComponent<SDTalkManager>()); // not a spot
    EXPECT_EQ(spots.interactionList().size(), 2u);
    // Destroyed without a Remove call, so the registry itself has to pass over it when it tells
    // the spots.
    pf::DestroyImmediate(gone->gameObject());
    DefaultInteraction floor;
    floor.OnColliderExit(7); // an avatar leaves the floor
    // The whole list is compared: one call despite the double Add, and with code 0 rather than the
    // 7 passed to the floor.
    EXPECT_EQ(kept->calls, std::vector<std::string>{"exit 0"});
    spots.Remove(kept);
    // Only kept was removed by hand, so an empty list means the destroyed spot was dropped as
    // well. It also leaves the shared registry empty.
    EXPECT_TRUE(spots.interactionList().empty());
}

} // namespace
