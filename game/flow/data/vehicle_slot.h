#pragma once
// Which attachment points of the character model receive the vehicle model.
enum class VehicleSlot { Normal = 0, Foot = 1, Jetpack = 2, HoverBike = 3 };
