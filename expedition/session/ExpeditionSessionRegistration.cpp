#include "expedition/session/ExpeditionSessionRegistration.h"

void RegisterExpeditionSession() {}
