"""What the banner's positions, each seen at a known moment over a stretch of
time, say about the timer ticks that moved it."""

from dataclasses import dataclass, field

from line_fit import slope

STEP = 10  # pixels per tick
TICK = 0.2  # seconds between ticks
CYCLE = 140  # the banner's places 427 - 10k for k = 0 ... 139
ENTRY = 427  # the client width, where the banner re-enters
JITTER = 0.03  # lateness of a tick and its repaint that still counts as on time, in seconds


def place(left):
    """The banner's place k in its cycle, or None where the top band is empty
    and the place cannot be told (the position is then a list of candidates)."""
    if isinstance(left, list):
        return None
    k, rest = divmod(ENTRY - left, STEP)
    if rest or not 0 <= k < CYCLE:
        raise AssertionError(f"the banner stands at {left}, off its cycle")
    return k


@dataclass
class Ticks:
    seconds: float
    ticks: int
    speed: float  # pixels per second, fitted over the stretch
    intervals: list = field(default_factory=list)  # seconds between single steps
    faults: list = field(default_factory=list)


class Stretch:
    def __init__(self):
        self.seen = []  # (moment, place), only where the place could be told

    def add(self, moment, left):
        k = place(left)
        if k is not None:
            self.seen.append((moment, k))

    def analyse(self):
        if len(self.seen) < 2:
            raise AssertionError("the banner's place could be told in fewer than two shots")
        ticks = 0
        track = [(self.seen[0][0], 0)]
        steps = []  # (moment, uncertainty) of each lone step; None where several fell between two shots
        faults = []
        for (before, k0), (after, k1) in zip(self.seen, self.seen[1:]):
            moved = (k1 - k0) % CYCLE
            ticks += moved
            track.append((after, ticks))
            gap = after - before
            if moved > 1 and (moved - 1) * TICK > gap + JITTER:
                faults.append(f"{moved} steps within {gap * 1000:.0f} ms")
            if moved:
                steps.append(((before + after) / 2, gap / 2) if moved == 1 else None)
        intervals = []
        for a, b in zip(steps, steps[1:]):
            if a and b:
                interval = b[0] - a[0]
                intervals.append(interval)
                if abs(interval - TICK) > a[1] + b[1] + JITTER:
                    faults.append(f"{interval * 1000:.0f} ms between two steps")
        return Ticks(self.seen[-1][0] - self.seen[0][0], ticks, STEP * slope(track), intervals, faults)
