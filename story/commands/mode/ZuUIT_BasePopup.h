#pragma once
// The common frame of the story's two popups, skinned with the lobby's atlas
// sprites rather than the engine's UI: its backgrounds, logos, line and
// close button. The popups are children of the story screen's template; the
// screen runs each popup's Init once and hides it.
//
// A frame part the template lacks, or a sprite its atlas lacks, is logged
// and the popup works without it.
#include <string>
#include <string_view>

#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::canvas {
class Image;
} // namespace pf::canvas
namespace pf::ui {
class Atlas;
} // namespace pf::ui

namespace ZovuzaPass::Story {

class ZuUIT_BasePopup : public pf::ScriptBehaviour {
public:
    static constexpr const char* BOX = "8x8_Box";
    // The atlases the popups draw from (ZuE_ATLAS_TYPE names).
    static constexpr const char* COMMON_ATLAS = "Common";
    static constexpr const char* LOBBY_ATLAS = "LobbyUI";
    static constexpr const char* LOBBY_4TH_ATLAS = "LobbyUI_4th";

    // Skins the frame: the backgrounds "Sprite_Bg_01", "Sprite_Bg_02",
    // "Sprite_Bg_03" ("8x8_Box") and "Sprite_Bg_Top" ("RP_Bg"), the logos
    // "Sprite_Logo_01" and "Sprite_Logo_02" ("YV_Mark"), "Sprite_Line" and
    // the close button "Button_Close" ("Btn_X").
    virtual void Init();
    virtual void OnClickConfirmButton() {}
    virtual void OnClickCancelButton() {}

    // The atlas of that name through the core's resources; none without one.
    static pf::ui::Atlas* Atlas(const char* atlasName);
    // The atlas sprite on the UI image of the child of that name (searched
    // depth-first), drawn sliced (nine-patch) or plain.
    void SetSprite(std::string_view objectName, std::string_view spriteName, pf::ui::Atlas* atlas, bool isSliced);
    static void SetSprite(pf::SceneObject* object, std::string_view spriteName, pf::ui::Atlas* atlas, bool isSliced);
    static void SetSprite(pf::canvas::Image* image, std::string_view spriteName, pf::ui::Atlas* atlas, bool isSliced);

    // A template part anchored at the popup's centre.
    static void Place(pf::SceneObject& object, float x, float y, float width, float height);
    // Each two-character "\n" (backslash, n) of a text as a line break.
    static std::string WithLineBreaks(std::string text);

protected:
    // The child of that name below this popup, logged when missing.
    pf::SceneObject* Part(std::string_view name) const;
    // The texture "Deco_BT" on the raw image "Tx_Deco" below the button.
    static void SetDeco(pf::SceneObject* button);

    // Frame of the popup built into a template: the parts Init skins.
    static void BuildFrame(pf::SceneObject& popup);
};

} // namespace ZovuzaPass::Story
