#pragma once
#include <string>
#include <utility>
#include <variant>

namespace API::LogEvent {

struct Parameter {  // value is text, or a double for ad revenue
  Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
  std::string name;
  std::variant<std::string, double> value;
};

}  // namespace API::LogEvent
