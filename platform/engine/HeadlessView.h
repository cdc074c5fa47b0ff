#pragma once
// The headless view: the visible scene tree as text, which is how a person
// sees a screen without a renderer.
//
//     scene StartScene #0 (active)
//       StartDemo: StartSceneDemo
//         Title: Label "Welcome" | Button(disabled)
//     scene DontDestroyOnLoad #-1
//       Global: GlobalHost
//
// Decided:
// - Every loaded scene is listed in the engine's order (the persistent scene
//   last, and only when it holds objects), then its active objects, two
//   spaces a level deeper per depth. Inactive and dying objects, with their
//   subtrees, are left out: they are not seen.
// - Each object shows its components' type names in add order; transforms
//   are left out (every object has one). A disabled behaviour shows
//   "(disabled)".
// - Describers add a component's own text after its type name (a label's
//   text, a button's state). For a component the describer registered for its
//   exact type wins, else the first registered one whose type it derives
//   from. A describer that throws shows "<describe failed: ...>" instead;
//   control characters in any text are escaped so each object stays one line.
// - After the scenes, what is drawn over them: "gui" with the calls of the
//   immediate-mode GUI's last pass (GuiRecorder::Describe), when it made
//   any, and "console" with the developer console's last lines and its input
//   line ("] text_"), while the console is open.
#include <functional>
#include <string>
#include <typeinfo>

namespace pf {

class Component;
class Engine;

class HeadlessView {
public:
    HeadlessView() = delete;

    using Describer = std::function<std::string(const Component&)>;

    template <class T, class F>
    static void RegisterDescriber(F describe) {
        RegisterDescriber(
            typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [fn = std::move(describe)](const Component& c) { return fn(*dynamic_cast<const T*>(&c)); });
    }
    // `accepts` tells whether a component is of the type or derives from it.
    // Registering a type again replaces its describer.
    static void RegisterDescriber(const std::type_info& type, std::function<bool(const Component&)> accepts,
                                  Describer describe);
    static void ClearDescribers();

    // The tree of the current engine ("" when none exists).
    static std::string Render();
    static std::string Render(const Engine& engine);
};

} // namespace pf
