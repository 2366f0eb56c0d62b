#!/usr/bin/env python3
"""How the fast step's tick would scale to more cores: a model of its schedule.

Reads a dump of the cloud (molekuele-sim --dump) and replays the step's schedule for
1, 2, 4, 8 and 16 threads, as sim/FastStep.cpp plans it: the columns split into bands of
about equal particle counts (each at least one column), every thread moving its band's
particles in index order, and a particle in a column at a band's edge waiting until every
lower-indexed particle of the three neighbouring cells across the edge has moved. A
particle's cost is the candidates it tests (the particles of its nine cells) times a cost
per candidate; the parts of the tick that run on one thread (the cell lists, the cell
copies, the plan, the store) are added as they are. Both costs come from measurements
(the options); the model leaves out what more cores share: memory bandwidth, caches, and
the hand-over of a cache line at every wait (--handover).

    molekuele-sim --points 200000 --ticks 20 --dump cloud.txt
    bench/schedule-model.py cloud.txt --tick-ms 394 --serial-ms 9
"""

import argparse

GRID = 30  # GridCells


def read_cloud(path):
    cells = []
    with open(path) as f:
        for line in f:
            fields = line.split()
            cells.append((int(fields[6]), int(fields[7])))
    return cells


def bands_of(cells, bands):
    """The band of every column, as TFastStep::PlanBands splits them."""
    count = len(cells)
    column_count = [0] * GRID
    for cx, _ in cells:
        column_count[cx] += 1
    band_of, filled, band = [0] * GRID, 0, 0
    for column in range(GRID):
        band_of[column] = band
        filled += column_count[column]
        full = filled * bands >= (band + 1) * count
        last_needed = GRID - 1 - column == bands - 1 - band
        if band < bands - 1 and (full or last_needed):
            band += 1
    return band_of


def makespan(cells, costs, bands, handover):
    """Replays the schedule; returns (end time, time spent waiting, waits)."""
    band_of = bands_of(cells, bands) if bands > 1 else [0] * GRID
    clock = [0.0] * bands
    # The latest finish so far of a particle in each cell: particles are replayed in
    # index order, so it covers exactly the lower-indexed ones a waiter needs.
    latest = [[0.0] * GRID for _ in range(GRID)]
    waited, waits = 0.0, 0
    for (cx, cy), cost in zip(cells, costs):
        b = band_of[cx]
        start = clock[b]
        for across in (cx - 1, cx + 1):
            if 0 <= across < GRID and band_of[across] != b:
                for r in range(max(cy - 1, 0), min(cy + 1, GRID - 1) + 1):
                    if latest[across][r] > start:
                        start = latest[across][r] + handover
                        waits += 1
        waited += start - clock[b]
        clock[b] = start + cost
        latest[cx][cy] = clock[b]
    return max(clock), waited, waits


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dump")
    parser.add_argument("--tick-ms", type=float, required=True, help="one thread's tick, measured")
    parser.add_argument("--serial-ms", type=float, default=0.0, help="the part of it on one thread only")
    parser.add_argument("--handover", type=float, default=0.0002, help="ms a wait costs beyond its length")
    parser.add_argument("--threads", default="1,2,4,8,16")
    args = parser.parse_args()

    cells = read_cloud(args.dump)
    count_in = [[0] * (GRID + 1) for _ in range(GRID + 1)]
    for cx, cy in cells:
        count_in[cx][cy] += 1
    candidates = []
    for cx, cy in cells:
        n = -1  # not itself
        for dc in (-1, 0, 1):
            for dr in (-1, 0, 1):
                c, r = cx + dc, cy + dr
                if 0 <= c <= GRID and 0 <= r <= GRID:
                    n += count_in[c][r]
        candidates.append(n)
    per_candidate = (args.tick_ms - args.serial_ms) / sum(candidates)
    costs = [n * per_candidate for n in candidates]

    print(f"{len(cells)} points, {sum(candidates):.3g} candidates, one thread {args.tick_ms} ms "
          f"({args.serial_ms} ms of it on one thread only)")
    print("threads | tick ms | speed-up | waiting (share of the threads' time) | waits")
    for threads in (int(t) for t in args.threads.split(",")):
        end, waited, waits = makespan(cells, costs, threads, args.handover)
        tick = args.serial_ms + end
        print(f"{threads:7d} | {tick:7.1f} | {args.tick_ms / tick:8.2f} | "
              f"{waited / (threads * end) if end else 0:36.1%} | {waits}")


if __name__ == "__main__":
    main()
