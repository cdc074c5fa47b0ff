/*
 * Keeps the last server replies per character in three maps and answers lookups from them. Writers
 * replace a character's whole entry and never merge; readers hand out pointers into the maps,
 * except the level lookups, which return a copied number. Overloads without a character code first
 * resolve the entered character and then take the same path as the others.
 */
#include "features/characters/ZuSignatureManager.h"

#include <utility>

#include "data/tables/GameDB.h"
#include "data/tables/SignatureDB.h"

// The result is null without a player, without a manager, or when the manager is of another class.
// The raw pointer does not keep the manager alive, so it should not be held across a login.
ZuSignatureManager* ZuSignatureManager::Current() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? dynamic_cast<ZuSignatureManager*>(player->p_signatureManager.get()) : nullptr;
}

// The character's class doubles as the key of all three maps, the same value the writers use.
std::optional<int> ZuSignatureManager::EnteredCharacter() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_enterCharacter) return std::nullopt;
    return static_cast<int>(player->p_enterCharacter->characterClass);
}

// All three entries are written under one code, so signatures, document and skins come from the
// same reply. The reply is const, so its parts are copied into the by-value parameters and then
// moved into the maps.
void ZuSignatureManager::UpdateCharacterSignature(const CharacterDetailInfoResult& result) {
    const int code = static_cast<int>(result.character.characterClass);
    UpdateCharacterSignature(code, result.characterSignatureList);
    UpdateCharacterDocument(code, result.characterDocument);
    UpdateCharacterSkin(code, result.characterSkins);
}

// An empty list is stored as an entry as well. That differs from no entry at all: the list getter
// then returns a pointer to an empty list, not null.
void ZuSignatureManager::UpdateCharacterSignature(int characterCode, SignatureList signatureList) {
    _characterSignatureDic[characterCode] = std::move(signatureList);
}

void ZuSignatureManager::UpdateCharacterDocument(int characterCode, CharacterDocument document) {
    _characterDocumentDic[characterCode] = std::move(document);
}

void ZuSignatureManager::UpdateCharacterSkin(int characterCode, std::vector<CharacterSkin> skins) {
    _characterSkinDic[characterCode] = std::move(skins);
}

// Every pointer a reader handed out earlier is invalid after this.
void ZuSignatureManager::ClearCaching() {
    _characterSignatureDic.clear();
    _characterDocumentDic.clear();
    _characterSkinDic.clear();
}

const ZuSignatureManager::SignatureList* ZuSignatureManager::GetCharacterSignature(int characterCode) const {
    const auto found = _characterSignatureDic.find(characterCode);
    return found == _characterSignatureDic.end() ? nullptr : &found->second;
}

const ZuSignatureManager::CharacterSignature* ZuSignatureManager::GetCharacterSignature(int characterCode,
                                                                                      SignatureType type) const {
    const SignatureList* list = GetCharacterSignature(characterCode);
    if (!list) return nullptr;
    // The scan stops at the first match, so with two records of one type the earlier one wins.
    for (const CharacterSignature& signature : *list)
        if (signature.type() == static_cast<std::int32_t>(type)) return &signature;
    return nullptr;
}

// The result and the out parameter can disagree: for a stored list with no records, this returns
// false while list points to that empty list.
bool ZuSignatureManager::TryGetCharacterSignature(int characterCode, const SignatureList*& list) const {
    list = GetCharacterSignature(characterCode);
    return list && !list->empty();
}

bool ZuSignatureManager::TryGetCharacterSignature(const SignatureList*& list) const {
    // Cleared first, so that without an entered character the caller does not keep an older
    // pointer.
    list = nullptr;
    const std::optional<int> entered = EnteredCharacter();
    return entered && TryGetCharacterSignature(*entered, list);
}

bool ZuSignatureManager::TryGetCharacterSignature(int characterCode, SignatureType type,
                                                  const CharacterSignature*& signature) const {
    signature = GetCharacterSignature(characterCode, type);
    return signature != nullptr;
}

bool ZuSignatureManager::TryGetCharacterSignature(SignatureType type, const CharacterSignature*& signature) const {
    signature = nullptr;
    const std::optional<int> entered = EnteredCharacter();
    return entered && TryGetCharacterSignature(*entered, type, signature);
}

// Level 0 and no signature stay distinct: a stored record at level 0 gives 0, a missing one gives
// no value.
std::optional<std::int32_t> ZuSignatureManager::TryGetCharacterSignature(int characterCode, SignatureType type) const {
    const CharacterSignature* signature = GetCharacterSignature(characterCode, type);
    if (!signature) return std::nullopt;
    return signature->level();
}

std::optional<std::int32_t> ZuSignatureManager::TryGetCharacterSignature(SignatureType type) const {
    const std::optional<int> entered = EnteredCharacter();
    if (!entered) return std::nullopt;
    return TryGetCharacterSignature(*entered, type);
}

const Duskwarden::Model::CharacterDocument* ZuSignatureManager::GetCharacterDocument(int characterCode) const {
    const auto found = _characterDocumentDic.find(characterCode);
    return found == _characterDocumentDic.end() ? nullptr : &found->second;
}

// Only the presence of an entry counts, so a stored empty document still gives true.
bool ZuSignatureManager::TryGetCharacterDocument(int characterCode, const CharacterDocument*& document) const {
    document = GetCharacterDocument(characterCode);
    return document != nullptr;
}

// Null means nothing was stored for the code; a character stored without skins gives an empty
// vector.
const std::vector<Duskwarden::Model::CharacterSkin>* ZuSignatureManager::GetCharacterSkin(int characterCode) const {
    const auto found = _characterSkinDic.find(characterCode);
    return found == _characterSkinDic.end() ? nullptr : &found->second;
}

