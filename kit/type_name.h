#pragma once
// Readable type names from typeid, computed once per type: state keys and singleton object names
// are looked up on hot paths and must not allocate each time.
#include <string>
#include <string_view>
#include <typeinfo>

namespace KeltoExtension {

// The demangled, fully qualified name ("KeltoExtension::KeltoEManager").
std::string Demangle(const char* mangled);
// The name without its namespaces and enclosing classes ("KeltoEManager"); template arguments
// are kept as written.
std::string_view UnqualifiedName(std::string_view fullName);

template <class T>
const std::string& FullTypeName() {
  static const std::string name = Demangle(typeid(T).name());
  return name;
}

template <class T>
const std::string& ShortTypeName() {
  static const std::string name(UnqualifiedName(FullTypeName<T>()));
  return name;
}

}  // namespace KeltoExtension
