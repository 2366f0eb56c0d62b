#!/usr/bin/env python3
"""The table of bench/before-after.sh: for every measurement the mean over the rounds of
each build, with every round's value beside it, ms a tick.

    bench/before-after-table.py runs.txt > summary.md
"""

import sys
from collections import defaultdict


def main(path):
    values = defaultdict(lambda: defaultdict(list))
    order = []
    with open(path) as f:
        for line in f:
            fields = line.split()
            if len(fields) != 4 or not fields[3]:
                continue
            _, build, what, value = fields
            if what not in values:
                order.append(what)
            values[what][build].append(float(value))

    def cell(xs):
        if not xs:
            return ""
        mean = sum(xs) / len(xs)
        return f"{mean:.4g} ({' / '.join(f'{x:.4g}' for x in xs)})"

    print("| measurement | before | after | plain step |")
    print("|---|---:|---:|---:|")
    for what in order:
        v = values[what]
        print(f"| {what} | {cell(v['before'])} | {cell(v['after'])} | {cell(v['plain'])} |")


if __name__ == "__main__":
    main(sys.argv[1])
