/*
 * Fills a window with tiles for the catalogue entries and gives them their pictures little by
 * little between events. Opening the window or a changed look marks the tiles open and starts a
 * timer. Each tick takes open tiles until its time slice is used up, and each tile gets its
 * picture from memory, else from disk, else by drawing its file. The open marks and the timer
 * belong together: code that opens or reveals tiles must also start the timer. An item carries the
 * number of its tile, through which a pick finds the menu action to trigger.
 */
#include "ui/KatalogUebersicht.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <new>

#include "bildausgabe/PngKodierer.h"
#include "bildausgabe/Vorschau.h"
#include "engine/Fehler.h"
#include "platform/Bildansicht.h"
#include "platform/Einstellungen.h"
#include "platform/Farben.h"
#include "platform/Zentrieren.h"
#include "ui/Fenster.h"
#include "ui/Kurven.h"

namespace zolmira {

namespace {

constexpr int Standardbreite = 820;
constexpr int Standardhoehe = 600;
// Room around a tile's picture and for two lines of its name.
constexpr int Kachelrand = 8;
constexpr int Namenszeilen = 2;
// Which tile an item is; a title has none.
constexpr int Kachelnummer = Qt::UserRole;
// Tile numbers are indices into kacheln_ and start at 0, so -1 can never be one.
constexpr int KeineKachel = -1;

// The text that the error box would show for the error.
QString hinweistext(const std::exception& fehler) {
    // Tested before the general case: the text of a bad_alloc comes from the standard library and
    // would tell the user nothing, so a fixed message replaces it.
    if (dynamic_cast<const std::bad_alloc*>(&fehler) != nullptr) {
        return QString::fromUtf8(mitSchlusspunkt(fehlertext::Arbeitsspeicher));
    }
    // These texts are shown exactly as they were thrown; the other exceptions' go through
    // mitSchlusspunkt.
    if (dynamic_cast<const Fehlermeldung*>(&fehler) != nullptr) {
        return QString::fromUtf8(fehler.what());
    }
    return QString::fromUtf8(mitSchlusspunkt(fehler.what()));
}

}  // namespace

// Qt::Window makes this a window of its own although it has a parent, which still deletes it. The
// tiles are not made here but at the first opening.
TKatalogUebersicht::TKatalogUebersicht(QWidget* eltern) : QWidget(eltern, Qt::Window) {
    setObjectName("KatalogUebersicht");
    setWindowTitle("Katalogübersicht");
    SuchenLabel = new QLabel("&Suchen", this);
    SuchenLabel->setObjectName("SuchenLabel");
    SuchenEdit = new QLineEdit(this);
    SuchenEdit->setObjectName("SuchenEdit");
    SuchenEdit->setClearButtonEnabled(true);
    SuchenLabel->setBuddy(SuchenEdit);
    Kacheln = new QListWidget(this);
    Kacheln->setObjectName("Kacheln");
    Kacheln->setViewMode(QListView::IconMode);
    Kacheln->setIconSize(QSize(Bildbreite, Bildhoehe));
    Kacheln->setMovement(QListView::Static);
    Kacheln->setResizeMode(QListView::Adjust);
    Kacheln->setWrapping(true);
    Kacheln->setWordWrap(true);
    Kacheln->setSpacing(4);
    Kacheln->setSelectionMode(QAbstractItemView::SingleSelection);
    ZeichnenBtn = new QPushButton("&Zeichnen", this);
    ZeichnenBtn->setObjectName("ZeichnenBtn");
    // Enter on the button clicks it, as in a dialog.
    ZeichnenBtn->setAutoDefault(true);
    Zeichenuhr = new QTimer(this);
    Zeichenuhr->setObjectName("Zeichenuhr");
    // With an interval of 0 the repeating timer fires each time the event loop has nothing else
    // waiting, until weiterzeichnen stops it.
    Zeichenuhr->setInterval(0);

    auto* suche = new QHBoxLayout;
    suche->addWidget(SuchenLabel);
    suche->addWidget(SuchenEdit);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ZeichnenBtn);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(suche);
    spalte->addWidget(Kacheln);
    spalte->addLayout(knoepfe);

