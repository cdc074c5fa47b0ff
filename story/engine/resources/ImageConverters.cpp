/*
 * Turns PNG and JPEG bytes into engine textures and sprites, and tells for each converter which
 * file forms it takes. A sprite is made from a texture decoded first, so both refuse the same
 * bytes with the same exception. The order of a list matters to a provider that takes the first
 * file it finds: with both forms listed, .png is tried before .jpg.
 */
#include "story/engine/resources/ImageConverters.h"

#include "platform/engine/Rect.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Image.h"

namespace Kestrova {

namespace {

const RawDataRepresentation kPngImageForm{".png", "image/png"};
const RawDataRepresentation kJpgImageForm{".jpg", "image/jpeg"};

} // namespace

pf::Texture2D* DecodeTexture(const RawBytes& bytes) {
    // Checked before a texture exists, so refused bytes leave nothing behind
    // and the caller learns why.
    pf::ImageCodec::Probe(bytes);
    // The 2 by 2 size is only a start; a successful LoadImage gives the texture the image's own
    // size.
    pf::Texture2D* texture = pf::Texture2D::Create(2, 2);
    if (!texture->LoadImage(bytes, true)) {
        // Destroyed before the throw, since the caller gets no pointer to free it by.
        pf::DestroyImmediate(texture);
        throw pf::InvalidDataException("the image data cannot be decoded");
    }
    return texture;
}

pf::Sprite* DecodeSprite(const RawBytes& bytes) {
    pf::Texture2D* texture = DecodeTexture(bytes);
    // Read after decoding, so the rectangle covers the real image and not the 2 by 2 start.
    const pf::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return pf::Sprite::Create(texture, whole, pf::Vector2(0.5f, 0.5f));
}

const std::vector<RawDataRepresentation>& JpgOrPngToTextureConverter::Representations() const {
    static const std::vector<RawDataRepresentation> list{kPngImageForm, kJpgImageForm};
    return list;
}

const std::vector<RawDataRepresentation>& PngToTextureConverter::Representations() const {
    static const std::vector<RawDataRepresentation> list{kPngImageForm};
    return list;
}

const std::vector<RawDataRepresentation>& JpgOrPngToSpriteConverter::Representations() const {
    static const std::vector<RawDataRepresentation> list{kPngImageForm, kJpgImageForm};
    return list;
}

const std::vector<RawDataRepresentation>& JpgToSpriteConverter::Representations() const {
    static const std::vector<RawDataRepresentation> list{kJpgImageForm};
    return list;
}

const std::vector<RawDataRepresentation>& PngToSpriteConverter::Representations() const {
    static const std::vector<RawDataRepresentation> list{kPngImageForm};
    return list;
}

} // namespace Kestrova
