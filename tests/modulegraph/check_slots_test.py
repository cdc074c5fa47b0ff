#!/usr/bin/env python3
"""The slot check counts a callable assigned to a table's slot as its fill,
and nothing else that merely shares the slot's name: not a record's field,
not another table's slot."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "cmake" / "check_slots.py"
# A hook table hands out its one instance; it may sit in any header. A record
# that carries a callback has no such instance and is no table.
HEADER = """#include <functional>
struct XHooks {
    std::function<bool()> isRestricted;
    static XHooks& Get();
};
struct YHooks {
    std::function<bool()> isRestricted;
    static YHooks& Get();
};
struct Request {
    std::function<void()> onDone;
};
"""
Y_FILLED = "void G(YHooks& y) { y.isRestricted = [] { return true; }; }\n"


def run_check(source, waiting=None):
    with tempfile.TemporaryDirectory() as root:
        base = pathlib.Path(root)
        (base / "m").mkdir()
        (base / "m" / "Records.h").write_text(HEADER, encoding="utf-8")
        (base / "m" / "Fill.cpp").write_text(source, encoding="utf-8")
        (base / "m" / "OtherFill.cpp").write_text(Y_FILLED, encoding="utf-8")
        args = [sys.executable, str(CHECK), root]
        if waiting is not None:
            (base / "waiting.txt").write_text(waiting, encoding="utf-8")
            args.append(str(base / "waiting.txt"))
        return subprocess.run(args, capture_output=True, text=True)


class SlotCheckTest(unittest.TestCase):
    def test_fills_and_lookalikes(self):
        cases = [
            ("a lambda", "void F(XHooks& h) { h.isRestricted = [] { return true; }; }", True),
            ("a method", "void F(XHooks* h) { h->isRestricted = &Policy::IsRestricted; }", True),
            ("a bound call", "void F(XHooks& h) { h.isRestricted = std::bind(&P::Ask, p); }", True),
            ("a held callable", "void F(XHooks& h, Fn keep) { h.isRestricted = keep; }", True),
            ("through Get()", "void F() { dw::XHooks::Get().isRestricted = [] { return true; }; }", True),
            ("a name bound to Get()",
             "void F() { auto& h = dw::XHooks::Get(); h.isRestricted = [] { return true; }; }", True),
            ("a record's callback", "void F(Request& r) { r.isRestricted = [] { return true; }; }", False),
            ("another table's slot", "void F() { dw::YHooks::Get().isRestricted = [] { return true; }; }", False),
            ("a record's field", "void F(Record& r) { r.isRestricted = other.flag; }", False),
            ("a value", "void F(Record& r) { r.isRestricted = true; }", False),
            ("a clear", "void F(XHooks& h) { h.isRestricted = nullptr; }", False),
            ("a log line", 'void F() { Log("this.isRestricted = [x]"); }', False),
            ("a comment", "// h.isRestricted = [] { return true; };\n", False),
        ]
        for name, source, filled in cases:
            with self.subTest(name):
                result = run_check(source)
                self.assertEqual(result.returncode == 0, filled, result.stdout)
                if not filled:
                    self.assertIn("no fill: XHooks.isRestricted", result.stdout)
                self.assertNotIn("Request.onDone", result.stdout)

    def test_the_waiting_list_only_shrinks(self):
        unfilled = "void F() {}\n"
        filled = "void F(XHooks& h) { h.isRestricted = [] { return false; }; }\n"
        self.assertEqual(run_check(unfilled, "XHooks.isRestricted\n").returncode, 0)
        listed_but_filled = run_check(filled, "XHooks.isRestricted\n")
        self.assertNotEqual(listed_but_filled.returncode, 0)
        self.assertIn("listed but filled: XHooks.isRestricted", listed_but_filled.stdout)
        gone = run_check(unfilled, "XHooks.isRestricted\nXHooks.gone\n")
        self.assertIn("listed but no such slot: XHooks.gone", gone.stdout)


if __name__ == "__main__":
    unittest.main()
