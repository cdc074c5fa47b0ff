#pragma once
// The lobby's theme background, owned by the lobby overlay (its child
// "LobbyBackground") behind every lobby screen: the player's theme room
// background with its furniture, a blurred copy whose strength follows the
// user setting, the saving of a newly chosen theme background, and a scale
// that covers the screen while the avatar room is open.
//
// Decided: a theme save the server refuses puts the room's old background
// sub type and the old row back, so the record matches the server and
// picking the new background again sends it again.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUITypes.h"

namespace pf {
class SceneObject;
class SpriteRenderer;
class Texture;
namespace ui {
class TextureWidget;
}
} // namespace pf
class BackgroundType;

class ZuUIL_LobbyBackground : public pf::ScriptBehaviour, public dw::ILobbyBackground {
public:
    // Which picture shows: the room theme, the default picture, the season
    // pass's.
    enum class BGType { MAIN = 0, CHARACTER_SELECT = 1, ZOVUZA_PASS = 2 };

    static constexpr const char* DEFAULT_TEXTURE = "LobbyDefault";
    static constexpr const char* ZOVUZA_TEXTURE = "C4";
    // The blur's strength is the setting times this.
    static constexpr float BLUR_SCALE = 1.5f;

    void InitBackground();
    // Every lobby screen change: the blur shows, except on the room
    // decoration screen.
    void ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART part);
    void SetLobbyBlur() override;
    // The codex popup's form: the sorting order, and the strength `size`
    // unless it is 0 (then the setting's).
    void SetLobbyBlur(int order, float size);
    // Switches to the theme background row and saves it.
    void SetRoomBackgroundType(const BackgroundType& backgroundType) override;
    const BackgroundType* GetRoomBackgroundType() const override { return _roomBackgroundType; }
    void SetBackround(BGType type);
    // True: the scale found at creation; false: up to cover the screen.
    void SetScale(bool isToOrigin);
    void OnClickBackGround();

    pf::SceneObject* p_furnitureHolder() const override { return _furnitureHolder.Get(); }
    BGType p_currentType() const { return _currentType; }
    pf::Texture* p_shownTexture() const;
    pf::SpriteRenderer* p_blur() const { return _blur.Get(); }

    // Run after a new theme background was saved.
    std::vector<std::function<void()>> onBackgroundChanged;
    void AddBackgroundChanged(std::function<void()> listener) override {
        onBackgroundChanged.push_back(std::move(listener));
    }

    void Awake() override;

private:
    // The row and picture of the theme shown before a save.
    struct Shown {
        const BackgroundType* row = nullptr;
        pf::Ref<pf::Texture> texture;
    };
    void Redraw();
    void SaveThemeBackground(const std::string& bgSubType, const Shown& shownBefore);

    pf::Ref<pf::ui::TextureWidget> _texLobbyBg;
    const BackgroundType* _roomBackgroundType = nullptr;
    pf::Ref<pf::Texture> _room_tex;
    pf::Ref<pf::Texture> _default_tex;
    pf::Ref<pf::Texture> _zovuza_tex;
    BGType _currentType = BGType::MAIN;
    pf::Ref<pf::SceneObject> _furnitureHolder;
    pf::Ref<pf::SpriteRenderer> _blur;
    pf::Vector3 _originScale;
};

// Builds the background's object tree (the child "LobbyBackground" with its
// component, its "LobbyTexture", "LobbyBlur" and "Furnitures") under
// `parent`; the overlay's template calls it.
ZuUIL_LobbyBackground* BuildLobbyBackground(pf::SceneObject& parent);
