#pragma once
// Canvas text: settings, the generator laid out with the rect's size in the
// rebuild, and the layout sizes.
//
// Decided:
// - SetText marks vertices and layout dirty only when the text changed; the
//   generator is filled in the rebuild pass (cachedTextGenerator() holds the
//   last result; its per-line starts are UTF-16 indexes).
// - Generation works in pixels: extents = rect size × pixelsPerUnit, and
//   pixelsPerUnit is the canvas's scale factor (1 without a canvas).
// - Best fit tries font sizes from resizeTextMaxSize down to
//   resizeTextMinSize and keeps the first that fits the rect (the minimum
//   when none does); the size used is readable as fontSizeUsedForBestFit().
// - Invalid UTF-8 text reaches the generator's DecoderFallbackException in
//   the rebuild; the pass logs it and the text keeps its previous layout.
#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/TextGenerator.h"

namespace pf {
class Font;
}

namespace pf::canvas {

class Text : public MaskableGraphic, public ILayoutElement {
public:
    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return text_; }
    virtual void SetText(std::string value);
    Font* font() const;
    void SetFont(Font* font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor anchor);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);
    int fontSizeUsedForBestFit() const { return sizeUsed_; }

    TextGenerator& cachedTextGenerator() { return generator_; }
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    TextGenerator& cachedTextGeneratorForLayout() const { return layoutGenerator_; }
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

    float pixelsPerUnit() const override;

    // Layout sizes (in rect units).
    float minWidth() const override { return 0.f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.f; }
    float minHeight() const override { return 0.f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.f; }

    void OnPopulateMesh(VertexHelper& vh) override;

protected:
    void UpdateGeometry() override;
    // Refills the generator for the current rect.
    void PopulateGenerator();
    void Changed();

    std::string text_;

private:
    Ref<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.f;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    int sizeUsed_ = 14;
    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
};

} // namespace pf::canvas
