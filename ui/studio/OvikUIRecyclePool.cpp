/*
 * Lends out small UI objects by class and takes them back for reuse. The first pool to awake
 * becomes the shared one, and its Init turns the recyclable objects below it into prototypes.
 * GetUI prefers a parked object and copies the prototype when none is left; ReturnUI switches an
 * object off and parks it. Both maps are keyed by the object's runtime type, so a derived class
 * needs its own prototype and gets its own stack.
 */
#include "ui/studio/OvikUIRecyclePool.h"

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/Widget.h"

namespace {

// Falls back to the language's own type name, whose spelling depends on the compiler, so the
// result suits log text only.
std::string ClassName(const std::type_info& type) {
    if (const pf::TypeInfo* info = pf::TypeRegistry::Find(type)) return info->Name();
    return type.name();
}

// Scale and position are written after the reparenting because they are relative to the new
// parent.
void Place(pf::SceneObject* object, pf::Transform* parent) {
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalScale(pf::Vector3::one);
    object->transform()->SetLocalPosition(pf::Vector3::zero);
}

} // namespace

// --- OvikUIRecycle ---

void OvikUIRecycle::Return() {
    if (curState != State::Work) return;
    // instance() may build a new pool here; that pool has no stack for the class yet, so ReturnUI
    // leaves the object alone.
    if (OvikUIRecyclePool* pool = OvikUIRecyclePool::instance()) pool->ReturnUI(this);
}

// --- OvikUIRecycle_NewIcon ---

void OvikUIRecycle_NewIcon::Awake() { _widget = pf::Ref<pf::ui::Widget>(gameObject()->GetComponent<pf::ui::Widget>()); }

void OvikUIRecycle_NewIcon::SetLocalPos(float x, float y, float z) {
    transform()->SetLocalPosition(pf::Vector3(x, y, z));
}

void OvikUIRecycle_NewIcon::SetWidgetDepth(const pf::ui::Widget* parentWidget) {
    // Without a widget on either side the depth stays as it was; a parent at depth 5 gives 6.
    if (!_widget || !parentWidget) return;
    _widget->SetDepth(parentWidget->Depth() + 1);
}

// --- OvikUIRecyclePool ---

pf::Ref<OvikUIRecyclePool>& OvikUIRecyclePool::Instance() {
    static pf::Ref<OvikUIRecyclePool> current;
    return current;
}

void OvikUIRecyclePool::ResetForTests() { Instance() = {}; }

OvikUIRecyclePool* OvikUIRecyclePool::instance() {
    if (Instance()) return Instance().Get();
    const auto* source = pf::Resources::Load<pf::Template>(kTemplatePath);
    if (!source) {
        ZuLogger::LogError(std::string("[OvikUIRecyclePool.instance] no pool template ") + kTemplatePath);
        return nullptr;
    }
    // A scene's screens hang under the UI manager's root object, which
    // carries no kit root of its own: that object is the scene's UI root.
    pf::ui::UiRoot* root = pf::ui::UiRoot::First();
    pf::SceneObject* parent = root ? root->gameObject() : ZuUIManager::Instance().p_goUIRoot();
    if (!parent) ZuLogger::LogError("[OvikUIRecyclePool.instance] no UI root; the pool is built as a scene root");
    pf::SceneObject* copy = pf::BuildTemplate(source, parent);
    if (copy && parent) {
        copy->SetLayer(parent->Layer());
        Place(copy, parent->transform());
    }
    // The result comes from the slot that Awake fills while the copy is built, not from the copy
    // itself, so it is null if no pool registered.
    return Instance().Get();
}

void OvikUIRecyclePool::Awake() {
    // A second pool stops before Init, so its children are neither registered nor deactivated.
    if (Instance()) return;
    Instance() = pf::Ref<OvikUIRecyclePool>(this);
    Init();
}

void OvikUIRecyclePool::OnDestroy() {
    // Only the registered pool clears the slot; destroying a spare one must not detach the pool in
    // use.
    if (Instance().Get() == this) Instance() = {};
}

void OvikUIRecyclePool::Init() {
    for (OvikUIRecycle* recycle : gameObject()->GetComponentsInChildren<OvikUIRecycle>(true)) {
        const std::type_index key(typeid(*recycle));
        if (cache_dic.contains(key)) {
            ZuLogger::LogError("[OvikUIRecyclePool.Init] a second prototype of " + ClassName(typeid(*recycle)) +
                               " (" + recycle->gameObject()->Name() + ") is ignored");
            continue;
        }
        cache_dic[key] = pf::Ref<OvikUIRecycle>(recycle);
        recycle->gameObject()->SetActive(false);
    }
}

OvikUIRecycle* OvikUIRecyclePool::GetUI(const std::type_info& type, pf::Transform* parent) {
    const std::type_index key(type);
    auto prototype = cache_dic.find(key);
    // The second test covers a prototype that was registered but has since been destroyed.
    if (prototype == cache_dic.end() || !prototype->second) {
        ZuLogger::Log(ClassName(type) + " 타입의 오브젝트가 캐싱되어 있지 않아 풀에서 가져올수 없습니다.");
        return nullptr;
    }
    // Creates the stack on the first request for a class, which is what later lets ReturnUI accept
    // its objects.
    std::vector<pf::Ref<OvikUIRecycle>>& stack = pool_dic[key];
    OvikUIRecycle* taken = nullptr;
    // Destroyed entries come back as null and are dropped: with a live A below a dead entry, the
    // first pass discards the dead one and the second takes A.
    while (!taken && !stack.empty()) {
        taken = stack.back().Get();
        stack.pop_back();
    }
    pf::SceneObject* object = nullptr;
    if (taken) {
        object = taken->gameObject();
    } else {
        pf::SceneObject* source = prototype->second->gameObject();
        object = pf::Instantiate(source, gameObject());
        if (!object) return nullptr;
        object->SetName(source->Name());
        // The copy may carry several recyclable components, so the one of exactly the requested
        // class is picked.
        for (OvikUIRecycle* candidate : object->GetComponents<OvikUIRecycle>())
            if (std::type_index(typeid(*candidate)) == key) taken = candidate;
        if (!taken) return nullptr;
    }
    // Needed in both cases, since prototypes and parked objects are inactive.
    object->SetActive(true);
    Place(object, parent);
    taken->SetState(OvikUIRecycle::State::Work);
    return taken;
}

void OvikUIRecyclePool::ReturnUI(OvikUIRecycle* target) {
    if (!target) return;
    auto stack = pool_dic.find(std::type_index(typeid(*target)));
    // Checked before anything is changed, so an object of a class never taken keeps its state,
    // parent and active flag.
    if (stack == pool_dic.end()) return;
    target->SetState(OvikUIRecycle::State::Refresh);
    target->gameObject()->SetActive(false);
    target->transform()->SetParent(transform(), false);
    stack->second.emplace_back(target);
}

void OvikUIRecyclePool::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* mark = pf::CreateChild(root, "NewIcon", pf::TemplateRoot::UI);
    // OvikUIRecycle_NewIcon looks for a widget on its own object in Awake, and this sprite is the
    // one it finds.
    auto* sprite = mark->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(24, 24);
    mark->AddComponent<OvikUIRecycle_NewIcon>();
    root.AddComponent<OvikUIRecyclePool>();
}
