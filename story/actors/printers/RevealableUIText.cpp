/*
 * Tracks how far a canvas text has been uncovered and turns that position into clip rectangles, a
 * fade width and a slant for the text's own material. SetText marks the layout as out of date;
 * Rebuild, at its PreRender step, counts the visible characters again, clears that mark and
 * finishes a full reveal asked for in between. The reveal methods all move the position through
 * SetLastRevealedVisibleCharIndex, which notes where the border starts sliding and calls
 * UpdateClipRects. UpdateClipRects also cuts overflowing text from the front, so a call to it can
 * change the text and make another rebuild necessary. Update sends the values to the material,
 * sliding the border by the time elapsed since the last move.
 */
#include "story/actors/printers/RevealableUIText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/log/ZuLogger.h"
#include "platform/canvas/Canvas.h"
#include "platform/engine/Material.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Utf16.h"

namespace Kestrova {

namespace {
// The ids are looked up when RevealClipIds is first called and then shared by every text.
struct RevealClipPropertyIds {
    int lineClipRect = pf::Shader::PropertyToID("_LineClipRect");
    int charClipRect = pf::Shader::PropertyToID("_CharClipRect");
    int charFadeWidth = pf::Shader::PropertyToID("_CharFadeWidth");
    int charSlantAngle = pf::Shader::PropertyToID("_CharSlantAngle");
};
const RevealClipPropertyIds& RevealClipIds() {
    static const RevealClipPropertyIds ids;
    return ids;
}

// Judges by code point alone: a space (0x20) counts, a line break (0x0A) and DEL do not. It serves
// the functions that work on the raw string; the layout's indices go by character width instead,
// in VisibleAbsolutes.
bool RevealCountsAsVisible(char32_t codePoint) { return codePoint >= 0x20 && codePoint != 0x7F; }

// The tag's name: "color" for "<color=#fff>" and "</color>".
std::string_view RevealTagName(std::string_view tag) {
    // Expects a whole tag with both angle brackets, which are dropped first. Without "=" or a
    // space the search finds nothing and the entire body is the name.
    std::string_view body = tag.substr(1, tag.size() - 2);
    if (!body.empty() && body.front() == '/') body.remove_prefix(1);
    return body.substr(0, body.find_first_of("= "));
}
} // namespace

// Only the base text and the template settings are copied. The reveal position, the pending marks
// and the cached indices start at their defaults, since they describe the other object's layout.
RevealableUIText::RevealableUIText(const RevealableUIText& other)
    : pf::canvas::Text(other), revealFadeWidth(other.revealFadeWidth), slideClipRect(other.slideClipRect),
      MAX_VISIBLE_LINE(other.MAX_VISIBLE_LINE) {}

// Walks the text once, keeping a list of the tags open at the current position, then puts those
// tags before the rest. With "<b>abcd</b>" and a count of 2, the walk stops before "c" with "<b>"
// open and gives "<b>cd</b>". A count of zero or less returns the text unchanged; a count beyond
// the text leaves just the tags still open at its end.
std::string RevealableUIText::CutLeadingVisibleCharacters(const std::string& text, int count, bool richText) {
    if (count <= 0) return text;
    std::vector<std::string_view> open;
    const std::string_view all(text);
    std::size_t pos = 0;
    int seen = 0;
    while (pos < all.size()) {
        if (const std::size_t length = richText ? pf::canvas::RichTextTagLength(all, pos) : 0) {
            const std::string_view tag = all.substr(pos, length);
            if (tag[1] == '/') {
                const std::string_view name = RevealTagName(tag);
                // Searches from the innermost tag outwards, so a closing tag ends the latest
                // opening of the same name. A closing tag without a partner is ignored.
                auto it = std::find_if(open.rbegin(), open.rend(),
                                       [&](std::string_view o) { return RevealTagName(o) == name; });
                // The base of a reverse iterator lies one element further on, so the step by one
                // is needed to erase the tag that was found.
                if (it != open.rend()) open.erase(std::next(it).base());
            } else if (RevealTagName(tag) != "quad") {
                open.push_back(tag);
            }
            pos += length;
            continue;
        }
        std::size_t next = pos;
        if (RevealCountsAsVisible(pf::DecodeUtf8At(all, next))) {
            // Stops before this character, with pos not yet moved past it. Control characters and
            // closing tags right after the cut have been consumed by then: "ab", a line break and
            // "cd" cut by 2 gives "cd", with no empty line at the top.
            if (seen == count) break;
            ++seen;
        }
        pos = next;
    }
    std::string cut;
    for (std::string_view tag : open) cut += tag;
    cut += all.substr(pos);
    return cut;
}

int RevealableUIText::CountVisibleCharacters(const std::string& text, bool richText) {
    const std::string_view all(text);
    int count = 0;
    // The loop has no step of its own: either the tag length or the decoding moves pos on.
    for (std::size_t pos = 0; pos < all.size();) {
        if (const std::size_t length = richText ? pf::canvas::RichTextTagLength(all, pos) : 0) {
            pos += length;
            continue;
        }
        if (RevealCountsAsVisible(pf::DecodeUtf8At(all, pos))) ++count;
    }
    return count;
}

void RevealableUIText::SetText(std::string value) {
    if (value == text()) return;
    pf::canvas::Text::SetText(std::move(value));
    // From here until Rebuild, the last visible index still belongs to the old layout. The reveal
    // position itself is not reset.
    rebuildPending_ = true;
}

// A pending rebuild always answers no, even if the previous text was fully shown, so a waiting
// caller does not stop before the new text is laid out.
bool RevealableUIText::IsFullyRevealed() const {
    return !rebuildPending_ && (RevealProgress() >= 1.f || lastVisibleCharIndex_ < 0);
}

float RevealableUIText::RevealProgress() const {
    // With one visible character or none, the division below would be by zero or a negative
    // number, so the answer is simply hidden or shown. Otherwise index 3 with a last index of 4
    // gives 0.75.
    if (lastVisibleCharIndex_ < 1) return lastRevealedVisibleCharIndex_ < 0 ? 0.f : 1.f;
    return std::clamp(float(lastRevealedVisibleCharIndex_) / float(lastVisibleCharIndex_), 0.f, 1.f);
}

void RevealableUIText::SetRevealProgress(float progress) {
    SetLastRevealedVisibleCharIndex(
        static_cast<int>(std::ceil(std::clamp(progress, 0.f, 1.f) * float(lastVisibleCharIndex_))));
}

void RevealableUIText::RevealAll() {
    if (rebuildPending_) {
        // The index of the new text's last character is not known yet, so Rebuild carries the
        // request out.
        revealAllAfterRebuild_ = true;
        return;
    }
    // Must be set before the index moves: UpdateClipRects, called from there, trims a fully shown
    // text only while this is set.
    isLastRevealable_ = true;
    SetLastRevealedVisibleCharIndex(lastVisibleCharIndex_);
}

void RevealableUIText::HideAll() { SetLastRevealedVisibleCharIndex(-1); }

bool RevealableUIText::RevealNextChar(float revealDelay) {
    // Answers that there is more to reveal without moving, so a loop that calls this until false
    // keeps going until the layout is ready.
    if (rebuildPending_) return true;
    // Kept for SendClipValues, which slides the border over this many seconds. Negative delays
    // become 0, which puts the border at its end at once.
    lastRevealDelay_ = std::max(revealDelay, 0.f);
    if (lastRevealedVisibleCharIndex_ >= lastVisibleCharIndex_) return false;
    const int next = NextVisibleIndex(lastRevealedVisibleCharIndex_);
    if (next >= 0) {
        SetLastRevealedVisibleCharIndex(next);
        return true;
    }
    // Reached when the current layout holds fewer visible characters than the last rebuild
    // counted.
    RevealAll();
    return false;
}

pf::Vector2 RevealableUIText::GetLastRevealedCharPosition() {
    UpdateClipRects();
    // Read after the update above, which can cut the text and move the reveal position.
    const CharInfo current = CharAtVisible(lastRevealedVisibleCharIndex_);
    float ppu = pixelsPerUnit();
    if (!(ppu > 0.f)) ppu = 1.f;
    // The character rectangle begins at the right edge of the last revealed character and its top
    // is the line's top, so taking off the line height gives the line's bottom.
    const pf::Vector3 local(curCharClipRect_[0], curCharClipRect_[3] - float(current.Line.height) / ppu, 0.f);
    const pf::Transform* canvas = CanvasTransform();
    const pf::Vector3 world = canvas ? canvas->TransformPoint(local) : local;
    return {world.x, world.y};
}

char16_t RevealableUIText::GetLastRevealedChar() const {
    const int absolute = VisibleToAbsolute(lastRevealedVisibleCharIndex_);
    // The layout counts characters in UTF-16 units, so its index cannot be used on the UTF-8 text
    // directly.
    const std::u16string units = pf::Utf8ToUtf16(text());
    if (absolute < 0 || absolute >= static_cast<int>(units.size())) return 0;
    return units[static_cast<std::size_t>(absolute)];
}

std::string RevealableUIText::RevealedText() const {
    const bool whole = revealAllAfterRebuild_ || (!rebuildPending_ && IsFullyRevealed());
    std::u16string units = pf::Utf8ToUtf16(text());
    if (!whole) {
        // The hidden state is handled apart, because VisibleToAbsolute would turn -1 into the
        // first visible character and one character would be reported as shown.
        const int absolute = lastRevealedVisibleCharIndex_ < 0 ? -1 : VisibleToAbsolute(lastRevealedVisibleCharIndex_);
        units.resize(absolute < 0 ? 0 : std::min(units.size(), static_cast<std::size_t>(absolute) + 1));
    }
    const std::string shown = pf::Utf16ToUtf8(units);
    if (!supportRichText()) return shown;
    std::string plain;
    const std::string_view all(shown);
    // Tags are removed only after the cut, since the absolute index counts the units of the text
    // with its markup.
    for (std::size_t pos = 0; pos < all.size();) {
        if (const std::size_t length = pf::canvas::RichTextTagLength(all, pos)) {
            pos += length;
            continue;
        }
        plain += all[pos++];
    }
    return plain;
}

// --- the layout ---

int RevealableUIText::NextVisibleIndex(int visibleIndex) const {
    const int next = visibleIndex + 1;
    return next <= LastVisibleIndexOfLayout() ? next : -1;
}

const std::vector<int>& RevealableUIText::VisibleAbsolutes() const {
    const pf::canvas::TextGenerator& generator = cachedTextGenerator();
    // The returned list is refilled in place when the generation changes, so a reference to it
    // should not be held across a new layout.
    if (visibleAbsolutesGeneration_ != generator.generation()) {
        visibleAbsolutesGeneration_ = generator.generation();
        visibleAbsolutes_.clear();
        const auto& chars = generator.characters();
        for (std::size_t i = 0; i < chars.size(); ++i)
            if (chars[i].charWidth != 0.f) visibleAbsolutes_.push_back(static_cast<int>(i));
    }
    return visibleAbsolutes_;
}

int RevealableUIText::VisibleToAbsolute(int visibleIndex) const {
    // A negative index stands for the first visible character.
    const std::vector<int>& visible = VisibleAbsolutes();
    const std::size_t index = static_cast<std::size_t>(std::max(visibleIndex, 0));
    return index < visible.size() ? visible[index] : -1;
}

int RevealableUIText::AbsoluteToVisible(int absoluteIndex) const {
    // The first visible character at or after the index, else the last one.
    const std::vector<int>& visible = VisibleAbsolutes();
    const auto at = std::lower_bound(visible.begin(), visible.end(), absoluteIndex);
    // With visible characters at 3, 4 and 9, index 5 gives 2 (the one at 9), and so does index 10.
    // A layout without visible characters gives -1.
    return at != visible.end() ? static_cast<int>(at - visible.begin()) : LastVisibleIndexOfLayout();
}

int RevealableUIText::LastVisibleIndexOfLayout() const { return static_cast<int>(VisibleAbsolutes().size()) - 1; }

int RevealableUIText::LineOfAbsolute(int absoluteIndex) const {
    const auto& lines = cachedTextGenerator().lines();
    int line = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].startCharIdx <= absoluteIndex) line = static_cast<int>(i);
    }
    return line;
}

