#!/usr/bin/env python3
"""Holds every include and every layer library's links to the README's layout table.

The table's "may use" column lists, for each layer folder, the other layers (in backticks) and the outside
libraries (Qt modules, libsodium) its sources may include; "everything" lifts the rule and a blank cell leaves a
folder unchecked. A source may always include its own layer. The CMake library of a layer must link exactly the
layers the column names, and Qt modules only if the column names them.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_SUFFIXES = {".cpp", ".h"}
OUTSIDE_HEADERS = {"sodium.h": "libsodium"}
QT_INCLUDE_DIRS = [pathlib.Path(p) for p in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/aarch64-linux-gnu/qt6",
                                             "/usr/include/qt6")]


def read_table():
    """Maps each layer folder ("framework/widgets", "model", ...) to the set it may use, or None for everything."""
    text = (ROOT / "README.md").read_text(encoding="utf-8")
    section = text.split("## Layout", 1)[1].split("\n## ", 1)[0]
    table = {}
    for line in section.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) != 3 or not cells[0].startswith("`"):
            continue
        may_use = cells[2]
        if not may_use:
            continue
        allowed = None if may_use == "everything" else parse_may_use(may_use)
        for folder in re.findall(r"`([^`]+)/`", cells[0]):
            table[folder] = allowed
    if not table:
        sys.exit("check_layers: no layout table found in README.md")
    return table


def parse_may_use(cell):
    allowed = set()
    for item in (i.strip() for i in cell.split(",")):
        layer = re.fullmatch(r"`([^`]+)/`", item)
        if layer:
            allowed.add(layer.group(1))
        elif re.fullmatch(r"Qt \w+|libsodium", item):
            allowed.add(item)
        else:
            sys.exit(f"check_layers: README layout table: cannot read '{item}' in '{cell}'")
    return allowed


def layer_of(path, table):
    """The deepest table folder that holds path (framework/widgets/Dialog.h is framework/widgets, not framework)."""
    parts = pathlib.PurePosixPath(path).parts
    for depth in range(len(parts) - 1, 0, -1):
        folder = "/".join(parts[:depth])
        if folder in table:
            return folder
    return None


def qt_module(header):
    for base in QT_INCLUDE_DIRS:
        if not base.is_dir():
            continue
        for module in base.iterdir():
            if (module / header).is_file():
                return "Qt " + module.name[2:]
    return None


def included_layer(header, table):
    return layer_of(header, table) if "/" in header else None


def check_includes(table):
    faults = []
    qt_cache = {}
    for path in sorted(ROOT.rglob("*")):
        rel = path.relative_to(ROOT).as_posix()
        if path.suffix not in SOURCE_SUFFIXES or rel.startswith("build"):
            continue
        layer = layer_of(rel, table)
        if layer is None or table[layer] is None:
            continue
        allowed = table[layer] | {layer}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = re.match(r'\s*#\s*include\s*([<"])([^>"]+)[>"]', line)
            if not match:
                continue
            header = match.group(2)
            used = included_layer(header, table)
            if used is None and match.group(1) == "<":
                if header not in qt_cache:
                    qt_cache[header] = OUTSIDE_HEADERS.get(header) or qt_module(header)
                used = qt_cache[header]
            if used is not None and used not in allowed:
                faults.append(f"{rel}:{number}: {layer}/ may not use {used} ({header})")
    return faults


def library_layer(name):
    return name.removeprefix("cyclora_").replace("framework_widgets", "framework/widgets")


def check_links(table):
    faults = []
    for cmake in sorted(ROOT.glob("*/CMakeLists.txt")):
        text = re.sub(r"#.*", "", cmake.read_text(encoding="utf-8"))
        links = {}
        for name, args in re.findall(r"cyclora_layer\(\s*(\w+)([^)]*)\)", text):
            links[name] = args.split("LIBS", 1)[1].split() if "LIBS" in args else []
        for name, args in re.findall(r"target_link_libraries\(\s*(cyclora_\w+)([^)]*)\)", text):
            links.setdefault(name, []).extend(a for a in args.split() if a not in ("PUBLIC", "PRIVATE", "INTERFACE"))
        for name, libs in links.items():
            layer = library_layer(name)
            if layer not in table or table[layer] is None:
                continue
            linked = {library_layer(lib) for lib in libs if lib.startswith("cyclora_")}
            wanted = {used for used in table[layer] if not used.startswith("Qt ") and used != "libsodium"}
            where = cmake.relative_to(ROOT).as_posix()
            for extra in sorted(linked - wanted):
                faults.append(f"{where}: {name} links {extra}, which {layer}/ may not use")
            for missing in sorted(wanted - linked):
                faults.append(f"{where}: {name} does not link {missing}, which {layer}/ uses")
            for lib in libs:
                qt = re.fullmatch(r"Qt6::(\w+)", lib)
                if qt and "Qt " + qt.group(1) not in table[layer]:
                    faults.append(f"{where}: {name} links {lib}, which {layer}/ may not use")
    return faults


def main():
    table = read_table()
    faults = check_includes(table) + check_links(table)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        sys.exit(f"check_layers: {len(faults)} fault(s) against the README's layout table")
    print(f"layers: every include and link of {len(table)} layer folders keeps to the README's layout table")


if __name__ == "__main__":
    main()
