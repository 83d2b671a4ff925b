#pragma once

namespace KeltoExtension {

// Registers the kit's components and enums with the content registry, so scenes can name them.
void RegisterKitTypes();

}  // namespace KeltoExtension
