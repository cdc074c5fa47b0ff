#include "platform/engine/HeadlessView.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiTypes.h"

namespace pf::ui {

void RegisterUiTextTypes() {
    TypeRegistry::Register<Label, Widget>("UI.Label")
        .Method("SetText", &Label::SetText)
        .Method("ProcessText", &Label::ProcessText)
        .Method("MarkAsChanged", &Label::MarkAsChanged);
    TypeRegistry::Register<Typewriter, ScriptBehaviour>("UI.Typewriter")
        .Method("ResetToBeginning", &Typewriter::ResetToBeginning)
        .Method("Finish", &Typewriter::Finish);
    HeadlessView::RegisterDescriber<Label>([](const Label& l) { return "\"" + l.Text() + "\""; });
    HeadlessView::RegisterDescriber<Typewriter>(
        [](const Typewriter& t) { return std::string(t.IsActive() ? "typing" : "idle"); });
}

} // namespace pf::ui
