/*
 * Registers the rig components under their "Rig." names, each limited to one per object.
 */
#include "platform/rig/RigTypes.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/rig/EyeBlink.h"
#include "platform/rig/LipSync.h"
#include "platform/rig/RigModel.h"
#include "platform/rig/RigParts.h"
#include "platform/rig/SkeletalRig.h"

namespace pf::rig {

void RegisterRigTypes() {
    TypeRegistry::Register<RigModel, Behaviour>("Rig.RigModel").DisallowMultiple();
    // The blink, lip sync and parts components declare a need for RigModel, which is registered
    // ahead of them; SkeletalRig stands apart and declares none.
    TypeRegistry::Register<EyeBlink, Behaviour>("Rig.EyeBlink").Requires<RigModel>().DisallowMultiple();
    TypeRegistry::Register<LipSync, Behaviour>("Rig.LipSync").Requires<RigModel>().DisallowMultiple();
    TypeRegistry::Register<RigParts, Behaviour>("Rig.RigParts").Requires<RigModel>().DisallowMultiple();
    TypeRegistry::Register<SkeletalRig, Behaviour>("Rig.SkeletalRig").DisallowMultiple();
}

} // namespace pf::rig
