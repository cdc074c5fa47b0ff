#pragma once
// The signatures, document and skins of each character as the character
// detail replies last carried them, made per login with the player state
// (ZuPlayerInfo.p_signatureManager). Nothing here asks the server.
//
// Decided: the signature records travel raw; a record is read by its field
// names "characterClass", "type" and "level", and one whose fields are
// missing or of the wrong kind is passed over.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/records/CharacterResults.h"
#include "data/records/GoodsSubTypes.h"

class ZuSignatureManager : public dw::ISignatureManager {
public:
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;

    // The manager of the signed-in player; none before the login.
    static ZuSignatureManager* Current();

    // Stores the reply's signatures, document and skins under its
    // character's class, replacing what that class held.
    void UpdateCharacterSignature(const CharacterDetailInfoResult& result) override;
    const Duskwarden::Model::CharacterDocument* GetCharacterDocument(int characterCode) const override;

    // The level of the first stored signature of that type of the
    // character; none when the class has no list or the list no such entry.
    std::optional<std::int32_t> TryGetCharacterSignature(int characterCode, SignatureType type) const;
    // The same for the entered character; none without one.
    std::optional<std::int32_t> TryGetCharacterSignature(SignatureType type) const;

private:
    std::map<int, std::vector<Duskwarden::Model::CharacterSignature>> signatures_;
    std::map<int, Duskwarden::Model::CharacterDocument> documents_;
    std::map<int, std::vector<Duskwarden::Model::CharacterSkin>> skins_;
};
