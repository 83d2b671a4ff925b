#pragma once

namespace parkour {

// Registers every component and data type the content may name.
void RegisterTypes();

}  // namespace parkour
