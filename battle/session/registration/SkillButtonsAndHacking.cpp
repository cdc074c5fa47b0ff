#include "battle/facade/Ingame_Socket.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CharacterStanceButton.h"
#include "battle/session/skills/CheckHackStatus.h"
#include "platform/engine/TypeRegistry.h"

// The stance button's type (the skill and cooldown buttons come with the
// HUD's commands) and the pass-code scene's
// component and template.
void RegisterSkillButtonsAndHacking() {
    pf::TypeRegistry::Register<CharacterStanceButton, pf::ScriptBehaviour>("CharacterStanceButton")
        .Method("Select", &CharacterStanceButton::Select)
        .Method("Cancel", &CharacterStanceButton::Cancel);
    CheckHackStatus::Register();

}
