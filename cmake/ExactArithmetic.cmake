# The simulation's sums must round exactly as written, on every processor and in the
# browser: no fused multiply-add (GCC contracts a * b + c into one by default on Arm,
# which rounds differently from the plain sums) and no reordering. Every build of the
# project's sources, the page's included, takes its compile options from here.
add_compile_options(-ffp-contract=off -fno-fast-math)
