/*
 * Turns compiler type names into readable ones and trims them to the last name part.
 */
#include "kit/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace KeltoExtension {

std::string Demangle(const char* mangled) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> out(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string_view UnqualifiedName(std::string_view fullName) {
  // The last "::" outside template brackets and parentheses ("(anonymous namespace)::X").
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < fullName.size(); ++i) {
    const char c = fullName[i];
    if (c == '<' || c == '(') {
      ++depth;
    } else if (c == '>' || c == ')') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < fullName.size() && fullName[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  // "A::B<C::D>" gives "B<C::D>". The view points into the caller's text, which must outlive it.
  return fullName.substr(start);
}

}  // namespace KeltoExtension
