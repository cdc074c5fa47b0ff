#pragma once
// The operating system and the edition of this build, as the session record
// reports them to the server. Values are the server's.
#include <cstdint>

#include "platform/lib/EnumTable.h"

namespace Duskwarden::Model {

PF_ENUM(BuildPlatform, std::int32_t, (CORVAN_TESSEL, 0), (OMBREL, 1), (PANDREL, 2), (Mobtech, 3));
PF_ENUM(OsType, std::int32_t, (NONE, 0), (ANDROID, 1), (IOS, 2), (WINDOWS64, 3), (WINDOWS_DMM, 4), (ETC, 99));

} // namespace Duskwarden::Model

struct OsTypeHelper {
    // This build runs on Android.
    static Duskwarden::Model::OsType GetOsType() { return Duskwarden::Model::OsType::ANDROID; }
};

struct ZuBuildPlatformExtension {
    // This build is the Mobtech edition.
    static Duskwarden::Model::BuildPlatform GetBuildPlatform() { return Duskwarden::Model::BuildPlatform::Mobtech; }
};
