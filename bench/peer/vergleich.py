#!/usr/bin/env python3
"""Side by side: zolmira-render drawing a figure to PNG against the peers (figur.js: the npm
libraries lindenmayer and sysl rewriting the same system, walked without drawing). All run as
whole processes, alternately, after one warm-up run each. Prints each program's median wall
time and CPU time, its peak memory, and the ratio of the faster peer to zolmira-render.

    python3 bench/peer/vergleich.py [--figur schneeflocke|pflanze] [--tiefe 10 [11 ...]]
                                    [--peers-bis 12] [--mal 7]
                                    [--render build/tools/zolmira-render]

The snowflake lies nearly all beyond the picture; the plant (depth 7 by default) lands wholly
in it. Several depths make a table; the peers run only up to --peers-bis, beyond which they
take minutes and gigabytes. Needs Node.js, the libraries ("npm ci" here) and /usr/bin/time
(Debian: time).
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


def messen(programme, mal, ordner):
    """Runs the programs alternately, mal times each after a warm-up run; returns per program
    the wall times, the CPU times and the peak memory."""
    zeiten = {name: [] for name in programme}
    rechenzeiten = {name: [] for name in programme}
    spitzen = {}
    for runde in range(mal + 1):
        for name, argumente in programme.items():
            sekunden, rechenzeit = ausfuehren(argumente)
            if runde == 0:
                # warm-up: caches and page cache; the peak memory does not depend on them
                spitzen[name] = spitzenspeicher(argumente, ordner)
                continue
            zeiten[name].append(sekunden)
            rechenzeiten[name].append(rechenzeit)
    return zeiten, rechenzeiten, spitzen


def tiefeVergleichen(werte, tiefe, ordner):
    pfad = os.path.join(ordner, f"{werte.figur}-{tiefe}.txt")
    with open(pfad, "wb") as datei:
        datei.write(definition(werte.figur, tiefe))
    programme = {"zolmira-render": [os.path.abspath(werte.render), pfad,
                                    os.path.join(ordner, "bild.png")]}
    peers = PEERS if tiefe <= werte.peers_bis else ()
    for peer in peers:
        programme[peer] = [werte.node, os.path.join(HIER, "figur.js"), peer, werte.figur,
                           str(tiefe)]
    zeiten, rechenzeiten, spitzen = messen(programme, werte.mal, ordner)

    print(f"{werte.figur.capitalize()} Tiefe {tiefe}, {werte.mal} Läufe je Programm, "
          f"abwechselnd; Last {os.getloadavg()[0]:.2f}")
    median = {name: statistics.median(zeiten[name]) for name in programme}
    rechenzeit = {name: statistics.median(rechenzeiten[name]) for name in programme}
    for name in programme:
        einzeln = " ".join(f"{1000 * t:.0f}" for t in zeiten[name])
        print(f"{name:15} Median {1000 * median[name]:8.1f} ms   "
              f"(Rechenzeit {1000 * rechenzeit[name]:8.1f} ms)   "
              f"Spitzenspeicher {spitzen[name]:7.1f} MiB   (einzeln: {einzeln} ms)")
    if peers:
        schnellster = min(peers, key=lambda peer: median[peer])
        sparsamster = min(peers, key=lambda peer: rechenzeit[peer])
        print(f"Verhältnis zum schnelleren Vergleich: {schnellster} / zolmira-render "
              f"{median[schnellster] / median['zolmira-render']:.2f}; Rechenzeit "
              f"{sparsamster} / zolmira-render "
              f"{rechenzeit[sparsamster] / rechenzeit['zolmira-render']:.2f}")
    print()


def main():
    angaben = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    angaben.add_argument("--figur", choices=sorted(FIGUREN), default="schneeflocke")
    angaben.add_argument("--tiefe", type=int, nargs="+", help="Vorgabe: 10 für die "
                         "Schneeflocke, 7 für die Pflanze")
    angaben.add_argument("--peers-bis", type=int, default=12,
                         help="die größte Tiefe, in der die Vergleichsprogramme mitlaufen")
    angaben.add_argument("--mal", type=int, default=7, help="Läufe je Programm (mindestens 5)")
    angaben.add_argument("--render", default=os.path.join(WURZEL, "build/tools/zolmira-render"))
    angaben.add_argument("--node", default="/usr/bin/node")
    werte = angaben.parse_args()
    tiefen = werte.tiefe if werte.tiefe is not None else [FIGUREN[werte.figur][3]]
    if werte.mal < 5:
        sys.exit("--mal: mindestens 5 Läufe")
    for peer in PEERS:
        if not os.path.isdir(os.path.join(HIER, "node_modules", peer)):
            sys.exit(f"{peer} fehlt: erst 'npm ci' in {HIER}")
    if not os.access(ZEIT, os.X_OK):
        sys.exit(f"{ZEIT} fehlt (Debian: apt install time)")
    with tempfile.TemporaryDirectory(prefix="zolmira-vergleich-") as ordner:
        for tiefe in tiefen:
            tiefeVergleichen(werte, tiefe, ordner)


if __name__ == "__main__":
    main()
