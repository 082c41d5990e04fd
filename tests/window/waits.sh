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
