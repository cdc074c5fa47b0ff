#pragma once
// The battle screen's key layer as the state machine drives it: a key
// controller for every state that has one, the battle cursor and the key
// hints, built once the battle's panels exist.
class Ingame_StateMachine;

void BuildKeyLayer(Ingame_StateMachine& machine);
