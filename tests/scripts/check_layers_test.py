#!/usr/bin/env python3
"""check-layers on small trees: the repository passes, an upward or peer include fails with its line."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = pathlib.Path(__file__).resolve().parents[2] / "scripts"
LAYERS = "engine/log engine/core\nengine/object\nengine/scene engine/tween\nengine/loop\ngame/core\ngame\n"


def run(root, layers=None):
    cmd = [sys.executable, str(SCRIPTS / "check-layers"), "--root", str(root)]
    if layers:
        cmd += ["--layers", str(layers)]
    return subprocess.run(cmd, capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.tmp.name)
        self.layers = self.root / "layers.txt"
        self.layers.write_text(LAYERS)
        self.write("engine/object/Object.h", '#include "engine/core/Math.h"\n#include <vector>\n')
        self.write("engine/loop/Runtime.cpp", '#include "engine/scene/Scene.h"\n#include "engine/tween/Tween.h"\n')
        self.write("game/data/Record.h", '#include "game/core/Singleton.h"\n#include "game/level/Room.h"\n')

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, rel, text):
        path = self.root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def test_the_repository_keeps_its_layers(self):
        result = run(SCRIPTS.parent)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_downward_and_same_folder_includes_pass(self):
        result = run(self.root, self.layers)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_faulty_includes_fail_with_their_line(self):
        cases = [
            ("engine/object/GameObject.cpp", '#include "engine/loop/Runtime.h"\n', ":1: engine/object", "higher"),
            ("engine/scene/Scene.cpp", '\n#include "engine/tween/Tween.h"\n', ":2: engine/scene", "peer"),
            ("game/core/Pool.h", '#include "game/data/ItemID.h"\n', ":1: game/core", "higher"),
            ("engine/log/Debug.cpp", '#  include "game/core/Singleton.h"\n', ":1: engine/log", "higher"),
        ]
        for rel, text, where, kind in cases:
            with self.subTest(rel=rel):
                self.write(rel, text)
                result = run(self.root, self.layers)
                (self.root / rel).unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(rel + where, result.stderr)
                self.assertIn(kind, result.stderr)


if __name__ == "__main__":
    unittest.main()
