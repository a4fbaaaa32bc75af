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

    def pixel(self, sprite, x, y):
        crop = f"1x1+{int(sprite['x']) + x}+{int(sprite['y']) + y}"
        command = ["convert", "atlas.png", "-crop", crop, "-depth", "8", "rgba:-"]
        return subprocess.check_output(command, cwd=self.folder).hex()

    def test_sprites_lie_where_the_index_says_with_edges_fit_for_filtering(self):
        self.bake('''<defs><rect id="shape" width="4" height="4" fill="#fff" opacity="0.6"/></defs>
            <symbol id="dot" viewBox="-4 -6 10 11.5"><use href="#shape"/></symbol>
            <symbol id="tile" viewBox="0 0 9 9" data-slice="1 2 3 4"><path d="M-50-50H50V50H-50" fill="red"/></symbol>
            ''').check_returncode()
        dot, tile = csv.DictReader((self.folder / "atlas.csv").read_text().splitlines())
        self.assertEqual([dot[column] for column in ("width", "height", "pivotX", "pivotY")], ["10", "12", "4", "6"])
        self.assertEqual([tile[side] for side in ("left", "top", "right", "bottom")], ["1", "2", "3", "4"])
        self.assertEqual([self.pixel(dot, x, 6) for x in (0, 3, 4)], ["00000000", "ffffff00", "ffffff99"])
        self.assertEqual([self.pixel(tile, at, at) for at in (-1, 0, 9)], ["ff0000ff"] * 3)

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
