/*
 * Walks a tree depth first, closing each entry after its children.
 */
#include <letrix/streaming/codecs.h>

namespace stream {

void SendEntries(const ObjectNode& root, EntrySink& sink) {
  sink.Begin(root);
  for (const ObjectNode& child : root.children) SendEntries(child, sink);
  sink.End();
}

}  // namespace stream