    connect(SuchenEdit, &QLineEdit::textChanged, this, [this] { SuchenEditChange(); });
    connect(SuchenEdit, &QLineEdit::returnPressed, this, [this] { ZeichnenBtnClick(); });
    connect(ZeichnenBtn, &QPushButton::clicked, this, [this] { ZeichnenBtnClick(); });
    connect(Kacheln, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* feld) { waehlen(feld); });
    connect(Zeichenuhr, &QTimer::timeout, this, [this] { weiterzeichnen(); });
    // Keys reach the list itself, but a new size of the tiles' area reaches its viewport, so both
    // are watched.
    Kacheln->installEventFilter(this);
    SuchenEdit->installEventFilter(this);
    Kacheln->viewport()->installEventFilter(this);
    resize(groesseGemerkt(GroessenSchluessel, QSize(Standardbreite, Standardhoehe)));
}

// When the base destructor runs, hideEvent of this class can no longer be reached, so an open
// window has to store its size here. A hidden one has already done so in hideEvent.
TKatalogUebersicht::~TKatalogUebersicht() {
    // The program may end with the window open, which then is not hidden first.
    if (isVisible()) groesseSichern();
}

void TKatalogUebersicht::oeffnen() {
    // The folder may have changed since the last opening (tests put their own in place).
    ablage_ = Vorschauablage(zwischenspeicherordner());
    // The look comes before the tiles, because their placeholder is filled with the background
    // colour in art_.
    aussehenUebernehmen();
    if (!angelegt_) kachelnAnlegen();
    // Needed even when the look is unchanged, since the files may have changed. A tile whose key
    // is still the same finds its picture in memory and is not drawn again.
    allesNeuPruefen();
    if (!angezeigt_) {
        angezeigt_ = true;
        zentrieren(*this);
    }
    show();
    raise();
    activateWindow();
    SuchenEdit->setFocus();
}

// Runs once. A tile's number is its index in kacheln_, which therefore must not be reordered or
// shortened later. Each group holds the half-open range from von to bis: catalogues of 3 and 2
// entries give 0 to 3 and 3 to 5, and an empty one gives two equal bounds.
void TKatalogUebersicht::kachelnAnlegen() {
    angelegt_ = true;
    // One picture for all that wait for theirs.
    const QIcon platzhalter(hintergrundbild());
    for (const Katalog& katalog : Kurven->kataloge()) {
        QListWidgetItem* titel = titelAnlegen(katalog.name);
        const std::size_t von = kacheln_.size();
        for (const Katalogeintrag& eintrag : katalog.eintraege) {
            // The size before push_back is the index that the new tile is about to get.
            QListWidgetItem* feld = kachelAnlegen(eintrag.name, kacheln_.size(), platzhalter);
            kacheln_.push_back({eintrag.punkt, eintrag.name, eintrag.datei, feld});
        }
        gruppen_.push_back({titel, von, kacheln_.size()});
    }
    titelbreiteAnpassen();
    // A tile is current from the start, so that "Zeichnen" has something to pick; the list's first
    // item would be a title.
    if (!kacheln_.empty()) Kacheln->setCurrentItem(kacheln_.front().feld);
}

// Made with the list as its parent, the item is appended to it and owned by it. The order of the
// calls is thus the order on the screen.
QListWidgetItem* TKatalogUebersicht::titelAnlegen(const QString& name) {
    auto* titel = new QListWidgetItem(name, Kacheln);
    titel->setData(Kachelnummer, KeineKachel);
    // Neither selectable nor reachable with the cursor keys; the palette's text colour, not
    // the grey of a disabled item.
    titel->setFlags(Qt::NoItemFlags);
    titel->setForeground(palette().brush(QPalette::WindowText));
    QFont schrift = font();
    schrift.setBold(true);
    titel->setFont(schrift);
    titel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return titel;
}

