/*
 * Setting a tab up stores its callback, sound and marker and puts it in the list of its group, and
 * a click reads that list back to switch the markers before it runs the callback. The lists live
 * in one function-local table, so the static selection methods reach the same tabs without any
 * instance. Showing and hiding an object re-runs the registration, which therefore has to tolerate
 * repeats. Code that switches markers walks a copy of the list, because SetActive can re-enter
 * Register or Unregister.
 */
#include "ui/widgets/ZuUITabButton.h"

#include <algorithm>
#include <utility>

#include "core/app/EngineReset.h"
#include "core/app/ObjectSearch.h"
#include "core/app/ZuGlobalObject.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/TimeSpan.h"
#include "ui/base/UiSound.h"

std::map<ZuE_TOOGLE_GROUP, ZuUITabButton::TabList>& ZuUITabButton::_dicGroup() {
    static std::map<ZuE_TOOGLE_GROUP, TabList> groups;
    // The static initializer registers the reset hook once, on the first call, however often the
    // table is fetched later.
    static const bool resets = (dw::OnEngineReset([] { groups.clear(); }), true);
    (void)resets;
    return groups;
}

void ZuUITabButton::ResetForTests() { _dicGroup().clear(); }

// Looks up with find rather than operator[], so asking about an unused group adds no entry. The
// result refers to the live list: copy it before doing anything that may show or hide a tab.
const ZuUITabButton::TabList& ZuUITabButton::GroupTabs(ZuE_TOOGLE_GROUP type) {
    static const TabList none;
    auto& groups = _dicGroup();
    auto it = groups.find(type);
    return it == groups.end() ? none : it->second;
}

pf::SceneObject* ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP type, pf::SceneObject* go, std::string_view objectName,
                                           Callback onClick, ZuE_SOUND_FX_TYPE soundType) {
    if (!go) return nullptr;
    pf::SceneObject* target = ObjectSearch::FindChildObject(go->transform(), objectName);
    if (!target) {
        ZuLogger::LogError("Not found child in " + go->Name() + " : " + std::string(objectName));
        return nullptr;
    }
    auto* tab = target->GetComponent<ZuUITabButton>();
    if (!tab) tab = target->AddComponent<ZuUITabButton>();
    return EventClick(type, tab, std::move(onClick), soundType);
}

pf::SceneObject* ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP type, ZuUITabButton* uiButton, Callback onClick,
                                           ZuE_SOUND_FX_TYPE soundType) {
    if (!uiButton) return nullptr;
    return uiButton->EventClick(type, std::move(onClick), soundType);
}

pf::SceneObject* ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP type, Callback onClick, ZuE_SOUND_FX_TYPE soundType) {
    SetTabButtonUI(type, std::move(onClick), soundType);
    return gameObject();
}

void ZuUITabButton::SetTabButtonUI(ZuE_TOOGLE_GROUP groupType, Callback onClick, ZuE_SOUND_FX_TYPE sound) {
    _onClick = std::move(onClick);
    // A tab moved to another group leaves the old one, so it is never in two.
    if (groupType != _groupType) Unregister();
    // Assigned only after Unregister, which finds the old list through this field; Register below
    // then uses the new value.
    _groupType = groupType;
    _sound = sound;
    _selectUI = ZuObjectFinder::FindChild(transform(), "Selected");
    Register();
}

// Runs from both setup and OnEnable, so it checks for the tab before adding it. Before setup the
// group is None and enabling the object registers nothing.
void ZuUITabButton::Register() {
    if (_groupType == ZuE_TOOGLE_GROUP::None) return;
    TabList& list = _dicGroup()[_groupType];
    // Handles of destroyed tabs go when the list changes.
    std::erase_if(list, [](const pf::Ref<ZuUITabButton>& t) { return !t; });
    if (std::none_of(list.begin(), list.end(), [this](const pf::Ref<ZuUITabButton>& t) { return t.Get() == this; }))
        list.emplace_back(this);
}

void ZuUITabButton::Unregister() {
    if (_groupType == ZuE_TOOGLE_GROUP::None) return;
    auto& groups = _dicGroup();
    auto it = groups.find(_groupType);
    if (it == groups.end()) return;
    std::erase_if(it->second, [this](const pf::Ref<ZuUITabButton>& t) { return !t || t.Raw() == this; });
}

void ZuUITabButton::OnEnable() { Register(); }
void ZuUITabButton::OnDisable() { Unregister(); }

void ZuUITabButton::OnClick() {
    if (!_onClick) return;
    const pf::DateTime now = pf::DateTime::Now();
    // With the default 0.5 s, a click 0.3 s after the accepted one is dropped, and one at exactly
    // 0.5 s passes. A dropped click leaves _time alone, so repeated tapping does not extend the
    // wait.
    if (now >= _time && (now - _time).TotalSeconds() < _delayTime) return;
    _time = now;
    dw::PlayUiSound(_sound);
    // A tab in group None gets an empty list below, so its click switches no marker but still runs
    // the callback.
    const std::string name = gameObject()->Name(); // a copy: showing a marker runs other code
    // A copy: a marker change may hide a tab, which changes the list.
    const TabList tabs = GroupTabs(_groupType);
    for (const pf::Ref<ZuUITabButton>& tab : tabs) {
        if (!tab || !tab->_selectUI) continue;
        tab->_selectUI->SetActive(tab->gameObject()->Name() == name);
    }
    // A copy: the callback may set the tab up again.
    Callback callback = _onClick;
    callback();
}

ZuUITabButton* ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP type, std::string_view targetTab) {
    ZuUITabButton* selected = nullptr;
    const TabList tabs = GroupTabs(type);
    for (const pf::Ref<ZuUITabButton>& tab : tabs) {
        // Skipped before the name is compared, so a matching tab that has no marker is not
        // returned.
        if (!tab || !tab->_selectUI) continue;
        tab->_selectUI->SetActive(false);
        if (tab->gameObject()->Name() == targetTab) {
            tab->_selectUI->SetActive(true);
            selected = tab.Get();
        }
    }
    return selected;
}

void ZuUITabButton::ActiveTabButtonUINow(ZuE_TOOGLE_GROUP type, std::string targetTab) {
    ZuGlobalObject::EnsureHost()->StartRoutine(DelayActiveTabButtonUI(type, std::move(targetTab)),
                                               "DelayActiveTabButtonUI");
}

// Takes the name by value because the coroutine outlives the call that started it. The group is
// read after the wait, so tabs that joined in the meantime are included.
pf::Routine ZuUITabButton::DelayActiveTabButtonUI(ZuE_TOOGLE_GROUP type, std::string targetTab) {
    co_await pf::NextFrame{};
    ActiveTabButtonUI(type, targetTab);
}

// Tabs keep their own group and marker state, so a visible one stays unlisted until it is set up
// or enabled again.
void ZuUITabButton::ClearTab(ZuE_TOOGLE_GROUP type) {
    auto& groups = _dicGroup();
    auto it = groups.find(type);
    if (it != groups.end()) it->second.clear();
}
