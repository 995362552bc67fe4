"""Contact sheets for looking at the art: SVG grids turned into PNGs with rsvg-convert.

The sheets are for people (labels are SVG text); the game never loads them.
"""
import os
import shutil
import subprocess
import tempfile

from svg import Doc

BACKGROUND = "#dfe8f0"


class Sheet:
    def __init__(self, cols, cell_w, cell_h, rows, title=""):
        self.cols, self.cw, self.ch, self.rows = cols, cell_w, cell_h, rows
        self.top = 28 if title else 0
        self.doc = Doc("sheet")
        self.doc.rect(0, 0, cols * cell_w, rows * cell_h + self.top, BACKGROUND)
        self.labels = []
        if title:
            self.labels.append((8, 20, title, 16))

    def cell(self, i):
        """Top-left corner of cell i."""
        return (i % self.cols) * self.cw, (i // self.cols) * self.ch + self.top

    def label(self, i, text):
        x, y = self.cell(i)
        self.labels.append((x + 4, y + self.ch - 5, text, 10))

    def save(self, path, zoom=1.0):
        w, h = self.cols * self.cw, self.rows * self.ch + self.top
        svg = self.doc.svg((0, 0, w, h))
        text = "".join(f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{s}" fill="#3a4050">{t}</text>'
                       for x, y, t, s in self.labels)
        svg = svg.replace("</svg>", text + "</svg>")
        render(svg, path, zoom)


def render(svg_text, png_path, zoom=1.0):
    tool = shutil.which("rsvg-convert")
    if not tool:
        raise SystemExit("rsvg-convert is missing: apt-get install -y librsvg2-bin")
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        tmp = f.name
    try:
        subprocess.run([tool, "-z", str(zoom), tmp, "-o", png_path], check=True)
    finally:
        os.unlink(tmp)
    # Sheets are for looking at: 256 colours are plenty and keep the checked-in files small.
    quant = shutil.which("pngquant")
    if quant:
        subprocess.run([quant, "--force", "--skip-if-larger", "--speed", "1", "--output", png_path, "256", png_path],
                       check=False)
