/*
 * Produces readable type names and the message of a failed variant cast.
 */
#include "reflection/Variant.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace rtti {

std::string DemangledName(const char* typeidName) {
  int status = 0;
  // The demangler returns a malloc buffer, so it is released with free, not delete. A non-zero
  // status falls back to the name as given.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeidName, nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(typeidName);
}

InvalidVariantCastException::InvalidVariantCastException(const char* requestedTypeName, const char* heldTypeName) {
  std::ostringstream text;
  text << "Error: Invalid variant cast: type casting from is \"" << DemangledName(requestedTypeName)
       << " and to is \" " << DemangledName(heldTypeName)
       << "\"\n";
  message = text.str();
}

}  // namespace rtti
