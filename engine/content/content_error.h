#pragma once
// A content file that cannot be used. The message is one line: "<file>: <JSON pointer>: <what
// was expected>" (the pointer is left out when the whole file is at fault).
#include <string>

#include "engine/core/error.h"

namespace engine {

class ContentError : public FatalError {
 public:
  ContentError(std::string file, std::string pointer, std::string detail);

  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& detail() const { return detail_; }

 private:
  std::string file_;
  std::string pointer_;
  std::string detail_;
};

}  // namespace engine
