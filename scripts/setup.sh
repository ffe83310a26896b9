# Sourced by scripts/test and bench/run, from the root of the repository: installs what they lack.

# Installs those of the named Debian packages that are missing.
install_packages() {
  local missing=() package as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install_rust() {
  PATH=$PATH:$HOME/.cargo/bin
  if ! command -v cargo >/dev/null; then
    # Debian's plain rustc is too old for the generated code.
    install_packages rustc-web cargo-web rustfmt-web rust-web-clippy
  elif ! { cargo fmt --version && cargo clippy --version; } &>/dev/null; then
    rustup component add rustfmt clippy
  fi
}

# Makes cargo take third-party crates from Debian's packages, so that no registry is needed and
# every run sees the same versions. The manifests stay ordinary and work with a registry too.
use_packaged_crates() {
  install_packages librust-{serde,serde-derive,serde-json,bincode,trybuild}-dev
  export CARGO_HOME=$PWD/target/cargo-home
  mkdir -p "$CARGO_HOME"
  cat >"$CARGO_HOME/config.toml" <<EOF
[source.crates-io]
replace-with = "debian"

[source.debian]
directory = "/usr/share/cargo/registry"

[net]
offline = true
EOF
}

install_packages g++ cmake ninja-build libgtest-dev libbenchmark-dev
install_rust
use_packaged_crates
