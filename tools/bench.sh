#!/usr/bin/env bash
# Builds the benchmarks optimised (build/bench: Release, no tests), runs the
# gated ones and checks each against its bound: one line per gate (name,
# measured figure, bound, PASS or FAIL), and a non-zero exit on any FAIL.
#
# A gate measures only what load on the machine cannot move: instructions
# counted under callgrind (a ratio of two cases, or a growth with the input),
# counts of reads, builds and pages, and peak memory. Each counted case is
# also held to its instruction budget in bench/budgets.txt, so that a
# slowdown of a case by a third fails however the ratios move; a case far
# under its budget fails as stale.
# Only the programs whose gates run are built, and the timed runs, which
# vary with the machine's load and gate nothing on a busy one, run only
# when asked: with --strict their time ratios are gated too (a quiet
# machine), with --full they are shown.
#   --strict              also time the cases and gate the time ratios (a quiet machine only)
#   --full                also time the cases, the 100,000-entry address book among them,
#                         and show the time ratios beside their targets
#   --counts-only         run only the counted cases and check only their gates
#                         and budgets (the memory and read-count gates left out)
#   --renew-budgets       count only, and write the budgets anew from the counts,
#                         old and new printed side by side
#   --all-programs        build every benchmark program, gated or not (to see that
#                         all of them still compile, or to run one by hand)
#   BENCH_BUILD           build folder (default build/bench)
#   BENCH_RESULTS         results folder (default <build>/bench-results), so that
#                         several runs of one build can count side by side
#   BENCH_CMAKE_ARGS      more configure arguments, e.g. a compiler launcher
#   BENCH_REPETITIONS     repetitions of the short timed cases (default 3, 7 with
#                         --strict, whose medians then gate)
set -euo pipefail
cd "$(dirname "$0")/.."

full=0
strict=0
renew=0
counts_only=0
all_programs=0
for arg in "$@"; do
  case "$arg" in
    --all-programs) all_programs=1 ;;
    --full) full=1 ;;
    --strict) strict=1 ;;
    --counts-only) counts_only=1 ;;
    --renew-budgets) renew=1 counts_only=1 ;;
    *) echo "bench: unknown option $arg (--strict, --full, --counts-only, --renew-budgets, --all-programs)" >&2; exit 2 ;;
  esac
done
build="${BENCH_BUILD:-build/bench}"
# The timed runs: with --strict or --full only.
timed_runs=0
[ $strict = 1 ] || [ $full = 1 ] && timed_runs=1
[ $counts_only = 1 ] && timed_runs=0
# Unless --strict the time ratios are only shown, and a few repetitions
# show them well enough; the gated counts need none.
reps="${BENCH_REPETITIONS:-$([ $strict = 1 ] && echo 7 || echo 3)}"
jobs=$(nproc)

# Without valgrind no instruction can be counted and every counted gate
# would fail; say so once, plainly, before the long runs.
command -v valgrind >/dev/null ||
  echo "bench: valgrind is not installed: every instruction-count gate will fail (tools/install-deps.sh --tests installs it)" >&2

# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRINGPAD_BENCH=ON -DRINGPAD_TESTS=OFF \
  ${BENCH_CMAKE_ARGS:-} >/dev/null
# The programs whose gates run; the others (bench/*.cpp beside them) build
# with --all-programs. Each links the whole program, so a CI run builds
# only these. bench_startup brings its two probes.
gated_programs=(bench_startup bench_schedule_print bench_table_print bench_address_print bench_address_text
  bench_address_book bench_todo_open bench_print_paths bench_cups_job bench_csv_records bench_text_fit
  bench_schedule_open)
[ $counts_only = 1 ] || gated_programs+=(bench_photo_print)
if [ $all_programs = 1 ]; then
  cmake --build "$build" -j "$jobs"
else
  cmake --build "$build" -j "$jobs" --target "${gated_programs[@]}"
fi

