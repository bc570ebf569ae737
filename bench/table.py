#!/usr/bin/env python3
"""Joins the benchmarks' JSON results into one table: each figure of the program, the reference it is held
against, and how many times the reference's time the program takes.

usage: table.py [--markdown] RESULT.json...   (one file per benchmark executable, named after it)"""
import argparse
import json
import pathlib
import re
import sys

COPY = "copying the same bytes in memory"
# The window's actions that window_bench times (its action argument), and the counter of the longest time the
# window stayed blocked by one, in seconds.
WINDOW_ACTIONS = [(1, "View toggle on a 1000-member team"), (2, "Date move on a 1000-member team"),
                  (3, "Display Members change on a 1000-member team"), (4, "First paint after opening a 1000-member team")]
BLOCK = "longest_block"
# (figure, program's executable, its benchmark, reference's executable, its benchmark, what the reference is).
# A benchmark name may hold "(\d+)"; the reference then names the same number as {0}. A benchmark name ending
# in "#COUNTER" is that counter of the benchmark, in seconds; a reference without an executable is a fixed
# number of seconds.
FIGURES = [
    ("Team file load, {0} members", "model_bench", r"BM_LoadTeam/(\d+)", "reference_bench", "BM_MakeAndFreeTeam/{0}",
     "making and freeing the same members in memory, the same record and list types, no file (held under 1.5 ×)"),
    ("Team file load, {0} members", "model_bench", r"BM_LoadTeam/(\d+)", "reference_bench", "BM_CopyTeamBytes/{0}",
     COPY + " (for information)"),
    ("Team file save, {0} members", "model_bench", r"BM_SaveTeam/(\d+)", "reference_bench", "BM_VisitAndCopyTeam/{0}",
     "visiting the same members and copying the same bytes into a buffer (held under 1.5 ×)"),
    ("Team file save, {0} members", "model_bench", r"BM_SaveTeam/(\d+)", "reference_bench", "BM_VisitReadAndCopyTeam/{0}",
     "the same floor reading each record's far end and each name's first character, as writing must (for information)"),
    ("Team file save, {0} members", "model_bench", r"BM_SaveTeam/(\d+)", "reference_bench", "BM_CopyTeamBytes/{0}",
     COPY + " (for information)"),
    *[(f"{what}, to the next paint", "window_bench", f"BM_WindowAction/action:{action}", "window_bench",
       "BM_WindowAction/action:0", "drawing the same visible area of the window once (held under 2 ×)")
      for action, what in WINDOW_ACTIONS],
    *[(f"{what}, longest the window is blocked", "window_bench", f"BM_WindowAction/action:{action}#{BLOCK}", None, 0.1,
       "100 ms, the most the window may stay blocked")
      for action, what in WINDOW_ACTIONS],
    ("One chart's drawing, 1220 x 740 pixels", "chartdraw_bench", "BM_SingleChart", "reference_bench",
     "BM_SingleChartPolylinesAndTexts", "QPainter drawing the same polylines (wide ones smoothed, as QPainter "
     "draws them) and texts"),
    ("Repainting the top of a 1000-member page, 1000 x 700 pixels", "chartdraw_bench",
     "BM_StackedRepaint/members:1000/top:1", "chartdraw_bench", "BM_StackedRepaint/members:1000/top:0",
     "repainting the middle of the same page"),
    ("`--export` PNG of one chart, whole process", "chartdraw_bench", "BM_ExportProcess", "reference_bench",
     "BM_QtPngProcess", "a Qt process writing a white PNG of the same size"),
    ("`--export` PDF of a {0}-member team", "chartdraw_bench", r"BM_ExportPdf/(\d+)", "reference_bench",
     "BM_PdfPolylinesAndTexts/{0}", "Qt's PDF writer drawing the same polylines and texts on the same pages "
     "(held under 1.5 ×)"),
    ("`--report` JSON of {0} members for a year", "critical_bench", r"BM_ReportYear/(\d+)", "critical_bench",
     "BM_PlainReportYear/{0}", "four sines a member and day and a printf'd JSON line, no calendar or critical days"),
    ("The calendar's keys for 20 000 identical members (`--ics` over a fortnight)", "critical_bench",
     "BM_CalendarNamesakes/1", "critical_bench", "BM_CalendarNamesakes/0",
     "the same calendar of 20 000 distinct members (held at most 2 ×)"),
    ("One chart's drawing with the critical-day marks", "critical_bench", "BM_SingleChartMarks/1", "critical_bench",
     "BM_SingleChartMarks/0", "the same chart without the marks (held under 1.2 ×)"),
    ("Start-up to first paint, whole process", "shell_bench", "BM_StartToFirstPaintedChart", "reference_bench",
     "BM_QtWindowFirstPaint", "a Qt main window with as many menu entries, toolbar buttons and status panes as the "
     "program's, start to first paint"),
    ("Start-up to first paint, whole process", "shell_bench", "BM_StartToFirstPaintedChart", "reference_bench",
     "BM_QtWindowChartFirstPaint", "the same Qt main window painting the program's first chart with QPainter alone "
     "(for information)"),
    ("Peak memory of the start-up to first paint", "shell_bench", "BM_StartUpPeakMemory", "reference_bench",
     "BM_QtWindowPeakMemory", "the same Qt main window's peak memory"),
    ("Peak memory of the start-up to first paint", "shell_bench", "BM_StartUpPeakMemory", "reference_bench",
     "BM_QtWindowChartPeakMemory", "the same Qt main window painting the program's first chart (for information)"),
    ("Peak memory of `--export` PDF of a {0}-member team", "chartdraw_bench", r"BM_ExportPeakMemory/(\d+)",
     "reference_bench", "BM_QtWindowPeakMemory", "the same Qt main window's peak memory"),
    ("Peak memory of `--export` PDF of a 10000-member team (93 pages)", "memory_bench",
     "BM_LongTeamExportPeakMemory/format:0", "reference_bench", "BM_QtWindowPeakMemory",
     "the same Qt main window's peak memory (the export is held under 1 GB)"),
    ("Peak memory of `--export` PNG at 50 dpi of a 10000-member team (305 x 925000 pixels)", "memory_bench",
     "BM_LongTeamExportPeakMemory/format:1", "reference_bench", "BM_QtWindowPeakMemory",
     "the same Qt main window's peak memory (the export is held under 1 GB)"),
    *[(f"Peak memory of {what}", "memory_bench", f"BM_LargestTeamPeakMemory/call:{call}", None, 256e6,
       "256 MB, the most a mode may hold")
      for call, what in enumerate([
          "`--convert` to JSON of a 100 000-member team, the most the command line takes",
          "`--ics` over a fortnight of a 100 000-member team", "`--contacts` vCard of a 100 000-member team",
          "`--report` CSV over a fortnight of a 100 000-member team",
          "`--planner` PNG of a member named with 8 million characters, the file's bound",
          "`--report` JSON of a member named with 8 million characters"])],
    ("Planner of 1000 members over a year, 3080 x 8200 pixels", "planner_bench", "BM_PlannerYear", "planner_bench",
     "BM_FillPlannerCells", "QPainter filling the same cells in the same colours, without headings, names or marks"),
    ("Repainting one hovered row of that planner", "planner_bench", "BM_PlannerRowRepaint", "planner_bench",
     "BM_FillPlannerCells", "filling the whole planner's cells (a frame is 16 ms)"),
    ("Peak memory of `--planner` PNG of a 10000-member team over a year at 100 dpi", "planner_bench",
     "BM_PlannerPngPeakMemory", "reference_bench", "BM_QtWindowPeakMemory",
     "the same Qt main window's peak memory (the planner is held under 200 MB)"),
    ("Peak memory of a 100-year `--report` JSON of 1000 members, whole process", "memory_bench",
     "BM_CenturyReport/measure:0", "reference_bench", "BM_QtWindowPeakMemory",
     "a Qt main window's peak memory (the report is held under 64 MB)"),
    ("A 100-year `--report` JSON of 1000 members, whole process", "memory_bench", "BM_CenturyReport/measure:1",
     "critical_bench", "BM_PlainReportYear/1000",
     "four sines a member and day and a printf'd JSON line for one year (a century is 100 of them)"),
    ("`--compat` JSON of 1000 members", "insight_bench", "BM_CompatJson", "insight_bench", "BM_PrintfCompatJson",
     "printf'ing the same scores with one decimal into a file (held under 1.5 ×)"),
    ("Compatibility matrix, 1000 members, four cycles", "insight_bench", "BM_CompatibilityMatrix", "insight_bench",
     "BM_CompatibilityByCosines", "one cosine per pair and cycle, straight from the definition"),
    ("Best days of 1000 members (five birthday cohorts) over a year", "insight_bench", "BM_BestDaysOfAYear", "insight_bench",
     "BM_SinesOfAYear", "one sine per member, cycle and day, summed"),
    ("Importing 100000 vCards into a team in memory", "contacts_bench", "BM_ImportVCards", "contacts_bench",
     "BM_SplitVCardLines", "decoding the same file from UTF-8 and splitting it into lines (held under 3 ×)"),
    ("Importing 100000 CSV rows into a team in memory", "contacts_bench", "BM_ImportCsvRows", "contacts_bench",
     "BM_SplitCsvLines", "decoding the same file from UTF-8 and splitting it into lines (held under 3 ×)"),
]
# Figures measured in bytes, from the benchmark's counter of that name, instead of in seconds.
MEMORY = "peak_bytes"
UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def base_name(run_name):
    """The benchmark's name and arguments without the options Google Benchmark appends."""
    parts = [p for p in run_name.split("/") if not re.match(r"(real_time|manual_time|iterations:\d+|min_time:.*|repeats:\d+)$", p)]
    return "/".join(parts)


