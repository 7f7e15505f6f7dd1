#!/usr/bin/env python3
"""check-layers on small trees: the repository passes, an upward or peer include fails with its line."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = pathlib.Path(__file__).resolve().parents[2] / "scripts"
LAYERS = (
    "engine/log engine/core\nengine/object\nengine/scene engine/tween\nengine/loop\n"
    "game/core\ngame/data\ngame/presentation game/ui\ngame/play\ngame/screens\ngame/scenes\n"
)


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
        self.write("game/data/Record.h", '#include "game/core/Singleton.h"\n')
        self.write("game/play/actors/Hero.cpp", '#include "game/play/level/Room.h"\n#include "game/ui/Kit.h"\n')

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
            # Inside game/: a play file reaching a screen, a subfolder of play the data below it, two peers.
            ("game/play/level/Room.cpp", '#include "game/data/Cell.h"\n#include "game/screens/Frame.h"\n',
             ":2: game/play", "higher"),
            ("game/data/Catalogue.cpp", '#include "game/play/actors/Hero.h"\n', ":1: game/data", "higher"),
            ("game/ui/Kit.cpp", '#include "game/presentation/Rig.h"\n', ":1: game/ui", "peer"),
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
