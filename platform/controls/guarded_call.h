#pragma once
// Every call from the event loop into the program's handlers goes through
// GuardedCall: an exception must not cross Qt's event loop, so it is handed
// to the application's handler, and the loop goes on.
#include <exception>
#include <functional>

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Replaces the handler; the default writes the message to stderr.
void SetExceptionHandler(ExceptionHandler handler);
void GuardedCall(const std::function<void()>& call);
