/*
 * Gives a canvas button its skin, label, enabled state and focus highlight. Operations that need
 * the highlight or the animator go through FindParts first, which searches once and keeps the
 * result, so they work before Awake as well as after it. Textures are looked up by a short name
 * through LoadZovuzaTexture. A missing part is logged or passed over, and the operation still
 * returns the button, so a chain of calls goes on.
 */
#include "story/commands/mode/KestoCustomUIButton.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace ZovuzaPass::Story {

namespace {

constexpr const char* kFocusMissing = "[ZovuzaUIButton.SetFocusAcive] focusObject is Null";

// True when part occurs anywhere in text, so "focus" is found in "BtnFocusImage". The characters
// go through unsigned char because std::tolower is undefined for negative values, which a plain
// char can hold.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [&](char a, char b) { return lower(static_cast<unsigned char>(a)) ==
                                                                lower(static_cast<unsigned char>(b)); });
    return found != text.end();
}

// Depth first, an object before its children, inactive ones included.
pf::SceneObject* FirstDescendantNamedLike(pf::SceneObject& object, std::string_view part) {
    pf::Transform* transform = object.transform();
    for (int i = 0; i < transform->ChildCount(); ++i) {
        pf::SceneObject* child = transform->GetChild(i)->gameObject();
        if (!child || child->IsDying()) continue;
        if (ContainsIgnoringCase(child->Name(), part)) return child;
        // A child's whole subtree is searched before its next sibling: with the children "Frame"
        // (holding "FocusA") and "Focus", the result is "FocusA".
        if (pf::SceneObject* below = FirstDescendantNamedLike(*child, part)) return below;
    }
    return nullptr;
}

} // namespace

void KestoCustomUIButton::Awake() {
    pf::canvas::Button::Awake();
    FindParts();
}

void KestoCustomUIButton::FindParts() {
    if (partsFound_) return;
    // Set before the search and kept even if nothing is found, so the parts must exist by the
    // first call; a highlight added later is not picked up.
    partsFound_ = true;
    animator_ = pf::Ref<pf::Animator>(GetComponent<pf::Animator>());
    if (!animator_) ZuLogger::LogTrace(gameObject()->Name(), "Awake", "animator not found");
    if (pf::SceneObject* focus = FirstDescendantNamedLike(*gameObject(), "focus"))
        focusObject = pf::Ref<pf::canvas::RawImage>(focus->GetComponent<pf::canvas::RawImage>());
}

bool KestoCustomUIButton::IsFocusActive() const {
    // The lookup fills cached members, hence the cast in a const query. Without it, a question
    // asked before Awake would answer false for a highlight that is showing.
    const_cast<KestoCustomUIButton*>(this)->FindParts();
    return focusObject && focusObject->gameObject()->ActiveSelf();
}

KestoCustomUIButton* KestoCustomUIButton::SetText(const std::string& text) {
    pf::Transform* child = transform()->Find("Text");
    if (auto* label = child ? child->gameObject()->GetComponent<pf::canvas::Text>() : nullptr) label->SetText(text);
    return this;
}

KestoCustomUIButton* KestoCustomUIButton::SetButtonTexture(const std::string& image) {
    rawImage = pf::Ref<pf::canvas::RawImage>(GetComponent<pf::canvas::RawImage>());
    if (!rawImage) {
        ZuLogger::LogTrace(gameObject()->Name(), "SetButtonTexture", "no raw image on the button: the skin stays");
        return this;
    }
    rawImage->SetTexture(LoadZovuzaTexture(image));
    return this;
}

KestoCustomUIButton* KestoCustomUIButton::SetFocusTexture(const std::string& image) {
    FindParts();
    if (!focusObject) {
        ZuLogger::LogError("[ZovuzaUIButton.SetFocusTexture] focusObject is Null");
        return this;
    }
    focusObject->SetTexture(LoadZovuzaTexture(image));
    return this;
}

KestoCustomUIButton* KestoCustomUIButton::SetFocusActive() {
    FindParts();
    if (!focusObject) {
        ZuLogger::LogError(kFocusMissing);
        return this;
    }
    // The new state is the opposite of the current one, so two calls cancel out. A caller that
    // needs a definite state uses the overload with a bool.
    const bool isActive = !focusObject->gameObject()->ActiveSelf();
    focusObject->gameObject()->SetActive(isActive);
    PlayFocusAnimation(isActive);
    return this;
}

KestoCustomUIButton* KestoCustomUIButton::SetFocusActive(bool isActive) {
    FindParts();
    if (!focusObject) {
        ZuLogger::LogError(kFocusMissing);
        return this;
    }
    focusObject->gameObject()->SetActive(isActive);
    return this;
}

KestoCustomUIButton* KestoCustomUIButton::SetEnable(bool isEnable) {
    SetEnabled(isEnable);
    SetInteractable(isEnable);
    return this;
}

void KestoCustomUIButton::PlayFocusAnimation(bool isActive) {
    // An animator of an inactive button has nothing to play on.
    if (!animator_ || !gameObject()->ActiveInHierarchy()) return;
    animator_->Play(isActive ? "FocusOn" : "FocusOff");
}

pf::Texture* KestoCustomUIButton::LoadZovuzaTexture(const std::string& assetName) {
    std::string name = ASSET_FORMAT;
    // "Log" becomes "ZovuzaStory_Log". The format has to contain "{0}": otherwise find returns
    // npos and replace throws std::out_of_range.
    name.replace(name.find("{0}"), 3, assetName);
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture(name, true) : nullptr;
}

} // namespace ZovuzaPass::Story
