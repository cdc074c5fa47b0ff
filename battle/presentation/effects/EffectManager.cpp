#include "battle/presentation/effects/EffectManager.h"

#include <exception>
#include <string>

#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/presentation/alerts/RestrictionAlertControl.h"
#include "battle/session/state/Ingame.h"
#include "core/Hooks.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"

namespace {

const pf::Template* LoadTemplate(const std::string& name) {
    const auto& load = dw::CoreHooks::Get().loadTemplateAsset;
    return load && !name.empty() ? load(name) : nullptr;
}

} // namespace

void EffectManager::_OnCreate() {
    SetOption(Options::Static);
    pf::SceneObject* found = ZuObjectFinder::FindChild(gameObject(), "FindItem");
    FindItem = pf::Ref<FindItemEffect>(found ? found->GetComponent<FindItemEffect>() : nullptr);
    CreateLantern();
    CreateRestrictionAlert();
}

void EffectManager::CreateLantern() {
    std::string name;
    if (Ingame* session = Ingame::inst(); session && session->player) name = session->player->lanternName();
    const pf::Template* source = LoadTemplate(name);
    if (!source) source = LoadTemplate(BasicLantern);
    if (!source) {
        ZuLogger::LogWarning("[EffectManager] no lantern template: the search shows no lantern");
        return;
    }
    pf::SceneObject* made = nullptr;
    try {
        made = pf::Instantiate(source, transform());
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[EffectManager] the lantern template does not build: ") + e.what());
        return;
    }
    auto* control = made ? made->GetComponent<LanternFX_PlayControl>() : nullptr;
    if (!control) {
        ZuLogger::LogError("[EffectManager] the lantern template has no LanternFX_PlayControl");
        if (made) pf::Destroy(made);
        return;
    }
    lantern = pf::Ref<LanternFX_PlayControl>(control);
    control->Stop();
}

void EffectManager::PlayLantern(float lanternTimeScale) {
    if (LanternFX_PlayControl* live = lantern.Get()) live->Play(lanternTimeScale);
}

void EffectManager::StopLantern() {
    if (LanternFX_PlayControl* live = lantern.Get()) live->Stop();
}

void EffectManager::OnStartFindItem(Duskwarden::Model::ItemGrade grade) {
    if (FindItemEffect* live = FindItem.Get()) live->PlayFindItemEffect(grade);
}

void EffectManager::CreateRestrictionAlert() {
    const auto* source = pf::Resources::Load<pf::Template>(RestrictionAlertTemplate);
    if (!source) return;
    pf::SceneObject* made = pf::BuildTemplate(source, gameObject());
    restrictionAlert = pf::Ref<RestrictionAlertControl>(made->GetComponentInChildren<RestrictionAlertControl>(true));
    siren = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(made, "Siren"));
    if (pf::SceneObject* live = siren.Get()) live->SetActive(false);
}

void EffectManager::SetRestrictionAlert(bool isOn, bool isReservedForeverRestriction) {
    if (RestrictionAlertControl* banner = restrictionAlert.Get()) {
        if (isOn)
            banner->begin(isReservedForeverRestriction);
        else
            banner->end();
    }
    if (pf::SceneObject* live = siren.Get()) live->SetActive(isOn);
}
