#pragma once
// The battle cursor's sprite: shown on the control the key cursor stands
// on, and the place where a key's select fakes a tap.
#include <string>

#include "core/app/ComponentInstance.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"

namespace pf {
class SceneObject;
}
namespace pf::ui {
class Sprite;
class UiCamera;
} // namespace pf::ui

class Ingame_Cursor : public ComponentInstance<Ingame_Cursor> {
public:
    static constexpr const char* kSpriteName = "CursorSprite";

    // The cursor's object tree: the component and its sprite child.
    static void BuildTemplate(pf::SceneObject& root);

    void Show();
    void Hide();
    bool isVisible() const;
    // Shows the sprite at the world position (pos.x, pos.y, 0).
    void Move(pf::Vector2 pos);
    // A press and a release at the sprite's screen point, so the control
    // under it sees an ordinary tap.
    void Click();

    pf::ui::Sprite* p_cursor() const { return cursor.Get(); }

protected:
    void _OnCreate() override;

private:
    pf::ui::UiCamera* InputCamera();

    pf::Ref<pf::ui::Sprite> cursor;
    pf::Ref<pf::ui::UiCamera> uiCamera;
};
