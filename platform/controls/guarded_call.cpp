/*
 * Runs a callback and passes whatever it throws to one program-wide handler, which writes to
 * stderr until another is set.
 */
#include <letrix/controls/guarded_call.h>

#include <iostream>

namespace {
void WriteToStderr(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  } catch (...) {
    std::cerr << "unknown exception\n";
  }
}

ExceptionHandler& Handler() {
  static ExceptionHandler handler = WriteToStderr;
  return handler;
}
}  // namespace

// An empty function brings back the stderr writer, so GuardedCall has a handler to call.
void SetExceptionHandler(ExceptionHandler handler) { Handler() = handler ? std::move(handler) : WriteToStderr; }

void GuardedCall(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    Handler()(std::current_exception());
  }
}
