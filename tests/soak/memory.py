"""The program's memory over a run, as /proc/PID/status reports it: the
resident size (VmRSS) and its peak so far (VmHWM), in kB."""

from line_fit import slope


def status_kb(pid):
    values = {}
    with open(f"/proc/{pid}/status", encoding="ascii") as f:
        for line in f:
            key, _, value = line.partition(":")
            if key in ("VmRSS", "VmHWM"):
                values[key] = int(value.split()[0])
    return values["VmRSS"], values["VmHWM"]


class MemoryLog:
    def __init__(self, pid):
        self.pid = pid
        self.samples = []  # (seconds since the start, VmRSS, VmHWM)

    def sample(self, elapsed):
        self.samples.append((elapsed, *status_kb(self.pid)))

    def figures(self, warm_up):
        """Start, the first sample after the warm-up, end and peak; the growth
        and the slope (kB per minute) from the warm-up sample on."""
        settled = [s for s in self.samples if s[0] >= warm_up]
        if len(settled) < 2:
            raise ValueError("the run is too short to leave two samples after the warm-up")
        return {
            "start_kb": self.samples[0][1],
            "warm_up_kb": settled[0][1],
            "end_kb": settled[-1][1],
            "peak_kb": settled[-1][2],
            "growth_kb": settled[-1][1] - settled[0][1],
            "highest_after_warm_up_kb": max(s[1] for s in settled),
            "slope_kb_per_min": 60 * slope([(t, rss) for t, rss, _ in settled]),
            "samples": len(self.samples),
        }
