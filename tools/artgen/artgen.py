#!/usr/bin/env python3
"""Writes the game's icon and UI art (assets/art/**.json) and its index (assets/art/INDEX.md).

Every piece is flat vector shapes in the art format of engine/render/VectorArt.h: a dark outline, a
top-lit gradient, a soft highlight and a ground shadow, drawn to read at 96-160 px on a phone.
Run: python3 tools/artgen/artgen.py [output folder, default assets/art]
"""
import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import icons  # noqa: E402
import maps  # noqa: E402
import ui  # noqa: E402


def write(folder, group, name, doc):
    path = os.path.join(folder, group, name + ".json") if group else os.path.join(folder, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, separators=(",", ":"))
        f.write("\n")
    return os.path.getsize(path)


def index(folder, groups):
    lines = ["# Art index", "",
             "Sprites by name for `engine::SpriteLibrary::Get(\"<group>/<name>\")` (files `<group>/<name>.json`).",
             "Written by tools/artgen/artgen.py; edit the generator, not the files. Sizes are art units",
             "(100 per world unit, one canvas unit each on the 1080x1920 reference canvas at 1:1).",
             "Nine-slice pieces list their border (left, bottom, right, top): use `Image::Type::SLICED`; for a",
             "piece smaller than its borders allow, raise `Image::pixelsPerUnitMultiplier` (2 halves the corners).",
             "Progress bars: a SLICED `ui/bar_fill` whose width follows the progress keeps its rounded ends.",
             "The scene \"icons\" shows every piece (tap one to see it large) and, on its last page, a mock screen.",
             "Pieces carry no text: screens write their labels (\"VICTORY\", \"PLAY\", amounts) over them.", ""]
    for group, items in groups:
        lines += [f"## {group or 'top level'}", "", "| name | size | border | use |", "|---|---|---|---|"]
        for name, doc in sorted(items.items()):
            full = f"{group}/{name}" if group else name
            size = "x".join(str(v) for v in doc["size"])
            border = ", ".join(str(v) for v in doc["border"]) if "border" in doc else ""
            lines.append(f"| {full} | {size} | {border} | {DESCRIPTIONS.get(full, '')} |")
        lines.append("")
    with open(os.path.join(folder, "INDEX.md"), "w") as f:
        f.write("\n".join(lines))


DESCRIPTIONS = {"missing": "stand-in for a sprite name that has no art (a grey question tile)"}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "art")
    groups = [("", {"missing": icons.missing()}), ("icons", icons.build()), ("ui", ui.build()), ("maps", maps.build())]
    DESCRIPTIONS.update(icons.DESCRIPTIONS)
    DESCRIPTIONS.update(ui.DESCRIPTIONS)
    DESCRIPTIONS.update(maps.DESCRIPTIONS)
    total = 0
    for group, items in groups:
        for name, doc in items.items():
            total += write(folder, group, name, doc)
    index(folder, groups)
    count = sum(len(items) for _, items in groups)
    print(f"{folder}: {count} pieces, {total // 1024} KiB")


if __name__ == "__main__":
    main()
