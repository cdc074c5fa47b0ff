#pragma once
// The two fixed lines shown once when the match starts, after the start
// countdown: fade in over 1 s, fade out over 1 s from the second second on,
// then hidden.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "ui/ZuUIComponent.h"

class Ingame_GameStartMonologue : public ZuUIComponent {
public:
    Ingame_GameStartMonologue() = default;
    Ingame_GameStartMonologue(const Ingame_GameStartMonologue& other) : ZuUIComponent(other) {}

    // The tree ("UI/Ingame_GameStartMonologue"): "Label_1" and "Label_2".
    static void BuildTemplate(pf::SceneObject& root);

    void Show();
    // The scene's one, hidden or shown; none when the scene has none. What
    // shows it after the start countdown reaches it here.
    static Ingame_GameStartMonologue* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Initialize() override;

private:
    pf::Routine ShowAndHide();

    inline static pf::Ref<Ingame_GameStartMonologue> instance_;
};
