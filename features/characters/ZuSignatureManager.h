#pragma once
// The client's memory of what the server last said about each character's
// signatures, experiment-log document and skins, keyed by character code,
// made empty per login with the player state (ZuPlayerInfo.p_signatureManager).
// Every entry is a copy of a reply and is replaced by the next reply for that
// character: the character detail reply writes all three, a signature reply
// the signature list. Nothing here asks the server; a missing character,
// list or type answers none or false and the caller decides.
//
// Decided:
// - The signature records travel raw (CharacterSignature); one whose type is
//   missing or not a number matches no type and is passed over.
// - The document travels as a value: a reply whose document is null stores
//   an empty document, replacing the older one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/player/ZuPlayerInfo.h"
#include "data/records/CharacterCollection.h"
#include "data/records/CharacterResults.h"
#include "data/records/GoodsSubTypes.h"

struct SignatureData;

class ZuSignatureManager : public dw::ISignatureManager {
public:
    using SignatureType = ZuScript::GameDB::ZuE_SignatureType;
    using CharacterSignature = Duskwarden::Model::CharacterSignature;
    using CharacterDocument = Duskwarden::Model::CharacterDocument;
    using CharacterSkin = Duskwarden::Model::CharacterSkin;
    using SignatureList = std::vector<CharacterSignature>;

    // The manager of the signed-in player; none before the login.
    static ZuSignatureManager* Current();

    // --- writers ---
    // The reply's signatures, document and skins under its character's class.
    void UpdateCharacterSignature(const CharacterDetailInfoResult& result) override;
    void UpdateCharacterSignature(int characterCode, SignatureList signatureList);
    void UpdateCharacterDocument(int characterCode, CharacterDocument document);
    void UpdateCharacterSkin(int characterCode, std::vector<CharacterSkin> skins);
    void InitSignature() { ClearCaching(); }
    void ClearCaching();

    // --- readers ---
    // The stored list; none when the code has no entry. The pointer lives
    // until that character's list is next replaced.
    const SignatureList* GetCharacterSignature(int characterCode) const;
    // The first stored signature of that type; none also without a list.
    const CharacterSignature* GetCharacterSignature(int characterCode, SignatureType type) const;
    // True only for a stored list with at least one entry; `list` is the
    // stored list (or none) either way.
    bool TryGetCharacterSignature(int characterCode, const SignatureList*& list) const;
    bool TryGetCharacterSignature(const SignatureList*& list) const;
    bool TryGetCharacterSignature(int characterCode, SignatureType type, const CharacterSignature*& signature) const;
    bool TryGetCharacterSignature(SignatureType type, const CharacterSignature*& signature) const;
    // The level of the first stored signature of that type (0 for one never
    // made); none when there is no such signature. For the entered character
    // when no code is given (none without one).
    std::optional<std::int32_t> TryGetCharacterSignature(int characterCode, SignatureType type) const;
    std::optional<std::int32_t> TryGetCharacterSignature(SignatureType type) const;

    const CharacterDocument* GetCharacterDocument(int characterCode) const override;
    bool TryGetCharacterDocument(int characterCode, const CharacterDocument*& document) const;
    const std::vector<CharacterSkin>* GetCharacterSkin(int characterCode) const;


private:
    static std::optional<int> EnteredCharacter();

    std::unordered_map<int, SignatureList> _characterSignatureDic;
    std::unordered_map<int, CharacterDocument> _characterDocumentDic;
    std::unordered_map<int, std::vector<CharacterSkin>> _characterSkinDic;
};
