/*
 * Ties name strings to the input components and the AxisOptions enum in the content registry.
 */
#include "game/player/input/input_types.h"

#include "engine/content/type_registry.h"
#include "game/player/input/control_position_joy_stick.h"
#include "game/player/input/custom_dynamic_joystick.h"
#include "game/player/input/input_button_z.h"
#include "game/player/input/input_manager_z.h"
#include "game/player/input/joystick.h"
#include "game/player/input/jump_ui_z.h"
#include "game/player/input/ui_touch_panel_z.h"
#include "game/player/input/vehicle_button_z.h"

void RegisterPlayerInputTypes() {
  using engine::TypeRegistry;
  // The numbers follow the enum's declaration order, so reordering AxisOptions without changing
  // this table would give a name the wrong value.
  TypeRegistry::RegisterEnum<AxisOptions>("AxisOptions",
                                          {{"Both", 0}, {"Horizontal", 1}, {"Vertical", 2}});
  TypeRegistry::RegisterComponent<InputManagerZ>("InputManagerZ");
  TypeRegistry::RegisterComponent<InputButtonZ>("InputButtonZ");
  // The base Joystick gets no entry of its own here; FixedJoystick adds nothing to it but its
  // Reflect, and so serves as the plain stick.
  TypeRegistry::RegisterComponent<FixedJoystick>("FixedJoystick");
  TypeRegistry::RegisterComponent<CustomDynamicJoystick>("CustomDynamicJoystick");
  TypeRegistry::RegisterComponent<ControlPositionJoyStick>("ControlPositionJoyStick");
  TypeRegistry::RegisterComponent<UITouchPanelZ>("UITouchPanelZ");
  TypeRegistry::RegisterComponent<JumpUIZ>("JumpUIZ");
  TypeRegistry::RegisterComponent<VehicleButtonZ>("VehicleButtonZ");
}
