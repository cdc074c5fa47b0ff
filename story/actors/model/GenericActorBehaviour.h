#pragma once
// The component a generic actor's template carries: the actor reports its
// appearance, visibility and tint (and a character its look direction) here,
// and the template reacts. Each report reaches the code subscribers first,
// then the listeners the template itself configured.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"
#include "platform/lib/Event.h"
#include "story/actors/characters/CharacterLookDirection.h"

namespace Kestrova {

class GenericActorBehaviour : public pf::ScriptBehaviour {
public:
    pf::Event<std::string> OnAppearanceChanged;
    pf::Event<bool> OnVisibilityChanged;
    pf::Event<pf::Color> OnTintColorChanged;

    // Set by the template's builder.
    std::vector<std::function<void(const std::string&)>> onAppearanceChanged;
    std::vector<std::function<void(bool)>> onVisibilityChanged;
    std::vector<std::function<void(pf::Color)>> onTintColorChanged;

    void InvokeAppearanceChangedEvent(const std::string& value) {
        Invoke(OnAppearanceChanged, onAppearanceChanged, value);
    }
    void InvokeVisibilityChangedEvent(bool value) { Invoke(OnVisibilityChanged, onVisibilityChanged, value); }
    void InvokeTintColorChangedEvent(pf::Color value) { Invoke(OnTintColorChanged, onTintColorChanged, value); }

protected:
    template <class TArg, class TListener>
    static void Invoke(pf::Event<TArg>& subscribers, const std::vector<TListener>& listeners, const TArg& value) {
        subscribers.Raise(value);
        // A listener may reconfigure the list: walk a copy.
        const std::vector<TListener> configured = listeners;
        for (const TListener& listener : configured) {
            if (listener) listener(value);
        }
    }
};

class CharacterActorBehaviour : public GenericActorBehaviour {
public:
    pf::Event<CharacterLookDirection> OnLookDirectionChanged;
    std::vector<std::function<void(CharacterLookDirection)>> onLookDirectionChanged;

    // Template settings: whether a look direction turns the character, and by how many degrees.
    bool transformByLookDirection = true;
    float lookDeltaAngle = 30;

    bool TransformByLookDirection() const { return transformByLookDirection; }
    float LookDeltaAngle() const { return lookDeltaAngle; }

    void InvokeLookDirectionChangedEvent(CharacterLookDirection value) {
        Invoke(OnLookDirectionChanged, onLookDirectionChanged, value);
    }
};

class BackgroundActorBehaviour : public GenericActorBehaviour {};

} // namespace Kestrova
