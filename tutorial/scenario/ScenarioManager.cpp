/*
 * Runs the scenarios in the loader as parallel lines of jobs. Awake prepares the registry and the
 * context pool, then binds one line per scenario; Update first starts batches on idle lines, then
 * advances the active contexts. Method code run from either pass can add lines or contexts, or
 * reset everything, so both passes go by index and hold their own shared pointer to the entry in
 * hand. Reset drops state without stopping jobs, so ClearContext has to run before it whenever
 * jobs may be active.
 */
#include "tutorial/scenario/ScenarioManager.h"

#include <exception>
#include <utility>

#include "battle/presentation/DoorAnimationManager.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuPlayerInfo.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Exceptions.h"
#include "tutorial/scenario/ScenarioLoader.h"
#include "tutorial/scenario/UITexturePool.h"

namespace Scenario {

ScenarioManager::~ScenarioManager() = default;

void ScenarioManager::Awake() {
    ComponentInstance<ScenarioManager>::Awake();
    // The door is looked up as a sibling, through the parent's child "Ingame_Door"; if the parent
    // or that child is missing, no instance is set.
    if (!DoorAnimationManager::inst())
        if (pf::SceneObject* parent = gameObject()->Parent())
            if (pf::Transform* door = parent->transform()->Find("Ingame_Door"))
                DoorAnimationManager::set_inst(door->gameObject()->GetComponent<DoorAnimationManager>());
    try {
        Init();
    } catch (const std::exception& error) {
        ZuLogger::LogError("[ScenarioManager] Init: " + pf::ExceptionText(error));
    }
    // Has to follow Init, whose Reset would clear the lines bound here. It stands outside the try,
    // so the lines are bound even when Init threw.
    BindScenarios(ScenarioLoader::Instance().GetScenarioData());
}

void ScenarioManager::OnDestroy() {
    ComponentInstance<ScenarioManager>::OnDestroy();
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // A missing player record counts as "not a new user", so the loader is emptied then too.
    if (!player || !player->isNewUser) {
        ScenarioLoader::Instance().Clear();
        return;
    }
    ZuLogger::Debug("[ScenarioManager.]New User");
    player->isNewUser = false;
}

void ScenarioManager::Init() {
    Reset();
    for (int i = 0; i < JOB_CONTEXT_MIN; ++i) contextPool.push_back(std::make_shared<JobContext>(*this));
    AddMethodGroup(ScenarioMethodGroups::kBaseGroup);
}

// Does not call Release on running methods and leaves `managed` alone; both are ClearContext's
// work.
void ScenarioManager::Reset() {
    methodTypes.clear();
    jobLines.clear();
    contextPool.clear();
    switchDic.clear();
}

void ScenarioManager::AddMethodGroup(std::string_view groupName) {
    const std::vector<ScenarioMethodFactory>* group = ScenarioMethodGroups::Find(groupName);
    if (!group) {
        ZuLogger::LogError("[ScenarioManager] no scenario method group " + std::string(groupName));
        return;
    }
    // A copy, so the loop stays valid even if a constructor run by make() adds to the same group.
    const std::vector<ScenarioMethodFactory> classes = *group;
    for (const ScenarioMethodFactory& make : classes) {
        // The object made here serves just to give its id and is destroyed at the end of the
        // statement.
        const std::string id = make()->GetID();
        if (methodTypes.ContainsKey(id))
            throw pf::ArgumentException("An item with the same key has already been added. Key: " + id);
        methodTypes.Set(id, make);
    }
}

std::shared_ptr<ScenarioMethod> ScenarioManager::CreateMethod(std::string_view id) const {
    const ScenarioMethodFactory* make = methodTypes.Find(std::string(id));
    if (!make) throw pf::KeyNotFoundException("Failed to find scenario method " + std::string(id));
    return (*make)();
}

std::optional<std::string> ScenarioManager::GetSwitch(std::string_view key) const {
    if (const std::string* value = switchDic.Find(std::string(key))) return *value;
    return std::nullopt;
}

void ScenarioManager::BindQueue(std::shared_ptr<JobQueue> line) {
    if (line) jobLines.push_back(std::move(line));
}

void ScenarioManager::BindScenarios(const std::vector<std::shared_ptr<ScenarioInfo>>& scenarios) {
    for (const std::shared_ptr<ScenarioInfo>& info : scenarios) {
        if (!info) continue;
        try {
            BindQueue(std::make_shared<JobQueue>(info->data));
        } catch (const std::exception& error) {
            ZuLogger::LogError("[ScenarioManager] the scenario " + info->id + " does not parse: " +
                               pf::ExceptionText(error));
        }
    }
}

void ScenarioManager::Update() {
    // Loading pass: the count is read again after each step, so lines bound
    // by a job started here are visited in this pass.
    for (std::size_t i = 0; i < jobLines.size();) {
        const std::shared_ptr<JobQueue> line = jobLines[i];
        // For elements A, B with block="true" and C, the first visit starts A and B and
        // ActiveCount becomes 2; C waits until both have reported and the count is 0 again.
        if (line->ActiveCount() == 0 && line->Count() > 0) LoadBatch(line);
        // LoadBatch may have changed jobLines, so the index and the identity of the line are
        // checked again before the erase.
        if (i < jobLines.size() && jobLines[i] == line && line->ActiveCount() == 0 && line->Count() == 0 &&
            line->anonymous) {
            jobLines.erase(jobLines.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase moved the next line into slot i; stepping on would skip it for this frame.
            continue;
        }
        ++i;
    }
    // Update pass, over contexts added during it too.
    for (std::size_t i = 0; i < contextPool.size(); ++i) {
        const std::shared_ptr<JobContext> context = contextPool[i];
        if (context->Active()) context->Proc();
    }
}

void ScenarioManager::LoadBatch(const std::shared_ptr<JobQueue>& line) {
    // Ends when the line is empty or a job closes the batch, so it relies on ReadJob taking a node
    // off the line on each call. When ReadJob returns false, the loop goes on with the next
    // element.
    while (line->Count() > 0) {
        const std::shared_ptr<JobContext> context = TakeFreeContext();
        if (context->ReadJob(line) && context->EndsBatch()) return;
    }
}

// Reuses the first idle context and grows the pool by one when all are busy: with five active, the
// next job makes a sixth. The pool does not shrink before the next Reset.
std::shared_ptr<JobContext> ScenarioManager::TakeFreeContext() {
    for (const std::shared_ptr<JobContext>& context : contextPool)
        if (!context->Active()) return context;
    contextPool.push_back(std::make_shared<JobContext>(*this));
    return contextPool.back();
}

void ScenarioManager::ClearContext() {
    for (std::size_t i = 0; i < contextPool.size(); ++i) {
        const std::shared_ptr<JobContext> context = contextPool[i];
        if (context->Active()) context->Release();
    }
    // The list is taken out before anything is destroyed, so an AddManaged call made meanwhile
    // goes into a fresh list and cannot disturb the loop.
    std::vector<pf::Ref<pf::SceneObject>> objects = std::move(managed);
    managed.clear();
    for (pf::Ref<pf::SceneObject>& object : objects)
        if (object) pf::Destroy(object);
}

void ScenarioManager::AddManaged(pf::SceneObject* object) {
    if (object) managed.emplace_back(object);
}

void ScenarioManager::ReloadScenarios(std::vector<std::shared_ptr<ScenarioInfo>> scenarios) {
    StartRoutine(ReloadStep(std::move(scenarios)), "ReloadScenarios");
}

void ScenarioManager::Release() { StartRoutine(ReleaseStep(), "Release"); }

// The scenarios come by value because the routine resumes a frame later, when a caller's list may
// be gone. ClearContext precedes Init so that running methods get their Release before Init drops
// their contexts.
pf::Routine ScenarioManager::ReloadStep(std::vector<std::shared_ptr<ScenarioInfo>> scenarios) {
    co_await pf::NextFrame{};
    if (UITexturePool* pool = UITexturePool::Instance()) pool->ReleaseAllTexture();
    ClearContext();
    Init();
    BindScenarios(scenarios);
}

pf::Routine ScenarioManager::ReleaseStep() {
    co_await pf::NextFrame{};
    ClearContext();
    Reset();
}

pf::Vector2 ScenarioManager::GetTargetPosition(std::string_view targetName, bool /*isLocal*/) const {
    const pf::Transform* target = transform()->Find("ObjectPosition/" + std::string(targetName));
    if (!target) {
        ZuLogger::LogError("[Cursor.GetTargetPosition] target is null");
        return {0.f, 0.f};
    }
    // The position is relative to the marker's parent "ObjectPosition"; z is dropped.
    const pf::Vector3 position = target->LocalPosition();
    return {position.x, position.y};
}

} // namespace Scenario
