/*
 * Fills the command registry of the story mode and sets up what goes with it. RegisterStoryMode is
 * the wider entry: it registers the engine, the actors and the default templates, then calls
 * RegisterStoryCommands. That function ties each command class to a name and, for most, an alias,
 * names the roles the story code expects, installs the picture names role itself, and lets the
 * dialogue and screen parts register themselves. The section marks in the function match those
 * above the includes, though a few headers serve a command in another section.
 */
#include "story/commands/StoryCommandsRegistration.h"

#include "core/app/Roles.h"
// --- mode ---
#include "story/commands/game/ZuZovuzaEndScript.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "story/actors/StoryActorsRegistration.h"
#include "story/actors/debug/DevelopmentPanels.h"
#include "story/actors/effects/DefaultEffectTemplates.h"
#include "story/actors/menus/DefaultMenuTemplates.h"
#include "story/actors/ui/DefaultUITemplates.h"
#include "story/engine/StoryEngineRegistration.h"
// --- script ---
#include "story/commands/engine/FlowCommands.h"
#include "story/commands/engine/PrintText.h"
#include "story/commands/engine/SetCustomVariable.h"
#include "story/commands/engine/TextCommands.h"
#include "story/engine/commands/Command.h"
// --- enginecmds ---
#include "story/commands/engine/ActorCommands.h"
#include "story/commands/engine/AudioCommands.h"
#include "story/commands/engine/ServiceCommands.h"
// --- pictures ---
#include "core/app/Roles.h"
#include "story/commands/mode/KestoStoryPictureNames.h"
// --- choices ---
#include "story/commands/engine/ChoiceCommands.h"
// --- dialogue ---
#include "story/commands/mode/KestoChoiceHandler.h"
#include "story/commands/mode/KestoCustomBacklog.h"
#include "story/commands/mode/KestoCustomDialogue.h"
// --- screen ---
#include "story/commands/mode/KestoCustomUIController.h"
#include "story/commands/mode/ZovuzaStoryTool.h"
// --- gamecmds ---
#include "story/commands/game/ZuActorCommand.h"
#include "story/commands/game/ZuFadeCommands.h"
#include "story/commands/game/ZuFocusCommands.h"
#include "story/commands/game/ZuSoundCommands.h"
// --- popups ---
#include "story/commands/game/ZuShowNickChangePopupCommand.h"
// --- spawn ---
#include "story/commands/engine/SpawnCommands.h"
#include "story/commands/game/StoryAnalytics.h"
#include "story/commands/game/ZuCustomEffectCommands.h"
#include "story/commands/game/ZuStoryControlCommands.h"

