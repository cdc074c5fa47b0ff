/*
 * Creates engine textures from pixel lists or render targets, and reads blocks of pixels back with
 * a bounds test for each one. The two creating methods return a raw texture pointer that the
 * caller then has to manage.
 */
#include "story/engine/common/TextureUtils.h"

#include <cstddef>

namespace Kestrova {

pf::Texture2D* TextureUtils::CreateTexture(int width, int height, const std::optional<std::vector<pf::Color>>& pixels,
                                           pf::TextureWrapMode wrapMode, pf::TextureFormat format, bool mipChain,
                                           bool linear, const std::string& name) {
    pf::Texture2D* texture = pf::Texture2D::Create(width, height, format, mipChain, linear);
    texture->SetWrapMode(wrapMode);
    if (!name.empty()) texture->SetName(name);
    if (pixels) {
        try {
            texture->SetPixels(*pixels);
        } catch (...) {
            // The caller has not received the pointer yet, so nobody else could destroy the
            // texture once the exception leaves.
            pf::DestroyImmediate(texture);
            throw;
        }
        texture->Apply();
    }
    return texture;
}

pf::Texture2D* TextureUtils::ToTexture2D(pf::RenderTexture* renderTexture) {
    if (!pf::IsValid(renderTexture)) return nullptr;
    const int width = renderTexture->Width();
    const int height = renderTexture->Height();
    pf::Texture2D* texture = pf::Texture2D::Create(width, height, pf::TextureFormat::RGB24, false);
    // ReadPixels reads from the active render target, so this has to come first.
    pf::RenderTexture::SetActive(renderTexture);
    texture->ReadPixels(pf::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    texture->Apply();
    return texture;
}

std::vector<pf::Color> TextureUtils::GetPixels(const pf::Texture2D* texture, const pf::RectInt& rect,
                                               pf::Color outOfBounds) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    const bool present = pf::IsValid(texture);
    // A missing texture gets size 0, so `inside` is false throughout and the pointer is never
    // dereferenced.
    const long long textureWidth = present ? texture->Width() : 0;
    const long long textureHeight = present ? texture->Height() : 0;
    std::vector<pf::Color> pixels;
    pixels.reserve(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height));
    for (int row = 0; row < rect.height; ++row) {
        // Widened before adding, so a rectangle near the int limits cannot overflow. With rect.x =
        // -1 and width 3 on a texture 2 wide, the columns are outOfBounds, 0, 1.
        const long long y = static_cast<long long>(rect.y) + row;
        for (int column = 0; column < rect.width; ++column) {
            const long long x = static_cast<long long>(rect.x) + column;
            const bool inside = x >= 0 && x < textureWidth && y >= 0 && y < textureHeight;
            pixels.push_back(inside ? texture->GetPixel(static_cast<int>(x), static_cast<int>(y)) : outOfBounds);
        }
    }
    return pixels;
}

} // namespace Kestrova