QListWidgetItem* TKatalogUebersicht::kachelAnlegen(const QString& name, std::size_t nummer,
                                                   const QIcon& platzhalter) {
    auto* feld = new QListWidgetItem(name, Kacheln);
    feld->setData(Kachelnummer, static_cast<int>(nummer));
    feld->setIcon(platzhalter);
    feld->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A fixed size keeps the grid even, whatever the length of the names. With a line spacing of
    // 16 a tile is 112 + 16 = 128 wide and 112 + 16 + 32 = 160 high.
    feld->setSizeHint(
        QSize(Bildbreite + 2 * Kachelrand,
              Bildhoehe + 2 * Kachelrand + Namenszeilen * fontMetrics().lineSpacing()));
    return feld;
}

// The spacing on both sides comes off the width, and one pixel more: an area 800 wide with a
// spacing of 4 gives titles of 791. The width has to follow the area, so eventFilter calls this
// again at every resize of the viewport.
void TKatalogUebersicht::titelbreiteAnpassen() {
    // A title as wide as the area stands in a row of its own, above its tiles.
    const QSize groesse(Kacheln->viewport()->width() - 2 * Kacheln->spacing() - 1,
                        2 * fontMetrics().lineSpacing());
    for (const Gruppe& gruppe : gruppen_) gruppe.titel->setSizeHint(groesse);
}

void TKatalogUebersicht::aussehenUebernehmen() {
    const Kurvendefinition& haupt = Kurven->Definition;
    const Vorschauart art{Bildbreite, Bildhoehe, haupt.Zeichenfarbe, haupt.Hintergrundfarbe,
                          haupt.Blaetter};
    // Without this return, each activation of the window would put all tiles in line again.
    if (art == art_) return;
    art_ = art;
    // Memory keeps the pictures of one look; those of others stay on disk.
    bilder_.clear();
    // art_ goes into the key and aussehen_ into the drawing. They must change together, or a
    // picture would be kept under the key of another look.
    aussehen_.Zeichenfarbe = art.linie;
    aussehen_.Hintergrundfarbe = art.hintergrund;
    aussehen_.Blaetter = art.blaetter;
    allesNeuPruefen();
}

// The tiles keep their old pictures until their turn comes. Should none be waiting, the first tick
// stops the timer.
void TKatalogUebersicht::allesNeuPruefen() {
    for (Kachel& kachel : kacheln_) kachel.offen = true;
    Zeichenuhr->start();
}

// Tiles hidden by the filter do not count, even if still open. A tile with an error mark counts as
// done, and so does a window without tiles.
bool TKatalogUebersicht::fertig() const {
    return std::none_of(kacheln_.begin(), kacheln_.end(), [](const Kachel& kachel) {
        return kachel.offen && !kachel.feld->isHidden();
    });
}

void TKatalogUebersicht::weiterzeichnen() {
    // A drawing run of the main window serves events here: its picture comes first.
    if (Kurven->Laeufe.laeuft()) return;
    QElapsedTimer uhr;
    uhr.start();
    // The time is checked only between tiles, so at least one is filled per tick and the last may
    // overrun: at 10 ms each, tiles begin at 0, 10 and 20 ms, and the tick ends at 30.
    while (uhr.elapsed() < ZeitscheibeMs) {
        Kachel* kachel = naechsteOffene();
        if (kachel == nullptr) {
            // A timer of interval 0 left running would keep the processor busy for nothing.
            // SuchenEditChange and showEvent start it again when open tiles are shown.
            Zeichenuhr->stop();
            return;
        }
        kachelFuellen(*kachel);
    }
}

