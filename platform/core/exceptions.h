#pragma once
// The platform's error types. Messages are UTF-8; they are shown to people.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Reading a window description, a stream or a file failed.
class EReadError : public Exception {
  using Exception::Exception;
};
// A stored or loaded picture is not a bitmap we can read.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic() : Exception("Image bitmap incorrecte") {}
  explicit EInvalidGraphic(const std::string& detail) : Exception(detail) {}
};
// The machine cannot hold a bitmap of the requested size.
class EOutOfResources : public Exception {
 public:
  EOutOfResources() : Exception("Plus de ressources système") {}
};
class EInvalidCast : public Exception {
 public:
  EInvalidCast() : Exception("Transtypage de classe incorrect") {}
};
class EClassNotFound : public Exception {
 public:
  explicit EClassNotFound(const std::string& className) : Exception("Classe " + className + " non trouvée") {}
};
class EResNotFound : public Exception {
 public:
  explicit EResNotFound(const std::string& name) : Exception("Ressource " + name + " non trouvée") {}
};
class EConvertError : public Exception {
  using Exception::Exception;
};
class EComponentError : public Exception {
  using Exception::Exception;
};
class EListError : public Exception {
  using Exception::Exception;
};
