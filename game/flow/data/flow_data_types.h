#pragma once
// Registers every record and enum of the game's data under its class name.
void RegisterFlowDataTypes();
