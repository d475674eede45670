#!/usr/bin/env python3
"""Side by side: zolmira-render drawing the start-up snowflake to PNG against the peer
(schneeflocke.js, the npm library lindenmayer rewriting the same system and walking it
without drawing). Both run as whole processes, alternately, after one warm-up run each.
Prints both medians, both peak memories and the ratio.

    python3 bench/peer/vergleich.py [--tiefe 10] [--mal 7] [--render build/tools/zolmira-render]
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
WURZEL = os.path.dirname(os.path.dirname(HIER))

# The 14 lines of a definition file: the eight words, then XStart, YStart, Tiefe, Laenge,
# Richtung, Winkelzuwachs.
def schneeflocke(tiefe):
    zeilen = ["F--F--F", "", "", "F+F--F+F", "", "", "", "", "175", "386", str(tiefe), "10",
              "0", "60"]
    return "".join(zeile + "\r\n" for zeile in zeilen).encode("ascii")


def ausfuehren(argumente):
    """Runs one whole process, its output discarded; returns (wall seconds, CPU seconds, peak
    resident memory in MiB). The CPU time shows how much of the wall time a busy machine took."""
    beginn = time.perf_counter()
    pid = os.posix_spawn(argumente[0], argumente, os.environ,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, verbrauch = os.wait4(pid, 0)
    dauer = time.perf_counter() - beginn
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{' '.join(argumente)} ist gescheitert")
    return dauer, verbrauch.ru_utime + verbrauch.ru_stime, verbrauch.ru_maxrss / 1024


def main():
    angaben = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    angaben.add_argument("--tiefe", type=int, default=10)
    angaben.add_argument("--mal", type=int, default=7, help="Läufe je Programm (mindestens 5)")
    angaben.add_argument("--render", default=os.path.join(WURZEL, "build/tools/zolmira-render"))
    angaben.add_argument("--node", default="/usr/bin/node")
    werte = angaben.parse_args()
    if werte.mal < 5:
        sys.exit("--mal: mindestens 5 Läufe")
    if not os.path.isdir(os.path.join(HIER, "node_modules", "lindenmayer")):
        sys.exit(f"lindenmayer fehlt: erst 'npm install' in {HIER}")

    with tempfile.TemporaryDirectory(prefix="zolmira-vergleich-") as ordner:
        definition = os.path.join(ordner, "schneeflocke.txt")
        with open(definition, "wb") as datei:
            datei.write(schneeflocke(werte.tiefe))
        programme = {
            "zolmira-render": [os.path.abspath(werte.render), definition,
                               os.path.join(ordner, "bild.png")],
            "lindenmayer": [werte.node, os.path.join(HIER, "schneeflocke.js"),
                            str(werte.tiefe)],
        }
        zeiten = {name: [] for name in programme}
        rechenzeiten = {name: [] for name in programme}
        spitzen = {name: 0.0 for name in programme}
        for runde in range(werte.mal + 1):
            for name, argumente in programme.items():
                sekunden, rechenzeit, spitze = ausfuehren(argumente)
                if runde == 0:
                    continue  # warm-up: caches and page cache
                zeiten[name].append(sekunden)
                rechenzeiten[name].append(rechenzeit)
                spitzen[name] = max(spitzen[name], spitze)

    print(f"Schneeflocke Tiefe {werte.tiefe}, {werte.mal} Läufe je Programm, abwechselnd")
    medianwerte = {}
    for name in programme:
        medianwerte[name] = statistics.median(zeiten[name])
        einzeln = " ".join(f"{1000 * t:.0f}" for t in zeiten[name])
        rechenzeit = statistics.median(rechenzeiten[name])
        print(f"{name:15} Median {1000 * medianwerte[name]:7.1f} ms   "
              f"(Rechenzeit {1000 * rechenzeit:.1f} ms)   "
              f"Spitzenspeicher {spitzen[name]:6.1f} MiB   (einzeln: {einzeln} ms)")
    print(f"Verhältnis lindenmayer / zolmira-render: "
          f"{medianwerte['lindenmayer'] / medianwerte['zolmira-render']:.2f}")


if __name__ == "__main__":
    main()
