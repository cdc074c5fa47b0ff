#pragma once
// The expedition exploration's part of start-up: the search, the scene's
// screen root and services, and the slots of the session's hooks it fills.
void RegisterExpeditionExplore();
