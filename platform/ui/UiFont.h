#pragma once
// The kit's font asset: either a bitmap font drawn from a sprite of an atlas,
// or a dynamic font wrapping an engine font. Nothing is rasterised; labels
// measure both kinds with the fixed model of platform/engine/Font.h.
//
// Decided:
// - A bitmap font is measured with the model at its default size; its line
//   height is its own setting when above 0, else the model's.
// - A dynamic font takes its default size from the wrapped font unless one is
//   set here.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"

namespace pf {
class Font;
}

namespace pf::ui {

class UiFont : public Asset {
public:
    explicit UiFont(std::string name);
    // A bitmap font whose glyphs live in `spriteName` of atlas `atlasName`.
    static UiFont* CreateBitmap(std::string name, std::string atlasName, std::string spriteName, int defaultSize,
                                int lineHeight = 0);
    static UiFont* CreateDynamic(std::string name, Font* font, int defaultSize = 0);

    bool IsDynamic() const { return dynamicFont_.Get() != nullptr; }
    Font* DynamicFont() const { return dynamicFont_.Get(); }
    void SetDynamicFont(Font* font);

    const std::string& AtlasName() const { return atlasName_; }
    void SetAtlasName(std::string name) { atlasName_ = std::move(name); }
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string name) { spriteName_ = std::move(name); }

    int DefaultSize() const;
    void SetDefaultSize(int size) { defaultSize_ = size; }
    // Line height at the default size.
    int LineHeight() const;
    void SetLineHeight(int h) { lineHeight_ = h; }

protected:
    void ReleaseData() override;

private:
    Ref<Font> dynamicFont_;
    std::string atlasName_;
    std::string spriteName_;
    int defaultSize_ = 0;
    int lineHeight_ = 0;
};

} // namespace pf::ui
