#pragma once
// The deterministic text generator of the canvas UI: lays text out in a
// rectangle from the fixed font model (platform/engine/Font.h) and reports
// where every character and line went, as the engine's own text generator
// did. Rich-text tags (<b>, <i>, <color=...>, <size=...>, <material=...>,
// <quad ...>) take no room and stay in the character list with zero width,
// so indexes into the list are UTF-16 unit indexes into the source text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {
class Font;
}

namespace pf::canvas {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextGenerationSettings {
    const Font* font = nullptr;     // null: the default model at fontSize
    int fontSize = 14;
    float lineSpacing = 1.f;
    bool richText = true;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents{0.f, 0.f};   // the rect's size
    Vector2 pivot{0.5f, 0.5f};
    Color color{1.f, 1.f, 1.f, 1.f};
    float scaleFactor = 1.f;
};

// One entry per UTF-16 unit of the source (a surrogate pair: the second
// unit has width 0). cursorPos is the character's top-left relative to the
// rect's pivot, y up.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.f;
};

struct UILineInfo {
    int startCharIdx = 0;   // UTF-16 index of the line's first unit
    int height = 0;
    float topY = 0.f;       // relative to the rect's pivot, y up
    float leading = 0.f;
};

// The length in bytes of the rich-text tag the generator recognises at byte
// `pos` of the UTF-8 `text`; 0 when none starts there (text between angle
// brackets that is not a tag is laid out as text).
std::size_t RichTextTagLength(std::string_view text, std::size_t pos);

class TextGenerator {
public:
    // Lays out `text` (UTF-8). Invalid UTF-8 is a pf::DecoderFallbackException.
    // Returns false when the text did not fit vertically with Truncate (the
    // characters that fit are still laid out, the rest get width 0 and are
    // counted out of characterCountVisible).
    bool Populate(const std::string& text, const TextGenerationSettings& settings);

    const std::vector<UICharInfo>& characters() const { return characters_; }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    int characterCount() const { return static_cast<int>(characters_.size()); }
    int characterCountVisible() const { return visibleCount_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The laid-out text's bounding box relative to the pivot.
    Rect rectExtents() const { return extents_; }

    // Size the text would take unconstrained on that axis (the preferred
    // width and height of layout elements).
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

    void Invalidate();
    // Changes whenever the layout is filled or cleared, to a number no other
    // layout of any generator had, so a reader can keep what it derives from
    // the characters until it changes.
    std::uint64_t generation() const { return generation_; }

private:
    // The last preferred size asked on each axis: layouts ask a text's
    // preferred size several times a pass, and each answer is a whole layout.
    struct PreferredMemo {
        bool valid = false;
        std::string text;
        TextGenerationSettings settings;
        float value = 0.f;
    };
    PreferredMemo preferredWidth_, preferredHeight_;
    std::uint64_t generation_ = 0;
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    int visibleCount_ = 0;
    Rect extents_{};
};

} // namespace pf::canvas
