/*
 * Describes a vehicle as plain data: its model, where that model is attached, its price and how
 * long it stays equipped.
 */
#pragma once
#include <cstdint>

#include "engine/content/template_ref.h"
#include "game/flow/data/base_data.h"
#include "game/flow/data/vehicle_slot.h"
#include "game/flow/data/vehicle_type.h"

class VehicleDataZ : public BaseData {
 public:
  // Type and Slot are separate enums: Foot is 0 as a type but 1 as a slot, so their numbers must
  // not be mixed.
  VehicleType Type = VehicleType::Foot;
  VehicleSlot Slot = VehicleSlot::Normal;
  engine::TemplateRef Model;  // pooled object
  bool AlwayTurnOn = false;
  bool IsFly = false;
  int32_t Price = 0;
  int32_t TimeUse = 0;  // seconds equipped

  // The quoted names, including the spelling "AlwayTurnOn", are the ones the reflector knows the
  // fields by.
  static void Reflect(engine::Reflector<VehicleDataZ>& r) {
    r.Base<BaseData>()
        .Field("Type", &VehicleDataZ::Type)
        .Field("Slot", &VehicleDataZ::Slot)
        .Field("Model", &VehicleDataZ::Model)
        .Field("AlwayTurnOn", &VehicleDataZ::AlwayTurnOn)
        .Field("IsFly", &VehicleDataZ::IsFly)
        .Field("Price", &VehicleDataZ::Price)
        .Field("TimeUse", &VehicleDataZ::TimeUse);
  }
};
