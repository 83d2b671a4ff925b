#pragma once

namespace engine {

// Registers the animator, its assets, the IK providers and their enums with the content registry.
void RegisterAnimTypes();

}  // namespace engine
