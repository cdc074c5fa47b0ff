/*
 * Registers the input components under their "UI." names, with the base type of each and the
 * methods reachable by name, then adds describers that give a short text of a component's state.
 * Bases that are themselves registered here come before the types built on them: ButtonColor
 * before Button, ProgressBar before Slider.
 */
#include <cstdio>

#include "platform/engine/HeadlessView.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiTypes.h"

namespace pf::ui {

void RegisterUiInputTypes() {
    TypeRegistry::Register<UiCamera, ScriptBehaviour>("UI.UiCamera").DisallowMultiple();
    TypeRegistry::Register<EventListener, ScriptBehaviour>("UI.EventListener").DisallowMultiple();
    TypeRegistry::Register<EventTrigger, ScriptBehaviour>("UI.EventTrigger");
    TypeRegistry::Register<ButtonColor, ScriptBehaviour>("UI.ButtonColor");
    TypeRegistry::Register<Button, ButtonColor>("UI.Button")
        .Method("OnClick", &Button::OnClick);
    TypeRegistry::Register<ButtonScale, ScriptBehaviour>("UI.ButtonScale");
    TypeRegistry::Register<ButtonOffset, ScriptBehaviour>("UI.ButtonOffset");
    TypeRegistry::Register<Toggle, ScriptBehaviour>("UI.Toggle")
        .Method("OnClick", &Toggle::OnClick);
    TypeRegistry::Register<ToggledObjects, ScriptBehaviour>("UI.ToggledObjects")
        .Method("Toggle", &ToggledObjects::Toggle);
    TypeRegistry::Register<ProgressBar, ScriptBehaviour>("UI.ProgressBar")
        .Method("ForceUpdate", &ProgressBar::ForceUpdate);
    TypeRegistry::Register<Slider, ProgressBar>("UI.Slider");
    // The name strings are separate from the C++ names, so renaming a method in the class does not
    // change the name it is registered under.
    TypeRegistry::Register<InputField, ScriptBehaviour>("UI.InputField")
        .Method("Submit", &InputField::Submit)
        .Method("RemoveFocus", &InputField::RemoveFocus);
    TypeRegistry::Register<DragObject, ScriptBehaviour>("UI.DragObject");

    HeadlessView::RegisterDescriber<ButtonColor>([](const ButtonColor& b) {
        // A disabled button shows only that; an enabled one its state.
        return std::string(b.IsEnabled() ? ButtonStateName(b.State()) : "disabled");
    });
    HeadlessView::RegisterDescriber<Toggle>([](const Toggle& t) {
        std::string out = t.Value() ? "on" : "off";
        // Group 0 is left out of the text: a toggle that is on prints "on", and in group 2 "on
        // group 2".
        if (t.group != 0) out += " group " + std::to_string(t.group);
        return out;
    });
    HeadlessView::RegisterDescriber<ProgressBar>([](const ProgressBar& p) {
        char buf[32];
        // Three significant digits keep the text short, 0.123456 giving "value 0.123", and well
        // within the 32 bytes.
        std::snprintf(buf, sizeof buf, "value %.3g", double(p.Value()));
        return std::string(buf);
    });
    HeadlessView::RegisterDescriber<InputField>([](const InputField& f) {
        std::string out = "value \"";
        // A password prints three stars whatever its length, so the text gives away neither the
        // content nor the length, only whether something was entered.
        if (f.inputType == InputField::InputType::Password) out += std::string(f.Value().empty() ? 0 : 3, '*');
        else out += f.Value();
        return out + "\"";
    });
}

} // namespace pf::ui
