#!/usr/bin/env python3
"""Side by side: zolmira-render drawing a figure to PNG against the peers (figur.js: the npm
libraries lindenmayer and sysl rewriting the same system, walked without drawing). All run as
whole processes, alternately, after one warm-up run each. Prints each program's median wall
time and CPU time, its peak memory, and the ratio of the faster peer to zolmira-render.

    python3 bench/peer/vergleich.py [--figur schneeflocke|pflanze] [--tiefe 10] [--mal 7]
                                    [--render build/tools/zolmira-render]

The snowflake lies nearly all beyond the picture; the plant (depth 7 by default) lands wholly
in it. Needs Node.js, the libraries ("npm ci" here) and /usr/bin/time (Debian: time).
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(os.path.dirname(HIER))
PEERS = ("lindenmayer", "sysl")
ZEIT = "/usr/bin/time"

# The 14 lines of a definition file: the eight words (axiom, then the generators of G, E, F,
# X, Y, W, Z), then XStart, YStart, Tiefe, Laenge, Richtung, Winkelzuwachs. The same figures
# as in figur.js.
FIGUREN = {
    "schneeflocke": (["F--F--F", "", "", "F+F--F+F", "", "", "", ""], 175, 386, 10, 10, 0, 60),
    "pflanze": (["X", "", "", "FF", "F[+X]F[-X]+X", "", "", ""], 350, 10, 7, 2, 90, 25),
}


def definition(figur, tiefe):
    woerter, x, y, _, laenge, richtung, winkelzuwachs = FIGUREN[figur]
    zeilen = woerter + [str(x), str(y), str(tiefe), str(laenge), str(richtung),
                        str(winkelzuwachs)]
    return "".join(zeile + "\r\n" for zeile in zeilen).encode("ascii")


def ausfuehren(argumente):
    """Runs one whole process, its output discarded; returns (wall seconds, CPU seconds). The
    CPU time shows how much of the wall time a busy machine took."""
    beginn = time.perf_counter()
    pid = os.posix_spawn(argumente[0], argumente, os.environ,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, verbrauch = os.wait4(pid, 0)
    dauer = time.perf_counter() - beginn
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argumente)} ist gescheitert")
    return dauer, verbrauch.ru_utime + verbrauch.ru_stime


def spitzenspeicher(argumente, ordner):
    """The peak resident memory of one more run, in MiB, as /usr/bin/time reads it. A child
    that this script starts itself reports at least the script's own memory: the kernel counts
    what the process held before it loaded the program, a copy of Python (about 14 MiB).
    time starts the program from its own small process."""
    bericht = os.path.join(ordner, "spitze.txt")
    pid = os.posix_spawn(ZEIT, [ZEIT, "-f", "%M", "-o", bericht] + argumente, os.environ,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, _ = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argumente)} ist gescheitert")
    with open(bericht, encoding="ascii") as datei:
        return int(datei.read().split()[-1]) / 1024


def main():
    angaben = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    angaben.add_argument("--figur", choices=sorted(FIGUREN), default="schneeflocke")
    angaben.add_argument("--tiefe", type=int, help="Vorgabe: 10 für die Schneeflocke, 7 für "
                         "die Pflanze")
    angaben.add_argument("--mal", type=int, default=7, help="Läufe je Programm (mindestens 5)")
    angaben.add_argument("--render", default=os.path.join(WURZEL, "build/tools/zolmira-render"))
    angaben.add_argument("--node", default="/usr/bin/node")
    werte = angaben.parse_args()
    tiefe = werte.tiefe if werte.tiefe is not None else FIGUREN[werte.figur][3]
    if werte.mal < 5:
        sys.exit("--mal: mindestens 5 Läufe")
    for peer in PEERS:
        if not os.path.isdir(os.path.join(HIER, "node_modules", peer)):
            sys.exit(f"{peer} fehlt: erst 'npm ci' in {HIER}")
    if not os.access(ZEIT, os.X_OK):
        sys.exit(f"{ZEIT} fehlt (Debian: apt install time)")

    with tempfile.TemporaryDirectory(prefix="zolmira-vergleich-") as ordner:
        pfad = os.path.join(ordner, werte.figur + ".txt")
        with open(pfad, "wb") as datei:
            datei.write(definition(werte.figur, tiefe))
        programme = {"zolmira-render": [os.path.abspath(werte.render), pfad,
                                        os.path.join(ordner, "bild.png")]}
        for peer in PEERS:
            programme[peer] = [werte.node, os.path.join(HIER, "figur.js"), peer, werte.figur,
                               str(tiefe)]
        zeiten = {name: [] for name in programme}
        rechenzeiten = {name: [] for name in programme}
        spitzen = {name: 0.0 for name in programme}
        for runde in range(werte.mal + 1):
            for name, argumente in programme.items():
                sekunden, rechenzeit = ausfuehren(argumente)
                if runde == 0:
                    # warm-up: caches and page cache; the peak memory does not depend on them
                    spitzen[name] = spitzenspeicher(argumente, ordner)
                    continue
                zeiten[name].append(sekunden)
                rechenzeiten[name].append(rechenzeit)

    print(f"{werte.figur.capitalize()} Tiefe {tiefe}, {werte.mal} Läufe je Programm, "
          f"abwechselnd; Last {os.getloadavg()[0]:.2f}")
    medianwerte = {}
    for name in programme:
        medianwerte[name] = statistics.median(zeiten[name])
        einzeln = " ".join(f"{1000 * t:.0f}" for t in zeiten[name])
        rechenzeit = statistics.median(rechenzeiten[name])
        print(f"{name:15} Median {1000 * medianwerte[name]:7.1f} ms   "
              f"(Rechenzeit {1000 * rechenzeit:.1f} ms)   "
              f"Spitzenspeicher {spitzen[name]:6.1f} MiB   (einzeln: {einzeln} ms)")
    schnellster = min(PEERS, key=lambda peer: medianwerte[peer])
    rechenzeitVerhaeltnis = (statistics.median(rechenzeiten[schnellster]) /
                             statistics.median(rechenzeiten["zolmira-render"]))
    print(f"Verhältnis {schnellster} (der schnellere Vergleich) / zolmira-render: "
          f"{medianwerte[schnellster] / medianwerte['zolmira-render']:.2f} "
          f"(Rechenzeit {rechenzeitVerhaeltnis:.2f})")


if __name__ == "__main__":
    main()
