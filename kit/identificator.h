#pragma once
// A unique identifier made on demand: 32 lower-case hex digits, no hyphens.
#include <string>

namespace KeltoExtension {

class Identificator {
 public:
  void ResetID();

  std::string UniqueID;
};

}  // namespace KeltoExtension
