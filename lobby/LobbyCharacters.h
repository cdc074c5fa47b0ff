#pragma once
// What the characters' managers are to the lobby: the skin collection and
// the signatures. The application plays it; without a player the start-up
// goes on without the collection and no signature shows.
#include <cstdint>
#include <functional>
#include <optional>

namespace dw {

class LobbyCharacters {
public:
    virtual ~LobbyCharacters() = default;
    // ZuSkinCollectionManager.RequestSkinCollection(callback): the callback
    // runs only after a reply without error.
    virtual void RequestSkinCollection(std::function<void()> callback) = 0;
    // ZuSkinCollectionManager.GetSkinCollectionReward: a skin collection is
    // complete and not yet rewarded (the menu's collection dot).
    virtual bool GetSkinCollectionReward() = 0;
    // ZuSignatureManager.TryGetCharacterSignature(type): its level, none
    // while not held.
    virtual std::optional<std::int32_t> TryGetCharacterSignature(std::int32_t signatureType) = 0;
};

} // namespace dw
