/*
 * Turns a setting's name into its store key text.
 */
#include "core/config/ZuMD5.h"

#include "platform/lib/Digest.h"

std::string ZuMD5::EncodeMD5(std::string_view strValue) { return pf::Digest::Md5Decimal(strValue); }
