/*
 * Recounts the field's EUC-KR bytes on each change, cuts an overlong value and writes the result
 * to the label.
 */
#include "ui/studio/OvikByteCount.h"

#include <algorithm>

#include "platform/lib/EucKr.h"
#include "platform/lib/Format.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

void OvikByteCount::Awake() {
    pf::ui::InputField* input = textInput.Get();
    // A change list that already has entries is left alone.
    if (input && input->onChange.empty()) input->onChange.emplace_back(this, "OnChangeTitleCount");
}

void OvikByteCount::OnChangeTitleCount() {
    pf::ui::InputField* input = textInput.Get();
    pf::ui::Label* label = targetLabel.Get();
    if (!input || !label) return;
    const std::size_t limit = static_cast<std::size_t>(std::max(MAX_BYTE_COUNT, 0));
    std::size_t count = pf::EucKrByteCount(input->Value());
    if (count > limit) {
        input->Set(pf::EucKrTruncate(input->Value(), limit), false);
        // Counted again because the cut can end below the limit: with a limit of 5, three Hangul
        // syllables (6 bytes) become two, and the label shows 4.
        count = pf::EucKrByteCount(input->Value());
    }
    label->SetText(pf::Format(titleCountingFormat, static_cast<int>(count), MAX_BYTE_COUNT));
}

void OvikByteCount::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(textInput, remap);
    pf::RemapClonedRef(targetLabel, remap);
}
