"""What the demo's client area must show, made from the stored pictures: the
blue background, each picture at its stored place and the banner wherever
the banner rule has put it; and how a screenshot is compared with it."""

import os
import subprocess

from PIL import Image, ImageChops

CLIENT = (427, 397)
BLUE = (0, 0, 255)
AQUA = (0, 255, 255)
# Stored order, places and sizes of the pictures.
PICTURES = [("Letrix1", -1027, 0), ("Letrix3", 16, 152), ("Letrix4", 88, 92), ("Letrix7", 124, 172),
            ("Letrix8", 236, 100), ("Letrix9", 340, 64), ("Letrix6", 164, 128), ("Letrix5", 176, 64),
            ("Letrix2", 28, 64)]
BANNER_CYCLE = [427 - 10 * k for k in range(140)]
# The height of "0" in the window's font when it was designed.
DESIGNED_TEXT_HEIGHT = 13


def mul_div(number, numerator, denominator):
    """Rounded to the nearest, halves away from zero, as the platform does."""
    product = number * numerator
    magnitude = (abs(product) + denominator // 2) // denominator
    return -magnitude if product < 0 else magnitude


def extract_pictures(design_tool, description, folder):
    subprocess.run([design_tool, "extract", description, "-o", folder], check=True, capture_output=True)
    return {name: Image.open(os.path.join(folder, f"{name}.png")).convert("RGB") for name, _, _ in PICTURES}


class ClientPicture:
    """measured: the height of "0" on the screen, which scales every place
    and the client area but no picture; client: the client area's size in
    device pixels, when the screen's ratio rounds it up."""

    def __init__(self, pictures, measured=DESIGNED_TEXT_HEIGHT, client=None):
        self.pictures = pictures
        scale = lambda v: mul_div(v, measured, DESIGNED_TEXT_HEIGHT)
        self.places = [(name, scale(left), scale(top)) for name, left, top in PICTURES]
        width = scale(CLIENT[0])
        self.size = client or (width, scale(CLIENT[1]))
        self.cycle = [width - 10 * k for k in range((width + 959 + 9) // 10 + 1)]
        self.band_height = scale(60)

    def expected(self, banner_left):
        image = Image.new("RGB", self.size, BLUE)
        for name, left, top in self.places:
            image.paste(self.pictures[name], (banner_left if name == "Letrix1" else left, top))
        return image

    def banner_left(self, client):
        """The banner's place in the shot: the one place of its cycle, or the
        stored one, that explains the band above the other pictures."""
        band = (0, 0, self.size[0], self.band_height)
        matches = [left for left in [self.places[0][1]] + self.cycle
                   if ImageChops.difference(self.expected(left).crop(band), client.crop(band)).getbbox() is None]
        assert len(matches) >= 1, "the top band matches no place of the banner"
        return matches[0] if len(matches) == 1 else matches

    def differences(self, client, banner_left, upto_row=None):
        area = (0, 0, self.size[0], upto_row or self.size[1])
        diff = ImageChops.difference(self.expected(banner_left).crop(area), client.crop(area))
        return diff.getbbox()
