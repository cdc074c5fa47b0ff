#include "story/commands/StoryCommandsRegistration.h"

// --- script ---
#include "story/commands/engine/FlowCommands.h"
#include "story/commands/engine/PrintText.h"
#include "story/commands/engine/SetCustomVariable.h"
#include "story/engine/commands/Command.h"
// --- pictures ---
#include "core/app/Roles.h"
#include "story/commands/mode/KestoStoryPictureNames.h"

void RegisterStoryCommands() {
    // --- script ---
    // The parser writes "print" and WaitForInput itself.
    Kestrova::CommandTypes::Register<Kestrova::PrintText>("PrintText", Kestrova::PrintText::Alias);
    Kestrova::CommandTypes::Register<Kestrova::WaitForInput>("WaitForInput");
    Kestrova::CommandTypes::Register<Kestrova::Gosub>("Gosub", Kestrova::Gosub::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Return>("Return", Kestrova::Return::Alias);
    Kestrova::CommandTypes::Register<Kestrova::SetCustomVariable>("SetCustomVariable", Kestrova::SetCustomVariable::Alias);
    // --- pictures ---
    dw::SetRole<dw::StoryPictureNames>(std::make_unique<ZovuzaPass::Story::KestoStoryPictureNames>());
}
