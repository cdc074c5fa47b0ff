/*
 * Checks a state map read from a slot file, and converts the game map's save time and thumbnail to
 * and from the texts stored in it. The check belongs after the read and before a service asks for
 * its record. The accessors keep no decoded copy, so each call converts the stored text afresh.
 */
#include "story/engine/state/StateMap.h"

#include "platform/engine/Texture.h"
#include "platform/lib/Base64.h"
#include "platform/lib/Culture.h"
#include "platform/lib/Exceptions.h"

namespace Kestrova {

void StateMap::ThrowIfIncomplete() const {
    // Reading consumes both arrays; any left means they did not pair up.
    if (keys || values) {
        // An array that is missing altogether counts as 0 here, as in "(3 keys, 0 values)".
        throw pf::JsonSerializationException("The state map's \"keys\" and \"values\" do not pair up (" +
                                             std::to_string(keys ? keys->size() : 0) + " keys, " +
                                             std::to_string(values ? values->size() : 0) + " values).");
    }
    for (const auto& [key, value] : *this) {
        try {
            (void)pf::JsonValue::Parse(value);
        } catch (const pf::JsonException& error) {
            throw pf::JsonReaderException("The state record '" + key + "' is not JSON: " + error.what());
        }
    }
}

pf::DateTime GameStateMap::SaveDateTime() const {
    if (saveDateTime.empty()) return pf::DateTime::MinValue;
    return pf::DateTime::ParseExact(saveDateTime, dateTimeFormat, pf::Culture::Invariant());
}

// The format ends at whole seconds, so a time of 14:07:09.8 reads back as 14:07:09.
void GameStateMap::SetSaveDateTime(const pf::DateTime& value) {
    saveDateTime = value.ToString(dateTimeFormat, pf::Culture::Invariant());
}

pf::Texture2D* GameStateMap::GetThumbnail() const {
    if (thumbnailBase64.empty()) return pf::Texture2D::WhiteTexture();
    // Decoded before the texture is created, so bad Base64 throws without leaving an unowned
    // texture behind.
    const std::vector<std::uint8_t> bytes = pf::Base64::Decode(thumbnailBase64);
    pf::Texture2D* texture = pf::Texture2D::Create(2, 2);
    texture->SetWrapMode(pf::TextureWrapMode::Clamp);
    texture->LoadImage(bytes);
    return texture;
}

void GameStateMap::SetThumbnail(const pf::Texture2D& texture) {
    thumbnailBase64 = pf::Base64::Encode(texture.EncodeToJPG());
}

} // namespace Kestrova
