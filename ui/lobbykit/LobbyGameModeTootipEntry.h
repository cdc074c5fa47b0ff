#pragma once
// One row of the game-mode explanation: a main text and, below it, a
// sub-text, each coloured by the row's kind. The row answers its height so
// the tooltip can stack rows of any length.
//
// - The colour codes go in front before the texts are tested for emptiness,
//   so a Mode row always has a sub-text, if only its colour code, and that
//   label's height counts.
// - Without a sub-text the height is the main label's less its line spacing.
// - The labels are the children "MainDesc" and "SubDesc" unless set on the
//   template; a missing one is logged by name and its text skipped.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

namespace pf::ui {
class Label;
}

class LobbyGameModeTootipEntry : public pf::ScriptBehaviour {
public:
    PF_ENUM_IN_CLASS(SummaryEntryType, int, (None, 0), (Noraml, 1), (Warning, 2), (Mode, 3), (Reward, 4));

    struct SummaryEntry {
        SummaryEntryType entryType = SummaryEntryType::None;
        std::string mainText;
        std::string subText;
        float topMarginY = 25.0f;
    };

    // Local y; x and z kept.
    void SetPosition(float Y);
    // Writes the row and answers its height.
    float SetText(SummaryEntryType type, const std::string& mainText, const std::string& subText);

    void Awake() override;

    pf::Ref<pf::ui::Label> mainDesc;
    pf::Ref<pf::ui::Label> subDesc;
    SummaryEntryType entryType = SummaryEntryType::None;
};
