#!/usr/bin/env python3
"""The check for texts that escape translation, on small sources: what it must find and what it must let be."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / 'scripts' / 'untranslated_texts.py'

CASES = [
    # (name, source, texts found)
    ('a sentence handed to a box', 'void F() { AfxMessageBox("Delete this member?"); }', ['Delete this member?']),
    ('a word drawn through a constant', 'constexpr const char* kWord = "critical";\n'
     'void F(CDC* dc) { dc->TextOut(1, 2, QString::fromLatin1(kWord)); }', ['critical']),
    ('a sentence kept in a variable', 'void F() { QString text = "Not marked at all"; }', ['Not marked at all']),
    ('a marked constant, drawn', 'constexpr const char* kWord = QT_TRANSLATE_NOOP("C", "critical");\n'
     'void F(CDC* dc) { dc->TextOut(1, 2, QCoreApplication::translate("C", kWord)); }', []),
    ('a key kept in a constant, never shown', 'constexpr const char* kKey = "physical";\n'
     'void F(QJsonObject& o) { o.insert(QLatin1String(kKey), 1); }', []),
    ('a comparison is no constant', 'bool F(const char* a) { return a == "x"; }', []),
]


class UntranslatedTexts(unittest.TestCase):
    def test_cases(self):
        for name, source, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                folder = pathlib.Path(root) / 'chart'
                folder.mkdir()
                (folder / 'Sample.cpp').write_text(source, encoding='utf-8')
                run = subprocess.run([sys.executable, str(SCRIPT), root, 'chart'], capture_output=True, text=True)
                found = [line.split('not marked for translation: "', 1)[1].rstrip('"')
                         for line in run.stderr.splitlines() if 'not marked for translation' in line]
                self.assertEqual(found, expected)
                self.assertEqual(run.returncode, 1 if expected else 0)


if __name__ == '__main__':
    unittest.main()
