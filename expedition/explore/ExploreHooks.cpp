/*
 * Returns the one shared hooks object, kept by the engine-reset helper.
 */
#include "expedition/explore/ExploreHooks.h"

#include "core/app/EngineReset.h"

dw::ExploreHooks& dw::ExploreHooks::Get() { return dw::ResetWithEngineInstance<ExploreHooks>(); }
