#pragma once
// Lining up and spreading several controls, the first of them being the
// one the others follow; places in 64 bits, kept in the stored 32-bit range.
#include <vector>

#include <QPoint>

namespace designer {

enum class Arrangement { Lefts, Centres, Rights, Tops, Middles, Bottoms, SpreadAcross, SpreadDown };

struct Box {
  int left, top, width, height;
};

// How many boxes an arrangement needs: two to line up, three to spread.
size_t BoxesNeeded(Arrangement how);
// The new top-left corner of each box, in the order given. Lining up moves
// every box to the first one's edge or centre; spreading keeps the outermost
// two and leaves equal gaps between all of them.
std::vector<QPoint> Arranged(const std::vector<Box>& boxes, Arrangement how);

}  // namespace designer
