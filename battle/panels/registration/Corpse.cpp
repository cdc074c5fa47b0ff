#include "battle/panels/registration/BattlePanelsRegistrationParts.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/panels/Ingame_Corpse.h"
#include "battle/session/skills/SearchHooks.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"

namespace {

template <class F>
void WithCorpse(F&& f) {
    if (Ingame_Corpse* corpse = Ingame_Corpse::inst()) f(*corpse);
}

} // namespace

void RegisterCorpse() {
    RegisterIngamePanel<Ingame_Corpse>("Ingame_Corpse");
    pf::TypeRegistry::Register<CorpseInvenItem>("CorpseInvenItem");
    pf::RegisterTemplate("UI/Ingame_Corpse", &Ingame_Corpse::BuildTemplate, pf::TemplateRoot::UI);

    // --- SearchManager: a corpse the search found ---
    auto& search = dw::SearchHooks::Get();
    search.corpseSetupCorpseName = [](const std::string& name, const std::string& killer) {
        WithCorpse([&](Ingame_Corpse& corpse) { corpse.SetupCorpseName(name, killer); });
    };
    search.corpseSetupCorpseNameByMonster = [](const std::string& name, int killerMonsterClass) {
        WithCorpse([&](Ingame_Corpse& corpse) { corpse.SetupCorpseName(name, killerMonsterClass); });
    };
    search.corpseSetupMonsterCorpseName = [](int monsterClass, const std::string& killer) {
        WithCorpse([&](Ingame_Corpse& corpse) { corpse.SetupCorpseName(monsterClass, killer); });
    };
    search.corpseSetupCorpsePlayer = [](int skinType) {
        WithCorpse([&](Ingame_Corpse& corpse) { corpse.SetupCorpsePlayer(skinType); });
    };
    search.corpseSetupCorpseMonster = [](int monsterClass) {
        WithCorpse([&](Ingame_Corpse& corpse) { corpse.SetupCorpseMonster(monsterClass); });
    };
    search.corpseSetupCorpseItems = [](const std::vector<Duskwarden::Model::FieldItem>& items) {
        WithCorpse([&](Ingame_Corpse& corpse) { corpse.SetupCorpseItems(&items); });
    };
    search.corpseOpenPopup = [] {
        WithCorpse([](Ingame_Corpse& corpse) { corpse.openPopup(); });
    };
}
