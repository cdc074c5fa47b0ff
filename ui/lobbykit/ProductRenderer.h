#pragma once
// A widget that shows a product picture from either an atlas sprite or a
// texture and sizes itself to it. Its two pictures are child widgets: the
// first sprite and the first texture below it, or children "sprite" and
// "texture" it adds on the UI layer.
//
// - Pictures come from dw::CoreGameTables (ProductArt, CharacterSkinTexture,
//   CharacterProfileTexture) and atlases from dw::CoreResources::LoadAtlas; a missing
//   atlas or a sprite name the atlas lacks is logged with both names, and the
//   renderer keeps showing nothing rather than a wrong picture. An empty
//   slot is a missing picture.
// - AutoResize: the shown child takes its natural size and the renderer that
//   size; the child is scaled 0.8 when wider than 200, 1.25 when narrower or
//   lower than 80, else 1.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/ui/Widget.h"

namespace pf {
class Texture;
}
namespace pf::ui {
class Atlas;
class Sprite;
class TextureWidget;
} // namespace pf::ui

class ProductRenderer : public pf::ui::Widget {
public:
    enum class RenderMode { Sprite = 0, Texture = 1 };
    static constexpr const char* PRODUCT_ATLAS_NAME = "LobbyUI_4th";

    ProductRenderer() = default;
    ProductRenderer(const ProductRenderer& other) = default;
    std::unique_ptr<pf::Component> CloneComponent() const override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    void Awake() override;

    void Init();
    void Reset();
    // productName: the data model's ProductName number.
    void SetProductImage(int productName);
    void SetSprite(const std::string& atlasName, const std::string& spriteName);
    void SetLobbyProductSprite(pf::ui::Atlas* atlas, const std::string& spriteName);
    void SetTexture(pf::Texture* texture);
    void SetCharacterSkin(int skinCode);
    void SetCharacterProfile(int characterClass);
    void AutoResize();

    pf::Ref<pf::ui::Sprite> uiSprite;
    pf::Ref<pf::ui::TextureWidget> uiTexture;
    RenderMode renderMode = RenderMode::Sprite;

private:
    void ShowSprite(pf::ui::Atlas* atlas, const std::string& atlasName, const std::string& spriteName);
};
