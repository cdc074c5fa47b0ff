#pragma once
// The widgets scenario pictures are shown on: one pool under the
// interpreter's object (the child "ImgPool"). Each image id a scenario uses
// is given one texture widget of the pool; widgets no longer seen are taken
// back, their image's state saved so the id can come back, and the pool
// grows when none is free. A pooled widget's object name tells its state:
// "free" or "occupid" (held by an id).
//
// - A widget is taken back only when it has an alpha tween that is not
//   running and it is transparent or wholly off the screen; one without an
//   alpha tween is never taken back.
// - ReleaseAllTexture stops the widgets' tweens at their end, makes them
//   transparent and forgets every id.
//
// Decided:
// - Without a main camera at creation the screen is unknown: no widget
//   counts as off the screen.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

namespace pf {
class Camera;
class Material;
class Texture;
} // namespace pf
namespace pf::ui {
class TextureWidget;
}

namespace Scenario {

class UITexturePool : public ComponentInstance<UITexturePool> {
public:
    static constexpr const char* kFree = "free";
    static constexpr const char* kOccupied = "occupid";

    // One image id: the widget showing it, or the state it was saved with.
    class ManagedSprite {
    public:
        ManagedSprite(std::string id, pf::ui::TextureWidget* widget);

        const std::string& GetID() const { return id; }
        pf::ui::TextureWidget* GetTexture() const;
        // With a widget: marks it "occupid", gives it the saved texture,
        // material, local position, size, local rotation and colour, shows
        // it and holds it. With none: saves the held widget's state and lets
        // it go.
        void SetTexture(pf::ui::TextureWidget* widget);

        std::string id;
        pf::Ref<pf::ui::TextureWidget> uiTexture;
        // Saved while no widget holds the image; a new id starts with
        // nothing, (0, 0, 0), 0 x 0, no rotation and a transparent colour.
        pf::Ref<pf::Texture> texture;
        pf::Ref<pf::Material> material;
        pf::Vector3 position{};
        int width = 0;
        int height = 0;
        pf::Quaternion rotation = pf::Quaternion::identity;
        pf::Color color{0.f, 0.f, 0.f, 0.f};
    };

    UITexturePool() = default;
    UITexturePool(const UITexturePool& other) : ComponentInstance<UITexturePool>(other) {}

    // Init, then the screen's corners from the main camera.
    void Awake() override;

    // Forgets every id; the pool is every texture widget on this object and
    // its active descendants, each marked "free" and made transparent.
    void Init();
    // The id's widget: the entry is made on first use and claims an idle
    // widget whenever it has none, with its saved state put back.
    pf::ui::TextureWidget* GetTexture(const std::string& id);
    // The first "free" widget; else takes back what can be taken back and
    // tries again; else a new widget.
    pf::ui::TextureWidget* FindIdleSprite();
    // Takes back every collectable widget; true when one was.
    bool SpriteGC();
    // A new "free" widget under the pool's object.
    pf::ui::TextureWidget* ExtendPool();
    // The widget's rectangle (position +- half its size, halves rounded
    // down) lies wholly outside the screen.
    bool IsOutOfCamera(const pf::ui::TextureWidget& widget) const;
    void ReleaseAllTexture();

    pf::Ref<pf::Camera> CullingCamera;
    pf::Vector3 localLeftTop{};
    pf::Vector3 localRightBottom{};
    std::vector<std::unique_ptr<ManagedSprite>> managedSpriteList;
    std::vector<pf::Ref<pf::ui::TextureWidget>> pool;

private:
    bool Collectable(const pf::ui::TextureWidget& widget) const;
    bool hasScreen_ = false;
};

} // namespace Scenario
