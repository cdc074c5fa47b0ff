#pragma once
// Registers the rig components with pf::TypeRegistry; call once at start-up
// (again is harmless).
namespace pf::rig {
void RegisterRigTypes();
}
