/*
 * Tells the two kinds of vehicle apart, with their numbers fixed explicitly.
 */
#pragma once
enum class VehicleType { Foot = 0, Jetpack = 1 };
