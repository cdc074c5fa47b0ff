/*
 * Finds the managed field whose name matches the label's object and hands its value to the derived
 * setter. Enabling subscribes to locale changes and also fills the label directly; each later
 * change runs the same lookup again. Disabling ends the subscription, so the label then stays as
 * it is until it is enabled again.
 */
#include "story/engine/text/ManagedTextSetter.h"

#include <vector>

#include "platform/canvas/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Ascii.h"
#include "story/engine/RunningService.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/text/ManagedText.h"

namespace Kestrova {

namespace {
std::string WithoutUnderscores(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '_') out.push_back(c);
    return out;
}
} // namespace

void ManagedTextSetter::OnEnable() {
    localization_ = RunningService<LocalizationManager>();
    // The token check keeps a second enable from subscribing twice.
    if (localization_ && !localeToken_)
        localeToken_ = localization_->OnLocaleChanged.Add([this](const std::string& locale) { HandleLocaleChanged(locale); });
    // Runs without a localization manager too, so the label still gets the field's current value.
    HandleLocaleChanged({});
}

// The manager may have gone with its engine: unsubscribe only from a running one.
void ManagedTextSetter::OnDisable() {
    if (localeToken_ && localization_ && localization_ == RunningService<LocalizationManager>())
        localization_->OnLocaleChanged.Remove(localeToken_);
    localeToken_ = {};
}

void ManagedTextSetter::HandleLocaleChanged(const std::string& /*locale*/) {
    const std::string& objectName = gameObject()->Name();
    for (const ManagedText& text : ManagedTextUtils::GetManagedTextFromType(ManagedTextTypeName())) {
        const std::size_t point = text.FieldId.rfind('.');
        const std::string fieldName = point == std::string::npos ? text.FieldId : text.FieldId.substr(point + 1);
        // Fields "Start_Game" and "StartGame" would both fit an object named "startgame"; the one
        // registered first is used.
        if (!pf::ascii::EqualsIgnoreCase(WithoutUnderscores(fieldName), objectName)) continue;
        SetManagedTextValue(text.FieldValue.value_or(std::string()));
        return;
    }
}

void ManagedTextUITextSetter::Awake() { Text = gameObject()->GetComponent<pf::canvas::Text>(); }

void ManagedTextUITextSetter::SetManagedTextValue(const std::string& value) {
    if (Text) Text->SetText(value);
}

} // namespace Kestrova
