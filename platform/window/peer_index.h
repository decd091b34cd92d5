#pragma once
// The window layer's own peers by the model object each shows, so that it
// reaches its widgets and screen images from the model without casting the
// model's peer back down. A peer holds its entry for as long as it lives.
#include <unordered_map>

template <class Model, class Peer>
class PeerIndex {
 public:
  PeerIndex(const Model& model, Peer& peer) : FModel(model) { Entries()[&model] = &peer; }
  ~PeerIndex() { Entries().erase(&FModel); }
  PeerIndex(const PeerIndex&) = delete;
  PeerIndex& operator=(const PeerIndex&) = delete;

  // The peer that shows model, or null.
  static Peer* Of(const Model& model) {
    const auto it = Entries().find(&model);
    return it == Entries().end() ? nullptr : it->second;
  }

 private:
  // Never destroyed: a peer may outlive the statics made after the
  // application object, which is made before main.
  static std::unordered_map<const Model*, Peer*>& Entries() {
    static auto* entries = new std::unordered_map<const Model*, Peer*>;
    return *entries;
  }
  const Model& FModel;
};