results="${BENCH_RESULTS:-$build/bench-results}"
rm -rf "$results"
mkdir -p "$results" || { echo "bench: cannot write $results: every gate fails" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

# run NAME REPETITIONS FILTER [LABEL]: one benchmark program, its console
# output kept in LABEL.log beside the JSON the gates read (LABEL defaults to
# NAME). A program that fails leaves no JSON, and the gates of it fail.
run() {
  local name=$1 repetitions=$2 filter=$3 label=${4:-$1}
  echo "bench: $label" >&2
  "$build/bench/$name" --benchmark_filter="$filter" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
    --benchmark_out="$results/$label.json" --benchmark_out_format=json >"$results/$label.log" 2>&1 ||
    echo "bench: $label ended with an error (see $results/$label.log)" >&2
}

# count NAME FILTER LABEL: the instruction counts of one program, each
# counted case in a child under callgrind. They need no quiet machine, so
# the counts of several programs run side by side, one a core.
counted=()
count() {
  counted+=("$1"$'\t'"$2"$'\t'"$3")
}
run_counts() {
  printf '%s\n' "${counted[@]}" | xargs -P "$jobs" -d '\n' -I{} bash -c '
    build=$1 results=$2
    IFS=$(printf "\t") read -r name filter label <<<"$3"
    echo "bench: $label" >&2
    # The cases the program has: a budget of a case no longer among them is
    # dropped on renewal, while one that failed to count is kept.
    "$build/bench/$name" --benchmark_filter="$filter" --benchmark_list_tests=true >"$results/$label.cases" 2>/dev/null ||
      rm -f "$results/$label.cases"
    "$build/bench/$name" --benchmark_filter="$filter" --benchmark_out="$results/$label.json" \
      --benchmark_out_format=json >"$results/$label.log" 2>&1 ||
      echo "bench: $label ended with an error (see $results/$label.log)" >&2' counting "$build" "$results" {}
}

if [ $timed_runs = 1 ]; then
  # A fresh program folder syncs the files it writes; on a disk that other
  # processes keep busy each sync waits for their writes, which would measure
  # the machine rather than the program. The timed start-up therefore runs its
  # folders in memory (/dev/shm), and the same on disk is only shown.
  memory=$(mktemp -d /dev/shm/ringpad-bench.XXXXXX 2>/dev/null || mktemp -d)
  trap 'rm -rf "$memory"' EXIT
  (export TMPDIR="$memory"; run bench_startup 3 'BM_WholeProcessToFirstPaint/0/' bench_startup_memory)
  run bench_startup 3 'BM_WholeProcessToFirstPaint/0/' bench_startup_disk

  address_sizes='1000|10000'
  [ $full = 1 ] && address_sizes='1000|10000|100000'
  run bench_schedule_print "$reps" '_(PdfPrinter|Replay)/'
  # The table's growth sits nearest its bound: more repetitions steady it.
  run bench_table_print $((reps + reps / 2 + 1)) 'BM_TableJob(Recorded|TurnedRecorded|Pdf)/'
  run bench_address_print "$reps" "BM_PrintEveryPageOnPdfPrinter/($address_sizes)/"
  run bench_address_text "$reps" '^BM_ParseEvery[A-Za-z]*/10000/'
  run bench_address_book "$reps" 'BM_OpenWindow/(10000|100000)/'
  run bench_todo_open 1 '^BM_ToDo(Importance|Newest|ItemText)Order/1000000/'
fi
# Peak memory and read counts: gates, which load does not move.
if [ $counts_only = 0 ]; then
  run bench_photo_print 1 'BM_PhotoWindowWayToPdf'
  run bench_schedule_open 1 'BM_OpenMillionLinesInTheWindow|BM_DayLookup'
fi

count bench_startup 'BM_(WholeProcess|ReadyToUse)Instructions' bench_startup_instructions
# The schedule jobs and their replays count side by side, the longest counts.
count bench_schedule_print '_PdfPrinter_Instructions|BM_LookUpEveryDay_Instructions' bench_schedule_print_counted
count bench_schedule_print '_Replay_Instructions' bench_schedule_print_replay_counted
count bench_table_print '_Instructions/' bench_table_print_counted
count bench_address_print 'OnPdfPrinter_Instructions/' bench_address_print_counted
count bench_address_print 'Recorded_Instructions/' bench_address_print_job_counted
count bench_address_text '_Instructions/' bench_address_text_counted
count bench_address_book '_Instructions/' bench_address_book_counted
count bench_todo_open '_Instructions/' bench_todo_open_counted
# Every other print path on its own, held to its budget alone; in three
# groups, so that they count side by side.
count bench_print_paths 'BM_RuledDesign_Instructions' bench_print_paths_ruled_counted
count bench_print_paths 'BM_(AddressDesign|AddressBookPages|AddressCsvImport|ScheduleCsvImport)_Instructions' bench_print_paths_address_counted
count bench_print_paths 'BM_(MemoJob|PhotoJob|CardJob|GanttJob|TreeJob|ToDoJob|ToDoCalendar|BusyMonthList|PreviewPicture|Sjis[A-Za-z]*)_Instructions' \
  bench_print_paths_counted
# An entry added to a UTF-8 schedule through the window: its lines decoded,
# the entry's place found and the file saved.
count bench_schedule_open 'BM_AddEntryToUtf8Schedule_Instructions' bench_schedule_open_counted
# The CSV record reader alone, which every import reads through.
count bench_csv_records 'BM_CsvRecordReader_Instructions' bench_csv_records_counted
# Fitting alone (FitText, FitEntries), which every design fits its texts with.
count bench_text_fit 'BM_FitText_Instructions' bench_text_fit_counted
# A job through the printing system: submission to CUPS and the reading of
# what became of each document (the test queue of tools/start-cups.sh).
count bench_cups_job 'BM_CupsJob_Instructions' bench_cups_job_counted
run_counts

python3 - "$results" "$full" "$strict" "$renew" "$counts_only" bench/budgets.txt "$timed_runs" <<'EOF'
import json, os, statistics, sys

results, full, strict, renew, counts_only = (sys.argv[1], sys.argv[2] == "1", sys.argv[3] == "1", sys.argv[4] == "1",
                                             sys.argv[5] == "1")
budgets_path = sys.argv[6]
timed_runs = sys.argv[7] == "1"
UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
failed = []


def load(program):
    """Each case's repetitions: run name -> list of rows (times in ms)."""
    path = os.path.join(results, program + ".json")
    cases = {}
    try:
        with open(path) as f:
            rows = json.load(f)["benchmarks"]
    except (OSError, ValueError, KeyError):
        return cases
    for row in rows:
        if row.get("run_type") != "iteration":
            continue
        if row.get("error_occurred"):
            row = {k: v for k, v in row.items() if k in ("run_name", "error_message", "time_unit")}
            row.update(cpu_time=float("nan"), real_time=float("nan"))
        scale = UNIT.get(row.get("time_unit", "ns"), 1e-6)
        row["cpu_ms"] = row["cpu_time"] * scale
        row["real_ms"] = row["real_time"] * scale
        cases.setdefault(row["run_name"].split("/iterations:")[0], []).append(row)
    return cases


def median(cases, name, field):
    rows = cases.get(name)
    if not rows or any(field not in r for r in rows):
        return None
    return statistics.median(r[field] for r in rows)


def fastest(cases, name, field):
    """The best of the repetitions: for work that only computes, whatever else
    the machine does can only add time, so the fastest run is the steadiest
    figure of what the code itself costs."""
    rows = cases.get(name)
    if not rows or any(field not in r for r in rows):
        return None
    return min(r[field] for r in rows)


def instructions(cases, name):
    return median(cases, name, "instructions")


def gate(name, value, text, ok, target=""):
    if value is None or value != value:  # missing or NaN
        line, passed = f"{name:<58} {'no result':>12}   bound {text}", False
    else:
        line, passed = f"{name:<58} {value:>12.3f}   bound {text}", ok(value)
    if target:
        line += f"   ({target})"
    print(f"{line:<112} {'PASS' if passed else 'FAIL'}")
    if not passed:
        failed.append(name)


def at_most(name, value, bound, unit="x", target=""):
    gate(name, value, f"<= {bound:g}{unit}", lambda v: v <= bound, target)


def timed(name, value, bound, unit="x"):
    """A time ratio: gated with --strict, shown beside its bound with --full,
    left out when nothing was timed."""
    if not timed_runs:
        return
    if strict:
        at_most(name + " (time)", value, bound, unit)
        return
    missing = value is None or value != value
    shown = "no result" if missing else f"{value:.3f}"
    met = "" if missing else ("; within" if value <= bound else "; past it")
    print(f"{name + ' (time)':<58} {shown:>12}   target <= {bound:g}{unit}, gated only with --strict{met}")


def figure(name, value, note):
    """A figure shown for the reader; a timed one only when the cases were timed."""
    if not timed_runs and "(time)" in name:
        return
    print(f"{name:<58} {'no result' if value is None else f'{value:.3f}':>12}   {note}")


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


def explain(program):
    """Why a program's counted cases gave no result, when they did not."""
    if not os.path.exists(os.path.join(results, program + ".json")):
        print(f"bench: {program} left no results (see {results}/{program}.log)")
    for name, rows in sorted(load(program).items()):
        for row in rows:
            if "error_message" in row:
                print(f"bench: {name}: {row['error_message']}")

# Instruction budgets: each counted case of this run against its line in
# bench/budgets.txt. A budget is the count when it was renewed times SLACK,
# so a case that grows by a third fails; one that falls under STALE times its
# budget fails too, as a budget that far above the count would let the next
# slowdown of a third through. Either way the remedy after a deliberate
# change is one command: bash tools/bench.sh --renew-budgets.
SLACK = 1.15
STALE = 0.7
RENEW = "bash tools/bench.sh --renew-budgets"


def counts():
    """Every instruction count of this run: (program, case) -> instructions."""
    found = {}
    for name in sorted(os.listdir(results)):
        if not name.endswith(".json"):
            continue
        program = name[:-len(".json")]
        for case, rows in load(program).items():
            for field, scale in (("instructions", 1), ("program_Minstr", 1e6)):
                values = [r[field] for r in rows if field in r and r[field] == r[field]]
                if values:
                    found[(program, case)] = statistics.median(values) * scale
    return found


def read_budgets(reasons=None):
    """The budgets, and into reasons the words written beside each (why a
    budget moved, or why a case costs what it does), which a renewal keeps."""
    budgets = {}
    try:
        with open(budgets_path) as f:
            for line in f:
                entry, _, reason = line.partition("#")
                fields = entry.split()
                if len(fields) == 3:
                    budgets[(fields[0], fields[1])] = float(fields[2])
                    if reasons is not None and reason.strip():
                        reasons[(fields[0], fields[1])] = reason.strip()
    except OSError:
        pass
    return budgets


def listed_cases(program):
    """The counted cases the program has, as it listed them this run, or None
    when it could not list them."""
    try:
        with open(os.path.join(results, program + ".cases")) as f:
            return {line.strip().split("/iterations:")[0] for line in f if line.strip()}
    except OSError:
        return None


def renew_budgets():
    reasons = {}
    measured, old = counts(), read_budgets(reasons)
    # A case the program no longer has (renamed or taken out) loses its
    # budget. One that it has but that gave no count this time keeps its old
    # budget, and the renewal fails, so that no budget is lost to one bad run.
    def no_longer_a_case(k):
        listed = listed_cases(k[0])
        return bool(listed) and k[1] not in listed

    gone = sorted(k for k in old if k not in measured and no_longer_a_case(k))
    missing = sorted(k for k in old if k not in measured and k not in gone)
    new = {k: round(v * SLACK) for k, v in measured.items()}
    for k in missing:
        new[k] = old[k]
    print(f"{'case':<84} {'old':>14} {'new':>14}  new/old")
    for k in sorted(set(old) | set(new)):
        before = f"{old[k]:14.0f}" if k in old else f"{'-':>14}"
        after = f"{new[k]:14.0f}" if k in new else f"{'dropped':>14}"
        change = f"{new[k] / old[k]:8.3f}" if k in old and k in new else ""
        note = ("  (no count this run: old budget kept)" if k in missing else
                "  (no longer a case of the program)" if k in gone else "")
        print(f"{k[0] + ' ' + k[1]:<84} {before} {after} {change}{note}")
    with open(budgets_path, "w") as f:
        f.write("# Instruction budgets of the counted benchmark cases: program, case, and the\n"
                f"# most instructions it may take, {SLACK} times its count when renewed (with\n"
                "# the CPU features held fixed; DEVELOPING.md, Benchmarks). tools/bench.sh\n"
                f"# fails a case over its budget or under {STALE} times it. Written by\n"
                f"# {RENEW}; renew after a deliberate change, never by hand. Words after\n"
                "# a budget say why it moved or why the case costs what it does; a renewal\n"
                "# keeps them, so edit them when the reason changes.\n")
        for k in sorted(new):
            reason = f"  # {reasons[k]}" if k in reasons else ""
            f.write(f"{k[0]} {k[1]} {new[k]:.0f}{reason}\n")
    if missing:
        for k in missing:
            print(f"bench: {k[0]} {k[1]} gave no count; see {results}/{k[0]}.log")
        sys.exit(1)
    print(f"bench: {len(new)} budgets written to {budgets_path}")
    sys.exit(0)


def check_budgets():
    measured, budgets = counts(), read_budgets()
    for k in sorted(set(measured) | set(budgets)):
        name = f"{k[0].replace('bench_', '')} {k[1].replace('_Instructions', '')}, budget"
        value, budget = measured.get(k), budgets.get(k)
        if budget is None:
            gate(name, None, f"none: {RENEW}", lambda v: False)
            continue
        shown = "" if value is None else f"{value / 1e6:.1f} M of {budget / 1e6:.1f} M"
        stale = "" if value is None or value >= STALE * budget else f"; stale, under {STALE}: {RENEW}"
        gate(name, None if value is None else value / budget, f"<= 1, >= {STALE}",
             lambda v: STALE <= v <= 1, shown + stale)


if renew:
    renew_budgets()


# A schedule job through the PDF printer against its recorded drawing
# replayed into a plain QPainter: the instructions of each, and (shown) their
# CPU time, so that time the process spent waiting for a core on a busy
# machine counts on neither side.
cases = load("bench_schedule_print")
counted = {**load("bench_schedule_print_counted"), **load("bench_schedule_print_replay_counted")}
jobs = sorted({n[3:-len("_PdfPrinter_Instructions")] for n in counted if n.endswith("_PdfPrinter_Instructions")} |
              {n[3:-len("_PdfPrinter")] for n in cases if n.endswith("_PdfPrinter")})
if not jobs:
    at_most("schedule print (no jobs ran)", None, 1.5)
for job in jobs:
    at_most(f"schedule print {job} / replay, instructions",
            ratio(instructions(counted, f"BM_{job}_PdfPrinter_Instructions"),
                  instructions(counted, f"BM_{job}_Replay_Instructions")), 1.5)
    timed(f"schedule print {job} / replay",
          ratio(median(cases, f"BM_{job}_PdfPrinter", "cpu_ms"), median(cases, f"BM_{job}_Replay", "cpu_ms")), 1.5)
explain("bench_schedule_print_counted")
explain("bench_schedule_print_replay_counted")

# Growth of whole jobs with their size, as the print button runs them
# (PrintTablePages and its sheet runner, the end of the document): twice the
# rows, at most 2.1 times the instructions, on the recording surface and
# through the PDF printer's output.
cases = load("bench_table_print")
counted = load("bench_table_print_counted")
for kind, label in (("Recorded", "upright"), ("TurnedRecorded", "turned"), ("Pdf", "PDF printer")):
    at_most(f"table print {label} 10,000 / 5,000 rows, instructions",
            ratio(instructions(counted, f"BM_TableJob{kind}_Instructions/10000"),
                  instructions(counted, f"BM_TableJob{kind}_Instructions/5000")), 2.1)
    if kind == "Pdf":
        figure("table print PDF printer 10,000 / 5,000 rows (time)",
               ratio(median(cases, "BM_TableJobPdf/10000", "cpu_ms"), median(cases, "BM_TableJobPdf/5000", "cpu_ms")),
               "x, shown, not gated")
        continue
    timed(f"table print {label} 10,000 / 5,000 rows",
          ratio(fastest(cases, f"BM_TableJob{kind}/10000", "cpu_ms"), fastest(cases, f"BM_TableJob{kind}/5000", "cpu_ms")),
          2.1)
explain("bench_table_print_counted")

# The address book chosen and printed on the PDF printer as the print button
# runs the job (PrintAddressJob): ten times the entries at most 12 times the
# instructions, and as many per page (1.2). The same job on the recording
# surface, where the job's own work is most of the count, from 1,000 to
# 10,000 entries and from 10,000 to 30,000: work that grows faster than the
# pages shows there.
cases = load("bench_address_print")
counted = {**load("bench_address_print_counted"), **load("bench_address_print_job_counted")}
pdf = "BM_PrintEveryPageOnPdfPrinter"
for case, label, small_n, big_n in ((pdf, "", 1000, 10000), ("BM_PrintAddressJobRecorded", ", recorded", 1000, 10000),
                                    ("BM_PrintAddressJobRecorded", ", recorded", 10000, 30000)):
    big, small = (instructions(counted, f"{case}_Instructions/{n}") for n in (big_n, small_n))
    at_most(f"address print{label} {big_n:,} / {small_n:,} entries, instructions", ratio(big, small),
            1.2 * big_n / small_n)
    pages = {n: median(counted, f"{case}_Instructions/{n}", "pages") for n in (big_n, small_n)}
    at_most(f"address print{label} per page {big_n:,} / {small_n:,}, instructions",
            ratio(ratio(big, pages[big_n]), ratio(small, pages[small_n])), 1.2)
sizes = [1000, 10000] + ([100000] if full else [])
for small_n, big_n in zip(sizes, sizes[1:]):
    timed(f"address print {big_n:,} / {small_n:,} entries",
          ratio(median(cases, f"{pdf}/{big_n}", "cpu_ms"), median(cases, f"{pdf}/{small_n}", "cpu_ms")), 12)
    per_page = {n: ratio(median(cases, f"{pdf}/{n}", "cpu_ms"), median(cases, f"{pdf}/{n}", "pages"))
                for n in (small_n, big_n)}
    timed(f"address print ms per page {big_n:,} / {small_n:,}", ratio(per_page[big_n], per_page[small_n]), 1.2)
# A figure for the reader beside its goal (3 s on an idle machine), not a gate.
seconds = median(cases, f"{pdf}/100000", "real_ms")
if full:
    figure("address print 100,000 entries (time)", None if seconds is None else seconds / 1000,
           "s, shown, not gated (goal 3 s)")
explain("bench_address_print_counted")
explain("bench_address_print_job_counted")

# The pasted-text parse of every clipboard key over a plain search of a few
# dozen labels in the same text: instructions of each, and (shown) time.
cases = load("bench_address_text")
counted = load("bench_address_text_counted")
# Counted on 2,000 lines, timed on 10,000: the parse goes line by line, so
# the count's ratio is the same at either size.
for case, search, label, bound, time_bound in (
        ("BM_ParseEveryClipboardKey", "BM_PlainLabelSearch", "address text / plain search", 60, 100),
        ("BM_ParseEveryClipboardKeyNoSurname", "BM_PlainLabelSearchNoSurname",
         "address text, no surname / search", 100, 200)):
    at_most(label + ", 2,000 lines, instructions",
            ratio(instructions(counted, f"{case}_Instructions/2000"), instructions(counted, f"{search}_Instructions/2000")),
            bound)
    timed(label + ", 10,000 lines", median(cases, f"{case}/10000", "x_plain_search"), time_bound)
explain("bench_address_text_counted")

# The address window opened on its book: ten times the entries at most 11
# times the instructions; the time of 100,000 entries shown beside its goal.
cases = load("bench_address_book")
counted = load("bench_address_book_counted")
at_most("address window open 100,000 / 10,000 entries, instructions",
        ratio(instructions(counted, "BM_OpenWindow_Instructions/100000"),
              instructions(counted, "BM_OpenWindow_Instructions/10000")), 11)
seconds = median(cases, "BM_OpenWindow/100000", "cpu_ms")
figure("address window open 100,000 entries, median CPU (time)", None if seconds is None else seconds / 1000,
       "s, shown, not gated (goal 1.5 s)")
explain("bench_address_book_counted")

# Exec to first paint on a fresh folder, program over hello world: the
# instructions, counted under valgrind, are held to the aim; the times (the
# two started in turn, folders in memory) are shown, and on disk only shown.
# Ready to use: the window enabled, its page focused and the event loop
# about to wait.
cases = load("bench_startup_instructions")
at_most("start-up / hello world, instructions, fresh folder",
        median(cases, "BM_WholeProcessInstructions", "x_hello_world"), 1.3)
at_most("ready to use / hello world, instructions, used folder",
        median(cases, "BM_ReadyToUseInstructions/1", "x_hello_world"), 1.5)
figure("ready to use / hello world, instructions, first start",
       median(cases, "BM_ReadyToUseInstructions/0", "x_hello_world"), "x, shown, not gated")
explain("bench_startup_instructions")
fresh = "BM_WholeProcessToFirstPaint/0"
timed("start-up / hello world, fresh folder in memory", median(load("bench_startup_memory"), fresh, "x_hello_world"), 1.3)
figure("start-up / hello world, folder on disk (time)", median(load("bench_startup_disk"), fresh, "x_hello_world"),
       "x, shown, not gated")

if not counts_only:
    cases = load("bench_photo_print")
    budget = median(cases, "BM_PhotoWindowWayToPdf", "budget_MB")
    if budget is None:
        at_most("photo page peak memory, MB", None, 0)
    else:
        at_most("photo page peak memory, MB", median(cases, "BM_PhotoWindowWayToPdf", "peak_RSS_MB"), round(budget, 1),
                unit=" MB")

    # Counts, not times: the whole file read once (bytes read over its size,
    # a settings file's few bytes beside it) and the month list built once.
    cases = load("bench_schedule_open")
    for arg, label in (("0", "Shift-JIS"), ("1", "UTF-8")):
        opened = f"BM_OpenMillionLinesInTheWindow/{arg}"
        reads = median(cases, opened, "file_reads")
        gate(f"schedule open, {label}: whole-file reads", reads, "= 1", lambda v: round(v) == 1)
        gate(f"schedule open, {label}: month list builds", median(cases, opened, "list_builds"), "= 1", lambda v: v == 1)
        # Memory, not time: the day lookup's peak over the file's size.
        at_most(f"day lookup 1,000,000 lines, {label}, peak memory / file",
                median(cases, f"BM_DayLookupMillionLines/{arg}", "peak_per_file"), 2)
    # The same lines in UTF-8 open within half as much memory again as in
    # Shift-JIS (their bytes are a fifth more).
    sjis_peak = median(cases, "BM_OpenMillionLinesInTheWindow/0", "peak_MB")
    utf8_peak = median(cases, "BM_OpenMillionLinesInTheWindow/1", "peak_MB")
    at_most("schedule open, UTF-8 peak memory / Shift-JIS peak",
            None if sjis_peak is None or utf8_peak is None or sjis_peak <= 0 else utf8_peak / sjis_peak, 1.5)
    # The same with the schedules people keep: weekly, monthly and yearly
    # entries among the dated ones, a year and 25 years looked up.
    for years, label in ((1, "a year"), (25, "25 years")):
        at_most(f"day lookup, recurring entries, {label}, peak / file",
                median(cases, f"BM_DayLookupRecurringMillionLines/{years}", "peak_per_file"), 2)

# The to-do list's sorted orders: ten times the items at most twelve times
# the instructions (n log n, not n squared), and (shown) a million items' time.
cases = load("bench_todo_open")
counted = load("bench_todo_open_counted")
for order, label in (("Importance", "importance"), ("Newest", "newest"), ("ItemText", "item text")):
    at_most(f"to-do order {label} 100,000 / 10,000 items, instructions",
            ratio(instructions(counted, f"BM_ToDo{order}Order_Instructions/100000"),
                  instructions(counted, f"BM_ToDo{order}Order_Instructions/10000")), 12)
    ms = median(cases, f"BM_ToDo{order}Order/1000000", "real_ms")
    figure(f"to-do order {label} 1,000,000 items (time)", None if ms is None else ms / 1000,
           "s, shown, not gated (goal < 2 s)")
explain("bench_todo_open_counted")

# The print paths counted on their own (bench_print_paths): each held to its
# budget only, below; a run that gave no count says why here.
for program in ("bench_print_paths_ruled_counted", "bench_print_paths_address_counted", "bench_print_paths_counted",
                "bench_csv_records_counted", "bench_text_fit_counted"):
    explain(program)

check_budgets()

if failed:
    print(f"bench: {len(failed)} gate(s) failed; each program's output is in {results}/")
    for program in sorted(os.listdir(results)):
        if program.endswith(".log"):
            print(f"--- {program}")
            with open(os.path.join(results, program)) as f:
                print(f.read().rstrip()[-20000:])
    sys.exit(1)
print("bench: every gate passed" + (" (counted cases only)" if counts_only else
                                   "" if strict else " (time ratios shown, gated only with --strict)" if full else
                                   " (nothing timed: --strict or --full times the cases)"))
EOF
