#pragma once
// What the key controllers read and press on the battle screen, said once:
// whether a panel is open, the button sound, closing the open panels, the
// cursor's visibility, and the touch areas found under a panel.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"

namespace pf {
class Collider;
class SceneObject;
} // namespace pf

namespace keypanels {

// The panel of type T exists and is open.
template <class T>
bool Opened() {
    T* panel = T::inst();
    return panel && panel->IsOpened();
}

// The battle screen's weak button sound.
void Sound();
// Every open closable battle panel closes.
void ClosePanels();
bool CursorVisible();
void ShowCursor();
void HideCursor();
// The cancel key of a cursor panel: on its press the cursor goes back home
// and the panels close; any other key goes on to the next action.
template <class Cursor>
auto CancelAndClose(Cursor* cursor) {
    return [cursor](const auto& input) {
        if (!input.isKeyDown()) return true;
        if (CursorVisible()) cursor->Cancel();
        ClosePanels();
        return false;
    };
}
// The touch area at the path under the object; none when either is missing.
pf::Collider* FindTouch(pf::SceneObject* parent, std::string_view path);
// A skill button's touch area: its inner face's (`face` under the button)
// when the face has one, else the button's own, where this battle screen's
// skill buttons keep it and turn it off while the skill cannot be used.
pf::Collider* FindSkillTouch(pf::SceneObject* parent, std::string_view button, std::string_view face);
// The object at the path under the parent; none when either is missing.
pf::SceneObject* FindPart(pf::SceneObject* parent, std::string_view path);
// The touch area exists and is enabled.
bool Enabled(const pf::Ref<pf::Collider>& touch);
// The survivor list, map, chat or similar panel opened as a popup; raises
// when the battle screen has no such panel.
template <class T>
void OpenPopup(const char* what) {
    T* panel = T::inst();
    if (!panel) throw std::runtime_error(std::string(what) + " not found");
    panel->openPopup();
}

} // namespace keypanels
