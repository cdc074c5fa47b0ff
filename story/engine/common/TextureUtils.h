#pragma once
// Textures made in code, render-target captures, and pixel blocks that may
// reach past a texture's edge.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Color.h"

namespace Kestrova {

class TextureUtils {
public:
    TextureUtils() = delete;

    // Given pixels (bottom row first) are set and applied; fewer than
    // width x height is pf::ArgumentException and no texture is left behind.
    // The name is applied only when not empty.
    static pf::Texture2D* CreateTexture(int width, int height,
                                        const std::optional<std::vector<pf::Color>>& pixels = std::nullopt,
                                        pf::TextureWrapMode wrapMode = pf::TextureWrapMode::Clamp,
                                        pf::TextureFormat format = pf::TextureFormat::RGBA32, bool mipChain = false,
                                        bool linear = false, const std::string& name = std::string());
    static pf::Texture2D* CreateTexture(int size, const std::optional<std::vector<pf::Color>>& pixels = std::nullopt,
                                        pf::TextureWrapMode wrapMode = pf::TextureWrapMode::Clamp,
                                        pf::TextureFormat format = pf::TextureFormat::RGBA32, bool mipChain = false,
                                        bool linear = false, const std::string& name = std::string()) {
        return CreateTexture(size, size, pixels, wrapMode, format, mipChain, linear, name);
    }

    // An RGB24 copy of the whole target, without mipmaps. The target stays
    // the active one afterwards, as the capture leaves it. None for none.
    static pf::Texture2D* ToTexture2D(pf::RenderTexture* renderTexture);

    // The rectangle's pixels row by row from its lower-left corner. A pixel
    // off the texture (either side of it) takes `outOfBounds` rather than the
    // texture's wrap; none reads as a texture of no pixels, an empty or
    // inverted rectangle gives none.
    static std::vector<pf::Color> GetPixels(const pf::Texture2D* texture, const pf::RectInt& rect,
                                            pf::Color outOfBounds = pf::Color{0, 0, 0, 0});
};

} // namespace Kestrova
