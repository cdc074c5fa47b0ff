#pragma once
// The choice handler contract: an actor that collects the choices a script
// adds, shows them, and carries out the one the player picks. At most one
// handler is active; only the active one takes a pick.
#include <memory>
#include <string>
#include <vector>

#include "story/actors/choices/ChoiceState.h"
#include "story/actors/model/IActor.h"

namespace Kestrova {

class IChoiceHandlerActor : public virtual IActor {
public:
    virtual bool IsHandlerActive() const = 0;
    virtual void SetIsHandlerActive(bool active) = 0;
    // In the order they were added.
    virtual const std::vector<std::shared_ptr<ChoiceState>>& Choices() const = 0;
    virtual void AddChoice(std::shared_ptr<ChoiceState> choice) = 0;
    // Every choice with that id.
    virtual void RemoveChoice(const std::string& id) = 0;
    // The first choice with that id, none when there is none.
    virtual std::shared_ptr<ChoiceState> GetChoice(const std::string& id) const = 0;
};

} // namespace Kestrova
