// The furniture spots an avatar lab's pieces carry (a plain piece, a bed, a
// stool) with the room's avatars: each type's behaviour and numbers, the
// spot placed where the furniture row says, avatars dropped onto a bed and a
// stool and the occupant a full spot sends back, the check mark of held
// avatars over it, and the registry while the spot is enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/codex/rooms/ObjectInteraction.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Object.h"
#include "platform/engine/SortingGroup.h"
#include "tests/features_codex/SDCharacterWorld.h"

namespace {

using Action = SDCharacter::ActionState;
using Duskwarden::Model::InteractType;

// Spots and avatars share one room and one interaction registry. The number given to MakeAvatar is
// the skin code, by which a spot looks up, removes and detects avatars.
class SDRoomSpotTest : public sdtest::SDCharacterWorld {
protected:
    // The piece's picture at (px, py) in the room with its spot object from
    // the template, placed at the row's interaction position (x, y).
    ObjectInteraction* MakeSpot(InteractType type, float x = 0.f, float y = 0.f, float px = 100.f, float py = -200.f) {
        // The spot is a child of the picture, so its place in the room is the sum of both
        // positions.
        pf::SceneObject* picture = pf::CreateChild(*room, "FurnitureInstnace");
        picture->transform()->SetLocalPosition(pf::Vector3(px, py, 0.f));
        pf::SceneObject* object = pf::CreateChild(*picture, ObjectInteraction::TEMPLATE_NAME);
        // The template's parts have to exist before the behaviour is added to the object.
        ObjectInteraction::BuildTemplate(*object);
        // Gives null when no behaviour was added, so callers that cannot rule that out check the
        // result.
        return dynamic_cast<ObjectInteraction*>(ObjectInteraction::AddTo(*object, type, pf::Vector2(x, y)));
    }
    // Picked up, carried over the spot at (100, -200) and let go; true once
    // it lies or sits there.
    bool DropOnSpot(SDCharacter* avatar) {
        // The frame after the press lets the avatar be picked up before it is moved, and the frame
        // after the move lets the spot under it be noticed before the release. It is let go 40
        // above the spot and has 20 frames to settle; false means it did not.
        avatar->OnPress();
        Frames(1);
        Place(avatar, 100.f, -160.f);
        Frames(1);
        avatar->OnRelease();
        return FramesUntil([&] { return avatar->actionState == Action::INTERACTING; }, 20);
    }
    // An avatar that uses no furniture has the floor as its interaction.
    static bool OnFloor(SDCharacter* avatar) { return avatar->p_interaction()->IsFloor(); }
    // Looks for this very object by its address; two spots of the same type are told apart.
    static bool Registered(ObjectInteraction* spot) {
        const std::vector<SDInteraction*> spots = InteractionManager::Instance().interactionList();
        return std::find(spots.begin(), spots.end(), static_cast<SDInteraction*>(spot)) != spots.end();
    }
};

// The two motion names belong to the avatar: one for dropping onto the spot, one for resting
// there.
struct SpotCase {
    InteractType type;
    const char* name;
    int order;
    int places;
    const char* falling;
    const char* landing;
    pf::CapsuleDirection2D shape;
};

TEST_F(SDRoomSpotTest, EachInteractTypeGetsItsSpotWithItsNumbers) {
    // The value 7 shows what a type other than bed and stool gets: the order and lying capsule of
    // a bed, but a single place and the plain motions.
    const SpotCase cases[] = {
        {InteractType::BED, "Bed", 32, 2, "sleep_falling", "sleep_landing", pf::CapsuleDirection2D::Horizontal},
        {InteractType::STOOL, "Stool", 12, 1, "falling", "landing", pf::CapsuleDirection2D::Vertical},
        {static_cast<InteractType>(7), "Object", 32, 1, "falling", "landing", pf::CapsuleDirection2D::Horizontal},
    };
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectInteraction* spot = MakeSpot(c.type);
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->InteractionName(), c.name);
        EXPECT_EQ(spot->SortingOrder(), c.order);
        EXPECT_EQ(spot->GetMaxCount(), c.places);
        EXPECT_EQ(spot->Falling(), c.falling);
        EXPECT_EQ(spot->Landing(), c.landing);
        // A throwaway capsule takes the shape the spot gives to an avatar's collider: 270 by 146
        // lying, the same numbers swapped when upright. It is destroyed again so that capsules do
        // not pile up on the room.
        auto* capsule = room->AddComponent<pf::CapsuleCollider2D>();
        spot->SetCollider(capsule);
        EXPECT_EQ(capsule->Direction(), c.shape);
        EXPECT_EQ(capsule->Size(), c.shape == pf::CapsuleDirection2D::Horizontal ? pf::Vector2(270.f, 146.f)
                                                                                 : pf::Vector2(146.f, 270.f));
        pf::DestroyImmediate(capsule);
        EXPECT_TRUE(Registered(spot)) << "an enabled spot is registered";
        EXPECT_FALSE(spot->IsCheckShown());
    }
    // The type NONE adds no behaviour and gives null.
    EXPECT_EQ(ObjectInteraction::AddTo(*pf::CreateChild(*room, "None"), InteractType::NONE, {}), nullptr);
}

