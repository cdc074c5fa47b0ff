#pragma once
// The expedition battle's part of start-up: its receivers and the slots of
// the session's hooks it fills.
void RegisterExpeditionBattle();
