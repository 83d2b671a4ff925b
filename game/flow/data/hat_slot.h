/*
 * Names a hat's slot, with the same numbers as the content registration.
 */
#pragma once
enum class HatSlot { Hat = 0, Glass = 1 };