RevealableUIText::CharInfo RevealableUIText::CharAtVisible(int visibleIndex) const {
    const auto& chars = cachedTextGenerator().characters();
    const auto& lines = cachedTextGenerator().lines();
    const int absolute = VisibleToAbsolute(visibleIndex);
    if (absolute < 0 || absolute >= static_cast<int>(chars.size())) return {};
    CharInfo info;
    // Keeps the index as passed in. For -1 the result therefore has the first visible character's
    // geometry but does not count as valid.
    info.CharIndex = visibleIndex;
    info.LineIndex = LineOfAbsolute(absolute);
    if (info.LineIndex < static_cast<int>(lines.size())) info.Line = lines[static_cast<std::size_t>(info.LineIndex)];
    info.Char = chars[static_cast<std::size_t>(absolute)];
    return info;
}

// Returns the first visible character beyond the given line, or the layout's last visible
// character when no other line follows.
RevealableUIText::CharInfo RevealableUIText::LineEndChar(int lineIndex, int fromVisibleIndex) const {
    const int last = LastVisibleIndexOfLayout();
    for (int v = std::max(fromVisibleIndex, 0); v <= last; ++v) {
        CharInfo info = CharAtVisible(v);
        if (info.LineIndex != lineIndex) return info;
    }
    return CharAtVisible(last);
}

