"""bake_art_test.py BAKER: bakes small sheets and looks at what comes out."""
import csv
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = sys.argv.pop(1)


class Baker(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def bake(self, body):
        (self.folder / "sheet.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>')
        return subprocess.run([BAKER, "sheet.svg", "atlas"], cwd=self.folder, capture_output=True, text=True)

    def pixels(self, sprite, level=0):
        """The sprite's pixels as the game reads them at that level of reduction: premultiplied RGBA rows."""
        lengths = [int(sprite[f"length{1 << at}"]) for at in range(4)]
        start = int(sprite["offset"]) + sum(lengths[:level])
        packed = (self.folder / "atlas.sprites").read_bytes()[start:start + lengths[level]]
        raw = subprocess.run(["zstd", "-dcq"], input=packed, capture_output=True, check=True).stdout
        width = -(-int(sprite["width"]) // (1 << level))
        return [[raw[at:at + 4].hex() for at in range(row, row + 4 * width, 4)] for row in range(0, len(raw), 4 * width)]

    def test_each_sprite_is_baked_premultiplied_whole_and_reduced(self):
        self.bake('''<defs><rect id="shape" width="4" height="4" fill="#fff" opacity="0.6"/></defs>
            <symbol id="dot" viewBox="-4 -6 10 11.5"><use href="#shape"/></symbol>
            <symbol id="tile" viewBox="0 0 9 9" data-slice="1 2 3 4"><path d="M-50-50H50V50H-50" fill="red"/></symbol>
            ''').check_returncode()
        dot, tile = csv.DictReader((self.folder / "atlas.csv").read_text().splitlines())
        self.assertEqual([dot[column] for column in ("width", "height", "pivotX", "pivotY")], ["10", "12", "4", "6"])
        self.assertEqual([tile[side] for side in ("left", "top", "right", "bottom")], ["1", "2", "3", "4"])
        self.assertEqual(sorted(path.name for path in self.folder.iterdir()), ["atlas.csv", "atlas.sprites", "sheet.svg"])
        whole = self.pixels(dot)
        self.assertEqual((len(whole), len(whole[0])), (12, 10))
        self.assertEqual([whole[6][x] for x in (0, 3, 4)], ["00000000", "00000000", "99999999"])
        self.assertEqual({pixel for row in self.pixels(tile) for pixel in row}, {"ff0000ff"})
        # At an eighth, each square of 64 is their mean: here 8 of the shape's pixels and 56 clear ones.
        self.assertEqual(self.pixels(dot, 3)[0][0], "13131313")
        self.assertEqual([len(self.pixels(tile, level)) for level in range(4)], [9, 5, 3, 2])

    def test_a_fault_names_the_file_and_the_symbol(self):
        for body, message in [
            ('<symbol id="a" viewBox="0 0 4"/>', "symbol 'a' needs a viewBox"),
            ('<symbol id="a" viewBox="0 0 4 0"/>', "symbol 'a' needs a width and a height"),
            ('<symbol id="a" viewBox="0 0 4 4" data-slice="3 0 3 0"/>', "symbol 'a' needs a data-slice"),
            ('<symbol id="a" viewBox="0 0 4 4"/>' * 2, "symbol 'a' appears twice"),
            ("<g>", ""),
        ]:
            with self.subTest(body):
                result = self.bake(body)
                self.assertEqual(result.returncode, 1)
                self.assertIn("sheet.svg: " + message, result.stderr)


if __name__ == "__main__":
    unittest.main()
