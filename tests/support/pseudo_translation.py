#!/usr/bin/env python3
"""pseudo_translation.py IN.ts OUT.ts: a translation in which every text is its English source lengthened by a
third, for finding the places where a longer language would be cut off.

Each line of a text gets x's at its end (before a menu item's tab), a third of its length; mnemonics,
placeholders and line breaks stay where they are. The birth date's pattern stays as it is, being no text.
"""
import html
import math
import re
import sys

KEEP = {'M/d/yyyy'}


def lengthen_line(line):
    if not line.strip():
        return line
    label, tab, rest = line.partition('\t')
    return label + 'x' * math.ceil(len(label) / 3) + tab + rest


def lengthen(text):
    if text in KEEP:
        return text
    return '\r\n'.join('\n'.join(lengthen_line(l) for l in part.split('\n')) for part in text.split('\r\n'))


def decode(s):
    return html.unescape(s.replace('<byte value="xd"/>', '\r'))


def encode(s):
    s = s.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')
    return s.replace('\r', '<byte value="xd"/>')


def message(m):
    block = m.group(0)
    source = decode(re.search(r'<source>(.*?)</source>', block, re.S).group(1))
    return re.sub(r'<translation[^>]*>.*?</translation>|<translation[^>]*/>',
                  lambda _: '<translation>%s</translation>' % encode(lengthen(source)), block, flags=re.S)


def main():
    text = open(sys.argv[1], encoding='utf-8').read()
    text = re.sub(r'<message>.*?</message>', message, text, flags=re.S)
    text = re.sub(r'language="[^"]*"', 'language="en_US"', text, count=1)
    open(sys.argv[2], 'w', encoding='utf-8').write(text)


if __name__ == '__main__':
    main()
