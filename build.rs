//! Compiles the C++ side of the macros into a static library, with nothing but the host's C++
//! compiler and archiver.

use std::env;
use std::fs;
use std::path::{Path, PathBuf};
use std::process::{self, Command};
use std::sync::Mutex;
use std::thread;

/// Standard headers dominate the compile time, so each line here is compiled as one translation
/// unit, made of all the sources in its folders. The slowest come first.
const UNITS: &[&[&str]] = &[
    &["src/syntax"],
    &["src/make_vargux"],
    &["src/utils"],
    &["src/tokens"],
    &["src/make_gux"],
    &["src", "bridge"],
];

/// These follow the user's flags, so that they hold. The linker that rustc runs may not read
/// objects made for link-time optimisation.
const REQUIRED_FLAGS: [&str; 5] =
    ["-std=c++20", "-fexceptions", "-fPIC", "-fvisibility=hidden", "-fno-lto"];

type Result<T> = std::result::Result<T, String>;

fn main() {
    println!("cargo:rerun-if-changed=src");
    println!("cargo:rerun-if-changed=bridge");
    if let Err(message) = build() {
        eprintln!("error: {message}");
        process::exit(1);
    }
}

fn build() -> Result<()> {
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").ok_or("cargo did not set OUT_DIR")?);
    let mut compiler = setting(&["HOST_CXX", "CXX"], "c++");
    compiler.push("-O1".to_owned());
    // `CXXFLAGS` is meant for the user's program, whereas this code is loaded into rustc.
    compiler.extend(setting(&["HOST_CXXFLAGS"], ""));
    compiler.extend(REQUIRED_FLAGS.map(String::from));

    let objects: Vec<PathBuf> = (0..UNITS.len()).map(|i| out_dir.join(format!("{i}.o"))).collect();
    let mut commands = Vec::new();
    for (folders, object) in UNITS.iter().zip(&objects) {
        let unit = object.with_extension("cpp");
        write_unit(&unit, folders)
            .map_err(|error| format!("cannot gather the sources: {error}"))?;
        let mut command = command(&compiler);
        command.args(["-I.", "-Isrc", "-c"]).arg(unit).arg("-o").arg(object);
        commands.push(command);
    }
    run_in_parallel(commands, "a C++20 compiler; install g++ or clang++, or name one in CXX")?;

    let mut archive = command(&setting(&["HOST_AR", "AR"], "ar"));
    archive.arg("crs").arg(out_dir.join("libquarnel_derive.a")).args(&objects);
    run(archive, "an archiver; install binutils, or name one in AR")?;

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=quarnel_derive");
    println!("cargo:rustc-link-lib={}", standard_library(&compiler));
    if cfg!(target_os = "linux") {
        // An undefined symbol would otherwise link, and show only as "can't find crate".
        println!("cargo:rustc-link-arg=-Wl,--no-undefined");
    }
    Ok(())
}

/// The words of the first of these environment variables that is not blank.
fn setting(names: &[&str], default: &str) -> Vec<String> {
    let mut value = default.to_owned();
    for name in names.iter().rev() {
        println!("cargo:rerun-if-env-changed={name}");
        match env::var(name) {
            Ok(set) if !set.trim().is_empty() => value = set,
            _ => {}
        }
    }
    value.split_whitespace().map(String::from).collect()
}

fn command(words: &[String]) -> Command {
    let mut command = Command::new(&words[0]);
    command.args(&words[1..]);
    command
}

fn write_unit(unit: &Path, folders: &[&str]) -> std::io::Result<()> {
    let mut includes = Vec::new();
    for folder in folders {
        for entry in fs::read_dir(folder)? {
            let path = entry?.path();
            if path.extension().is_some_and(|extension| extension == "cpp") {
                includes.push(format!("#include \"{}\"\n", path.display()));
            }
        }
    }
    includes.sort();
    fs::write(unit, includes.concat())
}

fn run_in_parallel(commands: Vec<Command>, needed: &str) -> Result<()> {
    let jobs = env::var("NUM_JOBS").ok().and_then(|jobs| jobs.parse().ok()).unwrap_or(1);
    let workers = commands.len().min(jobs).max(1);
    let queue = Mutex::new(commands.into_iter());
    let next = || queue.lock().expect("no worker panics").next();
    let work = || std::iter::from_fn(next).try_for_each(|command| run(command, needed));
    thread::scope(|scope| {
        let workers: Vec<_> = (0..workers).map(|_| scope.spawn(work)).collect();
        workers.into_iter().try_for_each(|worker| worker.join().expect("no worker panics"))
    })
}

fn run(mut command: Command, needed: &str) -> Result<()> {
    let problem = match command.status() {
        Ok(status) if status.success() => return Ok(()),
        Ok(status) => format!("failed ({status})"),
        Err(error) => format!("could not be run ({error})"),
    };
    let program = command.get_program().to_string_lossy();
    Err(format!("`{program}` {problem}\nquarnel-derive needs {needed}"))
}

fn standard_library(compiler: &[String]) -> &str {
    let chosen = compiler.iter().rev().find_map(|word| word.strip_prefix("-stdlib=lib"));
    let usual = if cfg!(target_os = "linux") { "stdc++" } else { "c++" };
    chosen.unwrap_or(usual)
}
