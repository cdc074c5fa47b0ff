#pragma once
// The expedition session's part of start-up. Its caches and skill tables are
// reached by the lobby through slots the application fills.
void RegisterExpeditionSession();