TEST_F(SDRoomSpotTest, TheSpotStandsAtTheRowsPositionOverItsPictureAndLeavesTheRegistryWhenDisabled) {
    ObjectInteraction* spot = MakeSpot(InteractType::BED, 30.f, 12.f, 100.f, -200.f);
    EXPECT_EQ(spot->transform()->LocalPosition(), pf::Vector3(30.f, 12.f, 0.f));
    // The picture's 100 plus the row's 30 gives 130, and -200 plus 12 gives -188.
    EXPECT_FLOAT_EQ(spot->InteractPosX(), 130.f);
    EXPECT_FLOAT_EQ(spot->InteractPosY(), -188.f);
    spot->gameObject()->SetActive(false);
    EXPECT_FALSE(Registered(spot));
    spot->gameObject()->SetActive(true);
    EXPECT_TRUE(Registered(spot));
    // Removes only the behaviour, not its object; being disabled is not the only way out of the
    // registry.
    pf::DestroyImmediate(spot);
    EXPECT_TRUE(InteractionManager::Instance().interactionList().empty()) << "a removed behaviour leaves";
}

TEST_F(SDRoomSpotTest, ABedTakesTwoDroppedAvatarsAndAThirdSendsOneOfThemBack) {
    ObjectInteraction* bed = MakeSpot(InteractType::BED);
    SDCharacter* first = MakeAvatar(1);
    SDCharacter* second = MakeAvatar(2);
    SDCharacter* third = MakeAvatar(3);
    ASSERT_TRUE(DropOnSpot(first));
    EXPECT_EQ(first->anim->p_playingMotion(), "sleep_landing");
    // The first place has depth 0, and the next one lies one unit lower in z, so the second avatar
    // ends at -1.
    EXPECT_EQ(At(first), pf::Vector3(100.f, -200.f, 0.f)) << "on the spot, first in its queue";
    EXPECT_EQ(first->sortingGroup->SortingOrder(), 32);
    ASSERT_TRUE(DropOnSpot(second));
    EXPECT_EQ(bed->p_interactingSDs(), (std::vector<SDCharacter*>{first, second}));
    EXPECT_FLOAT_EQ(bed->GetDepth(2), -1.f);
    EXPECT_FLOAT_EQ(At(second).z, -1.f);

    // The bed is full with two, so one has to leave before the third is queued at the end.
    ASSERT_TRUE(DropOnSpot(third));
    const std::vector<SDCharacter*> queued = bed->p_interactingSDs();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued.back(), third) << "the newcomer after the one left";
    EXPECT_FLOAT_EQ(bed->GetDepth(3), -1.f);
    // Which of the two leaves is not fixed here; it is worked out from the one still at the front.
    SDCharacter* evicted = queued.front() == first ? second : first;
    EXPECT_TRUE(OnFloor(evicted)) << "one of the two is sent back";
    EXPECT_NE(evicted->actionState, Action::INTERACTING);
    // Depth 0 is also the depth of the first place, so the floor check above is needed to tell the
    // two apart.
    EXPECT_FLOAT_EQ(bed->GetDepth(evicted->SkinCode()), 0.f) << "not queued any more";
    EXPECT_FALSE(OnFloor(queued.front()));
}

