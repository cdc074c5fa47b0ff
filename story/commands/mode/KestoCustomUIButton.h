#pragma once
// The story screen's button: the engine's canvas button with a focus
// highlight (a child raw image whose name holds "focus"), a texture skin on
// its own raw image and the focus animations "FocusOn" / "FocusOff" of its
// animator. Every operation but IsFocusActive returns the button, so calls
// chain.
//
// Decided:
// - The animator and the focus child are looked up at creation and, when
//   an operation comes first (the story screen sets up its buttons while its
//   own creation runs, parent before children), at that first operation.
#include <string>

#include "platform/canvas/Button.h"
#include "platform/engine/Object.h"

namespace pf {
class Animator;
class Texture;
} // namespace pf
namespace pf::canvas {
class RawImage;
} // namespace pf::canvas

namespace ZovuzaPass::Story {

class KestoCustomUIButton : public pf::canvas::Button {
public:
    static constexpr const char* ASSET_FORMAT = "ZovuzaStory_{0}";

    KestoCustomUIButton() = default;

    void Awake() override;

    // The focus child's own active flag; false without one.
    bool IsFocusActive() const;

    // The child text "Text"; nothing when there is none.
    KestoCustomUIButton* SetText(const std::string& text);
    KestoCustomUIButton* SetButtonTexture(const std::string& image);
    KestoCustomUIButton* SetFocusTexture(const std::string& image);
    // Toggles the focus and plays "FocusOn" or "FocusOff".
    KestoCustomUIButton* SetFocusActive();
    // Sets the focus without animation.
    KestoCustomUIButton* SetFocusActive(bool isActive);
    // The component's enabled flag and its interactable flag together.
    KestoCustomUIButton* SetEnable(bool isEnable);

    // "ZovuzaStory_<assetName>" through the game's resource manager (with
    // its fallback for a missing texture); none without one.
    static pf::Texture* LoadZovuzaTexture(const std::string& assetName);

    pf::Ref<pf::canvas::RawImage> focusObject;
    pf::Ref<pf::canvas::RawImage> rawImage;

private:
    void FindParts();
    void PlayFocusAnimation(bool isActive);

    bool partsFound_ = false;
    pf::Ref<pf::Animator> animator_;
};

} // namespace ZovuzaPass::Story
