#pragma once
namespace engine {
// The navigation's components and structs, for content.
void RegisterNavTypes();
}  // namespace engine