TEST_F(SDRoomSpotTest, AStoolTakesOneAvatarAndAQueuedAvatarDestroyedFreesItsPlace) {
    ObjectInteraction* stool = MakeSpot(InteractType::STOOL);
    SDCharacter* first = MakeAvatar(1);
    SDCharacter* second = MakeAvatar(2);
    // With a single place there is no doubt about who is sent back by the next drop.
    ASSERT_TRUE(DropOnSpot(first));
    EXPECT_EQ(first->anim->p_playingMotion(), "landing");
    EXPECT_EQ(first->sortingGroup->SortingOrder(), StoolInteraction::SORTING_ORDER);
    // Taking the spot reshapes the avatar's own collider.
    EXPECT_EQ(first->capsuleCollider->Direction(), pf::CapsuleDirection2D::Vertical) << "sitting upright";
    ASSERT_TRUE(DropOnSpot(second));
    EXPECT_EQ(stool->p_interactingSDs(), std::vector<SDCharacter*>{second});
    EXPECT_TRUE(OnFloor(first)) << "the one there is sent back";

    // The queue holds plain pointers, so a destroyed avatar must leave it or the stool would keep
    // a dangling one.
    pf::DestroyImmediate(second->gameObject());
    EXPECT_TRUE(stool->p_interactingSDs().empty());
    stool->Dequeue(); // nobody left to send back
    SDCharacter* third = MakeAvatar(3);
    // Queued directly, without a drop, to show that the stool still works after the call on an
    // empty queue. Remove then takes the skin code, not the pointer.
    stool->Enqueue(third);
    EXPECT_EQ(stool->p_interactingSDs(), std::vector<SDCharacter*>{third});
    EXPECT_FLOAT_EQ(stool->GetDepth(3), 0.f);
    stool->Remove(3);
    EXPECT_TRUE(stool->p_interactingSDs().empty());
}

TEST_F(SDRoomSpotTest, TheCheckMarkShowsWhileAnyHeldAvatarIsOverTheSpot) {
    ObjectInteraction* spot = MakeSpot(InteractType::BED);
    SDCharacter* avatar = MakeAvatar(7);
    avatar->OnPress();
    Frames(1);
    Place(avatar, 100.f, -160.f);
    Frames(1);
    EXPECT_TRUE(spot->IsCheckShown()) << "a held avatar over it";
    EXPECT_EQ(spot->p_detectedSDs(), std::vector<std::int32_t>{7});
    // Far enough from the spot at (100, -200) to end the overlap while the avatar is still held.
    Place(avatar, -250.f, 100.f);
    Frames(1);
    EXPECT_FALSE(spot->IsCheckShown()) << "moved away";

    // The calls take bare skin codes, so no avatar 8 has to exist. It enters twice but is kept
    // once: a single exit further down clears it.
    spot->OnColliderEnter(7);
    spot->OnColliderEnter(8);
    spot->OnColliderEnter(8);
    spot->OnColliderExit(7);
    EXPECT_TRUE(spot->IsCheckShown()) << "another held avatar is still over it";
    // Ending the check does not hide the mark while a code is still detected; only the exit of 8
    // does.
    InteractionManager::Instance().ExitInteractCheck();
    EXPECT_TRUE(spot->IsCheckShown());
    spot->OnColliderExit(8);
    EXPECT_FALSE(spot->IsCheckShown());
    EXPECT_TRUE(spot->p_detectedSDs().empty());
}

} // namespace
