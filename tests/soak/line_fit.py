"""The least-squares slope of a series of (x, y) points."""


def slope(points):
    n = len(points)
    if n < 2:
        raise ValueError("a slope needs at least two points")
    mean_x = sum(x for x, _ in points) / n
    mean_y = sum(y for _, y in points) / n
    spread = sum((x - mean_x) ** 2 for x, _ in points)
    return sum((x - mean_x) * (y - mean_y) for x, y in points) / spread
