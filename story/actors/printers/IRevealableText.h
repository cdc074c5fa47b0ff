#pragma once
// A text the printer panels reveal gradually.
#include <string>

#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {
class SceneObject;
}

namespace Kestrova {

class IRevealableText {
public:
    virtual ~IRevealableText() = default;
    virtual const std::string& Text() const = 0;
    virtual void SetText(std::string value) = 0;
    virtual pf::Color TextColor() const = 0;
    virtual void SetTextColor(pf::Color color) = 0;
    virtual pf::SceneObject* SceneObject() const = 0;
    virtual bool IsFullyRevealed() const = 0;
    // 0 to 1.
    virtual float RevealProgress() const = 0;
    virtual void SetRevealProgress(float progress) = 0;
    // Reveals the next visible character; false once everything is revealed.
    virtual bool RevealNextChar(float revealDelay) = 0;
    virtual void RevealAll() = 0;
    virtual void HideAll() = 0;
    // World position just right of the last revealed character, at the
    // bottom of its line.
    virtual pf::Vector2 GetLastRevealedCharPosition() = 0;
    // The UTF-16 unit last revealed, or 0.
    virtual char16_t GetLastRevealedChar() const = 0;
};

} // namespace Kestrova