// Each string repeats the unqualified name of the class in the template argument. It is a literal,
// not derived from the type, so renaming a class leaves the registered name as it was until the
// string is changed too. A new command needs its header above and one line here, with the class's
// Alias as second argument if it has one.
void RegisterStoryCommands() {
    // --- script ---
    // The parser writes "print" and WaitForInput itself.
    Kestrova::CommandTypes::Register<Kestrova::PrintText>("PrintText", Kestrova::PrintText::Alias);
    // Because the parser produces this command itself, the entry matters even to a script that
    // never spells it out, and a changed name here would have to be matched in the parser.
    Kestrova::CommandTypes::Register<Kestrova::WaitForInput>("WaitForInput", Kestrova::WaitForInput::Alias);
    // The form with one argument gives no alias, so the class name is the only name passed for
    // this command. ResetText and ShowText are registered the same way.
    Kestrova::CommandTypes::Register<Kestrova::HideText>("HideText");
    Kestrova::CommandTypes::Register<Kestrova::ResetText>("ResetText");
    Kestrova::CommandTypes::Register<Kestrova::SetActivePrinter>("SetActivePrinter", Kestrova::SetActivePrinter::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ShowText>("ShowText");
    Kestrova::CommandTypes::Register<Kestrova::SetTextStyle>("SetTextStyle", Kestrova::SetTextStyle::Alias);
    Kestrova::CommandTypes::Register<Kestrova::AppendText>("AppendText", Kestrova::AppendText::Alias);
    Kestrova::CommandTypes::Register<Kestrova::AppendLineBreak>("AppendLineBreak", Kestrova::AppendLineBreak::Alias);
    // The flow commands are split over two sections: Gosub and Return stand here, Goto and Stop
    // with the choices. A change that concerns all jumps has to look at both.
    Kestrova::CommandTypes::Register<Kestrova::Gosub>("Gosub", Kestrova::Gosub::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Return>("Return", Kestrova::Return::Alias);
    Kestrova::CommandTypes::Register<Kestrova::SetCustomVariable>("SetCustomVariable", Kestrova::SetCustomVariable::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Wait>("Wait");
    Kestrova::CommandTypes::Register<Kestrova::SkipNextWaitForInput>("SkipNextWaitForInput",
                                                                     Kestrova::SkipNextWaitForInput::Alias);
    // A conditional is spread over four command classes, so these entries belong together:
    // dropping one leaves that part of a conditional block without its class. Only BeginIf passes
    // an alias; the other three go by the class name alone.
    Kestrova::CommandTypes::Register<Kestrova::BeginIf>("BeginIf", Kestrova::BeginIf::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ElseIf>("ElseIf");
    Kestrova::CommandTypes::Register<Kestrova::Else>("Else");
    Kestrova::CommandTypes::Register<Kestrova::EndIf>("EndIf");
    // Unlock and ShowUI are registered here, their counterparts Lock and HideUI in the section
    // below. Removing or moving one section would leave half of each pair.
    Kestrova::CommandTypes::Register<Kestrova::Unlock>("Unlock");
    Kestrova::CommandTypes::Register<Kestrova::ShowUI>("ShowUI");
    Kestrova::CommandTypes::Register<Kestrova::AutoSave>("AutoSave", Kestrova::AutoSave::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ExitToTitle>("ExitToTitle", Kestrova::ExitToTitle::Alias);
    // --- enginecmds ---
    Kestrova::CommandTypes::Register<Kestrova::ModifyBackground>("ModifyBackground", Kestrova::ModifyBackground::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ModifyCharacter>("ModifyCharacter", Kestrova::ModifyCharacter::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ArrangeCharacters>("ArrangeCharacters",
                                                                  Kestrova::ArrangeCharacters::Alias);
    // Three separate classes, not one with options: a change to HideActor's entry does not touch
    // HideAllActors or HideAllCharacters.
    Kestrova::CommandTypes::Register<Kestrova::HideActor>("HideActor", Kestrova::HideActor::Alias);
    Kestrova::CommandTypes::Register<Kestrova::HideAllActors>("HideAllActors", Kestrova::HideAllActors::Alias);
    Kestrova::CommandTypes::Register<Kestrova::HideAllCharacters>("HideAllCharacters",
                                                                  Kestrova::HideAllCharacters::Alias);
    // Bgm, sfx and voice each have a play entry and a stop entry. PlayMovie has no stop
    // counterpart in this function.
    Kestrova::CommandTypes::Register<Kestrova::PlayBgm>("PlayBgm", Kestrova::PlayBgm::Alias);
    Kestrova::CommandTypes::Register<Kestrova::PlaySfx>("PlaySfx", Kestrova::PlaySfx::Alias);
    Kestrova::CommandTypes::Register<Kestrova::PlayVoice>("PlayVoice", Kestrova::PlayVoice::Alias);
    Kestrova::CommandTypes::Register<Kestrova::PlayMovie>("PlayMovie", Kestrova::PlayMovie::Alias);
    Kestrova::CommandTypes::Register<Kestrova::StopBgm>("StopBgm", Kestrova::StopBgm::Alias);
    Kestrova::CommandTypes::Register<Kestrova::StopSfx>("StopSfx", Kestrova::StopSfx::Alias);
    Kestrova::CommandTypes::Register<Kestrova::StopVoice>("StopVoice", Kestrova::StopVoice::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ModifyCamera>("ModifyCamera", Kestrova::ModifyCamera::Alias);
    Kestrova::CommandTypes::Register<Kestrova::HideUI>("HideUI");
    Kestrova::CommandTypes::Register<Kestrova::InputCustomVariable>("InputCustomVariable",
                                                                    Kestrova::InputCustomVariable::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Lock>("Lock");
    Kestrova::CommandTypes::Register<Kestrova::ProcessInput>("ProcessInput");
    Kestrova::CommandTypes::Register<Kestrova::ResetState>("ResetState");
    // --- mode ---
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaEndStory>("ZovuzaEndStory", Kestrova::ZovuzaEndStory::Alias);
    // ExpectRole receives a type and its name but no object, so these three calls supply no
    // implementation; that has to come from elsewhere. The picture names role below is the
    // opposite case: SetRole is handed a new object through a unique_ptr, and ownership goes with
    // it. The string is written by hand and has to follow the type when that is renamed.
    dw::ExpectRole<dw::StoryLobbyScreens>("dw::StoryLobbyScreens");
    dw::ExpectRole<dw::StoryBattleSession>("dw::StoryBattleSession");
    dw::ExpectRole<dw::StoryPlayerData>("dw::StoryPlayerData");
    // --- pictures ---
    dw::SetRole<dw::StoryPictureNames>(std::make_unique<ZovuzaPass::Story::KestoStoryPictureNames>());
    // --- choices ---
    Kestrova::CommandTypes::Register<Kestrova::AddChoice>("AddChoice", Kestrova::AddChoice::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Goto>("Goto", Kestrova::Goto::Alias);
    Kestrova::CommandTypes::Register<Kestrova::Stop>("Stop", Kestrova::Stop::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ClearBacklog>("ClearBacklog", Kestrova::ClearBacklog::Alias);
    // --- dialogue ---
    ZovuzaPass::Story::RegisterStoryDialogue();
    // The dialogue, the backlog and the choice handler register through functions of their own.
    // What they add does not appear in this list and is changed there, not here.
    ZovuzaPass::Story::RegisterStoryBacklog();
    ZovuzaPass::Story::RegisterStoryChoiceHandler();
    // --- screen ---
    ZovuzaPass::Story::KestoCustomUIController::RegisterTemplate();
    // Both screen parts register through a static member, so no instance of either is made here.
    // This class is in the global namespace, unlike the controller before it.
    ZovuzaStoryTool::RegisterTemplate();
    // --- gamecmds ---
    Kestrova::CommandTypes::Register<Kestrova::ZuFocus>("ZuFocus", Kestrova::ZuFocus::Alias);
    // Several game commands exist under two prefixes. ZuFocus and ZovuzaFocus, for example, are
    // different classes with different names, and the same holds for FocusNone, Monologue,
    // FadeEffect and Siren. Both sets are registered, so each name leads to its own class, and a
    // change made to one does not reach the other.
    Kestrova::CommandTypes::Register<Kestrova::ZuFocusNone>("ZuFocusNone", Kestrova::ZuFocusNone::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuMonologue>("ZuMonologue", Kestrova::ZuMonologue::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuRotationChange>("ZuRotationChange", Kestrova::ZuRotationChange::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuSiren>("ZuSiren", Kestrova::ZuSiren::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuFadeEffect>("ZuFadeEffect", Kestrova::ZuFadeEffect::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuCameraEffect>("ZuCameraEffect", Kestrova::ZuCameraEffect::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuActiveBackgrounds>("ZuActiveBackgrounds",
                                                                    Kestrova::ZuActiveBackgrounds::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuRescalingActor>("ZuRescalingActor", Kestrova::ZuRescalingActor::Alias);
    // The one command of this section registered without an alias; the full class name, including
    // the Command ending, is all that is passed.
    Kestrova::CommandTypes::Register<Kestrova::ZuBackgroundMoveEffectCommand>("ZuBackgroundMoveEffectCommand");
    Kestrova::CommandTypes::Register<Kestrova::ZuCutSceneEffectCommand>("ZuCutSceneEffectCommand",
                                                                        Kestrova::ZuCutSceneEffectCommand::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuEyeBlinkCommand>("ZuEyeBlinkCommand",
                                                                  Kestrova::ZuEyeBlinkCommand::Alias);
    // Under this prefix there are four play entries, for bgm, sound, voice and skill sound, but
    // stop entries only for bgm and sound.
    Kestrova::CommandTypes::Register<Kestrova::ZuPlayBgmSound>("ZuPlayBgmSound", Kestrova::ZuPlayBgmSound::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuPlaySound>("ZuPlaySound", Kestrova::ZuPlaySound::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuPlayVoiceSound>("ZuPlayVoiceSound", Kestrova::ZuPlayVoiceSound::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuPlaySkillSound>("ZuPlaySkillSound", Kestrova::ZuPlaySkillSound::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuStopBgmSound>("ZuStopBgmSound", Kestrova::ZuStopBgmSound::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuStopSound>("ZuStopSound", Kestrova::ZuStopSound::Alias);
    // The spelling differs between the families: BGM in capitals here, Bgm in PlayBgm and
    // ZuPlayBgmSound. The three are separate entries for separate classes, so the exact spelling
    // matters when searching for one of them.
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaPlayBGM>("ZovuzaPlayBGM", Kestrova::ZovuzaPlayBGM::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaStopBGM>("ZovuzaStopBGM", Kestrova::ZovuzaStopBGM::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaPlaySound>("ZovuzaPlaySound", Kestrova::ZovuzaPlaySound::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaStopSound>("ZovuzaStopSound", Kestrova::ZovuzaStopSound::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaPlayVoice>("ZovuzaPlayVoice", Kestrova::ZovuzaPlayVoice::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaFocus>("ZovuzaFocus", Kestrova::ZovuzaFocus::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaFocusNone>("ZovuzaFocusNone", Kestrova::ZovuzaFocusNone::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaMonologue>("ZovuzaMonologue", Kestrova::ZovuzaMonologue::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaFadeEffect>("ZovuzaFadeEffect", Kestrova::ZovuzaFadeEffect::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZovuzaSiren>("ZovuzaSiren", Kestrova::ZovuzaSiren::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuShowTargetCharactersCommand>(
        "ZuShowTargetCharactersCommand", Kestrova::ZuShowTargetCharactersCommand::Alias);
    // --- popups ---
    Kestrova::CommandTypes::Register<Kestrova::ZuShowNickChangePopupCommand>(
        "ZuShowNickChangePopupCommand", Kestrova::ZuShowNickChangePopupCommand::Alias);
    // As with the roles of the mode section, only the type and its name are given; no nickname
    // object is made here.
    dw::ExpectRole<dw::StoryNicknames>("dw::StoryNicknames");
    // --- spawn ---
    Kestrova::CommandTypes::Register<Kestrova::Spawn>("Spawn");
    // SpawnFx and DestroySpawnedFx have entries of their own beside Spawn and DestroySpawned. Of
    // the four, Spawn alone has no alias.
    Kestrova::CommandTypes::Register<Kestrova::SpawnFx>("SpawnFx", Kestrova::SpawnFx::Alias);
    Kestrova::CommandTypes::Register<Kestrova::DestroySpawned>("DestroySpawned", Kestrova::DestroySpawned::Alias);
    Kestrova::CommandTypes::Register<Kestrova::DestroySpawnedFx>("DestroySpawnedFx", Kestrova::DestroySpawnedFx::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuPlayCustomEffect>("ZuPlayCustomEffect",
                                                                   Kestrova::ZuPlayCustomEffect::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuCustomTemplatesCommand>("ZuCustomTemplatesCommand",
                                                                         Kestrova::ZuCustomTemplatesCommand::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuStopCustomEffect>("ZuStopCustomEffect",
                                                                   Kestrova::ZuStopCustomEffect::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuLogCommand>("ZuLogCommand", Kestrova::ZuLogCommand::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuActiveAutoCommand>("ZuActiveAutoCommand",
                                                                    Kestrova::ZuActiveAutoCommand::Alias);
    Kestrova::CommandTypes::Register<Kestrova::ZuActiveSkipButtonCommand>("ZuActiveSkipButtonCommand",
                                                                          Kestrova::ZuActiveSkipButtonCommand::Alias);
    // Not to be confused with ZovuzaEndStory in the mode section: the two are different classes,
    // and this one has no alias. Its header is included under the mode mark although it is
    // registered here.
    Kestrova::CommandTypes::Register<Kestrova::ZuZovuzaEndScript>("ZuZovuzaEndScript");
    // A separate command from Return, which is registered in the script section.
    Kestrova::CommandTypes::Register<Kestrova::ReturnPass>("ReturnPass", Kestrova::ReturnPass::Alias);
    dw::ExpectRole<dw::StoryAnalytics>("dw::StoryAnalytics");
    // --- devpanels ---
    dw::ExpectRole<dw::StoryToolResources>("dw::StoryToolResources");
}

// Calling RegisterStoryCommands alone is not enough for the whole mode, as it contains none of the
// engine, actor and default template calls made here. The commands come last, after everything
// else is registered.
void RegisterStoryMode() {
    RegisterStoryEngine();
    RegisterStoryActors();
    // The UI manager loads its stock templates once, while its service initializes. Templates
    // registered after that point are not picked up by it, so this has to run before the engine's
    // services start.
    Kestrova::RegisterDefaultUITemplates();
    Kestrova::RegisterDefaultEffectTemplates();
    Kestrova::RegisterDevelopmentPanels();
    Kestrova::RegisterDefaultMenuTemplates();
    RegisterStoryCommands();
}