// --- revealing ---

pf::Transform* RevealableUIText::CanvasTransform() const {
    pf::canvas::Canvas* c = canvas();
    return c ? c->transform() : nullptr;
}

void RevealableUIText::CanvasCorners(pf::Vector2& bottomLeft, pf::Vector2& topRight) const {
    pf::Vector3 corners[4];
    if (const pf::RectTransform* rect = rectTransform()) rect->GetWorldCorners(corners);
    const pf::Transform* canvas = CanvasTransform();
    for (pf::Vector3& corner : corners) {
        // Without a canvas the corners stay in world space.
        if (canvas) corner = canvas->InverseTransformPoint(corner);
    }
    bottomLeft = {corners[0].x, corners[0].y};
    topRight = {corners[2].x, corners[2].y};
}

// The start of the slide is taken from the old index and the old rectangles, so this has to come
// before the index is stored and the rectangles are made again.
void RevealableUIText::SetLastRevealedVisibleCharIndex(int index) {
    if (index == lastRevealedVisibleCharIndex_) return;
    if (slideClipRect) {
        const CharInfo current = CharAtVisible(lastRevealedVisibleCharIndex_);
        const CharInfo next = CharAtVisible(index);
        // On a jump the border does not slide on from its old place: that place may be on another
        // line or far behind.
        const bool jump = index == -1 || index == lastVisibleCharIndex_ || current.LineIndex != next.LineIndex;
        float startX = 0.f, startFade = 0.f;
        if (index < 0) {
            startX = curLineClipRect_[0];
            startFade = jump ? 0.f : curCharFadeWidth_;
        } else if (jump) {
            pf::Vector2 bottomLeft, topRight;
            CanvasCorners(bottomLeft, topRight);
            const pf::RectTransform* rect = rectTransform();
            const float pivotX = rect ? rect->Pivot().x : 0.5f;
            float ppu = pixelsPerUnit();
            if (!(ppu > 0.f)) ppu = 1.f;
            const float width = rect ? rect->GetRect().width * ppu : 0.f;
            // Cursor positions are relative to the pivot, in layout pixels. Adding the pivot's
            // share of the width measures them from the left edge: cursor -40, width 200 and pivot
            // 0.5 give 60 pixels, or 30 canvas units at 2 pixels per unit.
            startX = bottomLeft.x + (next.Char.cursorPos.x + pivotX * width) / ppu;
        } else {
            startX = curCharClipRect_[0];
            startFade = curCharFadeWidth_;
        }
        lastRevealClipX_ = startX;
        lastRevealFadeWidth_ = startFade;
        lastRevealTime_ = pf::Time::TimeSinceStart();
    }
    lastRevealedVisibleCharIndex_ = index;
    UpdateClipRects();
}

