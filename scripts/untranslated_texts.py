#!/usr/bin/env python3
"""Finds texts for people in the program's sources that do not go through the translation system.

untranslated_texts.py ROOT DIR...: every string literal in DIR/**/*.cpp and *.h that reads like words for
people (words with a blank between them, a capitalised word, or any word handed to a call that shows, draws
or prints it, straight or through a named constant) must stand inside QT_TRANSLATE_NOOP,
QCoreApplication::translate or tr. The texts below
are names, keys and tokens that only programs read. Exits 1 and names each finding otherwise.
"""
import pathlib
import re
import sys

NOT_FOR_PEOPLE = {
    # Settings keys and values, which must read the same in every language.
    'Settings', 'PreviewPages', 'Recent File List', 'File%1', 'Loomwork', 'Cyclora', 'Window', 'Geometry',
    'Maximized', 'Dialogs/%1/Size', 'BestDays', 'TeamCompatibility', 'ExportCalendar', 'Reminders',
    # A widget style, and a date pattern whose month names the program's locale gives.
    'Fusion', 'd MMM yyyy',
    # Font faces.
    'Arial', 'Liberation Sans', 'MS Sans Serif', 'MS Shell Dlg',
    # The letters whose average width defines a dialog unit.
    'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz',
    # Run-time class names of the archive, and the command line's switches.
    'CObject', 'Unregister', 'Unregserver', 'Embedding', 'Automation',
    # Printed when memory has run out, where looking up a translation would need more.
    'There is not enough memory for this.\n',
    # The document string: its fields for people are marked one by one beside it.
    'Cyclora\n\nCycra\nCyclor aFiles (*.zyk)\n.zyk\nCyclora\nCyclora Document',
    # The reminders' settings group, and the desktop notification service's methods and signals.
    'Reminders/', 'GetCapabilities', 'Notify', 'CloseNotification', 'ActionInvoked', 'NotificationClosed',
    # The program's name in front of a command-line message, which is translated on its own.
    'cyclora: %s\n',
}

# Files whose texts no person reads in a translated program, and why.
NOT_FOR_PEOPLE_IN = {
    'framework/Archive.cpp': "the archive's exception texts, for programs; the document reports its own",
    'cycles/CalendarNames.h': 'the English month and weekday names; other languages take theirs from the locale',
    'app/tools/RenderIcons.cpp': 'a build tool: the source it writes and its messages are for the build',
    'contacts/CsvReader.cpp': 'the headings address books and spreadsheets write, matched whatever our language',
    'contacts/ContactWriters.cpp': "the vCard and CSV formats' own words, which other programs read",
    'reminders/ReminderUnits.cpp': "the keys of the unit files and the autostart entry, which systemd and the desktop read",
}

TRANSLATING = {'QT_TRANSLATE_NOOP', 'QT_TRANSLATE_NOOP3', 'QT_TR_NOOP', 'translate', 'tr'}
# Calls that only turn a literal into a string; the call around them decides.
WRAPPERS = {'QStringLiteral', 'QLatin1String', 'QLatin1StringView', 'QString', 'fromLatin1', 'fromUtf8',
            'QByteArrayLiteral'}
# Calls whose text people read.
SHOWING = {'TextOut', 'setText', 'setWindowTitle', 'setToolTip', 'setStatusTip', 'setWhatsThis', 'setTitle',
           'setPlaceholderText', 'setApplicationDescription', 'addItem', 'AddString', 'InsertItem', 'AfxMessageBox',
           'MessageBox', 'Fail', 'Failure', 'fprintf', 'printf', 'puts', 'QLabel', 'QPushButton', 'QCheckBox',
           'QGroupBox', 'QAction', 'addMenu', 'addAction', 'showMessage', 'setCreator', 'SetWindowText',
           'SetDlgItemText'}

TOKEN = re.compile(r'''
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<preproc>^[ \t]*\#[^\n]*)
  | (?P<raw>R"(?P<delim>[^(]*)\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<string>(?:u8|u|U|L)?"(?P<body>(?:[^"\\\n]|\\.)*)")
  | (?P<char>'(?:[^'\\\n]|\\.)+')
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<open>[({\[])
  | (?P<close>[)}\]])
  | (?P<other>.)
''', re.S | re.M | re.X)


def for_people(text, call):
    text = re.sub(r'\\(.)', lambda m: {'n': '\n', 't': '\t', 'r': '\r'}.get(m.group(1), m.group(1)), text)
    # Keys of JSON written by hand and settings paths ("View/Toolbar") are for programs.
    if text in NOT_FOR_PEOPLE or not re.search(r'[A-Za-z]{2}', text) or '":' in text:
        return False
    if re.fullmatch(r'[A-Za-z]+(/[A-Za-z]+)+', text):
        return False
    if re.search(r'[A-Za-z]{2}.*\s.*[A-Za-z]', text) or re.match(r'[A-Z][a-z]', text):
        return True
    return call in SHOWING


def findings(path):
    source = path.read_text(encoding='utf-8')
    stack = []  # for each open bracket, the name called or constructed with it
    last_ident = None
    literal = []  # the pieces of adjacent literals, joined as the compiler joins them
    literal_line = 0
    # A literal kept in a named constant is shown where the name is handed to a call that shows it, as the
    # chart draws its legend words: "kName = "text"" remembers it, and the name inside TextOut(...) counts.
    assigned = None  # the name a literal is about to be given
    constants = {}  # name: the literal it was given outside any translation

    def finish():
        nonlocal literal
        if literal:
            text = ''.join(literal)
            calls = [c for c in reversed(stack) if c not in WRAPPERS]
            call = calls[0] if calls else None
            translated = call in TRANSLATING or bool(set(stack) & TRANSLATING)
            if assigned and not translated:
                constants[assigned] = text
            if not translated and for_people(text, call):
                yield literal_line, text
        literal = []

    for m in TOKEN.finditer(source):
        kind = m.lastgroup
        if kind in ('comment', 'preproc'):
            continue
        if kind in ('string', 'raw'):
            if not literal:
                literal_line = source.count('\n', 0, m.start()) + 1
            literal.append(m.group('body') if kind == 'string' else m.group('rawbody'))
            continue
        if kind == 'other' and m.group(0).isspace():
            continue
        yield from finish()
        if kind == 'other' and m.group(0) == '=' and last_ident and assigned is None:
            assigned = last_ident
            last_ident = None
            continue
        assigned = None
        if kind == 'ident':
            name = m.group(0)
            shown_by = set(stack) & SHOWING
            if name in constants and shown_by and not (set(stack) & TRANSLATING):
                if re.search(r'[A-Za-z]{2}', constants[name]):
                    yield source.count('\n', 0, m.start()) + 1, constants[name]
            last_ident = name
            continue
        if kind == 'open':
            stack.append(last_ident)
        elif kind == 'close' and stack:
            stack.pop()
        last_ident = None
    yield from finish()


def main():
    root = pathlib.Path(sys.argv[1])
    count = 0
    for folder in sys.argv[2:]:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h') or path.relative_to(root).as_posix() in NOT_FOR_PEOPLE_IN:
                continue
            for line, text in findings(path):
                print(f'{path.relative_to(root)}:{line}: not marked for translation: "{text}"', file=sys.stderr)
                count += 1
    if count:
        print(f'{count} texts for people escape translation: mark them, or add them to NOT_FOR_PEOPLE in '
              f'{pathlib.Path(__file__).name} if no person reads them', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
