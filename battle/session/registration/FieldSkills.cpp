// What the battle facade's field skills and their item choices reach in the
// session: the skill casting bar and the HUD's island map; and the skill
// contexts' requests, which go to the facade.
#include <functional>
#include <string>
#include <utility>

#include "battle/facade/IngameActionHooks.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/CharacterSkillContext.h"
#include "data/model/FieldCharacter.h"

void RegisterFieldSkills() {
    using namespace Duskwarden::Model;
    auto& actions = dw::IngameActionHooks::Get();

    // --- The skill casting bar and the HUD ---
    actions.uiManagerShowCastingUI = [](int skillId, float castingTime, const std::string& icon,
                                        const std::string& name, std::function<void()> onEnd, bool isActiveDelayCall) {
        if (IngameUIManager* manager = IngameUIManager::Instance())
            manager->ShowCastingUI(skillId, castingTime, icon, name, std::move(onEnd), isActiveDelayCall);
    };
    actions.hudViewMap = [] {
        if (Ingame_Basic* hud = Ingame_Basic::inst()) hud->ViewMap();
    };

    // --- What the session asks of the facade ---
    dw::CharacterSkillServices::Get().finishSkillDuration =
        [](int skillId, std::function<void(const SkillStatus*)> callback) {
            if (Ingame_Socket* facade = Ingame_Socket::instance()) facade->FinishSkillDuration(skillId, std::move(callback));
        };
}
