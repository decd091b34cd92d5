"""The soak's judges on made-up runs: banner positions from a timer that
keeps time, misses a tick or steps twice, and memory that stays or grows."""

import unittest

from banner_watch import ENTRY, STEP, TICK, Stretch, place
from memory import MemoryLog

EMPTY_BAND = [-1027, 427, -963]  # what the band matcher gives where no banner column shows


def watched(ticks, start_place=5, seconds=5.0, every=0.045):
    """A stretch seen every `every` seconds while the timer fires at `ticks`."""
    stretch = Stretch()
    moment = 0.0
    while moment < seconds:
        k = (start_place + sum(1 for t in ticks if t <= moment)) % 140
        left = ENTRY - STEP * k
        stretch.add(moment, EMPTY_BAND if left in (427, -963) else left)
        moment += every
    return stretch.analyse()


def regular(seconds=5.0, phase=0.07):
    return [phase + TICK * i for i in range(int(seconds / TICK) + 1)]


class BannerTicks(unittest.TestCase):
    def test_a_timer_that_keeps_time_passes(self):
        ticks = watched(regular())
        self.assertEqual(ticks.faults, [])
        self.assertAlmostEqual(ticks.speed, 50, delta=1)
        self.assertEqual(ticks.ticks, 25)

    def test_a_missed_tick_is_a_fault(self):
        ticks = watched([t for i, t in enumerate(regular()) if i != 12])
        self.assertTrue(any("between two steps" in f for f in ticks.faults), ticks.faults)

    def test_two_steps_at_one_tick_are_a_fault(self):
        doubled = regular()
        ticks = watched(sorted(doubled + [doubled[10] + 0.001]))
        self.assertTrue(any("2 steps within" in f for f in ticks.faults), ticks.faults)

    def test_a_banner_that_stands_still_has_no_speed(self):
        self.assertEqual(watched([]).speed, 0)

    def test_the_wrap_across_the_empty_band_counts_every_tick(self):
        ticks = watched(regular(), start_place=130)
        self.assertEqual(ticks.faults, [])
        self.assertAlmostEqual(ticks.speed, 50, delta=1)

    def test_a_position_off_the_cycle_is_refused(self):
        with self.assertRaises(AssertionError):
            place(422)


class Memory(unittest.TestCase):
    def log(self, rss):
        memory = MemoryLog(pid=None)
        memory.samples = [(10 * i, kb, max(rss[:i + 1])) for i, kb in enumerate(rss)]
        return memory.figures(warm_up=60)

    def test_growth_is_counted_from_the_warm_up_sample(self):
        figures = self.log([30000, 32000, 33000, 34000, 34500, 34600, 34600, 34600, 34700])
        self.assertEqual((figures["start_kb"], figures["warm_up_kb"], figures["end_kb"]), (30000, 34600, 34700))
        self.assertEqual(figures["growth_kb"], 100)
        self.assertEqual(figures["peak_kb"], 34700)

    def test_a_steady_leak_shows_in_the_slope(self):
        figures = self.log([34000 + 100 * i for i in range(13)])
        self.assertAlmostEqual(figures["slope_kb_per_min"], 600)


if __name__ == "__main__":
    unittest.main()
