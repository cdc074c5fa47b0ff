/*
 * Registers the action log, notice log, chat and emoji types under their class names, then the
 * chat panel with its template.
 */
#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include "battle/panels/ActionLogUI.h"
#include "battle/panels/ChattingManager.h"
#include "battle/panels/Ingame_Emoji.h"
#include "data/model/MatchSideRecords.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

void RegisterChat() {
    pf::TypeRegistry::Register<ActionLogObject>("ActionLogObject");
    pf::TypeRegistry::Register<ActionLogUI>("ActionLogUI");
    pf::TypeRegistry::Register<ActionNoticeLogUI>("ActionNoticeLogUI");
    pf::TypeRegistry::Register<ChatLog>("ChatLog");
    pf::TypeRegistry::Register<EmojiProperty>("EmojiProperty");
    pf::TypeRegistry::Register<Ingame_Emoji>("Ingame_Emoji");
    RegisterIngamePanel<ChattingManager>("ChattingManager");
    // The template name is the class name with "UI/" in front, so a rename of the panel touches
    // this string as well as the one above.
    pf::RegisterTemplate("UI/ChattingManager", &ChattingManager::BuildTemplate, pf::TemplateRoot::UI);
}
