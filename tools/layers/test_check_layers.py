"""The layer check on small trees: what it lets through and what it reports, with file and line."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import check_layers  # noqa: E402


def tree(files):
    """A temporary src/ holding `files` ({path: text}); removed with the returned handle."""
    handle = tempfile.TemporaryDirectory()
    for path, text in files.items():
        full = os.path.join(handle.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return handle


class LayerCheck(unittest.TestCase):
    def problems(self, files):
        with tree(files) as src:
            return check_layers.problems_in(src)

    def test_includes_down_the_order_and_outside_the_project_pass(self):
        self.assertEqual(self.problems({
            "app/main.cpp": '#include "screens/flow/lunch.h"\n#include "engine/core/log.h"\n#include <SDL.h>\n',
            "screens/flow/lunch.cpp": '#include "content/content.h"\n#include "services/service_startup.h"\n',
            "services/service_startup.cpp": '#include "data/save/data_mgr.h"\n#include <nlohmann/json.hpp>\n',
            "battle/role/role.cpp": '#include "battle/unit/unit.h"\n#include "battle/role/role.h"\n#include "role.h"\n',
            "battle/headless/match_session.cpp": '#include "battle/match/game_manager.h"\n#include "services/x.h"\n',
            "engine/core/math.h": "#include <cmath>\n",
        }), [])

    def test_each_include_up_the_order_is_reported_with_its_file_line_and_include(self):
        cases = [
            ("data/save/data_mgr.cpp", '#include "battle/core/game_data.h"\n', 1, "battle/core/game_data.h"),
            ("services/sdk/vanta.cpp", '// note\n#include "battle/match/game_manager.h"\n', 2,
             "battle/match/game_manager.h"),
            ("screens/flow/lunch.cpp", '#include "app/game_run.h"\n', 1, "app/game_run.h"),
            ("battle/unit/unit.cpp", '#include "battle/unit/unit.h"\n#include "battle/role/role.h"\n', 2,
             "battle/role/role.h"),
            ("battle/weapon/gun.cpp", '#include <battle/match/game_manager.h>\n', 1, "battle/match/game_manager.h"),
            ("battle/match/game_manager.cpp", '#include "battle/headless/match_session.h"\n', 1,
             "battle/headless/match_session.h"),
            ("framework/ui/panel.cpp", '#include "screens/home/home_ui.h"\n', 1, "screens/home/home_ui.h"),
        ]
        for path, text, line, include in cases:
            with self.subTest(path=path):
                found = self.problems({path: text})
                self.assertEqual(len(found), 1, found)
                self.assertTrue(found[0].startswith(f"{path}:{line}: "), found[0])
                self.assertIn(include, found[0])

    def test_folders_without_a_place_in_the_order_are_reported(self):
        found = self.problems({
            "tools/helper.cpp": "int x;\n",
            "battle/pets/pet.cpp": "int y;\n",
            "battle/loose.cpp": "int z;\n",
            "battle/role/role.cpp": '#include "battle/pets/pet.h"\n',
        })
        self.assertEqual(len(found), 4, found)
        joined = "\n".join(found)
        for where in ("tools/helper.cpp", "battle/pets/pet.cpp", "battle/loose.cpp", "battle/role/role.cpp:1"):
            self.assertIn(where, joined)

    def test_the_command_fails_and_names_the_include(self):
        with tree({"engine/core/log.cpp": '#include "framework/core/korvo.h"\n'}) as src:
            self.assertEqual(check_layers.main(["check_layers.py", src]), 1)
        with tree({"engine/core/log.cpp": '#include "engine/core/log.h"\n'}) as src:
            self.assertEqual(check_layers.main(["check_layers.py", src]), 0)


if __name__ == "__main__":
    unittest.main()
