// Server bytes decoded as the user records and the records kept whole that
// the player state reads. Whatever the bytes: decoding either succeeds or
// fails with a JSON error; a decoded user writes JSON that decodes to the same
// user again; and every accessor of a record kept whole answers without
// failing.
#include "data/records/ModelRecords.h"
#include "data/records/User.h"
#include "data/records/SocialRecords.h"
#include "fuzz/FuzzDecode.h"
#include "platform/lib/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Duskwarden::Model;

using dwfuzz::Decode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);

    User user;
    if (Decode(text, user)) {
        const std::string written = pf::ToJson(user);
        User again;
        if (!Decode(written, again) || pf::ToJson(again) != written) __builtin_trap();
        for (int type = -1; type <= 13; ++type) {
            const auto asset = static_cast<AssetType>(type);
            const std::int32_t before = user.getAssetValue(asset);
            user.setAssetValue(asset, before);
            if (user.getAssetValue(asset) != before) __builtin_trap();
        }
        (void)user.IsCarnivorousLeague();
    }

    GameModeStatus status;
    if (Decode(text, status)) (void)status.IsExpired();

    Character character;
    if (Decode(text, character)) {
        (void)character.characterClass;
        (void)character.characterNum;
        (void)character.characterPurchaseType;
        character.characterStatus = CharacterStatus::NORMAL;
        if (character.characterStatus != CharacterStatus::NORMAL) __builtin_trap();
    }
    AttendanceEventRecord record;
    if (Decode(text, record)) {
        (void)record.IsExpired();
        (void)record.GetEventID();
        (void)record.IsGetRewardable();
        (void)record.IsContainEventView();
    }
    FriendInformation friendInfo;
    if (Decode(text, friendInfo)) (void)friendInfo.addDtm;
    return 0;
}
