#pragma once
// What the text reader and writer agree on beyond the plain syntax: which
// words are reserved, what a bare name may look like, and the tag names of
// the annotation that keeps a value's exact tag (see text_writer.cpp).
#include <optional>
#include <string_view>

#include <letrix/core/value_tree.h>

namespace stream {

bool SameText(std::string_view a, std::string_view b);  // ASCII, ignoring case
// Letters, digits and '_', not starting with a digit; dotted parts allowed.
bool IsPlainIdentifier(std::string_view text);
// True, False, nil, Null: bare words that read as values, not identifiers.
bool IsValueWord(std::string_view text);
// object, inherited, inline, end, item: bare words that shape the text.
bool IsKeyword(std::string_view text);

// "Int32", "UTF8String", ... for the tags that have an annotation.
std::optional<std::string_view> AnnotationName(Tag tag);
std::optional<Tag> AnnotatedTag(std::string_view name);

}  // namespace stream
