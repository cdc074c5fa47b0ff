#pragma once
// Limits an input field to a number of bytes in the Korean EUC-KR encoding
// (a Hangul syllable 2 bytes, ASCII 1) and shows the count on a label as
// titleCountingFormat ("{0}/{1} byte").
//
// - A character EUC-KR cannot hold (an emoji, a syllable outside KS X 1001,
//   a supplementary-plane CJK character) counts 1 byte: the encoder writes
//   the one-byte "?" in its place, and that is what the server receives.
// - Decided: a value over the limit is cut in one pass, dropping whole
//   characters from the end (never half of a UTF-16 surrogate pair), and
//   stored without raising the field's change event again; the label then
//   shows the count of what is left. Dropping one UTF-16 unit at a time and
//   re-entering the change event for each ends at the same text, but passes
//   through values with half a pair and grows the stack with the overflow.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf::ui {
class InputField;
class Label;
} // namespace pf::ui

class OvikByteCount : public pf::ScriptBehaviour {
public:
    int MAX_BYTE_COUNT = 0;
    pf::Ref<pf::ui::InputField> textInput;
    pf::Ref<pf::ui::Label> targetLabel;
    std::string titleCountingFormat = "{0}/{1} byte";

    void OnChangeTitleCount();

    // Adds OnChangeTitleCount to the input's change list when it is empty.
    void Awake() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;
};
