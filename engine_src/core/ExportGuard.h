#pragma once
// What every export does with an exception: a host must never be ended by a
// bad file or a bad call. The text is printed with a line end and the export
// answers with its failure value.
#include <exception>
#include <iostream>

namespace QX {

template <class Result, class Step>
Result GuardExport(const char* exportName, Result failure, Step&& step) {
  try {
    return step();
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "Unknown exception thrown in " << exportName << std::endl;
  }
  return failure;
}

template <class Step>
void GuardExport(const char* exportName, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
  } catch (...) {
    std::cerr << "Unknown exception thrown in " << exportName << std::endl;
  }
}

}  // namespace QX
