#!/usr/bin/env python3
"""Runs scripts/check_floors.py on the small trees in floors/: each breaks the README's folder
rules in one way and must fail with exactly the faults that say so, which also shows that what it
holds beside them passes (in fill_in_accessor_file/ the text-settings chain in the accessor's own
file and the skinned windows' part, in hook_through_getter/ and hook_member_calls/ the program's
fill from above, in hook_through_pointer/ the pointers set); clean/ keeps every rule in the ways the
tree itself does (a hook filled from above through a helper, a callback set in its folder, the loop
the README allows, a class's own append called from above)."""
import os
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(HERE))
CHECK = os.path.join(REPOSITORY, "scripts", "check_floors.py")

# tree -> the faults it must print, one pattern each
CASES = {
    "clean": [],
    "include_relative": [r'^core/quit_request\.cpp:2 includes windows/deck_form\.h \("\.\./windows/deck_form\.h"\), '
                         r"a higher floor$"],
    "include_angle": [r"^engine/bass_engine\.cpp:2 includes windows/windows_hooks\.h "
                      r"\(<windows/windows_hooks\.h>\), a higher floor$"],
    "include_macro": [r"^core/quit_request\.cpp:3 includes windows/deck_form\.h "
                      r"\(MORVEX_DECK_FORM_HEADER = <windows/deck_form\.h>\), a higher floor$"],
    "loop_in_folder": [r"^loop inside a folder: cddb/cd_entry, cddb/cddb_connect, cddb/freedb_reply "],
    "loop_beside_allowed": [r"^loop inside a folder: windows/deck_form, windows/deck_menu, windows/deck_timer, "
                            r"windows/visuals_screen_form \(includes on no allowed loop: "
                            r"windows/deck_form -> windows/deck_menu, windows/deck_menu -> windows/deck_timer\)$"],
    "function_outside_hooks": [
        r"^g_quit \(core/quit_request\.cpp\), a std::function outside a \*_hooks\.h header, is filled from a "
        r"higher floor in program/program_body\.cpp:6 \(StartProgram\)$",
        r"^CloseMainWindow \(core/quit_request\.h\), a std::function outside a \*_hooks\.h header, is filled "
        r"from a higher floor in program/program_body\.cpp:7 \(StartProgram\)$"],
    "callback_from_above": [r"^callback CDDBDialogCallbacks\.ShowCDEntryEditor \(cddb/cddb_dialog_callbacks\.h\) "
                            r"is filled in program/hooks\.cpp:6 \(InstallHooks\), outside its folder$"],
    "hook_through_parameter": [
        r"^hook EngineHooks\.ShowRecordingDialog \(engine/engine_hooks\.h\) is filled in "
        r"engine/recording_hooks\.cpp:6 \(FillRecordingHooks\), not above its folder$",
        r"^hook EngineHooks\.ShowRecordingDialog \(engine/engine_hooks\.h\) is filled in "
        r"engine/recording_hooks\.cpp:11 \(ClearRecordingHooks\), not above its folder$"],
    "fill_in_accessor_file": [r"^hook SkinLoaderHooks\.layoutWindows \(skin/skin_hooks\.h\) is filled in "
                              r"skin/skin_loader\.cpp:22 \(ResetSkinLayout\), not above its folder$"],
    "definition_from_above": [
        rf"^{name} \(core/ask_set\.h\), a std::function outside a \*_hooks\.h header, is filled from a higher "
        rf"floor in windows/deck_form\.cpp:{line}$" for name, line in [(r"TheAskSet\.\*", 4), ("AskAgain", 5)]],
    # pushed, added through the core's helper, an element assigned
    "observer_list": [r"^QuitListeners \(core/program_globals\.h\), a std::function outside a \*_hooks\.h header, "
                      rf"is filled from a higher floor in windows/deck_form\.cpp:{line} \(ShowDeck\)$"
                      for line in (6, 7, 8)],
    # through a function and a member function that return it
    "hook_through_getter": [r"^hook EngineHooks\.ShowRecordingDialog \(engine/engine_hooks\.h\) is filled in "
                            rf"engine/recording_hook\.cpp:{line} \(StopRecording\), not above its folder$"
                            for line in (11, 12)],
    # swap, operator=, swap's argument, unqualified swap
    "hook_member_calls": [r"^hook EngineHooks\.ShowRecordingDialog \(engine/engine_hooks\.h\) is filled in "
                          rf"engine/recording_dialog\.cpp:{line} \(ForgetRecordingDialog\), not above its folder$"
                          for line in (7, 8, 9, 11)],
    # through a pointer to the set, a reference to it, a pointer to the hook
    "hook_through_pointer": [r"^hook EngineHooks\.ShowRecordingDialog \(engine/engine_hooks\.h\) is filled in "
                             rf"engine/recording_state\.cpp:{line} \(ClearRecordingDialog\), not above its folder$"
                             for line in (8, 9, 10)],
}


class CheckFloorsTest(unittest.TestCase):
    def test_each_tree_fails_with_exactly_its_faults(self):
        for tree, expected in CASES.items():
            with self.subTest(tree=tree):
                result = subprocess.run(
                    [sys.executable, CHECK, "--root", os.path.join(HERE, "floors", tree),
                     "--floors", os.path.join(REPOSITORY, "CMakeLists.txt")],
                    capture_output=True, text=True, timeout=120)
                output = result.stdout + result.stderr
                self.assertEqual(result.returncode, 1 if expected else 0, output)
                faults = [line[len("FAULT: "):] for line in result.stdout.splitlines() if line.startswith("FAULT: ")]
                for pattern in expected:
                    matches = [fault for fault in faults if re.search(pattern, fault)]
                    self.assertEqual(len(matches), 1, f"{pattern}\n{output}")
                    faults.remove(matches[0])
                self.assertEqual(faults, [], output)


if __name__ == "__main__":
    unittest.main()
