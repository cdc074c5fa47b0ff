/*
 * Reads the wrapped object's reference afresh on every call, so each method copes with an object
 * destroyed since the last one.
 */
#include "core/app/ZuScriptObject.h"

#include "platform/lib/Exceptions.h"

namespace Duskwarden::Interface {

ZuScriptObject::ZuScriptObject(pf::SceneObject* root) : sceneObject_(root) {
    // Tests the bound reference, not the raw pointer, so null and destroyed objects fail alike.
    if (!sceneObject_) throw pf::NullReferenceException("[ZuScriptObject] the scene object is missing");
}

pf::Transform* ZuScriptObject::transform() const {
    pf::SceneObject* object = sceneObject_.Get();
    return object ? object->transform() : nullptr;
}

bool ZuScriptObject::activeInHierarchy() const {
    pf::SceneObject* object = sceneObject_.Get();
    return object && object->ActiveInHierarchy();
}

void ZuScriptObject::SetActive(bool value) {
    if (pf::SceneObject* object = sceneObject_.Get()) object->SetActive(value);
}

} // namespace Duskwarden::Interface
