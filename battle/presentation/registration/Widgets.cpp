/*
 * Registers the widget animators and the warning box effect, then ties the animated properties to
 * their fields. A clip names a component type and a property, and the function registered for that
 * pair writes the value into the component.
 */
#include "battle/presentation/registration/PresentationRegistrationParts.h"

#include "battle/presentation/widgets/WarningNotiBoxEffect.h"
#include "battle/presentation/widgets/WidgetAnimations.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/TypeRegistry.h"

void RegisterWidgetAnimations() {
    pf::TypeRegistry::Register<Label_Animation>("Label_Animation");
    pf::TypeRegistry::Register<Depth_Animation>("Depth_Animation");
    pf::TypeRegistry::Register<Widget_Animation>("Widget_Animation");
    pf::TypeRegistry::Register<ZuFillAmountAnimation>("ZuFillAmountAnimation");
    pf::TypeRegistry::Register<WarningNotiBoxEffect>("WarningNotiBoxEffect");
    // What their clips drive; a clip's integer depth arrives as a float and
    // is truncated.
    pf::AnimatedProperty::Register("Label_Animation", "value", [](pf::Component& c, float v) {
        static_cast<Label_Animation&>(c).value = v;
    });
    pf::AnimatedProperty::Register("Depth_Animation", "depth", [](pf::Component& c, float v) {
        // Truncation goes toward zero: 2.9 gives depth 2 and -0.5 gives 0.
        static_cast<Depth_Animation&>(c).depth = static_cast<int>(v);
    });
    pf::AnimatedProperty::Register("Widget_Animation", "value", [](pf::Component& c, float v) {
        static_cast<Widget_Animation&>(c).value = v;
    });
    // The property here is called "amount", not "value"; clips have to use that name.
    // WarningNotiBoxEffect has no animated property here.
    pf::AnimatedProperty::Register("ZuFillAmountAnimation", "amount", [](pf::Component& c, float v) {
        static_cast<ZuFillAmountAnimation&>(c).amount = v;
    });
}
