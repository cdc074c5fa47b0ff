#pragma once
// One choice a handler offers, and the record the choice command keeps to
// take it back on a rewind. The choice's public fields are its saved form;
// the link to the command's record lives in memory only, so a choice read
// back from a save has none.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/MathJson.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Json.h"
#include "platform/lib/Random.h"

namespace Kestrova {

class Command;

// What the choice command needs to undo itself: the choice and its
// handler, the handler active before it, and the set command a pick ran
// (the handler writes it).
struct ChoiceUndoData {
    std::string ChoiceId;
    std::string HandlerId;
    std::string InitialActiveHandlerId;
    std::shared_ptr<Command> SetAction;
};

class ChoiceState {
public:
    ChoiceState() = default;
    ChoiceState(std::string summary, std::string buttonPath, std::shared_ptr<ChoiceUndoData> undoData,
                std::optional<pf::Vector2> buttonPosition = std::nullopt, std::string gotoScript = {},
                std::string gotoLabel = {}, std::string setExpression = {})
        : Summary(std::move(summary)),
          ButtonPath(std::move(buttonPath)),
          ButtonPosition(buttonPosition.value_or(pf::Vector2{0, 0})),
          OverwriteButtonPosition(buttonPosition.has_value()),
          GotoScript(std::move(gotoScript)),
          GotoLabel(std::move(gotoLabel)),
          SetExpression(std::move(setExpression)),
          UndoData(std::move(undoData)) {}

    const std::string& Id() const { return id; }

    // The button text, or the text key that gives it.
    std::string Summary;
    // A custom button template among the built-in resources; blank: the panel's own.
    std::string ButtonPath;
    pf::Vector2 ButtonPosition{0, 0};
    bool OverwriteButtonPosition = false;
    std::string GotoScript;
    std::string GotoLabel;
    // Assignments in the set command's form, run on a pick; may be empty.
    std::string SetExpression;
    // Not saved.
    std::shared_ptr<ChoiceUndoData> UndoData;
    std::string id = pf::NewGuidText();
};
PF_JSON_FIELDS(ChoiceState, Summary, ButtonPath, ButtonPosition, OverwriteButtonPosition, GotoScript, GotoLabel,
               SetExpression, id);

} // namespace Kestrova
