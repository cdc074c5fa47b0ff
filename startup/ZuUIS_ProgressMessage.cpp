/*
 * Animates two labels with endless coroutines, started by name on enable and stopped by the same
 * names on disable. Their counters are members, so a restarted loop advances from the last count.
 */
#include "startup/ZuUIS_ProgressMessage.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"

namespace {

constexpr float kLoadingTick = 1.0f;
constexpr float kMessageTick = 5.0f;
constexpr const char* kLoadingRoutine = "ProgressLoading";
constexpr const char* kMessageRoutine = "ProgressMessage";

} // namespace

void ZuUIS_ProgressMessage::Awake() {
    ScriptBehaviour::Awake();
    ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "ProgressMessage_Label", _lblMessage, false);
    ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "ProgressLoading_Label", _lblLoading, false);
    // Sets the base text, since the loading loop appends dots to whatever the label already holds.
    if (pf::ui::Label* loading = _lblLoading.Get()) loading->SetText(LOADING);
    gameObject()->SetActive(false);
}

void ZuUIS_ProgressMessage::OnEnable() {
    StartRoutine(LoadingRoutine(), kLoadingRoutine);
    StartRoutine(MessageRoutine(), kMessageRoutine);
}

// Neither loop ends by itself, so both are stopped here before the next enable starts them again.
void ZuUIS_ProgressMessage::OnDisable() {
    StopRoutine(kLoadingRoutine);
    StopRoutine(kMessageRoutine);
}

pf::Routine ZuUIS_ProgressMessage::LoadingRoutine() {
    for (;;) {
        ++_loadingCount;
        if (pf::ui::Label* label = _lblLoading.Get()) {
            // Counts 1 to 3 each add a dot; count 4 restores the bare word and resets to 0,
            // keeping text and count in step.
            if (_loadingCount > DOT_COUNT) {
                label->SetText(LOADING);
                _loadingCount = 0;
            } else {
                label->SetText(label->Text() + ".");
            }
        } else if (_loadingCount > DOT_COUNT) {
            // Without a label the count still wraps instead of growing.
            _loadingCount = 0;
        }
        co_await pf::WaitForSeconds(kLoadingTick);
    }
}

pf::Routine ZuUIS_ProgressMessage::MessageRoutine() {
    for (;;) {
        ++_keyCount;
        // With texts 1 to 3 present, count 4 finds no key and falls back to 1.
        if (LocalizationDB::FindKey(MESSAGE_KEY + std::to_string(_keyCount)).empty()) _keyCount = 1;
        if (pf::ui::Label* label = _lblMessage.Get())
            label->SetText(LocalizationDB::Dynamic(MESSAGE_KEY + std::to_string(_keyCount)));
        co_await pf::WaitForSeconds(kMessageTick);
    }
}
