#pragma once

namespace API {

// Registers the services' components and data types with the engine's type registry.
void RegisterServiceTypes();

}  // namespace API
