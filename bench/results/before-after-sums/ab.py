# The step's runners side by side, run by hand (docs/PERFORMANCE.md, "Pushes formed where they
# are added"): python3 ab.py ROUNDS TICKS POINTS THREADS "EXTRA ARGS" LABEL:ENV:RUNNER ...
# ENV is VAR=VALUE or empty; P2CPU names the cores (taskset -c; 0 unless set).
import resource, subprocess, sys, os
rounds=int(sys.argv[1]); ticks=int(sys.argv[2]); points=sys.argv[3]; threads=sys.argv[4]; extra=sys.argv[5].split() if len(sys.argv)>5 and sys.argv[5] else []
variants=[a.split(':') for a in sys.argv[6:]]
res={v[0]:[] for v in variants}
for r in range(rounds):
    order=variants if r%2==0 else variants[::-1]
    for label,env,binp in order:
        e=dict(os.environ); e.pop('MOLEKUELE_SPLIT',None)
        if env: k,val=env.split('='); e[k]=val
        before=resource.getrusage(resource.RUSAGE_CHILDREN)
        p=subprocess.run((['taskset','-c',os.environ.get('P2CPU','0')]) + [binp,'--points',points,'--ticks',str(ticks),'--threads',threads,'--time']+extra,stdout=subprocess.DEVNULL,stderr=subprocess.PIPE,text=True,env=e)
        after=resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu=(after.ru_utime-before.ru_utime+after.ru_stime-before.ru_stime)*1000/ticks
        wall=[l.split()[1] for l in p.stderr.splitlines() if l.startswith('ms_per_tick')]
        res[label].append((cpu,float(wall[0])))
for label in res:
    c=sorted(x[0] for x in res[label]); w=sorted(x[1] for x in res[label])
    print(f"{label}: cpu min {c[0]:.2f} med {c[len(c)//2]:.2f}  wall min {w[0]:.2f} med {w[len(w)//2]:.2f}")
print(open('/proc/loadavg').read())
