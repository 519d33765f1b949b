#!/usr/bin/env python3
"""Checks that the test programs of the model libraries carry no widget or
printer library: neither on their link line (the libraries CMake links them
with, through every library they link) nor among the shared libraries they
load (ldd); that the program itself needs neither Qt's printing library nor
libcups (readelf -d) and loads neither at start-up (ldd); that the printing
module it loads later links libcups alone; and that neither uses a routine
its libraries do not declare in their public headers (nm -D).

    python3 tools/check-test-links.py BUILD_DIR

ctest runs it on its own build folder, for the programs listed below.
"""
import os
import re
import subprocess
import sys

# Programs whose link line must name neither library, and which must not load
# them either.
LINKED_WITHOUT_WIDGETS = [
    "test_platform",
    "test_text",
    "test_settings",
    "test_schedule",  # the schedule model
    "test_lookup",
    "test_address",  # the address model
]
# Programs that must not load them (the linker drops a library that no code
# of the program uses, so this holds before the link line is clean).
LOADED_WITHOUT_WIDGETS = [
]
# Programs to move to LINKED_WITHOUT_WIDGETS as the libraries below them lose
# their widgets: shown, not failed.
PENDING = [
]
FORBIDDEN = re.compile(r"libQt6(Widgets|PrintSupport)\b|Qt6::(Widgets|PrintSupport)\b")


def program_path(build, name):
    path = os.path.join(build, "tests", name)
    return path if os.path.exists(path) else None


def link_line(build, name):
    """The program's link command as the build files hold it (Ninja or Make)."""
    ninja = os.path.join(build, "build.ninja")
    if os.path.exists(ninja):
        with open(ninja, encoding="utf-8", errors="replace") as f:
            text = f.read()
        # "build tests/test_x: CXX_EXECUTABLE_LINKER__... inputs\n  VAR = value\n..."
        m = re.search(r"^build tests/%s: CXX_EXECUTABLE_LINKER\S*(.*?)(?=^\S)" % re.escape(name), text,
                      re.M | re.S)
        return m.group(0) if m else None
    link = os.path.join(build, "tests", "CMakeFiles", name + ".dir", "link.txt")
    if os.path.exists(link):
        with open(link, encoding="utf-8", errors="replace") as f:
            return f.read()
    return None


def loaded_libraries(path):
    out = subprocess.run(["ldd", path], capture_output=True, text=True, check=False)
    return out.stdout


def problems(build, name, check_link_line):
    """What is wrong with one program, [] when nothing."""
    path = program_path(build, name)
    if not path:
        return ["%s: not built in %s" % (name, build)]
    found = []
    if check_link_line:
        line = link_line(build, name)
        if line is None:
            return ["%s: no link line found in the build files" % name]
        linked = sorted({m.group(0) for m in FORBIDDEN.finditer(line)})
        if linked:
            found.append("%s is linked with %s" % (name, ", ".join(linked)))
    loaded = sorted({m.group(0) for m in FORBIDDEN.finditer(loaded_libraries(path))})
    if loaded:
        found.append("%s loads %s" % (name, ", ".join(loaded)))
    return found


# The program loads libcups with its printing module, at its first printer
# lookup: loaded at start-up it and what it brings (TLS, Kerberos, Avahi)
# cost more than the whole first screen. Qt's printing library is loaded by
# nothing: every page is drawn with Qt Gui's PDF writer.
PRINTING_LIBRARIES = re.compile(r"libQt6PrintSupport\.so[.\d]*|libcups\.so[.\d]*")
PRINTER_MODULE = "ringpad_printer_module.so"

# What a library exports but does not declare in its public headers: libcups
# names its own routines with a leading underscore, Qt its platform plug-in
# classes QPlatform*. A minor update may change or drop them, so neither the
# program nor its module uses one, nor looks one up by name (dlsym).
PRIVATE_SYMBOL = re.compile(r"^(_cups|_http|_ipp|_ppd)|QPlatform|^dlsym$|^dlvsym$")


def undeclared_symbols_used(path):
    out = subprocess.run(["nm", "-D", "--undefined-only", "--demangle", path], capture_output=True, text=True,
                         check=False)
    used = set()
    for line in out.stdout.splitlines():
        symbol = line.split(None, 1)[-1].strip()
        bare = re.sub(r"@.*", "", symbol)
        if PRIVATE_SYMBOL.search(bare):
            used.add(bare)
    return sorted(used)


def needed_libraries(path):
    out = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=False)
    return "\n".join(line for line in out.stdout.splitlines() if "(NEEDED)" in line)


def printing_libraries_in(text):
    return sorted({re.sub(r"\.so.*", "", m.group(0)) for m in PRINTING_LIBRARIES.finditer(text)})


def program_loads_no_print_service(build):
    """[] when the program starts without the printing libraries and its
    module links both, else what is wrong."""
    path = os.path.join(build, "ringpad")
    if not os.path.exists(path):
        return ["ringpad: not built in %s" % build]
    found = []
    needed = printing_libraries_in(needed_libraries(path))
    if needed:
        found.append("ringpad needs %s (readelf -d)" % ", ".join(needed))
    loaded = printing_libraries_in(loaded_libraries(path))
    if loaded:
        found.append("ringpad loads %s at start-up" % ", ".join(loaded))
    module = os.path.join(build, PRINTER_MODULE)
    if not os.path.exists(module):
        found.append("%s: not built in %s" % (PRINTER_MODULE, build))
    else:
        linked = printing_libraries_in(loaded_libraries(module))
        if linked != ["libcups"]:
            found.append("%s links %s, not libcups alone" % (PRINTER_MODULE, ", ".join(linked) or "neither"))
    for name, file in (("ringpad", path), (PRINTER_MODULE, module)):
        if os.path.exists(file):
            private = undeclared_symbols_used(file)
            if private:
                found.append("%s uses what its libraries do not declare: %s (nm -D)" % (name, ", ".join(private)))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    build = sys.argv[1]
    failures = program_loads_no_print_service(build)
    if not failures:
        print("ok: ringpad needs and loads neither libQt6PrintSupport nor libcups; %s links libcups alone; "
              "neither uses a routine its libraries do not declare" % PRINTER_MODULE)
    for name in LINKED_WITHOUT_WIDGETS + LOADED_WITHOUT_WIDGETS:
        found = problems(build, name, name in LINKED_WITHOUT_WIDGETS)
        failures += found
        if not found:
            print("ok: %s" % name)
    for name in PENDING:
        found = problems(build, name, True)
        print("pending: %s" % ("; ".join(found) if found else name + " is clean: move it to LINKED_WITHOUT_WIDGETS"))
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