def load(paths):
    """{(executable, benchmark): seconds, or bytes for memory}: the least of the runs of each, the one least
    disturbed by whatever else the machine was doing."""
    times = {}
    for path in paths:
        exe = pathlib.Path(path).stem
        data = json.loads(pathlib.Path(path).read_text())
        for b in data.get("benchmarks", []):
            if b.get("run_type") == "aggregate" or b.get("error_occurred") or b.get("real_time") is None:
                continue
            key = (exe, base_name(b.get("run_name", b["name"])))
            value = b[MEMORY] if MEMORY in b else b["real_time"] * UNITS[b.get("time_unit", "ns")]
            times[key] = min(value, times.get(key, value))
            if BLOCK in b:
                key = (exe, key[1] + "#" + BLOCK)
                times[key] = min(b[BLOCK], times.get(key, b[BLOCK]))
    return times


def rows(times):
    out = []
    for figure, exe, pattern, ref_exe, ref_name, reference in FIGURES:
        matches = []
        for (e, name) in times:
            m = re.fullmatch(pattern, name) if e == exe else None
            if m:
                matches.append((int(m.group(1)) if m.groups() else 0, m.groups(), name))
        if not matches:
            out.append((figure.format("N"), None, None, reference))
            continue
        for _, groups, name in sorted(matches):
            ours = times[(exe, name)]
            theirs = ref_name if ref_exe is None else times.get((ref_exe, ref_name.format(*groups)))
            out.append((figure.format(*groups), ours, theirs, reference))
    return out


