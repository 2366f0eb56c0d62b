#!/bin/sh
# no-state.sh NM LIBRARY: the simulation library keeps no state of its own. Every cloud's
# state is a TSimulation value; a writable data symbol (.data, .bss, thread-local, common)
# would be state shared by every cloud of the process. Only these may stand, each for
# its reason:
#   DW.ref.__gxx_personality_v0  the compiler's pointer to the C++ exception routine,
#                                set once when the program is loaded
#   _ZZNSt8__detail18__waiter_pool_base6_S_forEPKvE3__w
#                                the standard library's wait queues behind
#                                std::atomic::wait and notify (the fast step's threads
#                                wait with them), one table for the whole process
set -u
nm=$1
lib=$2
allowed='^(DW\.ref\.__gxx_personality_v0|_ZZNSt8__detail18__waiter_pool_base6_S_forEPKvE3__w)$'

"$nm" -f sysv "$lib" >nm.out 2>nm.err || { cat nm.err >&2; echo "FAIL: $nm $lib" >&2; exit 1; }
# Columns: name|value|class|type|size|line|section. Read-only after relocation
# (.data.rel.ro) is constant.
found=$(awk -F'|' '
    NF >= 7 {
        name = $1; section = $7
        gsub(/ /, "", name); gsub(/ /, "", section)
        if (section ~ /^\.data\.rel\.ro/) next
        if (section ~ /^(\.data|\.bss|\.tdata|\.tbss|\*COM\*)/) print name " (" section ")"
    }' nm.out | sort -u)
rm -f nm.out nm.err
bad=$(printf '%s\n' "$found" | awk 'NF' | while read -r name rest; do
    printf '%s\n' "$name" | grep -Eq "$allowed" || printf '%s %s\n' "$name" "$rest"
done)
if [ -n "$bad" ]; then
    echo "FAIL: writable data in the simulation library (state shared by every cloud):" >&2
    printf '%s\n' "$bad" >&2
    exit 1
fi
echo "ok: no writable data but the allowed: $(printf '%s\n' "$found" | awk 'NF {print $1}' | sort -u | tr '\n' ' ')"