void RevealableUIText::UpdateClipRects() {
    // The position can lie past the end when a new layout is shorter; the rectangles then keep
    // their previous values.
    if (lastRevealedVisibleCharIndex_ > lastVisibleCharIndex_) return;
    pf::Vector2 bottomLeft, topRight;
    CanvasCorners(bottomLeft, topRight);
    // With nothing revealed both rectangles cover the whole text area.
    if (lastRevealedVisibleCharIndex_ < 0) {
        curLineClipRect_ = {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y};
        curCharClipRect_ = curLineClipRect_;
        return;
    }
    CharInfo revealed = CharAtVisible(lastRevealedVisibleCharIndex_);
    const int limit = std::max(MAX_VISIBLE_LINE, 0);

    if (RevealProgress() >= 1.f && isLastRevealable_) {
        // The line list is read once: the cuts below change the text, not it.
        const std::vector<pf::canvas::UILineInfo> lines = cachedTextGenerator().lines();
        const int secondLineStart = lines.size() > 1 ? lines[1].startCharIdx : cachedTextGenerator().characterCount();
        const auto& chars = cachedTextGenerator().characters();
        int firstLineVisible = 0;
        for (int i = 0; i < secondLineStart && i < static_cast<int>(chars.size()); ++i) {
            if (chars[static_cast<std::size_t>(i)].charWidth != 0.f) ++firstLineVisible;
        }
        const int cutLength = firstLineVisible < 2 ? 1 : firstLineVisible;
        int removals = 0;
        // Estimates from the first line's length, as the new layout is not known yet. With a limit
        // of 3, at least three lines and 10 visible characters in the first, the text is cut by 10
        // while it has more than 27: 35 becomes 25 and the loop ends. If the first line has no
        // visible character the bound is negative and cannot be met, so the removal cap ends the
        // loop.
        while (static_cast<int>(lines.size()) > limit - 1 &&
               CountVisibleCharacters(text(), supportRichText()) > limit * (firstLineVisible - 1)) {
            SetText(CutLeadingVisibleCharacters(text(), cutLength, supportRichText()));
            if (++removals >= 32) {
                ZuLogger::LogError("[RevealableUIText.UpdateClipRects] Exception Loop Escape");
                break;
            }
        }
        isLastRevealable_ = false;
        // After a cut the indices no longer fit the text, so the full reveal is left to Rebuild.
        if (rebuildPending_) {
            revealAllAfterRebuild_ = true;
        } else {
            isLastRevealable_ = true;
            SetLastRevealedVisibleCharIndex(lastVisibleCharIndex_);
        }
    } else if (revealed.LineIndex >= 1 && RevealProgress() >= 1.f && revealed.LineIndex > beforeLine_) {
        beforeLine_ = revealed.LineIndex;
        // Lines count from 0, so a limit of 3 is reached on the fourth line. If the last character
        // there has index 40, 39 visible characters are cut and the last two remain.
        if (revealed.LineIndex >= limit) {
            beforeLine_ = 0;
            SetText(CutLeadingVisibleCharacters(text(), revealed.CharIndex - 1, supportRichText()));
            lastRevealedVisibleCharIndex_ = 0;
            lastVisibleCharIndex_ = LastVisibleIndexOfLayout();
            RevealNextChar(0.f);
            return;
        }
    }

    revealed = CharAtVisible(lastRevealedVisibleCharIndex_);
    const pf::RectTransform* rect = rectTransform();
    const pf::Vector2 pivot = rect ? rect->Pivot() : pf::Vector2(0.5f, 0.5f);
    float ppu = pixelsPerUnit();
    if (!(ppu > 0.f)) ppu = 1.f;
    const float extentWidth = rect ? rect->GetRect().width * ppu : 0.f;
    const float extentHeight = rect ? rect->GetRect().height * ppu : 0.f;
    // Changes the line's top from pivot-relative to an offset from the rectangle's top edge. With
    // height 100 and pivot 0.5, a topY of 20 becomes -30; a line height of 30 puts the bottom at
    // -60. At 2 pixels per unit those are 15 and 30 units below the top edge.
    const float lineTop = revealed.Line.topY + (pivot.y - 1.f) * extentHeight;
    const float lineBottom = lineTop - float(revealed.Line.height);
    curLineClipRect_ = {bottomLeft.x, bottomLeft.y, topRight.x, topRight.y + lineBottom / ppu};
    curCharClipRect_ = {bottomLeft.x +
                            (revealed.Char.cursorPos.x + revealed.Char.charWidth + pivot.x * extentWidth) / ppu,
                        topRight.y + lineBottom / ppu, topRight.x, topRight.y + lineTop / ppu};

    const CharInfo lineStart = CharAtVisible(AbsoluteToVisible(revealed.Line.startCharIdx));
    const CharInfo lineEnd = LineEndChar(revealed.LineIndex, lineStart.CharIndex);
    // On the line where the reveal stood at the last rebuild, the distance is measured from that
    // character; on other lines, from the line's start.
    const float fromStart = revealed.LineIndex == revealStartChar_.LineIndex
                                ? revealed.Char.cursorPos.x - revealStartChar_.Char.cursorPos.x
                                : revealed.Char.cursorPos.x + revealed.Char.charWidth - lineStart.Char.cursorPos.x;
    const float toEnd = lineEnd.Char.cursorPos.x - revealed.Char.cursorPos.x;
    // Keeps the gradient from reaching back past the start or ahead past the end: a width of 100
    // with 30 pixels behind and 250 ahead becomes 30. The absolute values keep the upper bound
    // from going below 0, which clamp requires.
    curCharFadeWidth_ = std::clamp(revealFadeWidth, 0.f, std::min(std::fabs(fromStart), std::fabs(toEnd)));
    curCharSlantAngle_ = 10.f;
}

