/*
 * Fills an avatar slot and answers where it stands from its lab number and the live object behind
 * its transform.
 */
#include "features/codex/rooms/AvatarInfo.h"

#include "features/codex/rooms/SDCharacter.h"
#include "platform/engine/SceneObject.h"

AvatarInfo::AvatarInfo(std::int64_t labNum_, const AvatarType& avatar_, pf::Transform* transform_,
                       SDCharacter* character_, bool foundResource_)
    : labNum(labNum_), avatar(avatar_), transform(transform_), character(character_), foundResource(foundResource_) {}

pf::SceneObject* AvatarInfo::gameObject() const {
    pf::Transform* t = transform.Get();
    return t ? t->gameObject() : nullptr;
}

bool AvatarInfo::IsIn(std::int64_t lab) const {
    pf::SceneObject* object = gameObject();
    // Clear only zeroes the number, so a cleared slot that still shows matches lab 0.
    return labNum == lab && object && object->ActiveSelf();
}
