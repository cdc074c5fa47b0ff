#pragma once
// A canvas text that uncovers its text gradually. It never changes which
// glyphs are drawn: it keeps a reveal position (the visible index of the
// last revealed character) and hands its own material two clip rectangles
// ("_LineClipRect": below the current line, "_CharClipRect": the current
// line right of the border), a fade width and a slant angle, every frame.
// With slideClipRect the border slides over each new character for the
// reveal delay. Text that reaches MAX_VISIBLE_LINE lines is cut from the
// front so reading goes on at the top.
//
// Decided:
// - A text without a visible character (empty, or markup alone) counts as
//   fully revealed once laid out: there is nothing to wait for, and a
//   reveal waiting on it would otherwise never end.
// - Setting the text it already holds is no change: no rebuild would come
//   to clear a pending mark.
// - Scrolling cuts the text in visible characters, at a character
//   boundary before the next visible one, and keeps the rich-text tags the
//   cut part opened (a printer's text starts with its tags), so a cut never
//   lands inside markup or leaves a closing tag without its opening.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/Text.h"
#include "story/actors/printers/IRevealableText.h"

namespace Kestrova {

class RevealableUIText : public pf::canvas::Text, public IRevealableText {
public:
    RevealableUIText() = default;
    RevealableUIText(const RevealableUIText& other);

    // Template settings: the border's gradient width in layout pixels, the
    // smooth (sliding) reveal, the visible-line limit.
    float revealFadeWidth = 100.f;
    bool slideClipRect = true;
    int MAX_VISIBLE_LINE = 3;

    const std::string& Text() const override { return text(); }
    void SetText(std::string value) override;
    pf::Color TextColor() const override { return color(); }
    void SetTextColor(pf::Color value) override { SetColor(value); }
    pf::SceneObject* SceneObject() const override { return gameObject(); }
    bool IsFullyRevealed() const override;
    float RevealProgress() const override;
    void SetRevealProgress(float progress) override;
    bool RevealNextChar(float revealDelay) override;
    void RevealAll() override;
    void HideAll() override;
    pf::Vector2 GetLastRevealedCharPosition() override;
    char16_t GetLastRevealedChar() const override;

    int LastRevealedVisibleCharIndex() const { return lastRevealedVisibleCharIndex_; }
    // What a reader sees now: the text up to the last revealed character,
    // markup left out.
    std::string RevealedText() const;
    int LastVisibleCharIndex() const { return lastVisibleCharIndex_; }
    // x min, y min, x max, y max in the canvas's space.
    using ClipRect = std::array<float, 4>;
    const ClipRect& LineClipRect() const { return curLineClipRect_; }
    const ClipRect& CharClipRect() const { return curCharClipRect_; }
    float CharFadeWidth() const { return curCharFadeWidth_; }

    // The text with its first `count` visible characters removed, cut before
    // the next visible one, the tags still open there kept in front.
    static std::string CutLeadingVisibleCharacters(const std::string& text, int count, bool richText = true);
    static int CountVisibleCharacters(const std::string& text, bool richText = true);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Rebuild(pf::canvas::CanvasUpdate executing) override;
    void OnRectTransformDimensionsChange() override;

private:
    struct CharInfo {
        int CharIndex = -1;
        int LineIndex = 0;
        pf::canvas::UICharInfo Char{};
        pf::canvas::UILineInfo Line{};
        bool IsValid() const { return CharIndex >= 0; }
    };

    // The absolute index of each visible character of the layout, in order:
    // made again only when the generator lays the text out again.
    const std::vector<int>& VisibleAbsolutes() const;
    int NextVisibleIndex(int visibleIndex) const;
    int VisibleToAbsolute(int visibleIndex) const;
    int AbsoluteToVisible(int absoluteIndex) const;
    int LastVisibleIndexOfLayout() const;
    int LineOfAbsolute(int absoluteIndex) const;
    CharInfo CharAtVisible(int visibleIndex) const;
    CharInfo LineEndChar(int lineIndex, int fromVisibleIndex) const;

    void SetLastRevealedVisibleCharIndex(int index);
    void UpdateClipRects();
    void SendClipValues();
    // The text rectangle's bottom-left and top-right corners in canvas space.
    void CanvasCorners(pf::Vector2& bottomLeft, pf::Vector2& topRight) const;
    pf::Transform* CanvasTransform() const;

    int lastRevealedVisibleCharIndex_ = 0;
    int lastVisibleCharIndex_ = 0;
    int beforeLine_ = 0;
    bool isLastRevealable_ = false;
    bool rebuildPending_ = false;
    bool revealAllAfterRebuild_ = false;
    ClipRect curLineClipRect_{}, curCharClipRect_{};
    float curCharFadeWidth_ = 0.f, curCharSlantAngle_ = 0.f;
    CharInfo revealStartChar_{};
    float lastRevealDelay_ = 0.f, lastRevealTime_ = 0.f;
    float lastRevealClipX_ = 0.f, lastRevealFadeWidth_ = 0.f;
    pf::Vector3 positionLastFrame_{};
    mutable std::vector<int> visibleAbsolutes_;
    mutable std::uint64_t visibleAbsolutesGeneration_ = 0;
};

} // namespace Kestrova
