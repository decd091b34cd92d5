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


def extract_pictures(design_tool, description, folder):
    subprocess.run([design_tool, "extract", description, "-o", folder], check=True, capture_output=True)
    return {name: Image.open(os.path.join(folder, f"{name}.png")).convert("RGB") for name, _, _ in PICTURES}


class ClientPicture:
    def __init__(self, pictures):
        self.pictures = pictures

    def expected(self, banner_left):
        image = Image.new("RGB", CLIENT, BLUE)
        for name, left, top in PICTURES:
            image.paste(self.pictures[name], (banner_left if name == "Letrix1" else left, top))
        return image

    def banner_left(self, client):
        """The banner's place in the shot: the one place of its cycle, or the
        stored one, that explains the band above the other pictures."""
        band = (0, 0, CLIENT[0], 60)
        matches = [left for left in [-1027] + BANNER_CYCLE
                   if ImageChops.difference(self.expected(left).crop(band), client.crop(band)).getbbox() is None]
        assert len(matches) >= 1, "the top band matches no place of the banner"
        return matches[0] if len(matches) == 1 else matches

    def differences(self, client, banner_left, upto_row=CLIENT[1]):
        area = (0, 0, CLIENT[0], upto_row)
        diff = ImageChops.difference(self.expected(banner_left).crop(area), client.crop(area))
        return diff.getbbox()
