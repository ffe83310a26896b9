"""Takes the measurements for bench/run, which has built the C++ tools."""

import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path
from statistics import median

ROOT = Path(__file__).resolve().parent.parent
TOOLS, SCRATCH = (Path(argument).resolve() for argument in sys.argv[1:])


def run(*command, cwd=None):
    result = subprocess.run(command, cwd=cwd or SCRATCH, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed:\n{result.stderr}")
    return result


def seconds(*command, cwd=None):
    start = time.perf_counter()
    run(*command, cwd=cwd)
    return time.perf_counter() - start


def report(figure, value, limit, detail):
    verdict = "ok" if value <= limit else "MISSED"
    print(f"{figure:<46} {value:6.2f}x  at most {limit:<4}  {verdict:<6}  {detail}", flush=True)


def package(name, dependencies, source=""):
    folder = SCRATCH / name
    (folder / "src").mkdir(parents=True)
    (folder / "src/lib.rs").write_text(source)
    (folder / "Cargo.toml").write_text(
        f'[package]\nname = "{name}"\nedition = "2021"\n[workspace]\n[dependencies]\n{dependencies}'
    )
    return folder


def dependency(name, folder):
    return f"{name} = {{ path = {json.dumps(str(folder))} }}\n"


def checking(written_out):
    """`cargo check` of a crate alone, with its dependencies built."""
    modules = 50
    runtime = dependency("quarnel", ROOT / "tests/runtime")

    def crate(name, dependencies, imports, code):
        body = f"use std::borrow::Cow; {imports}\n{code}"
        source = "".join(f"pub mod m{i} {{ {body} }}\n" for i in range(modules))
        folder = package(name, dependencies, "#![allow(warnings)]\n" + source)
        run("cargo", "check", cwd=folder)
        return folder

    def check(folder):
        (folder / "src/lib.rs").touch()
        return seconds("cargo", "check", cwd=folder)

    ordinary = (ROOT / "bench/ordinary.rs").read_text()
    macros = crate(
        "macros", runtime + dependency("quarnel-derive", ROOT), "use quarnel_derive::*;", ordinary
    )
    plain = crate("plain", runtime, "", written_out)
    pairs = [(check(macros), check(plain)) for _ in range(21)]
    report(
        f"checking {modules * ordinary.count(chr(10) * 2)} macro uses / written out",
        median(ours / theirs for ours, theirs in pairs),
        1.05,
        "{:.2f} s / {:.2f} s".format(*map(median, zip(*pairs))),
    )


def cpp_benchmark(name):
    """Runs one benchmark in a fresh process."""
    only = f"--benchmark_filter=^{name}(/|$)"
    output = run(TOOLS / "expansion_bench", only, "--benchmark_format=json").stdout
    (result,) = json.loads(output)["benchmarks"]
    return result


def time_per_token(written_out):
    ordinary = cpp_benchmark("ordinary")
    run("rustc", "--edition=2021", "-O", "--crate-type=proc-macro", ROOT / "bench/receive.rs")
    (SCRATCH / "probe.rs").write_text(f"receive::time_receiving! {{ {written_out} }}")
    probe = run("rustc", "--edition=2021", "--crate-type=lib", "-L.", "--extern=receive", "probe.rs")
    ours, theirs = ordinary["real_time"] / ordinary["tokens"], float(probe.stdout)
    report("making a token / receiving it", ours / theirs, 1, f"{ours:.0f} ns / {theirs:.0f} ns")


def scaling():
    for macro in ["GUX", "VarGUX", "make_gux", "make_vargux"]:
        pairs = [[cpp_benchmark(f"wide/{macro}/{n}") for n in (4000, 400)] for _ in range(31)]
        for what, key, unit in [("time", "real_time", "ms"), ("peak memory", "peak_bytes", "MB")]:
            wide, narrow = (median(row[key] for row in rows) / 1e6 for rows in zip(*pairs))
            detail = f"{wide:.2f} {unit} / {narrow:.2f} {unit}"
            report(f"{macro}: {what}, 4,000 / 400 fields", wide / narrow, 12, detail)


def first_build():
    ours = package("ours", dependency("quarnel-derive", ROOT))
    theirs = package("theirs", 'serde_derive = "1"')

    def build(folder):
        shutil.rmtree(folder / "target", ignore_errors=True)
        return seconds("cargo", "build", cwd=folder)

    mine, other = map(median, zip(*[(build(ours), build(theirs)) for _ in range(5)]))
    report("first build / that of serde_derive", mine / other, 1, f"{mine:.2f} s / {other:.2f} s")
    compiled = run("cargo", "build", cwd=ours).stderr.count("Compiling")
    print(f"a second build compiles {compiled} crates")


def main():
    os.environ["CARGO_INCREMENTAL"] = "0"
    shutil.rmtree(SCRATCH, ignore_errors=True)
    SCRATCH.mkdir(parents=True)
    written_out = run(TOOLS / "write_out").stdout

    checking(written_out)
    time_per_token(written_out)
    scaling()
    first_build()


main()
