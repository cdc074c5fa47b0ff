#include "features/characters/ZuSignatureManager.h"

#include "platform/lib/Exceptions.h"

namespace {

// The value of an integer field of a raw record; none when absent or not an
// integer in range.
std::optional<std::int64_t> IntField(const pf::JsonValue& record, const char* key) {
    const pf::JsonValue value = record.Get(key);
    if (!value.IsNumber() || !value.IsInteger()) return std::nullopt;
    try {
        return value.AsInt64();
    } catch (const pf::JsonException&) {
        return std::nullopt;
    }
}

} // namespace

ZuSignatureManager* ZuSignatureManager::Current() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? dynamic_cast<ZuSignatureManager*>(player->p_signatureManager.get()) : nullptr;
}

void ZuSignatureManager::UpdateCharacterSignature(const CharacterDetailInfoResult& result) {
    const int code = static_cast<int>(result.character.characterClass);
    signatures_[code] = result.characterSignatureList;
    documents_[code] = result.characterDocument;
    skins_[code] = result.characterSkins;
}

const Duskwarden::Model::CharacterDocument* ZuSignatureManager::GetCharacterDocument(int characterCode) const {
    const auto found = documents_.find(characterCode);
    return found == documents_.end() ? nullptr : &found->second;
}

std::optional<std::int32_t> ZuSignatureManager::TryGetCharacterSignature(int characterCode, SignatureType type) const {
    const auto found = signatures_.find(characterCode);
    if (found == signatures_.end()) return std::nullopt;
    for (const Duskwarden::Model::CharacterSignature& signature : found->second) {
        if (!signature.json.IsObject()) continue;
        const auto signatureType = IntField(signature.json, "type");
        if (!signatureType || *signatureType != static_cast<std::int64_t>(type)) continue;
        const auto level = IntField(signature.json, "level").value_or(0);
        return static_cast<std::int32_t>(level);
    }
    return std::nullopt;
}

std::optional<std::int32_t> ZuSignatureManager::TryGetCharacterSignature(SignatureType type) const {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    if (!player || !player->p_enterCharacter) return std::nullopt;
    return TryGetCharacterSignature(static_cast<int>(player->p_enterCharacter->characterClass), type);
}
