#pragma once
// Registers the rendering components and data assets with the content registry.
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
