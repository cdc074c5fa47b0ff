#pragma once
// The avatars standing in the avatar room: one slot per avatar code made
// since the room's scene was loaded (cacheAvatars, in order of creation),
// those of the shown lab active. Placing and removing avatars changes the
// slots; Commit writes a lab's avatars to the server with the whole lab
// record ("/lab/set/{lab}"). The production panels read cacheAvatars to
// know who stands in the shown lab.
//
// Decided: a save the server refuses does not leave the room showing what the
// server never stored. On a failed reply the inventory's record goes back to
// the record as it was before the change (given by the caller, or read again
// from the server with "/lab/get/{lab}" when the caller has none), the room's
// slots follow it (SyncToLab) and the callback gets the error.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "data/records/OwnedGoods.h"
#include "features/codex/rooms/AvatarInfo.h"

namespace pf {
class SceneObject;
}

class SDCharacterManager : public SingletonComponent<SDCharacterManager> {
public:
    using LabGoods = Duskwarden::Model::LabGoods;
    using InvenGoods = Duskwarden::Model::InvenGoods;
    // The error text of a failed save, none on success.
    using CommitCallback = std::function<void(const std::optional<std::string>& error)>;

    static constexpr int MAX_AVATAR_COUNT = 4;
    // The slot template's name when none is set in the scene.
    static constexpr const char* SLOT_TEMPLATE_NAME = "SD_Slot";

    // The slot template: an object whose child "Character" carries the
    // SDCharacter and its clone root. Set by the room's scene; without one
    // the slots are built by BuildSlotTemplate.
    std::string sd_template = SLOT_TEMPLATE_NAME;
    std::int64_t currentLabNum = 0;
    std::vector<AvatarInfo> cacheAvatars;

    // Shows the lab's avatars: every slot hidden, then each goods' avatar row
    // added (goods without a row skipped).
    void Replace(std::int64_t labNum, const std::vector<InvenGoods>& avatars);
    // Hides every active slot; their lab numbers stay.
    void Clear();
    // Puts the avatar into the current lab: its slot reused (and reset) or a
    // new slot made. A missing character rig shows the "cannot place" box.
    void AddAvatar(const AvatarType& avatar);
    // Takes the avatar out of its lab; a code without a slot is a warning.
    void RemoveAvater(std::int32_t avatarCode);
    bool Exist(std::int32_t avatarCode) const;
    bool IsAvailableInLab(std::int64_t labNum) const;
    // Every busy avatar (talking, held, falling, on furniture) back at rest.
    void ResetCurrent();
    // Writes the lab's avatars as they stand in the room.
    void Commit(std::int64_t labNum, CommitCallback callback);
    // Sends the whole record, as it stands in the inventory; `before` is the
    // record as the server last had it, restored when the save fails.
    void Commit(const LabGoods& lab, CommitCallback callback, std::optional<LabGoods> before = std::nullopt);
    // The slots of the lab made to match its record's avatar components:
    // those not in it hidden, those in it shown.
    void SyncToLab(std::int64_t labNum);

    // The number of avatars shown in the lab.
    int CountInLab(std::int64_t labNum) const;
    const AvatarInfo* Find(std::int32_t avatarCode) const;

    // The default slot: "Character" with its clone root, drag handle, talk
    // trigger and speech bubble.
    static void BuildSlotTemplate(pf::SceneObject& root);

private:
    AvatarInfo* FindSlot(std::int32_t avatarCode);
    void SendLab(const LabGoods& lab, std::optional<LabGoods> before, CommitCallback callback);
};
