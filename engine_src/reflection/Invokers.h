#pragma once
// The signatures of the functions a reflected overload carries.
#include <vector>

namespace rtti {

class variant;

/// Calls a method with boxed arguments: (object, arguments, result slot).
using VariantInvoker = void (*)(void* object, std::vector<variant>* arguments, variant* result);
/// Calls a free or static function with boxed arguments.
using FunctionInvoker = void (*)(std::vector<variant>* arguments, variant* result);
/// A method's typed direct call, stored untyped: a host casts it to
/// void (*)(void* object, R* result, Params...), the result unused for void.
using UnsafeExecutionPointer = void (*)();

}  // namespace rtti