// The first open tile is only remembered while the search goes on for one in sight. The pointer
// leads into kacheln_ and holds as long as no tile is added.
TKatalogUebersicht::Kachel* TKatalogUebersicht::naechsteOffene() {
    const QRect sichtbar = Kacheln->viewport()->rect();
    Kachel* erste = nullptr;
    for (Kachel& kachel : kacheln_) {
        if (!kachel.offen || kachel.feld->isHidden()) continue;
        if (Kacheln->visualItemRect(kachel.feld).intersects(sichtbar)) return &kachel;
        if (erste == nullptr) erste = &kachel;
    }
    return erste;
}

void TKatalogUebersicht::kachelFuellen(Kachel& kachel) {
    // Cleared before the attempt, so that a file that fails is not chosen again at once and does
    // not hold up the tiles behind it.
    kachel.offen = false;
    const std::optional<std::string> schluessel = vorschauschluessel(kachel.datei, art_);
    if (schluessel && ausDemZwischenspeicher(kachel, *schluessel)) return;
    try {
        const Leinwand bild = dateivorschau(kachel.datei, aussehen_, Bildbreite, Bildhoehe);
        ++gezeichnet_;
        // A copy: the pixmap may keep the image's buffer, which goes with the canvas.
        const QPixmap pixmap = QPixmap::fromImage(bildansicht(bild).copy());
        bildSetzen(kachel, pixmap);
        // Without a key the picture is shown but not kept, as nothing could tell later whether it
        // still fits the file.
        if (!schluessel) return;
        bilder_.insert(QString::fromStdString(*schluessel), pixmap);
        ablage_.ablegen(*schluessel, alsPngKodieren(bild));
    } catch (const std::exception& fehler) {
        fehlerSetzen(kachel, hinweistext(fehler));
    }
}

// Memory is asked first, then the disk; false tells kachelFuellen to draw. A picture read from
// disk also goes into memory, which saves reading and decoding it at the next check.
bool TKatalogUebersicht::ausDemZwischenspeicher(Kachel& kachel, const std::string& schluessel) {
    const QString name = QString::fromStdString(schluessel);
    if (const auto gemerkt = bilder_.constFind(name); gemerkt != bilder_.constEnd()) {
        bildSetzen(kachel, *gemerkt);
        return true;
    }
    const std::optional<std::string> bytes = ablage_.lesen(schluessel);
    if (!bytes) return false;
    QPixmap pixmap;
    // A damaged or foreign file is drawn anew, and replaced.
    if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                             static_cast<uint>(bytes->size()), "PNG") ||
        pixmap.size() != QSize(Bildbreite, Bildhoehe)) {
        return false;
    }
    bilder_.insert(name, pixmap);
    bildSetzen(kachel, pixmap);
    return true;
}

void TKatalogUebersicht::bildSetzen(Kachel& kachel, const QPixmap& bild) {
    kachel.feld->setIcon(QIcon(bild));
    // Clears the hint of an earlier failure, which would otherwise stay on a tile that now has its
    // picture.
    kachel.feld->setToolTip(QString());
}

// The error picture does not go into bilder_, so the file is tried again at the next check.
void TKatalogUebersicht::fehlerSetzen(Kachel& kachel, const QString& hinweis) {
    QPixmap bild = hintergrundbild();
    QPainter maler(&bild);
    const int kante = Bildbreite / 2;
    const QPixmap zeichen = style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(kante);
    // Centred by the size that the icon really has, which may be smaller than asked for. At the
    // full 56 pixels it begins at (112 - 56) / 2 = 28.
    maler.drawPixmap((Bildbreite - zeichen.width()) / 2, (Bildhoehe - zeichen.height()) / 2,
                     zeichen);
    // The painter must let go of the pixmap before the icon takes a copy of it.
    maler.end();
    kachel.feld->setIcon(QIcon(bild));
    kachel.feld->setToolTip(hinweis);
}

QPixmap TKatalogUebersicht::hintergrundbild() const {
    QPixmap bild(Bildbreite, Bildhoehe);
    bild.fill(qtFarbe(art_.hintergrund));
    return bild;
}

