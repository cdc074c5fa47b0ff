#pragma once
// PNG and JPEG files to textures and sprites. Images decode synchronously;
// the asynchronous forms hand back the synchronous result.
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "story/engine/resources/IConverter.h"

namespace Kestrova {

// A texture that takes the image's size and keeps no CPU-side pixel copy.
// Bytes that are no PNG or JPEG are pf::InvalidDataException.
pf::Texture2D* DecodeTexture(const RawBytes& bytes);
// A sprite over the whole decoded texture, pivot at its centre.
pf::Sprite* DecodeSprite(const RawBytes& bytes);

template <class TResult>
class ImageConverter : public IRawConverter<TResult> {
public:
    TResult* ConvertTyped(RawBytes bytes) override {
        if constexpr (std::is_same_v<TResult, pf::Sprite>) {
            return DecodeSprite(bytes);
        } else {
            return DecodeTexture(bytes);
        }
    }
    pf::Task<TResult*> ConvertTypedAsync(RawBytes bytes) override {
        return pf::Task<TResult*>::FromResult(ConvertTyped(std::move(bytes)));
    }
};

class JpgOrPngToTextureConverter : public ImageConverter<pf::Texture2D> {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
};

class PngToTextureConverter : public ImageConverter<pf::Texture2D> {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
};

class JpgOrPngToSpriteConverter : public ImageConverter<pf::Sprite> {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
};

class JpgToSpriteConverter : public ImageConverter<pf::Sprite> {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
};

class PngToSpriteConverter : public ImageConverter<pf::Sprite> {
public:
    const std::vector<RawDataRepresentation>& Representations() const override;
};

} // namespace Kestrova