void RevealableUIText::SendClipValues() {
    ClipRect charRect = curCharClipRect_;
    float fadeWidth = curCharFadeWidth_;
    if (slideClipRect) {
        // The share of the delay that has passed: 0.02 s of 0.05 s is 0.4, so a border going from
        // 10 to 20 is drawn at 14. Only the left edge and the fade width slide; the line's top and
        // bottom change at once.
        float slide = lastRevealDelay_ > 0.f ? (pf::Time::TimeSinceStart() - lastRevealTime_) / lastRevealDelay_ : 1.f;
        slide = std::clamp(slide, 0.f, 1.f);
        charRect[0] = lastRevealClipX_ + (curCharClipRect_[0] - lastRevealClipX_) * slide;
        fadeWidth = lastRevealFadeWidth_ + (curCharFadeWidth_ - lastRevealFadeWidth_) * slide;
    }
    pf::Material* own = material();
    if (!own) return;
    const RevealClipPropertyIds& ids = RevealClipIds();
    own->SetVector(ids.lineClipRect,
                   {curLineClipRect_[0], curLineClipRect_[1], curLineClipRect_[2], curLineClipRect_[3]});
    own->SetVector(ids.charClipRect, {charRect[0], charRect[1], charRect[2], charRect[3]});
    own->SetFloat(ids.charFadeWidth, fadeWidth);
    own->SetFloat(ids.charSlantAngle, curCharSlantAngle_);
}

