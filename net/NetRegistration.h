#pragma once
// The network layer's part of start-up: the reply-header check on every HTTP
// reply, and the core's hooks it implements (the server-time refresh when
// the application loses focus, the customer-service address).
void RegisterNet();
