# Sourced by the end-to-end scripts: waiting on a condition with a time limit.

# wait_for SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds; false after
# SECONDS.
wait_for() {
  local tenths=$(($1 * 10))
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