def amount(value, figure):
    return size(value) if figure.startswith("Peak memory") else duration(value)


def size(count):
    if count is None:
        return "not measured"
    for unit, factor in (("GB", 1e9), ("MB", 1e6), ("kB", 1e3)):
        if count >= factor:
            return f"{count / factor:.3g} {unit}"
    return f"{count:.3g} B"


def duration(seconds):
    if seconds is None:
        return "not measured"
    for unit, factor in (("s", 1.0), ("ms", 1e-3), ("µs", 1e-6)):
        if seconds >= factor:
            return f"{seconds / factor:.3g} {unit}"
    return f"{seconds / 1e-9:.3g} ns"


def ratio(ours, theirs):
    if ours is None or theirs is None or theirs <= 0:
        return "–"
    return f"{ours / theirs:.3g} ×"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--markdown", action="store_true", help="print a Markdown table")
    parser.add_argument("results", nargs="+")
    args = parser.parse_args()
    header = ("figure", "Cyclora", "reference", "held against", "ratio")
    table = [(f, amount(o, f), amount(t, f), r, ratio(o, t)) for f, o, t, r in rows(load(args.results))]
    if args.markdown:
        print("| " + " | ".join(header) + " |")
        print("|---|--:|--:|---|--:|")
        for row in table:
            print("| " + " | ".join(row) + " |")
        return 0
    widths = [max(len(str(r[i])) for r in [header, *table]) for i in range(len(header))]
    for row in [header, *table]:
        print("  ".join(str(cell).ljust(w) if i in (0, 3) else str(cell).rjust(w)
                        for i, (cell, w) in enumerate(zip(row, widths))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
