#pragma once
// Colour properties: a colour is stored by its identifier (clBtnFace) when
// it has one, as a number otherwise.
#include <cstdint>
#include <string>

#include <letrix/core/property.h>

namespace propvalue {
// Throws EConvertError naming what was expected.
int32_t ToColor(const stream::Value& v);
stream::Value FromColor(int32_t color);
}  // namespace propvalue

namespace prop {

template <class C, class Get, class Setter>
PropInfo Color(std::string name, Get get, Setter set, Stored stored) {
  return {.name = std::move(name),
          .kind = PropKind::Color,
          .get = [get](const TPersistent& o) { return propvalue::FromColor((Self<C>(o).*get)()); },
          .set = [set](TPersistent& o, const stream::Value& v) { (Self<C>(o).*set)(propvalue::ToColor(v)); },
          .stored = std::move(stored),
          .ordinal = [get](const TPersistent& o) -> int64_t { return (Self<C>(o).*get)(); }};
}

}  // namespace prop
