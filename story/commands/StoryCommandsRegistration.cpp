#include "story/commands/StoryCommandsRegistration.h"

#include "core/app/Roles.h"
// --- mode ---
#include "story/commands/game/ZuZovuzaEndScript.h"
#include "story/commands/mode/StoryModeRoles.h"
// --- script ---
#include "story/commands/engine/FlowCommands.h"
#include "story/commands/engine/PrintText.h"
#include "story/commands/engine/SetCustomVariable.h"
#include "story/commands/engine/TextCommands.h"
#include "story/engine/commands/Command.h"
// --- pictures ---
#include "core/app/Roles.h"
#include "story/commands/mode/KestoStoryPictureNames.h"

void RegisterStoryCommands() {
    // --- script ---
    // The parser writes "print" and WaitForInput itself.
    Kestrova::CommandTypes::Register<Kestrova::PrintText>("PrintText", Kestrova::PrintText::Alias);
    Kestrova::CommandTypes::Register<Kestrova::WaitForInput>("WaitForInput");
    Kestrova::CommandTypes::Register<Kestrova::HideText>("HideText");
    Kestrova::CommandTypes::Register<Kestrova::ResetText>("ResetText");
    Kestrova::CommandTypes::Register<Kestrova::SetActivePrinter>("SetActivePrinter", Kestrova::SetActivePrinter::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Gosub>("Gosub", Kestrova::Gosub::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Return>("Return", Kestrova::Return::Alias);
    Kestrova::CommandTypes::Register<Kestrova::SetCustomVariable>("SetCustomVariable", Kestrova::SetCustomVariable::Alias);
    // --- mode ---
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaEndStory>("ZovuzaEndStory", Kestrova::ZovuzaEndStory::Alias);
    dw::ExpectRole<dw::StoryLobbyScreens>("dw::StoryLobbyScreens");
    dw::ExpectRole<dw::StoryBattleSession>("dw::StoryBattleSession");
    dw::ExpectRole<dw::StoryPlayerData>("dw::StoryPlayerData");
    // --- pictures ---
    dw::SetRole<dw::StoryPictureNames>(std::make_unique<ZovuzaPass::Story::KestoStoryPictureNames>());
}