void TKatalogUebersicht::SuchenEditChange() {
    // Spaces at either end do not count, so a field with nothing but spaces shows all tiles, like
    // an empty one.
    const QString suche = SuchenEdit->text().trimmed();
    for (const Gruppe& gruppe : gruppen_) {
        bool gezeigt = false;
        for (std::size_t i = gruppe.von; i < gruppe.bis; ++i) {
            const bool passt = kacheln_[i].name.contains(suche, Qt::CaseInsensitive);
            kacheln_[i].feld->setHidden(!passt);
            gezeigt = gezeigt || passt;
        }
        // A title goes with the last of its tiles, so no heading stands above nothing.
        gruppe.titel->setHidden(!gezeigt);
    }
    // A current tile that is still shown stays current; otherwise the first shown one takes over.
    // If no name matches, the hidden tile stays current, and waehlen turns it down.
    QListWidgetItem* aktuell = Kacheln->currentItem();
    if (aktuell == nullptr || aktuell->isHidden()) {
        const auto erste = std::find_if(kacheln_.begin(), kacheln_.end(), [](const Kachel& kachel) {
            return !kachel.feld->isHidden();
        });
        if (erste != kacheln_.end()) Kacheln->setCurrentItem(erste->feld);
    }
    // The timer may have stopped while tiles now shown were hidden and still open.
    if (!fertig()) Zeichenuhr->start();
}

void TKatalogUebersicht::ZeichnenBtnClick() { waehlen(Kacheln->currentItem()); }

// Double click, Enter and the button all end here. No current item, a hidden tile and a title are
// ignored, so the index below is always that of a tile.
void TKatalogUebersicht::waehlen(QListWidgetItem* feld) {
    if (feld == nullptr || feld->isHidden()) return;
    const int nummer = feld->data(Kachelnummer).toInt();
    if (nummer == KeineKachel) return;
    // The menu's own entry, as a click in the menu triggers it: the radio mark, the folder,
    // the reading, the caption and the run, with the menu's error boxes.
    kacheln_[static_cast<std::size_t>(nummer)].punkt->trigger();
}

// The event comes when the window gains and when it loses the activation; only the gain matters.
// Before the first opening there are no tiles to update.
void TKatalogUebersicht::changeEvent(QEvent* ereignis) {
    QWidget::changeEvent(ereignis);
    // The parameter dialog may have changed the colours or the leaves meanwhile.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow() && angelegt_) {
        aussehenUebernehmen();
    }
}

void TKatalogUebersicht::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        // Closing only hides the window, so its tiles and pictures are there at the next opening.
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void TKatalogUebersicht::hideEvent(QHideEvent* ereignis) {
    QWidget::hideEvent(ereignis);
    groesseSichern();
    // Drawn only for the user's eyes: a hidden window waits.
    Zeichenuhr->stop();
}

// Takes up the tiles that hideEvent left open when it stopped the timer.
void TKatalogUebersicht::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (!fertig()) Zeichenuhr->start();
}

void TKatalogUebersicht::groesseSichern() { groesseMerken(GroessenSchluessel, size()); }

bool TKatalogUebersicht::eventFilter(QObject* objekt, QEvent* ereignis) {
    // No return here: the viewport still has to handle its own resize.
    if (objekt == Kacheln->viewport() && ereignis->type() == QEvent::Resize) {
        titelbreiteAnpassen();
    }
    if (ereignis->type() != QEvent::KeyPress) return QWidget::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (objekt == Kacheln && (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
        ZeichnenBtnClick();
        return true;
    }
    // While typing a name, the cursor keys move through the tiles that it leaves.
    const bool blaettern = taste == Qt::Key_Up || taste == Qt::Key_Down ||
                           taste == Qt::Key_PageUp || taste == Qt::Key_PageDown;
    if (objekt == SuchenEdit && blaettern) {
        // The focus stays in the search field. The event passes through this filter a second time,
        // now for Kacheln, and goes on to the list because it is not Enter.
        QCoreApplication::sendEvent(Kacheln, ereignis);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace zolmira
