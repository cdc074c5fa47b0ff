/*
 * Chains two service set-ups through callbacks that only raise _isInitDone; LateUpdate sees the
 * flag and ends the step. Bind is static and finds or creates a named plug-in object.
 */
#include "startup/ZuUIS_Step_InitalizePlugin.h"

#include "core/log/ZuFirebase.h"
#include "core/log/ZuLogger.h"
#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

void ZuUIS_Step_InitalizePlugin::Bind(const std::string& objectName,
                                      const std::function<void(bool, pf::SceneObject*)>& callback) {
    if (pf::SceneObject* found = pf::SceneObject::Find(objectName)) {
        if (callback) callback(true, found);
        return;
    }
    pf::SceneObject* copy = nullptr;
    if (const pf::Template* source = pf::Resources::Load<pf::Template>("PluginObject/" + objectName)) {
        copy = pf::Instantiate(source);
        // The name lets a later Bind find this copy instead of making a second one.
        if (copy) copy->SetName(objectName);
    } else {
        ZuLogger::LogError("[ZuUIS_Step_InitalizePlugin.Bind] no template PluginObject/" + objectName);
    }
    if (callback) callback(false, copy);
}

void ZuUIS_Step_InitalizePlugin::_Execute() {
    SetStateUI("Doing initalize plugin.");
    Bind("SwearWordManager");
    // Cleared before Init, since a service that reports at once sets it inside this call; cleared
    // afterwards, that report would be lost and the step would not end.
    _isInitDone = false;
    pf::Ref<ZuUIS_Step_InitalizePlugin> self(this);
    ZuFirebase::Instance()->Init([self] {
        ZuFacebook::Instance().Init([self] {
            if (auto* step = self.Get()) step->_isInitDone = true;
        });
    });
}

void ZuUIS_Step_InitalizePlugin::LateUpdate() {
    // End hides the step's object, so this runs once per execution.
    if (_isInitDone) End();
}
