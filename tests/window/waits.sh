# What the window tests share. Source it: . waits.sh

# stored TEXT [FOLDER]: the app's store, in $data or FOLDER, holds TEXT.
stored() { grep -qs "$1" "${2:-$data}/store.json"; }

# repeat_until CONDITION ACTION...: again and again, since a busy machine may not be ready for the first.
repeat_until() {
  for _ in $(seq 120); do
    eval "$1" && return
    "${@:2}"
    sleep 0.5
  done
  echo "never happened: $1" >&2
  exit 1
}

# ended PID: it is gone, or ended and not yet waited for.
ended() { [[ ! -e /proc/$1 || $(awk '{print $3}' "/proc/$1/stat") == Z ]]; }

# quits_on_close WHERE: the app whose process is $app ends cleanly when asked to close.
quits_on_close() {
  kill -TERM "$app"
  repeat_until 'ended $app' true
  if ! wait "$app"; then
    echo "the app did not quit cleanly when asked to close ($1)" >&2
    exit 1
  fi
}
