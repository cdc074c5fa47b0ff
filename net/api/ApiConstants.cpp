#include "net/api/ApiConstants.h"

LocationType ApiConstants::locatioType = LocationType::GO;
std::string ApiConstants::pandrelUrl;
std::string ApiConstants::AppClientVersion;