// --- the engine's calls ---

void RevealableUIText::Start() {
    pf::canvas::Text::Start();
    // Each text keeps its own clip values.
    if (pf::Material* shared = material()) SetMaterial(pf::Material::Create(*shared));
    // Recorded here so that the first LateUpdate does not take the starting position for a move.
    positionLastFrame_ = transform()->Position();
}

void RevealableUIText::Update() { SendClipValues(); }

void RevealableUIText::LateUpdate() {
    const pf::Vector3 position = transform()->Position();
    // The rectangles are in canvas space, so a text that moves, in a scrolling list for example,
    // would otherwise be clipped at its old place. The values are sent again without waiting for
    // the next Update.
    if (position != positionLastFrame_) {
        UpdateClipRects();
        SendClipValues();
    }
    positionLastFrame_ = position;
}

void RevealableUIText::Rebuild(pf::canvas::CanvasUpdate executing) {
    // Read before the base call, so that it tells whether that call has new geometry to build.
    const bool laidOut = executing == pf::canvas::CanvasUpdate::PreRender && VerticesDirty();
    pf::canvas::Text::Rebuild(executing);
    if (!laidOut) return;
    lastVisibleCharIndex_ = LastVisibleIndexOfLayout();
    revealStartChar_ = CharAtVisible(lastRevealedVisibleCharIndex_);
    // Must be cleared before the reveal below, where UpdateClipRects takes a set mark to mean that
    // the text was just cut.
    rebuildPending_ = false;
    if (revealAllAfterRebuild_) {
        isLastRevealable_ = true;
        SetLastRevealedVisibleCharIndex(lastVisibleCharIndex_);
        // Needed as well as the line above, which returns early when the index has not changed
        // although the layout has.
        UpdateClipRects();
        revealAllAfterRebuild_ = false;
    }
}

void RevealableUIText::OnRectTransformDimensionsChange() {
    pf::canvas::Text::OnRectTransformDimensionsChange();
    // The corners and the pivot offsets depend on the rectangle's size, so the old clip values no
    // longer fit.
    UpdateClipRects();
    SendClipValues();
}

} // namespace Kestrova
