/*
 * Builds font assets either as bitmaps, by atlas and sprite name, or around an engine font, and
 * answers size queries with fallbacks.
 */
#include "platform/ui/UiFont.h"

#include <cmath>

#include "platform/engine/Font.h"

namespace pf::ui {

UiFont::UiFont(std::string name) : Asset(std::move(name)) {}

UiFont* UiFont::CreateBitmap(std::string name, std::string atlasName, std::string spriteName, int defaultSize,
                             int lineHeight) {
    auto* f = NewAsset<UiFont>(std::move(name));
    f->atlasName_ = std::move(atlasName);
    f->spriteName_ = std::move(spriteName);
    f->defaultSize_ = defaultSize;
    f->lineHeight_ = lineHeight;
    return f;
}

UiFont* UiFont::CreateDynamic(std::string name, Font* font, int defaultSize) {
    auto* f = NewAsset<UiFont>(std::move(name));
    f->dynamicFont_ = font;
    f->defaultSize_ = defaultSize;
    return f;
}

void UiFont::SetDynamicFont(Font* font) { dynamicFont_ = font; }

// A stored size of zero or less counts as unset: the dynamic font's size is used, or 16 without
// one.
int UiFont::DefaultSize() const {
    if (defaultSize_ > 0) return defaultSize_;
    if (Font* f = dynamicFont_.Get()) return f->FontSize();
    return 16;
}

// With no positive height stored, size 0 and no font give Font::LineHeightAt(16).
int UiFont::LineHeight() const {
    if (lineHeight_ > 0) return lineHeight_;
    return Font::LineHeightAt(DefaultSize());
}

// Stored sizes survive, but an unset default size now falls back to 16.
void UiFont::ReleaseData() { dynamicFont_ = nullptr; }

} // namespace pf::ui
