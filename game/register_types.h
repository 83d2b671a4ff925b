#pragma once

// Registers every component and data type the content may name: the engine's, the kit's, the
// screens', the services' and the game's.
void RegisterAllTypes();
