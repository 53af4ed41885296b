#pragma once

#include <exception>

#include "platform/function_ref.h"

namespace plorvex {

// Runs body, and returns false if any exception ended it: one of ours, a fault, or one of another compiler.
// Only our own exceptions run the destructors inside body, so take locks outside it.
bool RunGuarded(FunctionRef<void()> body) noexcept;

// The result of body, or onException if an exception ended it.
template <class Result>
Result Guard(Result onException, const auto& body) noexcept {
  Result result = onException;
  RunGuarded([&] { result = body(); });
  return result;
}

// The result of body. Any exception in it comes out as one of ours, which the destructors around this call do see.
auto ThrowOnFault(const auto& body) {
  decltype(body()) result{};
  if (!RunGuarded([&] { result = body(); })) throw std::exception();
  return result;
}

}  // namespace plorvex
