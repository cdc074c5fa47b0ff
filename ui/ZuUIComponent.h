#pragma once
// The base of self-contained UI pieces that are not screens, parts or
// popups (panels, list cells, battle pieces): a back-key hook, show/hide,
// initialise, a cached panel, and null-safe static helpers that code calls
// on widgets that may be missing. Every static does nothing when the widget
// or object passed is none.
//
// Derived classes register with the type registry (RegisterUi or their
// module's registration) so that copies made from a template keep their
// class.
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ObjectSearch.h"
#include "platform/lib/Color.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class Atlas;
class Label;
class Panel;
class ProgressBar;
class Sprite;
class TextureWidget;
class Widget;
} // namespace pf::ui
namespace pf {
class Behaviour;
class Texture;
} // namespace pf

class ZuUIComponent : public pf::ScriptBehaviour {
public:
    ZuUIComponent() = default;
    ZuUIComponent(const ZuUIComponent& other) : pf::ScriptBehaviour(other) {}

    // False: the key is not used.
    virtual bool OnBack() { return false; }
    virtual void SetActive(bool isActive);
    virtual void Initialize() {}

    // The own panel, else the nearest among the parents; none logs an error.
    pf::ui::Panel* p_Panel();
    bool activeInHierarchy() const;
    bool activeSelf() const;


    // --- finders ---
    static pf::Transform* FindChild(pf::Transform* parent, std::string_view name);
    static pf::SceneObject* FindChildObject(const pf::Transform* transform, std::string_view name) {
        return ObjectSearch::FindChildObject(transform, name);
    }
    template <class T>
    static T* FindComponent(const pf::Transform* transform, bool includeInactive) {
        return ObjectSearch::FindComponent<T>(transform, includeInactive);
    }
    template <class T>
    static T* FindComponent(const pf::Transform* transform, std::string_view name, bool includeInactive) {
        return ObjectSearch::FindComponent<T>(transform, name, includeInactive);
    }
    // With a filled cache slot, the cached component; else the named form,
    // stored in the slot.
    template <class T>
    static T* FindComponent(const pf::Transform* transform, std::string_view name, pf::Ref<T>& cache,
                            bool includeInactive) {
        if (cache) return cache.Get();
        T* found = FindComponent<T>(transform, name, includeInactive);
        cache = pf::Ref<T>(found);
        return found;
    }
    // The object's own T, then per child: its T when it has one (not looking
    // below it), else the same search below that child.
    template <class T>
    static std::vector<T*>& FindComponentsInChild(const pf::Transform* transform, std::vector<T*>& list);

    // --- null-safe setters ---
    static void SetActive(pf::Component* component, bool isActive);
    static void SetActive(pf::SceneObject* object, bool isActive);
    static void SetEnable(pf::Behaviour* behaviour, bool enable);
    static void SetLabel(pf::Transform* parent, std::string_view name, const std::string& text);
    static void SetLabel(pf::ui::Label* label, const std::string& text);
    static void SetLabelEffColor(pf::ui::Label* label, pf::Color color);
    static bool SetAvailableLabel(pf::ui::Label* label, const std::string& text);
    static void SetSprite(pf::ui::Sprite* sprite, pf::ui::Atlas* atlas, const std::string& spriteName,
                          bool pixelPerfect);
    static void SetSprite(pf::ui::Sprite* sprite, const std::string& spriteName, bool pixelPerfect);
    static void SetSpriteGradient(pf::ui::Sprite* sprite, bool apply, pf::Color top, pf::Color bottom);
    static void SetTexture(pf::ui::TextureWidget* widget, pf::Texture* texture, bool pixelPerfect);
    static void SetValue(pf::ui::ProgressBar* bar, float value);
    static void SetColor(pf::ui::Widget* widget, pf::Color color);
    static void SetAlpha(pf::ui::Widget* widget, float alpha);
    // "RRGGBB" or "RRGGBBAA" (a seventh character is ignored); other lengths
    // give opaque white. A pair that is no hexadecimal number throws
    // pf::FormatException.
    static pf::Color ConvertHex2Color(std::string_view hex);
    static pf::Color ConvertHex2Color(std::string_view r, std::string_view g, std::string_view b,
                                      std::string_view a);

private:
    pf::Ref<pf::ui::Panel> _panel;
};

template <class T>
std::vector<T*>& ZuUIComponent::FindComponentsInChild(const pf::Transform* transform, std::vector<T*>& list) {
    if (!transform || !transform->gameObject()) return list;
    if (T* own = transform->gameObject()->template GetComponent<T>()) list.push_back(own);
    for (int i = 0; i < transform->ChildCount(); ++i) {
        const pf::Transform* child = transform->GetChild(i);
        if (!child || !child->gameObject() || child->gameObject()->IsDying()) continue;
        if (T* c = child->gameObject()->template GetComponent<T>()) list.push_back(c);
        else
            for (int j = 0; j < child->ChildCount(); ++j) FindComponentsInChild<T>(child->GetChild(j), list);
    }
    return list;
}
