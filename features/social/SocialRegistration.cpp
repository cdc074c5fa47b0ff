#include "features/social/SocialRegistration.h"

void RegisterFeaturesSocial() {}
