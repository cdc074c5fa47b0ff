/*
 * Builds and skins the frame that the story popups share, both from one table of parts. BuildFrame
 * creates the children for a template, and Init later finds them by name and gives them their
 * sprites. The SetSprite overloads form a chain from child name to object to image, and each link
 * accepts null, so a missing part leaves the rest of the popup working.
 */
#include "story/commands/mode/ZuUIT_BasePopup.h"

#include <string>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RawImage.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "story/commands/mode/KestoEngineResourceConverter.h"

namespace ZovuzaPass::Story {

namespace {

// One row serves both BuildFrame, which creates the child, and Init, which looks it up and skins
// it. Changing a name here keeps the two in step, but a template built earlier would still carry
// the old name.
struct PopupFramePart {
    const char* child;
    const char* sprite;
    const char* atlas;
    bool sliced;
};

constexpr PopupFramePart kPopupFrame[] = {
    {"Sprite_Bg_01", ZuUIT_BasePopup::BOX, ZuUIT_BasePopup::COMMON_ATLAS, true},
    {"Sprite_Bg_02", ZuUIT_BasePopup::BOX, ZuUIT_BasePopup::COMMON_ATLAS, true},
    {"Sprite_Bg_Top", "RP_Bg", ZuUIT_BasePopup::COMMON_ATLAS, true},
    {"Sprite_Logo_01", "YV_Mark", ZuUIT_BasePopup::LOBBY_ATLAS, false},
    {"Sprite_Logo_02", "YV_Mark", ZuUIT_BasePopup::LOBBY_ATLAS, false},
    {"Sprite_Bg_03", ZuUIT_BasePopup::BOX, ZuUIT_BasePopup::COMMON_ATLAS, true},
    {"Sprite_Line", "Lobby_Main_common", ZuUIT_BasePopup::LOBBY_ATLAS, true},
    {"Button_Close", "Btn_X", ZuUIT_BasePopup::COMMON_ATLAS, false},
};

} // namespace

pf::ui::Atlas* ZuUIT_BasePopup::Atlas(const char* atlasName) {
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    pf::ui::Atlas* atlas = resources ? resources->LoadAtlas(atlasName) : nullptr;
    if (!atlas)
        ZuLogger::LogWarning(std::string("[ZuUIT_BasePopup.Atlas] the atlas `") + atlasName +
                             "` is not loaded: its sprites stay empty.");
    return atlas;
}

pf::SceneObject* ZuUIT_BasePopup::Part(std::string_view name) const {
    pf::SceneObject* part = ZuObjectFinder::FindChild(gameObject(), std::string(name));
    if (!part)
        ZuLogger::LogError("[" + gameObject()->Name() + ".Init] the popup has no `" + std::string(name) + "`.");
    return part;
}

void ZuUIT_BasePopup::Init() {
    pf::ui::Atlas* common = Atlas(COMMON_ATLAS);
    pf::ui::Atlas* lobby = Atlas(LOBBY_ATLAS);
    // Each atlas is fetched once, so a missing one is warned about once here and not for every
    // row. The names are compared as text because equal string literals need not share an address.
    // Any atlas name other than COMMON_ATLAS selects the lobby atlas.
    for (const PopupFramePart& part : kPopupFrame)
        SetSprite(part.child, part.sprite, std::string_view(part.atlas) == COMMON_ATLAS ? common : lobby, part.sliced);
}

void ZuUIT_BasePopup::SetSprite(std::string_view objectName, std::string_view spriteName, pf::ui::Atlas* atlas,
                                bool isSliced) {
    SetSprite(Part(objectName), spriteName, atlas, isSliced);
}

void ZuUIT_BasePopup::SetSprite(pf::SceneObject* object, std::string_view spriteName, pf::ui::Atlas* atlas,
                                bool isSliced) {
    // A null object usually comes from Part, which has already logged the missing name, so nothing
    // is logged again.
    if (!object) return;
    auto* image = object->GetComponent<pf::canvas::Image>();
    if (!image) {
        ZuLogger::LogError("[ZuUIT_BasePopup.SetSprite] `" + object->Name() + "` has no image.");
        return;
    }
    SetSprite(image, spriteName, atlas, isSliced);
}

void ZuUIT_BasePopup::SetSprite(pf::canvas::Image* image, std::string_view spriteName, pf::ui::Atlas* atlas,
                                bool isSliced) {
    if (!image) return;
    // Without its atlas (already logged) the image keeps what it has.
    if (atlas) image->SetSprite(KestoEngineResourceConverter::Instance().ConvertSprite(spriteName, atlas, 0));
    // The draw type is set even when the atlas is missing and the sprite was left alone.
    image->SetType(isSliced ? pf::canvas::Image::Type::Sliced : pf::canvas::Image::Type::Simple);
}

void ZuUIT_BasePopup::SetDeco(pf::SceneObject* button) {
    pf::SceneObject* deco = button ? ZuObjectFinder::FindChild(button, "Tx_Deco") : nullptr;
    auto* image = deco ? deco->GetComponent<pf::canvas::RawImage>() : nullptr;
    // The decoration is optional: a missing button, child or raw image is passed over without a
    // log entry.
    if (!image) return;
    dw::CoreResources* resources = dw::RoleOf<dw::CoreResources>();
    image->SetTexture(resources ? resources->LoadTexture2D("Deco_BT", true) : nullptr);
}

// Both anchors sit on the parent's centre, so x and y are offsets from there and the size does not
// stretch with the parent. An object without a RectTransform is left untouched.
void ZuUIT_BasePopup::Place(pf::SceneObject& object, float x, float y, float width, float height) {
    if (auto* rect = object.GetComponent<pf::RectTransform>()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({x, y});
        rect->SetSizeDelta({width, height});
    }
}

std::string ZuUIT_BasePopup::WithLineBreaks(std::string text) {
    // Each replacement shortens the text by one character, so the search goes on right behind the
    // new break. With two marks in a row the first is replaced at 0 and the second is then found
    // at 1.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

void ZuUIT_BasePopup::BuildFrame(pf::SceneObject& popup) {
    for (const PopupFramePart& part : kPopupFrame) {
        pf::SceneObject* child = pf::CreateChild(popup, part.child, pf::TemplateRoot::UI);
        child->AddComponent<pf::canvas::Image>();
        // Only the close button is positioned here, 40 units in from the top right corner on both
        // axes. The other parts keep the rectangle CreateChild gave them.
        if (std::string_view(part.child) == "Button_Close") {
            if (auto* rect = child->GetComponent<pf::RectTransform>()) {
                rect->SetAnchorMin({1.f, 1.f});
                rect->SetAnchorMax({1.f, 1.f});
                rect->SetAnchoredPosition({-40.f, -40.f});
                rect->SetSizeDelta({64.f, 64.f});
            }
            child->AddComponent<pf::canvas::Button>();
        }
    }
}

} // namespace ZovuzaPass::Story
