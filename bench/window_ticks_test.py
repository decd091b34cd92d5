"""Checks window_ticks on made-up rectangles: overlaps counted once, and
rectangles grouped into ticks by the time between them."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from window_ticks import ticks, union_area  # noqa: E402


def main():
    assert union_area([(0, 0, 10, 10)]) == 100
    assert union_area([(0, 0, 10, 10), (0, 0, 10, 10)]) == 100, "the same rectangle twice"
    assert union_area([(0, 0, 10, 10), (5, 0, 10, 10)]) == 150, "overlapping side by side"
    assert union_area([(0, 0, 10, 10), (2, 2, 3, 3)]) == 100, "one inside the other"
    assert union_area([(0, 0, 10, 10), (20, 20, 1, 1)]) == 101, "apart"
    assert union_area([(0, 0, 10, 2), (0, 5, 10, 2), (4, 0, 2, 10)]) == 52, "a crossing"
    # The banner's old and new places, 10 px apart, as two rectangles of one tick.
    banner = ticks([[0.0, 10, 0, 959, 67], [1.5, 0, 0, 959, 67], [200.0, 0, 0, 417, 67]])
    assert [t.area for t in banner] == [969 * 67, 417 * 67], banner
    assert banner[0].bounds == (0, 0, 969, 67), banner
    print("window_ticks: all checks passed")


if __name__ == "__main__":
    main()
