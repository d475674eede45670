// Build helper: makes the icon's fixed sizes from the picture that zolmira-render drew.
//   zolmira-symbol-skalieren BILD.png GROESSE AUSGABE.png
// The picture is scaled smoothly, so the dense lines of the figure blend into a shape that
// stays readable at 16 pixels.
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("Aufruf: zolmira-symbol-skalieren BILD.png GROESSE AUSGABE.png\n", stderr);
        return 2;
    }
    const QImage bild(QString::fromLocal8Bit(argv[1]));
    const int groesse = std::atoi(argv[2]);
    if (bild.isNull() || groesse < 1) {
        std::fprintf(stderr, "%s: kein Bild oder keine Größe\n", argv[1]);
        return 1;
    }
    const QImage klein =
        bild.scaled(groesse, groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!klein.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: nicht geschrieben\n", argv[3]);
        return 1;
    }
    return 0;
}
