# Shared set-up steps of scripts/run and scripts/test. Sourced, not executed.
set -euo pipefail

OT_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
OT_BUILD="${OT_BUILD_DIR:-$OT_ROOT/build}"
OT_PG_BIN="${OT_PG_BIN:-/usr/lib/postgresql/15/bin}"

ot_say() { printf '%s\n' "$*" >&2; }

# Debian packages the build, the tests and the demo need.
OT_PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-l10n-tools qt6-tools-dev qt6-translations-l10n qt6-tools-dev-tools libgl-dev fonts-dejavu-core
  libpq-dev postgresql-15 postgresql-client-15 libxlsxwriter-dev
  googletest libgtest-dev libgmock-dev python3-openpyxl
  xvfb xauth
  poppler-utils
)

ot_as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"
  elif command -v sudo >/dev/null 2>&1; then sudo "$@"
  else ot_say "ot: '$*' needs root and sudo is not available"; return 1
  fi
}

ot_install_deps() {
  local missing=()
  local p
  for p in "${OT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  ot_say "ot: installing ${missing[*]}"
  ot_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  ot_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

ot_build() { # [targets...]: all when none is named
  cmake -S "$OT_ROOT" -B "$OT_BUILD" -DCMAKE_BUILD_TYPE="${OT_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$OT_BUILD" -j"${OT_JOBS:-$(nproc)}" "${targets[@]}"
}

# The same, its lines kept in a log that is shown only when the build fails.
ot_build_quietly() { # [targets...]
  local log="$OT_BUILD/build.log"
  mkdir -p "$OT_BUILD"
  ot_say "ot: building (log: $log)"
  if ! ot_build "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    ot_say "ot: the build failed; the whole log is $log"
    return 1
  fi
}

# --- the private PostgreSQL cluster -------------------------------------------
# Data and unix socket live in .pg/ of the project; no TCP port is opened.
# PostgreSQL refuses to run as root, so as root the server runs as an
# unprivileged system user.
OT_PG_DIR="${OT_PG_DIR:-$OT_ROOT/.pg}"
OT_PG_PORT="${OT_PG_PORT:-5432}"

ot_pg_owner() {
  if [ "$(id -u)" != 0 ]; then id -un; return; fi
  if ! id postgres >/dev/null 2>&1; then
    useradd --system --home-dir /nonexistent --shell /usr/sbin/nologin postgres
  fi
  echo postgres
}

ot_pg_run() { # run a PostgreSQL server program as the cluster's owner
  local owner; owner="$(ot_pg_owner)"
  if [ "$(id -u)" = 0 ]; then runuser -u "$owner" -- "$@"; else "$@"; fi
}

ot_pg_start() {
  local owner; owner="$(ot_pg_owner)"
  mkdir -p "$OT_PG_DIR"
  if [ "$(id -u)" = 0 ]; then
    chown "$owner" "$OT_PG_DIR"
    if ! runuser -u "$owner" -- test -w "$OT_PG_DIR"; then
      ot_say "ot: $OT_PG_DIR is not reachable by the user '$owner'; set OT_PG_DIR to a folder it can use"
      return 1
    fi
  fi
  chmod 700 "$OT_PG_DIR"
  if [ ! -f "$OT_PG_DIR/data/PG_VERSION" ]; then
    ot_say "ot: creating the private PostgreSQL cluster in $OT_PG_DIR"
    ot_pg_run "$OT_PG_BIN/initdb" -D "$OT_PG_DIR/data" -A trust -E UTF8 --locale=C.UTF-8 \
      --lc-messages=C -U "$owner" >/dev/null
    ot_pg_run mkdir -p "$OT_PG_DIR/run"
    cat <<CONF | ot_pg_run tee -a "$OT_PG_DIR/data/postgresql.conf" >/dev/null
listen_addresses = ''
unix_socket_directories = '$OT_PG_DIR/run'
unix_socket_permissions = 0777
port = $OT_PG_PORT
max_connections = 200
fsync = off
synchronous_commit = off
full_page_writes = off
CONF
  fi
  if ! ot_pg_run "$OT_PG_BIN/pg_ctl" -D "$OT_PG_DIR/data" status >/dev/null 2>&1; then
    ot_pg_run "$OT_PG_BIN/pg_ctl" -D "$OT_PG_DIR/data" -l "$OT_PG_DIR/server.log" -w -t 60 start >/dev/null
  fi
  export PGHOST="$OT_PG_DIR/run" PGPORT="$OT_PG_PORT" PGUSER="$owner" PGDATABASE=postgres
}

ot_pg_stop() {
  [ -f "$OT_PG_DIR/data/PG_VERSION" ] || return 0
  ot_pg_run "$OT_PG_BIN/pg_ctl" -D "$OT_PG_DIR/data" -m fast stop >/dev/null 2>&1 || true
}

# Creates the database when missing and applies server/ in order (every script
# is idempotent, so an existing database is brought up to date).
ot_load_db() {
  local db="$1"
  if ! "$OT_PG_BIN/psql" -XtAc "select 1 from pg_database where datname = '$db'" | grep -q 1; then
    "$OT_PG_BIN/createdb" "$db"
  fi
  local f
  for f in "$OT_ROOT"/server/[0-9]*.sql; do
    [ -e "$f" ] || continue
    PGOPTIONS="-c client_min_messages=warning" \
      "$OT_PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -d "$db" -f "$f" >/dev/null
  done
}

# A fresh template that every test database is cloned from.
ot_make_template() {
  local tpl="$1"
  "$OT_PG_BIN/psql" -Xq -c "update pg_database set datistemplate = false where datname = '$tpl'" >/dev/null
  "$OT_PG_BIN/dropdb" --if-exists --force "$tpl"
  ot_load_db "$tpl"
  "$OT_PG_BIN/psql" -Xq -c "update pg_database set datistemplate = true, datallowconn = true where datname = '$tpl'" >/dev/null
}
